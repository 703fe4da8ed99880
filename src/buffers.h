// The translator's buffers, private to translate.cc and buffers.cc: the input buffer that
// doubles as the push-back stack, with its lazy line count, and the output buffer. Tested with
// the translator by translate_test.cc.
//
// The input is read into `inbuf` behind kPushbackSize bytes of room, so that as many characters
// can be given back before the first one read. Giving back steps the reading position `in.pos`
// back; the window of the translation loop is a view of the buffer before it is read, and
// readto brings the reading position to a place, as that many readchar calls would. The line
// count is kept for a position: `in.line` is the line of inbuf[in.counted], brought to the
// reading position only when asked. Before any read, what the output buffer holds is written
// out, so that a pipeline gets what has been decided.
#ifndef VELK_BUFFERS_H_
#define VELK_BUFFERS_H_

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>

#include "bytescan.h"
#include "tableindex.h"
#include "velk.h"

namespace velk {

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
struct alignas(kPage) buffers {
  std::array<char, kInSize> in;
  std::array<char, kOutOffset - kInSize> gap;
  std::array<char, kChunkSize> out;
};
static_assert(offsetof(buffers, out) == kOutOffset);
extern buffers iobuffers;
inline constexpr std::array<char, kInSize>& inbuf = iobuffers.in;
inline constexpr std::array<char, kChunkSize>& outbuf = iobuffers.out;

struct inputstate {
  // Reading starts kPushbackSize bytes in, so that as many characters can be given back before
  // the first one is read.
  std::size_t pos = kPushbackSize;  // reading position
  std::size_t end = kPushbackSize;  // end of the bytes read from infile so far
  std::size_t last = 0;             // characters given back and not yet read again
  bool ended = false;   // infile has no more to give: its end, its first zero byte or a read error
  bool failed = false;  // reading infile failed
  long long read = 0;   // bytes read from infile before the buffer's end, up to a zero byte
  long long zeroat = -1;  // where the zero byte that ended the input is, from the input's start
  std::size_t counted = kPushbackSize;  // inbuf[0, counted) has been searched for newlines...
  long long line = 1;  // ...and holds line - 1 of them, counting from the start of the input
  // Only while tracing: the position of inbuf[traced] in lines and columns.
  std::size_t traced = kPushbackSize;
  long long traceline = 1;
  long long tracecolumn = 1;
  long long traceoffset = 0;  // bytes before inbuf[traced], from the start of the input
};

struct outputstate {
  std::size_t used = 0;
  bool failed = false;
};

extern inputstate in;
extern outputstate out;

// Newlines among the bytes [from, to) of the input buffer. Every byte read is counted once as
// the buffer moves on, so they are counted many at a time.
inline long long newlines(std::size_t from, std::size_t to) {
  return countnewlines(inbuf.data() + from, to - from);
}

// Reads on to position `to` of the buffer, as that many readchar calls would. The window runs
// ahead of the reading position; this is the one way the position catches up, and everything
// that reads the input itself or asks for a line number goes through it first (linenear,
// givebackwindow, and the window's filling).
inline void readto(std::size_t to) {
  if (to > in.pos) {
    in.last -= std::min(in.last, to - in.pos);
    in.pos = to;
  }
}

/// Moves the trace's position on to inbuf[to].
void advancetrace(std::size_t to);
/// Writes `length` bytes to the output descriptor; after a failure, nothing more.
void writeout(const char* text, std::size_t length);
/// Writes out the output buffer.
void flushbuffer();
/// Moves the bytes that may still be read or given back to the front of the input buffer and
/// reads what the input has after them, having first written out the output buffer. Returns
/// how far the bytes moved.
std::size_t refill();

inline void write(const char* text, std::size_t length) {
  if (length > outbuf.size() - out.used) {
    flushbuffer();
    if (length > outbuf.size()) return writeout(text, length);
  }
  std::memcpy(outbuf.data() + out.used, text, length);
  out.used += length;
}

inline void write(int c) {
  if (out.used == outbuf.size()) flushbuffer();
  outbuf[out.used++] = static_cast<char>(c);
}

// Writes a text of the index, whose kTextSlack bytes past its end may be read: a short text
// goes in one fixed-size move.
inline void writetext(const char* text, std::size_t length) {
  if (length > kTextSlack || outbuf.size() - out.used < kTextSlack) return write(text, length);
  std::memcpy(outbuf.data() + out.used, text, kTextSlack);
  out.used += length;
}

}  // namespace velk

#endif  // VELK_BUFFERS_H_
