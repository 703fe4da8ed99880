// velkcheck: checks a pattern file the way velk reads it, checks or traces a translation, runs
// a table's tests, reverses a table and checks round trips.
//
//   velkcheck [-p patfile]               diagnostics as FILE:LINE:COLUMN: error|warning|note: text
//   velkcheck [-p patfile] -t infile     one line per decision of the translation
//
// Tested by the cases in tests/check.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "velkcheck.h"
#include "version.h"

namespace {

constexpr const char* kUsage =
    "usage: velkcheck [-p patfile]\n"
    "       velkcheck [-p patfile] -c [-u] [--coverage] infile...\n"
    "       velkcheck [-p patfile] -t infile [--reports [-C N]]\n"
    "       velkcheck [-p patfile] -T casefile\n"
    "       velkcheck [-p patfile] --invert\n"
    "       velkcheck [-p patfile] --roundtrip reverse.pat infile...\n"
    "       velkcheck --help | --version\n";

[[noreturn]] void checkusage() {
  std::fputs(kUsage, stderr);
  std::exit(velkcheck::kCheckCannotRead);
}

bool isnumber(const char* text) {
  return text[0] != '\0' && std::strspn(text, "0123456789") == std::strlen(text);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace velkcheck;
  const char* traceinput = nullptr;
  const char* casefile = nullptr;
  const char* reversefile = nullptr;
  std::vector<std::string> checkinputs;
  bool checking = false;
  bool inverting = false;
  traceoptions traceopts;
  checkoptions checkopts;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help") {
      std::fputs(kUsage, stdout);
      return kCheckClean;
    }
    if (arg == "--version") {
      std::puts("velkcheck " VELK_VERSION);
      return kCheckClean;
    }
    if (arg == "-p" && i + 1 < argc) {
      patfilename = argv[++i];
    } else if (arg == "-t" && i + 1 < argc) {
      traceinput = argv[++i];
    } else if (arg == "-T" && i + 1 < argc) {
      casefile = argv[++i];
    } else if (arg == "-c") {
      checking = true;
    } else if (arg == "--invert") {
      inverting = true;
    } else if (arg == "--roundtrip" && i + 1 < argc) {
      reversefile = argv[++i];
      checking = true;
    } else if (arg == "-u") {
      checkopts.unmatched = true;
    } else if (arg == "--coverage") {
      checkopts.coverage = true;
    } else if (arg == "--reports") {
      traceopts.reportsonly = true;
    } else if (arg == "-C" && i + 1 < argc && isnumber(argv[i + 1])) {
      traceopts.context = static_cast<std::size_t>(std::strtoul(argv[++i], nullptr, 10));
    } else if (checking && arg[0] != '-') {
      checkinputs.push_back(arg);
    } else {
      checkusage();
    }
  }
  const int modes = (traceinput != nullptr) + (casefile != nullptr) + checking + inverting;
  if (modes > 1 || (checking && checkinputs.empty()) ||
      ((checkopts.unmatched || checkopts.coverage) && !checking) ||
      ((traceopts.reportsonly || traceopts.context > 0) && traceinput == nullptr)) {
    checkusage();
  }
  try {
    if (traceinput != nullptr) return trace(traceinput, traceopts);
    if (casefile != nullptr) return runcases(casefile);
    if (inverting) return invert();
    if (reversefile != nullptr) return roundtrip(reversefile, checkinputs);
    if (checking) return check(checkinputs, checkopts);
    return lint();
  } catch (const velk::error& e) {  // no memory for the tables
    std::fputs(e.what(), stderr);
    return e.status();
  } catch (const std::bad_alloc&) {  // no memory for what velkcheck found
    std::fputs("Error: cannot allocate\n", stderr);
    return velk::kExitMemory;
  }
}
