// velkcheck: checks a pattern file the way velk reads it, or traces a translation.
//
//   velkcheck [-p patfile]               diagnostics as FILE:LINE:COLUMN: error|warning|note: text
//   velkcheck [-p patfile] -t infile     one line per decision of the translation
//
// Tested by the cases in tests/check.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "patfile.h"
#include "velk.h"
#include "version.h"

namespace {

using namespace velk;

constexpr int kCheckClean = 0;
constexpr int kCheckErrors = 1;
constexpr int kCheckCannotRead = 2;

constexpr const char* kUsage =
    "usage: velkcheck [-p patfile]\n"
    "       velkcheck [-p patfile] -c [-u] [--coverage] infile...\n"
    "       velkcheck [-p patfile] -t infile [--reports [-C N]]\n"
    "       velkcheck [-p patfile] -T casefile\n"
    "       velkcheck [-p patfile] --invert\n"
    "       velkcheck [-p patfile] --roundtrip reverse.pat infile...\n"
    "       velkcheck --help | --version\n";

[[noreturn]] void checkusage() {
  std::fputs(kUsage, stderr);
  std::exit(kCheckCannotRead);
}

// A character as it would be written in a pattern file's quoted string.
std::string escaped(const char* text, std::size_t length) {
  std::string out;
  for (std::size_t i = 0; i < length; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c < 32 || c > 126) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\h%02X", c);
      out += hex;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

struct diagnostic {
  long long line;
  long long column;
  const char* severity;  // "error", "warning" or "note"
  std::string text;
};

// A pattern line's switch to another table, checked once all tables are known.
struct tableswitch {
  long long line;
  long long column;
  int table;
};

// Reads the pattern file with the reader's own steps, storing the patterns as velk would, and
// collects what is worth telling its author. Keeps going after errors that would end velk, so
// that one run shows them all.
struct checker {
  std::vector<diagnostic> found;
  std::vector<tableswitch> switches;
  std::map<const char*, long long> definedat;  // action string -> its pattern's line
  std::array<std::map<std::string, long long>, kTables> patterns;  // pattern -> first line
  bool errors = false;

  void report(long long line, long long column, const char* severity, std::string text) {
    if (std::strcmp(severity, "error") == 0) errors = true;
    found.push_back(diagnostic{line, column, severity, std::move(text)});
  }

  void checkpattern(const char* line, const sourceline& where, const patline& p, int table) {
    const long long codecolumn = where.column + p.codeat;
    const std::string pattern = p.pattern.data();
    if (!p.patternclosed) {
      report(where.line, where.column, "warning",
             "pattern without its closing quote: it runs to the end of the line");
    }
    if (line[p.textat] == '"' && !p.textclosed) {
      report(where.line, where.column + p.textat, "warning",
             "replacement without its closing quote: it runs to the end of the line");
    }
    const char code = p.code[0];
    if (code == '\0') {
      report(where.line, codecolumn, "error",
             "no command word: the pattern ends the translation with an internal error when "
             "it matches");
    } else if (std::strchr("p0123456789fecstT", code) == nullptr) {
      report(where.line, codecolumn, "error",
             std::string("unknown action code '") + code +
                 "': the pattern ends the translation with an internal error when it matches");
    }
    if (pattern.empty()) {
      report(where.line, where.column, "warning", "empty pattern: it is not stored");
      return;
    }
    if (pattern.size() > kWindowSize) {
      report(where.line, where.column, "warning",
             "pattern of " + std::to_string(pattern.size()) +
                 " bytes: longer than 50, it never matches");
      storepattern(p, table);  // as velk does, which keeps nothing of it
      return;
    }
    if ((code == 'c' || code == 's') && pattern[0] != '%') {
      report(where.line, codecolumn, "warning",
             std::string("code ") + code +
                 " on a pattern that does not begin with \"%\": its first character is "
                 "handled as unmatched");
    }
    if ((code == 't' || code == 'T') && pattern[0] != '\\') {
      report(where.line, codecolumn, "warning",
             std::string("code ") + code +
                 " on a pattern that does not begin with \"\\\": its first character is "
                 "handled as unmatched");
    }
    if (code >= '0' && code <= '9') switches.push_back({where.line, codecolumn, code - '0'});

    const char* stored = storepattern(p, table);
    if (stored != nullptr) {
      definedat[stored] = where.line;
      patterns[static_cast<std::size_t>(table)][pattern] = where.line;
    } else {
      report(where.line, where.column, "warning",
             "duplicate pattern in table " + std::to_string(table) + ": the definition at line " +
                 std::to_string(patterns[static_cast<std::size_t>(table)][pattern]) + " wins");
    }
  }

  void checkcommand(const sourceline& where, const patline& p, commandresult result) {
    switch (result) {
      case kNextLine:
      case kEndOfTables:
        break;
      case kIllegalTable:
        report(where.line, where.column, "error",
               std::string("illegal table number ") + p.argument.data() + ": tables are 0-9");
        break;
      case kUnknownCommand:
        report(where.line, where.column, "error",
               std::string("unknown command '") + p.word.data() +
                   "': the commands are @patterns, @rpatterns and @end");
    }
  }

  void read(std::FILE* stream) {
    patreader reader{stream};
    patstep step;
    bool notedend = false;
    while (readpatline(&reader, &step)) {
      const sourceline& where = step.where;
      if (where.cut) {
        report(where.line, where.column + static_cast<long long>(kLineSize), "warning",
               "line cut at 512 characters: the next one is lost and the rest is read as a "
               "line of its own");
      }
      const bool endline = step.scanned.kind == kCommandLine && step.command == kEndOfTables;
      if (reader.ended && !endline) {
        if (step.scanned.kind != kEmptyLine && !notedend) {
          report(where.line, where.column, "note", "text after @end is not read");
          notedend = true;
        }
        continue;
      }
      switch (step.scanned.kind) {
        case kEmptyLine:
          break;
        case kCommandLine:
          checkcommand(where, step.scanned, step.command);
          break;
        case kPatternLine:
          checkpattern(step.text.data(), where, step.scanned, reader.table);
          break;
        case kIllegalLine:
          report(where.line, where.column, "error",
                 "illegal line: not a comment, a command or a pattern line; velk reports it "
                 "and forgets it");
      }
    }
    for (const tableswitch& s : switches) {
      const patterntree& target = pat[static_cast<std::size_t>(s.table)];
      if (target.t == nullptr && target.r == 0) {
        report(s.line, s.column, "warning",
               "switch to table " + std::to_string(s.table) +
                   ", which holds no patterns and is not restrictive: there everything is "
                   "copied");
      }
    }
  }
};

int openorsayso(const char* name);

int lint() {
  const int fd = openorsayso(patfilename);
  std::FILE* stream = fd < 0 ? nullptr : fdopen(fd, "r");
  if (stream == nullptr) return kCheckCannotRead;
  checker check;
  check.read(stream);
  const bool readfailed = std::ferror(stream) != 0;
  std::fclose(stream);
  if (readfailed) {
    std::fprintf(stderr, "%s: can't read %s\n", progname, patfilename);
    return kCheckCannotRead;
  }
  std::stable_sort(check.found.begin(), check.found.end(),
                   [](const diagnostic& a, const diagnostic& b) {
                     return a.line != b.line ? a.line < b.line : a.column < b.column;
                   });
  for (const diagnostic& d : check.found) {
    std::printf("%s:%lld:%lld: %s: %s\n", patfilename, d.line, d.column, d.severity,
                d.text.c_str());
  }
  return check.errors ? kCheckErrors : kCheckClean;
}

// ---- What velk's run needs: its tables, its messages, its stops.

// A pattern line of the pattern file as velk stored it (or did not).
struct patternline {
  long long line;
  int table;
  const char* action;  // null: not stored (empty, a duplicate, or longer than the window)
  std::string pattern;
  std::string code;  // the line's action string: its code, then its text
};

// The pattern file read as velk reads it, up to where velk stops reading it.
struct loaded {
  std::map<const char*, long long> definedat;  // action string -> its pattern's line
  std::vector<patternline> patterns;
  std::vector<diagnostic> problems;  // what velk reports about the pattern file
  bool stops = false;                // velk would end there, with the last problem
  std::string messages;              // velk's own messages about it, as it writes them
};

// Opens `name` for reading as the library does, but says why it cannot.
int openorsayso(const char* name) {
  const int fd = open(name, O_RDONLY | O_CLOEXEC);
  struct stat s {};
  if (fd >= 0 && fstat(fd, &s) == 0 && S_ISDIR(s.st_mode)) {
    close(fd);
    std::fprintf(stderr, "%s: can't open %s: %s\n", progname, name, std::strerror(EISDIR));
    return -1;
  }
  if (fd < 0) std::fprintf(stderr, "%s: can't open %s: %s\n", progname, name, std::strerror(errno));
  return fd;
}

// The contents of the file in memory `fd` from byte `from` on.
std::string readfrom(int fd, off_t from) {
  std::string text;
  std::array<char, 4096> block;
  for (;;) {
    const ssize_t got = pread(fd, block.data(), block.size(), from);
    if (got <= 0) break;
    text.append(block.data(), static_cast<std::size_t>(got));
    from += got;
  }
  return text;
}

// velk's messages, caught from standard error (descriptor 2, which the library writes to) in a
// file in memory while a translation runs.
struct messagecapture {
  int memory = memfd_create("velkcheck-messages", MFD_CLOEXEC);
  int saved = -1;
  off_t seen = 0;

  void begin() {
    std::fflush(stderr);
    saved = dup(STDERR_FILENO);
    dup2(memory, STDERR_FILENO);
  }
  void end() {
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
  }
  // What velk has written since the last call.
  std::string fresh() {
    std::string text = readfrom(memory, seen);
    seen += static_cast<off_t>(text.size());
    return text;
  }
  ~messagecapture() { close(memory); }
};

// velk's fatal errors end a translation, not velkcheck, while `catching` is set.
struct stopped {
  int status;
  std::string message;
};
bool catching = false;

std::string formatted(const char* format, va_list args) {
  va_list again;
  va_copy(again, args);
  const int length = std::vsnprintf(nullptr, 0, format, args);
  std::string text(static_cast<std::size_t>(std::max(length, 0)), '\0');
  std::vsnprintf(text.data(), text.size() + 1, format, again);
  va_end(again);
  return text;
}

loaded loadtables() {
  loaded result;
  messagecapture capture;
  std::FILE* stream = nullptr;
  {
    const int fd = openorsayso(patfilename);
    if (fd < 0 || (stream = fdopen(fd, "r")) == nullptr) std::exit(kCheckCannotRead);
  }
  capture.begin();
  patreader reader{stream};
  patstep step;
  std::string stopmessage;
  while (!reader.ended && !result.stops && readpatline(&reader, &step)) {
    const sourceline& where = step.where;
    if (step.scanned.kind == kPatternLine) {
      const char* stored = storepattern(step.scanned, reader.table);
      if (stored != nullptr) result.definedat[stored] = where.line;
      result.patterns.push_back({where.line, reader.table, stored, step.scanned.pattern.data(),
                                 step.scanned.action.data()});
    } else if (step.scanned.kind == kIllegalLine) {
      reportillegalline(step.text.data());
      result.problems.push_back(
          {where.line, where.column, "error",
           std::string("illegal line '") + step.text.data() + "': velk reports it and forgets it"});
    } else if (step.scanned.kind == kCommandLine && step.command != kNextLine &&
               step.command != kEndOfTables) {
      catching = true;
      try {
        failcommand(step.command, step.scanned);
      } catch (const stopped& s) {
        stopmessage = s.message;
        std::string text = s.message;
        if (!text.empty() && text.back() == '\n') text.pop_back();
        result.problems.push_back({where.line, where.column, "error", text + ": velk stops here"});
      }
      catching = false;
      result.stops = true;
    }
  }
  const bool readfailed = std::ferror(stream) != 0;
  std::fclose(stream);
  capture.end();
  result.messages = capture.fresh() + stopmessage;
  if (readfailed) {
    std::fprintf(stderr, "%s: can't read %s\n", progname, patfilename);
    std::exit(kCheckCannotRead);
  }
  return result;
}

// The escaped text of a pattern file's quoted string, for what velk writes or matches.
std::string quoted(const std::string& text) { return escaped(text.data(), text.size()); }

// What the translation has written to the file in memory `outfile` since the last call.
std::string takewritten() {
  flushoutput();
  std::string text = readfrom(outfile, 0);
  // The next step's text is written over this one's.
  if (ftruncate(outfile, 0) != 0 || lseek(outfile, 0, SEEK_SET) != 0) {
    fatal(kExitFile, "%s: can't write the trace\n", progname);
  }
  return text;
}

bool isknowncode(char code) { return code != '\0' && std::strchr("p0123456789fecstT", code); }

// A decision as a trace line shows it, after `where` (the input's name and position).
std::string describe(const tracestep& step, const std::string& written,
                     const std::map<const char*, long long>& definedat) {
  std::string text =
      "table " + std::to_string(step.table) + ": \"" + escaped(step.matched, step.length) + "\" ";
  if (step.action == nullptr) {
    text += "unmatched";
  } else {
    const std::string at =
        std::string(patfilename) + ":" + std::to_string(definedat.at(step.action));
    text += step.action[0] == '\0' ? "(no code) (" + at + ")"
                                   : std::string(1, step.action[0]) + " (" + at + ")";
  }
  return text + " -> \"" + quoted(written) + "\"";
}

// True when the decision makes velk write a message (or stop).
bool reports(const tracestep& step) {
  if (step.action == nullptr) return pat[static_cast<std::size_t>(step.table)].r != 0;
  return step.action[0] == 'e' || !isknowncode(step.action[0]);
}

// Runs velk's loop over the input open on `fd` with `step` called after each decision, velk's
// messages caught, and velk's stops caught; returns the message of the stop, if any.
template <typename Step>
std::string translate(int fd, int output, Step step, messagecapture* capture) {
  static Step* current = nullptr;
  current = &step;
  infile = fd;
  outfile = output;
  resetinput();
  tracer = [](const tracestep& s) { (*current)(s); };
  capture->begin();
  catching = true;
  std::string stop;
  try {
    velk::velk();
  } catch (const stopped& s) {
    stop = s.message;
  }
  catching = false;
  flushoutput();
  capture->end();
  tracer = nullptr;
  return stop;
}

// ---- The trace: -t infile [--reports [-C N]].

struct traceoptions {
  bool reportsonly = false;
  std::size_t context = 0;
};

int trace(const char* input, const traceoptions& options) {
  loaded tables = loadtables();
  std::fputs(tables.messages.c_str(), stdout);  // velk's messages, in their places
  if (tables.stops) return kExitUsage;
  preparetranslation();
  const int fd = openorsayso(input);
  if (fd < 0) return kExitFile;
  messagecapture capture;
  const int output = memfd_create("velkcheck-trace", MFD_CLOEXEC);
  std::deque<std::string> before;  // the last decisions not shown, for context
  std::size_t after = 0;           // decisions still to show after a report
  bool shownany = false;
  bool skipped = false;
  auto show = [&](const tracestep& step) {
    const std::string written = takewritten();
    const std::string messages = capture.fresh();
    std::string line = std::string(input) + ":" + std::to_string(step.line) + ":" +
                       std::to_string(step.column) + ": " +
                       describe(step, written, tables.definedat);
    if (!options.reportsonly) {
      std::fputs(messages.c_str(), stdout);
      std::puts(line.c_str());
      return;
    }
    if (reports(step)) {
      if (skipped && shownany) std::puts("--");
      for (const std::string& context : before) std::puts(context.c_str());
      before.clear();
      std::fputs(messages.c_str(), stdout);
      std::puts(line.c_str());
      shownany = true;
      skipped = false;
      after = options.context;
    } else if (after > 0) {
      std::puts(line.c_str());
      --after;
    } else {
      before.push_back(line);
      if (before.size() > options.context) {
        before.pop_front();
        skipped = true;
      }
    }
  };
  const std::string stop = translate(fd, output, show, &capture);
  std::fputs(capture.fresh().c_str(), stdout);  // the mode warning at the end
  std::fputs(stop.c_str(), stdout);
  const bool readfailed = inputfailed();
  close(fd);
  close(output);
  outfile = -1;
  if (!stop.empty()) return kExitInternal;
  if (readfailed) {
    std::printf("%s: can't read %s\n", progname, input);
    return kExitFile;
  }
  return kExitSuccess;
}

// ---- The check of a run: -c infile... [-u] [--coverage].

// A character named readably: printable ASCII as itself, a valid UTF-8 sequence as one
// character with its code point, any other byte in hexadecimal.
std::string charactername(const unsigned char* bytes, std::size_t length) {
  if (length == 1 && bytes[0] >= 0x20 && bytes[0] < 0x7F)
    return std::string("'") + char(bytes[0]) + "'";
  if (length == 1) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "\\h%02X", bytes[0]);
    return hex;
  }
  unsigned code = bytes[0] & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) code = code << 6 | (bytes[i] & 0x3F);
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", code);
  return std::string(name) + " '" + std::string(reinterpret_cast<const char*>(bytes), length) + "'";
}

