// Tested by patfile_test.cc (parsetablesTest), tableindex_test.cc and the cases in tests/cli.
#include "patterns.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "failure.h"
#include "reports.h"

namespace velk::detail {
namespace {

// Keeps `n` bytes and a terminating zero in `text`; returns their offset.
std::size_t keep(growarray<char>* text, const char* bytes, std::size_t n) {
  const std::size_t at = text->append(bytes, n);
  text->push('\0');
  return at;
}

// The first eight characters of a pattern, the first the most significant: most comparisons
// of the sort are decided by it alone.
std::uint64_t sortkey(const char* p) {
  std::uint64_t key = 0;
  for (int i = 0; i < 8; ++i) {
    key = key << 8 | static_cast<unsigned char>(*p);
    // At the terminating zero `p` stays put, so a short pattern is padded with zeros and never
    // read past its end: "ab" gives 0x6162000000000000. The keys thus sort as strcmp sorts the
    // patterns.
    if (*p != '\0') ++p;
  }
  return key;
}

// Ends the reading at a command velk does not carry out: a table number above 9, or an unknown
// command word.
[[noreturn]] void refuse(const patstep& step) {
  const report r = step.command == kIllegalTable
                       ? detail::illegaltablereport(step.where.line, step.where.column,
                                                    step.scanned.argument.data())
                       : detail::unknowncommandreport(step.where.line, step.where.column,
                                                      step.scanned.word.data());
  throw error(kExitUsage, r.message, r);
}

// Compares the zero-terminated patterns `a` and `b` as unsigned characters.
int comparepatterns(const char* a, const char* b) { return std::strcmp(a, b); }

// A stored pattern of a table as the sort sees it.
struct sortentry {
  std::uint64_t key;
  std::uint32_t line;
};

// Sorts `entries`, given in the file's order, by key, keeping the file's order among equals: a
// stable radix sort, a byte a pass, that skips the passes where every entry has the same byte
// (most of a key's low bytes in a table of short patterns). `spare` has room for as many.
void radixsort(growarray<sortentry>* entries, growarray<sortentry>* spare) {
  constexpr std::size_t kPasses = 8;
  const std::size_t n = entries->size;
  std::array<std::array<std::uint32_t, 256>, kPasses> counts{};
  for (std::size_t k = 0; k < n; ++k) {
    const std::uint64_t key = entries->data[k].key;
    for (std::size_t pass = 0; pass < kPasses; ++pass) ++counts[pass][key >> (8 * pass) & 0xFF];
  }
  spare->size = n;
  sortentry* from = entries->data;
  sortentry* to = spare->data;
  for (std::size_t pass = 0; pass < kPasses; ++pass) {
    std::array<std::uint32_t, 256>& count = counts[pass];
    const std::size_t shift = 8 * pass;
    if (n == 0 || count[from[0].key >> shift & 0xFF] == n) continue;
    std::uint32_t at = 0;
    for (std::uint32_t& c : count) at += std::exchange(c, at);
    for (std::size_t k = 0; k < n; ++k) to[count[from[k].key >> shift & 0xFF]++] = from[k];
    std::swap(from, to);
  }
  if (from != entries->data) std::swap(*entries, *spare);
}

// Keeps the patterns of `entries`, a table's, sorted by their keys, in `order`: in the order of
// their bytes, the first line of each.
void keepsorted(patternset* set, const growarray<sortentry>& entries) {
  // Equal keys whose patterns go on past them are ordered by their bytes; equal patterns keep
  // the file's order, so the first line of each is first.
  for (std::size_t k = 0; k < entries.size;) {
    std::size_t end = k + 1;
    while (end < entries.size && entries.data[end].key == entries.data[k].key) ++end;
    if (end - k > 1 && (entries.data[k].key & 0xFF) != 0) {
      std::stable_sort(entries.data + k, entries.data + end,
                       [set](const sortentry& a, const sortentry& b) {
                         return comparepatterns(set->patternof(a.line), set->patternof(b.line)) < 0;
                       });
    }
    k = end;
  }
  growarray<std::uint32_t>& order = set->order;
  for (std::size_t k = 0; k < entries.size; ++k) {
    const sortentry& e = entries.data[k];
    if (k > 0 && e.key == entries.data[k - 1].key &&
        comparepatterns(set->patternof(e.line), set->patternof(order.data[order.size - 1])) == 0) {
      set->lines.data[e.line].fate = patternline::duplicate;
      set->lines.data[e.line].winner = order.data[order.size - 1];
      continue;
    }
    order.push(e.line);
  }
}

}  // namespace

void patternset::expect(std::size_t bytes) {
  // A larger file grows its arrays as it is read, so that what is held follows what it holds.
  constexpr std::size_t kMostExpected = std::size_t{4} << 20;
  if (bytes > kMostExpected) return;
  text.reserve(bytes + 1);  // the decoded strings are never longer than their lines
  lines.reserve(bytes / 32 + 1);
}

void patternset::add(const patline& p, int table, const sourceline& where) {
  const std::size_t length = std::strlen(p.pattern.data());
  storedline l{};
  l.pattern = keep(&text, p.pattern.data(), length);
  keep(&text, p.action.data(), std::strlen(p.action.data()));
  l.line = static_cast<std::uint32_t>(where.line);
  l.column = static_cast<std::uint32_t>(where.column);
  l.length = static_cast<std::uint16_t>(length);
  l.table = static_cast<std::uint8_t>(table);
  l.fate = length == 0            ? patternline::empty
           : length > kWindowSize ? patternline::toolong
                                  : patternline::stored;
  lines.push(l);
}

void patternset::store() {
  // The stored lines of each table, in the file's order, table by table.
  std::array<std::size_t, kTables + 1> start{};
  for (std::size_t k = 0; k < lines.size; ++k) {
    if (lines.data[k].fate == patternline::stored) ++start[lines.data[k].table + std::size_t{1}];
  }
  std::size_t most = 0;
  for (std::size_t t = 0; t < kTables; ++t) {
    most = std::max(most, start[t + 1]);
    start[t + 1] += start[t];
  }
  growarray<std::uint32_t> bytable;
  bytable.reserve(start[kTables]);
  bytable.size = start[kTables];
  std::array<std::size_t, kTables + 1> next = start;
  for (std::size_t k = 0; k < lines.size; ++k) {
    if (lines.data[k].fate == patternline::stored) {
      bytable.data[next[lines.data[k].table]++] = static_cast<std::uint32_t>(k);
    }
  }
  // A table at a time, in two arrays that each table uses again.
  growarray<sortentry> entries;
  growarray<sortentry> spare;
  entries.reserve(most);
  spare.reserve(most);
  order.reserve(start[kTables]);
  first.fill(0);
  for (std::size_t t = 0; t < kTables; ++t) {
    entries.size = 0;
    for (std::size_t k = start[t]; k < start[t + 1]; ++k) {
      entries.push(sortentry{sortkey(patternof(bytable.data[k])), bytable.data[k]});
    }
    radixsort(&entries, &spare);
    keepsorted(this, entries);
    first[t + 1] = order.size;
  }
}

// Binary search by exact bytes and length; `p` needs no terminating zero. Returns the index of the
// line in `lines`, or -1.
long long findpattern(const patternset& set, int table, const char* p, std::size_t n) {
  const tablepatterns patterns = patternsof(set, table);
  std::size_t low = 0;
  std::size_t high = patterns.count;
  while (low < high) {
    const std::size_t middle = low + (high - low) / 2;
    const char* candidate = patterns.pattern(middle);
    const std::size_t length = patterns.length(middle);
    int order = std::memcmp(candidate, p, std::min(length, n));
    // A prefix sorts first, as strcmp has it in store; a different rule here would miss patterns.
    // Looking for "abc", the candidate "ab" counts as smaller and the search moves up.
    if (order == 0) order = length < n ? -1 : (length > n ? 1 : 0);
    if (order == 0) return patterns.order[middle];
    if (order < 0) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return -1;
}

void parsetables(patreader* reader, const std::string& name, patternset* set,
                 const std::function<void(const report&)>& onreport) {
  patstep step;
  while (!reader->ended && readpatline(reader, &step)) {
    const sourceline& where = step.where;
    switch (step.scanned.kind) {
      case kEmptyLine:
        break;
      case kCommandLine:
        if (step.command == kIllegalTable || step.command == kUnknownCommand) refuse(step);
        break;
      case kPatternLine:
        set->add(step.scanned, reader->table, where);
        break;
      case kIllegalLine: {
        if (onreport)
          onreport(detail::illegallinereport(where.line, where.column, step.text.data(), name));
      }
    }
  }
  set->restrictive = reader->restrictive;
  set->store();
}

}  // namespace velk::detail
