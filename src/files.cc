// Tested by the file cases in tests/cli and the edge cases in tests/edges.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "velk.h"

namespace velk {

int infile = -1;
int outfile = -1;

namespace {

// The pattern file as it was opened, so that the output is compared with the file that was
// read, whatever its name leads to by then.
struct stat patfileidentity {};
bool patfileknown = false;
// Whether velk opened the input and the output itself, or uses descriptors it was given.
bool owninput = false;
bool ownoutput = false;

bool isregular(const struct stat& s) { return S_ISREG(s.st_mode); }

bool samefile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool isopen(int fd) { return fcntl(fd, F_GETFD) >= 0; }

// Whether descriptor `fd` was opened for writing (or else for reading).
bool opensfor(int fd, bool writing) {
  const int mode = fcntl(fd, F_GETFL);
  if (mode < 0) return false;
  const int access = mode & O_ACCMODE;
  return access == O_RDWR || access == (writing ? O_WRONLY : O_RDONLY);
}

// The number `text` spells in decimal, all of it; -1 when it is not one.
int descriptornumber(const char* text) {
  if (*text < '0' || *text > '9' || std::strlen(text) > 9) return -1;
  char* end = nullptr;
  const long n = std::strtol(text, &end, 10);
  return *end == '\0' ? static_cast<int>(n) : -1;
}

// The descriptor that `name` names by number: /dev/stdin, /dev/stdout, /dev/stderr, /dev/fd/N
// or /proc/self/fd/N; -1 for any other name.
int descriptornamed(const char* name) {
  if (std::strcmp(name, "/dev/stdin") == 0) return STDIN_FILENO;
  if (std::strcmp(name, "/dev/stdout") == 0) return STDOUT_FILENO;
  if (std::strcmp(name, "/dev/stderr") == 0) return STDERR_FILENO;
  for (const char* prefix : {"/dev/fd/", "/proc/self/fd/", "/proc/thread-self/fd/"}) {
    const std::size_t length = std::strlen(prefix);
    if (std::strncmp(name, prefix, length) == 0) return descriptornumber(name + length);
  }
  return -1;
}

// Calls `visit` with each descriptor the process has open, 0-2 first, until it returns true;
// returns that descriptor, or -1.
template <typename Visit>
int findopen(Visit visit) {
  for (int fd = 0; fd <= 2; ++fd) {
    if (isopen(fd) && visit(fd)) return fd;
  }
  DIR* dir = opendir("/proc/self/fd");
  if (dir == nullptr) {
    for (int fd = 3; fd < 1024; ++fd) {
      if (isopen(fd) && visit(fd)) return fd;
    }
    return -1;
  }
  const int listing = dirfd(dir);
  int found = -1;
  while (const dirent* entry = readdir(dir)) {
    const int fd = descriptornumber(entry->d_name);
    if (fd > 2 && fd != listing && visit(fd)) {
      found = fd;
      break;
    }
  }
  closedir(dir);
  return found;
}

// The open descriptor, other than `except`, through which `name` is read (or written): the one
// it names by number, or one that has the very file it leads to open for that use. -1 when
// there is none; -2 when the name's number is of a descriptor that is not open that way.
int descriptorfor(const char* name, bool writing, int except) {
  if (const int fd = descriptornamed(name); fd >= 0 && isopen(fd)) {
    return opensfor(fd, writing) ? fd : -2;
  }
  struct stat named {};
  if (stat(name, &named) != 0) return -1;
  return findopen([&](int fd) {
    struct stat opened {};
    return fd != except && fstat(fd, &opened) == 0 && samefile(named, opened) &&
           opensfor(fd, writing);
  });
}

bool isdirectory(int fd) {
  struct stat s {};
  return fstat(fd, &s) == 0 && S_ISDIR(s.st_mode);
}

// Opens `name` for reading; -1 when it cannot, or when it is a directory, which opens but reads
// as nothing.
int openforreading(const char* name) {
  int fd = -1;
  do {
    fd = open(name, O_RDONLY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd >= 0 && isdirectory(fd)) {
    close(fd);
    fd = -1;
  }
  return fd;
}

void closeoutput(int fd) {
  if (ownoutput) close(fd);
}

[[noreturn]] void refusesamefile(int fd, const char* source) {
  closeoutput(fd);
  fatal(kExitFile, "%s: can't create %s: same file as %s\n", progname, outfilename, source);
}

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
    if (isopen(fd) || errno != EBADF) continue;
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
    if (opened != fd) fatal(kExitFile, "%s: can't open /dev/null\n", progname);
  }
  if (filler > 2) close(filler);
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
  // A name of a descriptor velk was given (standard input redirected from a file, or
  // /dev/fd/N) is read through that descriptor, from where it stands; it is refused, as a
  // named file would be, when it is a directory or not open for reading.
  int fd = descriptorfor(name, false, -1);
  owninput = fd == -1;
  if (fd == -1) {
    fd = openforreading(name);
  } else if (fd >= 0 && isdirectory(fd)) {
    fd = -1;
  }
  if (fd < 0) fatal(kExitFile, "%s: can't open %s\n", progname, name);
  return fd;
}

int createoutputfile(const char* patfile, const char* input) {
  // A name of a descriptor velk was given is written through it as it stands: nothing is
  // truncated, and its offset and append mode are kept. Any other name is opened without
  // truncating it and compared, as opened, with the files still to be read (or just read): a
  // check of the names before opening could be overtaken by a link made in between.
  int fd = descriptorfor(outfilename, true, owninput ? infile : -1);
  ownoutput = fd == -1;
  if (fd == -2) fatal(kExitFile, "%s: can't create %s\n", progname, outfilename);
  if (ownoutput) {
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
  if (ownoutput && ftruncate(fd, 0) != 0) {
    close(fd);
    fatal(kExitFile, "%s: can't create %s\n", progname, outfilename);
  }
  return fd;
}

bool closeoutputfile() {
  if (!ownoutput) return true;
  return close(outfile) == 0;
}

}  // namespace velk
