// Tested by tableindex_test.cc.
#include "tableindex.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

#include "growarray.h"
#include "velk.h"

namespace velk {
namespace {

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

// The chain below tree node `from`, when its descendants are one chain of at most kMostTail
// nodes, none ending a pattern but the last, which has no children: its length, with its last
// node in `*last`; otherwise 0.
std::size_t chainbelow(const PSTree* from, const PSTree** last) {
  std::size_t length = 0;
  for (const PSTree* level = from->n; level != nullptr; level = level->n) {
    if (level->l != nullptr || level->r != nullptr || ++length > kMostTail) return 0;
    if (level->n == nullptr) {
      *last = level;
      return level->a != nullptr ? length : 0;
    }
    if (level->a != nullptr) return 0;
  }
  return 0;
}

struct builder {
  growarray<indexnode> nodes;
  growarray<indexaction> actions;
  growarray<actionrank> ranks;
  growarray<childset> wide;
  growarray<char> texts;
  // The texts of the inner nodes' actions, which go after the leaves' in `texts`: few, and
  // together they stay in the caches (short patterns that longer ones begin with are the
  // likeliest matches).
  growarray<char> innertexts;
  growarray<const PSTree*> levels;  // for each node, the tree level of its children
  growarray<std::uint8_t> depths;   // of each node: how many characters lead to it
  bool withtails = false;

  void addnode(const PSTree* from, std::size_t depth) {
    if (nodes.size >= kMostNodes) toolarge();
    indexnode node{};
    indexaction action{};
    const PSTree* last = nullptr;
    // Tails only from the third character on, where a walk begins after the pair table.
    const std::size_t chain =
        withtails && depth >= 3 && from->a == nullptr ? chainbelow(from, &last) : 0;
    const PSTree* ending = chain > 0 ? last : from;
    if (ending->a != nullptr) {
      node.flags = kEnds;
      action.code = ending->a[0];
      // An empty action string has no text after its (missing) code.
      if (action.code != '\0') {
        const char* text = ending->a + 1;
        const std::size_t length = std::strlen(text);
        if (texts.size + innertexts.size + length > kMostTexts) toolarge();
        growarray<char>& to = from->n != nullptr && chain == 0 ? innertexts : texts;
        action.textlength = static_cast<std::uint16_t>(length);
        action.textstart = static_cast<std::uint32_t>(to.grow(length));
        if (length > 0) std::memcpy(to.data + action.textstart, text, length);
      }
    }
    // Until its children are added, the node is a leaf and keeps its action itself.
    node.firstchild = action.textstart;
    node.textlength = action.textlength;
    node.low = static_cast<std::uint8_t>(action.code);
    if (chain > 0) {
      node.flags = static_cast<std::uint8_t>(kTail | chain << 4);
      node.children = 0;
      std::size_t j = 0;
      for (const PSTree* level = from->n; level != nullptr; level = level->n, ++j) {
        node.children |= std::uint64_t{static_cast<unsigned char>(level->e)} << (8 * j);
      }
    }
    const std::size_t k = nodes.size;
    if (k % 64 == 0) ranks.push(actionrank{0, actions.size});
    if (from->a != nullptr && from->n != nullptr) {  // it will be an inner node
      ranks.data[k / 64].ends |= std::uint64_t{1} << (k % 64);
      actions.push(action);
    }
    nodes.push(node);
    levels.push(from->n);
    depths.push(static_cast<std::uint8_t>(depth));
  }

