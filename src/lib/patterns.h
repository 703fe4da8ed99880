// The patterns of the ten tables as a pattern file stores them: the one definition of what a
// table matches, from which everything the translation uses is compiled. Tested by
// patfile_test.cc (parsetablesTest) and tableindex_test.cc.
//
// Every pattern line is kept, in file order, with its decoded pattern and its action string.
// Once the file has been read, each table's patterns are put in order of their bytes (as
// unsigned characters), one of each: when a table has the same pattern twice, the line that
// comes first in the file is the one kept, whatever lies between. A pattern that is empty or
// longer than the 50-character window is not stored: it could never match. So a table matches,
// at a text, the longest of its stored patterns that the text begins with.
//
// The texts live in one growing block and are found by offset, so that a million patterns cost
// their bytes and a few words each, not an allocation each.
#ifndef VELK_LIB_PATTERNS_H_
#define VELK_LIB_PATTERNS_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>

#include "growarray.h"
#include "patfile.h"
#include "sizes.h"
#include "velk/velk.hpp"

namespace velk::detail {

/// A pattern line as stored: where its texts are, where it stood, what became of it.
struct storedline {
  // Offset of the decoded pattern in the set's `text`, zero-terminated; the action string (its
  // code, then its text) follows it.
  std::size_t pattern;
  std::uint32_t line;  // physical line in the pattern file
  std::uint32_t column;
  std::uint32_t winner;  // a duplicate: the index of the line whose definition stays
  std::uint16_t length;  // of the pattern
  std::uint8_t table;
  std::uint8_t fate;  // a patternline::state
};

struct patternset {
  growarray<char> text;
  growarray<storedline> lines;  // every pattern line, in file order
  // Each table's stored patterns, as indexes into `lines` in the order of their bytes: table
  // t's are order[first[t], first[t + 1]).
  growarray<std::uint32_t> order;
  std::array<std::size_t, kTables + 1> first{};
  std::array<bool, kTables> restrictive{};

  const char* patternof(std::size_t line) const { return text.data + lines.data[line].pattern; }
  const char* actionof(std::size_t line) const {
    const storedline& l = lines.data[line];
    return text.data + l.pattern + l.length + 1;
  }

  /// Makes room, once, for what a pattern file of `bytes` bytes likely holds, so that a table
  /// of a usual size is stored without growing its arrays again and again.
  void expect(std::size_t bytes);
  /// Keeps a pattern line of table `table` found at `where`.
  void add(const patline& p, int table, const sourceline& where);
  /// Puts each table's patterns in order, one of each; the lines of the others become
  /// duplicates of the one kept. Call once, after the last add.
  void store();
};

/// The stored patterns of one table, in order of their bytes.
struct tablepatterns {
  const patternset* set;
  const std::uint32_t* order;
  std::size_t count;

  const char* pattern(std::size_t k) const { return set->patternof(order[k]); }
  std::size_t length(std::size_t k) const { return set->lines.data[order[k]].length; }
  const char* action(std::size_t k) const { return set->actionof(order[k]); }
};

inline tablepatterns patternsof(const patternset& set, int table) {
  const auto t = static_cast<std::size_t>(table);
  return tablepatterns{&set, set.order.data + set.first[t], set.first[t + 1] - set.first[t]};
}

/// The index in the set's lines of the stored pattern of `table` that is exactly the `n`
/// characters at `p`; -1 when there is none.
long long findpattern(const patternset& set, int table, const char* p, std::size_t n);

/// Reads the pattern file in `reader` to its "@end" line or its end into `set`, as velk does:
/// commands select tables, pattern lines are kept, illegal lines reported to `onreport` with
/// the file name `name`. Throws `error` for an unknown command or table number (status 1),
/// after the reports of the lines before it.
void parsetables(patreader* reader, const std::string& name, patternset* set,
                 const std::function<void(const report&)>& onreport);

}  // namespace velk::detail

#endif  // VELK_LIB_PATTERNS_H_
