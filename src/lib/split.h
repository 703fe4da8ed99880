// A stretch of a regular file translated from its first byte, with the records of its
// decisions near its ends, and the stretches joined into one run's output: the pieces that the
// run on several cores (parallel.cc) and a driver of one's own (velk/split.hpp) share, so that
// the two cannot drift apart. The hand-over's rule itself is the translator's (translator.h,
// recordplan). Tested by split_test.cc and parallel_test.cc.
//
// A stretch's run reads its stretch and `overlap` bytes more, and a margin for the windows of
// the last decisions it records: it records where its first decisions begin (those before
// `overlap`, unless it starts the input) and its last ones (from `lead` before its end on).
// Each decision consumes a byte at least, so records with room for as many decisions as those
// bytes hold them all; their room is reserved before the run, which allocates nothing.
// Newlines are counted among the stretch's own bytes, up to a zero byte, so that the join can
// tell a zero byte's line; the stretch that holds the zero byte finds its columns itself,
// reading back to the newline before it.
#ifndef VELK_LIB_SPLIT_H_
#define VELK_LIB_SPLIT_H_

#include "velk/split.hpp"
#include "velk/velk.hpp"

namespace velk::detail {

class translator;

// How far past its end a stretch's run goes, recording, and how far into a stretch its own
// first decisions are recorded: the hand-over must happen within it. A decision reads at most
// a window past where it begins, so two runs that differ at a cut agree again within a few
// windows for any table that is not built to defeat it.
inline constexpr long long kOverlap = 4096;
// The records of a stretch's last decisions begin this far before its end, so that they hold
// the run's true decisions through the cut.
inline constexpr long long kLead = 256;
// The bytes read past a stretch's records, so that every recorded decision saw its whole
// window.
inline constexpr long long kMargin = static_cast<long long>(kWindowSize) + 64;

/// How far a stretch's run records: `overlap` past its end and into its start, its last
/// decisions from `lead` before its end. The run on several cores shortens both for short
/// stretches (at most half and a quarter of a stretch).
struct stretchreach {
  long long overlap = kOverlap;
  long long lead = kLead;
};

/// The input that stretches are cut from: the regular file open on `fd`, from file offset
/// `start` on (offsets in the input count from there).
struct stretchfile {
  int fd = -1;
  long long start = 0;
};

/// Reserves room in the records of `s` for all the decisions of a run with `reach`. Throws
/// std::bad_alloc.
void reserverecords(stretch& s, const stretchreach& reach);

/// Translates the stretch [s.begin, s.end) of `file` with `t` into `to`, as velk/split.hpp's
/// translatestretch says, `size` being the input's size when it was cut: fills in what the run
/// found and its records, within their reserved room. Allocates nothing; false when writing to
/// `to` failed.
bool runstretch(translator& t, const stretchfile& file, long long size, const stretchreach& reach,
                stretch& s, sink& to);

/// Translates the rest of `file` from where `p` says, in one run, into `to`, filling in `s`.
/// Allocates nothing; false when writing to `to` failed.
bool runrest(translator& t, const stretchfile& file, const piece& p, stretch& s, sink& to);

}  // namespace velk::detail

#endif  // VELK_LIB_SPLIT_H_