// The length of the valid UTF-8 sequence of two to four bytes that `p` (holding `n` bytes)
// begins with, or 0.
std::size_t utf8length(const unsigned char* p, std::size_t n) {
  const unsigned c = p[0];
  std::size_t length = c >= 0xC2 && c <= 0xDF   ? 2
                       : c >= 0xE0 && c <= 0xEF ? 3
                       : c >= 0xF0 && c <= 0xF4 ? 4
                                                : 0;
  if (length == 0 || length > n) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((p[i] & 0xC0) != 0x80) return 0;
  }
  // Overlong forms, surrogates and code points past U+10FFFF are not characters.
  if ((c == 0xE0 && p[1] < 0xA0) || (c == 0xED && p[1] >= 0xA0) || (c == 0xF0 && p[1] < 0x90) ||
      (c == 0xF4 && p[1] >= 0x90)) {
    return 0;
  }
  return length;
}

// The encoding the first bytes of a text look like when it holds zero bytes: UTF-32 or UTF-16
// with their byte order (by the byte order mark, or by where the zeros of ASCII text fall);
// empty when they look like neither.
std::string zeroencoding(const unsigned char* b, std::size_t n) {
  // With a byte order mark, iconv's plain name reads the order from the mark.
  if (n >= 4 && b[0] == 0xFF && b[1] == 0xFE && b[2] == 0 && b[3] == 0) return "UTF-32";
  if (n >= 4 && b[0] == 0 && b[1] == 0 && b[2] == 0xFE && b[3] == 0xFF) return "UTF-32";
  if (n >= 2 && ((b[0] == 0xFF && b[1] == 0xFE) || (b[0] == 0xFE && b[1] == 0xFF))) return "UTF-16";
  if (n >= 4 && b[0] != 0 && b[1] == 0 && b[2] == 0 && b[3] == 0) return "UTF-32LE";
  if (n >= 4 && b[0] == 0 && b[1] == 0 && b[2] == 0 && b[3] != 0) return "UTF-32BE";
  if (n >= 4 && b[0] != 0 && b[1] == 0 && b[2] != 0 && b[3] == 0) return "UTF-16LE";
  if (n >= 4 && b[0] == 0 && b[1] != 0 && b[2] == 0 && b[3] != 0) return "UTF-16BE";
  return "";
}

