// One constructor for each kind of report (reports.h). Tested by translate_test.cc,
// parallel_test.cc and the cases in tests/cli and tests/check.
#include "reports.h"

namespace velk::detail {
namespace {

report reportat(reportkind kind, int table, const place& at) {
  report r;
  r.kind = kind;
  r.table = table;
  r.offset = at.offset;
  r.line = at.line;
  r.column = at.column;
  r.charcolumn = at.charcolumn;
  return r;
}

// A place in the pattern file. Its columns are those of a line's first character after its
// leading blanks (ASCII), or of the rest of a line cut at 512 bytes, which may follow other
// characters: the column in characters is not known there.
place inpatternfile(long long line, long long column) { return {-1, line, column, 0}; }

}  // namespace

report illegallinereport(long long line, long long column, const std::string& text,
                         const std::string& patfile) {
  report r = reportat(reportkind::illegalline, -1, inpatternfile(line, column));
  r.bytes = text;
  r.message = "Error: illegal line '" + text + "' in " + patfile + "\nI will forget it\n";
  return r;
}

report unknowncommandreport(long long line, long long column, const std::string& word) {
  report r = reportat(reportkind::unknowncommand, -1, inpatternfile(line, column));
  r.bytes = word;
  r.message = "Error: unknown command " + word + "\n";
  return r;
}

report illegaltablereport(long long line, long long column, const std::string& argument) {
  report r = reportat(reportkind::illegaltable, -1, inpatternfile(line, column));
  r.bytes = argument;
  r.message = "Error: illegal table number " + argument + "\n";
  return r;
}

report illegalcharacterreport(int table, const place& at, char c, long long nearline) {
  report r = reportat(reportkind::illegalcharacter, table, at);
  r.nearline = nearline;
  r.bytes.assign(1, c);
  r.message =
      "Error: illegal character '" + r.bytes + "' near line " + std::to_string(nearline) + "\n";
  return r;
}

report errorpatternreport(int table, const place& at, std::string_view match, std::string_view text,
                          long long patternline, long long nearline) {
  report r = reportat(reportkind::errorpattern, table, at);
  r.nearline = nearline;
  r.bytes = match;
  r.patternline = patternline;
  r.message = "Error: " + std::string(text) + " near line " + std::to_string(nearline) + "\n";
  return r;
}

report modeatendreport(int table, const place& at) {
  report r = reportat(reportkind::modeatend, table, at);
  r.message = "Warning: mode = " + std::to_string(table) + " at end of file\n";
  return r;
}

report zerobytereport(int table, const place& at, long long after) {
  report r = reportat(reportkind::zerobyte, table, at);
  r.nearline = at.line;
  r.bytes.assign(1, '\0');
  r.count = after;
  r.message = "Warning: input ends at a zero byte near line " + std::to_string(at.line) +
              " (byte offset " + std::to_string(at.offset) + "): " + std::to_string(after) +
              " bytes not translated\n";
  return r;
}

report unknownactionreport(int table, const place& at, std::string_view match,
                           long long patternline) {
  report r = reportat(reportkind::unknownaction, table, at);
  r.nearline = at.line;
  r.bytes = match;
  r.patternline = patternline;
  return r;
}

report pushbackfullreport(const place& at) { return reportat(reportkind::pushbackfull, -1, at); }

}  // namespace velk::detail
