// velkcheck --roundtrip reverse.pat infile...: whether each input comes back through the table
// and its reverse, and where it stops coming back.
#include <cstdio>
#include <string>
#include <vector>

#include "velkcheck.h"

namespace velkcheck {
namespace {

// The translation of `text` by `t`, with each decision's place in `text` and in the output.
struct traced {
  std::string out;
  struct step {
    long long offset;  // in the input
    long long line;
    long long column;
    std::size_t outstart;
    std::string description;
  };
  std::vector<step> decisions;
};

traced translatetext(const std::string& text, const velk::tables& t) {
  traced result;
  velk::runoptions run;
  run.ontrace = [&](const velk::decision& d) {
    result.decisions.push_back(
        {d.offset, d.line, d.column, result.out.size(), describe(d, t.name())});
    result.out += d.written;
  };
  velk::source from = velk::source::memory(text);
  velk::sink to = velk::sink::callback([](std::string_view) { return true; });
  velk::converter c(t);
  try {
    c.run(from, to, run);
  } catch (const velk::error&) {
    // The decision velk stops at is the last one traced.
  }
  return result;
}

// The decision that read input byte `at`: the last one to begin at or before it.
const traced::step* decisionat(const traced& t, std::size_t at) {
  const traced::step* found = nullptr;
  for (const traced::step& d : t.decisions) {
    if (static_cast<std::size_t>(d.offset) <= at) found = &d;
  }
  return found;
}

// The line and column of byte `at` of `text`.
std::pair<long long, long long> placein(const std::string& text, std::size_t at) {
  long long line = 1;
  long long column = 1;
  for (std::size_t i = 0; i < at; ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return {line, column};
}

}  // namespace

int roundtrip(const std::string& reversefile, const std::vector<std::string>& inputs) {
  const loaded forward = loadtables(patfilename);
  if (forward.stops()) return kCheckErrors;
  const loaded reverse = loadtables(reversefile);
  if (reverse.stops()) return kCheckErrors;
  bool failed = false;
  bool cannotrun = false;
  for (const std::string& input : inputs) {
    std::optional<std::string> text = readfile(input);
    if (!text) {
      cannotrun = true;
      continue;
    }
    if (const std::size_t zero = text->find('\0'); zero != std::string::npos) text->resize(zero);
    const traced there = translatetext(*text, *forward.tables);
    const traced back = translatetext(there.out, *reverse.tables);
    if (back.out == *text) continue;
    failed = true;
    std::size_t k = 0;
    while (k < text->size() && k < back.out.size() && (*text)[k] == back.out[k]) ++k;
    const auto [line, column] = placein(*text, k);
    std::printf("%s:%lld:%lld: error: the text does not come back: \"%s\" became \"%s\"\n",
                input.c_str(), line, column, velk::quotedtext(text->substr(k, 16)).c_str(),
                velk::quotedtext(back.out.substr(k, 16)).c_str());
    const traced::step* out = decisionat(there, k);
    if (out == nullptr) continue;
    std::printf("%s:%lld:%lld: note: there: %s\n", input.c_str(), out->line, out->column,
                out->description.c_str());
    // The reverse reads the forward output: the decision that read what this one wrote.
    if (const traced::step* in = decisionat(back, out->outstart); in != nullptr) {
      std::printf("%s:%lld:%lld: note: and back, in its output: %s\n", input.c_str(), out->line,
                  out->column, in->description.c_str());
    }
  }
  if (cannotrun) return kCheckCannotRead;
  return failed ? kCheckErrors : kCheckClean;
}

}  // namespace velkcheck