// After a run over the regular file open on `fd` (read from its start): what a zero byte that
// ended the input left untranslated, as a report's text; empty when nothing followed it.
std::string untranslatedafterzero(int fd) {
  long long line = 0;
  const long long zero = zerobyteat(&line);
  struct stat s {};
  if (zero < 0 || fstat(fd, &s) != 0 || !S_ISREG(s.st_mode) || s.st_size <= zero) return "";
  std::string text =
      "input ends at a zero byte: " + std::to_string(s.st_size - zero) + " bytes not translated";
  std::array<unsigned char, 4> first{};
  const ssize_t got = pread(fd, first.data(), first.size(), 0);
  const std::string encoding =
      zeroencoding(first.data(), got > 0 ? static_cast<std::size_t>(got) : 0);
  if (!encoding.empty()) {
    text += " (the text looks like " + encoding + ": convert it to UTF-8 first, as iconv -f " +
            encoding + " -t UTF-8 does)";
  }
  return text;
}

enum reportkind { kIllegal, kCopied, kOther };

// One report of a run, in the order the translation makes them.
struct report {
  reportkind kind;
  long long line;
  long long column;
  long long offset;
  std::array<unsigned char, 4> bytes;  // a character's bytes (the window's first four)
  std::size_t available;               // how many of them the window held
  std::size_t length;                  // of the character: 1, or that of its UTF-8 sequence
  const char* severity;
  std::string text;  // kOther: the whole text
};

