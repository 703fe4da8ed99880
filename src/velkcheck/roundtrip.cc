// velkcheck --roundtrip reverse.pat infile... [-T casefile]: whether each input (or each case's
// input) comes back through the table and its reverse, and where it stops coming back. A
// source given as its own reverse goes back through its inverse.
#include <cstdio>
#include <string>
#include <vector>

#include "patfile.h"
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
  std::string stopped;       // velk's message where the run stopped (empty: it did not)
  long long stoppedat = -1;  // where, in bytes from the start of its input
};

traced translatetext(const std::string& text, const velk::tables& t) {
  traced result;
  velk::runoptions run;
  run.ontrace = [&](const velk::decision& d) {
    result.decisions.push_back({d.offset, d.line, d.column, result.out.size(), describe(d, t)});
    result.out += d.written;
  };
  velk::source from = velk::source::memory(text);
  velk::sink to = velk::sink::callback([](std::string_view) { return true; });
  velk::converter c(t);
  try {
    c.run(from, to, run);
  } catch (const velk::error& e) {
    // The decision velk stops at is the last one traced.
    result.stopped = e.what();
    if (!result.stopped.empty() && result.stopped.back() == '\n') result.stopped.pop_back();
    result.stoppedat = e.where().offset;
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

// A text to take through the tables and back, and how its places are named.
struct roundinput {
  std::string text;
  std::string name;    // the file, or the case file
  long long line = 0;  // for a case: its line in the case file
};

// The decision that wrote output byte `at`: the last one to begin writing at or before it.
const traced::step* writerof(const traced& t, std::size_t at) {
  const traced::step* found = nullptr;
  for (const traced::step& d : t.decisions) {
    if (d.outstart <= at) found = &d;
  }
  return found;
}

// A case is named by its line in the case file, a file by the place in it.
std::string placename(const roundinput& in, long long line, long long column) {
  if (in.line > 0) return in.name + ":" + std::to_string(in.line);
  return in.name + ":" + std::to_string(line) + ":" + std::to_string(column);
}

// Prints where velk stopped, there or on the way back (at the place in the input of what the
// way there wrote at the stop), with the decision it stopped at.
void printstop(const roundinput& in, const traced& there, const traced& back) {
  const bool onwayback = there.stopped.empty();
  const traced& stopped = onwayback ? back : there;
  const std::size_t at = stopped.stoppedat < 0 ? 0 : static_cast<std::size_t>(stopped.stoppedat);
  const traced::step* forward = onwayback ? writerof(there, at) : decisionat(there, at);
  const auto [line, column] =
      forward != nullptr ? std::pair{forward->line, forward->column} : placein(in.text, at);
  const std::string place = placename(in, line, column);
  std::printf("%s: error: velk stops %swith \"%s\"\n", place.c_str(),
              onwayback ? "on the way back " : "", velk::quotedtext(stopped.stopped).c_str());
  if (forward != nullptr) {
    std::printf("%s: note: there: %s\n", place.c_str(), forward->description.c_str());
  }
  if (onwayback && !back.decisions.empty()) {
    std::printf("%s: note: and back, in its output: %s\n", place.c_str(),
                back.decisions.back().description.c_str());
  }
}

// Takes `in` there and back; prints where it stops coming back, and returns whether it came:
// a run that velk stops (an unknown action code, a full push-back stack) never does.
bool comesback(const roundinput& in, const velk::tables& forward, const velk::tables& reverse) {
  const std::string& text = in.text;
  const traced there = translatetext(text, forward);
  const traced back = there.stopped.empty() ? translatetext(there.out, reverse) : traced{};
  if (!there.stopped.empty() || !back.stopped.empty()) {
    printstop(in, there, back);
    return false;
  }
  if (back.out == text) return true;
  std::size_t k = 0;
  while (k < text.size() && k < back.out.size() && text[k] == back.out[k]) ++k;
  const auto placeof = [&](long long line, long long column) {
    return placename(in, line, column);
  };
  const auto [line, column] = placein(text, k);
  std::printf("%s: error: the %s does not come back: \"%s\" became \"%s\"\n",
              placeof(line, column).c_str(), in.line > 0 ? "case" : "text",
              velk::quotedtext(text.substr(k, 16)).c_str(),
              velk::quotedtext(back.out.substr(k, 16)).c_str());
  const traced::step* out = decisionat(there, k);
  if (out == nullptr) return false;
  std::printf("%s: note: there: %s\n", placeof(out->line, out->column).c_str(),
              out->description.c_str());
  // The reverse reads the forward output: the decision that read what this one wrote.
  if (const traced::step* in2 = decisionat(back, out->outstart); in2 != nullptr) {
    std::printf("%s: note: and back, in its output: %s\n", placeof(out->line, out->column).c_str(),
                in2->description.c_str());
  }
  return false;
}

// The inputs of a case file's cases, but those that expect velk to report something (what is
// reported is left out, so it cannot come back).
bool casesof(const std::string& casefile, std::vector<roundinput>* inputs) {
  const std::optional<std::string> text = readfile(casefile);
  if (!text) return false;
  velk::detail::patreader reader{*text};
  velk::detail::linebuffer line;
  for (int notEOF = 1; notEOF != 0;) {
    velk::detail::sourceline where{};
    notEOF = velk::detail::readsourceline(line.data(), &reader, &where);
    if (line[0] == '\0') continue;
    testcase c;
    if (!scancase(line, &c) || (c.checkmessages && c.messages[0] != '\0')) continue;
    inputs->push_back({c.input.data(), casefile, where.line});
  }
  return true;
}

}  // namespace

int roundtrip(const std::string& reversefile, const std::vector<std::string>& inputs,
              const std::string& casefile) {
  const loaded forward = loadtables(patfilename);
  if (forward.stops()) {
    printproblems(forward, stdout);
    return kCheckErrors;
  }
  // A source taken back through itself goes back through its inverse.
  const bool itself = issource(reversefile) && reversefile == patfilename;
  const loaded reverse = loadtables(reversefile, itself);
  if (reverse.stops()) {
    printproblems(reverse, stdout);
    return kCheckErrors;
  }
  bool failed = false;
  bool cannotrun = false;
  std::vector<roundinput> texts;
  if (!casefile.empty() && !casesof(casefile, &texts)) cannotrun = true;
  for (const std::string& input : inputs) {
    std::optional<std::string> text = readfile(input);
    if (!text) {
      cannotrun = true;
      continue;
    }
    if (const std::size_t zero = text->find('\0'); zero != std::string::npos) text->resize(zero);
    texts.push_back({*text, input, 0});
  }
  for (const roundinput& in : texts) {
    if (!comesback(in, *forward.tables, *reverse.tables)) failed = true;
  }
  if (cannotrun) return kCheckCannotRead;
  return failed ? kCheckErrors : kCheckClean;
}

}  // namespace velkcheck
