// The translator: the translation loop `velk` with its shortcuts, and the pass-through
// operations. Tested by translate_test.cc against testing/plainreading.h (a plain reading of
// the algorithm, with a 50-character window shifted through a stack of ints), by
// automaton_test.cc and bytescan_test.cc, and without end by the fuzz target fuzz_convert.
//
// The basic loop, in the words of the algorithm: a decision looks at the window, the next 50
// characters of the input (fewer at its end, which a zero byte also is). The longest pattern
// of the current table that the window begins with is carried out: its text written ("p"),
// the table switched and the text written ("0"-"9"), the match dropped ("f"), a message given
// ("e"), or the window given back for a pass-through operation that reads its comment or
// control word itself ("c", "s", "t", "T"). When no pattern matches, the first character is
// copied, or reported in a restrictive table. The next decision begins after what was
// consumed.
//
// The input is read into a large buffer (translator.h) that doubles as the push-back stack:
// giving characters back steps the reading position back over the bytes just read, so a window
// is a view of the buffer and giving it back costs no copying. The reading position and the
// window's front move apart: decisions move the front (`start`) without reading, and the
// reading position is brought to the end of the window being decided by readto, which the
// window's filling and everything that reads the input itself (a pass-through operation,
// through givebackwindow) or asks for a line number (through linenear) go through first. So the
// position may stand past the front, never past the end of its window. Line numbers are counted
// lazily, for the bytes before the reading position, only when a message needs one.
//
// Input and output go through the run's source and sink (a descriptor's read(2) and write(2),
// memory, or a caller's functions), with buffers that exist before the run starts, so
// translating allocates nothing (but automata built when first needed, compiled.h). A read
// takes what is there (a short read is not the end), and the output decided so far is written
// out before every read that may wait, so that velk in a pipeline passes on what it can as
// soon as it can: only the bytes of an undecided window wait for more input. A file or memory
// is read in whole aligned blocks and written a full buffer at a time.
//
// The shortcuts. Each writes exactly what the general loop would, decision by decision. The
// first three are off while a trace is taken (the trace shows every decision), and each
// carries out only replacements and drops (and copies), leaving every other kind of action to
// the general loop (actions.h):
//   - simplerun: characters whose translation is one fixed text whatever follows (no pattern
//     begins with them, or only a one-character "p" or "f" pattern): copy runs found with the
//     vector scans of bytescan.h, fixed texts, or a byte map. Proved by the differential tests
//     (translate.AgreesWithTheSimpleAlgorithm has byte-map rounds).
//   - automatonrun: the automaton (automaton.h) of a table whose step table keeps within its
//     budget (of the whole tree, or of its shallow states when few texts lead past them), a
//     step per byte, which leaves to the general loop at every decision it does not carry out
//     itself. Proved by automatonTest.*, translate.ShallowAutomataAgreeWithTheSimpleAlgorithm
//     and the differential tests.
//   - matchrun: for a table without an automaton, runs of replacements, drops and copied
//     characters with full windows, kept in registers.
//   Both skip runs of bytes that begin no pattern inline (skipcopies: a vector test and a
//   store), proved by translate.CopyRunsEndAtEveryOffset and the differential tests.
//   - decidedwithin: at the end of what has arrived, a decision that no further byte can
//     change is taken at once instead of waiting for input.
// These are the hot paths: measure before changing them (bench/run, BENCHMARKS.md), and keep
// the differential tests passing, also with the 32-byte buffer of the "tiny" preset.
#include <unistd.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "actions.h"
#include "ascii.h"
#include "automaton.h"
#include "bytescan.h"
#include "failure.h"
#include "reports.h"
#include "tableindex.h"
#include "translator.h"

