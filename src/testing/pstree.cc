// Tested by pstree_test.cc.
#include "pstree.h"

#include <array>
#include <cstring>
#include <new>
#include <utility>

namespace velk::testing {
namespace {

// Nodes are never freed, so they are handed out from blocks of many: one allocation per block
// instead of one per node. Every block stays reachable from `newest`.
constexpr std::size_t kNodesPerBlock = 4096;

struct nodeblock {
  nodeblock* previous;
  std::array<PSTree, kNodesPerBlock> nodes;
};

nodeblock* newest = nullptr;
std::size_t usedinnewest = kNodesPerBlock;

// A fresh node for element `c`, or null when there is no memory for one.
PSTree* newnode(signed char c) {
  if (usedinnewest == kNodesPerBlock) {
    auto* block = new (std::nothrow) nodeblock;
    if (block == nullptr) return nullptr;
    block->previous = newest;
    newest = block;
    usedinnewest = 0;
  }
  PSTree* node = &newest->nodes[usedinnewest++];
  *node = PSTree{c, nullptr, nullptr, nullptr, nullptr};
  return node;
}

// A level is a binary search tree on `e` whose shape depends only on the elements it holds: the
// element of highest priority is its root, and so on down (a treap with fixed priorities). So
// no order of the pattern file's lines can make a level a long chain, and loading stays linear
// in the pattern file's size. The priorities are the elements' bits reversed, which keeps even
// the worst set of elements a few dozen nodes deep (a full level is nine).
unsigned priority(signed char c) {
  unsigned bits = static_cast<unsigned char>(c);
  bits = (bits & 0xF0U) >> 4 | (bits & 0x0FU) << 4;
  bits = (bits & 0xCCU) >> 2 | (bits & 0x33U) << 2;
  bits = (bits & 0xAAU) >> 1 | (bits & 0x55U) << 1;
  return bits;
}

// The node of element `c` in the level rooted at `*t`, created at its place when absent. Null
// only when `t` is null or a node cannot be allocated.
PSTree* PSTfindinsertelement(PSTree** t, signed char c) {
  if (t == nullptr) return nullptr;
  std::array<PSTree**, 256> path;  // the links followed down from the level's root
  std::size_t depth = 0;
  PSTree** link = t;
  for (PSTree* node = *link; node != nullptr; node = *link) {
    if (node->e == c) return node;
    path[depth++] = link;
    link = node->e < c ? &node->l : &node->r;
  }
  PSTree* node = newnode(c);
  if (node == nullptr) return nullptr;
  *link = node;
  // Rotate the new node up above every node of lower priority on its way.
  for (; depth > 0; --depth) {
    PSTree** parentlink = path[depth - 1];
    PSTree* parent = *parentlink;
    if (priority(parent->e) > priority(c)) break;
    if (parent->l == node) {  // greater than its parent
      parent->l = node->r;
      node->r = parent;
    } else {
      parent->r = node->l;
      node->l = parent;
    }
    *parentlink = node;
  }
  return node;
}

// The node of element `c` in the level whose root is `t`, or null if the level has none.
const PSTree* PSTfindelement(const PSTree* t, signed char c) {
  while (t != nullptr && t->e != c) t = t->e < c ? t->l : t->r;
  return t;
}

}  // namespace

void PSTfreeall() {
  while (newest != nullptr) delete std::exchange(newest, newest->previous);
  usedinnewest = kNodesPerBlock;
}

int PSTinsert(PSTree** t, const char* p, const char* a) {
  if (t == nullptr || p == nullptr || *p == '\0') return 0;
  // One level per pattern character; the last character's node takes the action. A failed
  // allocation part-way leaves prefix nodes behind, which carry no action and change no match.
  for (;;) {
    PSTree* node = PSTfindinsertelement(t, static_cast<signed char>(*p));
    if (node == nullptr) return kNoMemory;  // `t` is not null here
    if (*++p == '\0') {
      if (node->a != nullptr) return 0;
      node->a = a;
      return 1;
    }
    t = &node->n;
  }
}

const char* PSTmatchn(const PSTree* t, const char* p, std::size_t n, int* length) {
  const char* action = nullptr;
  *length = 0;
  if (p == nullptr) return nullptr;
  // Every node on the walk that ends a pattern overwrites the result, so the last one found is
  // the longest.
  for (std::size_t depth = 1; depth <= n && t != nullptr; ++depth) {
    const PSTree* node = PSTfindelement(t, static_cast<signed char>(p[depth - 1]));
    if (node == nullptr) break;
    if (node->a != nullptr) {
      action = node->a;
      *length = static_cast<int>(depth);
    }
    t = node->n;
  }
  return action;
}

const char* PSTmatch(const PSTree* t, const char* p, int* length) {
  return PSTmatchn(t, p, p == nullptr ? 0 : std::strlen(p), length);
}

}  // namespace velk::testing
