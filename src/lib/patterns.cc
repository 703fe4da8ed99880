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

// A stored pattern as the sort sees it.
struct sortentry {
  std::uint64_t key;
  std::uint32_t line;
  std::uint8_t table;
};

// The radix of `e` for pass `pass`: the key's bytes from the least significant, then the table.
unsigned radixof(const sortentry& e, std::size_t pass) {
  return pass < 8 ? static_cast<unsigned>(e.key >> (8 * pass) & 0xFF) : e.table;
}

// Sorts `entries`, given in the file's order, by table and key, keeping the file's order among
// equals: a stable radix sort, a byte a pass, that skips the passes where every entry has the
// same byte (most of a key's low bytes in a table of short patterns).
void radixsort(growarray<sortentry>* entries) {
  constexpr std::size_t kPasses = 9;
  const std::size_t n = entries->size;
  std::array<std::array<std::size_t, 256>, kPasses> counts{};
  for (std::size_t k = 0; k < n; ++k) {
    for (std::size_t pass = 0; pass < kPasses; ++pass) {
      ++counts[pass][radixof(entries->data[k], pass)];
    }
  }
  growarray<sortentry> spare;
  spare.reserve(n);
  spare.size = n;
  sortentry* from = entries->data;
  sortentry* to = spare.data;
  for (std::size_t pass = 0; pass < kPasses; ++pass) {
    std::array<std::size_t, 256>& count = counts[pass];
    if (n == 0 || count[radixof(from[0], pass)] == n) continue;
    std::size_t at = 0;
    for (std::size_t& c : count) at += std::exchange(c, at);
    for (std::size_t k = 0; k < n; ++k) to[count[radixof(from[k], pass)]++] = from[k];
    std::swap(from, to);
  }
  if (from != entries->data) std::swap(*entries, spare);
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
  l.action = keep(&text, p.action.data(), std::strlen(p.action.data()));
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
  growarray<sortentry> entries;
  entries.reserve(lines.size);
  for (std::size_t k = 0; k < lines.size; ++k) {
    const storedline& l = lines.data[k];
    if (l.fate == patternline::stored) {
      entries.push(
          sortentry{sortkey(text.data + l.pattern), static_cast<std::uint32_t>(k), l.table});
    }
  }
  radixsort(&entries);
  // Equal keys whose patterns go on past them are ordered by their bytes; equal patterns of a
  // table keep the file's order, so the first line of each is first.
  for (std::size_t k = 0; k < entries.size;) {
    std::size_t end = k + 1;
    while (end < entries.size && entries.data[end].table == entries.data[k].table &&
           entries.data[end].key == entries.data[k].key) {
      ++end;
    }
    if (end - k > 1 && (entries.data[k].key & 0xFF) != 0) {
      std::stable_sort(entries.data + k, entries.data + end,
                       [this](const sortentry& a, const sortentry& b) {
                         return comparepatterns(patternof(a.line), patternof(b.line)) < 0;
                       });
    }
    k = end;
  }
  first.fill(0);
  std::size_t kept = 0;
  order.reserve(entries.size);
  for (std::size_t k = 0; k < entries.size; ++k) {
    const sortentry& e = entries.data[k];
    if (k > 0 && e.table == entries.data[k - 1].table && e.key == entries.data[k - 1].key &&
        comparepatterns(patternof(e.line), patternof(order.data[kept - 1])) == 0) {
      lines.data[e.line].fate = patternline::duplicate;
      lines.data[e.line].winner = order.data[kept - 1];
      continue;
    }
    order.push(e.line);
    ++kept;
    first[static_cast<std::size_t>(e.table) + 1] = kept;
  }
  for (std::size_t t = 1; t <= kTables; ++t) first[t] = std::max(first[t], first[t - 1]);
}

long long findpattern(const patternset& set, int table, const char* p, std::size_t n) {
  const tablepatterns patterns = patternsof(set, table);
  std::size_t low = 0;
  std::size_t high = patterns.count;
  while (low < high) {
    const std::size_t middle = low + (high - low) / 2;
    const char* candidate = patterns.pattern(middle);
    const std::size_t length = patterns.length(middle);
    int order = std::memcmp(candidate, p, std::min(length, n));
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
