// Arbitrary bytes as a pattern file: the reader must neither crash nor read out of bounds, and
// it must leave every table with a valid restrictive mark.
#include <cstdlib>
#include <string>

#include "harness.h"
#include "velk.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velk;
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::FILE* patfile = fuzzing::readfrom(text);
  try {
    parsetables(patfile);
  } catch (const fuzzing::fatalexit& e) {
    if (e.status != kExitUsage && e.status != kExitMemory) std::abort();
  }
  std::fclose(patfile);
  for (const patterntree& table : pat) {
    if (table.r != 0 && table.r != 1) std::abort();
  }
  fuzzing::resetall();
  return 0;
}
