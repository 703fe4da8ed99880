// velk: converts a text file with the pattern tables of a pattern file.
#include <cstdio>
#include <cstdlib>

#include "velk.h"
#include "velk/velk.hpp"
#include "version.h"

namespace {

// VELK_THREADS caps the threads one conversion may use (1: one), so that many velk processes
// started at once (xargs -P, make -j) share the cores rather than crowd them.
unsigned threadlimit() {
  const char* limit = std::getenv("VELK_THREADS");
  if (limit == nullptr || *limit == '\0') return 0;
  char* end = nullptr;
  const unsigned long n = std::strtoul(limit, &end, 10);
  return *end == '\0' && n > 0 && n < 4096 ? static_cast<unsigned>(n) : 0;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace velk;
  keepstandardstreams();
  processflags(argc, argv);
  if (quiet == 0) std::fputs("velk v" VELK_VERSION "\n", stderr);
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
    run.parallel.threads = threadlimit();
    convertfile(t, infilename, outfilename, run);
  } catch (const error& e) {
    std::fputs(e.what(), stderr);
    return e.status();
  }
  return kExitSuccess;
}
