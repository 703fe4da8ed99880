// Arbitrary bytes as a pattern file: loading it and linting it must neither crash nor read out
// of bounds, and a refusal must be one velk gives for a pattern file.
#include <cstdlib>
#include <string>

#include "velk/check.hpp"
#include "velk/velk.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    const velk::tables t = velk::tables::fromtext(text);
    for (int table = 0; table < velk::kTables; ++table) t.restrictive(table);
    std::vector<velk::diagnostic> problems;
    velk::invert(t, &problems);
  } catch (const velk::error& e) {
    if (e.status() != velk::kExitUsage && e.status() != velk::kExitMemory) std::abort();
  }
  velk::lint(text);
  return 0;
}
