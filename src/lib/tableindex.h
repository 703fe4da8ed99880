// A pattern table compiled for the translation loop: the trie of its stored patterns
// (patterns.h, which stay the one source of truth), with a bit test and a count per character:
//   - every distinct beginning of a pattern is a node, an `indexnode`, numbered depth first,
//     node 0 being the root (the empty beginning, before the first character); a child's
//     number is never 0, so 0 means none. A walk from the root over a text passes the nodes of
//     its beginnings, and the last one passed that ends a pattern is the longest match;
//   - the children of a node are numbered one after another in the order of their characters,
//     so a set of the characters that have one gives the number of any of them by counting the
//     set's bits below it. The set is 64 bits wide from the node's lowest child character when
//     its children span fewer than 64 characters, as almost all do; the other nodes keep a full
//     256-bit `childset` aside. So a node is 16 bytes, four to a cache line, and the levels near
//     the root, which every walk passes through, stay in the caches even for a large table;
//   - what a node's pattern does, which only a match reads, is its `indexaction`: kept in the
//     node itself for a leaf, aside for the few inner nodes that end a pattern;
//   - the walk over the first two characters is looked up at once, in `pairs`;
//   - replacement texts are copied into `texts`, after the 256 bytes 0-255 themselves (so a
//     copied character is a one-byte text too) and followed by kTextSlack spare bytes, so that a
//     short text may be copied with one fixed-size move.
// Beside it, a table's `runtable` tells, for each first character, whether its translation is
// one fixed text whatever follows: no pattern begins with it in a table that is not restrictive
// (copied), or exactly one pattern of one character begins with it, with code "f" or code "p"
// and a text of at most kTextSlack characters. Runs of such characters need no window and no
// search.
//
// The layout's rules, which the walk, the builder and the automaton's builder rely on:
//   - a node is a leaf when it has no children and is not wide; a leaf keeps its action in its
//     own fields; an inner node keeps its lowest child character there, and its action, if it
//     ends a pattern, aside in `actions`, found through `ranks` by its number (indexnode says
//     which field holds what for each kind of node);
//   - children are numbered one after another in the order of their characters, so a child's
//     number is the first child's plus the count of the set's bits below its character;
//   - a tail counts as a leaf for everything but the walk: its node holds the chain's
//     characters and, as a leaf does, the action at the chain's end; nothing ends on the way;
//   - the automaton's builder reads an index built without tails.
// Each table's index is built once and owned by the compiled tables, which release it.
#ifndef VELK_LIB_TABLEINDEX_H_
#define VELK_LIB_TABLEINDEX_H_

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "actions.h"
#include "bytescan.h"
#include "growarray.h"
#include "patterns.h"

