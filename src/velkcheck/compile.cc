// velkcheck --compile SOURCE [-D NAME]... [-o FILE] [--invert]: the pattern file a table source
// gives, on standard output or in FILE, written only once the whole source has compiled.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "velkcheck.h"

namespace velkcheck {
namespace {

// Whether `a` and `b` name one existing file.
bool samefile(const std::string& a, const std::string& b) {
  struct stat x {};
  struct stat y {};
  // Device and inode match through links and different spellings of a path. An output that doesn't
  // exist yet fails stat and so matches nothing.
  return stat(a.c_str(), &x) == 0 && stat(b.c_str(), &y) == 0 && x.st_dev == y.st_dev &&
         x.st_ino == y.st_ino;
}

bool writeall(int fd, const std::string& text) {
  std::size_t at = 0;
  while (at < text.size()) {
    // A write may take only part of the text, so each turn goes on from the bytes already taken.
    const ssize_t put = write(fd, text.data() + at, text.size() - at);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    at += static_cast<std::size_t>(put);
  }
  return true;
}

}  // namespace

int compile(const std::string& source, const std::string& output, bool inverse) {
  const std::optional<std::string> text = readfile(source);
  if (!text) return kCheckCannotRead;
  velk::compileoptions options = sourceoptions;
  options.inverse = inverse;
  const velk::compilation c = velk::compile(*text, source, options);
  // Printed on success too, so warnings reach stderr without mixing with a pattern file on
  // standard output.
  for (const velk::sourcediagnostic& d : c.diagnostics) printdiagnostic(d, stderr);
  if (c.failed()) return c.cannotread ? kCheckCannotRead : kCheckErrors;
  // An empty name means standard output; invert() calls it this way.
  if (output.empty()) {
    if (!writeall(STDOUT_FILENO, c.patternfile)) {
      std::fprintf(stderr, "velkcheck: can't write standard output\n");
      return kCheckCannotRead;
    }
    return kCheckClean;
  }
  // Must come before the open below, whose O_TRUNC would empty a source that the compilation has
  // read, whether the main one or another in c.files.
  for (const std::string& read : c.files) {
    if (samefile(output, read)) {
      std::fprintf(stderr, "velkcheck: can't create %s: same file as %s\n", output.c_str(),
                   read.c_str());
      return kCheckCannotRead;
    }
  }
  const int fd = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) {
    std::fprintf(stderr, "velkcheck: can't create %s: %s\n", output.c_str(), std::strerror(errno));
    return kCheckCannotRead;
  }
  const bool written = writeall(fd, c.patternfile);
  // close stands first so that it runs even after a failed write; it can also be the call that
  // reports a delayed write error.
  if (close(fd) != 0 || !written) {
    std::fprintf(stderr, "velkcheck: can't write %s\n", output.c_str());
    return kCheckCannotRead;
  }
  return kCheckClean;
}

}  // namespace velkcheck
