// A random set of patterns and texts: lines beginning with "+" are patterns (the rest of the
// line), the other lines texts. The plain tree (PSTmatch), and the index compiled from the
// patterns as the library stores them, must find what a plain longest-prefix scan finds over
// the same patterns, where the first line of a pattern wins, and an empty pattern, or one longer
// than the window, is not stored.
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "actions.h"
#include "tableindex.h"
#include "testing/support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velk;
  using namespace velk::detail;
  const std::string all(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> patterns;
  std::vector<std::string> texts;
  for (std::size_t start = 0; start <= all.size();) {
    std::size_t end = all.find('\n', start);
    if (end == std::string::npos) end = all.size();
    const std::string line = all.substr(start, end - start);
    if (!line.empty() && line[0] == '+') {
      patterns.push_back(line.substr(1).c_str());  // as a zero-terminated text
    } else {
      texts.push_back(std::string(line.c_str()).substr(0, kWindowSize));
    }
    start = end + 1;
  }

  testing::patternfile file;
  std::map<std::string, std::string> stored;
  for (std::size_t i = 0; i < patterns.size(); ++i) {
    const std::string action = std::string("p").append(std::to_string(i));
    file.add(0, patterns[i], action);
    if (!patterns[i].empty() && patterns[i].size() <= kWindowSize)
      stored.emplace(patterns[i], action);
  }
  const testing::referencetables tree(file.text());
  patternset set = testing::storedpatterns(file.text());
  // The index with and without tails (chains below a node read in one go).
  tableindex index{};
  buildtableindex(patternsof(set, 0), &index);
  tableindex tailed{};
  buildtableindex(patternsof(set, 0), &tailed, true, true);

  for (const std::string& text : texts) {
    const std::string* expected = nullptr;
    std::size_t expectedlength = 0;
    for (std::size_t n = 1; n <= text.size(); ++n) {
      if (auto found = stored.find(text.substr(0, n)); found != stored.end()) {
        expected = &found->second;
        expectedlength = n;
      }
    }
    int length = -1;
    const char* action = PSTmatch(tree.t[0], text.c_str(), &length);
    if ((action == nullptr) != (expected == nullptr)) std::abort();
    if (action != nullptr && *expected != action) std::abort();
    if (static_cast<std::size_t>(length) != expectedlength) std::abort();

    for (const tableindex* compiled : {&index, &tailed}) {
      std::size_t indexlength = 99;
      const std::uint32_t node = indexmatch(*compiled, text.data(), text.size(), &indexlength);
      if (indexlength != expectedlength || (node == 0) != (expected == nullptr)) std::abort();
      if (node != 0) {
        const indexaction found = indexactionof(*compiled, node);
        if (found.kind != actionkind::replace ||
            std::string(compiled->texts + found.textstart, found.textlength) !=
                expected->substr(1)) {
          std::abort();
        }
      }
    }
  }
  releasetableindex(&index);
  releasetableindex(&tailed);
  return 0;
}