namespace velk::detail {
namespace {

// True when the decision at the `n` characters at `p` is the same whatever characters follow
// them, and is carried out without a message or a line number: the walk down the index ends
// within them (at a character no pattern goes on with, or at a node without children), and the
// longest match found writes a text, switches tables or drops, or hands its construct to a
// pass-through operation (which reads the rest itself, waiting for it as it goes), or there is
// none and the table is not restrictive.
bool decidedwithin(const tableindex& index, bool restrictive, const char* p, std::size_t n) {
  indexwalk w;
  walkon(index, p, n, w);
  if (!w.over) return false;  // it may go on into what has not arrived
  std::size_t length = 0;
  const std::uint32_t matched = indexmatch(index, p, n, &length);
  if (matched == 0) return !restrictive;
  const actionkind kind = indexactionof(index, matched).kind;
  // A pass-through code whose match does not begin with its construct counts as unmatched.
  if (passesthrough(kind))
    return static_cast<unsigned char>(*p) == passthroughstart(kind) || !restrictive;
  return decidesalone(kind);
}

// What the automaton's steps read, kept in registers for the run: through the automaton itself
// they would be loaded again after every byte written, which might have changed them.
struct automatonview {
  const automatonstep* steps;
  const char* texts;
  const std::uint8_t* classof;
};

// Where a run of the automaton is: the next byte, the state's row, the output's end.
struct automatonposition {
  std::size_t i;
  std::size_t row;  // as wide as the index it is added to
  char* o;
};

// A step as one load brings it: its fields in the order of the struct's memory.
inline automatonstep unpackstep(std::uint64_t whole) {
  static_assert(sizeof(automatonstep) == sizeof whole);
  const auto low = static_cast<std::uint32_t>(whole);
  const auto high = static_cast<std::uint32_t>(whole >> 32);
  if constexpr (std::endian::native == std::endian::little) return automatonstep{low, high};
  return automatonstep{high, low};
}

// One step of the automaton on the byte `c` from the state at `row`, its output at `o`; false
// at an exit, with `back` the bytes its decision begins before the byte after `c`. The caller
// keeps kTextSlack + 1 bytes of output room for it.
[[gnu::always_inline]] inline bool automatonstepon(const automatonview& a, unsigned char c,
                                                   std::size_t& row, char*& o, std::size_t& back) {
  // The step in one load, its two halves taken from the register: the next state's row waits
  // on nothing but that load.
  std::uint64_t whole;
  std::memcpy(&whole, a.steps + row + a.classof[c], sizeof whole);
  const automatonstep step = unpackstep(whole);
  std::memcpy(o, a.texts + steptextstart(step.text), kTextSlack);
  o += steptextlength(step.text);
  if (step.row >= kExitRow) [[unlikely]] {
    back = step.row - kExitRow;
    return false;
  }
  *o = static_cast<char>(c);
  o += stepcopies(step.text);
  row = step.row;
  return true;
}

// One step of the automaton on the byte at `at.i`; false at an exit, with `at.i` where the
// exit's decision begins.
[[gnu::always_inline]] inline bool automatonstep1(const automatonview& a, const unsigned char* p,
                                                  automatonposition& at) {
  std::size_t back = 0;
  if (automatonstepon(a, p[at.i++], at.row, at.o, back)) return true;
  at.i -= back;
  return false;
}

// The dense part of a block [at.i, end) in two streams, whose steps interleave so that the
// chains of dependent loads of both run at once: the first from `at`, the second from the
// middle as if a decision began there, into `side`. Where the first comes to a byte in the state
// the second had there, the two agree from there on (a state is all the automaton knows), and
// the second's output follows. They meet, when they do, within a few decisions of the middle,
// where the second's first decisions end on one of the first's, so the second notes its state
// (and how much it had written) only before each of its first kNotedBytes bytes: noting every
// byte cost a third of the loop's instructions. Both step a byte a round, so one count places
// both, which keeps every part of the two in registers. Returns false at the first's exit, with
// `at` there; leaves `at` at the second's end (or its exit, then returning false too) once they
// meet, and past the second's noted bytes when they do not, where the next block begins.
[[gnu::always_inline]] inline bool twostreams(const automatonview& a, const unsigned char* p,
                                              automatonposition& at, std::size_t end,
                                              streamside& side) {
  const std::size_t mid = at.i + (end - at.i) / 2;
  const unsigned char* const first = p + at.i;
  const unsigned char* const second = p + mid;
  const std::size_t rounds = mid - at.i;  // the second has as many bytes, or one more left
  const std::size_t noted = std::min(rounds, kNotedBytes);
  std::size_t row = at.row;
  char* o = at.o;
  std::size_t secondrow = 0;
  char* secondo = side.out.data();
  std::size_t back = 0;
  std::size_t k = 0;
  bool secondexited = false;
  for (; k < noted; ++k) {
    side.rows[k] = static_cast<std::uint32_t>(secondrow);
    side.outputs[k] = static_cast<std::uint32_t>(secondo - side.out.data());
    if (!automatonstepon(a, first[k], row, o, back)) break;
    if (!automatonstepon(a, second[k], secondrow, secondo, back)) {
      secondexited = true;
      break;
    }
  }
  const std::size_t lastnoted = mid + k + (secondexited ? 1 : 0);
  if (k < noted && !secondexited) {  // the first's exit
    at = automatonposition{at.i + k + 1 - back, row, o};
    return false;
  }
  if (!secondexited) {
    for (; k < rounds; ++k) {
      if (!automatonstepon(a, first[k], row, o, back)) {
        at = automatonposition{at.i + k + 1 - back, row, o};
        return false;
      }
      if (!automatonstepon(a, second[k], secondrow, secondo, back)) {
        secondexited = true;
        break;
      }
    }
  }
  // Where the second stopped: its exit's decision, or the end of its half.
  std::size_t secondend = mid + k;
  if (secondexited) {
    secondend = mid + k + 1 - back;
    ++k;  // the first took its step of the round
  }
  at = automatonposition{at.i + k, row, o};
  // The first goes on to the first byte both reach in the same state (the second may have
  // stopped at an exit before the first reached the middle).
  const std::size_t meetby = std::min(lastnoted, secondend);
  while (at.i < meetby) {
    if (at.i >= mid && at.row == side.rows[at.i - mid]) {
      const std::size_t from = side.outputs[at.i - mid];
      const auto length = static_cast<std::size_t>(secondo - side.out.data()) - from;
      std::memcpy(at.o, side.out.data() + from, length);
      at.o += length;
      at.i = secondend;
      at.row = secondrow;
      return !secondexited;
    }
    if (!automatonstep1(a, p, at)) return false;
  }
  return true;
}

// The inline copy run of the automaton's and matchrun's loops: a short run of bytes that begin
// no pattern costs a vector test and one store (or, in a table with more than kFewStops stops,
// a type load and a store a byte), no call. Measured on the sparse workload and the scaling
// curve of BENCHMARKS.md; proved by the differential tests, whose tables have few stops and
// many, and translate.CopyRunsEndAtEveryOffset. The vector test takes the run table's stops
// (at most kFewStops, and the high bit when `highstops`), so it is there only when `usable`.
struct copyscan {
#if defined(__SSE2__)
  // A plain array: std::array would drop the vector type's alignment.
  __m128i want[kFewStops];  // each stop in every byte, the first repeated
  __m128i high;             // 0x80 in every byte when the high bit stops a run
#endif
  bool usable = false;
};

inline copyscan makecopyscan(const runtable& runs) {
  copyscan s;
#if defined(__SSE2__)
  s.usable = runs.stopcount > 0;
  if (!s.usable) return s;
  for (std::size_t k = 0; k < kFewStops; ++k) {
    const std::size_t stop = k < static_cast<std::size_t>(runs.stopcount) ? k : 0;
    s.want[k] = _mm_set1_epi8(static_cast<char>(runs.stops[stop]));
  }
  s.high = _mm_set1_epi8(static_cast<char>(runs.highstops ? 0x80 : 0));
#else
  (void)runs;
#endif
  return s;
}

// Copies the bytes from `i` on that begin no pattern to `o`, up to the first that does, as long
// as 16 bytes are left before `end` and 16 bytes of room before `ofull` (a store may write all
// 16; what follows the copied bytes is written over later). With the table's stops, 16 bytes
// are tested at a time; without, a byte at a time by its type. Returns false
// when it stopped after kInlineBytes bytes with no stop among them: a long run, which the
// caller finishes with copyrun's widest scan.
constexpr std::size_t kInlineBytes = 128;
[[gnu::always_inline]] inline bool skipcopies(const copyscan& s, const steptype* type,
                                              const unsigned char* p, std::size_t& i,
                                              std::size_t end, char*& o, const char* ofull) {
  const std::size_t most = i + kInlineBytes;
#if defined(__SSE2__)
  if (s.usable) {
    while (i < most) {
      if (i + 16 > end || o + 16 > ofull) return true;
      const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(o), bytes);
      __m128i hits = _mm_and_si128(bytes, s.high);
      for (const __m128i& want : s.want) hits = _mm_or_si128(hits, _mm_cmpeq_epi8(bytes, want));
      if (const int mask = _mm_movemask_epi8(hits); mask != 0) {
        const auto n = static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(mask)));
        i += n;
        o += n;
        return true;
      }
      i += 16;
      o += 16;
    }
    return false;
  }