  // Numbers the children of node `k`, in the order of their characters, after all the nodes
  // numbered so far.
  void addchildren(std::size_t k) {
    if ((nodes.data[k].flags & kTail) != 0) return;  // its chain has no nodes
    std::array<const PSTree*, 256> children;
    const std::size_t count = levelnodes(levels.data[k], children);
    if (count == 0) return;
    std::sort(children.begin(), children.begin() + static_cast<std::ptrdiff_t>(count),
              [](const PSTree* a, const PSTree* b) {
                return static_cast<unsigned char>(a->e) < static_cast<unsigned char>(b->e);
              });
    nodes.data[k].textlength = 0;
    const auto low = static_cast<unsigned char>(children[0]->e);
    const auto high = static_cast<unsigned char>(children[count - 1]->e);
    if (high - low < 64) {
      indexnode& node = nodes.data[k];
      node.low = low;
      for (std::size_t i = 0; i < count; ++i) {
        node.children |= std::uint64_t{1} << (static_cast<unsigned char>(children[i]->e) - low);
      }
    } else {
      childset set{};
      for (std::size_t i = 0; i < count; ++i) {
        const auto c = static_cast<unsigned char>(children[i]->e);
        set.children[c >> 6] |= std::uint64_t{1} << (c & 63);
      }
      for (std::size_t w = 1; w < 4; ++w) {
        set.before[w] =
            static_cast<std::uint8_t>(set.before[w - 1] + std::popcount(set.children[w - 1]));
      }
      nodes.data[k].flags |= kWide;
      nodes.data[k].children = wide.size;
      wide.push(set);
    }
    nodes.data[k].firstchild = static_cast<std::uint32_t>(nodes.size);
    for (std::size_t i = 0; i < count; ++i) addnode(children[i], depths.data[k] + std::size_t{1});
  }
};

constexpr std::size_t kPairs = std::size_t{256} * 256;

// The pairs of a table without patterns: no walk gets anywhere. Shared, never freed.
const std::array<pairstep, kPairs> nopairs{};

}  // namespace

std::array<std::uint64_t, 4> indexchildset(const tableindex& index, std::uint32_t k) {
  const indexnode& node = index.nodes[k];
  if ((node.flags & kTail) != 0) return {};
  if ((node.flags & kWide) != 0) return index.wide[node.children].children;
  std::array<std::uint64_t, 4> set{};
  for (std::uint64_t bits = node.children; bits != 0; bits &= bits - 1) {
    const unsigned c = node.low + static_cast<unsigned>(std::countr_zero(bits));
    set[c >> 6] |= std::uint64_t{1} << (c & 63);
  }
  return set;
}

void buildpairs(tableindex* index) {
  if (!indexinner(*index, 0)) {
    index->pairs = nopairs.data();
    return;
  }
  auto* pairs = new (std::nothrow) pairstep[kPairs]();
  if (pairs == nullptr) fatal(kExitMemory, "Error: cannot allocate\n");
  for (std::size_t c0 = 0; c0 < 256; ++c0) {
    const std::uint32_t first = indexchild(*index, 0, static_cast<unsigned char>(c0));
    if (first == 0) continue;
    const std::uint32_t firstmatch = indexends(*index, first) ? pairmatch(first, 1) : 0;
    for (std::size_t c1 = 0; c1 < 256; ++c1) {
      const std::uint32_t second = indexchild(*index, first, static_cast<unsigned char>(c1));
      pairs[c0 << 8 | c1] = pairstep{
          second, second != 0 && indexends(*index, second) ? pairmatch(second, 2) : firstmatch};
    }
  }
  index->pairs = pairs;
}

void releasetableindex(tableindex* index) {
  if (index->pairs != nopairs.data()) delete[] index->pairs;
  std::free(const_cast<indexnode*>(index->nodes));
  std::free(const_cast<indexaction*>(index->actions));
  std::free(const_cast<actionrank*>(index->ranks));
  std::free(const_cast<childset*>(index->wide));
  std::free(const_cast<char*>(index->texts));
  *index = tableindex{};
}

bool fewinnernodes(const PSTree* root, std::size_t most) {
  growarray<const PSTree*> pending;
  if (root != nullptr) pending.push(root);
  std::size_t inner = 0;
  while (pending.size > 0) {
    const PSTree* node = pending.data[--pending.size];
    if (node->n != nullptr) {
      if (++inner > most) return false;
      pending.push(node->n);
    }
    if (node->l != nullptr) pending.push(node->l);
    if (node->r != nullptr) pending.push(node->r);
  }
  return true;
}

void buildtableindex(const PSTree* root, tableindex* index, bool withpairs, bool withtails) {
  releasetableindex(index);
  builder b;
  b.withtails = withtails;
  b.depths.push(0);
  b.texts.grow(256);
  for (std::size_t c = 0; c < 256; ++c) b.texts.data[c] = static_cast<char>(c);
  b.nodes.push(indexnode{});
  b.levels.push(root);
  b.ranks.push(actionrank{});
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
  const std::size_t innerstart = b.texts.grow(b.innertexts.size);
  if (b.innertexts.size > 0) {
    std::memcpy(b.texts.data + innerstart, b.innertexts.data, b.innertexts.size);
  }
  for (std::size_t a = 0; a < b.actions.size; ++a) {
    b.actions.data[a].textstart += static_cast<std::uint32_t>(innerstart);
  }
  b.texts.grow(kTextSlack);
  index->nodes = b.nodes.take();
  index->actions = b.actions.take();
  index->ranks = b.ranks.take();
  index->wide = b.wide.take();
  index->texts = b.texts.take();
  if (withpairs) buildpairs(index);
}

void buildruntable(const tableindex& index, bool restrictive, runtable* runs) {
  runs->texts = index.texts;
  runs->bytemap = true;
  for (std::size_t c = 0; c < 256; ++c) {
    const std::uint32_t child = indexchild(index, 0, static_cast<unsigned char>(c));
    if (child == 0) {
      runs->type[c] = restrictive ? kSearch : kCopy;
      runs->step[c] = simplestep{static_cast<std::uint32_t>(c), 1};
      continue;
    }
    const indexaction action =
        indexends(index, child) ? indexactionof(index, child) : indexaction{};
    const std::uint32_t length = action.code == 'p' ? action.textlength : 0;
    const bool fixed = !indexinner(index, child) && indexends(index, child) &&
                       (action.code == 'p' || action.code == 'f') && length <= kTextSlack;
    runs->type[c] = fixed ? kText : kSearch;
    runs->step[c] = simplestep{action.textstart, length};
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
