// Tested by patfile_test.cc.
#include "patfile.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>

#include "ascii.h"

namespace velk::detail {
namespace {

constexpr bool isoctal(int c) { return c >= '0' && c <= '7'; }

constexpr int hexvalue(int c) {
  if (isdigit(c)) return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Each byte's value as a hexadecimal digit, or -1: looked up for the \h escapes, most of the
// escapes of a table of UTF-8.
constexpr std::array<signed char, 256> kHexValues = [] {
  std::array<signed char, 256> values{};
  for (int c = 0; c < 256; ++c)
    values[static_cast<std::size_t>(c)] = static_cast<signed char>(hexvalue(c));
  return values;
}();

int hexdigit(char c) { return kHexValues[static_cast<unsigned char>(c)]; }

// The bytes a quoted string copies as they stand: all but its end (the quote, the line's end)
// and the backslash of an escape.
constexpr std::array<bool, 256> kPlainInString = [] {
  std::array<bool, 256> plain{};
  plain.fill(true);
  plain['"'] = plain['\\'] = plain['\0'] = false;
  return plain;
}();

int skipblanks(const char* s) {
  int i = 0;
  while (isblank(static_cast<unsigned char>(s[i]))) ++i;
  return i;
}

// Reads up to `most` digits of `base` after s[0]; stores their value (low 8 bits) in *result and
// returns how many there were.
int scandigits(const char* s, int base, int most, char* result) {
  int value = 0;
  int count = 0;
  for (; count < most; ++count) {
    const int c = static_cast<unsigned char>(s[count]);
    const int digit = base == 16 ? hexvalue(c) : (isdigit(c) ? c - '0' : -1);
    if (digit < 0 || digit >= base) break;
    value = value * base + digit;
  }
  *result = static_cast<char>(value & 0xFF);
  return count;
}

// The table number named by `word`: the value of its leading digits (0 when it has none), or -1
// when that is more than there are tables.
int tablenumber(const char* word) {
  int value = 0;
  for (; isdigit(static_cast<unsigned char>(*word)); ++word) {
    value = value * 10 + (*word - '0');
    if (value >= kTables) return -1;
  }
  return value;
}

// Reads the next block of the reader's source; false at its end (or where reading it failed).
bool readblock(patreader* reader) {
  if (reader->from == nullptr || reader->exhausted) return false;
  // Left uninitialized, as read() fills it (the WebAssembly build's library has no
  // make_unique_for_overwrite).
  if (reader->block == nullptr) reader->block.reset(new char[kReadBlock]);
  const std::ptrdiff_t got = reader->from->read(reader->block.get(), kReadBlock);
  if (got <= 0) {
    reader->exhausted = true;
    reader->readfailed = got < 0;
    return false;
  }
  reader->text = std::string_view(reader->block.get(), static_cast<std::size_t>(got));
  reader->at = 0;
  return true;
}

// Reads the next line as readsourceline does, at once, when its line end is among the bytes at
// hand (most lines are): false, with nothing read, when it is not.
bool readwholeline(char* l, patreader* reader, sourceline* where) {
  if (reader->at >= reader->text.size()) return false;  // (before the first block, no bytes)
  const char* s = reader->text.data() + reader->at;
  const void* newline = std::memchr(s, '\n', reader->text.size() - reader->at);
  if (newline == nullptr) return false;
  const auto length = static_cast<std::size_t>(static_cast<const char*>(newline) - s);
  std::size_t blanks = 0;
  while (blanks < length && isblank(static_cast<unsigned char>(s[blanks]))) ++blanks;
  where->line = reader->line;
  where->column = reader->column + static_cast<long long>(blanks);
  std::size_t stored = 0;
  std::size_t consumed = length + 1;  // through the line end
  if (blanks < length && s[blanks] != '%') {
    stored = std::min(length - blanks, kLineSize);
    std::memcpy(l, s + blanks, stored);
    // The character after the 512th is read and not stored, and the rest is the next line.
    if (length - blanks > kLineSize) consumed = blanks + kLineSize + 1;
  }
  l[stored] = '\0';
  where->cut = consumed <= length;
  reader->at += consumed;
  if (consumed > length) {
    ++reader->line;
    reader->column = 1;
  } else {
    reader->column += static_cast<long long>(consumed);
  }
  return true;
}

}  // namespace

int readsourceline(char* l, patreader* reader, sourceline* where) {
  if (readwholeline(l, reader, where)) return 1;
  long long& line = reader->line;
  long long& column = reader->column;
  // Every character read moves the position on; a newline starts the next physical line.
  auto next = [&] {
    const int c = reader->at < reader->text.size() || readblock(reader)
                      ? static_cast<unsigned char>(reader->text[reader->at++])
                      : EOF;
    if (c == '\n') {
      ++line;
      column = 1;
    } else if (c != EOF) {
      ++column;
    }
    return c;
  };
  where->line = line;
  where->column = column;
  int c = next();
  while (c != '\n' && c != EOF && isblank(c)) {
    where->column = column;
    c = next();
  }
  where->line = c == '\n' ? line - 1 : line;
  std::size_t stored = 0;
  if (c == '%') {
    while (c != '\n' && c != EOF) c = next();
  } else {
    // The character that ends the line, or the one after the 512th, is read and not stored.
    while (c != '\n' && c != EOF && stored < kLineSize) {
      l[stored++] = static_cast<char>(c);
      c = next();
    }
  }
  l[stored] = '\0';
  where->cut = stored == kLineSize && c != '\n' && c != EOF;
  return c == EOF ? 0 : 1;
}

int readline(char* l, patreader* reader) {
  sourceline where{};
  return readsourceline(l, reader, &where);
}

int getword(const char* s, char* d) {
  int i = skipblanks(s);
  while (iswordchar(static_cast<unsigned char>(s[i]))) *d++ = s[i++];
  *d = '\0';
  return i;
}

int scanquotedstring(const char* s, char* d, bool* closed) {
  int i = skipblanks(s);
  *closed = false;
  if (s[i] != '"') {
    *d = '\0';
    return i + 1;
  }
  ++i;
  // A string without its closing quote runs to the end of the line, and no further.
  for (;;) {
    while (kPlainInString[static_cast<unsigned char>(s[i])]) *d++ = s[i++];
    if (s[i] != '\\') break;
    // A \h with two hexadecimal digits at once: what what_escape makes of it.
    if (s[i + 1] == 'h' && hexdigit(s[i + 2]) >= 0 && hexdigit(s[i + 3]) >= 0) {
      *d++ = static_cast<char>(hexdigit(s[i + 2]) << 4 | hexdigit(s[i + 3]));
      i += 4;
      continue;
    }
    i += what_escape(s + i, d++) + 1;
  }
  *d = '\0';
  *closed = s[i] == '"';
  return *closed ? i + 1 : i;
}

int getquotedstring(const char* s, char* d) {
  bool closed = false;
  return scanquotedstring(s, d, &closed);
}

int what_escape(const char* s, char* result) {
  const char c = s[1];
  switch (c) {
    case '\0':  // a backslash that ends the line stands for itself
      *result = '\\';
      return 0;
    case 't':
      *result = '\t';
      return 1;
    case 'n':
      *result = '\n';
      return 1;
    case 'b':
      *result = '\b';
      return 1;
    case 'h': {
      // (as scandigits reads them, up to two digits)
      const int high = hexdigit(s[2]);
      if (high < 0) {
        *result = c;
        return 1;
      }
      const int low = hexdigit(s[3]);
      *result = static_cast<char>(low < 0 ? high : high << 4 | low);
      return low < 0 ? 2 : 3;
    }
    case 'd': {
      const int digits = scandigits(s + 2, 10, 3, result);
      if (digits == 0) *result = c;
      return 1 + digits;
    }
    default:
      if (isoctal(static_cast<unsigned char>(c))) return scandigits(s + 1, 8, 3, result);
      *result = c;  // the quote, the backslash and every other character stand for themselves
      return 1;
  }
}

void scanline(const char* line, patline* p) {
  p->codeat = p->textat = 0;
  p->patternclosed = p->textclosed = false;
  p->word[0] = p->argument[0] = p->pattern[0] = p->code[0] = p->action[0] = '\0';
  switch (line[0]) {
    case '\0':
      p->kind = kEmptyLine;
      return;
    case '@': {
      p->kind = kCommandLine;
      const int pos = 1 + getword(line + 1, p->word.data());
      getword(line + pos, p->argument.data());
      return;
    }
    case '"': {
      p->kind = kPatternLine;
      int pos = scanquotedstring(line, p->pattern.data(), &p->patternclosed);
      p->codeat = pos + skipblanks(line + pos);
      pos += getword(line + pos, p->code.data());
      p->textat = pos + skipblanks(line + pos);
      scanquotedstring(line + pos, p->action.data() + 1, &p->textclosed);
      // The action string is the code followed by the text; without a code it is empty.
      p->action[0] = p->code[0];
      return;
    }
    default:
      p->kind = kIllegalLine;
  }
}

commandresult applycommand(const patline& p, patreader* reader) {
  const bool restrictive = std::strcmp(p.word.data(), "rpatterns") == 0;
  if (restrictive || std::strcmp(p.word.data(), "patterns") == 0) {
    const int table = tablenumber(p.argument.data());
    if (table < 0) return kIllegalTable;
    reader->table = table;
    reader->restrictive[static_cast<std::size_t>(table)] = restrictive;
    return kNextLine;
  }
  if (std::strcmp(p.word.data(), "end") == 0) return kEndOfTables;
  return kUnknownCommand;
}

bool readpatline(patreader* reader, patstep* step) {
  if (reader->done) return false;
  const int notEOF = readsourceline(step->text.data(), reader, &step->where);
  scanline(step->text.data(), &step->scanned);
  step->command = kNextLine;
  if (step->scanned.kind == kCommandLine && !reader->ended) {
    step->command = applycommand(step->scanned, reader);
    if (step->command == kEndOfTables) reader->ended = true;
  }
  // The last line, the one that ends at the end of the file, is still handled.
  if (notEOF == 0) reader->done = true;
  return true;
}

}  // namespace velk::detail