#else
  (void)s;
#endif
  const std::size_t stop = std::min({most, end, i + static_cast<std::size_t>(ofull - o)});
  while (i < stop && type[p[i]] == kCopy) *o++ = static_cast<char>(p[i++]);
  return i < most;
}

// True when the 32 bytes from `i` (before `end`) are text where the copy run pays: long runs of
// bytes that begin no pattern, so at most one in eight of them begins one. Where the runs are
// short, the steps are faster than skipping: a run's end is a branch mispredicted, a step has
// none (measured with 10 random patterns of letters on prose, BENCHMARKS.md).
inline bool longcopyruns(const runtable& runs, const unsigned char* p, std::size_t i,
                         std::size_t end) {
  const std::size_t n = std::min<std::size_t>(32, end - i);
  std::size_t stops = 0;
  for (std::size_t k = 0; k < n; ++k) stops += runs.type[p[i + k]] != kCopy;
  return stops * 8 <= n;
}

}  // namespace

// Makes the window hold the 50 characters from `start` (fewer at the end of the input), reading
// them as readchar would, and returns its length. `start` follows the bytes when they move.
// While the window lies within the bytes read and nothing waits on the push-back stack, the
// reading position is not moved: it is brought to the window's end only when something needs it
// (a message's line number, a pass-through operation, reading more).
//
// A window cut short by input still to come is enough when the walk down the tree already ended
// within it and the decision writes no message: such a decision is the same whatever follows,
// so it is taken at once instead of waiting for more input (a pass-through operation then reads
// its construct as it comes).
std::size_t translator::fillwindowslow(std::size_t& start, const tableindex& index,
                                       bool restrictive) {
  readto(start);
  while (in.end - start < kWindowSize && !in.ended) {
    if (decidedwithin(index, restrictive, inbuf.data() + start, in.end - start)) break;
    start -= refill();
    if (in.waiting) return 0;  // a pushed run, for its next chunk
  }
  const std::size_t length = std::min(kWindowSize, in.end - start);
  readto(start + length);
  return length;
}

