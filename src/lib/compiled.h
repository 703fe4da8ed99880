// The ten tables of a pattern file as a `tables` object holds them: the stored patterns and what
// each table is compiled into for the translation loop (its index, its run table and, when it
// is small enough, its automaton). Built once, then only read, by any number of conversions at
// once. Tested through translate_test.cc and tableindex_test.cc.
#ifndef VELK_LIB_COMPILED_H_
#define VELK_LIB_COMPILED_H_

#include <sys/stat.h>
#include <sys/types.h>

#include <array>
#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "automaton.h"
#include "patterns.h"
#include "tableindex.h"
#include "velk/source.hpp"
#include "velk/velk.hpp"

namespace velk::detail {

struct compiledtables {
  compiledtables() = default;
  compiledtables(const compiledtables&) = delete;
  compiledtables& operator=(const compiledtables&) = delete;
  ~compiledtables();

  std::string name;  // the pattern file's, as its messages give it
  patternset patterns;
  std::vector<report> reports;
  // The pattern file as it was opened, so that an output is compared with the file that was
  // read, whatever its name leads to by then.
  bool fromfile = false;
  dev_t device = 0;
  ino_t inode = 0;
  // For tables compiled from a source: where each line of the pattern file came from.
  std::vector<sourceplace> origins;

  std::array<tableindex, kTables> indexes{};
  std::array<runtable, kTables> runtables{};
  // Built while loading, or (`lazy`) by the first conversion that asks automatafor.
  mutable std::array<automaton, kTables> automata{};
  bool lazy = false;
  long long automatonsteps = 0;                        // of all the automata, about
  std::array<std::size_t, kTables> automatondepths{};  // how deep each automaton's states go
                                                       // (0: the table has none)

  /// Compiles every table, making every allocation the translation needs. Without
  /// `withautomata`, every table is compiled as one too large for an automaton is. With
  /// `later`, the automata are left to automatafor.
  void compile(bool withautomata, bool later = false);

  /// The automata, one for each table (a table without one has no steps), that a conversion of
  /// `size` bytes of input (-1: not known) uses; null for none. Tables compiled lazily build
  /// theirs here, once, for the first conversion of an input large enough to gain from them
  /// (and use them from then on for any input); where memory runs out, a table keeps its index.
  const automaton* automatafor(long long size) const;

  bool restrictive(int table) const {
    return patterns.restrictive[static_cast<std::size_t>(table)];
  }
  const tableindex& indexof(int table) const { return indexes[static_cast<std::size_t>(table)]; }
  const runtable& runsof(int table) const { return runtables[static_cast<std::size_t>(table)]; }
  const automaton& automatonof(int table) const {
    return automata[static_cast<std::size_t>(table)];
  }

  /// The pattern lines, made once when first asked for.
  const std::vector<patternline>& lines() const;
  /// The line in the pattern file of the stored pattern of `table` that is exactly the `n`
  /// characters at `p`; 0 when there is none.
  long long lineofpattern(int table, const char* p, std::size_t n) const;

 private:
  bool wantsautomaton(std::size_t table) const { return automatondepths[table] > 0; }
  /// Builds the automaton of `table`; where memory runs out, the table has none.
  void makeautomaton(int table) const;

  mutable std::once_flag automatamade;
  mutable std::atomic<bool> automatabuilt{false};  // then small inputs use them too
  mutable std::once_flag linesmade;
  mutable std::vector<patternline> linelist;
};

/// Reads the pattern file `reader` reads into fresh compiled tables named `name`, as velk
/// does, and compiles them; `identity`, when given, is the file's. Where reading fails
/// part-way, the lines before are read as they are, then the failure is the error. Throws
/// `error`.
std::shared_ptr<compiledtables> loadpatterns(patreader& reader, const std::string& name,
                                             const loadoptions& options,
                                             const struct stat* identity);

}  // namespace velk::detail

#endif  // VELK_LIB_COMPILED_H_
