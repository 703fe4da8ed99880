// Tested by patfile_test.cc.
#include "patfile.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <new>
#include <utility>

#include "ascii.h"
#include "growarray.h"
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

// The pattern file is read a character at a time; the program has one thread, so the stream
// needs no locking.
int nextchar(std::FILE* stream) { return getc_unlocked(stream); }

}  // namespace

int readsourceline(char* l, patreader* reader, sourceline* where) {
  long long& line = reader->line;
  long long& column = reader->column;
  // Every character read moves the position on; a newline starts the next physical line.
  auto next = [&] {
    const int c = nextchar(reader->stream);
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

int readline(char* l, std::FILE* stream) {
  patreader reader{stream};
  sourceline where{};
  return readsourceline(l, &reader, &where);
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
  while (s[i] != '"' && s[i] != '\0') {
    if (s[i] == '\\') {
      i += what_escape(s + i, d++) + 1;
    } else {
      *d++ = s[i++];
    }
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

commandresult applycommand(const patline& p, int* currentpat) {
  const bool restrictive = std::strcmp(p.word.data(), "rpatterns") == 0;
  if (restrictive || std::strcmp(p.word.data(), "patterns") == 0) {
    const int table = tablenumber(p.argument.data());
    if (table < 0) return kIllegalTable;
    *currentpat = table;
    pat[table].r = restrictive ? 1 : 0;
    return kNextLine;
  }
  if (std::strcmp(p.word.data(), "end") == 0) return kEndOfTables;
  return kUnknownCommand;
}

namespace {

// Action strings are many and small, and live as long as the process: they are copied one after
// another into blocks, one allocation for many strings.
struct stringblock {
  static constexpr std::size_t kSize = std::size_t{1} << 16;  // room for the longest, and more
  stringblock* previous;
  std::size_t used;
  std::array<char, kSize> text;
};
static_assert(stringblock::kSize > kLineSize + 2, "a block holds the longest action string");

stringblock* neweststrings = nullptr;

// Hands back the string just kept, which nothing will use.
void unkeeplast(const char* a) {
  neweststrings->used = static_cast<std::size_t>(a - neweststrings->text.data());
}

}  // namespace

const char* keepactionstring(const char* a) {
  const std::size_t size = std::strlen(a) + 1;
  if (neweststrings == nullptr || stringblock::kSize - neweststrings->used < size) {
    auto* block = new (std::nothrow) stringblock;
    if (block == nullptr) fatal(kExitMemory, "Error: cannot allocate\n");
    block->previous = neweststrings;
    block->used = 0;
    neweststrings = block;
  }
  char* kept = neweststrings->text.data() + neweststrings->used;
  std::memcpy(kept, a, size);
  neweststrings->used += size;
  return kept;
}

void releaseactionstrings() {
  while (neweststrings != nullptr) delete std::exchange(neweststrings, neweststrings->previous);
}

const char* storepattern(const patline& p, int currentpat) {
  // A pattern longer than the window can never match: its nodes would only take memory and
  // loading time. One that is empty or already present is not stored either; nothing will use
  // its action string, which goes back at once.
  if (std::strlen(p.pattern.data()) > kWindowSize) return nullptr;
  const char* action = keepactionstring(p.action.data());
  const int stored = PSTinsert(&pat[currentpat].t, p.pattern.data(), action);
  if (stored == kNoMemory) fatal(kExitMemory, "Error: cannot allocate\n");
  if (stored == 0) {
    unkeeplast(action);
    return nullptr;
  }
  return action;
}

void failcommand(commandresult result, const patline& p) {
  if (result == kIllegalTable) {
    fatal(kExitUsage, "Error: illegal table number %s\n", p.argument.data());
  }
  fatal(kExitUsage, "Error: unknown command %s\n", p.word.data());
}

void reportillegalline(const char* line) {
  std::fprintf(stderr, "Error: illegal line '%s' in %s\nI will forget it\n", line, patfilename);
}

bool readpatline(patreader* reader, patstep* step) {
  if (reader->stream == nullptr) return false;
  const int notEOF = readsourceline(step->text.data(), reader, &step->where);
  scanline(step->text.data(), &step->scanned);
  step->command = kNextLine;
  if (step->scanned.kind == kCommandLine && !reader->ended) {
    step->command = applycommand(step->scanned, &reader->table);
    if (step->command == kEndOfTables) reader->ended = true;
  }
  // The last line, the one that ends at the end of the file, is still handled: the stream is
  // let go only once it has been returned.
  if (notEOF == 0) reader->stream = nullptr;
  return true;
}

namespace {

// The pattern lines of a file, kept until the whole file has been read and then stored in an
// order that keeps the tree's insertions local: sorted by table and by their first eight
// characters, patterns that share a beginning are stored one after another, and each finds the
// nodes of that beginning still in the cache, where the file's order would send every one to
// nodes all over the tree. The tree comes out the same in any order (a level's shape depends
// only on its elements); what the order must keep is that the first of two lines with the same
// pattern is stored first, so equal keys keep the file's order.
class patternbatch {
 public:
  void add(const patline& p, int table) {
    const std::size_t length = std::strlen(p.pattern.data());
    if (length > kWindowSize) return;  // it can never match: not stored
    const std::size_t at = patterns.grow(length + 1);
    std::memcpy(patterns.data + at, p.pattern.data(), length + 1);
    lines.push(line{sortkey(p.pattern.data()), table, at, keepactionstring(p.action.data())});
  }

  void store() {
    std::sort(lines.data, lines.data + lines.size, [](const line& a, const line& b) {
      if (a.table != b.table) return a.table < b.table;
      if (a.key != b.key) return a.key < b.key;
      return a.pattern < b.pattern;  // the file's order
    });
    // An action string left unused by a pattern already present stays kept: it is small.
    for (std::size_t k = 0; k < lines.size; ++k) {
      const line& l = lines.data[k];
      if (PSTinsert(&pat[l.table].t, patterns.data + l.pattern, l.action) == kNoMemory) {
        fatal(kExitMemory, "Error: cannot allocate\n");
      }
    }
  }

 private:
  struct line {
    std::uint64_t key;
    int table;
    std::size_t pattern;  // where it is in `patterns`
    const char* action;
  };

  // The first eight characters, the first the most significant.
  static std::uint64_t sortkey(const char* p) {
    std::uint64_t key = 0;
    for (int i = 0; i < 8; ++i) {
      key = key << 8 | static_cast<unsigned char>(*p);
      if (*p != '\0') ++p;
    }
    return key;
  }

  growarray<char> patterns;
  growarray<line> lines;
};

}  // namespace

void parsetables(std::FILE* patfile) {
  patreader reader{patfile};
  patstep step;
  patternbatch batch;
  while (!reader.ended && readpatline(&reader, &step)) {
    switch (step.scanned.kind) {
      case kEmptyLine:
        break;
      case kCommandLine:
        if (step.command != kNextLine && step.command != kEndOfTables) {
          failcommand(step.command, step.scanned);
        }
        break;
      case kPatternLine:
        batch.add(step.scanned, reader.table);
        break;
      case kIllegalLine:
        reportillegalline(step.text.data());
    }
  }
  batch.store();
}

}  // namespace velk
