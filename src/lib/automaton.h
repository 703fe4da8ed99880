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
// A table whose tree is too large for the step table's budget may still have an automaton of
// its shallow states, those down to a depth that keeps within it: a byte that would lead a
// path deeper is an exit, whose decision the general loop takes with the index. It is built
// when few texts would lead past them (shapeofautomaton); otherwise the table keeps the index.
//
// Built from the table's index, which is derived from the stored patterns (patterns.h): they
// stay the truth. What a table becomes (an automaton of the whole tree, of its shallow states,
// or none) is its plan's (compiled.h, planfor), from shapeofautomaton. Tested by
// automaton_test.cc.
#ifndef VELK_LIB_AUTOMATON_H_
#define VELK_LIB_AUTOMATON_H_

#include <array>
#include <cstddef>
#include <cstdint>

#include "tableindex.h"

namespace velk::detail {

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

/// What the automaton of a table of its patterns would be: how deep its deepest states go
/// (the root's depth is 0; kWindowSize: the whole tree, which keeps within the step table's
/// budget; less when only its shallow states do and few texts would lead past them, a byte
/// that does being an exit; 0: no automaton), how many states and byte classes it has.
struct automatonshape {
  std::size_t depth = 0;
  std::size_t states = 0;
  std::size_t classes = 0;
  std::size_t treestates = 0;  // the states of the whole tree (its nodes with children)
};

/// What an automaton's step table may take, in bytes (twice that for one of shallow states
/// past which a smaller one would leave too many texts).
std::size_t automatonbudget();

/// The shape of the automaton of a table of `patterns`: its classes are known from its
/// patterns' bytes, and its states from their beginnings, before it is built.
automatonshape shapeofautomaton(const tablepatterns& patterns);

/// Compiles the table whose index is `index` (built without tails) into `a`, with states down
/// to the depth `most`, releasing what `a` held before (all null at first). Leaves `a` without
/// steps when the table is empty, too large, or memory runs out: the loop then uses the index.
void buildautomaton(const tableindex& index, bool restrictive, automaton* a,
                    std::size_t most = kWindowSize);

/// Frees what `a` holds.
void releaseautomaton(automaton* a);

}  // namespace velk::detail

#endif  // VELK_LIB_AUTOMATON_H_
