// What velkcheck's modes share (velkcheck.h).
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "velk/check.hpp"
#include "velkcheck.h"

namespace velkcheck {

std::string patfilename = "velk.pat";

int openfile(const std::string& name) {
  const int fd = open(name.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    std::fprintf(stderr, "velkcheck: can't open %s: %s\n", name.c_str(), std::strerror(errno));
    return -1;
  }
  struct stat s {};
  if (fstat(fd, &s) == 0 && S_ISDIR(s.st_mode)) {
    close(fd);
    std::fprintf(stderr, "velkcheck: can't open %s: %s\n", name.c_str(), std::strerror(EISDIR));
    return -1;
  }
  return fd;
}

void cannotread(const std::string& name) {
  std::fprintf(stderr, "velkcheck: can't read %s\n", name.c_str());
}

std::optional<std::string> readfile(const std::string& name) {
  const int fd = openfile(name);
  if (fd < 0) return std::nullopt;
  std::string text;
  std::array<char, 65536> block;
  for (;;) {
    const ssize_t got = read(fd, block.data(), block.size());
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      close(fd);
      if (got == 0) return text;
      cannotread(name);
      return std::nullopt;
    }
    text.append(block.data(), static_cast<std::size_t>(got));
  }
}

loaded loadtables(const std::string& name, bool asvelk) {
  const int fd = openfile(name);
  if (fd < 0) std::exit(kCheckCannotRead);
  loaded result;
  velk::loadoptions options;
  options.lazyautomata = asvelk;
  options.onreport = [&](const velk::report& r) {
    result.messages += r.message;
    result.problems.push_back({r.line, r.column, "error",
                               "illegal line '" + r.bytes + "': velk reports it and forgets it"});
  };
  try {
    // Read as it comes, as velk reads it: a pipe whose first line stops velk stops it at once.
    result.tables = velk::tables::fromdescriptor(fd, name, options);
  } catch (const velk::error& e) {
    close(fd);
    if (e.status() == velk::kExitFile) {
      cannotread(name);
      std::exit(kCheckCannotRead);
    }
    if (e.status() != velk::kExitUsage) {
      std::fputs(e.what(), stderr);
      std::exit(e.status());
    }
    std::string message = e.what();
    result.messages += message;
    message.pop_back();  // its line end
    result.problems.push_back(
        {e.where().line, e.where().column, "error", message + ": velk stops here"});
    return result;
  }
  close(fd);
  return result;
}

void printproblems(const loaded& l, std::FILE* stream) {
  for (const velk::diagnostic& d : l.problems) {
    std::fprintf(stream, "%s:%lld:%lld: %s: %s\n", patfilename.c_str(), d.line, d.column,
                 d.severity.c_str(), d.text.c_str());
  }
}

std::string describe(const velk::decision& d, const std::string& patfile) {
  std::string text = "table " + std::to_string(d.table) + ": \"" +
                     velk::quotedtext(d.window.substr(0, d.length)) + "\" ";
  if (!d.matched) {
    text += "unmatched";
  } else {
    const std::string at = patfile + ":" + std::to_string(d.patternline);
    text +=
        d.action.empty() ? "(no code) (" + at + ")" : std::string(1, d.action[0]) + " (" + at + ")";
  }
  return text + " -> \"" + velk::quotedtext(d.written) + "\"";
}

bool reports(const velk::decision& d, const velk::tables& t) {
  if (!d.matched) return t.restrictive(d.table);
  const char code = d.action.empty() ? '\0' : d.action[0];
  return code == 'e' || std::strchr("p0123456789fecstT", code) == nullptr || code == '\0';
}

}  // namespace velkcheck
