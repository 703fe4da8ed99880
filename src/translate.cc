// The translator: the push-back input, the translation loop `velk` with its shortcuts, and the
// pass-through operations. Tested by translate_test.cc against translate_reference.h (a plain
// reading of the algorithm, with a 50-character window shifted through a stack of ints), by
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
// The input is read into a large buffer (buffers.h) that doubles as the push-back stack: giving
// characters back steps the reading position back over the bytes just read (overwriting them
// when a different character is given back), so a window is a view of the buffer and giving
// it back costs no copying. The window runs ahead of the reading position: decisions move
// the window's front (`start`) without reading, and the reading position is brought to the
// window's end only by readto, which everything that reads the input itself (a pass-through
// operation, through givebackwindow) or asks for a line number (through linenear) goes
// through first. Line numbers are counted lazily, for the bytes before the reading position,
// only when a message needs one.
//
// Input and output go through read(2) and write(2) on the descriptors, with buffers that exist
// before the run starts, so translating allocates nothing. A read takes what is there (a short
// read is not the end), and the output decided so far is written out before every read, so that
// velk in a pipeline passes on what it can as soon as it can: only the bytes of an undecided
// window wait for more input.
//
// The shortcuts. Each writes exactly what the general loop would, decision by decision, and is
// off while a trace is taken (the trace shows every decision):
//   - simplerun: characters whose translation is one fixed text whatever follows (no pattern
//     begins with them, or only a one-character "p" or "f" pattern): copy runs found with the
//     vector scans of bytescan.h, fixed texts, or a byte map. Proved by the differential tests
//     (translateTest.AgreesWithTheSimpleAlgorithm has byte-map rounds).
//   - automatonrun: a small table's automaton (automaton.h), a step per byte, which leaves to
//     the general loop at every decision it does not carry out itself. Proved by
//     automatonTest.* and the differential tests.
//   - matchrun: for a table too large for an automaton, runs of replacements, drops and copied
//     characters with full windows, kept in registers.
//   - decidedwithin: at the end of what has arrived, a decision that no further byte can
//     change is taken at once instead of waiting for input.
// These are the hot paths: measure before changing them (bench/run, BENCHMARKS.md), and keep
// the differential tests passing, also with the 32-byte buffer of the "tiny" preset.
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "ascii.h"
#include "automaton.h"
#include "buffers.h"
#include "bytescan.h"
#include "tableindex.h"
#include "velk.h"

