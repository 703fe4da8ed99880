// What the fuzz targets share: a `fatal` that ends one input instead of the process, memory
// streams, and resetting the program's state between inputs.
#ifndef VELK_FUZZ_HARNESS_H_
#define VELK_FUZZ_HARNESS_H_

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace velk::fuzzing {

/// Thrown by the harness's `fatal` after it has written the message.
struct fatalexit {
  int status;
};

/// A stream reading `text` (which may be empty), which must outlive it.
std::FILE* readfrom(const std::string& text);

/// Empties the pattern tables and frees what they held.
void resetall();

}  // namespace velk::fuzzing

#endif  // VELK_FUZZ_HARNESS_H_
