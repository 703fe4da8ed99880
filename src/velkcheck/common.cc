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
velk::compileoptions sourceoptions;

bool issource(const std::string& name) {
  // The name must be longer than the suffix: "a.velk" is a source, a bare ".velk" is not.
  return name.size() > 5 && name.compare(name.size() - 5, 5, ".velk") == 0;
}

// Gives a descriptor that the caller must close, or -1 once the reason is on stderr, so callers
// add no message.
int openfile(const std::string& name) {
  const int fd = open(name.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    std::fprintf(stderr, "velkcheck: can't open %s: %s\n", name.c_str(), std::strerror(errno));
    return -1;
  }
  struct stat s {};
  // Opening a directory read-only succeeds and only a later read fails, so it is refused here. If
  // fstat itself fails, the descriptor is still returned.
  if (fstat(fd, &s) == 0 && S_ISDIR(s.st_mode)) {
    close(fd);
    // EISDIR is named outright because no failed call has set errno here.
    std::fprintf(stderr, "velkcheck: can't open %s: %s\n", name.c_str(), std::strerror(EISDIR));
    return -1;
  }
  return fd;
}

void cannotread(const std::string& name) {
  std::fprintf(stderr, "velkcheck: can't read %s\n", name.c_str());
}

// Returns nullopt only after a message is printed; an empty file gives an empty string.
std::optional<std::string> readfile(const std::string& name) {
  const int fd = openfile(name);
  if (fd < 0) return std::nullopt;
  std::string text;
  std::array<char, 65536> block;
  for (;;) {
    const ssize_t got = read(fd, block.data(), block.size());
    if (got < 0 && errno == EINTR) continue;
    // Both the end (0) and an error (below 0) close the descriptor here.
    if (got <= 0) {
      close(fd);
      if (got == 0) return text;
      cannotread(name);
      return std::nullopt;
    }
    text.append(block.data(), static_cast<std::size_t>(got));
  }
}

namespace {

// A source compiled: its errors are the problems (lint shows the warnings), and its tables
// point back at it.
loaded loadsource(const std::string& name, const std::string& text, bool inverse) {
  velk::compileoptions options = sourceoptions;
  // Set on a copy, so that roundtrip can load one source forward and then inverse with the same
  // shared settings.
  options.inverse = inverse;
  const velk::compilation c = velk::compile(text, name, options);
  loaded result;
  for (const velk::sourcediagnostic& d : c.diagnostics) {
    if (d.severity != "error") continue;
    result.problems.push_back({d.where.file, {d.where.line, d.where.column, d.severity, d.text}});
  }
  if (c.failed()) {
    result.messages = c.messages();
    return result;
  }
  try {
    result.tables = velk::tables::fromcompilation(c);
  } catch (const velk::error& e) {
    std::fputs(e.what(), stderr);
    std::exit(e.status());
  }
  return result;
}

}  // namespace

loaded loadtables(const std::string& name, bool inverse, bool asvelk) {
  if (issource(name)) {
    const std::optional<std::string> text = readfile(name);
    if (!text) std::exit(kCheckCannotRead);
    return loadsource(name, *text, inverse);
  }
  const int fd = openfile(name);
  if (fd < 0) std::exit(kCheckCannotRead);
  loaded result;
  velk::loadoptions options;
  options.lazyautomata = asvelk;
  // Runs while the tables are being read. A reported line doesn't stop the load, so problems can
  // hold entries although tables is set.
  options.onreport = [&](const velk::report& r) {
    result.messages += r.message;
    result.problems.push_back({name,
                               {r.line, r.column, "error",
                                "illegal line '" + r.bytes + "': velk reports it and forgets it"}});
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
    // With the unreadable file handled above, a status other than kExitUsage ends the run with
    // velk's message and status. A usage error is the pattern file's own and goes back to the
    // caller as a problem.
    if (e.status() != velk::kExitUsage) {
      std::fputs(e.what(), stderr);
      std::exit(e.status());
    }
    std::string message = e.what();
    result.messages += message;
    message.pop_back();  // its line end
    result.problems.push_back(
        {name, {e.where().line, e.where().column, "error", message + ": velk stops here"}});
    return result;
  }
  close(fd);
  return result;
}

void printproblems(const loaded& l, std::FILE* stream) {
  for (const problem& p : l.problems) {
    printdiagnostic({velk::sourceplace{p.file, p.d.line, p.d.column}, p.d.severity, p.d.text},
                    stream);
  }
}

void printdiagnostic(const velk::sourcediagnostic& d, std::FILE* stream,
                     const std::string& before) {
  if (d.where.line > 0 && d.where.column > 0) {
    std::fprintf(stream, "%s:%lld:%lld: ", d.where.file.c_str(), d.where.line, d.where.column);
  } else if (d.where.line > 0) {
    std::fprintf(stream, "%s:%lld: ", d.where.file.c_str(), d.where.line);
  } else {
    std::fprintf(stream, "%s: ", d.where.file.c_str());
  }
  std::fprintf(stream, "%s: %s%s\n", d.severity.c_str(), before.c_str(), d.text.c_str());
}

std::string describe(const velk::decision& d, const velk::tables& t) {
  // The window may reach past what was decided on, so only its first d.length bytes are quoted:
  // window "abc" with length 2 shows "ab".
  std::string text = "table " + std::to_string(d.table) + ": \"" +
                     velk::quotedtext(d.window.substr(0, d.length)) + "\" ";
  if (!d.matched) {
    text += "unmatched";
  } else {
    const std::string at = t.placeof(d.patternline);
    text +=
        d.action.empty() ? "(no code) (" + at + ")" : std::string(1, d.action[0]) + " (" + at + ")";
  }
  return text + " -> \"" + velk::quotedtext(d.written) + "\"";
}

bool reports(const velk::decision& d, const velk::tables& t) {
  if (!d.matched) return t.restrictive(d.table);
  const char code = d.action.empty() ? '\0' : d.action[0];
  // An 'e' counts although it is in the list, as does a code outside it: 'p' gives false, 'x'
  // true. The test for '\0' is needed because strchr finds the string's terminator and so returns
  // non-null for an empty action.
  return code == 'e' || std::strchr("p0123456789fecstT", code) == nullptr || code == '\0';
}

}  // namespace velkcheck
