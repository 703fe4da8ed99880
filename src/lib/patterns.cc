// Tested by patfile_test.cc (parsetablesTest), tableindex_test.cc and the cases in tests/cli.
#include "patterns.h"

#include <algorithm>
#include <cstring>

#include "failure.h"
#include "reports.h"

namespace velk::detail {
namespace {

// Keeps `n` bytes and a terminating zero in `text`; returns their offset.
std::size_t keep(growarray<char>* text, const char* bytes, std::size_t n) {
  const std::size_t at = text->grow(n + 1);
  std::memcpy(text->data + at, bytes, n);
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

}  // namespace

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
  struct entry {
    std::uint64_t key;
    std::uint32_t line;
    std::uint8_t table;
  };
  growarray<entry> entries;
  for (std::size_t k = 0; k < lines.size; ++k) {
    const storedline& l = lines.data[k];
    if (l.fate == patternline::stored) {
      entries.push(entry{sortkey(text.data + l.pattern), static_cast<std::uint32_t>(k), l.table});
    }
  }
  // Equal patterns of a table keep the file's order, so the first line of each is first.
  std::sort(entries.data, entries.data + entries.size, [this](const entry& a, const entry& b) {
    if (a.table != b.table) return a.table < b.table;
    if (a.key != b.key) return a.key < b.key;
    const int compared = comparepatterns(patternof(a.line), patternof(b.line));
    return compared != 0 ? compared < 0 : a.line < b.line;
  });
  first.fill(0);
  std::size_t kept = 0;
  order.reserve(entries.size);
  for (std::size_t k = 0; k < entries.size; ++k) {
    const entry& e = entries.data[k];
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