// A character reported, for the summary.
struct tally {
  long long count = 0;
  std::string first;  // where it was first reported
};

struct checkoptions {
  bool unmatched = false;
  bool coverage = false;
};

// Reports of consecutive bytes that together are one UTF-8 character become one report.
std::vector<report> joinutf8(std::vector<report> reports) {
  std::vector<report> joined;
  for (std::size_t i = 0; i < reports.size(); ++i) {
    report r = reports[i];
    if (r.kind != kOther) {
      const std::size_t length = utf8length(r.bytes.data(), r.available);
      bool whole = length > 1 && i + length <= reports.size();
      for (std::size_t k = 1; whole && k < length; ++k) {
        const report& next = reports[i + k];
        whole = next.kind == r.kind && next.offset == r.offset + static_cast<long long>(k);
      }
      if (whole) {
        r.length = length;
        i += length - 1;
      }
    }
    joined.push_back(r);
  }
  return joined;
}

// True for the characters that -u reports when copied: anything TeX or a reader may choke on,
// not printable ASCII nor the blanks of a line.
bool worthnoting(unsigned char c) {
  return !((c >= 0x20 && c < 0x7F) || c == '\t' || c == '\n' || c == '\r');
}

int check(const std::vector<const char*>& inputs, const checkoptions& options) {
  loaded tables = loadtables();
  bool found = false;
  for (const diagnostic& d : tables.problems) {
    std::printf("%s:%lld:%lld: %s: %s\n", patfilename, d.line, d.column, d.severity,
                d.text.c_str());
    found = true;
  }
  if (tables.stops) return kCheckErrors;
  preparetranslation();
  std::map<std::string, tally> summary;
  std::vector<std::string> order;  // the characters of the summary, as first reported
  std::map<const char*, long long> fired;
  bool cannotrun = false;
  messagecapture capture;
  const int output = open("/dev/null", O_WRONLY | O_CLOEXEC);
  for (const char* input : inputs) {
    const int fd = openorsayso(input);
    if (fd < 0) {
      cannotrun = true;
      continue;
    }
    std::vector<report> reports;
    int mode = 0;
    const tracestep* last = nullptr;
    tracestep laststep{};
    auto note = [&](const tracestep& step) {
      laststep = step;
      last = &laststep;
      report r{};
      r.line = step.line;
      r.column = step.column;
      r.offset = step.offset;
      r.available = std::min<std::size_t>(4, step.window);
      std::memcpy(r.bytes.data(), step.matched, r.available);
      r.length = 1;
      if (step.action == nullptr) {
        const bool restrictive = pat[static_cast<std::size_t>(step.table)].r != 0;
        if (restrictive || (options.unmatched && worthnoting(r.bytes[0]))) {
          r.kind = restrictive ? kIllegal : kCopied;
          reports.push_back(r);
        }
        return;
      }
      ++fired[step.action];
      const char code = step.action[0];
      const std::string at = std::string(" (") + patfilename + ":" +
                             std::to_string(tables.definedat.at(step.action)) + ")";
      r.kind = kOther;
      if (code == 'e') {
        r.severity = "error";
        r.text = std::string(step.action + 1) + at;
        reports.push_back(r);
      } else if (!isknowncode(code)) {
        r.severity = "error";
        r.text = (code == '\0' ? std::string("pattern without a code")
                               : std::string("unknown action code '") + code + "'") +
                 at + ": velk stops here with \"Internal error: unknown action\"";
        reports.push_back(r);
      } else if (code >= '0' && code <= '9') {
        mode = code - '0';
      }
    };
    const std::string stop = translate(fd, output, note, &capture);
    capture.fresh();  // velk's own messages: what they say is reported above, with places
    long long endline = 1;
    long long endcolumn = 1;
    traceend(&endline, &endcolumn);
    if (!stop.empty() &&
        (last == nullptr || last->action == nullptr || isknowncode(last->action[0]))) {
      // A stop other than an unknown code: the push-back stack.
      std::string text = stop;
      if (!text.empty() && text.back() == '\n') text.pop_back();
      reports.push_back(
          {kOther, endline, endcolumn, 0, {}, 0, 0, "error", text + ": velk stops here"});
    }
    if (stop.empty() && inputfailed()) {
      reports.push_back({kOther,
                         endline,
                         endcolumn,
                         0,
                         {},
                         0,
                         0,
                         "error",
                         std::string("can't read ") + input + ": velk stops here with status 2"});
    }
    if (stop.empty() && mode != 0) {
      reports.push_back({kOther,
                         endline,
                         endcolumn,
                         0,
                         {},
                         0,
                         0,
                         "warning",
                         "mode = " + std::to_string(mode) + " at end of file"});
    }
    if (stop.empty()) {
      if (const std::string lost = untranslatedafterzero(fd); !lost.empty()) {
        reports.push_back({kOther, endline, endcolumn, 0, {}, 0, 0, "error", lost});
      }
    }
    close(fd);
    for (const report& r : joinutf8(std::move(reports))) {
      const std::string place =
          std::string(input) + ":" + std::to_string(r.line) + ":" + std::to_string(r.column);
      found = true;
      if (r.kind == kOther) {
        std::printf("%s: %s: %s\n", place.c_str(), r.severity, r.text.c_str());
        continue;
      }
      const std::string name = charactername(r.bytes.data(), r.length);
      if (r.kind == kIllegal) {
        std::printf("%s: error: illegal character %s\n", place.c_str(), name.c_str());
      } else {
        std::printf("%s: note: unmatched character %s copied\n", place.c_str(), name.c_str());
      }
      tally& t = summary[name];
      if (t.count++ == 0) {
        t.first = place;
        order.push_back(name);
      }
    }
  }
  close(output);
  outfile = -1;
  if (!order.empty()) {
    std::printf("summary: %zu distinct character%s reported\n", order.size(),
                order.size() == 1 ? "" : "s");
    for (const std::string& name : order) {
      const tally& t = summary[name];
      std::printf("  %s: %lld time%s, first at %s\n", name.c_str(), t.count,
                  t.count == 1 ? "" : "s", t.first.c_str());
    }
  }
  if (options.coverage) {
    for (const patternline& p : tables.patterns) {
      const long long count = p.action == nullptr ? 0 : fired[p.action];
      if (count == 0) {
        std::printf("%s:%lld: note: never matched\n", patfilename, p.line);
      } else {
        std::printf("%s:%lld: note: matched %lld time%s\n", patfilename, p.line, count,
                    count == 1 ? "" : "s");
      }
    }
  }
  if (cannotrun) return kCheckCannotRead;
  return found ? kCheckErrors : kCheckClean;
}

