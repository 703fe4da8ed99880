// velkcheck: checks a pattern file the way velk reads it, or traces a translation.
//
//   velkcheck [-p patfile]               diagnostics as FILE:LINE:COLUMN: error|warning|note: text
//   velkcheck [-p patfile] -t infile     one line per decision of the translation
//
// Tested by the cases in tests/check.
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "velk.h"
#include "version.h"

namespace {

using namespace velk;

// Statuses of a checking run. Warnings and notes alone still end with 0; an error ends with 1. A
// tracing run returns velk's own statuses instead, where 2 also means a file that cannot be read.
constexpr int kCheckClean = 0;
constexpr int kCheckErrors = 1;
constexpr int kCheckCannotRead = 2;

constexpr const char* kUsage = "usage: velkcheck [-p patfile] [-t infile]\n";

// Bad arguments share status 2 with unreadable files, so status 1 is left to mean errors found in
// the pattern file.
[[noreturn]] void checkusage() {
  std::fputs(kUsage, stderr);
  std::exit(kCheckCannotRead);
}

// A character as it would be written in a pattern file's quoted string.
std::string escaped(const char* text, std::size_t length) {
  std::string out;
  for (std::size_t i = 0; i < length; ++i) {
    // Without the cast, a byte such as 0xE9 could be negative where char is signed, and would
    // print as \hFFFFFFE9 instead of \hE9.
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

// Findings are kept rather than printed at once, because table switches are judged only after the
// whole file is read and lint must sort them into place.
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
  // Keys compare by address, not by text, so a lookup needs the very pointer that storepattern
  // returned.
  std::map<const char*, long long> definedat;  // action string -> its pattern's line
  std::array<std::map<std::string, long long>, kTables> patterns;  // pattern -> first line
  bool errors = false;

  // Only the severity "error" sets `errors`, which decides lint's exit status.
  void report(long long line, long long column, const char* severity, std::string text) {
    if (std::strcmp(severity, "error") == 0) errors = true;
    found.push_back(diagnostic{line, column, severity, std::move(text)});
  }

  // Reports on one pattern line, then stores it so that later duplicates can be found. An empty or
  // overlong pattern returns early: the checks on its first character, its table switch and
  // duplicates are then skipped.
  void checkpattern(const char* line, const sourceline& where, const patline& p, int table) {
    // `codeat` is an offset within the line: with the line's text starting at column 3 and the
    // code at offset 6, the report names column 9.
    const long long codecolumn = where.column + p.codeat;
    const std::string pattern = p.pattern.data();
    if (!p.patternclosed) {
      report(where.line, where.column, "warning",
             "pattern without its closing quote: it runs to the end of the line");
    }
    // A missing closing quote matters only where a replacement was opened, so the opening quote is
    // tested first.
    if (line[p.textat] == '"' && !p.textclosed) {
      report(where.line, where.column + p.textat, "warning",
             "replacement without its closing quote: it runs to the end of the line");
    }
    const char code = p.code[0];
    if (code == '\0') {
      // The empty code needs its own test before strchr, which would find '\0' at the end of its
      // string and take it for a known code.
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
    // The limit is inclusive: 50 bytes still fit the window, 51 are reported.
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
    // The digit is the table number, so '3' gives 3. That table may be filled further down the
    // file, so the check waits for the end of `read`.
    if (code >= '0' && code <= '9') switches.push_back({where.line, codecolumn, code - '0'});

    // A null result is taken as a duplicate. The line in `patterns` is then left alone, so a third
    // copy is still reported against the first.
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

  // Carries out a command through applycommand, which may change `*currentpat`. After an error it
  // only reports, and reading goes on with the next line.
  void checkcommand(const sourceline& where, const patline& p, int* currentpat, bool* ended) {
    switch (applycommand(p, currentpat)) {
      case kNextLine:
        break;
      case kEndOfTables:
        *ended = true;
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
    Line line;
    patline scanned;
    int currentpat = 0;
    bool ended = false;
    bool notedend = false;
    int notEOF = 1;
    // The flag is tested only after the body has run, so text on a last line without a line end is
    // still checked.
    while (notEOF != 0) {
      sourceline where{};
      notEOF = readsourceline(line.data(), &reader, &where);
      if (where.cut) {
        // Points at the first character lost: for a line starting at column 1, that is column 513.
        report(where.line, where.column + static_cast<long long>(kLineSize), "warning",
               "line cut at 512 characters: the next one is lost and the rest is read as a "
               "line of its own");
      }
      scanline(line.data(), &scanned);
      // Reading continues past "@end" only to find leftover text. The first line that is not empty
      // gets the note; `notedend` silences the rest.
      if (ended) {
        if (scanned.kind != kEmptyLine && !notedend) {
          report(where.line, where.column, "note", "text after @end is not read");
          notedend = true;
        }
        continue;
      }
      switch (scanned.kind) {
        case kEmptyLine:
          break;
        case kCommandLine:
          checkcommand(where, scanned, &currentpat, &ended);
          break;
        case kPatternLine:
          checkpattern(line.data(), where, scanned, currentpat);
          break;
        case kIllegalLine:
          report(where.line, where.column, "error",
                 "illegal line: not a comment, a command or a pattern line; velk reports it "
                 "and forgets it");
      }
    }
    // An empty but restrictive table is not reported, since there unmatched characters are
    // reported rather than copied.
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

int lint() {
  std::FILE* stream = openpatfile(patfilename);
  checker check;
  check.read(stream);
  // The error flag must be read before fclose, after which the stream may not be used. A failed
  // read drops the findings, as they would cover only part of the file.
  const bool readfailed = std::ferror(stream) != 0;
  std::fclose(stream);
  if (readfailed) {
    std::fprintf(stderr, "%s: can't read %s\n", progname, patfilename);
    return kCheckCannotRead;
  }
  // Puts the switch warnings, added last, among the others by position. Being stable, the sort
  // keeps findings at the same place in the order they were reported.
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

// The translation's output goes to a file in memory, so that each step's text can be shown.
const std::map<const char*, long long>* definitions = nullptr;

// What the translation has written since the last step, which is then forgotten.
std::string takewritten() {
  // Text still in the translator's buffer is not in the file yet; without the flush it would be
  // credited to a later step.
  flushoutput();
  std::string text;
  std::array<char, 4096> block;
  // Each step starts with an empty file and the write offset at 0. Truncating alone would keep the
  // offset, so after a step of 5 bytes the next text would follow five zero bytes.
  for (off_t at = 0;;) {
    const ssize_t got = pread(outfile, block.data(), block.size(), at);
    if (got <= 0) break;
    text.append(block.data(), static_cast<std::size_t>(got));
    at += got;
  }
  // The next step's text is written over this one's.
  if (ftruncate(outfile, 0) != 0 || lseek(outfile, 0, SEEK_SET) != 0) {
    fatal(kExitFile, "%s: can't write the trace\n", progname);
  }
  return text;
}

// Prints one decision, for example 3:7: table 0: "--" p (velk.pat:12) -> "x". The text after the
// arrow is what was written since the previous step.
void showstep(const tracestep& step) {
  const std::string written = takewritten();
  const std::string text = escaped(written.data(), written.size());
  std::printf("%lld:%lld: table %d: \"%s\" ", step.line, step.column, step.table,
              escaped(step.matched, step.length).c_str());
  // An unmatched character has no pattern behind it, so there is no definition line to look up.
  if (step.action == nullptr) {
    std::printf("unmatched");
  } else if (step.action[0] == '\0') {
    std::printf("(no code) (%s:%lld)", patfilename, definitions->at(step.action));
  } else {
    // `at` throws when the address is missing, so trace must have recorded each stored pattern's
    // action string in the map.
    std::printf("%c (%s:%lld)", step.action[0], patfilename, definitions->at(step.action));
  }
  std::printf(" -> \"%s\"\n", text.c_str());
}

// Reads the pattern file as velk does, stopping where velk would stop, then translates
// `input` with the tracer set. velk's own messages come out in their places among the steps.
int trace(const char* input) {
  stderr = stdout;  // velk's messages go between the steps they belong to
  std::FILE* stream = openpatfile(patfilename);
  patreader reader{stream};
  Line line;
  patline scanned;
  std::map<const char*, long long> definedat;
  int currentpat = 0;
  for (int notEOF = 1; notEOF != 0;) {
    sourceline where{};
    notEOF = readsourceline(line.data(), &reader, &where);
    scanline(line.data(), &scanned);
    if (scanned.kind == kPatternLine) {
      // A duplicate returns null and is not recorded; the first definition keeps its line.
      if (const char* stored = storepattern(scanned, currentpat)) definedat[stored] = where.line;
    } else if (scanned.kind == kIllegalLine) {
      reportillegalline(line.data());
    } else if (scanned.kind == kCommandLine) {
      const commandresult result = applycommand(scanned, &currentpat);
      // Unlike the checker, tracing reads nothing after "@end".
      if (result == kEndOfTables) break;
      if (result != kNextLine) failcommand(result, scanned);
    }
  }
  // Comes after the loop because a read error also ends it, and a partly read table must not be
  // translated with.
  if (std::ferror(stream) != 0) fatal(kExitFile, "%s: can't read %s\n", progname, patfilename);
  std::fclose(stream);

  // Compiles the tables, so it has to follow the last storepattern and applycommand and come
  // before the translation.
  preparetranslation();
  infile = openinputfile(input);
  // The translator writes to this descriptor through the global `outfile`, and takewritten reads
  // it back and empties it after each step.
  outfile = memfd_create("velkcheck-trace", MFD_CLOEXEC);
  if (outfile < 0) fatal(kExitMemory, "Error: cannot allocate\n");
  // Points at a local map, which outlives the translation because velk() returns before this
  // function does.
  definitions = &definedat;
  tracer = showstep;
  // Qualified because plain `velk` would be ambiguous here between the namespace and the function.
  velk::velk();
  tracer = nullptr;
  const bool readfailed = inputfailed();
  close(infile);
  close(outfile);
  outfile = -1;
  if (readfailed) {
    std::printf("%s: can't read %s\n", progname, input);
    return kExitFile;
  }
  return kExitSuccess;
}

}  // namespace

// Reads the arguments from left to right, then checks the pattern file or, when "-t" gave an
// input, traces its translation. "--help" and "--version" end the run as soon as they are reached,
// so a bad argument before them still gives the usage error.
int main(int argc, char** argv) {
  // Set first, so that messages from the shared code carry this program's name.
  progname = "velkcheck";
  const char* traceinput = nullptr;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0) {
      std::fputs(kUsage, stdout);
      return kCheckClean;
    }
    if (std::strcmp(argv[i], "--version") == 0) {
      std::puts("velkcheck " VELK_VERSION);
      return kCheckClean;
    }
    // An option given last, without its value, fails this test and ends in the usage error. When
    // an option is repeated, the last value counts.
    if (std::strcmp(argv[i], "-p") == 0 && i + 1 < argc) {
      patfilename = argv[++i];
    } else if (std::strcmp(argv[i], "-t") == 0 && i + 1 < argc) {
      traceinput = argv[++i];
    } else {
      checkusage();
    }
  }
  return traceinput == nullptr ? lint() : trace(traceinput);
}
