// Tested through translate_test.cc and tableindex_test.cc.
#include "compiled.h"

namespace velk::detail {

compiledtables::~compiledtables() {
  for (std::size_t table = 0; table < kTables; ++table) {
    releaseautomaton(&automata[table]);
    releasetableindex(&indexes[table]);
  }
}

void compiledtables::compile(bool withautomata) {
  // A table with an automaton searches only at its exits, where the walk from the root does;
  // its pair table would cost more page faults at start-up than it saves. A table too large
  // for an automaton gets its pair table and tails instead.
  for (int table = 0; table < kTables; ++table) {
    const auto t = static_cast<std::size_t>(table);
    const tablepatterns stored = patternsof(patterns, table);
    releaseautomaton(&automata[t]);
    if (withautomata && fewinnernodes(stored, mostautomatonstates(stored))) {
      buildtableindex(stored, &indexes[t], false);
      buildautomaton(indexes[t], restrictive(table), &automata[t]);
    }
    if (automata[t].steps == nullptr) buildtableindex(stored, &indexes[t], true, true);
    buildruntable(indexes[t], restrictive(table), &runtables[t]);
  }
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
