// velkcheck [-p patfile] -v: what each table becomes for velk's translation loop, and why.
#include <cstdio>

#include "velkcheck.h"

namespace velkcheck {

int plan() {
  const loaded tables = loadtables(patfilename, false, true);
  printproblems(tables, stdout);
  if (tables.stops()) return kCheckErrors;
  const velk::tables& t = *tables.tables;
  // Table 0, where every translation starts, and each table that holds patterns or reports
  // what it does not know; the others copy every byte.
  for (int table = 0; table < velk::kTables; ++table) {
    if (table == 0 || t.holdspatterns(table) || t.restrictive(table)) {
      std::printf("%s: table %d: %s\n", patfilename.c_str(), table, t.machinery(table).c_str());
    }
  }
  return tables.problems.empty() ? kCheckClean : kCheckErrors;
}

}  // namespace velkcheck
