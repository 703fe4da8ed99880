// Tested by patfile_test.cc.
#include <array>
#include <cstring>
#include <new>

#include "ascii.h"
#include "velk.h"

namespace velk {

patterntree pat[kTables] = {};

namespace {

bool isoctal(int c) { return c >= '0' && c <= '7'; }

int hexvalue(int c) {
  if (isdigit(c)) return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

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

using Line = std::array<char, kLineSize + 1>;

// "@patterns N" / "@rpatterns N" / "@end"; returns false on "@end".
bool parsecommand(const char* line, int* currentpat) {
  Line command;
  int pos = 1 + getword(line + 1, command.data());
  const bool restrictive = std::strcmp(command.data(), "rpatterns") == 0;
  if (restrictive || std::strcmp(command.data(), "patterns") == 0) {
    getword(line + pos, command.data());
    const int table = tablenumber(command.data());
    if (table < 0) fatal(kExitUsage, "Error: illegal table number %s\n", command.data());
    *currentpat = table;
    pat[table].r = restrictive ? 1 : 0;
    return true;
  }
  if (std::strcmp(command.data(), "end") == 0) return false;
  fatal(kExitUsage, "Error: unknown command %s\n", command.data());
}

// "pattern" code "text": the action string is the code's first character followed by the
// decoded text, in a block of its own that the table's tree adopts.
void parsepattern(const char* line, int currentpat) {
  Line pattern;
  Line command;
  Line action;
  int pos = getquotedstring(line, pattern.data());
  pos += getword(line + pos, command.data());
  getquotedstring(line + pos, action.data() + 1);
  action[0] = command[0];
  const std::size_t length = std::strlen(action.data());
  char* block = new (std::nothrow) char[length + 1];
  if (block == nullptr) fatal(kExitMemory, "Error: cannot allocate\n");
  std::memcpy(block, action.data(), length + 1);
  // A pattern that is empty or already present is not stored; nothing else will ever use its
  // block, so it goes back at once.
  if (PSTinsert(&pat[currentpat].t, pattern.data(), block) == 0) delete[] block;
}

// The pattern file is read a character at a time; the program has one thread, so the stream
// needs no locking.
int nextchar(std::FILE* stream) { return getc_unlocked(stream); }

}  // namespace

int readline(char* l, std::FILE* stream) {
  int c = nextchar(stream);
  while (c != '\n' && c != EOF && isblank(c)) c = nextchar(stream);
  std::size_t stored = 0;
  if (c == '%') {
    while (c != '\n' && c != EOF) c = nextchar(stream);
  } else {
    // The character that ends the line, or the one after the 512th, is read and not stored.
    while (c != '\n' && c != EOF && stored < kLineSize) {
      l[stored++] = static_cast<char>(c);
      c = nextchar(stream);
    }
  }
  l[stored] = '\0';
  return c == EOF ? 0 : 1;
}

int getword(const char* s, char* d) {
  int i = skipblanks(s);
  while (iswordchar(static_cast<unsigned char>(s[i]))) *d++ = s[i++];
  *d = '\0';
  return i;
}

int getquotedstring(const char* s, char* d) {
  int i = skipblanks(s);
  if (s[i] != '"') {
    *d = '\0';
    return i + 1;
  }
  ++i;
  // A string without its closing quote runs to the end of the line, and no further.
  while (s[i] != '"' && s[i] != '\0') {
    if (s[i] == '\\') {
      i += what_escape(s + i, d++) + 1;
    } else {
      *d++ = s[i++];
    }
  }
  *d = '\0';
  return s[i] == '"' ? i + 1 : i;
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
    case 'h':
    case 'd': {
      const int digits = scandigits(s + 2, c == 'h' ? 16 : 10, c == 'h' ? 2 : 3, result);
      if (digits == 0) *result = c;
      return 1 + digits;
    }
    default:
      if (isoctal(static_cast<unsigned char>(c))) return scandigits(s + 1, 8, 3, result);
      *result = c;  // the quote, the backslash and every other character stand for themselves
      return 1;
  }
}

void parsetables(std::FILE* patfile) {
  int currentpat = 0;
  Line line;
  int notEOF = 1;
  while (notEOF != 0) {
    notEOF = readline(line.data(), patfile);
    switch (line[0]) {
      case '\0':
        break;
      case '@':
        if (!parsecommand(line.data(), &currentpat)) return;
        break;
      case '"':
        parsepattern(line.data(), currentpat);
        break;
      default:
        std::fprintf(stderr, "Error: illegal line '%s' in %s\nI will forget it\n", line.data(),
                     patfilename);
    }
  }
}

}  // namespace velk
