// Tested by the file cases in tests/cli and the edge cases in tests/edges.
#include "files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace velk::detail {
namespace {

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

}  // namespace

int openforreading(const std::string& name) {
  int fd = -1;
  do {
    fd = open(name.c_str(), O_RDONLY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd >= 0 && isdirectory(fd)) {
    close(fd);
    fd = -1;
  }
  return fd;
}

openedfile openinputfile(const std::string& name) {
  // A name of a descriptor velk was given (standard input redirected from a file, or
  // /dev/fd/N) is read through that descriptor, from where it stands; it is refused, as a
  // named file would be, when it is a directory or not open for reading.
  openedfile input{descriptorfor(name.c_str(), false, -1), false};
  if (input.fd == -1) {
    input = openedfile{openforreading(name), true};
  } else if (input.fd >= 0 && isdirectory(input.fd)) {
    input.fd = -1;
  }
  if (input.fd < 0) throw error(kExitFile, "velk: can't open " + name + "\n");
  return input;
}

openedfile createoutputfile(const std::string& name, const openedfile& input,
                            const std::string& inputname, const compiledtables& tables) {
  // A name of a descriptor velk was given is written through it as it stands: nothing is
  // truncated, and its offset and append mode are kept. Any other name is opened without
  // truncating it and compared, as opened, with the files still to be read (or just read): a
  // check of the names before opening could be overtaken by a link made in between.
  openedfile output{descriptorfor(name.c_str(), true, input.own ? input.fd : -1), false};
  if (output.fd == -2) throw error(kExitFile, "velk: can't create " + name + "\n");
  if (output.fd == -1) {
    do {
      output.fd = open(name.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    } while (output.fd < 0 && errno == EINTR);
    if (output.fd < 0) throw error(kExitFile, "velk: can't create " + name + "\n");
    output.own = true;
  }
  auto refuse = [&](const std::string& other) {
    closefile(output);
    throw error(kExitFile, "velk: can't create " + name + ": same file as " + other + "\n");
  };
  struct stat target {};
  if (fstat(output.fd, &target) != 0 || !isregular(target)) return output;
  struct stat source {};
  if (fstat(input.fd, &source) == 0 && samefile(source, target)) refuse(inputname);
  if (tables.fromfile && tables.device == target.st_dev && tables.inode == target.st_ino) {
    refuse(tables.name);
  }
  if (output.own && ftruncate(output.fd, 0) != 0) {
    closefile(output);
    throw error(kExitFile, "velk: can't create " + name + "\n");
  }
  return output;
}

bool closefile(const openedfile& file) { return !file.own || close(file.fd) == 0; }

}  // namespace velk::detail
