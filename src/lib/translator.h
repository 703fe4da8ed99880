// The state of one conversion: the input buffer that doubles as the push-back stack, with its
// lazy line count, the output buffer, the source and sink, and why the run stopped. Private to
// the library; the converter of velk.hpp owns one. Tested with the loop by translate_test.cc.
//
// The input is read into `inbuf` behind kPushbackSize bytes of room, so that as many characters
// can be given back before the first one read. Giving back steps the reading position `in.pos`
// back; the window of the translation loop is a view of the buffer before it is read, and
// readto brings the reading position to a place, as that many readchar calls would. The line
// count is kept for a position: `in.line` is the line of inbuf[in.counted], brought to the
// reading position only when asked. Before any read that may wait, what the output buffer holds
// is written out, so that a pipeline gets what has been decided. Giving back only ever puts the
// bytes of the input back where they were, so the buffer holds the input as it is, and a place in
// it is a place in the input (`in.shift` bytes have moved off its front).
#ifndef VELK_LIB_TRANSLATOR_H_
#define VELK_LIB_TRANSLATOR_H_

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "bytescan.h"
#include "compiled.h"
#include "reports.h"
#include "sizes.h"
#include "tableindex.h"
#include "utf8.h"
#include "velk/velk.hpp"

namespace velk::detail {

// Bytes read or written at a time. A build may make it tiny, so that tests and fuzzing cross the
// buffer's edges often.
#ifdef VELK_CHUNK_SIZE
constexpr std::size_t kChunkSize = VELK_CHUNK_SIZE;
#else
constexpr std::size_t kChunkSize = std::size_t{1} << 18;
#endif
static_assert(kChunkSize >= 2 * kTextSlack, "a chunk must hold a few texts");

// The input buffer: room for a chunk, the bytes that may still be given back (kPushbackSize
// before the reading position) and the rest of a window; and the output buffer. They are
// placed together, half a page apart in their offsets within a page where reading (which
// starts kPushbackSize in) and writing begin: when the two advance together, as a byte map's
// run does, a load and a store that share a page offset would be taken for dependent (4K
// aliasing), which costs three times the loop's speed.
constexpr std::size_t kPage = 4096;
constexpr std::size_t kInSize = kChunkSize + 2 * kPushbackSize;
constexpr std::size_t kOutOffset =
    (kInSize + kPage - 1) / kPage * kPage + (kPushbackSize + kPage / 2) % kPage;
// The automaton's blocks of dense text, and how many bytes a step writes at most.
constexpr std::size_t kAutomatonBlock = 4096;
constexpr std::size_t kMostPerStep = kTextSlack + 1;
// The shortest dense block taken in two streams.
constexpr std::size_t kTwoStreamsFrom = 64;

// What the second of two streams of the automaton writes, and its state before each byte
// (with how much it had written by then): for the half of a block.
struct streamside {
  std::array<char, (kAutomatonBlock / 2 + 1) * kMostPerStep + kTextSlack> out;
  std::array<std::uint32_t, kAutomatonBlock / 2 + 1> rows;
  std::array<std::uint32_t, kAutomatonBlock / 2 + 1> outputs;
};

struct alignas(kPage) buffers {
  std::array<char, kInSize> in;
  std::array<char, kOutOffset - kInSize> gap;
  std::array<char, kChunkSize> out;
  streamside side;
};
static_assert(offsetof(buffers, out) == kOutOffset);

struct inputstate {
  // Reading starts kPushbackSize bytes in, so that as many characters can be given back before
  // the first one is read.
  std::size_t pos = kPushbackSize;  // reading position
  std::size_t end = kPushbackSize;  // end of the bytes read so far
  std::size_t last = 0;             // characters given back and not yet read again
  bool ended = false;   // the source has no more to give: its end, its first zero byte, an error
  bool failed = false;  // reading the source failed
  std::size_t counted = kPushbackSize;  // inbuf[0, counted) has been searched for newlines...
  long long line = 1;       // ...and holds line - 1 of them, counting from the start of the input
  long long shift = 0;      // bytes moved off the buffer's front: inbuf[i] is input byte
                            // shift + i - kPushbackSize
  long long linestart = 0;  // where the line holding the buffer's first byte begins...
  charcount linechars;      // ...and its characters before that byte
  long long read = 0;       // bytes read from the source, up to a zero byte
  long long zeroat = -1;    // where the zero byte that ended the input is
  // Only while tracing: the position of inbuf[traced] in lines and columns.
  std::size_t traced = kPushbackSize;
  long long traceline = 1;
  long long tracecolumn = 1;
  charcount tracechars;       // the characters of the line before inbuf[traced]
  long long traceoffset = 0;  // bytes before inbuf[traced], from the start of the input
};

struct outputstate {
  std::size_t used = 0;
  bool failed = false;
  long long given = 0;  // bytes handed to the sink
};

/// A decision's place in the input and in the output, as the parallel conversion records the
/// first and the last decisions of each stretch to find where two stretches agree.
struct boundary {
  long long input;   // where the decision begins, from the start of the run's input
  long long output;  // how much the run had written before it
};

/// Which decisions a run records: those that begin before `head`, and, once the input read
/// reaches past `tail`, all from there on (-1: none), as many as the records' reserved room
/// holds. While it records, a run takes every decision one at a time.
struct recordplan {
  long long head = 0;
  long long tail = -1;
  std::vector<boundary>* first = nullptr;
  std::vector<boundary>* last = nullptr;
};

/// Why a run stopped before the end of its input.
struct stop {
  bool stopped = false;
  int status = 0;
  std::string message;
  report where;
};

struct translator {
  explicit translator(velk::tables t);