// ---- Reverse tables: --invert, and round trips: --roundtrip reverse.pat infile...

// Writes the reverse of the pattern file on standard output: each replacement becomes the
// pattern and the pattern the replacement, table by table, restrictive where the table was.
int invert() {
  loaded tables = loadtables();
  bool refused = false;
  for (const diagnostic& d : tables.problems) {
    std::fprintf(stderr, "%s:%lld:%lld: %s: %s\n", patfilename, d.line, d.column, d.severity,
                 d.text.c_str());
    refused = true;
  }
  for (const patternline& p : tables.patterns) {
    const char code = p.code.empty() ? '\0' : p.code[0];
    if (code != 'p' && code != 'f') {
      std::fprintf(stderr,
                   "%s:%lld: error: code '%c' cannot be reversed: only replacements (p) and "
                   "drops (f) can\n",
                   patfilename, p.line, code == '\0' ? '?' : code);
      refused = true;
    }
  }
  if (refused) return kCheckErrors;
  std::printf("%% The reverse of %s, written by velkcheck --invert.\n", patfilename);
  for (int table = 0; table < kTables; ++table) {
    std::map<std::string, long long> reversed;  // the reverse's patterns, and their lines
    bool any = false;
    for (const patternline& p : tables.patterns) {
      if (p.table != table || p.action == nullptr) continue;  // a duplicate, long or empty
      const std::string text = p.code.substr(1);
      if (p.code[0] == 'f' || text.empty()) {
        std::fprintf(stderr,
                     "%s:%lld: warning: the pattern writes nothing: the reverse cannot bring "
                     "\"%s\" back\n",
                     patfilename, p.line, quoted(p.pattern).c_str());
        continue;
      }
      if (const auto first = reversed.find(text); first != reversed.end()) {
        std::fprintf(stderr,
                     "%s:%lld: warning: \"%s\" is written by line %lld too: the reverse is "
                     "ambiguous and keeps line %lld\n",
                     patfilename, p.line, quoted(text).c_str(), first->second, first->second);
        continue;
      }
      if (text.size() > kWindowSize) {
        std::fprintf(stderr,
                     "%s:%lld: warning: the replacement is longer than 50 bytes: as a pattern it "
                     "never matches\n",
                     patfilename, p.line);
      }
      if (!any) {
        std::printf("%s %d\n", pat[table].r != 0 ? "@rpatterns" : "@patterns", table);
        any = true;
      }
      reversed[text] = p.line;
      std::printf("\"%s\" p \"%s\"\n", quoted(text).c_str(), quoted(p.pattern).c_str());
    }
  }
  return kCheckClean;
}

