// The reports velk makes, one constructor for each kind, so that every road that reports (one
// run, several cores, velkcheck's check, the bindings) gives the same fields and the same
// message. A report's message is velk's, byte for byte; the fields say the same in parts. Tested
// by translate_test.cc, parallel_test.cc and the cases in tests/cli and tests/check.
#ifndef VELK_LIB_REPORTS_H_
#define VELK_LIB_REPORTS_H_

#include <string>
#include <string_view>

#include "velk/velk.hpp"

namespace velk::detail {

/// A place in an input: its offset in bytes, its line, and its columns in bytes and in
/// characters, all from 1 but the offset.
struct place {
  long long offset = -1;
  long long line = 0;
  long long column = 0;
  long long charcolumn = 0;
};

// Reports of the pattern file, at the physical line and column of the line they are about.
report illegallinereport(long long line, long long column, const std::string& text,
                         const std::string& patfile);
report unknowncommandreport(long long line, long long column, const std::string& word);
report illegaltablereport(long long line, long long column, const std::string& argument);

// Reports of an input, at the place of what they are about, in table `table`; `nearline` is
// the line velk's message gives.
report illegalcharacterreport(int table, const place& at, char c, long long nearline);
report errorpatternreport(int table, const place& at, std::string_view match, std::string_view text,
                          long long patternline, long long nearline);
report modeatendreport(int table, const place& at);
/// `after` bytes follow the zero byte at `at`.
report zerobytereport(int table, const place& at, long long after);
/// Where the run stops: its message is the error's, not the report's.
report unknownactionreport(int table, const place& at, std::string_view match,
                           long long patternline);
report pushbackfullreport(const place& at);

}  // namespace velk::detail

#endif  // VELK_LIB_REPORTS_H_
