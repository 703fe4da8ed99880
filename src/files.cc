// Tested by the file cases in tests/cli.
#include <sys/stat.h>

#include "velk.h"

namespace velk {

std::FILE* infile = nullptr;
std::FILE* outfile = nullptr;

namespace {

bool isregular(const struct stat& s) { return S_ISREG(s.st_mode); }

bool samefile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

std::FILE* openinputfile(const char* name) {
  std::FILE* f = std::fopen(name, "r");
  struct stat s {};
  // A directory opens for reading but reads as nothing: it cannot be opened as a text file.
  if (f != nullptr && fstat(fileno(f), &s) == 0 && S_ISDIR(s.st_mode)) {
    std::fclose(f);
    f = nullptr;
  }
  if (f == nullptr) fatal(kExitFile, "%s: can't open %s\n", progname, name);
  return f;
}

std::FILE* createoutputfile(const char* patfile, const char* input) {
  // Creating the output truncates it, so it must not be a file still to be read: refuse a name
  // that leads to the same regular file as the input or the pattern file.
  struct stat target {};
  if (stat(outfilename, &target) == 0 && isregular(target)) {
    for (const char* source : {input, patfile}) {
      struct stat s {};
      if (stat(source, &s) == 0 && isregular(s) && samefile(s, target)) {
        fatal(kExitFile, "%s: can't create %s: same file as %s\n", progname, outfilename, source);
      }
    }
  }
  std::FILE* f = std::fopen(outfilename, "w");
  if (f == nullptr) fatal(kExitFile, "%s: can't create %s\n", progname, outfilename);
  return f;
}

}  // namespace velk
