// Tested by unicode_test.cc.
#include "unicode.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

namespace velk::detail::unicode {
namespace {

// Lookups rely on two orders of this table: kDecompositions is sorted by the first pool character
// of each entry, for readings(), and kDecompositionsByCharacter holds its indices sorted by
// `character`, for decompositionof().
struct DecompositionEntry {
  char32_t character;
  std::uint16_t start;  // in kDecompositionPool
  std::uint8_t length;
};

struct CaseEntry {
  char32_t character;
  char32_t upper, lower, title;  // a code point, or kOpaque + where the form is in kCasePool
};

#include "unicodedata.inc"

// Hangul syllables decompose by their algorithm: a leading consonant, a vowel and, for the
// syllables of three, a trailing consonant.
constexpr char32_t kSyllableFirst = 0xAC00;
constexpr char32_t kLeadFirst = 0x1100;
constexpr char32_t kVowelFirst = 0x1161;
constexpr char32_t kTrailFirst = 0x11A7;  // one before the first trailing consonant
// kTrails counts the case of no trailing consonant as 0, so 27 real trailing consonants follow
// kTrailFirst.
constexpr char32_t kLeads = 19, kVowels = 21, kTrails = 28;
constexpr char32_t kSyllables = kLeads * kVowels * kTrails;

bool lead(char32_t c) { return c >= kLeadFirst && c < kLeadFirst + kLeads; }
bool vowel(char32_t c) { return c >= kVowelFirst && c < kVowelFirst + kVowels; }
// The comparison with kTrailFirst is strict because that value stands for "no trailing consonant"
// in the arithmetic and is not one itself.
bool trail(char32_t c) { return c > kTrailFirst && c < kTrailFirst + kTrails; }

const DecompositionEntry* decompositionof(char32_t c) {
  const auto* first = std::begin(kDecompositionsByCharacter);
  const auto* last = std::end(kDecompositionsByCharacter);
  const auto* at = std::lower_bound(first, last, c, [](std::uint16_t k, char32_t key) {
    return kDecompositions[k].character < key;
  });
  if (at == last || kDecompositions[*at].character != c) return nullptr;
  return &kDecompositions[*at];
}

// Table entries are appended as they stand, without recursion, so the pool has to hold full
// decompositions.
void decomposeinto(char32_t c, std::u32string* to) {
  if (c >= kSyllableFirst && c < kSyllableFirst + kSyllables) {
    // U+D55C has index 10588: 10588 / 588 = 18 gives lead U+1112, the remainder 4 / 28 = 0 gives
    // vowel U+1161, and 10588 % 28 = 4 gives trail U+11AB.
    const char32_t index = c - kSyllableFirst;
    to->push_back(kLeadFirst + index / (kVowels * kTrails));
    to->push_back(kVowelFirst + index % (kVowels * kTrails) / kTrails);
    if (index % kTrails != 0) to->push_back(kTrailFirst + index % kTrails);
    return;
  }
  const DecompositionEntry* d = decompositionof(c);
  if (d == nullptr) {
    to->push_back(c);
    return;
  }
  to->append(kDecompositionPool + d->start, d->length);
}

// Puts each run of non-starters in `text` in canonical order: stably, by combining class.
void canonicalorder(std::u32string* text) {
  auto at = text->begin();
  while (at != text->end()) {
    // A starter ends a run, so no mark is ever moved across one.
    if (combiningclass(*at) == 0) {
      ++at;
      continue;
    }
    auto end = at;
    while (end != text->end() && combiningclass(*end) != 0) ++end;
    // The sort must be stable: marks of equal class interact, and swapping them would give a text
    // that is not equivalent.
    std::stable_sort(at, end,
                     [](char32_t a, char32_t b) { return combiningclass(a) < combiningclass(b); });
    at = end;
  }
}

// The enumeration of equivalents, in two stages: every order of the marks of each run of
// non-starters of the NFD that canonical ordering takes back to it (the marks of one class
// keep their order, those of different classes interleave freely), then every way to read
// that sequence as characters whose full decompositions follow one another.
class enumeration {
 public:
  enumeration(std::u32string decomposed, std::size_t limit,
              const std::function<void(const std::u32string&)>& each)
      : nfd_(std::move(decomposed)), limit_(limit), each_(each) {}

  bool run() {
    order_.reserve(nfd_.size());
    return orders(0);
  }

