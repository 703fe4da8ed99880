// velkcheck -T casefile: a table's tests. A case file holds one case a line, an input and the
// output it must give as quoted strings with the pattern file's escapes, and optionally the
// messages; for a failing case, the decision that wrote the first wrong byte is named.
#include <unistd.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "ascii.h"
#include "patfile.h"
#include "velkcheck.h"

namespace velkcheck {
namespace {

// The first place at or after `pos` of `line` that is not blank.
int skipblanks(const velk::detail::linebuffer& line, int pos) {
  while (velk::detail::isblank(static_cast<unsigned char>(line[static_cast<std::size_t>(pos)])))
    ++pos;
  return pos;
}

}  // namespace

bool scancase(const velk::detail::linebuffer& line, testcase* c) {
  bool closed = false;
  if (line[0] != '"') return false;
  int pos = velk::detail::scanquotedstring(line.data(), c->input.data(), &closed);
  if (!closed) return false;
  const int next =
      pos + velk::detail::getword(line.data() + pos, c->messages.data());  // only blanks
  if (c->messages[0] != '\0' || line[static_cast<std::size_t>(next)] != '"') return false;
  pos += velk::detail::scanquotedstring(line.data() + pos, c->expected.data(), &closed);
  if (!closed) return false;
  c->messages[0] = '\0';
  if (line[static_cast<std::size_t>(skipblanks(line, pos))] == '"') {
    pos += velk::detail::scanquotedstring(line.data() + pos, c->messages.data(), &closed);
    c->checkmessages = true;
    if (!closed) return false;
  }
  if (const int rest = skipblanks(line, pos); line[static_cast<std::size_t>(rest)] != '\0') {
    c->rest = rest;
  }
  return true;
}

namespace {

// Translates a case's input, keeping each decision with the part of the output it wrote.
struct translated {
  std::string out;
  std::string said;  // velk's messages, and the one it stops with
  std::vector<std::pair<std::size_t, std::string>> decisions;  // output offset, description
};

translated translatecase(const velk::tables& t, const std::string& input) {
  translated result;
  velk::runoptions run;
  run.onreport = [&](const velk::report& r) { result.said += r.message; };
  run.ontrace = [&](const velk::decision& d) {
    result.decisions.emplace_back(
        result.out.size(),
        std::to_string(d.line) + ":" + std::to_string(d.column) + ": " + describe(d, t));
    result.out += d.written;
  };
  velk::source from = velk::source::memory(input);
  velk::sink to = velk::sink::callback([](std::string_view) { return true; });
  velk::converter c(t);
  try {
    c.run(from, to, run);
  } catch (const velk::error& e) {
    result.said += e.what();
  }
  return result;
}

}  // namespace

int runcases(const std::string& casefile) {
  const loaded tables = loadtables(patfilename);
  printproblems(tables, stdout);
  if (tables.stops()) return kCheckErrors;
  const int fd = openfile(casefile);
  if (fd < 0) return kCheckCannotRead;
  // Read as it comes, a block at a time, like a pattern file.
  velk::source from = velk::source::descriptor(fd);
  velk::detail::patreader reader;
  reader.from = &from;
  velk::detail::linebuffer line;
  int failures = 0;
  int cases = 0;
  long long cutline = 0;  // the physical line of the last case line cut at its 512th character
  for (int notEOF = 1; notEOF != 0;) {
    velk::detail::sourceline where{};
    notEOF = velk::detail::readsourceline(line.data(), &reader, &where);
    // The rest of a line cut at 512 characters comes back as lines of their own: the case was
    // told of once.
    if (where.line == cutline) continue;
    if (line[0] == '\0') continue;  // blank, or a comment
    ++cases;
    if (where.cut) {
      cutline = where.line;
      std::printf(
          "%s:%lld: error: line longer than 512 characters: a case line holds at most 512\n",
          casefile.c_str(), where.line);
      ++failures;
      continue;
    }
    testcase c;
    if (!scancase(line, &c)) {
      std::printf(
          "%s:%lld: error: not a case: an input and its expected output, as two quoted strings, "
          "may be followed by the expected messages\n",
          casefile.c_str(), where.line);
      ++failures;
      continue;
    }
    if (c.rest >= 0) {
      std::printf(
          "%s:%lld:%lld: warning: %s is not read: a case is an input, its output and "
          "its messages, three quoted strings at most\n",
          casefile.c_str(), where.line, where.column + c.rest,
          c.checkmessages ? "a fourth field" : "text after the output");
    }
    const translated got = translatecase(*tables.tables, c.input.data());
    const std::string want = c.expected.data();
    bool failed = false;
    if (got.out != want) {
      failed = true;
      std::printf("%s:%lld: error: expected \"%s\", got \"%s\"\n", casefile.c_str(), where.line,
                  velk::quotedtext(want).c_str(), velk::quotedtext(got.out).c_str());
      std::size_t differs = 0;
      while (differs < got.out.size() && differs < want.size() &&
             got.out[differs] == want[differs]) {
        ++differs;
      }
      const std::pair<std::size_t, std::string>* culprit = nullptr;
      for (const auto& d : got.decisions) {
        if (d.first <= differs) culprit = &d;
      }
      if (culprit != nullptr) {
        std::printf(
            "%s:%lld: note: the output differs from byte %zu on, written by the decision at %s\n",
            casefile.c_str(), where.line, differs + 1, culprit->second.c_str());
      }
    }
    if (c.checkmessages && got.said != c.messages.data()) {
      failed = true;
      std::printf("%s:%lld: error: expected messages \"%s\", got \"%s\"\n", casefile.c_str(),
                  where.line, velk::quotedtext(c.messages.data()).c_str(),
                  velk::quotedtext(got.said).c_str());
    }
    if (failed) ++failures;
  }
  close(fd);
  if (reader.readfailed) {
    cannotread(casefile);
    return kCheckCannotRead;
  }
  std::printf("%s: %d case%s, %d failed\n", casefile.c_str(), cases, cases == 1 ? "" : "s",
              failures);
  return failures > 0 ? kCheckErrors : kCheckClean;
}

}  // namespace velkcheck