namespace velk {

void (*tracer)(const tracestep& step) = nullptr;

namespace {

// The beginning of a trace step for the decision at inbuf[start], with its window of `length`
// characters: its position, its table, and the longest match as the table's tree finds it. The
// window is copied, since a pass-through operation may move the buffer.
tracestep tracebegin(int table, std::size_t start, std::size_t length) {
  static std::array<char, kWindowSize> window;
  std::memcpy(window.data(), inbuf.data() + start, length);
  advancetrace(start);
  tracestep step{};
  step.line = in.traceline;
  step.column = in.tracecolumn;
  step.offset = in.traceoffset;
  step.table = table;
  step.matched = window.data();
  step.window = length;
  int matchlength = 0;
  step.action = PSTmatchn(pat[table].t, window.data(), length, &matchlength);
  step.length = static_cast<std::size_t>(matchlength);
  return step;
}

// True when the walk down the tree over the `n` characters at `p` ends within them.
bool walkendswithin(const tableindex& index, const char* p, std::size_t n) {
  std::uint32_t node = 0;
  for (std::size_t i = 0; i < n; ++i) {
    node = indexchild(index, node, static_cast<unsigned char>(p[i]));
    if (node == 0 || !indexinner(index, node)) return true;
    if (indextail(index, node)) {
      // It ends at the first character that differs from the chain's, or at the chain's end.
      const std::size_t agree = tailagreement(index, node, p, i + 1, n);
      return agree == taillength(index, node) || i + 1 + agree < n;
    }
  }
  return false;
}

// True when the decision at the `n` characters at `p` is the same whatever characters follow
// them, and is carried out without a message, a line number or reading: the walk down the tree
// ends within them (at a character no path takes, or at a node without children), and the
// longest match found writes a text, switches tables or drops, or there is none and the table
// is not restrictive.
bool decidedwithin(const tableindex& index, bool restrictive, const char* p, std::size_t n) {
  if (!walkendswithin(index, p, n)) return false;  // it may go on into what has not arrived
  std::size_t length = 0;
  const std::uint32_t matched = indexmatch(index, p, n, &length);
  if (matched == 0) return !restrictive;
  const char code = indexactionof(index, matched).code;
  return code == 'p' || code == 'f' || (code >= '0' && code <= '9');
}

// Makes the window hold the 50 characters from `start` (fewer at the end of the input), reading
// them as readchar would, and returns its length. `start` follows the bytes when they move.
// While the window lies within the bytes read and nothing waits on the push-back stack, the
// reading position is not moved: it is brought to the window's end only when something needs it
// (a message's line number, a pass-through operation, reading more).
//
// A window cut short by input still to come is enough when the walk down the tree already ended
// within it and the decision writes no message and reads nothing itself: such a decision is the
// same whatever follows, so it is taken at once instead of waiting for more input.
std::size_t fillwindowslow(std::size_t& start, const tableindex& index, bool restrictive) {
  readto(start);
  while (in.end - start < kWindowSize && !in.ended) {
    if (decidedwithin(index, restrictive, inbuf.data() + start, in.end - start)) break;
    start -= refill();
  }
  const std::size_t length = std::min(kWindowSize, in.end - start);
  readto(start + length);
  return length;
}

inline std::size_t fillwindow(std::size_t& start, const tableindex& index, bool restrictive) {
  if (in.end - start >= kWindowSize && in.last == 0) return kWindowSize;
  return fillwindowslow(start, index, restrictive);
}

std::array<tableindex, kTables> indexes{};
std::array<runtable, kTables> runtables{};
std::array<automaton, kTables> automata{};

const tableindex& indexof(int table) { return indexes[static_cast<std::size_t>(table)]; }
const runtable& runsof(int table) { return runtables[static_cast<std::size_t>(table)]; }
const automaton& automatonof(int table) { return automata[static_cast<std::size_t>(table)]; }

// Writes the fixed texts of the characters from `i` on, as long as they have one and the output
// buffer surely has room; returns where it stopped.
std::size_t textrun(const runtable& runs, std::size_t i) {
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
std::size_t maprun(const runtable& runs, std::size_t i) {
  if (out.used == outbuf.size()) flushbuffer();
  const auto* p = reinterpret_cast<const unsigned char*>(inbuf.data());
  const std::size_t stop = std::min(in.end, i + (outbuf.size() - out.used));
  char* o = outbuf.data() + out.used;
  const char* map = runs.map.data();
  if (runs.nosearch) {
    // No character needs a search: a plain map, eight at a time so that the loads and stores
    // overlap.
    for (; i + 8 <= stop; i += 8, o += 8) {
      for (std::size_t k = 0; k < 8; ++k) o[k] = map[p[i + k]];
    }
    for (; i < stop; ++i) *o++ = map[p[i]];
  } else {
    for (; i < stop && runs.type[p[i]] != kSearch; ++i) *o++ = map[p[i]];
  }
  out.used = static_cast<std::size_t>(o - outbuf.data());
  return i;
}

// The end of the run of copied characters from `i`.
std::size_t copyrun(const runtable& runs, std::size_t i) {
  const auto* p = reinterpret_cast<const unsigned char*>(inbuf.data());
  const steptype* type = runs.type.data();
  // Where the table has few stops, they are looked for many bytes at a time; the scan stops
  // before the last 16 bytes, and at any character 128-255 when one of those is a stop.
  if (runs.asciistopcount >= 0) {
    for (;;) {
      i += findstop(inbuf.data() + i, in.end - i, runs.asciistops.data(), runs.asciistopcount,
                    runs.highstops);
      if (i + 16 > in.end || type[p[i]] != kCopy) break;
      ++i;  // a character 128-255 that is copied after all
    }
  }
  // Eight types at a time: their bitwise and is kCopy only when all eight are kCopy.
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
std::size_t simplerun(const runtable& runs, std::size_t start) {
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
// the same one pass per decision; this keeps the state of a long run in registers. Always
// inlined, so that it is built into each version of velk() below.
[[gnu::always_inline]] inline std::size_t matchrun(const tableindex& index, bool restrictive,
                                                   std::size_t start) {
  if (in.last != 0) return 0;
  const char* p = inbuf.data();
  const std::size_t end = in.end;
  char* o = outbuf.data() + out.used;
  const char* const ofull = outbuf.data() + outbuf.size() - kTextSlack;
  std::size_t i = start;
  while (i + kWindowSize <= end && o <= ofull) {
    std::size_t length = 0;
    const std::uint32_t matched = indexmatch(index, p + i, kWindowSize, &length);
    if (matched == 0) {
      if (restrictive) break;
      *o++ = p[i];
      i += 1;
      continue;
    }
    const indexaction match = indexactionof(index, matched);
    if (match.code == 'p' && match.textlength <= kTextSlack) {
      std::memcpy(o, index.texts + match.textstart, kTextSlack);
      o += match.textlength;
    } else if (match.code != 'f') {
      break;
    }
    i += length;
  }
  out.used = static_cast<std::size_t>(o - outbuf.data());
  if (o > ofull) flushbuffer();
  return i - start;
}

// Where a run of the automaton is: the next byte, the state's row, the output's end.
struct automatonposition {
  std::size_t i;
  std::uint32_t row;
  char* o;
};

// One step of the automaton on the byte at `at.i`; false at an exit, with `at.i` where the
// exit's decision begins. The caller keeps kTextSlack + 1 bytes of output room for it.
[[gnu::always_inline]] inline bool automatonstep1(const automaton& a, const unsigned char* p,
                                                  automatonposition& at) {
  const unsigned char c = p[at.i++];
  const automatonstep step = a.steps[at.row + a.classof[c]];
  std::memcpy(at.o, a.texts + steptextstart(step.text), kTextSlack);
  at.o += steptextlength(step.text);
  if (step.row >= kExitRow) {
    at.i -= step.row - kExitRow;
    return false;
  }
  *at.o = static_cast<char>(c);
  at.o += stepcopies(step.text);
  at.row = step.row;
  return true;
}

// True when most of the 32 bytes from `i` (before `end`) are simply copied: text where the
// copy run pays.
inline bool mostlycopied(const runtable& runs, const unsigned char* p, std::size_t i,
                         std::size_t end) {
  const std::size_t n = std::min<std::size_t>(32, end - i);
  std::size_t copied = 0;
  for (std::size_t k = 0; k < n; ++k) copied += runs.type[p[i + k]] == kCopy;
  return copied * 2 > n;
}

// Runs the table's automaton from `start`, where a decision begins, as long as the output
// buffer surely has room; returns where the general loop takes over: the start of the decision
// left open at the end of the bytes read, or of the first exit. Each step writes exactly what
// the loop's decisions over its bytes would (automaton_test.cc and the differential tests
// prove it). Block by block it takes the loop that suits the text: on dense text the steps
// straight; where most bytes are simply copied, the steps with the copy run skipping such
// bytes many at a time whenever the root state is reached before two of them. Always inlined,
// like matchrun.
[[gnu::always_inline]] inline std::size_t automatonrun(const automaton& a, const runtable& runs,
                                                       std::size_t start) {
  constexpr std::size_t kMostPerStep = kTextSlack + 1;
  constexpr std::size_t kBlock = 4096;
  if (in.last != 0) return start;
  if (outbuf.size() - out.used < 64 * kMostPerStep) flushbuffer();
  const auto* p = reinterpret_cast<const unsigned char*>(inbuf.data());
  const std::size_t stop = std::min(in.end, start + (outbuf.size() - out.used) / kMostPerStep);
  const steptype* type = runs.type.data();
  automatonposition at{start, 0, outbuf.data() + out.used};
  bool exited = false;
  while (at.i < stop && !exited) {
    const std::size_t blockend = std::min(stop, at.i + kBlock);
    if (!mostlycopied(runs, p, at.i, blockend)) {
      while (at.i < blockend && !exited) exited = !automatonstep1(a, p, at);
      continue;
    }
    while (at.i < blockend && !exited) {
      exited = !automatonstep1(a, p, at);
      // One branch for "the root state, before two copied bytes": a branch per condition
      // would be mispredicted at every return to the root.
      if (!exited && at.i + 1 < blockend &&
          (at.row | (type[p[at.i]] ^ kCopy) | (type[p[at.i + 1]] ^ kCopy)) == 0) {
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
long long linenear(std::size_t windowend) {
  readto(windowend);
  return linenumber();
}

// Gives the window [start, end) back to the input, for a pass-through operation that reads its
// construct itself from the first matched character.
void givebackwindow(std::size_t start, std::size_t end) {
  readto(end);
  PUSHBACK(std::string_view(inbuf.data() + start, end - start));
}

// The character `c` at the front of the window that ends at `windowend` matched nothing.
void unmatched(int table, int c, std::size_t windowend) {
  if (pat[table].r != 0) {
    std::fprintf(stderr, "Error: illegal character '%c' near line %lld\n", c, linenear(windowend));
  } else {
    write(c);
  }
}

bool ispassthrough(char code) { return code == 'c' || code == 's' || code == 't' || code == 'T'; }

// What a pass-through code must find at the front of its match.
int passthroughstart(char code) { return code == 'c' || code == 's' ? '%' : '\\'; }

void passthrough(char code) {
  switch (code) {
    case 'c':
      copycomment();
      break;
    case 's':
      skipcomment();
      break;
    case 't':
      copytexcommand();
      break;
    default:
      skiptexcommand();
  }
}

void passcomment(bool copy) {
  int c = readchar();
  if (c != '%') {
    unreadchar(c);
    return;
  }
  while (c != '\n' && c != -1) {
    if (copy) write(c);
    c = readchar();
  }
  // The line end is consumed with the comment; a copied comment always gets one.
  if (copy) write('\n');
}

void passtexcommand(bool copy) {
  int c = readchar();
  if (c != '\\') {
    unreadchar(c);
    return;
  }
  if (copy) write('\\');
  c = readchar();
  if (!isletter(c)) {  // a control symbol: the backslash and one character
    if (copy && c != -1) write(c);
    return;
  }
  while (isletter(c)) {
    if (copy) write(c);
    c = readchar();
  }
  unreadchar(c);
}

}  // namespace

void preparetranslation(bool withautomata) {
  // A table with an automaton searches only at its exits, where the walk from the root does;
  // its pair table would cost more page faults at start-up than it saves.
  // A table too large for an automaton gets its pair table and tails instead.
  for (std::size_t table = 0; table < kTables; ++table) {
    const PSTree* root = pat[table].t;
    const bool restrictive = pat[table].r != 0;
    releaseautomaton(&automata[table]);
    if (withautomata && fewinnernodes(root, kMostStates)) {
      buildtableindex(root, &indexes[table], false);
      buildautomaton(indexes[table], restrictive, &automata[table]);
    }
    if (automata[table].steps == nullptr) buildtableindex(root, &indexes[table], true, true);
    buildruntable(indexes[table], restrictive, &runtables[table]);
  }
}

VELK_POPCNT_CLONES void velk() {
  int current = 0;
  // The window's front. The reading position is at or before it, at most at its end: it is
  // brought there only when something needs it (readto).
  std::size_t start = in.pos;
  for (;;) {
    if (out.failed) return;  // the output is lost: the run ends here, without its end's warning
    const tableindex& index = indexof(current);
    const runtable& runs = runsof(current);
    const std::size_t length = fillwindow(start, index, pat[current].r != 0);
    if (length == 0) break;  // the end of the input
    const char* window = inbuf.data() + start;
    const int front = static_cast<unsigned char>(*window);
    // Shortcuts over many decisions at once; a trace shows every one of them.
    if (tracer == nullptr) {
      if (runs.type[static_cast<std::size_t>(front)] != kSearch) {
        start += simplerun(runs, start);
        continue;
      }
      if (const automaton& a = automatonof(current); a.steps != nullptr) {
        if (const std::size_t stopped = automatonrun(a, runs, start); stopped != start) {
          start = stopped;
          continue;
        }
      } else if (const std::size_t matched = matchrun(index, pat[current].r != 0, start);
                 matched > 0) {
        start += matched;
        continue;
      }
    }

    tracestep step{};
    if (tracer != nullptr) step = tracebegin(current, start, length);
    std::size_t len = 0;
    const std::uint32_t matched = indexmatch(index, window, length, &len);
    const indexaction match = matched == 0 ? indexaction{} : indexactionof(index, matched);
    const char code = match.code;
    std::size_t next = start + len;
    // A pass-through code whose match does not begin with its construct would consume nothing
    // and recur for ever: its front character counts as unmatched instead.
    if (matched == 0 || (ispassthrough(code) && front != passthroughstart(code))) {
      unmatched(current, front, start + length);
      next = start + 1;
      step.action = nullptr;
      step.length = 1;
    } else {
      const char* text = index.texts + match.textstart;
      switch (code) {
        case 'p':
          writetext(text, match.textlength);
          break;
        case '0':
        case '1':
        case '2':
        case '3':
        case '4':
        case '5':
        case '6':
        case '7':
        case '8':
        case '9':
          current = code - '0';
          writetext(text, match.textlength);
          break;
        case 'f':
          break;
        case 'e':
          std::fprintf(stderr, "Error: %.*s near line %lld\n", static_cast<int>(match.textlength),
                       text, linenear(start + length));
          break;
        case 'c':
        case 's':
        case 't':
        case 'T':
          // The pass-through operations read the construct themselves from its first
          // character, so the whole window goes back.
          givebackwindow(start, start + length);
          passthrough(code);
          next = in.pos;
          break;
        default:
          if (tracer != nullptr) tracer(step);  // the decision velk stops at
          fatal(kExitInternal, "Internal error: unknown action\n");
      }
    }
    if (tracer != nullptr) tracer(step);
    start = next;
  }
  if (current != 0) std::fprintf(stderr, "Warning: mode = %d at end of file\n", current);
}

void copycomment() { passcomment(true); }
void skipcomment() { passcomment(false); }
void copytexcommand() { passtexcommand(true); }
void skiptexcommand() { passtexcommand(false); }

}  // namespace velk
