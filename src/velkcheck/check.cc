// velkcheck -c [-u] [--coverage] infile...: everything velk would report about each input, at
// its exact place, with a summary of the characters and, on request, how often each pattern
// line matched.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>

#include "velkcheck.h"

namespace velkcheck {
namespace {

// A character reported, for the summary.
struct tally {
  // Zero also marks a character not yet seen: check() records its place and its turn in the
  // summary only on the first count.
  long long count = 0;
  std::string first;  // where it was first reported
};

}  // namespace

int check(const std::vector<std::string>& inputs, const checkoptions& options) {
  const loaded tables = loadtables(patfilename);
  printproblems(tables, stdout);
  bool found = !tables.problems.empty();
  if (tables.stops()) return kCheckErrors;
  const velk::tables& t = *tables.tables;
  std::map<std::string, tally> summary;
  std::vector<std::string> order;  // the characters of the summary, as first reported
  std::vector<long long> fired(t.patterns().size(), 0);
  bool cannotrun = false;
  for (const std::string& input : inputs) {
    const int fd = open(input.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
      std::fprintf(stderr, "velkcheck: can't open %s: %s\n", input.c_str(), std::strerror(errno));
      cannotrun = true;
      continue;
    }
    velk::source from = velk::source::descriptor(fd);
    velk::checkoptions run;
    run.unmatched = options.unmatched;
    run.name = input;
    const velk::checkresult result = velk::check(t, from, run);
    close(fd);
    for (std::size_t k = 0; k < fired.size(); ++k) fired[k] += result.fired[k];
    for (const velk::finding& f : result.findings) {
      const std::string place =
          input + ":" + std::to_string(f.line) + ":" + std::to_string(f.column);
      found = true;
      std::printf("%s: %s: %s\n", place.c_str(), f.severity.c_str(), f.text.c_str());
      if (f.what == velk::finding::other) continue;
      tally& count = summary[f.character];
      if (count.count++ == 0) {
        count.first = place;
        order.push_back(f.character);
      }
    }
  }
  if (!order.empty()) {
    std::printf("summary: %zu distinct character%s reported\n", order.size(),
                order.size() == 1 ? "" : "s");
    for (const std::string& name : order) {
      const tally& count = summary[name];
      std::printf("  %s: %lld time%s, first at %s\n", name.c_str(), count.count,
                  count.count == 1 ? "" : "s", count.first.c_str());
    }
  }
  if (options.coverage) {
    // One note for each place that defines patterns: a pattern line, or a source's rule,
    // whatever number of patterns it makes.
    const std::vector<velk::patternline>& lines = t.patterns();
    std::vector<std::string> places;
    std::map<std::string, long long> matched;
    for (std::size_t k = 0; k < lines.size(); ++k) {
      const std::string place = t.placeof(lines[k].line);
      if (matched.emplace(place, 0).second) places.push_back(place);
      matched[place] += fired[k];
    }
    for (const std::string& place : places) {
      const long long n = matched[place];
      if (n == 0) {
        std::printf("%s: note: never matched\n", place.c_str());
      } else {
        std::printf("%s: note: matched %lld time%s\n", place.c_str(), n, n == 1 ? "" : "s");
      }
    }
  }
  if (cannotrun) return kCheckCannotRead;
  return found ? kCheckErrors : kCheckClean;
}

}  // namespace velkcheck