// Writes the fixed texts of the characters from `i` on, as long as they have one and the output
// buffer surely has room; returns where it stopped.
std::size_t translator::textrun(const runtable& runs, std::size_t i) {
  const auto* p = reinterpret_cast<const unsigned char*>(inbuf.data());
  const std::size_t stop = std::min(in.end, i + (outbuf.size() - out.used) / kTextSlack);
  char* o = outbuf.data() + out.used;
  for (; i < stop && runs.type[p[i]] == kText; ++i) {
    const simplestep& step = runs.step[p[i]];
    std::memcpy(o, runs.texts + step.textstart, kTextSlack);
    o += step.textlength;
  }
  out.used = static_cast<std::size_t>(o - outbuf.data());
  if (i == stop && outbuf.size() - out.used < kTextSlack) flushbuffer();
  return i;
}

// For a table whose fixed texts are all one character: writes the characters from `i` on
// through the table's byte map, up to one that needs a search, the end of the buffer, or a full
// output buffer; returns where it stopped.
std::size_t translator::maprun(const runtable& runs, std::size_t i) {
  if (out.used == outbuf.size()) flushbuffer();
  const auto* p = reinterpret_cast<const unsigned char*>(inbuf.data());
  const std::size_t stop = std::min(in.end, i + (outbuf.size() - out.used));
  char* o = outbuf.data() + out.used;
  const char* map = runs.map.map.data();
  if (runs.nosearch) {
    // No character needs a search: a plain map.
    mapbytes(inbuf.data() + i, stop - i, o, runs.map);
    o += stop - i;
    i = stop;
  } else {
    for (; i < stop && runs.type[p[i]] != kSearch; ++i) *o++ = map[p[i]];
  }
  out.used = static_cast<std::size_t>(o - outbuf.data());
  return i;
}

