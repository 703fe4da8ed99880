// A random set of patterns and texts: lines beginning with "+" are patterns (the rest of the
// line), the other lines texts. PSTmatch, and the compiled index over the same tree, must find
// what a plain longest-prefix scan finds over the same patterns, where the first insert of a
// pattern wins and an empty pattern is not stored.
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "harness.h"
#include "tableindex.h"
#include "velk.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velk;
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
      texts.push_back(line.c_str());
    }
    start = end + 1;
  }

  patterntree table{nullptr, 0};
  std::vector<std::string> actions(patterns.size());
  std::map<std::string, const char*> stored;
  for (std::size_t i = 0; i < patterns.size(); ++i) {
    actions[i] = "p" + std::to_string(i);
    const int attached = PSTinsert(&table.t, patterns[i].c_str(), actions[i].c_str());
    const bool fresh = !patterns[i].empty() && stored.find(patterns[i]) == stored.end();
    if (attached != (fresh ? 1 : 0)) std::abort();
    if (fresh) stored[patterns[i]] = actions[i].c_str();
  }
  // The index with and without tails (chains below a node read in one go).
  tableindex index{};
  buildtableindex(table.t, &index);
  tableindex tailed{};
  buildtableindex(table.t, &tailed, true, true);

  for (const std::string& text : texts) {
    const char* expected = nullptr;
    std::size_t expectedlength = 0;
    for (std::size_t n = 1; n <= text.size(); ++n) {
      if (auto found = stored.find(text.substr(0, n)); found != stored.end()) {
        expected = found->second;
        expectedlength = n;
      }
    }
    int length = -1;
    if (PSTmatch(table.t, text.c_str(), &length) != expected) std::abort();
    if (static_cast<std::size_t>(length) != expectedlength) std::abort();

    for (const tableindex* compiled : {&index, &tailed}) {
      std::size_t indexlength = 99;
      const std::uint32_t node = indexmatch(*compiled, text.data(), text.size(), &indexlength);
      if (indexlength != expectedlength || (node == 0) != (expected == nullptr)) std::abort();
      if (node != 0) {
        const indexaction found = indexactionof(*compiled, node);
        if (found.code != expected[0] ||
            std::string(compiled->texts + found.textstart, found.textlength) != expected + 1) {
          std::abort();
        }
      }
    }
  }
  releasetableindex(&index);
  releasetableindex(&tailed);
  PSTfreeall();
  return 0;
}
