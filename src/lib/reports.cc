// The reports of a conversion (reports.h). Tested through translate_test.cc and
// parallel_test.cc, which hold every path to the same reports.
#include "reports.h"

#include <string>

#include "failure.h"

namespace velk::detail {

report zerobytereport(int table, long long offset, long long line, long long column,
                      long long after) {
  report r = reportof(reportkind::zerobyte, table);
  r.offset = offset;
  r.line = r.nearline = line;
  r.column = column;
  r.bytes.assign(1, '\0');
  r.count = after;
  r.message = "Warning: input ends at a zero byte near line " + std::to_string(line) +
              " (byte offset " + std::to_string(offset) + "): " + std::to_string(after) +
              " bytes not translated\n";
  return r;
}

}  // namespace velk::detail
