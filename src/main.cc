// velk: converts a text file with the pattern tables of a pattern file.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "velk.h"
#include "version.h"

namespace {

// A zero byte ends the input; where velk can tell without reading on that bytes follow it (a
// regular file longer than that), it says how much of the file it left untranslated.
void reportzerobyte(int fd, off_t start) {
  long long line = 0;
  const long long zero = velk::zerobyteat(&line);
  struct stat s {};
  if (zero < 0 || start < 0 || fstat(fd, &s) != 0 || !S_ISREG(s.st_mode)) return;
  const long long after = static_cast<long long>(s.st_size - start) - zero;
  if (after <= 0) return;
  std::fprintf(stderr,
               "Warning: input ends at a zero byte near line %lld (byte offset %lld): %lld "
               "bytes not translated\n",
               line, zero, after);
}

}  // namespace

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
  const off_t inputstart = lseek(infile, 0, SEEK_CUR);
  outfile = createoutputfile(patfilename, infilename);
  velk::velk();

  const bool readfailed = inputfailed();
  bool writefailed = !flushoutput();
  if (!writefailed) reportzerobyte(infile, inputstart);
  close(infile);
  if (!closeoutputfile()) writefailed = true;
  outfile = -1;
  if (readfailed) std::fprintf(stderr, "%s: can't read %s\n", progname, infilename);
  if (writefailed) std::fprintf(stderr, "%s: can't write %s\n", progname, outfilename);
  std::exit(readfailed || writefailed ? kExitFile : kExitSuccess);
}