namespace velk::detail {

inline constexpr std::size_t kTextSlack = 16;
inline constexpr int kFewStops = 8;  // ASCII stops of a copy run looked for many at a time

// A node, as the walk reads it, in 16 bytes, so that four share a cache line. What a field
// holds depends on the node's kind, so that a match ending at a leaf reads no other line; the
// fields are read and written only through the functions below, named for what they hold:
//
//   field        inner node                 wide node               tail            leaf
//   bits         its children's bits        its childset's number   its chain       -
//   number       its first child's number   its first child's       its text's start  its text's
//   start key          its lowest child character -                       its action's kind and
//   target textlength   -                          -                       its text's length flags
//   kEnds, kWide, kTail, and a short tail's length
struct indexnode {
  std::uint64_t bits;
  std::uint32_t number;
  std::uint8_t key;
  std::uint8_t flags;
  std::uint16_t textlength;
};
static_assert(sizeof(indexnode) == 16, "four nodes to a cache line");

inline constexpr std::uint8_t kEnds = 1;  // a pattern ends here (its code may be 0)
inline constexpr std::uint8_t kWide = 2;  // the children span 64 characters or more
// A tail: the node's descendants are one chain of characters down to a leaf, and nothing ends
// before it. A chain of at most kMostTail characters is packed in `children`, the first in the
// lowest byte, their count in the high four bits of `flags`; a longer one (kLongTail) is kept in
// the index's `tails`, `children` holding where it starts and, in its top six bits, its length.
// The leaf's action is kept as a leaf keeps its own; the chain has no nodes. A match of the
// tail reports the tail's node. Only an index built with tails has them, never within two
// characters of the root. So a table of long patterns costs a few nodes and its patterns'
// bytes, not a node per character.
inline constexpr std::uint8_t kTail = 4;
inline constexpr std::uint8_t kLongTail = 8;
inline constexpr std::size_t kMostTail = 8;
inline constexpr int kLongTailShift = 58;

// The children of a wide node: bit c of the set for character c, with the number of children
// for the characters of the words before each word.
struct childset {
  std::array<std::uint64_t, 4> children;
  std::array<std::uint8_t, 4> before;
};

// What the pattern ending at a node does.
struct indexaction {
  std::uint32_t textstart;  // the replacement text in `texts`
  std::uint16_t textlength;
  actionkind kind;
  std::uint8_t target;  // a switch's table
};

// What each field of a node holds, by kind (the table at indexnode). Inner nodes:
inline std::uint64_t childbits(const indexnode& n) { return n.bits; }
inline unsigned lowestchild(const indexnode& n) { return n.key; }
inline std::uint32_t firstchild(const indexnode& n) { return n.number; }
inline void setchildren(indexnode& n, unsigned lowest, std::uint64_t bits) {
  n.key = static_cast<std::uint8_t>(lowest);
  n.bits = bits;
  n.textlength = 0;
}
inline void setfirstchild(indexnode& n, std::uint32_t child) { n.number = child; }
// Wide nodes:
inline std::size_t childsetnumber(const indexnode& n) { return static_cast<std::size_t>(n.bits); }
inline void setwidechildren(indexnode& n, std::size_t set) {
  n.flags |= kWide;
  n.bits = set;
  n.textlength = 0;
}
// Tails: a short chain's characters, or a long one's place in `tails`, and its length.
inline std::uint64_t shortchain(const indexnode& n) { return n.bits; }
inline std::size_t longchainstart(const indexnode& n) {
  return static_cast<std::size_t>(n.bits & ((std::uint64_t{1} << kLongTailShift) - 1));
}
inline std::size_t chainlength(const indexnode& n) {
  return (n.flags & kLongTail) != 0 ? static_cast<std::size_t>(n.bits >> kLongTailShift)
                                    : static_cast<std::size_t>(n.flags >> 4);
}
inline void setshortchain(indexnode& n, const char* chain, std::size_t length) {
  n.flags = static_cast<std::uint8_t>(kTail | length << 4);
  n.bits = 0;
  for (std::size_t j = 0; j < length; ++j) {
    n.bits |= std::uint64_t{static_cast<unsigned char>(chain[j])} << (8 * j);
  }
}
inline void setlongchain(indexnode& n, std::size_t start, std::size_t length) {
  n.flags = kTail | kLongTail;
  n.bits = std::uint64_t{start} | std::uint64_t{length} << kLongTailShift;
}
// Leaves and tails: the action, its kind and target packed in one byte.
inline indexaction leafaction(const indexnode& n) {
  return indexaction{n.number, n.textlength, static_cast<actionkind>(n.key & 15),
                     static_cast<std::uint8_t>(n.key >> 4)};
}
inline void setleafaction(indexnode& n, const indexaction& a) {
  static_assert(static_cast<int>(actionkind::skipcommand) < 16, "a kind fits four bits");
  n.number = a.textstart;
  n.textlength = a.textlength;
  n.key = static_cast<std::uint8_t>(static_cast<unsigned>(a.kind) | unsigned{a.target} << 4);
}

// Which nodes of 64 consecutive ones are inner nodes that end a pattern (bit k & 63 of node k),
// and how many such nodes come before them: the number of such a node's action.
struct actionrank {
  std::uint64_t ends;
  std::uint64_t before;
};

// Where the walk over two characters leads: the node reached after both (0 if the walk stops
// sooner), and the longest match among them, packed as its node and its length (0: none) by
// pairmatch. Side by side, so that one lookup reads one cache line.
struct pairstep {
  std::uint32_t reached;
  std::uint32_t match;
};

/// The packed longest match of a pair step: node numbers stay below 2^30.
inline std::uint32_t pairmatch(std::uint32_t node, std::uint32_t length) {
  return node << 2 | length;
}
inline std::uint32_t pairmatchnode(const pairstep& step) { return step.match >> 2; }
inline std::size_t pairmatchlength(const pairstep& step) { return step.match & 3; }

struct tableindex {
  const indexnode* nodes;
  std::size_t nodecount;
  // The actions of the inner nodes that end a pattern (a leaf keeps its own), in the order of
  // their nodes, found through `ranks`.
  const indexaction* actions;
  const actionrank* ranks;
  const childset* wide;  // the sets of the wide nodes
  const char* texts;
  const char* tails;  // the chains of the long tails
  // The walk over the first two characters, looked up at once by their pair (c0 << 8 | c1).
  const pairstep* pairs;
  void* block;  // built in an indexroom: the block that holds all but the pairs
};

// What a table does with a character at the front of the window, when that alone decides it.
// The values carry meaning: the copy run ands eight types together and compares with kCopy.
enum steptype : std::uint8_t {
  kSearch = 0,  // it needs the window and a search
  kCopy = 1,    // no pattern begins with it and the table is not restrictive: it is copied
  kText = 2,    // its one-character pattern ("p" or "f") and nothing longer: a fixed text
};

struct simplestep {
  std::uint32_t textstart;  // in the index's `texts`; a copied character is its own text
  std::uint32_t textlength;
};

// The translation of each first character that needs no window, for the loop's runs.
struct runtable {
  const char* texts;  // the index's
  std::array<steptype, 256> type;
  std::array<simplestep, 256> step;  // for kCopy and kText, in `texts`
  bool bytemap;                      // every kText step writes exactly one character...
  nibblemap map;                     // ...which is this one (for kCopy, the character itself)
  bool nosearch;                     // no character is kSearch
  // For finding the end of a run of copied characters many at a time: the characters that are
  // not copied, when there are at most kFewStops of them (`highstops` false); or else the
  // ASCII ones among them, when there are at most kFewStops of those, and `highstops` set when
  // a character 128-255 is not copied, which then stops a scan at every character 128-255.
  std::array<unsigned char, kFewStops> stops;
  int stopcount;  // -1: too many for that
  bool highstops;
};

// The patterns [lo, hi) of a table, all beginning with the same `depth` characters: a node of
// the trie. The first of them is that beginning itself when a pattern ends at the node.
struct patternrange {
  std::uint32_t node;
  std::uint32_t lo;
  std::uint32_t hi;
  std::uint32_t depth;
};

/// The arrays an index is built in: grown as it is built, or laid out in an indexroom.
struct indexarrays {
  growarray<indexnode> nodes;
  growarray<indexaction> actions;
  growarray<actionrank> ranks;
  growarray<childset> wide;
  growarray<char> texts;
  // The texts of the inner nodes' actions, which go after the leaves' in `texts`: few, and
  // together they stay in the caches (short patterns that longer ones begin with are the
  // likeliest matches).
  growarray<char> innertexts;
  growarray<char> tails;
  growarray<patternrange> pending;  // the ranges whose children are still to be numbered
};

/// Room for the index of a table, its pair table included, taken when the tables are loaded
/// (reserveindex), so that the index can be built later, when a conversion first enters the
/// table, without asking for memory then: loading is where running out of it is reported.
/// Untouched until then, the room is address space and no pages.
struct indexroom {
  // One block, for a few page faults: the index's arrays are parts of it, and the index built
  // in it frees it whole.
  void* block = nullptr;
  indexarrays arrays;
  pairstep* pairs = nullptr;  // zeroed, from calloc

