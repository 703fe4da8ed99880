// The translator's input and output (translator.h). Tested by translate_test.cc.
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "failure.h"
#include "reports.h"
#include "translator.h"

namespace velk::detail {

translator::translator(velk::tables t)
    : owner(std::move(t)),
      tables(owner.compiled()),
      io(new buffers),
      inbuf(io->in),
      outbuf(io->out) {}

void translator::start(source& from, sink& to, const runoptions& o, const recordplan& plan) {
  in = inputstate{};
  out = outputstate{};
  // The room before the first byte read holds no newline: characters given back there are
  // counted against it.
  std::fill_n(inbuf.data(), kPushbackSize, '\0');
  input = &from;
  output = &to;
  options = &o;
  automata = tables.automatafor(from.after(0));
  tracing = static_cast<bool>(o.ontrace);
  records = plan;
  recording = plan.head > 0;
  slow = tracing || recording;
  written.clear();
  halt = stop{};
  paused = pausedrun{};
  pushed = pushedinput{};
}

void translator::startpushed(sink& to, const runoptions& o) {
  pushedsource =
      source::callback([this](char* into, std::size_t room) { return pullpushed(into, room); });
  start(pushedsource, to, o);
  tracing = slow = false;
  pushed.on = true;
  in.waiting = true;  // for its first chunk
}

std::ptrdiff_t translator::pullpushed(char* to, std::size_t room) {
  const std::size_t n = std::min(room, pushed.chunk.size());
  if (n > 0) std::memcpy(to, pushed.chunk.data(), n);  // (an empty chunk's data may be null)
  pushed.chunk.remove_prefix(n);
  return static_cast<std::ptrdiff_t>(n);
}

void translator::push(std::string_view chunk) {
  if (chunk.empty() || !in.waiting) return;
  pushed.chunk = chunk;
  in.waiting = false;
  run();
  pushed.chunk = {};  // read to its end, or the run is over: the caller may let it go
}

void translator::endpushed() {
  if (!in.waiting) return;
  pushed.ended = true;
  in.waiting = false;
  run();
}

std::string_view translator::pendinginput() const {
  if (!in.waiting || paused.pass != passing::none) return {};
  return {inbuf.data() + paused.start, in.end - paused.start};
}

long long translator::decidedinput() const {
  if (!in.waiting) return inputoffset(in.pos);
  return in.read - static_cast<long long>(pendinginput().size());
}

void translator::run() {
  try {
    velk(*this);
  } catch (...) {  // from a callback: what was decided before it still goes out
    flushbuffer();
    throw;
  }
  flushbuffer();
}

stop translator::takestop() { return std::exchange(halt, stop{}); }

void translator::record(std::size_t start) {
  const long long at = inputoffset(start);
  const boundary b{at, out.given + static_cast<long long>(out.used)};
  const bool first = at < records.head;
  const bool last = records.tail >= 0 && in.read > records.tail;
  // The records hold what their reserved room holds and no more: a run allocates nothing.
  if (first && records.first->size() < records.first->capacity()) records.first->push_back(b);
  if (last && records.last->size() < records.last->capacity()) records.last->push_back(b);
  if (!first && !last) {
    recording = false;  // past the first decisions, and the last not yet reached
    slow = tracing;
  }
}

void translator::advancetrace(std::size_t to) {
  for (; in.traced < to; ++in.traced, ++in.traceoffset) {
    if (inbuf[in.traced] == '\n') {
      ++in.traceline;
      in.tracecolumn = 1;
      in.tracechars = {};
    } else {
      ++in.tracecolumn;
      in.tracechars.add(inbuf.data() + in.traced, 1, in.end - in.traced);
    }
  }
}

namespace {

// The first buffer position that holds a byte of the input (those before it never did).
std::size_t firstheld(const inputstate& in) {
  return in.shift >= static_cast<long long>(kPushbackSize)
             ? 0
             : kPushbackSize - static_cast<std::size_t>(in.shift);
}

}  // namespace

place translator::placeof(std::size_t i) {
  place at;
  at.offset = inputoffset(i);
  at.line = i >= in.counted ? in.line + newlines(in.counted, i) : in.line - newlines(i, in.counted);
  // The columns count from the line's beginning: after the last newline before the place in
  // the buffer, or where the line holding the buffer's first byte began; or, when the last
  // place found is still in the buffer and not after this one, on from that place.
  // (A character given back before the first byte read begins a line of its own.)
  const std::size_t held = firstheld(in);
  std::size_t from = std::min(held, i);
  long long linestart = i < held ? at.offset : in.linestart;
  charcount chars = i < held ? charcount{} : in.linechars;
  if (const long long last = in.placed - in.shift + static_cast<long long>(kPushbackSize);
      in.placed >= 0 && in.placed <= at.offset && last >= static_cast<long long>(held)) {
    from = static_cast<std::size_t>(last);
    linestart = in.placedline;
    chars = in.placedchars;
  }
  if (const void* newline = memrchr(inbuf.data() + from, '\n', i - from); newline != nullptr) {
    from = static_cast<std::size_t>(static_cast<const char*>(newline) - inbuf.data()) + 1;
    linestart = inputoffset(from);
    chars = {};
  }
  chars.add(inbuf.data() + from, i - from, in.end - from);
  at.column = at.offset - linestart + 1;
  at.charcolumn = chars.column();
  in.placed = at.offset;
  in.placedline = linestart;
  in.placedchars = chars;
  return at;
}

void translator::stopwith(int status, const std::string& message, const report& where) {
  if (halt.stopped) return;
  halt = stop{true, status, message, where};
}

// Writes `length` bytes to the sink, all of them unless it fails. After a failure nothing more
// is written, so that the output holds an exact prefix of the translation, never one with a gap.
void translator::writeout(const char* text, std::size_t length) {
  if (length == 0 || out.failed) return;
  if (tracing) written.append(text, length);
  if (!output->write(std::string_view(text, length))) out.failed = true;
  out.given += static_cast<long long>(length);
}

void translator::flushbuffer() {
  writeout(outbuf.data(), out.used);
  out.used = 0;
}

// Moves the bytes that may still be read or given back to the front of the buffer and reads
// what the input has after them. Returns how far the bytes moved.
std::size_t translator::refill() {
  // Before a read that may wait, what has been decided is written out, so that a pipeline
  // gets it; from a file or memory, the output goes out a full buffer at a time.
  if (input->waits()) flushbuffer();
  // Once the output cannot be written, nothing more is read: the run ends at once, with what
  // it wrote an exact prefix of the translation.
  if (out.failed) {
    in.ended = true;
    return 0;
  }
  // A pushed run that has read all it was given waits for the next chunk outside the loop.
  if (pushed.on && pushed.chunk.empty() && !pushed.ended) {
    in.waiting = true;
    return 0;
  }
  const std::size_t keep = in.pos > kPushbackSize ? in.pos - kPushbackSize : 0;
  if (in.counted < keep) {
    in.line += newlines(in.counted, keep);
    in.counted = keep;
  }
  // Where the line that will hold the buffer's first byte began, and its characters before
  // that byte, for the columns of reports: the bytes before `keep` go.
  if (const std::size_t held = firstheld(in); keep > held) {
    std::size_t j = held;
    if (const void* newline = memrchr(inbuf.data() + held, '\n', keep - held); newline != nullptr) {
      j = static_cast<std::size_t>(static_cast<const char*>(newline) - inbuf.data()) + 1;
      in.linestart = inputoffset(j);
      in.linechars = {};
    }
    in.linechars.add(inbuf.data() + j, keep - j, in.end - j);
  }
  if (tracing) {
    if (in.traced < keep) advancetrace(keep);
    in.traced -= keep;
  }
  std::memmove(inbuf.data(), inbuf.data() + keep, in.end - keep);
  in.pos -= keep;
  in.end -= keep;
  in.counted -= keep;
  in.shift += static_cast<long long>(keep);

  char* fresh = inbuf.data() + in.end;
  // Reads end on a multiple of the chunk size, so that a file is read in whole aligned blocks;
  // and a run that records reads no byte past `tail` before the read that reaches it (the
  // hand-over's rule, recordplan).
  std::size_t room =
      std::min(inbuf.size() - in.end, kChunkSize - static_cast<std::size_t>(in.read) % kChunkSize);
  if (records.tail >= 0 && in.read < records.tail) {
    room = std::min(room, static_cast<std::size_t>(records.tail - in.read));
  }
  const std::ptrdiff_t result = input->read(fresh, room);
  std::size_t got = result > 0 ? static_cast<std::size_t>(result) : 0;
  if (result <= 0) {
    in.ended = true;
    in.failed = result < 0;
  }
  // The first zero byte ends the input: nothing after it is ever read, so neither a reader that
  // keeps its end open nor a read error beyond it holds the run up.
  if (const void* zero = std::memchr(fresh, 0, got); zero != nullptr) {
    got = static_cast<std::size_t>(static_cast<const char*>(zero) - fresh);
    in.ended = true;
    in.zeroat = in.read + static_cast<long long>(got);
  }
  in.end += got;
  in.read += static_cast<long long>(got);
  // The last decisions are recorded once reading passes `tail`: no byte past it was read
  // before, so no shortcut has taken a decision beyond it.
  if (records.tail >= 0 && in.read > records.tail) recording = slow = true;
  return keep;
}

int translator::readchar() {
  while (in.pos == in.end) {
    if (in.ended) return -1;
    refill();
    if (in.waiting) return kWaiting;
  }
  if (in.last > 0) --in.last;
  return static_cast<unsigned char>(inbuf[in.pos++]);
}

void translator::unreadchar(int c) {
  if (c < 0) return;  // the end of the input stays the end
  if (in.last == kPushbackSize) {
    stopwith(kExitUsage, "velk: push-back file buffer full\n", pushbackfullreport(placeof(in.pos)));
    return;
  }
  ++in.last;
  // The line count is kept for a position, by counting the bytes before it; a byte given back
  // in place of a different one is counted as given back only if the count has reached the
  // place first, so it is brought up to date before the byte is overwritten.
  if (inbuf[in.pos - 1] != static_cast<char>(c)) linenumber();
  inbuf[--in.pos] = static_cast<char>(c);
}

void translator::PUSHBACK(std::string_view c) {
  for (std::size_t i = c.size(); i > 0; --i) unreadchar(static_cast<unsigned char>(c[i - 1]));
}

long long translator::linenumber() {
  if (in.counted < in.pos) {
    in.line += newlines(in.counted, in.pos);
  } else {
    in.line -= newlines(in.pos, in.counted);
  }
  in.counted = in.pos;
  return in.line;
}

}  // namespace velk::detail
