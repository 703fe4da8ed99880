// velkcheck: checks a pattern file the way velk reads it, checks or traces a translation, runs
// a table's tests, reverses a table and checks round trips.
//
//   velkcheck [-p patfile]               diagnostics as FILE:LINE:COLUMN: error|warning|note: text
//   velkcheck [-p patfile] -t infile     one line per decision of the translation
//   velkcheck --compile source           the pattern file a table source gives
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
    "       velkcheck [-p patfile] --roundtrip reverse.pat [-T casefile] [infile...]\n"
    "       velkcheck --compile source [-D name]... [-I dir]... [--invert] [-o file]\n"
    "       velkcheck --list [dir...]\n"
    "       velkcheck --help | --version\n"
    "A patfile named NAME.velk is a table source, compiled first (with -D and -I).\n";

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
  const char* compiling = nullptr;
  const char* output = nullptr;
  std::vector<std::string> checkinputs;
  std::vector<std::string> directories;
  bool checking = false;
  bool inverting = false;
  bool listing = false;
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
    } else if (arg == "--compile" && i + 1 < argc) {
      compiling = argv[++i];
    } else if (arg == "-o" && i + 1 < argc) {
      output = argv[++i];
    } else if (arg == "-D" && i + 1 < argc) {
      sourceoptions.defines.emplace_back(argv[++i]);
    } else if (arg == "-I" && i + 1 < argc) {
      sourceoptions.includepath.emplace_back(argv[++i]);
    } else if (arg == "--list") {
      listing = true;
    } else if (listing && arg[0] != '-') {
      directories.push_back(arg);
    } else if (checking && arg[0] != '-') {
      checkinputs.push_back(arg);
    } else {
      checkusage();
    }
  }
  // A case file may give the inputs of a round trip, and a compilation may be of the inverse.
  const bool roundcases = reversefile != nullptr && casefile != nullptr;
  const bool compileinverse = compiling != nullptr && inverting;
  const int modes = (traceinput != nullptr) + (casefile != nullptr) + checking + inverting +
                    (compiling != nullptr) + listing - roundcases - compileinverse;
  if (modes > 1 || (checking && checkinputs.empty() && !roundcases) ||
      (output != nullptr && compiling == nullptr) ||
      ((checkopts.unmatched || checkopts.coverage) && !checking) ||
      ((traceopts.reportsonly || traceopts.context > 0) && traceinput == nullptr)) {
    checkusage();
  }
  try {
    if (compiling != nullptr) return compile(compiling, output == nullptr ? "" : output, inverting);
    if (listing) return list(directories);
    if (traceinput != nullptr) return trace(traceinput, traceopts);
    if (reversefile != nullptr) {
      return roundtrip(reversefile, checkinputs, casefile == nullptr ? "" : casefile);
    }
    if (casefile != nullptr) return runcases(casefile);
    if (inverting) return invert();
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