  indexroom() = default;
  indexroom(const indexroom&) = delete;
  indexroom& operator=(const indexroom&) = delete;
  ~indexroom() {
    std::free(block);
    std::free(pairs);
  }
};

/// Takes room for the index of `patterns` (with its pair table where `withpairs`), as much as
/// buildtableindex can use for them at most; false, with nothing taken, for a table that could
/// be too large to index, which is built at once. Throws when there is no memory for it.
bool reserveindex(const tablepatterns& patterns, bool withpairs, indexroom* room);

/// Compiles the stored patterns of a table into `index`, releasing what `index` held before (all
/// null at first). Throws when there is no memory for it. Without `withpairs`, the pair table
/// is left out (null), for a table whose translation hardly searches: indexmatch then walks
/// from the root. With `withtails`, chains down to a leaf become tails (kTail), which a large
/// table's walks read in one go; the automaton's builder knows no tails. With `room`, from
/// reserveindex for the same patterns and pairs, the index is built in it and asks for no memory.
void buildtableindex(const tablepatterns& patterns, tableindex* index, bool withpairs = true,
                     bool withtails = false, indexroom* room = nullptr);

/// How many nodes with children the trie of `patterns` has at each depth (the root's is 0).
void innernodesbydepth(const tablepatterns& patterns,
                       std::array<std::size_t, kWindowSize + 1>* counts);

/// Adds the pair table to an index built without it. Throws when there is no memory for it;
/// with `room`'s pairs, asks for none.
void buildpairs(tableindex* index, indexroom* room = nullptr);

/// Frees all that `index` holds, leaving it empty.
void releasetableindex(tableindex* index);

/// The runs of the table whose index is `index`, restrictive or not.
void buildruntable(const tableindex& index, bool restrictive, runtable* runs);

/// What a table's run table says of the table as a whole: no character is kSearch, and every
/// kText writes one character.
struct runsummary {
  bool nosearch;
  bool bytemap;
};

/// The summary of the run table that buildruntable makes of the index of `patterns`, found from
/// the patterns themselves, for a table whose index is built later.
runsummary summarizeruns(const tablepatterns& patterns, bool restrictive);

// Code that finds many children (the translation loop, the building of the automaton), on
// x86-64, is built twice, with and without the popcnt instruction, and the loader picks the one
// the processor has: without it, each count is a call. The loader runs the choice before the
// thread sanitizer's runtime is ready, so a build for it has one version only.
#if defined(__SANITIZE_THREAD__)
#define VELK_NO_CLONES 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define VELK_NO_CLONES 1
#endif
#endif
#if defined(__x86_64__) && defined(__GNUC__) && !defined(VELK_NO_CLONES)
#define VELK_POPCNT_CLONES __attribute__((target_clones("popcnt", "default")))
#else
#define VELK_POPCNT_CLONES
#endif

/// The number of the child of node `k` for character `c`, or 0 when there is none (also for a
/// tail, whose chain has no nodes).
inline std::uint32_t indexchild(const tableindex& index, std::uint32_t k, unsigned char c) {
  const indexnode& node = index.nodes[k];
  if ((node.flags & (kWide | kTail)) != 0) [[unlikely]] {
    if ((node.flags & kTail) != 0) return 0;
    const childset& set = index.wide[childsetnumber(node)];
    const std::uint64_t word = set.children[c >> 6];
    const std::uint64_t bit = std::uint64_t{1} << (c & 63);
    if ((word & bit) == 0) return 0;
    return firstchild(node) + set.before[c >> 6] +
           static_cast<std::uint32_t>(std::popcount(word & (bit - 1)));
  }
  const unsigned offset = static_cast<unsigned>(c) - lowestchild(node);  // wraps below it
  const std::uint64_t bits = childbits(node);
  if (offset >= 64 || (bits >> offset & 1) == 0) return 0;
  const std::uint64_t below = (std::uint64_t{1} << offset) - 1;
  return firstchild(node) + static_cast<std::uint32_t>(std::popcount(bits & below));
}

/// Whether node `k` has children: whether a walk may go on past it. (A tail's chain, in the
/// same field as an inner node's children, is never empty.)
inline bool indexinner(const tableindex& index, std::uint32_t k) {
  return (index.nodes[k].flags & kWide) != 0 || childbits(index.nodes[k]) != 0;
}

inline bool indexends(const tableindex& index, std::uint32_t k) {
  return (index.nodes[k].flags & kEnds) != 0;
}

inline bool indextail(const tableindex& index, std::uint32_t k) {
  return (index.nodes[k].flags & kTail) != 0;
}

/// The number of characters in the chain of tail node `k`.
inline std::size_t taillength(const tableindex& index, std::uint32_t k) {
  return chainlength(index.nodes[k]);
}

/// For a walk that has reached tail node `k` after `read` of the `n` characters at `p`: how many
/// of the chain's characters the characters after those agree with, up to the first that
/// differs or the last of the `n`.
inline std::size_t tailagreement(const tableindex& index, std::uint32_t k, const char* p,
                                 std::size_t read, std::size_t n) {
  const indexnode& node = index.nodes[k];
  const std::size_t most = std::min(taillength(index, k), n - read);
  std::size_t agree = 0;
  if ((node.flags & kLongTail) != 0) {
    const char* chain = index.tails + longchainstart(node);
    while (agree < most && p[read + agree] == chain[agree]) ++agree;
    return agree;
  }
  const std::uint64_t chain = shortchain(node);
  while (agree < most &&
         static_cast<unsigned char>(p[read + agree]) == (chain >> (8 * agree) & 0xFF)) {
    ++agree;
  }
  return agree;
}

/// The number of the child of node `k` with the lowest character (of an inner node).
inline std::uint32_t indexfirstchild(const tableindex& index, std::uint32_t k) {
  return firstchild(index.nodes[k]);
}

/// What the pattern ending at node `k` (or at the end of its tail) does; `k` must end one.
inline indexaction indexactionof(const tableindex& index, std::uint32_t k) {
  const indexnode& node = index.nodes[k];
  if (indexinner(index, k) && (node.flags & kTail) == 0) {
    const actionrank& rank = index.ranks[k >> 6];
    const std::uint64_t below = (std::uint64_t{1} << (k & 63)) - 1;
    return index.actions[rank.before + static_cast<std::size_t>(std::popcount(rank.ends & below))];
  }
  return leafaction(node);
}

/// The characters that have a child of node `k`, bit c for character c.
std::array<std::uint64_t, 4> indexchildset(const tableindex& index, std::uint32_t k);

/// A walk down the index over the characters of a text: the node reached after the first
/// `read` of them, the longest match on the way (its node, 0 for none, and its length), and
/// whether the walk is over (no pattern goes on past where it stopped) or could go on into
/// characters after those given.
struct indexwalk {
  std::uint32_t node = 0;
  std::size_t read = 0;
  std::uint32_t match = 0;
  std::size_t length = 0;
  bool over = false;
};

/// The step of every walk over the index: walks `w` on over the characters p[w.read, n).
[[gnu::always_inline]] inline void walkon(const tableindex& index, const char* p, std::size_t n,
                                          indexwalk& w) {
  while (w.read < n) {
    const std::uint32_t child = indexchild(index, w.node, static_cast<unsigned char>(p[w.read]));
    if (child == 0) {
      w.over = true;
      return;
    }
    w.node = child;
    ++w.read;
    if (indexends(index, child)) {
      w.match = child;
      w.length = w.read;
    }
    if (indextail(index, child)) [[unlikely]] {
      // It ends at the first character that differs from the chain's, or at the chain's end.
      const std::size_t agree = tailagreement(index, child, p, w.read, n);
      const bool whole = agree == taillength(index, child);
      w.read += agree;
      if (whole) {
        w.match = child;
        w.length = w.read;
      }
      w.over = whole || w.read < n;
      return;
    }
    if (!indexinner(index, child)) {
      w.over = true;
      return;
    }
  }
}

/// The node of the longest pattern that the `n` characters at `p` begin with, and its length in
/// `*length`; 0 and 0 when none does (the root never ends a pattern).
inline std::uint32_t indexmatch(const tableindex& index, const char* p, std::size_t n,
                                std::size_t* length) {
  indexwalk w;
  if (n > 0 && index.pairs != nullptr) {
    // The first two characters at once; a lone character is the second-level lookup of a pair
    // whose second character is 0, which no pattern holds.
    const std::size_t pair = static_cast<std::size_t>(static_cast<unsigned char>(p[0])) << 8 |
                             (n > 1 ? static_cast<unsigned char>(p[1]) : 0);
    const pairstep& step = index.pairs[pair];
    w.match = pairmatchnode(step);
    w.length = pairmatchlength(step);
    w.node = step.reached;
    w.read = 2;
    if (w.node == 0) {
      *length = w.length;
      return w.match;
    }
  }
  walkon(index, p, n, w);
  *length = w.length;
  return w.match;
}

}  // namespace velk::detail

#endif  // VELK_LIB_TABLEINDEX_H_
