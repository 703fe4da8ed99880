// velk: converts a text file with the pattern tables of a pattern file.
#include <cstdio>
#include <cstdlib>

#include "velk.h"

int main(int argc, char** argv) {
  using namespace velk;
  processflags(argc, argv);
  if (quiet == 0) std::fputs("velk v1.1b\n", stderr);

  std::FILE* patfile = openinputfile(patfilename);
  parsetables(patfile);
  if (std::ferror(patfile) != 0) fatal(kExitFile, "%s: can't read %s\n", progname, patfilename);
  std::fclose(patfile);

  // The output is created only once the pattern file and the input have been accepted, so a run
  // that fails before translating leaves an existing output file as it was.
  infile = openinputfile(infilename);
  outfile = createoutputfile(patfilename, infilename);
  velk::velk();

  const bool readfailed = inputfailed();
  std::fclose(infile);
  const bool writefailed = !flushoutput() || std::fclose(outfile) != 0;
  outfile = nullptr;
  if (readfailed) std::fprintf(stderr, "%s: can't read %s\n", progname, infilename);
  if (writefailed) std::fprintf(stderr, "%s: can't write %s\n", progname, outfilename);
  std::exit(readfailed || writefailed ? kExitFile : kExitSuccess);
}
