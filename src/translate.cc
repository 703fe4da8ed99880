// Tested by translate_test.cc.
//
// The translator reads `infile` through a large buffer that doubles as the push-back stack:
// giving characters back steps the reading position back over the bytes just read (overwriting
// them when a different character is given back), so the lookahead window is simply the 50 bytes
// before the reading position and pushing it back costs no copying. Line numbers are counted
// lazily, only when a message needs one.
#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#include "ascii.h"
#include "velk.h"

namespace velk {
namespace {

constexpr std::size_t kChunkSize = std::size_t{1} << 18;  // bytes read or written at a time

struct Input {
  // Room for a chunk, the bytes that may still be given back (kPushbackSize before the reading
  // position) and the rest of a window.
  std::array<char, kChunkSize + 2 * kPushbackSize> data;
  // Reading starts kPushbackSize bytes in, so that as many characters can be given back before
  // the first one is read.
  std::size_t pos = kPushbackSize;      // reading position
  std::size_t end = kPushbackSize;      // end of the bytes read from infile so far
  std::size_t last = 0;                 // characters given back and not yet read again
  bool ended = false;  // infile has no more to give: its end, its first zero byte or a read error
  bool failed = false;                  // reading infile failed
  std::size_t counted = kPushbackSize;  // data[0, counted) has been searched for newlines...
  long long line = 1;  // ...and holds line - 1 of them, counting from the start of the input
};

struct Output {
  std::array<char, kChunkSize> data;
  std::size_t used = 0;
  bool failed = false;
};

Input in;
Output out;

// Newlines among the bytes [from, to) of the input buffer.
long long newlines(std::size_t from, std::size_t to) {
  return std::count(in.data.begin() + static_cast<std::ptrdiff_t>(from),
                    in.data.begin() + static_cast<std::ptrdiff_t>(to), '\n');
}

// Moves the bytes that may still be read or given back to the front of the buffer and reads the
// next chunk after them. Returns how far the bytes moved.
std::size_t refill() {
  const std::size_t keep = in.pos > kPushbackSize ? in.pos - kPushbackSize : 0;
  if (in.counted < keep) {
    in.line += newlines(in.counted, keep);
    in.counted = keep;
  }
  std::memmove(in.data.data(), in.data.data() + keep, in.end - keep);
  in.pos -= keep;
  in.end -= keep;
  in.counted -= keep;

  char* fresh = in.data.data() + in.end;
  std::size_t got = std::fread(fresh, 1, in.data.size() - in.end, infile);
  if (got < in.data.size() - in.end) {
    in.ended = true;
    in.failed = std::ferror(infile) != 0;
  }
  // The first zero byte ends the input: nothing after it is ever read.
  if (const void* zero = std::memchr(fresh, 0, got); zero != nullptr) {
    got = static_cast<std::size_t>(static_cast<const char*>(zero) - fresh);
    in.ended = true;
  }
  in.end += got;
  return keep;
}

// Makes the window hold the 50 characters from `start` (fewer at the end of the input), reading
// them as readchar would, and returns its length. `start` follows the bytes when they move.
std::size_t fillwindow(std::size_t& start) {
  while (in.end - start < kWindowSize && !in.ended) start -= refill();
  const std::size_t windowend = std::min(start + kWindowSize, in.end);
  if (windowend > in.pos) {
    in.last -= std::min(in.last, windowend - in.pos);
    in.pos = windowend;
  }
  return windowend - start;
}

void flushbuffer() {
  if (out.used > 0 && std::fwrite(out.data.data(), 1, out.used, outfile) != out.used) {
    out.failed = true;
  }
  out.used = 0;
}

void write(const char* text, std::size_t length) {
  if (length > out.data.size() - out.used) {
    flushbuffer();
    if (length > out.data.size()) {
      if (std::fwrite(text, 1, length, outfile) != length) out.failed = true;
      return;
    }
  }
  std::memcpy(out.data.data() + out.used, text, length);
  out.used += length;
}

void write(int c) {
  if (out.used == out.data.size()) flushbuffer();
  out.data[out.used++] = static_cast<char>(c);
}

// The first character of every pattern of each table, so that most positions need no tree
// search. Derived from the trees when the translation starts.
using FirstLevel = std::array<const PSTree*, 256>;
std::array<FirstLevel, kTables> firstlevel;

void indexfirstlevels() {
  for (std::size_t table = 0; table < firstlevel.size(); ++table) {
    for (std::size_t c = 0; c < 256; ++c) {
      firstlevel[table][c] = PSTfindelement(pat[table].t, static_cast<signed char>(c));
    }
  }
}

const FirstLevel& firstlevelof(int table) { return firstlevel[static_cast<std::size_t>(table)]; }

// The first-level node of `table` for the character `c`; null if no pattern begins with it.
const PSTree* firstnode(int table, char c) {
  return firstlevelof(table)[static_cast<unsigned char>(c)];
}

// PSTmatch over the window, starting from the first level's index.
const char* longestmatch(int table, const char* window, std::size_t length, int* len) {
  const PSTree* first = firstnode(table, window[0]);
  *len = 0;
  if (first == nullptr) return nullptr;
  int deeper = 0;
  const char* action = PSTmatchn(first->n, window + 1, length - 1, &deeper);
  if (action != nullptr) {
    *len = deeper + 1;
    return action;
  }
  if (first->a != nullptr) *len = 1;
  return first->a;
}

// Bytes from `start` that no pattern of `table` begins with, up to the end of the buffer.
std::size_t unmatchedrun(int table, std::size_t start) {
  const FirstLevel& first = firstlevelof(table);
  std::size_t i = start;
  while (i < in.end && first[static_cast<unsigned char>(in.data[i])] == nullptr) ++i;
  return i - start;
}

void unmatched(int table, int c) {
  if (pat[table].r != 0) {
    std::fprintf(stderr, "Error: illegal character '%c' near line %lld\n", c, linenumber());
  } else {
    write(c);
  }
}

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

void resetinput() {
  in = Input{};
  out = Output{};
}

int readchar() {
  while (in.pos == in.end) {
    if (in.ended) return -1;
    refill();
  }
  if (in.last > 0) --in.last;
  return static_cast<unsigned char>(in.data[in.pos++]);
}

void unreadchar(int c) {
  if (c < 0) return;  // the end of the input stays the end
  if (in.last == kPushbackSize) fatal(kExitUsage, "%s: push-back file buffer full\n", progname);
  ++in.last;
  // The line count is kept for a position, not for the bytes before it, so it stays right
  // whatever character takes this place.
  in.data[--in.pos] = static_cast<char>(c);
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

void velk() {
  indexfirstlevels();
  int current = 0;
  std::size_t start = in.pos;  // the window's front; the reading position is its end
  for (;;) {
    const std::size_t length = fillwindow(start);
    if (length == 0) break;  // the end of the input
    const char* window = in.data.data() + start;

    // Runs of characters that begin no pattern are copied at once, as the single steps that
    // would copy them one by one.
    if (pat[current].r == 0 && firstnode(current, *window) == nullptr) {
      const std::size_t run = unmatchedrun(current, start);
      write(window, run);
      start += run;
      continue;
    }

    int len = 0;
    const char* action = longestmatch(current, window, length, &len);
    const int front = static_cast<unsigned char>(*window);
    if (len == 0) {
      unmatched(current, front);
      start += 1;
      continue;
    }
    const char code = action[0];
    const char* text = action + 1;
    switch (code) {
      case 'p':
        write(text, std::strlen(text));
        break;
      case '0': case '1': case '2': case '3': case '4':
      case '5': case '6': case '7': case '8': case '9':
        current = code - '0';
        write(text, std::strlen(text));
        break;
      case 'f':
        break;
      case 'e':
        std::fprintf(stderr, "Error: %s near line %lld\n", text, linenumber());
        break;
      case 'c': case 's': case 't': case 'T':
        // The pass-through operations read the construct themselves from its first character,
        // so the whole window goes back. A match that does not begin with the construct would
        // consume nothing and recur for ever: its front character counts as unmatched instead.
        if (front != passthroughstart(code)) {
          unmatched(current, front);
          len = 1;
          break;
        }
        PUSHBACK(std::string_view(window, length));
        passthrough(code);
        start = in.pos;
        continue;
      default:
        fatal(kExitInternal, "Internal error: unknown action\n");
    }
    start += static_cast<std::size_t>(len);
  }
  if (current != 0) std::fprintf(stderr, "Warning: mode = %d at end of file\n", current);
}

void copycomment() { passcomment(true); }
void skipcomment() { passcomment(false); }
void copytexcommand() { passtexcommand(true); }
void skiptexcommand() { passtexcommand(false); }

bool flushoutput() {
  flushbuffer();
  if (std::fflush(outfile) != 0) out.failed = true;
  return !out.failed;
}

}  // namespace velk
