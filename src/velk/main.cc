// velk: converts a text file with the pattern tables of a pattern file.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "command.h"
#include "velk/velk.hpp"
#include "version.h"

namespace {

// VELK_THREADS caps the threads one conversion may use (1: one), so that many velk processes
// started at once (xargs -P, make -j) share the cores rather than crowd them. Unset or empty,
// there is no cap; a number beyond the processors is as many as they are. Anything but a whole
// number of 1 or more ends velk before it opens a file, rather than be taken for no cap.
unsigned threadlimit() {
  const char* limit = std::getenv("VELK_THREADS");
  if (limit == nullptr || *limit == '\0') return 0;
  constexpr unsigned kMost = 1U << 16;  // more than any machine's processors
  unsigned n = 0;
  for (const char* c = limit; *c != '\0'; ++c) {
    if (*c < '0' || *c > '9') {
      n = 0;
      break;
    }
    n = std::min(kMost, n * 10 + static_cast<unsigned>(*c - '0'));
  }
  if (n == 0) {
    std::fprintf(stderr, "velk: VELK_THREADS=%s is not a number of threads (1 or more)\n", limit);
    std::exit(velk::kExitUsage);
  }
  return n;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace velk;
  keepstandardstreams();
  processflags(argc, argv);
  if (quiet == 0) std::fputs("velk v" VELK_VERSION "\n", stderr);
  const unsigned threads = threadlimit();
  // Messages go out as velk gives them, in order, beside the output.
  auto say = [](const report& r) { std::fputs(r.message.c_str(), stderr); };
  try {
    // Everything that can fail for want of memory happens before the input is opened, and the
    // output is created only once the pattern file and the input have been accepted, so a run
    // that fails before translating leaves an existing output file as it was.
    loadoptions load;
    load.onreport = say;
    load.lazyautomata = true;  // a small input is translated before they would be built
    const tables t = tables::fromfile(patfilename, load);
    runoptions run;
    run.onreport = say;
    run.parallel.threads = threads;
    convertfile(t, infilename, outfilename, run);
  } catch (const error& e) {
    std::fputs(e.what(), stderr);
    return e.status();
  }
  return kExitSuccess;
}
