// The translator's buffers (buffers.h). Tested by translate_test.cc.
#include "buffers.h"

#include <unistd.h>

#include <cerrno>

namespace velk {

buffers iobuffers;
inputstate in;
outputstate out;

void advancetrace(std::size_t to) {
  for (; in.traced < to; ++in.traced, ++in.traceoffset) {
    if (inbuf[in.traced] == '\n') {
      ++in.traceline;
      in.tracecolumn = 1;
    } else {
      ++in.tracecolumn;
    }
  }
}

// Writes `length` bytes to the output, all of them unless it fails. After a failure nothing more
// is written, so that the output holds an exact prefix of the translation, never one with a gap.
void writeout(const char* text, std::size_t length) {
  while (length > 0 && !out.failed) {
    const ssize_t written = ::write(outfile, text, length);
    if (written < 0) {
      if (errno != EINTR) out.failed = true;
      continue;
    }
    text += written;
    length -= static_cast<std::size_t>(written);
  }
}

void flushbuffer() {
  writeout(outbuf.data(), out.used);
  out.used = 0;
}

namespace {

// Reads what the input has, up to `room` bytes, into `to`: 0 at its end, -1 when reading fails.
ssize_t readin(char* to, std::size_t room) {
  ssize_t got = 0;
  do {
    got = ::read(infile, to, room);
  } while (got < 0 && errno == EINTR);
  return got;
}

}  // namespace

// Moves the bytes that may still be read or given back to the front of the buffer and reads
// what the input has after them, having first written out all the translation decided so far:
// reading may wait. Returns how far the bytes moved.
std::size_t refill() {
  flushbuffer();
  // Once the output cannot be written, nothing more is read: the run ends at once, with what
  // it wrote an exact prefix of the translation.
  if (out.failed) {
    in.ended = true;
    return 0;
  }
  const std::size_t keep = in.pos > kPushbackSize ? in.pos - kPushbackSize : 0;
  if (in.counted < keep) {
    in.line += newlines(in.counted, keep);
    in.counted = keep;
  }
  if (tracer != nullptr) {
    if (in.traced < keep) advancetrace(keep);
    in.traced -= keep;
  }
  std::memmove(inbuf.data(), inbuf.data() + keep, in.end - keep);
  in.pos -= keep;
  in.end -= keep;
  in.counted -= keep;

  char* fresh = inbuf.data() + in.end;
  const ssize_t result = readin(fresh, inbuf.size() - in.end);
  std::size_t got = result > 0 ? static_cast<std::size_t>(result) : 0;
  if (result <= 0) {
    in.ended = true;
    in.failed = result < 0;
  }
  // The first zero byte ends the input: nothing after it is ever read, so neither a reader that
  // keeps its end open nor a read error beyond it holds velk up.
  if (const void* zero = std::memchr(fresh, 0, got); zero != nullptr) {
    got = static_cast<std::size_t>(static_cast<const char*>(zero) - fresh);
    in.ended = true;
    in.zeroat = in.read + static_cast<long long>(got);
  }
  in.end += got;
  in.read += static_cast<long long>(got);
  return keep;
}

void resetinput() {
  in = inputstate{};
  out = outputstate{};
}

int readchar() {
  while (in.pos == in.end) {
    if (in.ended) return -1;
    refill();
  }
  if (in.last > 0) --in.last;
  return static_cast<unsigned char>(inbuf[in.pos++]);
}

void unreadchar(int c) {
  if (c < 0) return;  // the end of the input stays the end
  if (in.last == kPushbackSize) fatal(kExitUsage, "%s: push-back file buffer full\n", progname);
  ++in.last;
  // The line count is kept for a position, by counting the bytes before it; a byte given back
  // in place of a different one is counted as given back only if the count has reached the
  // place first, so it is brought up to date before the byte is overwritten.
  if (inbuf[in.pos - 1] != static_cast<char>(c)) linenumber();
  inbuf[--in.pos] = static_cast<char>(c);
}

void PUSHBACK(std::string_view c) {
  for (std::size_t i = c.size(); i > 0; --i) unreadchar(static_cast<unsigned char>(c[i - 1]));
}

long long linenumber() {
  if (in.counted < in.pos) {
    in.line += newlines(in.counted, in.pos);
  } else {
    in.line -= newlines(in.pos, in.counted);
  }
  in.counted = in.pos;
  return in.line;
}

bool inputfailed() { return in.failed; }

bool outputfailed() { return out.failed; }

long long zerobyteat(long long* line) {
  if (in.zeroat < 0) return -1;
  readto(in.end);
  *line = linenumber();
  return in.zeroat;
}

void traceend(long long* line, long long* column) {
  advancetrace(in.end);
  *line = in.traceline;
  *column = in.tracecolumn;
}

std::size_t readbuffersize() { return inbuf.size() - kPushbackSize; }

bool flushoutput() {
  flushbuffer();
  return !out.failed;
}

}  // namespace velk
