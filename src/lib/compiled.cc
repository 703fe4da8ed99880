// Tested by compiled_test.cc, and through translate_test.cc and tableindex_test.cc.
#include "compiled.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

#include "actions.h"

namespace velk::detail {

compiledtables::~compiledtables() {
  for (std::size_t table = 0; table < kTables; ++table) {
    releaseautomaton(&automata[table]);
    releasetableindex(&indexes[table]);
  }
}

namespace {

// Tables of at least this many patterns other than table 0 are indexed when first entered.
constexpr std::size_t kLaterPatterns = 256;

}  // namespace

void compiledtables::compile(bool withautomata, bool lazily) {
  lazy = withautomata && lazily;
  automatonsteps = 0;
  for (int table = 0; table < kTables; ++table) {
    const auto t = static_cast<std::size_t>(table);
    releaseautomaton(&automata[t]);
    const tablepatterns stored = patternsof(patterns, table);
    // Table 0 is entered by every conversion, and a small table costs less to build than its
    // room does to take.
    const bool now = table == 0 || stored.count < kLaterPatterns;
    if (now) {
      // The loop's index has tails, read in one go where it searches (an automaton is built
      // from one without); the run table is the same whatever the index's extras.
      buildtableindex(stored, &indexes[t], false, true);
      buildruntable(indexes[t], restrictive(table), &runtables[t]);
    }
    const runsummary runs = now ? runsummary{runtables[t].nosearch, runtables[t].bytemap}
                                : summarizeruns(stored, restrictive(table));
    const tableplan& plan = plans[t] = planfor(patterns, table, runs, withautomata, lazily);
    if (plan.hasautomaton()) {
      automatonsteps += static_cast<long long>(plan.shape.states * plan.shape.classes);
      if (!plan.lazy) makeautomaton(table);
    }
    // A table with an automaton searches only at its exits, where the walk from the root does:
    // a pair table would cost more page faults at start-up than it saves. One whose automaton
    // could not be had searches everywhere, and gets it after all.
    pairsfor[t] = plan.pairs || (plan.hasautomaton() && !plan.lazy && automata[t].steps == nullptr);
    later[t] = !now && reserveindex(stored, pairsfor[t], &rooms[t]);
    if (!now && !later[t]) {
      buildtableindex(stored, &indexes[t], false, true);
      buildruntable(indexes[t], restrictive(table), &runtables[t]);
    }
    if (pairsfor[t] && !later[t]) buildpairs(&indexes[t]);
  }
}

void compiledtables::buildlater(int table) const {
  const auto t = static_cast<std::size_t>(table);
  buildtableindex(patternsof(patterns, table), &indexes[t], false, true, &rooms[t]);
  buildruntable(indexes[t], restrictive(table), &runtables[t]);
  if (pairsfor[t]) buildpairs(&indexes[t], &rooms[t]);
}

tableplan planfor(const patternset& patterns, int table, runsummary runs, bool withautomata,
                  bool lazy) {
  tableplan plan;
  plan.withautomata = withautomata;
  const tablepatterns stored = patternsof(patterns, table);
  const bool restrictive = plan.restrictive = patterns.restrictive[static_cast<std::size_t>(table)];
  // A translation that starts in table 0 and never leaves it, never reports, never stops and
  // never reads past its window has no state but the place in the input (parallel.h).
  if (table == 0 && !restrictive) {
    plan.splittable = true;
    for (std::size_t k = 0; k < stored.count && plan.splittable; ++k) {
      plan.splittable = fastpathkind(kindofcode(stored.action(k)[0]));
    }
  }
  // A table that maps each byte to one byte translates as fast as the input is read and
  // written: more threads would only add their copies.
  plan.cut = plan.splittable && !(runs.nosearch && runs.bytemap);
  if (stored.count == 0) return plan;
  if (runs.nosearch) {  // the loop never searches it: no automaton, no pairs
    plan.kind = machinery::runs;
    plan.bytemap = runs.bytemap;
    return plan;
  }
  plan.shape = withautomata ? shapeofautomaton(stored) : automatonshape{};
  plan.kind = plan.shape.depth == kWindowSize ? machinery::automaton
              : plan.shape.depth > 0          ? machinery::shallow
                                              : machinery::index;
  plan.lazy = plan.hasautomaton() && lazy;
  plan.pairs = plan.kind == machinery::index;
  return plan;
}

namespace {

// `bytes` as a reader takes them in: bytes, KiB or MiB, to a tenth.
std::string size(std::size_t bytes) {
  if (bytes < 1024) return std::to_string(bytes) + " bytes";
  const bool large = bytes >= (std::size_t{1} << 20);
  const std::size_t unit = large ? std::size_t{1} << 20 : 1024;
  const double units = static_cast<double>(bytes) / static_cast<double>(unit);
  std::array<char, 32> text{};
  std::snprintf(text.data(), text.size(), "%.*f %s", bytes % unit == 0 ? 0 : 1, units,
                large ? "MiB" : "KiB");
  return text.data();
}

std::string counted(std::size_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// An automaton's size: its states, its classes and its steps' bytes.
std::string automatonsize(const automatonshape& shape) {
  return counted(shape.states, "state", "states") + ", " +
         counted(shape.classes, "byte class", "byte classes") + ": " +
         size(shape.states * shape.classes * sizeof(automatonstep)) + " of steps";
}

}  // namespace

std::string describe(const tableplan& plan) {
  const automatonshape& shape = plan.shape;
  const std::string budget = size(automatonbudget()) + " budget";
  std::string text;
  switch (plan.kind) {
    case machinery::empty:
      text = plan.restrictive ? "no patterns: every byte is reported, as the table is restrictive"
                              : "no patterns: every byte is copied";
      break;
    case machinery::runs:
      text = plan.bytemap ? "byte map: every byte stands for one byte, mapped many at a time"
                          : "fixed texts: every first character decides alone, with no search";
      break;
    case machinery::automaton:
      text =
          "automaton of the whole tree (" + automatonsize(shape) + ", within the " + budget + ")";
      break;
    case machinery::shallow:
      text = "automaton of the states to depth " + std::to_string(shape.depth) + " (" +
             automatonsize(shape) + "; the tree's " + std::to_string(shape.treestates) +
             " would pass the " + budget + "), a byte leading deeper searched in the index";
      break;
    case machinery::index:
      text = !plan.withautomata
                 ? "index with its pair table (automata turned off)"
                 : "index with its pair table (the tree's " +
                       counted(shape.treestates, "state", "states") + " pass the " + budget +
                       ", and its shallow states would leave too many texts)";
      break;
  }
  if (plan.lazy) text += ", built for the first input large enough to repay it";
  if (plan.cut) {
    text += "; a large regular file is cut across cores";
  } else if (plan.splittable) {
    text += "; not cut across cores: one run keeps up with reading and writing";
  }
  return text;
}

void compiledtables::makeautomaton(int table) const {
  const auto t = static_cast<std::size_t>(table);
  tableindex plain{};  // the steps follow nodes one character at a time: no tails
  try {
    buildtableindex(patternsof(patterns, table), &plain, false);
    buildautomaton(plain, restrictive(table), &automata[t], plans[t].shape.depth);
  } catch (const error&) {
    // No memory for the index it is built from: the table keeps its own index.
  }
  releasetableindex(&plain);
}

namespace {

// Lazily compiled automata are built for an input of at least this many bytes for each of
// their steps: building a step costs about as much as translating that many bytes by the index
// instead of the automaton saves (measured on prose with tables/utf8-latex.pat and on a
// transliteration, from 20 KB to 1 MB).
constexpr long long kBytesPerStep = 4;

}  // namespace

const automaton* compiledtables::automatafor(long long size) const {
  if (lazy && !automatabuilt.load(std::memory_order_acquire)) {
    if (size >= 0 && size < kBytesPerStep * automatonsteps) return nullptr;
    std::call_once(automatamade, [this] {
      for (int table = 0; table < kTables; ++table) {
        if (planof(table).hasautomaton()) makeautomaton(table);
      }
      automatabuilt.store(true, std::memory_order_release);
    });
  }
  return automata.data();
}

const std::vector<patternline>& compiledtables::lines() const {
  std::call_once(linesmade, [this] {
    linelist.reserve(patterns.lines.size);
    for (std::size_t k = 0; k < patterns.lines.size; ++k) {
      const storedline& l = patterns.lines.data[k];
      patternline p;
      p.line = l.line;
      p.column = l.column;
      p.table = l.table;
      p.pattern.assign(patterns.patternof(k), l.length);
      p.action = patterns.actionof(k);
      p.fate = static_cast<patternline::state>(l.fate);
      if (p.fate == patternline::duplicate) p.winner = patterns.lines.data[l.winner].line;
      linelist.push_back(std::move(p));
    }
  });
  return linelist;
}

long long compiledtables::lineofpattern(int table, const char* p, std::size_t n) const {
  const long long k = findpattern(patterns, table, p, n);
  return k < 0 ? 0 : patterns.lines.data[k].line;
}

}  // namespace velk::detail
