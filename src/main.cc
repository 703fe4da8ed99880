// velk: converts a text file with the pattern tables of a pattern file.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "velk.h"
#include "version.h"

int main(int argc, char** argv) {
  using namespace velk;
  keepstandardstreams();
  processflags(argc, argv);
  if (quiet == 0) std::fputs("velk v" VELK_VERSION "\n", stderr);

  std::FILE* patfile = openpatfile(patfilename);
  parsetables(patfile);
  if (std::ferror(patfile) != 0) fatal(kExitFile, "%s: can't read %s\n", progname, patfilename);
  std::fclose(patfile);

  // Everything that can fail for want of memory happens before the input is opened, and the
  // output is created only once the pattern file and the input have been accepted, so a run
  // that fails before translating leaves an existing output file as it was. From here on
  // nothing is allocated.
  preparetranslation();
  infile = openinputfile(infilename);
  outfile = createoutputfile(patfilename, infilename);
  velk::velk();

  const bool readfailed = inputfailed();
  close(infile);
  bool writefailed = !flushoutput();
  if (outfile != STDOUT_FILENO && close(outfile) != 0) writefailed = true;
  outfile = -1;
  if (readfailed) std::fprintf(stderr, "%s: can't read %s\n", progname, infilename);
  if (writefailed) std::fprintf(stderr, "%s: can't write %s\n", progname, outfilename);
  std::exit(readfailed || writefailed ? kExitFile : kExitSuccess);
}
