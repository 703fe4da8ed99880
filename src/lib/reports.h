// The reports a conversion makes, each built by one constructor that every path uses (one run,
// several cores), so that no two paths can drift apart in a field or a message.
#ifndef VELK_LIB_REPORTS_H_
#define VELK_LIB_REPORTS_H_

#include "velk/velk.hpp"

namespace velk::detail {

/// A zero byte at `offset` (line `line`, column `column`) that ended an input holding `after`
/// bytes from it on, in table `table`: "Warning: input ends at a zero byte near line N (byte
/// offset B): K bytes not translated".
report zerobytereport(int table, long long offset, long long line, long long column,
                      long long after);

}  // namespace velk::detail

#endif  // VELK_LIB_REPORTS_H_
