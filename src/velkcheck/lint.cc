// velkcheck [-p patfile]: the pattern file's diagnostics.
#include <cstdio>
#include <cstdlib>

#include "velk/check.hpp"
#include "velkcheck.h"

namespace velkcheck {

// Reads the text itself instead of calling loadtables(). The status follows the errors flag alone,
// so diagnostics that leave it false are printed and still give kCheckClean.
int lint() {
  const std::optional<std::string> text = readfile(patfilename);
  if (!text) return kCheckCannotRead;
  bool errors = false;
  for (const velk::diagnostic& d : velk::lint(*text, &errors)) {
    std::printf("%s:%lld:%lld: %s: %s\n", patfilename.c_str(), d.line, d.column, d.severity.c_str(),
                d.text.c_str());
  }
  return errors ? kCheckErrors : kCheckClean;
}

}  // namespace velkcheck
