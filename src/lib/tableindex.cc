// Tested by tableindex_test.cc.
#include "tableindex.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

#include "failure.h"
#include "growarray.h"

namespace velk::detail {
namespace {

// Node numbers are 32 bits, packed with a match length of 2 bits in a pair step, and text
// offsets are 32 bits: a table too large for them is refused, never indexed wrongly.
constexpr std::size_t kMostNodes = std::size_t{1} << 30;
constexpr std::size_t kMostTexts = std::size_t{0xFFFFFFFF} - kTextSlack;

struct builder : indexarrays {
  // Building in `arrays`: empty, to grow, or an indexroom's, which have all the index takes.
  builder(const tablepatterns& p, bool maketails, indexarrays arrays = {})
      : indexarrays(std::move(arrays)), patterns(p), withtails(maketails) {}

  const tablepatterns& patterns;
  bool withtails;

  bool endshere(const patternrange& r) const { return patterns.length(r.lo) == r.depth; }
  bool haschildren(const patternrange& r) const { return r.hi - r.lo > 1 || !endshere(r); }

  // The tail below the node of `r`: when one pattern alone goes on from it and nothing ends
  // at the node, its length; otherwise 0. Tails only from the third character on, where a walk
  // begins after the pair table.
  std::size_t tailof(const patternrange& r) const {
    if (!withtails || r.depth < 3 || r.hi - r.lo != 1 || endshere(r)) return 0;
    return patterns.length(r.lo) - r.depth;
  }

  // Keeps the text of the action string `a` (its code first) in `to`.
  indexaction keepaction(const char* a, growarray<char>* to) {
    indexaction action{};
    action.kind = kindofcode(a[0]);
    if (action.kind == actionkind::switchtable) {
      action.target = static_cast<std::uint8_t>(switchtarget(a[0]));
    }
    if (a[0] == '\0') return action;  // an empty action string has no text after its code
    const char* text = a + 1;
    const std::size_t length = std::strlen(text);
    if (texts.size + innertexts.size + length > kMostTexts) toolarge();
    action.textlength = static_cast<std::uint16_t>(length);
    action.textstart = static_cast<std::uint32_t>(to->append(text, length));
    return action;
  }

  // Numbers the node of `r`, after all the nodes numbered so far.
  void addnode(const patternrange& r) {
    if (nodes.size >= kMostNodes) toolarge();
    const std::size_t k = nodes.size;
    if (k % 64 == 0) ranks.push(actionrank{0, actions.size});
    indexnode node{};
    const std::size_t chain = tailof(r);
    const bool ends = endshere(r);
    const bool inner = chain == 0 && haschildren(r);
    if (ends || chain > 0) {
      const indexaction action = keepaction(patterns.action(r.lo), inner ? &innertexts : &texts);
      if (ends) node.flags = kEnds;
      if (ends && inner) {
        ranks.data[k / 64].ends |= std::uint64_t{1} << (k % 64);
        actions.push(action);
      }
      // Until its children are added, the node is a leaf and keeps its action itself.
      setleafaction(node, action);
    }
    const char* rest = patterns.pattern(r.lo) + r.depth;
    if (chain > kMostTail) {
      setlongchain(node, tails.append(rest, chain), chain);
    } else if (chain > 0) {
      setshortchain(node, rest, chain);
    }
    nodes.push(node);
  }