 private:
  // Orders the marks from position `at` of the NFD on, into order_.
  bool orders(std::size_t at) {
    while (at < nfd_.size() && combiningclass(nfd_[at]) == 0) order_.push_back(nfd_[at++]);
    // Readings start only once the whole sequence is laid out, because a composition may take in a
    // starter together with the marks after it.
    if (at == nfd_.size()) {
      std::u32string read;
      return readings(0, &read);
    }
    std::size_t end = at;
    while (end < nfd_.size() && combiningclass(nfd_[end]) != 0) ++end;
    const std::size_t kept = order_.size();
    std::vector<bool> used(end - at, false);
    const bool more = interleavings(at, end, &used, end - at);
    order_.resize(kept);
    return more;
  }

  // Takes the next mark of the run [at, end) from the front of any class still holding one.
  bool interleavings(std::size_t at, std::size_t end, std::vector<bool>* used, std::size_t left) {
    if (left == 0) return orders(end);
    std::vector<int> tried;
    for (std::size_t k = at; k < end; ++k) {
      if ((*used)[k - at]) continue;
      const int cls = combiningclass(nfd_[k]);
      // A later mark of a class already tried here would land ahead of an earlier one of that
      // class, an order canonical ordering cannot take back.
      if (std::find(tried.begin(), tried.end(), cls) != tried.end()) continue;
      tried.push_back(cls);  // the first mark of its class not yet taken
      (*used)[k - at] = true;
      order_.push_back(nfd_[k]);
      const bool more = interleavings(at, end, used, left - 1);
      order_.pop_back();
      (*used)[k - at] = false;
      if (!more) return false;
    }
    return true;
  }

  // Reads order_ from `at` on as characters, after those already in `read`.
  bool readings(std::size_t at, std::u32string* read) {
    if (at == order_.size()) {
      // The count is checked before the call, so `each_` runs at most `limit_` times; the reading
      // after that returns false, which unwinds every level of the search.
      if (++count_ > limit_) return false;
      each_(*read);
      return true;
    }
    const char32_t c = order_[at];
    // The character standing for itself is the first choice. Each choice consumes at least one
    // character of order_, so the recursion ends.
    if (!take(c, at + 1, read)) return false;
    if (lead(c) && at + 1 < order_.size() && vowel(order_[at + 1])) {
      // The inverse of the arithmetic in decomposeinto(): U+1112 U+1161 gives (18 * 21 + 0) * 28 =
      // 10584, that is U+D558, and a following U+11AB adds 4 for U+D55C.
      const char32_t lv =
          kSyllableFirst + ((c - kLeadFirst) * kVowels + (order_[at + 1] - kVowelFirst)) * kTrails;
      if (!take(lv, at + 2, read)) return false;
      if (at + 2 < order_.size() && trail(order_[at + 2])) {
        if (!take(lv + (order_[at + 2] - kTrailFirst), at + 3, read)) return false;
      }
    }
    const auto* first = std::begin(kDecompositions);
    const auto* last = std::end(kDecompositions);
    // Finds the first entry whose decomposition begins with `c`; the loop then walks the
    // neighbours that share this first character.
    const auto* from =
        std::lower_bound(first, last, c, [](const DecompositionEntry& e, char32_t key) {
          return kDecompositionPool[e.start] < key;
        });
    for (const auto* e = from; e != last && kDecompositionPool[e->start] == c; ++e) {
      // This has to come before std::equal, which reads e->length characters of order_ without a
      // bound of its own.
      if (at + e->length > order_.size()) continue;
      if (!std::equal(kDecompositionPool + e->start, kDecompositionPool + e->start + e->length,
                      order_.begin() + static_cast<std::ptrdiff_t>(at))) {
        continue;
      }
      if (!take(e->character, at + e->length, read)) return false;
    }
    return true;
  }

  // `read` is one buffer shared by the whole search, pushed and popped around the recursion. The
  // text handed to `each_` therefore changes after the call, and a callback that keeps it must
  // copy it.
  bool take(char32_t c, std::size_t next, std::u32string* read) {
    read->push_back(c);
    const bool more = readings(next, read);
    read->pop_back();
    return more;
  }

