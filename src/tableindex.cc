// Tested by tableindex_test.cc.
#include "tableindex.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "velk.h"

namespace velk {
namespace {

// An array that grows by doubling, for plain records; running out of memory is fatal. Its
// blocks are never freed except when outgrown.
template <typename T>
struct growarray {
  T* data = nullptr;
  std::size_t size = 0;
  std::size_t capacity = 0;

  void reserve(std::size_t wanted) {
    if (wanted <= capacity) return;
    std::size_t grown = capacity == 0 ? 256 : capacity * 2;
    while (grown < wanted) grown *= 2;
    T* bigger = new (std::nothrow) T[grown];
    if (bigger == nullptr) fatal(kExitMemory, "Error: cannot allocate\n");
    std::copy(data, data + size, bigger);
    delete[] data;
    data = bigger;
    capacity = grown;
  }

  // Appends `count` zero elements and returns the position of the first.
  std::size_t grow(std::size_t count) {
    reserve(size + count);
    std::fill(data + size, data + size + count, T{});
    size += count;
    return size - count;
  }

  void push(const T& value) {
    const std::size_t at = grow(1);  // before reading `data`, which growing may move
    data[at] = value;
  }
};

// The nodes of the level rooted at `level`, in no particular order. A level holds at most 255
// nodes, one per non-zero character, so fixed arrays suffice.
std::size_t levelnodes(const PSTree* level, std::array<const PSTree*, 256>& found) {
  std::array<const PSTree*, 256> pending;
  std::size_t waiting = 0;
  std::size_t count = 0;
  if (level != nullptr) pending[waiting++] = level;
  while (waiting > 0) {
    const PSTree* node = pending[--waiting];
    found[count++] = node;
    if (node->l != nullptr) pending[waiting++] = node->l;
    if (node->r != nullptr) pending[waiting++] = node->r;
  }
  return count;
}

// Node numbers are 32 bits, packed with a match length of 2 bits in a pair step, and text
// offsets are 32 bits: a table too large for them is refused, never indexed wrongly.
constexpr std::size_t kMostNodes = std::size_t{1} << 30;
constexpr std::size_t kMostTexts = std::size_t{0xFFFFFFFF} - kTextSlack;

[[noreturn]] void toolarge() { fatal(kExitMemory, "Error: a pattern table is too large\n"); }

struct builder {
  growarray<indexnode> nodes;
  growarray<const PSTree*> levels;  // for each node, the tree level of its children
  growarray<char> texts;

  void addnode(const PSTree* from) {
    if (nodes.size >= kMostNodes) toolarge();
    indexnode node{};
    if (from->a != nullptr) {
      node.ends = true;
      node.code = from->a[0];
      // An empty action string has no text after its (missing) code.
      if (node.code != '\0') {
        const char* text = from->a + 1;
        const std::size_t length = std::strlen(text);
        if (texts.size + length > kMostTexts) toolarge();
        node.textlength = static_cast<std::uint16_t>(length);
        node.textstart = static_cast<std::uint32_t>(texts.grow(length));
        std::memcpy(texts.data + node.textstart, text, length);
      }
    }
    nodes.push(node);
    levels.push(from->n);
  }

