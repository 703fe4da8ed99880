// velkcheck [-p patfile]: the pattern file's diagnostics.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "velk/check.hpp"
#include "velkcheck.h"

namespace velkcheck {

int lint() {
  const int fd = openfile(patfilename);
  if (fd < 0) return kCheckCannotRead;
  velk::source from = velk::source::descriptor(fd);
  bool errors = false;
  bool failed = false;
  const std::vector<velk::diagnostic> found = velk::lint(from, &errors, &failed);
  close(fd);
  for (const velk::diagnostic& d : found) {
    std::printf("%s:%lld:%lld: %s: %s\n", patfilename.c_str(), d.line, d.column, d.severity.c_str(),
                d.text.c_str());
  }
  if (failed) {
    cannotread(patfilename);
    return kCheckCannotRead;
  }
  return errors ? kCheckErrors : kCheckClean;
}

}  // namespace velkcheck