  std::u32string nfd_;
  std::u32string order_;
  std::size_t limit_;
  // Runs on across all orders of the marks, so the limit applies to the total and an object is
  // good for one run().
  std::size_t count_ = 0;
  // Held by reference: the callable must outlive the object.
  const std::function<void(const std::u32string&)>& each_;
};

const CaseEntry* caseof(char32_t c) {
  const auto* first = std::begin(kCases);
  const auto* last = std::end(kCases);
  const auto* at = std::lower_bound(
      first, last, c, [](const CaseEntry& e, char32_t key) { return e.character < key; });
  return at != last && at->character == c ? at : nullptr;
}

// Code points all lie below kOpaque, so larger values are free to mean pool offsets. A pooled form
// is stored as its length followed by its characters: kOpaque + 5 has its length at kCasePool[5]
// and its text from kCasePool[6].
void appendform(char32_t form, std::u32string* to) {
  if (form < kOpaque) {
    to->push_back(form);
    return;
  }
  const char32_t* at = kCasePool + (form - kOpaque);
  to->append(at + 1, at[0]);
}

// Each character is mapped without regard to its neighbours, and the result may be longer than
// `text`, since one character can map to several.
template <typename Form>
std::u32string mapped(std::u32string_view text, Form form) {
  std::u32string out;
  for (const char32_t c : text) {
    const CaseEntry* e = caseof(c);
    if (e == nullptr) {
      out.push_back(c);
    } else {
      appendform(form(*e), &out);
    }
  }
  return out;
}

// The two letters of each category's name, in the order of the enum.
constexpr char kCategoryNames[] = "CnLuLlLtLmLoMnMcMeNdNlNoPcPdPsPePiPfPoSmScSkSoZsZlZpCcCfCsCo";

// The categories a name stands for; empty when it names none.
std::vector<category> categoriesnamed(std::string_view name) {
  using enum category;
  if (name == "L") return {Lu, Ll, Lt, Lm, Lo};
  if (name == "LC") return {Lu, Ll, Lt};
  if (name == "M") return {Mn, Mc, Me};
  if (name == "N") return {Nd, Nl, No};
  if (name == "P") return {Pc, Pd, Ps, Pe, Pi, Pf, Po};
  if (name == "S") return {Sm, Sc, Sk, So};
  if (name == "Z") return {Zs, Zl, Zp};
  // Cn and Cs are left out of the group, so "C" covers neither unassigned code points nor
  // surrogates.
  if (name == "C") return {Cc, Cf, Co};
  // The sizeof includes the closing null, 61 in all, so k stops at 29, the last category. The
  // index is the enum value: k = 1 reads "Lu". String and enum must change together.
  for (std::size_t k = 0; 2 * k + 1 < sizeof kCategoryNames; ++k) {
    if (name == std::string_view(kCategoryNames + 2 * k, 2)) return {static_cast<category>(k)};
  }
  return {};
}

}  // namespace

const char* version() { return kUnicodeVersion; }

std::u32string decode(std::string_view bytes) {
  std::u32string out;
  std::size_t i = 0;
  while (i < bytes.size()) {
    // Plain char may be signed; without the cast, bytes from 0x80 on could compare as negative.
    const auto b = static_cast<unsigned char>(bytes[i]);
    std::size_t length = 0;
    char32_t c = 0;
    // The smallest code point that needs this length; anything below it is an overlong form.
    char32_t least = 0;
    if (b < 0x80) {
      length = 1;
      c = b;
    } else if (b >= 0xC2 && b < 0xE0) {
      length = 2;
      c = b & 0x1Fu;
      least = 0x80;
    } else if (b >= 0xE0 && b < 0xF0) {
      length = 3;
      c = b & 0x0Fu;
      least = 0x800;
    } else if (b >= 0xF0 && b < 0xF5) {
      length = 4;
      c = b & 0x07u;
      least = 0x10000;
    }
    // A sequence cut off by the end of the input fails here, before the loop could read past it.
    bool valid = length > 0 && i + length <= bytes.size();
    for (std::size_t k = 1; valid && k < length; ++k) {
      const auto next = static_cast<unsigned char>(bytes[i + k]);
      valid = (next & 0xC0u) == 0x80;
      c = c << 6 | (next & 0x3Fu);
    }
    // E0 80 80 passes the loop but yields 0, below 0x800, and is refused; so are surrogates and
    // values past U+10FFFF.
    valid = valid && c >= least && c <= kLastCodePoint && !(c >= 0xD800 && c < 0xE000);
    if (valid) {
      out.push_back(c);
      i += length;
    } else {
      // Only one byte is given up, so decoding resumes right after it: E2 41 becomes kOpaque +
      // 0xE2 and then U+0041.
      out.push_back(kOpaque + b);
      ++i;
    }
  }
  return out;
}

// Does not check its range: opaque characters must be handled by the caller, as encode() does.
// U+00E9 gives 0xC0 | 3 and 0x80 | 0x29, the bytes C3 A9.
void appendutf8(char32_t c, std::string* to) {
  if (c < 0x80) {
    to->push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    to->push_back(static_cast<char>(0xC0 | c >> 6));
    to->push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    to->push_back(static_cast<char>(0xE0 | c >> 12));
    to->push_back(static_cast<char>(0x80 | (c >> 6 & 0x3F)));
    to->push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    to->push_back(static_cast<char>(0xF0 | c >> 18));
    to->push_back(static_cast<char>(0x80 | (c >> 12 & 0x3F)));
    to->push_back(static_cast<char>(0x80 | (c >> 6 & 0x3F)));
    to->push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

// Undoes decode() byte for byte. The reverse need not hold: opaque C3 followed by opaque A9
// encodes to bytes that decode() reads as U+00E9.
std::string encode(std::u32string_view text) {
  std::string out;
  for (const char32_t c : text) {
    if (c >= kOpaque) {
      out.push_back(static_cast<char>(c - kOpaque));
    } else {
      appendutf8(c, &out);
    }
  }
  return out;
}

int combiningclass(char32_t c) {
  // kCombiningRuns: pairs (first << 8 | class, last), in order.
  constexpr std::size_t runs = std::size(kCombiningRuns) / 2;
  std::size_t low = 0;
  std::size_t high = runs;
  // Finds the first run whose last character is not below `c`; the runs must be sorted and must
  // not overlap.
  while (low < high) {
    const std::size_t mid = (low + high) / 2;
    if (kCombiningRuns[2 * mid + 1] < c) {
      low = mid + 1;
    } else {
      high = mid;
    }
  }
  // `c` may fall in the gap before the run found, in which case it is a starter.
  if (low == runs || (kCombiningRuns[2 * low] >> 8) > c) return 0;
  return static_cast<int>(kCombiningRuns[2 * low] & 0xFF);
}

std::u32string nfd(std::u32string_view text) {
  std::u32string out;
  // All of the text is decomposed before any ordering, since marks from a decomposition may have
  // to trade places with marks that follow: U+00E9 U+0323 becomes e U+0301 U+0323, then e U+0323
  // U+0301.
  for (const char32_t c : text) decomposeinto(c, &out);
  canonicalorder(&out);
  return out;
}

bool equivalents(std::u32string_view text, std::size_t limit,
                 const std::function<void(const std::u32string&)>& each) {
  return enumeration(nfd(text), limit, each).run();
}

std::u32string upper(std::u32string_view text) {
  return mapped(text, [](const CaseEntry& e) { return e.upper; });
}

std::u32string lower(std::u32string_view text) {
  return mapped(text, [](const CaseEntry& e) { return e.lower; });
}

void appendtitle(char32_t c, std::u32string* to) {
  const CaseEntry* e = caseof(c);
  if (e == nullptr) {
    to->push_back(c);
  } else {
    appendform(e->title, to);
  }
}

// Presence in kCases alone decides, so the table must not list characters without case forms.
bool cased(char32_t c) { return caseof(c) != nullptr; }

category categoryof(char32_t c) {
  // Without this, opaque characters would fall into the last run.
  if (c > kLastCodePoint) return category::Cn;
  const auto* first = std::begin(kCategoryRuns);
  const auto* last = std::end(kCategoryRuns);
  // A run is its first code point << 5 | category and reaches to the start of the next. Filling
  // the low bits with 31 puts the key at or above any run starting at `c`: for U+0041 it is 0x83F,
  // so the run before the bound is the one holding `c`. The first run must start at 0, or `at - 1`
  // could precede the table.
  const auto* at = std::upper_bound(first, last, static_cast<std::uint32_t>(c) << 5 | 31u);
  return static_cast<category>(*(at - 1) & 31u);
}

bool categorymembers(std::string_view name, const std::function<void(char32_t)>& each) {
  // categoriesnamed() knows these two, so they have to be turned away beforehand.
  if (name == "Cn" || name == "Cs") return false;
  const std::vector<category> wanted = categoriesnamed(name);
  if (wanted.empty()) return false;
  const std::size_t runs = std::size(kCategoryRuns);
  // Walking the runs rather than the wanted categories keeps the code points ascending even for a
  // group such as "L".
  for (std::size_t k = 0; k < runs; ++k) {
    const auto cat = static_cast<category>(kCategoryRuns[k] & 31u);
    if (std::find(wanted.begin(), wanted.end(), cat) == wanted.end()) continue;
    // Starting at 1 at the least leaves out U+0000.
    const char32_t from = std::max<char32_t>(kCategoryRuns[k] >> 5, 1);
    // `to` is exclusive; the last run has no successor and ends with kLastCodePoint.
    const char32_t to = k + 1 < runs ? kCategoryRuns[k + 1] >> 5 : kLastCodePoint + 1;
    for (char32_t c = from; c < to; ++c) each(c);
  }
  return true;
}

bool categoryname(std::string_view name) { return !categoriesnamed(name).empty(); }

}  // namespace velk::detail::unicode
