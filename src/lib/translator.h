// The translator: one conversion's state (the input buffer that doubles as the push-back
// stack, with its lazy line count, the output buffer, the source and sink, why the run
// stopped) and the loop that translates it (translate.cc). Private to the library; the
// converter of velk.hpp owns one, the run on several cores one for each thread, velkcheck's
// check one. Its drivers see a small surface: start a run, run it to its end or a stop, ask how
// it went (what was read and written, where a zero byte ended it, why it stopped); the loop and
// its parts alone see the fields. Tested with the loop by translate_test.cc.
//
// The input is read into `inbuf` behind kPushbackSize bytes of room, so that as many characters
// can be given back before the first one read. Giving back steps the reading position `in.pos`
// back. The window of the translation loop is a view of the buffer; the reading position may
// stand past the window's front (decisions move the front without reading), never past the end
// of the window being decided, and readto brings it to a place as that many readchar calls
// would. The line count is kept for a position: `in.line` is the line of inbuf[in.counted],
// brought to the reading position only when asked. Before any read that may wait, what the
// output buffer holds is written out, so that a pipeline gets what has been decided. Giving
// back only ever puts the bytes of the input back where they were, so the buffer holds the
// input as it is, and a place in it is a place in the input (inputoffset).
//
// A run may also be fed its input chunk by chunk, with no thread and no source that waits
// (startpushed, push, endpushed): when it has read all it was given, the loop returns instead of
// waiting, leaving where it was (pausedrun), and the next chunk takes it on from there. So it
// decides exactly what velk reading a pipe decides before each read: all but the bytes of an
// undecided window, which are the pending input.
#ifndef VELK_LIB_TRANSLATOR_H_
#define VELK_LIB_TRANSLATOR_H_

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bytescan.h"
#include "compiled.h"
#include "reports.h"
#include "sizes.h"
#include "tableindex.h"
#include "utf8.h"
#include "velk/split.hpp"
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
// The shortest dense block taken in two streams, and the bytes of the second before which it
// notes its state.
constexpr std::size_t kTwoStreamsFrom = 64;
constexpr std::size_t kNotedBytes = 64;

// What the second of two streams of the automaton writes, for the half of a block, and its
// state before each of its first bytes (with how much it had written by then).
struct streamside {
  std::array<char, (kAutomatonBlock / 2 + 1) * kMostPerStep + kTextSlack> out;
  std::array<std::uint32_t, kNotedBytes> rows;
  std::array<std::uint32_t, kNotedBytes> outputs;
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
  bool ended = false;    // the source has no more to give: its end, its first zero byte, an error
  bool waiting = false;  // a pushed run has read all it was given and waits for the next chunk
  bool failed = false;   // reading the source failed
  std::size_t counted = kPushbackSize;  // inbuf[0, counted) has been searched for newlines...
  long long line = 1;       // ...and holds line - 1 of them, counting from the start of the input
  long long shift = 0;      // bytes moved off the buffer's front: inbuf[i] is input byte
                            // shift + i - kPushbackSize
  long long linestart = 0;  // where the line holding the buffer's first byte begins...
  charcount linechars;      // ...and its characters before that byte
  // The last place a report was given for, so that the next one on the same line counts its
  // columns on from there instead of from the line's beginning: many reports on a long line
  // cost what its bytes cost, once.
  long long placed = -1;     // its offset in the input (-1: none yet)...
  long long placedline = 0;  // ...where its line begins...
  charcount placedchars;     // ...and the line's characters before it
  long long read = 0;        // bytes read from the source, up to a zero byte
  long long zeroat = -1;     // where the zero byte that ended the input is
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

/// A decision's place in the input and in the output, as a run records it for the hand-over:
/// where it begins, from the start of the run's input, and how much the run had written
/// before it (velk/split.hpp).
using velk::boundary;

// The hand-over between two runs, the rule that keeps the run on several cores (parallel.cc)
// exact. Where the translation's only state is the place in the input (splittable, parallel.h),
// two runs that take a decision at the same place agree from there on, byte for byte, whatever
// came before. So a run can tell another where to hand over: a run told to record notes where
// each of its decisions begins and how much it had written by then, those that begin before
// `head` and all from where its reading passes `tail`, and the first place that two runs'
// records share is where the output of the first hands over to the second's. For the records
// to hold every decision, a run takes its decisions one at a time while it records (no
// shortcut takes several), and reads no byte past `tail` before the read that reaches it, so
// that no shortcut has taken a decision past `tail` when recording begins: translator::refill
// and translator::record keep this, and nothing else needs to.
struct recordplan {
  long long head = 0;   // decisions beginning before it are recorded in `first`...
  long long tail = -1;  // ...and once reading passes it, all in `last` (-1: none)
  // The records, as many as their reserved room holds: a run allocates nothing.
  std::vector<boundary>* first = nullptr;
  std::vector<boundary>* last = nullptr;
};

/// Where a run fed chunk by chunk stands while it waits for the next chunk: the table in force
/// and the front of the decision it is to take, or the pass-through operation that reads on
/// past the last chunk (a comment, or a control word after its backslash or in its letters).
enum class passing : std::uint8_t { none, comment, commandstart, commandletters };
struct pausedrun {
  int table = 0;
  std::size_t start = kPushbackSize;
  passing pass = passing::none;
  bool copy = false;  // the pass-through operation copies what it passes
};

/// The input of a run fed chunk by chunk: what is left of the chunk at hand, and whether the
/// input has ended.
struct pushedinput {
  bool on = false;
  bool ended = false;
  std::string_view chunk;
};

/// Why a run stopped before the end of its input.
struct stop {
  bool stopped = false;
  int status = 0;
  std::string message;
  report where;
};

class translator {
 public:
  explicit translator(velk::tables t);