// The end of the run of copied characters from `i`.
std::size_t translator::copyrun(const runtable& runs, std::size_t i) const {
  const auto* p = reinterpret_cast<const unsigned char*>(inbuf.data());
  const steptype* type = runs.type.data();
  // Where the table has few stops, they are looked for many bytes at a time; the scan stops
  // before the last 16 bytes, and at any character 128-255 when one of those is a stop.
  if (runs.stopcount >= 0) {
    for (;;) {
      i +=
          findstop(inbuf.data() + i, in.end - i, runs.stops.data(), runs.stopcount, runs.highstops);
      if (i + 16 > in.end || type[p[i]] != kCopy) break;
      ++i;  // a character 128-255 that is copied after all
    }
  }
  // Eight types at a time: their bitwise and is kCopy only when all eight are kCopy
  // (skipcopies does the same).
  static_assert(kCopy == 1 && kText == 2 && kSearch == 0,
                "kCopy must be the one type whose bit no other type has");
  for (; i + 8 <= in.end; i += 8) {
    const unsigned all = type[p[i]] & type[p[i + 1]] & type[p[i + 2]] & type[p[i + 3]] &
                         type[p[i + 4]] & type[p[i + 5]] & type[p[i + 6]] & type[p[i + 7]];
    if (all != kCopy) break;
  }
  while (i < in.end && type[p[i]] == kCopy) ++i;
  return i;
}

// Translates the characters from `start` whose translation is a fixed text, up to the first one
// that needs a search or the end of the buffer; returns how many there were. Each would have
// been one step of the loop, with its one-character match or no match at all. Copied characters
// go out a block at a time, the others a fixed text at a time.
std::size_t translator::simplerun(const runtable& runs, std::size_t start) {
  const auto* p = reinterpret_cast<const unsigned char*>(inbuf.data());
  if (runs.bytemap) return maprun(runs, start) - start;
  std::size_t i = start;
  while (i < in.end) {
    const std::size_t copied = copyrun(runs, i);
    write(inbuf.data() + i, copied - i);
    i = textrun(runs, copied);
    if (i < in.end && runs.type[p[i]] == kSearch) break;
  }
  return i - start;
}

// For a table too large for an automaton: carries out, one after another, the decisions from
// `start` on that write a short replacement ("p"), drop ("f") or copy an unmatched character
// (in a table that is not restrictive), as long as the windows are full and the output buffer
// surely has room; returns how many characters they consumed. The translation loop would do
// the same one pass per decision; this keeps the state of a long run in registers, and copies
// the characters that begin no pattern in runs, with the inline scan where the table has few
// stops. Always inlined, so that it is built into each version of velk() below. Proved by
// translate.LargeTablesAgreeWithTheSimpleAlgorithm.
[[gnu::always_inline]] inline std::size_t translator::matchrun(const tableindex& table,
                                                               const runtable& runs,
                                                               bool restrictive,
                                                               std::size_t start) {
  if (in.last != 0) return 0;
  // A copy of the index, so that its fields stay in registers across the bytes written.
  const tableindex index = table;
  const auto* p = reinterpret_cast<const unsigned char*>(inbuf.data());
  const char* text = inbuf.data();
  const std::size_t end = in.end;
  char* o = outbuf.data() + out.used;
  const char* const ofull = outbuf.data() + outbuf.size() - kTextSlack;
  const steptype* type = runs.type.data();
  const copyscan scan = makecopyscan(runs);
  std::size_t i = start;
  while (i + kWindowSize <= end && o <= ofull) {
    if (type[p[i]] == kCopy) {
      // No pattern begins with it: copied whatever follows. When none begins with the next
      // byte either, the run of such bytes is copied many at a time, a long one with
      // copyrun's widest scan.
      *o++ = text[i++];
      if (type[p[i]] == kCopy && !skipcopies(scan, type, p, i, end, o, ofull + kTextSlack)) {
        const std::size_t copied =
            std::min(copyrun(runs, i), i + static_cast<std::size_t>(ofull + kTextSlack - o));
        std::memcpy(o, text + i, copied - i);
        o += copied - i;
        i = copied;
      }
      continue;
    }
    std::size_t length = 0;
    const std::uint32_t matched = indexmatch(index, text + i, kWindowSize, &length);
    if (matched == 0) {
      if (restrictive) break;
      *o++ = text[i++];
      continue;
    }
    const indexaction match = indexactionof(index, matched);
    if (!fastpathkind(match.kind) || match.textlength > kTextSlack) break;  // the loop's
    if (match.kind == actionkind::replace) {
      std::memcpy(o, index.texts + match.textstart, kTextSlack);
      o += match.textlength;
    }
    i += length;
  }
  out.used = static_cast<std::size_t>(o - outbuf.data());
  if (o > ofull) flushbuffer();
  return i - start;
}

