// The pattern search tree: the patterns of one table, answering "which stored pattern is the
// longest prefix of this text, and what is its action string?".
//
// A character trie whose levels are binary search trees. Every node holds one character `e`;
// the nodes of a level are ordered by `e` compared as a signed char (characters 128-255 sort
// below 0-127), with the greater elements in `l` and the lesser ones in `r`. `n` leads to the
// level of characters that may follow `e`; `a` is the action string of the pattern that ends at
// this node, or null when the node is only a prefix.
//
// Invariants: no two nodes of a level share `e`; the character 0 is never stored, so a level
// holds at most 255 nodes. A level's shape depends only on the elements it holds, never on the
// order they were inserted in, and keeps it shallow: a full level is nine nodes deep.
//
// Ownership: nodes are allocated by PSTinsert, from blocks of many, and never freed; action
// strings are adopted, not copied, and live as long as the tree. The module knows nothing of files,
// tables or what an action string means.
#ifndef VELK_TESTING_PSTREE_H_
#define VELK_TESTING_PSTREE_H_

#include <cstddef>

namespace velk::testing {

struct PSTree {
  signed char e;  // the element: one character of a pattern
  PSTree* l;      // same level, elements greater than e
  PSTree* r;      // same level, elements less than e
  PSTree* n;      // next level: the elements that may follow e
  const char* a;  // action string of the pattern ending here; null if none
};

/// Stores pattern `p` (zero-terminated) with action string `a` in the tree whose root pointer is
/// `*t`, creating the root when the tree is empty. Returns 1 when `a` was attached; 0 when
/// nothing was: null `t` or `p`, empty pattern, or `p` already present (the first action stays
/// and `a` is not kept); kNoMemory when a node could not be allocated, so that the caller can
/// tell a pattern lost for want of memory from a duplicate.
inline constexpr int kNoMemory = -1;
int PSTinsert(PSTree** t, const char* p, const char* a);

/// Returns the action string of the longest stored pattern that is a prefix of the
/// zero-terminated text `p`, and its length in `*length`; null and 0 when none matches (also for
/// a null tree or text).
const char* PSTmatch(const PSTree* t, const char* p, int* length);

/// As PSTmatch, on the first `n` characters of `p` (which may hold any byte but 0, and need no
/// terminator).
const char* PSTmatchn(const PSTree* t, const char* p, std::size_t n, int* length);

/// Frees every node of every tree at once, leaving all root pointers dangling. The program never
/// calls it (its trees live as long as the process); test and fuzzing harnesses that build many
/// tables do, after dropping every root.
void PSTfreeall();

}  // namespace velk::testing

#endif  // VELK_TESTING_PSTREE_H_
