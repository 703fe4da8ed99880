#include "harness.h"

#include <cstdarg>

#include "../src/testing/support.h"
#include "velk.h"

namespace velk {

// Replaces the library's fatal: the message is written and the output flushed as usual, then
// the input at hand ends here instead of the process.
void fatal(int status, const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::vfprintf(stderr, format, args);
  va_end(args);
  if (outfile >= 0) flushoutput();
  throw fuzzing::fatalexit{status};
}

namespace fuzzing {

std::FILE* readfrom(const std::string& text) {
  // fmemopen refuses an empty buffer on some C libraries.
  if (text.empty()) return std::fopen("/dev/null", "r");
  return fmemopen(const_cast<char*>(text.data()), text.size(), "r");
}

void resetall() { testing::resettables(); }

}  // namespace fuzzing
}  // namespace velk