  /// Starts a run of `from` to `to` afresh: table 0, line 1, nothing given back, nothing
  /// written; recording as `plan` says. The three must outlive the run.
  void start(source& from, sink& to, const runoptions& options, const recordplan& plan = {});
  /// Translates from the reading position to the end of the input or a stop, then writes out
  /// all it decided, also when a callback throws (which leaves it after that).
  void run();

  /// Starts a run of the chunks given to push to `to`, as start does; no trace is taken, since a
  /// decision may span chunks.
  void startpushed(sink& to, const runoptions& options);
  /// Translates `chunk` as the input's next bytes as far as they decide, and writes out all it
  /// decided: only the bytes of an undecided window wait (pendinginput). An empty chunk changes
  /// nothing. After a zero byte or a stop, the run is over and reads nothing more.
  void push(std::string_view chunk);
  /// Ends the pushed input, and translates what was pending to the end.
  void endpushed();
  /// Whether a pushed run is over: its input ended (endpushed, a zero byte), or it stopped.
  bool pushedover() const { return !in.waiting; }
  /// The bytes of a pushed input whose output is not decided yet: a suffix of the input.
  std::string_view pendinginput() const;
  /// The bytes of a pushed input whose output has been written.
  long long decidedinput() const;

  /// How the run went: whether reading or writing failed, and the bytes translated.
  runresult result() const { return runresult{in.failed, out.failed, inputoffset(in.pos)}; }
  /// The bytes read from the source, up to the zero byte that ended it, if one did.
  long long bytesread() const { return in.read; }
  /// The bytes the run has handed to its sink.
  long long byteswritten() const { return out.given; }
  /// Where the zero byte that ended the input is, from its start; -1 where none did.
  long long zerobyte() const { return in.zeroat; }
  /// The place where the input ended, its end or its zero byte, once the run is over.
  place endplace() { return placeof(in.end); }
  /// Why the run stopped before the end of its input (`stopped` false: it did not).
  const stop& stopped() const { return halt; }
  /// Hands over why the run stopped, and forgets it.
  stop takestop();
  const velk::tables& usedtables() const { return owner; }

  // The push-back input, as the loop and its pass-through operations read it.
  /// The next input character (0-255), or -1 at the end of the input, or kWaiting when a pushed
  /// run has read all it was given. The first zero byte ends the input, as does a read error;
  /// nothing after the first zero byte is ever read. Before it waits for more input, everything
  /// written to the output so far is written out.
  int readchar();
  static constexpr int kWaiting = -2;
  /// Gives `c` back so that the next readchar returns it. Giving back -1 at the end of the input
  /// changes nothing. A full push-back stack stops the run.
  void unreadchar(int c);
  /// Gives back the text `c`, so that its first character is read first.
  void PUSHBACK(std::string_view c);
  /// The line of the reading position, counted from 1.
  long long linenumber();

 private:
  friend void velk(translator& t);

  /// The place of buffer position `i` in the run's input: the one formula for it.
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

  // Reads on to position `to` of the buffer, as that many readchar calls would: the one way the
  // reading position catches up with the decisions, which everything that reads the input
  // itself or asks for a line number goes through first (linenear, givebackwindow, and the
  // window's filling).
  void readto(std::size_t to) {
    if (to > in.pos) {
      in.last -= std::min(in.last, to - in.pos);
      in.pos = to;
    }
  }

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
  // The rest of a comment, or of a control word from the character after its backslash (`first`)
  // or in its letters, up to its end or to the end of a pushed chunk (then noted in `paused`).
  void passcommentrest(bool copy);
  void passcommandrest(bool copy, bool first);
  // A pushed run's way out of the loop and back in: pause notes where it stands, resume takes
  // up a pass-through operation that waited, and returns the front of the next decision.
  void passeson(passing operation, bool copy) {
    paused.pass = operation;
    paused.copy = copy;
  }
  void pause(int table, std::size_t start) {
    paused.table = table;
    paused.start = start;
  }
  std::size_t resume();
  std::ptrdiff_t pullpushed(char* to, std::size_t room);
  void copycomment() { passcomment(true); }
  void skipcomment() { passcomment(false); }
  void copytexcommand() { passtexcommand(true); }
  void skiptexcommand() { passtexcommand(false); }
  void trace(int table, std::size_t start, std::size_t length, std::uint32_t matched,
             std::size_t matchlength);
  // Out of the loop: inlined, its reports cost the loop registers.
  [[gnu::noinline]] void endofinput(int current);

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
  pausedrun paused;    // where the loop begins: a fresh run's first decision, or a pushed run's
  pushedinput pushed;  // a run fed chunk by chunk
  source pushedsource;
};

/// The translation loop: translates from the reading position to the end of the input (or to
/// a stop), with the tables as compiled. Allocates nothing but what a memory sink or a trace
/// takes. Its drivers call translator::run, which writes out what it decided.
void velk(translator& t);

}  // namespace velk::detail

#endif  // VELK_LIB_TRANSLATOR_H_