// Runs the table's automaton from `start`, where a decision begins, as long as the output
// buffer surely has room; returns where the general loop takes over: the start of the decision
// left open at the end of the bytes read, or of the first exit. Each step writes exactly what
// the loop's decisions over its bytes would (automaton_test.cc and the differential tests
// prove it). Block by block it takes the loop that suits the text: on dense text the steps
// straight; where runs of copied bytes are long, the steps with copy runs skipping such bytes
// many at a time whenever the root state is reached before two of them (skipcopies, and
// copyrun for a long run). Always inlined, like matchrun.
[[gnu::always_inline]] inline std::size_t translator::automatonrun(const automaton& a,
                                                                   const runtable& runs,
                                                                   std::size_t start) {
  if (in.last != 0) return start;
  if (outbuf.size() - out.used < 64 * kMostPerStep) flushbuffer();
  const auto* p = reinterpret_cast<const unsigned char*>(inbuf.data());
  const std::size_t stop = std::min(in.end, start + (outbuf.size() - out.used) / kMostPerStep);
  const steptype* type = runs.type.data();
  const automatonview view{a.steps, a.texts, a.classof.data()};
  const copyscan scan = makecopyscan(runs);
  const char* const oend = outbuf.data() + outbuf.size();
  automatonposition at{start, 0, outbuf.data() + out.used};
  bool exited = false;
  while (at.i < stop && !exited) {
    const std::size_t blockend = std::min(stop, at.i + kAutomatonBlock);
    if (!longcopyruns(runs, p, at.i, blockend)) {
      if (blockend - at.i >= kTwoStreamsFrom) {
        exited = !twostreams(view, p, at, blockend, io->side);
        continue;
      }
      // Four steps to a test of the block's end.
      while (at.i + 4 <= blockend) {
        if (!automatonstep1(view, p, at) || !automatonstep1(view, p, at) ||
            !automatonstep1(view, p, at) || !automatonstep1(view, p, at)) {
          exited = true;
          break;
        }
      }
      while (at.i < blockend && !exited) exited = !automatonstep1(view, p, at);
      continue;
    }
    while (at.i < blockend && !exited) {
      exited = !automatonstep1(view, p, at);
      // One branch for "the root state, before two copied bytes": a branch per condition
      // would be mispredicted at every return to the root.
      if (!exited && at.i + 1 < blockend &&
          (at.row | (type[p[at.i]] ^ kCopy) | (type[p[at.i + 1]] ^ kCopy)) == 0) {
        if (skipcopies(scan, type, p, at.i, blockend, at.o, oend)) continue;
        const std::size_t copied = std::min(copyrun(runs, at.i), blockend);
        std::memcpy(at.o, p + at.i, copied - at.i);
        at.o += copied - at.i;
        at.i = copied;
      }
    }
  }
  out.used = static_cast<std::size_t>(at.o - outbuf.data());
  return exited ? at.i : at.i - a.depth[at.row / a.classes];
}

// The line a message about the window that ends at `windowend` gives: the reading position is
// brought to the window's end, so the newlines of the whole window count.
long long translator::linenear(std::size_t windowend) {
  readto(windowend);
  return linenumber();
}