  velk::tables owner;  // keeps the compiled tables alive
  const compiledtables& tables;
  std::unique_ptr<buffers> io;
  std::array<char, kInSize>& inbuf;
  std::array<char, kChunkSize>& outbuf;
  inputstate in;
  outputstate out;
  source* input = nullptr;
  sink* output = nullptr;
  const runoptions* options = nullptr;
  const automaton* automata = nullptr;  // the run's, one for each table; null: none
  bool tracing = false;
  recordplan records;
  bool recording = false;  // taking every decision one at a time, to record where it begins
  bool slow = false;       // tracing or recording: no shortcuts
  std::string written;     // while tracing: what the decision being carried out has written
  std::array<char, kWindowSize> windowcopy;  // while tracing: the decision's window
  detail::stop halt;

  /// Starts a run afresh: line 1, nothing given back, nothing written; recording as `plan`
  /// says.
  void reset(source* s, sink* k, const runoptions* o, const recordplan& plan = {});

  /// The place of buffer position `i` in the run's input.
  long long inputoffset(std::size_t i) const {
    return in.shift + static_cast<long long>(i) - static_cast<long long>(kPushbackSize);
  }
  /// Records the decision that begins at buffer position `start`, as the plan says.
  void record(std::size_t start);

  // Newlines among the bytes [from, to) of the input buffer. Every byte read is counted once as
  // the buffer moves on, so they are counted many at a time.
  long long newlines(std::size_t a, std::size_t b) const {
    return countnewlines(inbuf.data() + a, b - a);
  }

  // Reads on to position `to` of the buffer, as that many readchar calls would. The window runs
  // ahead of the reading position; this is the one way the position catches up, and everything
  // that reads the input itself or asks for a line number goes through it first (linenear,
  // givebackwindow, and the window's filling).
  void readto(std::size_t to) {
    if (to > in.pos) {
      in.last -= std::min(in.last, to - in.pos);
      in.pos = to;
    }
  }

