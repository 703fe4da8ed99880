// What velkcheck knows, as a library: the diagnostics of a pattern file, and the check of a run
// that finds everything velk would report, at its exact place. velkcheck prints these; the
// bindings hand them to their callers.
#ifndef VELK_CHECK_HPP_
#define VELK_CHECK_HPP_

#include <string>
#include <string_view>
#include <vector>

#include "velk/velk.hpp"

namespace velk {

/// One thing worth telling a pattern file's author, at its place in the file.
struct diagnostic {
  long long line = 0;  // physical line, from 1
  long long column = 0;
  std::string severity;  // "error", "warning" or "note"
  std::string text;
};

/// velkcheck's diagnostics of the pattern file `text`: what velk would reject or what can
/// never work (illegal lines, unknown commands and codes, duplicates, patterns that never
/// match, unclosed quotes, lines cut at 512 characters, switches to empty tables...), in the
/// order of their places. It reads on past the errors that would stop velk, to show them all.
/// `errors` is set when any is an error.
std::vector<diagnostic> lint(std::string_view text, bool* errors = nullptr);
/// The same for a pattern file read from `from` as it comes, a block at a time.
/// `readfailed`, when given, is set when reading it failed part-way: the diagnostics are then
/// those of the lines before.
std::vector<diagnostic> lint(source& from, bool* errors = nullptr, bool* readfailed = nullptr);

struct checkoptions {
  bool unmatched = false;      // also note the characters a table copied because nothing matched
                               // (all but printable ASCII and blanks)
  std::string name = "input";  // the input's name, for the findings that name it
};

/// One thing a run reports, at the exact place in the input.
struct finding {
  // an illegal character, an unmatched one copied (with checkoptions::unmatched), an "e"
  // pattern, anything else (the mode at the end, an unknown code, a zero byte, a read error)
  enum kind { illegal, copied, other, errorpattern };
  kind what = other;
  long long line = 0;         // of the character or match, from 1
  long long column = 0;       // in bytes
  long long charcolumn = 0;   // in characters (a valid UTF-8 sequence is one, any other byte one)
  long long offset = -1;      // in bytes from the start of the input
  std::string severity;       // "error", "warning" or "note"
  std::string bytes;          // illegal, copied: the character's bytes (a UTF-8 sequence is one);
                              // an "e" pattern or an unknown code: the matched bytes
  std::string character;      // ...named readably: 'w', U+00E9 'é', \h80; a match that ends inside
                              // a UTF-8 character by that character, a longer one as "text"
  long long patternline = 0;  // an "e" pattern, an unknown code: the pattern's line; the mode
                              // at the end: the line of the switch that entered the table
  std::string text;           // what velkcheck prints after the severity
};

struct checkresult {
  std::vector<finding> findings;  // in the order of the run
  std::vector<long long> fired;   // for each entry of tables::patterns(), how often it matched
  bool clean() const { return findings.empty(); }
};

/// Runs the conversion of `from` by `t` as velk would, and finds everything velk would report
/// about it (illegal characters, "e" patterns, the mode at the end, an unknown action code
/// where velk stops, a read error, a zero byte that ends a longer file), each at its exact
/// place, with UTF-8 characters reported as one. The pattern file's own reports are not among
/// them (they are `t.reports()`).
checkresult check(const tables& t, source& from, const checkoptions& options = {});

/// `text` as it would be written inside a pattern file's quoted string: quotes and
/// backslashes escaped, newline and tab as \n and \t, other bytes outside printable ASCII as
/// \hXX.
std::string quotedtext(std::string_view text);

/// The reverse of the tables' replacements as a pattern file (velkcheck --invert): each
/// replacement's text becomes a pattern and its pattern the text, table by table, restrictive
/// where the table was. What cannot be reversed is told in `problems` (column 0: the whole
/// line); when any of them is an error, the result is empty.
std::string invert(const tables& t, std::vector<diagnostic>* problems);

}  // namespace velk

#endif  // VELK_CHECK_HPP_
