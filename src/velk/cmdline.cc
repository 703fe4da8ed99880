// Tested by the command-line cases in tests/cli.
#include <cstdio>
#include <cstdlib>

#include "command.h"
#include "velk/velk.hpp"

namespace velk {

const char* progname = "velk";
const char* patfilename = "velk.pat";
int quiet = 1;
const char* infilename = nullptr;
const char* outfilename = nullptr;

void usage() {
  std::fprintf(stderr, "usage: %s [-v] [-p patfile] infile outfile\n", progname);
  std::exit(kExitUsage);
}

void processflags(int argc, char** argv) {
  // Options come first and are known by their second character alone ("-verbose" is "-v").
  // Two arguments must remain after them: the input and the output.
  int i = 1;
  if (i + 2 > argc) usage();
  int nextoption = argv[i][0] == '-' ? 1 : 0;
  while (nextoption != 0) {
    switch (argv[i][1]) {
      case 'v':
        quiet = 0;
        break;
      case 'p':
        patfilename = argv[i + 1];
        ++i;
        break;
      default:
        usage();
    }
    ++i;
    if (i + 2 > argc) usage();
    if (argv[i][0] != '-') nextoption = 0;
  }
  infilename = argv[i];
  outfilename = argv[i + 1];
}

}  // namespace velk
