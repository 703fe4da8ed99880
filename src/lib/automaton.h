// A small table compiled into an automaton, for the translation loop's common case.
//
// While the loop matches a table's patterns, the bytes read since the current decision began
// always spell a path of the tree that ends at an inner node (one with children): those nodes
// are the automaton's states, the root being state 0, where a decision begins. For a state and
// the next byte the outcome is fixed when the table is built: the byte extends the path (the
// child's state), or it completes the decision — the longest pattern on the path is carried
// out, or the first byte copied — and the bytes after what that decision consumed are decided
// again from the root, which again comes out the same every time. So each (state, byte) has a
// precomputed text to write and a precomputed next state.
//
// Whatever is not a plain replacement ("p"), a drop ("f") or a copied byte — a table switch, an
// "e" pattern, the pass-through codes, an unknown code, an unmatched byte in a restrictive
// table, or more text than one step writes — is an exit: the step writes what was decided
// before it and says how many bytes back the exit's decision begins, and the general loop
// carries that decision out. Patterns of a tree are never longer than the 50-byte window (the
// reader keeps nothing of longer ones), so the window needs no code here, and the automaton
// stops at the end of the bytes read: the decision still open there is the general loop's.
//
// Bytes that occur in no pattern behave alike in every state but for being copied
// themselves; they share one class, whose steps copy the byte read after their text. Every
// other byte is a class of its own, which keeps the step table small: a few KB for the usual
// tables, in the first-level cache.
//
// Built from the table's index (derived from the tree, which stays the truth); a table too
// large for a small automaton has none and keeps the index. Tested by automaton_test.cc.
#ifndef VELK_AUTOMATON_H_
#define VELK_AUTOMATON_H_

#include <array>
#include <cstddef>
#include <cstdint>

#include "tableindex.h"

namespace velk {

/// One step: the row of the next state (its number times the number of classes), or an exit,
/// and the text to write: where it is in `texts`, its length (at most kTextSlack), and whether
/// the byte read follows it.
struct automatonstep {
  std::uint32_t row;   // kExitRow + back: an exit whose decision begins `back` bytes before the
                       // byte after the one read
  std::uint32_t text;  // start << 6 | copy << 5 | length
};

inline constexpr std::uint32_t kExitRow = 0xFFFFFF00;

// The most states an automaton has (a table with more nodes with children keeps the index).
inline constexpr std::size_t kMostStates = 65535;

inline std::uint32_t steptextstart(std::uint32_t text) { return text >> 6; }
inline std::uint32_t steptextlength(std::uint32_t text) { return text & 31; }
inline std::uint32_t stepcopies(std::uint32_t text) { return text >> 5 & 1; }

struct automaton {
  const automatonstep* steps;  // null: the table has no automaton
  const char* texts;           // followed by kTextSlack spare bytes
  std::array<std::uint8_t, 256> classof;
  std::uint32_t classes;
  const std::uint8_t* depth;  // of each state: how many bytes its decision has read
};

/// The byte classes of the automaton of a table of `patterns`: one for each byte of its
/// patterns, and one for all the others.
std::size_t automatonclasses(const tablepatterns& patterns);

/// The most inner nodes (states) a table of `patterns` may have for its automaton to keep
/// within the step table's budget: its classes are known from its patterns' bytes alone, so a
/// table beyond it is given the index without building the automaton first.
std::size_t mostautomatonstates(const tablepatterns& patterns);

/// Compiles the table whose index is `index` (built without tails) into `a`, releasing what `a`
/// held before (all null at first). Leaves `a` without steps when the table is empty, too large, or
/// memory runs out: the loop then uses the index.
void buildautomaton(const tableindex& index, bool restrictive, automaton* a);

/// Frees what `a` holds.
void releaseautomaton(automaton* a);

}  // namespace velk

#endif  // VELK_AUTOMATON_H_