  // Numbers the children of the node of `r`, in the order of their characters, after all the
  // nodes numbered so far, and adds their ranges to `pending` for the children to be numbered
  // in turn, the first child's first.
  void addchildren(const patternrange& r) {
    if (nodes.data[r.node].flags & kTail || !haschildren(r)) return;
    // The patterns that go on past the node, grouped by their next character.
    std::array<patternrange, 256> children;
    std::size_t count = 0;
    for (std::uint32_t i = endshere(r) ? r.lo + 1 : r.lo; i < r.hi;) {
      const char c = patterns.pattern(i)[r.depth];
      std::uint32_t j = i + 1;
      while (j < r.hi && patterns.pattern(j)[r.depth] == c) ++j;
      children[count++] = patternrange{0, i, j, r.depth + 1};
      i = j;
    }
    if (count == 0) return;  // (haschildren says there is one)
    auto character = [&](std::size_t i) {
      return static_cast<unsigned char>(patterns.pattern(children[i].lo)[r.depth]);
    };
    indexnode& node = nodes.data[r.node];
    const unsigned low = character(0);
    const unsigned high = character(count - 1);
    if (high - low < 64) {
      std::uint64_t bits = 0;
      for (std::size_t i = 0; i < count; ++i) bits |= std::uint64_t{1} << (character(i) - low);
      setchildren(node, low, bits);
    } else {
      childset set{};
      for (std::size_t i = 0; i < count; ++i) {
        const unsigned c = character(i);
        set.children[c >> 6] |= std::uint64_t{1} << (c & 63);
      }
      for (std::size_t w = 1; w < 4; ++w) {
        set.before[w] =
            static_cast<std::uint8_t>(set.before[w - 1] + std::popcount(set.children[w - 1]));
      }
      setwidechildren(node, wide.size);
      wide.push(set);
    }
    setfirstchild(nodes.data[r.node], static_cast<std::uint32_t>(nodes.size));
    for (std::size_t i = 0; i < count; ++i) {
      children[i].node = static_cast<std::uint32_t>(nodes.size);
      addnode(children[i]);
    }
    for (std::size_t i = count; i > 0; --i) pending.push(children[i - 1]);
  }
};

constexpr std::size_t kPairs = std::size_t{256} * 256;

// The pairs of a table without patterns: no walk gets anywhere. Shared, never freed.
const std::array<pairstep, kPairs> nopairs{};

}  // namespace

std::array<std::uint64_t, 4> indexchildset(const tableindex& index, std::uint32_t k) {
  const indexnode& node = index.nodes[k];
  if ((node.flags & kTail) != 0) return {};
  if ((node.flags & kWide) != 0) return index.wide[childsetnumber(node)].children;
  std::array<std::uint64_t, 4> set{};
  for (std::uint64_t bits = childbits(node); bits != 0; bits &= bits - 1) {
    const unsigned c = lowestchild(node) + static_cast<unsigned>(std::countr_zero(bits));
    set[c >> 6] |= std::uint64_t{1} << (c & 63);
  }
  return set;
}

void buildpairs(tableindex* index, indexroom* room) {
  if (!indexinner(*index, 0)) {
    index->pairs = nopairs.data();
    return;
  }
  // Zeroed pages from the system: the rows of first characters that begin no longer pattern
  // are never written, and take no memory.
  auto* pairs = room != nullptr && room->pairs != nullptr
                    ? std::exchange(room->pairs, nullptr)
                    : static_cast<pairstep*>(std::calloc(kPairs, sizeof(pairstep)));
  if (pairs == nullptr) nomemory();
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
  if (index->pairs != nopairs.data()) std::free(const_cast<pairstep*>(index->pairs));
  if (index->block != nullptr) {
    std::free(index->block);
  } else {
    std::free(const_cast<indexnode*>(index->nodes));
    std::free(const_cast<indexaction*>(index->actions));
    std::free(const_cast<actionrank*>(index->ranks));
    std::free(const_cast<childset*>(index->wide));
    std::free(const_cast<char*>(index->texts));
    std::free(const_cast<char*>(index->tails));
  }
  *index = tableindex{};
}

void innernodesbydepth(const tablepatterns& patterns,
                       std::array<std::size_t, kWindowSize + 1>* counts) {
  // The nodes with children are the root and the beginnings, shorter than some pattern, that a
  // pattern has which the one before it in order does not share: those that go beyond the
  // characters the two have in common, and the one before itself when it is such a beginning.
  // Each is counted at its length.
  counts->fill(0);
  if (patterns.count > 0) (*counts)[0] = 1;
  for (std::size_t k = 0; k < patterns.count; ++k) {
    const std::size_t length = patterns.length(k);
    std::size_t common = 0;
    std::size_t previous = 0;
    if (k > 0) {
      previous = patterns.length(k - 1);
      const char* a = patterns.pattern(k - 1);
      const char* b = patterns.pattern(k);
      while (common < previous && common < length && a[common] == b[common]) ++common;
    }
    for (std::size_t d = common + 1; d < length; ++d) ++(*counts)[d];
    if (k > 0 && common == previous && previous > 0) ++(*counts)[previous];
  }
}

namespace {

// How many records of each array an index may take at most.
struct roomsizes {
  std::size_t nodes;
  std::size_t patterns;
  std::size_t texts;
  std::size_t characters;
};

// Places `array`, of room for `count` records, at `*at` in `block` (with none, only counts its
// bytes), and moves `*at` past it to the next place aligned for any record.
template <typename T>
void placeroom(growarray<T>* array, std::size_t count, char* block, std::size_t* at) {
  if (block != nullptr) *array = growarray<T>(reinterpret_cast<T*>(block + *at), count);
  constexpr std::size_t align = alignof(std::max_align_t);
  *at += (count * sizeof(T) + align - 1) / align * align;
}

// Places the arrays of `room` in `block`, or with none counts the bytes they take.
std::size_t layoutroom(const roomsizes& n, indexroom* room, char* block) {
  std::size_t at = 0;
  placeroom(&room->arrays.nodes, n.nodes, block, &at);
  placeroom(&room->arrays.actions, n.patterns, block, &at);
  placeroom(&room->arrays.ranks, n.nodes / 64 + 2, block, &at);
  placeroom(&room->arrays.wide, n.patterns, block, &at);  // a wide node has two children or more
  placeroom(&room->arrays.texts, 256 + n.texts + kTextSlack, block, &at);
  placeroom(&room->arrays.innertexts, n.texts, block, &at);
  placeroom(&room->arrays.tails, n.characters, block, &at);
  placeroom(&room->arrays.pending, n.nodes, block, &at);
  return at;
}

}  // namespace

bool reserveindex(const tablepatterns& patterns, bool withpairs, indexroom* room) {
  // The nodes are the root and every beginning of a pattern that the one before it in order
  // does not have (fewer with tails); the texts are the actions' and the bytes', each once.
  std::size_t nodes = 1;
  std::size_t characters = 0;
  std::size_t texts = 0;
  for (std::size_t k = 0; k < patterns.count; ++k) {
    const std::size_t length = patterns.length(k);
    std::size_t common = 0;
    if (k > 0) {
      const std::size_t previous = patterns.length(k - 1);
      const char* a = patterns.pattern(k - 1);
      const char* b = patterns.pattern(k);
      while (common < previous && common < length && a[common] == b[common]) ++common;
    }
    nodes += length - common;
    characters += length;
    const char* action = patterns.action(k);
    if (action[0] != '\0') texts += std::strlen(action + 1);
  }
  if (nodes >= kMostNodes || texts > kMostTexts - 256) return false;
  const roomsizes sizes{nodes, patterns.count, texts, characters};
  room->block = std::malloc(layoutroom(sizes, room, nullptr));
  if (room->block == nullptr) nomemory();
  layoutroom(sizes, room, static_cast<char*>(room->block));
  if (withpairs && patterns.count > 0) {
    room->pairs = static_cast<pairstep*>(std::calloc(kPairs, sizeof(pairstep)));
    if (room->pairs == nullptr) nomemory();
  }
  return true;
}

void buildtableindex(const tablepatterns& patterns, tableindex* index, bool withpairs,
                     bool withtails, indexroom* room) {
  releasetableindex(index);
  builder b = room != nullptr ? builder{patterns, withtails, std::move(room->arrays)}
                              : builder{patterns, withtails};
  b.texts.grow(256);
  for (std::size_t c = 0; c < 256; ++c) b.texts.data[c] = static_cast<char>(c);
  b.nodes.push(indexnode{});
  b.ranks.push(actionrank{});
  // Depth first, so that a walk finds the nodes of one pattern's characters near each other.
  if (patterns.count > 0) {
    b.pending.push(patternrange{0, 0, static_cast<std::uint32_t>(patterns.count), 0});
  }
  while (b.pending.size > 0) {
    const patternrange r = b.pending.data[--b.pending.size];
    b.addchildren(r);
  }
  const std::size_t innerstart = b.texts.append(b.innertexts.data, b.innertexts.size);
  for (std::size_t a = 0; a < b.actions.size; ++a) {
    b.actions.data[a].textstart += static_cast<std::uint32_t>(innerstart);
  }
  b.texts.grow(kTextSlack);
  index->nodecount = b.nodes.size;
  index->nodes = b.nodes.take();
  index->actions = b.actions.take();
  index->ranks = b.ranks.take();
  index->wide = b.wide.take();
  index->texts = b.texts.take();
  index->tails = b.tails.take();
  if (room != nullptr) index->block = std::exchange(room->block, nullptr);
  if (withpairs) buildpairs(index, room);
}

namespace {

// What a first character's fixed text writes: a replacement's text, or nothing.
std::uint32_t fixedlength(actionkind kind, std::uint32_t textlength) {
  return kind == actionkind::replace ? textlength : 0;
}

// Whether a first character decides alone, as a fixed text: only a plain replacement or a drop
// of a one-character pattern that no other begins with; every other kind needs the loop.
bool isfixed(bool inner, bool ends, actionkind kind, std::uint32_t length) {
  return !inner && ends && fastpathkind(kind) && length <= kTextSlack;
}

}  // namespace

runsummary summarizeruns(const tablepatterns& patterns, bool restrictive) {
  runsummary summary{true, true};
  std::size_t begun = 0;  // first characters
  for (std::size_t k = 0; k < patterns.count;) {
    const char first = patterns.pattern(k)[0];
    std::size_t next = k + 1;
    while (next < patterns.count && patterns.pattern(next)[0] == first) ++next;
    ++begun;
    // In order, the pattern of the first character alone comes before those it begins.
    const bool ends = patterns.length(k) == 1;
    const bool inner = next - k > 1 || !ends;
    const char* action = patterns.action(k);
    const actionkind kind = kindofcode(action[0]);
    const auto textlength =
        static_cast<std::uint16_t>(action[0] == '\0' ? 0 : std::strlen(action + 1));
    const std::uint32_t length = fixedlength(kind, textlength);
    if (!isfixed(inner, ends, kind, length)) {
      summary.nosearch = false;
    } else if (length != 1) {
      summary.bytemap = false;
    }
    k = next;
  }
  if (restrictive && begun < 256) summary.nosearch = false;  // the others are searched
  return summary;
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
    const std::uint32_t length = fixedlength(action.kind, action.textlength);
    const bool fixed =
        isfixed(indexinner(index, child), indexends(index, child), action.kind, length);
    runs->type[c] = fixed ? kText : kSearch;
    runs->step[c] = simplestep{action.textstart, length};
    if (fixed && length != 1) runs->bytemap = false;
  }
  std::array<char, 256> map;
  for (std::size_t c = 0; c < 256; ++c) map[c] = index.texts[runs->step[c].textstart];
  runs->map = makenibblemap(map);
  runs->nosearch =
      std::none_of(runs->type.begin(), runs->type.end(), [](steptype t) { return t == kSearch; });
  // Every stop, if they are few; or else the few ASCII ones, and the high bit for the others.
  const bool few = std::count_if(runs->type.begin(), runs->type.end(),
                                 [](steptype t) { return t != kCopy; }) <= kFewStops;
  runs->stopcount = 0;
  runs->highstops = false;
  for (std::size_t c = 0; c < 256; ++c) {
    if (runs->type[c] == kCopy) continue;
    if (c >= 128 && !few) {
      runs->highstops = true;
    } else if (runs->stopcount >= 0 && runs->stopcount < kFewStops) {
      runs->stops[static_cast<std::size_t>(runs->stopcount++)] = static_cast<unsigned char>(c);
    } else {
      runs->stopcount = -1;
    }
  }
}

}  // namespace velk::detail
