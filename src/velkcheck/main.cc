// velkcheck: checks a pattern file the way velk reads it, checks or traces a translation, runs
// a table's tests, reverses a table and checks round trips.
//
//   velkcheck [-p patfile]               diagnostics as FILE:LINE:COLUMN: error|warning|note: text
//   velkcheck [-p patfile] -t infile     one line per decision of the translation
//   velkcheck --compile source           the pattern file a table source gives
//
// Tested by the cases in tests/check.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <set>
#include <string>
#include <vector>

#include "velkcheck.h"
#include "version.h"

namespace {

constexpr const char* kUsage =
    "usage: velkcheck [-p patfile]\n"
    "       velkcheck [-p patfile] -v\n"
    "       velkcheck [-p patfile] -c [-u] [--coverage] infile...\n"
    "       velkcheck [-p patfile] -t infile [--reports [-C N]]\n"
    "       velkcheck [-p patfile] -T casefile\n"
    "       velkcheck [-p patfile] --invert\n"
    "       velkcheck [-p patfile] --roundtrip reverse.pat [-T casefile] [infile...]\n"
    "       velkcheck --compile source [-D name]... [-I dir]... [--invert] [-o file]\n"
    "       velkcheck --list [dir...]\n"
    "       velkcheck --help | --version\n"
    "A patfile named NAME.velk is a table source, compiled first (with -D and -I).\n";

// A command line velkcheck cannot take: what is wrong with it in one line, then the usage.
[[noreturn]] void refuse(const std::string& reason) {
  std::fprintf(stderr, "velkcheck: %s\n", reason.c_str());
  std::fputs(kUsage, stderr);
  std::exit(velkcheck::kCheckCannotRead);
}

// Why the argument `arg`, which no option takes, is refused.
std::string notanoption(const std::string& arg) {
  if (arg == "-") return "- cannot be checked: name the input (/dev/stdin reads standard input)";
  if (arg[0] == '-') return "unknown option " + arg;
  return "unexpected argument " + arg +
         ": input files follow -c or --roundtrip reverse.pat, directories --list";
}

// The mode an option chooses: -c and --roundtrip both check runs.
std::string modeof(const std::string& option) { return option == "--roundtrip" ? "-c" : option; }

// Whether two modes given go together: a round trip may take its inputs from a case file, and
// a compilation may be of the inverse.
bool together(const std::vector<std::string>& given, const std::set<std::string>& modes) {
  const auto has = [&](const char* m) {
    return std::find(given.begin(), given.end(), m) != given.end();
  };
  if (modes == std::set<std::string>{"-c", "-T"}) return has("--roundtrip");
  return modes == std::set<std::string>{"--compile", "--invert"};
}

// The empty string needs its own test, since both lengths would be 0 and equal. Signs are refused
// too, so "-1" never reaches strtoul.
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
  bool planning = false;
  std::vector<std::string> modenames;  // as given, to name two that exclude each other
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
    if ((arg == "-p" || arg == "-t" || arg == "-T" || arg == "--roundtrip" || arg == "--compile" ||
         arg == "-o" || arg == "-D" || arg == "-I") &&
        i + 1 == argc) {
      refuse(arg + (arg == "-p"          ? " needs a pattern file"
                    : arg == "-t"        ? " needs an input file"
                    : arg == "-T"        ? " needs a case file"
                    : arg == "--compile" ? " needs a table source"
                    : arg == "-o"        ? " needs an output file"
                    : arg == "-D"        ? " needs an option's name"
                    : arg == "-I"        ? " needs a directory"
                                         : " needs a reverse table"));
    }
    if (arg == "-t" || arg == "-T" || arg == "-c" || arg == "--invert" || arg == "--roundtrip" ||
        arg == "--compile" || arg == "--list" || arg == "-v") {
      modenames.push_back(arg);
    }
    if (arg == "-p") {
      patfilename = argv[++i];
    } else if (arg == "-t") {
      traceinput = argv[++i];
    } else if (arg == "-T") {
      casefile = argv[++i];
    } else if (arg == "-c") {
      checking = true;
    } else if (arg == "--invert") {
      inverting = true;
    } else if (arg == "-v") {
      planning = true;
    } else if (arg == "--roundtrip") {
      reversefile = argv[++i];
      checking = true;
    } else if (arg == "-u") {
      checkopts.unmatched = true;
    } else if (arg == "--coverage") {
      checkopts.coverage = true;
    } else if (arg == "--reports") {
      traceopts.reportsonly = true;
    } else if (arg == "-C") {
      if (i + 1 == argc || !isnumber(argv[i + 1])) refuse("-C needs a number of decisions");
      traceopts.context = static_cast<std::size_t>(std::strtoul(argv[++i], nullptr, 10));
    } else if (arg == "--compile") {
      compiling = argv[++i];
    } else if (arg == "-o") {
      output = argv[++i];
    } else if (arg == "-D") {
      sourceoptions.defines.emplace_back(argv[++i]);
    } else if (arg == "-I") {
      sourceoptions.includepath.emplace_back(argv[++i]);
    } else if (arg == "--list") {
      listing = true;
    } else if (listing && arg[0] != '-') {
      directories.push_back(arg);
    } else if (checking && arg[0] != '-') {
      checkinputs.push_back(arg);
    } else {
      refuse(notanoption(arg));
    }
  }
  std::set<std::string> modes;
  for (const std::string& m : modenames) modes.insert(modeof(m));
  if (modes.size() > 1 && !together(modenames, modes)) {
    const std::string& first = modenames[0];
    const auto other = std::find_if(modenames.begin(), modenames.end(), [&](const std::string& m) {
      return modeof(m) != modeof(first);
    });
    refuse(first + " and " + *other + " cannot go together");
  }
  if (checking && checkinputs.empty() && casefile == nullptr) {
    refuse(std::string(reversefile != nullptr ? "--roundtrip" : "-c") + " needs an input file");
  }
  if (checkopts.unmatched && !checking) refuse("-u needs -c");
  if (checkopts.coverage && !checking) refuse("--coverage needs -c");
  if (traceopts.reportsonly && traceinput == nullptr) refuse("--reports needs -t");
  if (traceopts.context > 0 && traceinput == nullptr) refuse("-C needs -t");
  if (output != nullptr && compiling == nullptr) refuse("-o needs --compile");
  try {
    if (compiling != nullptr) return compile(compiling, output == nullptr ? "" : output, inverting);
    if (listing) return list(directories);
    if (traceinput != nullptr) return trace(traceinput, traceopts);
    if (reversefile != nullptr) {
      return roundtrip(reversefile, checkinputs, casefile == nullptr ? "" : casefile);
    }
    if (casefile != nullptr) return runcases(casefile);
    if (inverting) return invert();
    if (planning) return plan();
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
