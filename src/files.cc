// Tested by the file cases in tests/cli and the edge cases in tests/edges.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "velk.h"

namespace velk {

int infile = -1;
int outfile = -1;

namespace {

// The pattern file as it was opened, so that the output is compared with the file that was
// read, whatever its name leads to by then.
struct stat patfileidentity {};
bool patfileknown = false;

bool isregular(const struct stat& s) { return S_ISREG(s.st_mode); }

bool samefile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// True when `name` leads to the very file that descriptor `fd` has open (a name such as
// /dev/stdout, or the file the shell redirected the descriptor to).
bool isopenas(const char* name, int fd) {
  struct stat named {};
  struct stat opened {};
  return stat(name, &named) == 0 && fstat(fd, &opened) == 0 && samefile(named, opened);
}

// Opens `name` for reading; -1 when it cannot, or when it is a directory, which opens but reads
// as nothing.
int openforreading(const char* name) {
  int fd = -1;
  do {
    fd = open(name, O_RDONLY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  struct stat s {};
  if (fd >= 0 && fstat(fd, &s) == 0 && S_ISDIR(s.st_mode)) {
    close(fd);
    fd = -1;
  }
  return fd;
}

[[noreturn]] void refusesamefile(int fd, const char* source) {
  if (fd != STDOUT_FILENO) close(fd);
  fatal(kExitFile, "%s: can't create %s: same file as %s\n", progname, outfilename, source);
}

}  // namespace

void keepstandardstreams() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) >= 0 || errno != EBADF) continue;
    // open gives the lowest free descriptor, which is this one.
    const int opened = open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
    if (opened >= 0 && opened != fd) close(opened);
  }
}

std::FILE* openpatfile(const char* name) {
  const int fd = openforreading(name);
  std::FILE* f = fd < 0 ? nullptr : fdopen(fd, "r");
  if (f == nullptr) {
    if (fd >= 0) close(fd);
    fatal(kExitFile, "%s: can't open %s\n", progname, name);
  }
  patfileknown = fstat(fd, &patfileidentity) == 0;
  return f;
}

int openinputfile(const char* name) {
  const int fd = isopenas(name, STDIN_FILENO) ? STDIN_FILENO : openforreading(name);
  if (fd < 0) fatal(kExitFile, "%s: can't open %s\n", progname, name);
  return fd;
}

int createoutputfile(const char* patfile, const char* input) {
  // The file is opened without truncating it and compared, as opened, with the files still to
  // be read (or just read): a check of the names before opening could be overtaken by a link
  // made in between.
  int fd = STDOUT_FILENO;
  if (!isopenas(outfilename, STDOUT_FILENO)) {
    do {
      fd = open(outfilename, O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) fatal(kExitFile, "%s: can't create %s\n", progname, outfilename);
  }
  struct stat target {};
  if (fstat(fd, &target) != 0 || !isregular(target)) return fd;
  struct stat source {};
  if (infile >= 0 && fstat(infile, &source) == 0 && samefile(source, target)) {
    refusesamefile(fd, input);
  }
  if (patfileknown && samefile(patfileidentity, target)) refusesamefile(fd, patfile);
  if (fd != STDOUT_FILENO && ftruncate(fd, 0) != 0) {
    close(fd);
    fatal(kExitFile, "%s: can't create %s\n", progname, outfilename);
  }
  return fd;
}

}  // namespace velk
