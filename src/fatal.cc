// Kept in a file of its own so that a test harness can link its own `fatal` in its place.
#include <cstdarg>
#include <cstdlib>

#include "velk.h"

namespace velk {

void fatal(int status, const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::vfprintf(stderr, format, args);
  va_end(args);
  // What the translation wrote before the error stays in the output file.
  if (outfile >= 0) flushoutput();
  std::exit(status);
}

}  // namespace velk
