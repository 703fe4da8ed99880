// Tested through translate_test.cc and tableindex_test.cc.
#include "compiled.h"

#include <cstdint>

namespace velk::detail {

compiledtables::~compiledtables() {
  for (std::size_t table = 0; table < kTables; ++table) {
    releaseautomaton(&automata[table]);
    releasetableindex(&indexes[table]);
  }
}

void compiledtables::compile(bool withautomata, bool later) {
  // A table with an automaton searches only at its exits, where the walk from the root does:
  // a pair table would cost more page faults at start-up than it saves. A table without one
  // gets its pair table too.
  lazy = withautomata && later;
  automatonsteps = 0;
  for (int table = 0; table < kTables; ++table) {
    const auto t = static_cast<std::size_t>(table);
    const tablepatterns stored = patternsof(patterns, table);
    releaseautomaton(&automata[t]);
    const automatonshape shape = withautomata ? shapeofautomaton(stored) : automatonshape{};
    automatondepths[t] = shape.depth;
    if (wantsautomaton(t)) {
      // The loop's own index has tails, read in one go at the automaton's exits; the automaton
      // is built from one without.
      buildtableindex(stored, &indexes[t], false, true);
      if (!lazy) makeautomaton(table);
      automatonsteps += static_cast<long long>(shape.states * shape.classes);
    }
    if (!wantsautomaton(t) || (!lazy && automata[t].steps == nullptr)) {
      buildtableindex(stored, &indexes[t], true, true);
    }
    buildruntable(indexes[t], restrictive(table), &runtables[t]);
  }
}

void compiledtables::makeautomaton(int table) const {
  const auto t = static_cast<std::size_t>(table);
  tableindex plain{};  // the steps follow nodes one character at a time: no tails
  try {
    buildtableindex(patternsof(patterns, table), &plain, false);
    buildautomaton(plain, restrictive(table), &automata[t], automatondepths[t]);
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
        const auto t = static_cast<std::size_t>(table);
        if (wantsautomaton(t)) makeautomaton(table);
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