// The translation of `text` by the tables loaded, with each decision's place in `text` and in
// the output.
struct traced {
  std::string out;
  struct decision {
    long long offset;  // in the input
    long long line;
    long long column;
    std::size_t outstart;
    std::string description;
  };
  std::vector<decision> decisions;
};

traced translatetext(const std::string& text, const loaded& tables, messagecapture* capture) {
  traced result;
  const int in = memfd_create("velkcheck-roundtrip", MFD_CLOEXEC);
  if (!text.empty() && write(in, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
    fatal(kExitFile, "%s: can't write a round trip's text\n", progname);
  }
  lseek(in, 0, SEEK_SET);
  const int out = memfd_create("velkcheck-roundtrip-output", MFD_CLOEXEC);
  auto keep = [&](const tracestep& step) {
    const std::string written = takewritten();
    result.decisions.push_back({step.offset, step.line, step.column, result.out.size(),
                                describe(step, written, tables.definedat)});
    result.out += written;
  };
  translate(in, out, keep, capture);
  result.out += takewritten();
  capture->fresh();
  close(in);
  close(out);
  outfile = -1;
  return result;
}

// The decision that wrote output byte `at` (or began at input byte `at`, by `offset`).
const traced::decision* decisionat(const traced& t, std::size_t at, bool byoutput) {
  const traced::decision* found = nullptr;
  for (const traced::decision& d : t.decisions) {
    const std::size_t place = byoutput ? d.outstart : static_cast<std::size_t>(d.offset);
    if (place <= at) found = &d;
  }
  return found;
}

int roundtrip(const char* reversefile, const std::vector<const char*>& inputs) {
  const char* forwardfile = patfilename;
  loaded forward = loadtables();
  if (forward.stops) return kCheckErrors;
  std::array<patterntree, kTables> forwardtables;
  std::copy(std::begin(pat), std::end(pat), forwardtables.begin());
  for (patterntree& table : pat) table = patterntree{nullptr, 0};
  patfilename = reversefile;
  loaded reverse = loadtables();
  if (reverse.stops) return kCheckErrors;
  std::array<patterntree, kTables> reversetables;
  std::copy(std::begin(pat), std::end(pat), reversetables.begin());
  messagecapture capture;
  bool failed = false;
  bool cannotrun = false;
  for (const char* input : inputs) {
    const int fd = openorsayso(input);
    if (fd < 0) {
      cannotrun = true;
      continue;
    }
    std::string text;
    std::array<char, 65536> block;
    for (ssize_t got; (got = read(fd, block.data(), block.size())) > 0;) {
      text.append(block.data(), static_cast<std::size_t>(got));
    }
    close(fd);
    if (const std::size_t zero = text.find('\0'); zero != std::string::npos) text.resize(zero);
    std::copy(forwardtables.begin(), forwardtables.end(), std::begin(pat));
    patfilename = forwardfile;
    preparetranslation();
    const traced there = translatetext(text, forward, &capture);
    std::copy(reversetables.begin(), reversetables.end(), std::begin(pat));
    patfilename = reversefile;
    preparetranslation();
    const traced back = translatetext(there.out, reverse, &capture);
    if (back.out == text) continue;
    failed = true;
    std::size_t k = 0;
    while (k < text.size() && k < back.out.size() && text[k] == back.out[k]) ++k;
    const traced::decision* out = decisionat(there, k, false);
    long long line = 1;
    long long column = 1;
    for (std::size_t i = 0; i < k; ++i) {
      if (text[i] == '\n') {
        ++line;
        column = 1;
      } else {
        ++column;
      }
    }
    std::printf("%s:%lld:%lld: error: the text does not come back: \"%s\" became \"%s\"\n", input,
                line, column, quoted(text.substr(k, 16)).c_str(),
                quoted(back.out.substr(k, 16)).c_str());
    if (out != nullptr) {
      std::printf("%s:%lld:%lld: note: there: %s\n", input, out->line, out->column,
                  out->description.c_str());
      if (const traced::decision* in = decisionat(back, out->outstart, true); in != nullptr) {
        std::printf("%s:%lld:%lld: note: and back, in its output: %s\n", input, out->line,
                    out->column, in->description.c_str());
      }
    }
  }
  patfilename = forwardfile;
  if (cannotrun) return kCheckCannotRead;
  return failed ? kCheckErrors : kCheckClean;
}

// ---- Table tests: -T casefile.

int runcases(const char* casefile) {
  loaded tables = loadtables();
  for (const diagnostic& d : tables.problems) {
    std::printf("%s:%lld:%lld: %s: %s\n", patfilename, d.line, d.column, d.severity,
                d.text.c_str());
  }
  if (tables.stops) return kCheckErrors;
  preparetranslation();
  const int fd = openorsayso(casefile);
  std::FILE* stream = fd < 0 ? nullptr : fdopen(fd, "r");
  if (stream == nullptr) return kCheckCannotRead;
  patreader reader{stream};
  linebuffer line;
  messagecapture capture;
  int failures = 0;
  int cases = 0;
  for (int notEOF = 1; notEOF != 0;) {
    sourceline where{};
    notEOF = readsourceline(line.data(), &reader, &where);
    if (line[0] == '\0') continue;  // blank, or a comment
    ++cases;
    linebuffer input;
    linebuffer expected;
    linebuffer messages;
    bool closed = false;
    int pos = 0;
    bool wellformed = line[0] == '"';
    if (wellformed) {
      pos = scanquotedstring(line.data(), input.data(), &closed);
      wellformed = closed;
      const int next = pos + getword(line.data() + pos, messages.data());  // only blanks
      wellformed = wellformed && messages[0] == '\0' && line[static_cast<std::size_t>(next)] == '"';
    }
    if (wellformed) {
      pos += scanquotedstring(line.data() + pos, expected.data(), &closed);
      wellformed = closed;
    }
    bool checkmessages = false;
    if (wellformed) {
      int next = pos;
      while (line[static_cast<std::size_t>(next)] == ' ' ||
             line[static_cast<std::size_t>(next)] == '\t')
        ++next;
      if (line[static_cast<std::size_t>(next)] == '"') {
        scanquotedstring(line.data() + pos, messages.data(), &closed);
        checkmessages = true;
        wellformed = closed;
      }
    }
    if (!wellformed) {
      std::printf(
          "%s:%lld: error: not a case: an input and its expected output, as two quoted "
          "strings, may be followed by the expected messages\n",
          casefile, where.line);
      ++failures;
      continue;
    }
    // The case's input, translated by velk's loop from table 0, each decision kept with the
    // part of the output it wrote.
    const int in = memfd_create("velkcheck-case", MFD_CLOEXEC);
    const std::size_t inputlength = std::strlen(input.data());
    if (inputlength > 0 &&
        write(in, input.data(), inputlength) != static_cast<ssize_t>(inputlength)) {
      fatal(kExitFile, "%s: can't write a case's input\n", progname);
    }
    lseek(in, 0, SEEK_SET);
    const int out = memfd_create("velkcheck-case-output", MFD_CLOEXEC);
    std::string got;
    std::vector<std::pair<std::size_t, std::string>> decisions;  // output offset, description
    auto keep = [&](const tracestep& step) {
      const std::string written = takewritten();
      decisions.emplace_back(got.size(), std::to_string(step.line) + ":" +
                                             std::to_string(step.column) + ": " +
                                             describe(step, written, tables.definedat));
      got += written;
    };
    const std::string stop = translate(in, out, keep, &capture);
    got += takewritten();
    const std::string said = capture.fresh() + stop;
    close(in);
    close(out);
    outfile = -1;
    const std::string want = expected.data();
    bool failed = false;
    if (got != want) {
      failed = true;
      std::printf("%s:%lld: error: expected \"%s\", got \"%s\"\n", casefile, where.line,
                  quoted(want).c_str(), quoted(got).c_str());
      std::size_t differs = 0;
      while (differs < got.size() && differs < want.size() && got[differs] == want[differs])
        ++differs;
      const std::pair<std::size_t, std::string>* culprit = nullptr;
      for (const auto& d : decisions) {
        if (d.first <= differs) culprit = &d;
      }
      if (culprit != nullptr) {
        std::printf(
            "%s:%lld: note: the output differs from byte %zu on, written by the decision at "
            "%s\n",
            casefile, where.line, differs + 1, culprit->second.c_str());
      }
    }
    if (checkmessages && said != messages.data()) {
      failed = true;
      std::printf("%s:%lld: error: expected messages \"%s\", got \"%s\"\n", casefile, where.line,
                  quoted(messages.data()).c_str(), quoted(said).c_str());
    }
    if (failed) ++failures;
  }
  std::fclose(stream);
  std::printf("%s: %d case%s, %d failed\n", casefile, cases, cases == 1 ? "" : "s", failures);
  return failures > 0 ? kCheckErrors : kCheckClean;
}

}  // namespace

