// The catalog of the tables in a directory (velk/source.hpp): what each source there states,
// and the pattern files no source makes. Tested by the cases in tests/check (velkcheck
// --list) and by tests/source/shipped.sh on the shipped tables.
#include <dirent.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "compiler.h"
#include "velk/source.hpp"
#include "version.h"

namespace velk {
namespace {

bool endswith(const std::string& name, const std::string& end) {
  return name.size() > end.size() && name.compare(name.size() - end.size(), end.size(), end) == 0;
}

// The names in `directory` that end in `end`, sorted.
std::vector<std::string> filesin(const std::string& directory, const std::string& end) {
  std::vector<std::string> names;
  DIR* d = opendir(directory.c_str());
  if (d == nullptr) return names;
  while (const dirent* e = readdir(d)) {
    const std::string name = e->d_name;
    if (endswith(name, end)) names.push_back(name);
  }
  closedir(d);
  std::sort(names.begin(), names.end());
  return names;
}

// What a pattern file's first comment line says after its name ("% NAME.pat: TEXT" or "% NAME:
// TEXT"), for a table no source makes.
std::string firstcomment(const std::string& text) {
  std::string first = text.substr(0, text.find('\n'));
  if (first.rfind("% ", 0) != 0) return "";
  first.erase(0, 2);
  const std::size_t colon = first.find(": ");
  if (colon != std::string::npos && first.find(' ') > colon) first.erase(0, colon + 2);
  if (!first.empty() && first.back() == '.') first.pop_back();
  return first;
}

}  // namespace

std::string shippedtablesdirectory() { return VELK_TABLES_DIRECTORY; }

std::vector<catalogentry> catalog(const std::vector<std::string>& directories) {
  const std::vector<std::string> places =
      directories.empty() ? std::vector<std::string>{shippedtablesdirectory()} : directories;
  std::vector<catalogentry> found;
  std::set<std::string> named;
  for (const std::string& place : places) {
    const std::string prefix = place.empty() || place.back() == '/' ? place : place + "/";
    for (const std::string& file : filesin(place, ".velk")) {
      std::string text;
      if (!detail::tablesource::readwholefile(prefix + file, &text)) continue;
      for (catalogentry& e : catalogof(text, prefix + file)) {
        if (e.name.empty() || !named.insert(e.name).second) continue;
        std::string pat;
        if (detail::tablesource::readwholefile(prefix + e.name + ".pat", &pat)) {
          e.patternfile = prefix + e.name + ".pat";
        }
        found.push_back(std::move(e));
      }
    }
  }
  for (const std::string& place : places) {
    const std::string prefix = place.empty() || place.back() == '/' ? place : place + "/";
    for (const std::string& file : filesin(place, ".pat")) {
      const std::string name = file.substr(0, file.size() - 4);
      if (named.count(name) > 0) continue;
      std::string text;
      if (!detail::tablesource::readwholefile(prefix + file, &text)) continue;
      named.insert(name);
      catalogentry e;
      e.name = name;
      e.description = firstcomment(text);
      e.patternfile = prefix + file;
      found.push_back(std::move(e));
    }
  }
  std::sort(found.begin(), found.end(),
            [](const catalogentry& a, const catalogentry& b) { return a.name < b.name; });
  return found;
}

}  // namespace velk
