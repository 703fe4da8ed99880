// Tested by tests/edges/closed-standard-streams.sh.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "command.h"
#include "velk/velk.hpp"

namespace velk {
namespace {

bool isopen(int fd) { return fcntl(fd, F_GETFD) >= 0 || errno != EBADF; }

// A descriptor that reads as empty and refuses writes: the read end of a pipe whose write end
// is closed. -1 when there is none.
int emptyreader() {
  int ends[2];
  if (pipe(ends) != 0) return -1;
  close(ends[1]);
  return ends[0];
}

}  // namespace

void keepstandardstreams() {
  int filler = -1;  // stands in for /dev/null where it cannot be opened
  for (int fd = 0; fd <= 2; ++fd) {
    if (isopen(fd)) continue;
    // open gives the lowest free descriptor, which is this one.
    int opened = open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
    if (opened < 0) {
      // A sandbox or chroot without /dev/null: an empty pipe's read end takes the place. Writes
      // to it fail, so velk's messages are lost there, as they would be in /dev/null.
      if (filler < 0) filler = emptyreader();
      opened = filler < 0 || filler == fd ? filler : dup2(filler, fd);
    }
    // Where nothing can hold the place, a file velk opens would take it and receive velk's
    // messages: stop before any is opened.
    if (opened != fd) {
      std::fprintf(stderr, "%s: can't open /dev/null\n", progname);
      std::exit(kExitFile);
    }
  }
  if (filler > 2) close(filler);
}

}  // namespace velk
