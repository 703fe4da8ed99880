// The ten tables of a pattern file as a `tables` object holds them: the stored patterns, what
// each table becomes for the translation loop (its plan), and what it is compiled into as
// planned (its index, its run table and, where the plan says, its automaton, now or when a
// conversion first needs it). Built once, then only read, by any number of conversions at
// once. Tested by compiled_test.cc, and through translate_test.cc and tableindex_test.cc.
#ifndef VELK_LIB_COMPILED_H_
#define VELK_LIB_COMPILED_H_

#include <sys/stat.h>
#include <sys/types.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "automaton.h"
#include "patterns.h"
#include "tableindex.h"
#include "velk/source.hpp"
#include "velk/velk.hpp"

namespace velk::detail {

/// What a table becomes for the translation loop: the machinery that translates it. Decided
/// once for each table, by planfor, when the tables are compiled; compile builds what the plan
/// says, and every other place that needs to know (the run on several cores, velkcheck -v, the
/// benchmarks) asks the plan. A new machinery is a new kind here, decided in planfor.
enum class machinery : std::uint8_t {
  empty,      // no patterns: every byte is copied, or reported where the table is restrictive
  runs,       // every first character decides alone (the run table): fixed texts and copies
  automaton,  // an automaton of the whole tree, a step for each byte
  shallow,    // an automaton of the states down to a depth; a byte leading deeper exits to the
              // general loop, which searches the index
  index,      // the index alone, searched from its pair table
};

/// A table's machinery, with what it was decided from.
struct tableplan {
  machinery kind = machinery::empty;
  automatonshape shape{};    // the automaton's depth, states and classes (the tree's states too)
  bool restrictive = false;  // a character no pattern matches is reported, not copied
  bool bytemap = false;      // runs: each character writes one byte (or is copied)
  bool withautomata = true;  // automata were not turned off (loadoptions::withoutautomata)
  bool lazy = false;         // the automaton is built when a conversion first needs it
  bool pairs = false;        // the index has its pair table
  bool splittable = false;   // table 0: translations can be cut anywhere (only the place matters)
  bool cut = false;          // table 0: a large regular file is cut across cores by default

  bool hasautomaton() const { return kind == machinery::automaton || kind == machinery::shallow; }
};

/// What table `table` of `patterns`, whose run table is `runs`, becomes. The one place that
/// decides it: from the table's patterns (an automaton's shape, what the fast paths carry out)
/// and its run table (whether every first character decides alone), as `withautomata` and
/// `lazy` allow.
tableplan planfor(const patternset& patterns, int table, runsummary runs, bool withautomata,
                  bool lazy);

/// The plan in words, and why: "automaton of the whole tree (12 states, 30 byte classes: 2.8
/// KiB of steps, within the 2 MiB budget), built when a conversion needs it; large inputs cut
/// across cores".
std::string describe(const tableplan& plan);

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

  std::array<tableplan, kTables> plans{};  // what each table becomes
  // Built while loading for table 0, where every conversion begins, for a small table and for
  // one that could be too large to index; for the others, by the first conversion that enters
  // them (enter), in room taken while loading.
  mutable std::array<tableindex, kTables> indexes{};
  mutable std::array<runtable, kTables> runtables{};
  // Built while loading, or (`lazy`) by the first conversion that asks automatafor.
  mutable std::array<automaton, kTables> automata{};
  bool lazy = false;
  long long automatonsteps = 0;  // of all the automata, about

  /// Compiles every table as its plan says, making every allocation the translation needs.
  /// Without `withautomata`, no table gets an automaton. With `lazily`, the automata are left to
  /// automatafor.
  void compile(bool withautomata, bool lazily = false);

  /// The automata, one for each table (a table without one has no steps), that a conversion of
  /// `size` bytes of input (-1: not known) uses; null for none. Tables compiled lazily build
  /// theirs here, once, for the first conversion of an input large enough to gain from them
  /// (and use them from then on for any input); where memory runs out, a table keeps its index.
  const automaton* automatafor(long long size) const;

  /// Makes the index and the run table of `table` ready for a conversion that enters it (at
  /// its start, and where it switches to it); any number of conversions at once.
  void enter(int table) const {
    const auto t = static_cast<std::size_t>(table);
    if (later[t]) std::call_once(built[t], [this, table] { buildlater(table); });
  }

  bool restrictive(int table) const {
    return patterns.restrictive[static_cast<std::size_t>(table)];
  }
  const tableindex& indexof(int table) const { return indexes[static_cast<std::size_t>(table)]; }
  const runtable& runsof(int table) const { return runtables[static_cast<std::size_t>(table)]; }
  const automaton& automatonof(int table) const {
    return automata[static_cast<std::size_t>(table)];
  }
  const tableplan& planof(int table) const { return plans[static_cast<std::size_t>(table)]; }

  /// The pattern lines, made once when first asked for.
  const std::vector<patternline>& lines() const;
  /// The line in the pattern file of the stored pattern of `table` that is exactly the `n`
  /// characters at `p`; 0 when there is none.
  long long lineofpattern(int table, const char* p, std::size_t n) const;

 private:
  /// Builds the automaton of `table`; where memory runs out, the table has none.
  void makeautomaton(int table) const;
  /// Builds the index and the run table of `table`, one of those left for enter, in its room.
  void buildlater(int table) const;

  std::array<bool, kTables> later{};     // the index is built by enter
  std::array<bool, kTables> pairsfor{};  // with its pair table
  mutable std::array<indexroom, kTables> rooms;
  mutable std::array<std::once_flag, kTables> built;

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