// Gives the window [start, end) back to the input, for a pass-through operation that reads its
// construct itself from the first matched character.
void translator::givebackwindow(std::size_t start, std::size_t end) {
  readto(end);
  PUSHBACK(std::string_view(inbuf.data() + start, end - start));
}

// The character at the front of the window [start, windowend) matched nothing: it is copied,
// or reported in a restrictive table.
void translator::unmatched(int table, std::size_t start, std::size_t windowend) {
  const char c = inbuf[start];
  if (!tables.restrictive(table)) return write(static_cast<unsigned char>(c));
  const long long nearline = linenear(windowend);
  tell(illegalcharacterreport(table, placeof(start), c, nearline));
}

// The rests are inlined into the operations, as they were written before a pushed run could
// pause in them: a call cost a TeX document through latex-utf8 0.7% of its instructions.
[[gnu::always_inline]] inline void translator::passcommentrest(bool copy) {
  int c = readchar();
  while (c >= 0 && c != '\n') {
    if (copy) write(c);
    c = readchar();
  }
  if (c == kWaiting) return passeson(passing::comment, copy);
  // The line end is consumed with the comment; a copied comment always gets one.
  if (copy) write('\n');
}

[[gnu::always_inline]] inline void translator::passcommandrest(bool copy, bool first) {
  int c = readchar();
  if (c == kWaiting) return passeson(first ? passing::commandstart : passing::commandletters, copy);
  if (first && !isletter(c)) {  // a control symbol: the backslash and one character
    if (copy && c != -1) write(c);
    return;
  }
  while (isletter(c)) {
    if (copy) write(c);
    c = readchar();
  }
  if (c == kWaiting) return passeson(passing::commandletters, copy);
  unreadchar(c);
}

void translator::passcomment(bool copy) {
  const int c = readchar();
  if (c != '%') {
    unreadchar(c);
    return;
  }
  if (copy) write(c);
  passcommentrest(copy);
}

void translator::passtexcommand(bool copy) {
  const int c = readchar();
  if (c != '\\') {
    unreadchar(c);
    return;
  }
  if (copy) write('\\');
  passcommandrest(copy, true);
}

std::size_t translator::resume() {
  const pausedrun at = paused;
  paused.pass = passing::none;
  if (at.pass == passing::comment) passcommentrest(at.copy);
  if (at.pass == passing::commandstart) passcommandrest(at.copy, true);
  if (at.pass == passing::commandletters) passcommandrest(at.copy, false);
  return at.pass == passing::none ? at.start : in.pos;
}

// One decision carried out, for the run's trace: its place, its table, the match as the
// index found it, and what it wrote.
void translator::trace(int table, std::size_t start, std::size_t length, std::uint32_t matched,
                       std::size_t matchlength) {
  decision d;
  advancetrace(start);
  d.offset = in.traceoffset;
  d.line = in.traceline;
  d.column = in.tracecolumn;
  d.charcolumn = in.tracechars.column();
  d.table = table;
  d.window = std::string_view(windowcopy.data(), length);
  d.matched = matched != 0;
  d.length = matched != 0 ? matchlength : 1;
  if (matched != 0) {
    const long long line = findpattern(tables.patterns, table, windowcopy.data(), matchlength);
    d.action = tables.patterns.actionof(static_cast<std::size_t>(line));
    d.patternline = tables.patterns.lines.data[line].line;
  }
  flushbuffer();
  d.written = written;
  d.outputoffset = out.given - static_cast<long long>(written.size());
  options->ontrace(d);
  written.clear();
}

// After the last decision: the warning for a table other than 0 left in force, and where a
// zero byte ended an input that holds more after it (as far as the source can tell without
// being read on), how much was not translated. They come after all the output, as they do on
// several cores, so that where output and messages share a descriptor, the warnings end it.
void translator::endofinput(int current) {
  const long long after = in.zeroat >= 0 ? input->after(in.zeroat) : 0;
  if (current == 0 && after <= 0) return;
  flushbuffer();
  if (current != 0) tell(modeatendreport(current, placeof(in.end)));
  if (after <= 0) return;
  readto(in.end);
  tell(zerobytereport(current, placeof(in.end), after));
}

