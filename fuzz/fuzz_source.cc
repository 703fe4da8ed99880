// Arbitrary bytes as a table source (its includes one small source and one pattern file held
// in memory): compiling it must neither crash nor read out of bounds, nor run past its limits;
// what it writes must be a pattern file velk reads without a complaint, a line for each
// origin, each pattern once, and tables made from it that name its places.
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "velk/check.hpp"
#include "velk/source.hpp"
#include "velk/velk.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  velk::compileoptions options;
  options.shippedtables = false;
  options.readfile = [](const std::string& path, std::string* into) {
    if (path == "base.velk") {
      *into = "set v \"a\" = \"A\" \"e\" = \"E\"\n<v> <-> <v>\ncase on\n\"\\u00e9\" -> \"e\"\n";
      return true;
    }
    if (path == "base.pat") {
      *into = "@rpatterns 1\n\"x\" 0 \"y\"\n\"%\" c\n";
      return true;
    }
    return false;
  };
  for (const bool inverse : {false, true}) {
    options.inverse = inverse;
    const velk::compilation c = velk::compile(text, "t.velk", options);
    if (c.failed()) {
      if (!c.patternfile.empty() || !c.origins.empty()) std::abort();
      continue;
    }
    std::size_t lines = 0;
    for (const char ch : c.patternfile) lines += ch == '\n' ? 1 : 0;
    if (lines != c.origins.size()) std::abort();
    try {
      const velk::tables t = velk::tables::fromcompilation(c);
      if (!t.reports().empty()) std::abort();  // no line velk calls illegal
      std::set<std::pair<int, std::string>> seen;
      for (const velk::patternline& p : t.patterns()) {
        if (p.fate != velk::patternline::stored || !seen.insert({p.table, p.pattern}).second) {
          std::abort();
        }
        if (t.placeof(p.line).rfind("t.velk:", 0) != 0 &&
            t.placeof(p.line).rfind("base.", 0) != 0) {
          std::abort();
        }
      }
      t.convert(text.substr(0, 256));
    } catch (const velk::error& e) {
      if (e.status() != velk::kExitMemory && e.status() != velk::kExitInternal) std::abort();
    }
  }
  return 0;
}
