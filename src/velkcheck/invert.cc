// velkcheck --invert: the reverse of a table of replacements, as a pattern file on standard
// output; for a source, its inverse.
#include <cstdio>

#include "velkcheck.h"

namespace velkcheck {

int invert() {
  // A source says which rules go the way back: its inverse is compiled from them.
  if (issource(patfilename)) return compile(patfilename, "", true);
  const loaded tables = loadtables(patfilename);
  printproblems(tables, stderr);
  if (tables.stops()) return kCheckErrors;
  std::vector<velk::diagnostic> problems;
  const std::string reverse = velk::invert(*tables.tables, &problems);
  bool refused = !tables.problems.empty();
  for (const velk::diagnostic& d : problems) {
    std::fprintf(stderr, "%s:%lld: %s: %s\n", patfilename.c_str(), d.line, d.severity.c_str(),
                 d.text.c_str());
    if (d.severity == "error") refused = true;
  }
  if (refused) return kCheckErrors;
  std::fputs(reverse.c_str(), stdout);
  return kCheckClean;
}

}  // namespace velkcheck