namespace velk {

// velkcheck's own fatal, in place of the library's: while it runs velk's loop, velk's stop
// ends that translation (or that pattern file) and is reported, not the whole program.
void fatal(int status, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const std::string message = formatted(format, args);
  va_end(args);
  if (catching) throw stopped{status, message};
  std::fputs(message.c_str(), stderr);
  if (outfile >= 0) flushoutput();
  std::exit(status);
}

}  // namespace velk

// velk's stops are caught where the loop runs; what else escapes (no memory for velkcheck's own
// records) ends the program, as it should.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
  progname = "velkcheck";
  const char* traceinput = nullptr;
  const char* casefile = nullptr;
  std::vector<const char*> checkinputs;
  bool checking = false;
  bool inverting = false;
  const char* reversefile = nullptr;
  traceoptions traceopts;
  checkoptions checkopts;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help") {
      std::fputs(kUsage, stdout);
      return kCheckClean;
    }
    if (arg == "--version") {
      std::puts("velkcheck " VELK_VERSION);
      return kCheckClean;
    }
    if (arg == "-p" && i + 1 < argc) {
      patfilename = argv[++i];
    } else if (arg == "-t" && i + 1 < argc) {
      traceinput = argv[++i];
    } else if (arg == "-T" && i + 1 < argc) {
      casefile = argv[++i];
    } else if (arg == "-c") {
      checking = true;
    } else if (arg == "--invert") {
      inverting = true;
    } else if (arg == "--roundtrip" && i + 1 < argc) {
      reversefile = argv[++i];
      checking = true;
    } else if (arg == "-u") {
      checkopts.unmatched = true;
    } else if (arg == "--coverage") {
      checkopts.coverage = true;
    } else if (arg == "--reports") {
      traceopts.reportsonly = true;
    } else if (arg == "-C" && i + 1 < argc &&
               std::strspn(argv[i + 1], "0123456789") == std::strlen(argv[i + 1]) &&
               argv[i + 1][0] != '\0') {
      traceopts.context = static_cast<std::size_t>(std::strtoul(argv[++i], nullptr, 10));
    } else if (checking && arg[0] != '-') {
      checkinputs.push_back(argv[i]);
    } else {
      checkusage();
    }
  }
  const int modes = (traceinput != nullptr) + (casefile != nullptr) + checking + inverting;
  if (modes > 1 || (checking && checkinputs.empty()) ||
      ((checkopts.unmatched || checkopts.coverage) && !checking) ||
      ((traceopts.reportsonly || traceopts.context > 0) && traceinput == nullptr)) {
    checkusage();
  }
  if (traceinput != nullptr) return trace(traceinput, traceopts);
  if (casefile != nullptr) return runcases(casefile);
  if (inverting) return invert();
  if (reversefile != nullptr) return roundtrip(reversefile, checkinputs);
  if (checking) return check(checkinputs, checkopts);
  return lint();
}