  // Numbers the children of node `k`, in the order of their characters, after all the nodes
  // numbered so far.
  void addchildren(std::size_t k) {
    std::array<const PSTree*, 256> children;
    const std::size_t count = levelnodes(levels.data[k], children);
    if (count == 0) return;
    std::sort(children.begin(), children.begin() + static_cast<std::ptrdiff_t>(count),
              [](const PSTree* a, const PSTree* b) {
                return static_cast<unsigned char>(a->e) < static_cast<unsigned char>(b->e);
              });
    indexnode& node = nodes.data[k];
    node.firstchild = static_cast<std::uint32_t>(nodes.size);
    for (std::size_t i = 0; i < count; ++i) {
      const auto c = static_cast<unsigned char>(children[i]->e);
      node.children[c >> 6] |= std::uint64_t{1} << (c & 63);
    }
    for (std::size_t w = 1; w < 4; ++w) {
      node.before[w] =
          static_cast<std::uint8_t>(node.before[w - 1] + std::popcount(node.children[w - 1]));
    }
    // `node` may move as nodes are added: it is not used past here.
    for (std::size_t i = 0; i < count; ++i) addnode(children[i]);
  }
};

constexpr std::size_t kPairs = std::size_t{256} * 256;

// The pairs of a table without patterns: no walk gets anywhere. Shared, never freed.
const std::array<pairstep, kPairs> nopairs{};

}  // namespace

void buildpairs(tableindex* index) {
  const indexnode* nodes = index->nodes;
  if (nodes[0].children == std::array<std::uint64_t, 4>{}) {
    index->pairs = nopairs.data();
    return;
  }
  auto* pairs = new (std::nothrow) pairstep[kPairs]();
  if (pairs == nullptr) fatal(kExitMemory, "Error: cannot allocate\n");
  for (std::size_t c0 = 0; c0 < 256; ++c0) {
    const std::uint32_t first = indexchild(nodes[0], static_cast<unsigned char>(c0));
    if (first == 0) continue;
    const std::uint32_t firstmatch = nodes[first].ends ? pairmatch(first, 1) : 0;
    for (std::size_t c1 = 0; c1 < 256; ++c1) {
      const std::uint32_t second = indexchild(nodes[first], static_cast<unsigned char>(c1));
      pairs[c0 << 8 | c1] =
          pairstep{second, second != 0 && nodes[second].ends ? pairmatch(second, 2) : firstmatch};
    }
  }
  index->pairs = pairs;
}

void releasetableindex(tableindex* index) {
  if (index->pairs != nopairs.data()) delete[] index->pairs;
  delete[] index->nodes;
  delete[] index->texts;
  *index = tableindex{};
}

void buildtableindex(const PSTree* root, tableindex* index, bool withpairs) {
  releasetableindex(index);
  builder b;
  b.texts.grow(256);
  for (std::size_t c = 0; c < 256; ++c) b.texts.data[c] = static_cast<char>(c);
  b.nodes.push(indexnode{});
  b.levels.push(root);
  // Depth first, so that the walk follows the tree's nodes roughly in the order they were
  // made (pattern by pattern) rather than jumping across all of them level by level.
  growarray<std::uint32_t> pending;
  pending.push(0);
  while (pending.size > 0) {
    const std::uint32_t k = pending.data[--pending.size];
    const std::size_t firstchild = b.nodes.size;
    b.addchildren(k);
    for (std::size_t child = b.nodes.size; child > firstchild; --child) {
      pending.push(static_cast<std::uint32_t>(child - 1));
    }
  }
  delete[] pending.data;
  b.texts.grow(kTextSlack);
  delete[] b.levels.data;
  index->nodes = b.nodes.data;
  index->texts = b.texts.data;
  if (withpairs) buildpairs(index);
}

void buildruntable(const tableindex& index, bool restrictive, runtable* runs) {
  runs->texts = index.texts;
  runs->bytemap = true;
  for (std::size_t c = 0; c < 256; ++c) {
    const std::uint32_t child = indexchild(index.nodes[0], static_cast<unsigned char>(c));
    if (child == 0) {
      runs->type[c] = restrictive ? kSearch : kCopy;
      runs->step[c] = simplestep{static_cast<std::uint32_t>(c), 1};
      continue;
    }
    const indexnode& node = index.nodes[child];
    const bool leaf = node.children == std::array<std::uint64_t, 4>{};
    const std::uint32_t length = node.code == 'p' ? node.textlength : 0;
    const bool fixed =
        leaf && node.ends && (node.code == 'p' || node.code == 'f') && length <= kTextSlack;
    runs->type[c] = fixed ? kText : kSearch;
    runs->step[c] = simplestep{node.textstart, length};
    if (fixed && length != 1) runs->bytemap = false;
  }
  for (std::size_t c = 0; c < 256; ++c) runs->map[c] = index.texts[runs->step[c].textstart];
  runs->nosearch =
      std::none_of(runs->type.begin(), runs->type.end(), [](steptype t) { return t == kSearch; });
  runs->asciistopcount = 0;
  runs->highstops = false;
  for (std::size_t c = 0; c < 256; ++c) {
    if (runs->type[c] == kCopy) continue;
    if (c >= 128) {
      runs->highstops = true;
    } else if (runs->asciistopcount >= 0 && runs->asciistopcount < kFewStops) {
      runs->asciistops[static_cast<std::size_t>(runs->asciistopcount++)] =
          static_cast<unsigned char>(c);
    } else {
      runs->asciistopcount = -1;
    }
  }
}

}  // namespace velk
