// Tested by the file cases in tests/cli and the edge cases in tests/edges.
#include "files.h"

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

// The descriptor through which `name` is read (or written): the one it names by number, as it
// stands. Any other name, even one of a file some descriptor has open, is opened by name: a
// descriptor the application uses for its own ends has its own offset and mode, which the
// conversion must not take over. -1 when it names none that is open; -2 when the descriptor it
// names is not open that way.
int descriptorfor(const char* name, bool writing) {
  const int fd = descriptornamed(name);
  if (fd < 0 || !isopen(fd)) return -1;
  return opensfor(fd, writing) ? fd : -2;
}

bool isdirectory(int fd) {
  struct stat s {};
  return fstat(fd, &s) == 0 && S_ISDIR(s.st_mode);
}

}  // namespace

void refuseunnamable(const std::string& name, const char* what) {
  if (name.find('\0') == std::string::npos) return;
  std::string shown;
  for (const char c : name) shown += c == '\0' ? std::string("\\0") : std::string(1, c);
  throw error(kExitFile,
              "velk: can't " + std::string(what) + " " + shown + ": the name holds a zero byte\n");
}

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
  refuseunnamable(name, "open");
  // A name of a descriptor (standard input redirected from a file, or /dev/fd/N) is read
  // through that descriptor, from where it stands; it is refused, as a named file would be,
  // when it is a directory or not open for reading.
  openedfile input{descriptorfor(name.c_str(), false), false};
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
  refuseunnamable(name, "create");
  // A name of a descriptor is written through it as it stands: nothing is truncated, and its
  // offset and append mode are kept. Any other name is opened without truncating it and
  // compared, as opened, with the files still to be read (or just read): a check of the names
  // before opening could be overtaken by a link made in between.
  openedfile output{descriptorfor(name.c_str(), true), false};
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
