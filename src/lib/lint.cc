// velkcheck's diagnostics of a pattern file (velk/check.hpp). Tested by the cases in
// tests/check.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "actions.h"
#include "ascii.h"
#include "patfile.h"
#include "patterns.h"
#include "velk/check.hpp"

namespace velk::detail {
namespace {

// Takes an int so that callers can pass the byte as unsigned char; a plain char above 127 could
// arrive negative.
bool ishex(int c) { return isdigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

// What is wrong with the escape at the backslash s[0], or nothing: a letter that other
// languages read as a control character but this one reads as itself, a hexadecimal or Unicode
// escape of theirs (read as its letter, its digits as text), an escape letter in upper case,
// or an escape whose value is the zero byte, which ends the decoded text.
std::string escapefault(const char* s) {
  static constexpr struct {
    char letter;
    const char* meant;
    const char* written;
  } kControls[] = {{'r', "a carriage return", "\\h0D"},
                   {'f', "a form feed", "\\h0C"},
                   {'v', "a vertical tab", "\\h0B"},
                   {'a', "a bell", "\\h07"},
                   {'e', "an escape character", "\\h1B"}};
  // A backslash at the end of the line gives the terminator here. It matches no letter below, so
  // s[2] is read only after a real character.
  const char c = s[1];
  for (const auto& control : kControls) {
    if (c == control.letter) {
      return std::string("escape \\") + c + " is the letter " + c + ", not " + control.meant +
             ": write " + control.written;
    }
  }
  // A hexadecimal digit has to follow: \x41 is reported, while in \xyz the x passes as a plain
  // letter.
  if ((c == 'x' || c == 'X' || c == 'u' || c == 'U' || c == 'H') &&
      ishex(static_cast<unsigned char>(s[2]))) {
    return std::string("escape \\") + c + " is the letter " + c +
           " and the digits after it are text: a byte is written \\hNN (a character, as the "
           "bytes of its UTF-8)";
  }
  if (c == 'D' && isdigit(static_cast<unsigned char>(s[2]))) {
    return "escape \\D is the letter D and the digits after it are text: a decimal byte is "
           "written \\dNNN";
  }
  // Starts nonzero, so only a zero that what_escape stores counts as the byte 0.
  char value = 1;
  // The offset of the escape's last character from its backslash: 3 for \h00, hence the 1 added to
  // quote all four characters.
  const int last = what_escape(s, &value);
  if (value == '\0') {
    return "escape " + std::string(s, static_cast<std::size_t>(last) + 1) +
           " is the byte 0, which ends the text: nothing from it on is kept";
  }
  return {};
}

// A pattern line's switch to another table, checked once all tables are known.
struct tableswitch {
  // The position is that of the action code, not of the line's start.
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
  patternset stored;
  // Set by tell alone, for the severity "error"; warnings and notes leave it as it is.
  bool errors = false;

  void tell(long long line, long long column, const char* severity, std::string text) {
    if (std::strcmp(severity, "error") == 0) errors = true;
    found.push_back(diagnostic{line, column, severity, std::move(text)});
  }

  void checkcode(const sourceline& where, const patline& p, const std::string& pattern) {
    // Offsets within the line are added to where.column, the column of its first character.
    const long long codecolumn = where.column + p.codeat;
    const char code = p.code[0];
    const actionkind kind = kindofcode(code);
    // Tested before the unknown kind, whose message would put the zero byte itself into the text.
    if (code == '\0') {
      tell(where.line, codecolumn, "error",
           "no command word: the pattern ends the translation with an internal error when it "
           "matches");
    } else if (kind == actionkind::unknown) {
      tell(where.line, codecolumn, "error",
           std::string("unknown action code '") + code +
               "': the pattern ends the translation with an internal error when it matches");
    }
    // A pattern that is empty or longer than the window never takes effect, so its first character
    // and its switch are not judged. A missing or unknown code has been reported by then all the
    // same.
    if (pattern.empty() || pattern.size() > kWindowSize) return;
    if (passesthrough(kind) && static_cast<unsigned char>(pattern[0]) != passthroughstart(kind)) {
      const bool comment = passthroughstart(kind) == '%';
      tell(where.line, codecolumn, "warning",
           std::string("code ") + code + " on a pattern that does not begin with \"" +
               (comment ? "%" : "\\") + "\": its first character is handled as unmatched");
    }
    // Only noted here: lines still to be read may add patterns to the target table or make it
    // restrictive.
    if (kind == actionkind::switchtable) {
      switches.push_back({where.line, codecolumn, switchtarget(code)});
    }
  }

  // The escapes of the quoted string at line[at] that do not mean what they seem to,
  // scanned as the reader scans it.
  void checkescapes(const char* line, int at, const sourceline& where) {
    // A replacement need not be quoted; without an opening quote there is nothing to scan.
    if (line[at] != '"') return;
    for (int i = at + 1; line[i] != '"' && line[i] != '\0'; ++i) {
      if (line[i] != '\\') continue;
      const std::string fault = escapefault(line + i);
      if (!fault.empty()) tell(where.line, where.column + i, "warning", fault);
      char ignored = 0;
      i += what_escape(line + i, &ignored);
    }
  }

  void checkpattern(const char* line, const sourceline& where, const patline& p, int table) {
    // Copied up to the first zero byte, so the size tested below is that of the text kept:
    // ab\h00cd counts as 2 bytes, and \h00ab as an empty pattern.
    const std::string pattern = p.pattern.data();
    // The escapes are looked for in the raw line, as the decoded pattern no longer shows how its
    // bytes were written.
    checkescapes(line, 0, where);
    checkescapes(line, p.textat, where);
    if (!p.patternclosed) {
      tell(where.line, where.column, "warning",
           "pattern without its closing quote: it runs to the end of the line");
    }
    if (line[p.textat] == '"' && !p.textclosed) {
      tell(where.line, where.column + p.textat, "warning",
           "replacement without its closing quote: it runs to the end of the line");
    }
    checkcode(where, p, pattern);
    if (pattern.empty()) {
      tell(where.line, where.column, "warning", "empty pattern: it is not stored");
    } else if (pattern.size() > kWindowSize) {
      // The message spells the limit out while the test uses kWindowSize, so the two have to
      // change together.
      tell(where.line, where.column, "warning",
           "pattern of " + std::to_string(pattern.size()) +
               " bytes: longer than 50, it never matches");
    }
    // Done whatever was reported above, so that duplicates and empty tables are judged on the
    // whole set of pattern lines.
    stored.add(p, table, where);
  }

  void checkcommand(const sourceline& where, const patline& p, commandresult result) {
    switch (result) {
      case kNextLine:
      case kEndOfTables:
        break;
      case kIllegalTable:
        tell(where.line, where.column, "error",
             std::string("illegal table number ") + p.argument.data() + ": tables are 0-9");
        break;
      case kUnknownCommand:
        tell(where.line, where.column, "error",
             std::string("unknown command '") + p.word.data() +
                 "': the commands are @patterns, @rpatterns and @end");
    }
  }

  void read(patreader& reader) {
    patstep step;
    bool notedend = false;
    while (readpatline(&reader, &step)) {
      const sourceline& where = step.where;
      // Comes before the test for the end of the tables, so a cut line is reported even after
      // @end.
      if (where.cut) {
        tell(where.line, where.column + static_cast<long long>(kLineSize), "warning",
             "line cut at 512 characters: the next one is lost and the rest is read as a line "
             "of its own");
      }
      // A line that is itself an @end command is exempt, or the one that ends the tables could be
      // noted as text after the end.
      const bool endline = step.scanned.kind == kCommandLine && step.command == kEndOfTables;
      if (reader.ended && !endline) {
        // Empty lines after @end draw no note, and other text draws one for the whole file, at the
        // first such line.
        if (step.scanned.kind != kEmptyLine && !notedend) {
          tell(where.line, where.column, "note", "text after @end is not read");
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
          tell(where.line, where.column, "error",
               "illegal line: not a comment, a command or a pattern line; velk reports it and "
               "forgets it");
      }
    }
    // Taken over once the last line is read, when no command can change it any more; the check of
    // the switches below reads it from `stored`.
    stored.restrictive = reader.restrictive;
    stored.store();
    for (std::size_t k = 0; k < stored.lines.size; ++k) {
      const storedline& l = stored.lines.data[k];
      if (l.fate != patternline::duplicate) continue;
      // Reported at the losing line; `winner` is the index in stored.lines of the definition that
      // is kept.
      tell(l.line, l.column, "warning",
           "duplicate pattern in table " + std::to_string(l.table) + ": the definition at line " +
               std::to_string(stored.lines.data[l.winner].line) + " wins");
    }
    for (const tableswitch& s : switches) {
      const auto t = static_cast<std::size_t>(s.table);
      // Table t's patterns lie from first[t] up to first[t + 1], so equal bounds, say 12 and 12,
      // mean that it has none. A restrictive table is not reported even when empty.
      if (stored.first[t + 1] == stored.first[t] && !stored.restrictive[t]) {
        tell(s.line, s.column, "warning",
             "switch to table " + std::to_string(s.table) +
                 ", which holds no patterns and is not restrictive: there everything is copied");
      }
    }
  }
};

}  // namespace

namespace {

std::vector<diagnostic> lintwith(patreader& reader, bool* errors) {
  checker check;
  check.read(reader);
  // Duplicates and switches are found after all the lines are read, and sorting puts them back
  // among the rest. Being stable, it keeps findings at one position in the order they were made,
  // such as a missing quote before an empty pattern.
  std::stable_sort(check.found.begin(), check.found.end(),
                   [](const diagnostic& a, const diagnostic& b) {
                     return a.line != b.line ? a.line < b.line : a.column < b.column;
                   });
  if (errors != nullptr) *errors = check.errors;
  // A member is not moved from implicitly on return; without std::move the whole vector would be
  // copied.
  return std::move(check.found);
}

}  // namespace
}  // namespace velk::detail

namespace velk {

// `errors` may be null; otherwise it is set on every call, to false too, so the caller need not
// initialise it.
std::vector<diagnostic> lint(std::string_view text, bool* errors) {
  detail::patreader reader{text};
  return detail::lintwith(reader, errors);
}

// The reader keeps a pointer to `from`, which has to last for the call. When reading fails, what
// was found up to then is still returned, and `readfailed`, unless null, tells that the list may
// be incomplete.
std::vector<diagnostic> lint(source& from, bool* errors, bool* readfailed) {
  detail::patreader reader;
  reader.from = &from;
  std::vector<diagnostic> found = detail::lintwith(reader, errors);
  if (readfailed != nullptr) *readfailed = reader.readfailed;
  return found;
}

}  // namespace velk