[[gnu::always_inline]] inline void translator::loop() {
  // The table in force, from table 0 (or where a pushed run paused for its next chunk).
  int current = paused.table;
  tables.enter(current);
  // The window's front. The reading position is at most at the window's end: decisions move
  // the front without reading, and readto brings the position on only when something needs it.
  std::size_t start = resume();
  if (in.waiting) return;  // a pass-through operation of a pushed run still waits
  for (;;) {
    if (out.failed || halt.stopped) return;  // the run ends here, without its end's reports
    const tableindex& index = tables.indexof(current);
    const runtable& runs = tables.runsof(current);
    const bool restrictive = tables.restrictive(current);
    const std::size_t window = fillwindow(start, index, restrictive);
    if (window == 0) {
      if (in.waiting) return pause(current, start);  // a pushed run, for its next chunk
      break;                                         // the end of the input
    }
    const char* front = inbuf.data() + start;
    const int first = static_cast<unsigned char>(*front);
    // Shortcuts over many decisions at once; a trace shows every one of them.
    if (recording) record(start);
    if (!slow) {
      if (runs.type[static_cast<std::size_t>(first)] != kSearch) {
        start += simplerun(runs, start);
        continue;
      }
      if (automata != nullptr && automata[current].steps != nullptr) {
        if (const std::size_t stopped = automatonrun(automata[current], runs, start);
            stopped != start) {
          start = stopped;
          continue;
        }
      } else if (const std::size_t matched = matchrun(index, runs, restrictive, start);
                 matched > 0) {
        start += matched;
        continue;
      }
    } else if (tracing) {
      // The window is kept as it was, since a pass-through operation may move the buffer.
      std::memcpy(windowcopy.data(), front, window);
    }

    std::size_t matchlength = 0;
    std::uint32_t matched = indexmatch(index, front, window, &matchlength);
    const indexaction match = matched == 0 ? indexaction{} : indexactionof(index, matched);
    std::size_t next = start + matchlength;
    // A pass-through code whose match does not begin with its construct would consume nothing
    // and recur for ever: its front character counts as unmatched instead.
    if (matched != 0 && passesthrough(match.kind) && first != passthroughstart(match.kind)) {
      matched = 0;
    }
    const int table = current;
    if (matched == 0) {
      unmatched(current, start, start + window);
      next = start + 1;
    } else {
      const char* text = tables.indexof(current).texts + match.textstart;
      switch (match.kind) {
        case actionkind::replace:
          writetext(text, match.textlength);
          break;
        case actionkind::switchtable:
          current = match.target;
          tables.enter(current);
          writetext(text, match.textlength);
          break;
        case actionkind::drop:
          break;
        case actionkind::error: {
          const long long nearline = linenear(start + window);
          tell(errorpatternreport(current, placeof(start), std::string_view(front, matchlength),
                                  std::string_view(text, match.textlength),
                                  tables.lineofpattern(current, front, matchlength), nearline));
          break;
        }
        case actionkind::copycomment:
        case actionkind::skipcomment:
        case actionkind::copycommand:
        case actionkind::skipcommand:
          // The pass-through operations read the construct themselves from its first
          // character, so the whole window goes back.
          givebackwindow(start, start + window);
          if (match.kind == actionkind::copycomment) copycomment();
          if (match.kind == actionkind::skipcomment) skipcomment();
          if (match.kind == actionkind::copycommand) copytexcommand();
          if (match.kind == actionkind::skipcommand) skiptexcommand();
          if (in.waiting) return pause(current, start);  // a pushed run, within the construct
          next = in.pos;
          break;
        case actionkind::unknown: {
          if (tracing) trace(table, start, window, matched, matchlength);  // where velk stops
          stopwith(
              kExitInternal, "Internal error: unknown action\n",
              unknownactionreport(current, placeof(start), std::string_view(front, matchlength),
                                  tables.lineofpattern(current, front, matchlength)));
          return;
        }
      }
    }
    if (tracing) trace(table, start, window, matched, matchlength);
    start = next;
  }
  endofinput(current);
}

VELK_POPCNT_CLONES void velk(translator& t) { t.loop(); }

}  // namespace velk::detail