  /// The next input character (0-255), or -1 at the end of the input. The first zero byte ends
  /// the input, as does a read error; nothing after the first zero byte is ever read. Before it
  /// waits for more input, everything written to the output so far is written out.
  int readchar();
  /// Gives `c` back so that the next readchar returns it. Giving back -1 at the end of the input
  /// changes nothing. A full push-back stack stops the run.
  void unreadchar(int c);
  /// Gives back the text `c`, so that its first character is read first.
  void PUSHBACK(std::string_view c);
  /// The line of the reading position, counted from 1.
  long long linenumber();

  /// Moves the trace's position on to inbuf[to].
  void advancetrace(std::size_t to);
  /// The place of inbuf[i] in the input: its offset, line and columns. The bytes after it that
  /// a UTF-8 character may take must have been read, or the input have ended.
  place placeof(std::size_t i);
  /// Hands `r` to the run's report callback.
  void tell(const report& r) const {
    if (options->onreport) options->onreport(r);
  }
  /// Stops the run with `status` and `message`, at the place `where`.
  void stopwith(int status, const std::string& message, const report& where);

  /// Writes `length` bytes to the sink; after a failure, nothing more.
  void writeout(const char* text, std::size_t length);
  /// Writes out the output buffer.
  void flushbuffer();
  /// Moves the bytes that may still be read or given back to the front of the input buffer and
  /// reads what the input has after them, having first written out the output buffer when the
  /// read may wait. Returns how far the bytes moved. Once the output has failed, it reads
  /// nothing and ends the input.
  std::size_t refill();

  void write(const char* text, std::size_t length) {
    if (length > outbuf.size() - out.used) {
      flushbuffer();
      if (length > outbuf.size()) return writeout(text, length);
    }
    std::memcpy(outbuf.data() + out.used, text, length);
    out.used += length;
  }

  void write(int c) {
    if (out.used == outbuf.size()) flushbuffer();
    outbuf[out.used++] = static_cast<char>(c);
  }

  // Writes a text of the index, whose kTextSlack bytes past its end may be read: a short text
  // goes in one fixed-size move.
  void writetext(const char* text, std::size_t length) {
    if (length > kTextSlack || outbuf.size() - out.used < kTextSlack) return write(text, length);
    std::memcpy(outbuf.data() + out.used, text, kTextSlack);
    out.used += length;
  }

  // The translation loop and its parts (translate.cc).
  void loop();
  std::size_t fillwindowslow(std::size_t& start, const tableindex& index, bool restrictive);
  std::size_t fillwindow(std::size_t& start, const tableindex& index, bool restrictive) {
    if (in.end - start >= kWindowSize && in.last == 0) return kWindowSize;
    return fillwindowslow(start, index, restrictive);
  }
  std::size_t textrun(const runtable& runs, std::size_t i);
  std::size_t maprun(const runtable& runs, std::size_t i);
  std::size_t copyrun(const runtable& runs, std::size_t i) const;
  std::size_t simplerun(const runtable& runs, std::size_t start);
  std::size_t matchrun(const tableindex& table, const runtable& runs, bool restrictive,
                       std::size_t start);
  std::size_t automatonrun(const automaton& a, const runtable& runs, std::size_t start);
  long long linenear(std::size_t windowend);
  void givebackwindow(std::size_t start, std::size_t end);
  void unmatched(int table, std::size_t start, std::size_t windowend);
  void passcomment(bool copy);
  void passtexcommand(bool copy);
  void copycomment() { passcomment(true); }
  void skipcomment() { passcomment(false); }
  void copytexcommand() { passtexcommand(true); }
  void skiptexcommand() { passtexcommand(false); }
  void trace(int table, std::size_t start, std::size_t length, std::uint32_t matched,
             std::size_t matchlength);
  // Out of the loop: inlined, its reports cost the loop registers.
  [[gnu::noinline]] void endofinput(int current);
};

/// The translation loop: translates from the reading position to the end of the input (or to
/// a stop), with the tables as compiled. Allocates nothing but what a memory sink or a trace
/// takes.
void velk(translator& t);

}  // namespace velk::detail

#endif  // VELK_LIB_TRANSLATOR_H_
