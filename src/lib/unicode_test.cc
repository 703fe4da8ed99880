// Tests of unicode.cc. ICU's uconv judges the equivalents at scale (tests/source/uconv.sh).
#include "unicode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace velk::detail::unicode {
namespace {

std::vector<std::string> equivalentsof(const std::string& text, std::size_t limit = 1000) {
  std::vector<std::string> found;
  const bool all = equivalents(decode(text), limit,
                               [&](const std::u32string& s) { found.push_back(encode(s)); });
  EXPECT_TRUE(all);
  std::sort(found.begin(), found.end());
  return found;
}

std::vector<std::string> sorted(std::vector<std::string> v) {
  std::sort(v.begin(), v.end());
  return v;
}

// Every composition and every order of marks that canonical ordering takes back to the NFD,
// and nothing else: a missing form is input a normalized table does not match.
TEST(equivalents, EveryCompositionAndOrderOfMarks) {
  // ệ: e, dot below (220), circumflex (230).
  EXPECT_EQ(equivalentsof("\u1EC7"),
            sorted({"\u1EC7", "\u1EB9\u0302", "e\u0323\u0302", "\u00EA\u0323", "e\u0302\u0323"}));
  // Two marks of one class keep their order: a + acute + grave is not a + grave + acute. The
  // tone marks U+0340 and U+0341 are the grave and the acute.
  EXPECT_EQ(equivalentsof("a\u0301\u0300"),
            sorted({"a\u0301\u0300", "a\u0341\u0300", "a\u0301\u0340", "a\u0341\u0340",
                    "\u00E1\u0300", "\u00E1\u0340"}));
  // Singletons: the angstrom sign and the kelvin sign are letters too.
  EXPECT_EQ(equivalentsof("\u00C5"), sorted({"\u00C5", "A\u030A", "\u212B"}));
  EXPECT_EQ(equivalentsof("K"), sorted({"K", "\u212A"}));
  // Hangul syllables by their algorithm: LVT, LV + T, L + V + T.
  EXPECT_EQ(equivalentsof("\uAC01"), sorted({"\uAC01", "\uAC00\u11A8", "\u1100\u1161\u11A8"}));
  // A nukta letter, which NFC leaves decomposed.
  EXPECT_EQ(equivalentsof("\u0915\u093C"), sorted({"\u0915\u093C", "\u0958"}));
}

// Bytes that are not UTF-8 stay where they stand, and split nothing around them.
TEST(equivalents, BytesThatAreNotUtf8StayWhereTheyAre) {
  EXPECT_EQ(equivalentsof("\xC3"), std::vector<std::string>{"\xC3"});
  EXPECT_EQ(equivalentsof("e\xCC"), std::vector<std::string>{"e\xCC"});
  EXPECT_EQ(equivalentsof("\xFF\u00E9"), sorted({"\xFF\u00E9",
                                                 "\xFF"
                                                 "e\u0301",
                                                 "\xFF"
                                                 "e\u0341"}));
}

// A run of marks of many classes has factorially many orders: the limit stops it early.
TEST(equivalents, StopsPastTheLimit) {
  const std::string marks = "a\u0301\u0323\u031B\u0345\u0334\u0315\u035C\u035D";
  std::size_t seen = 0;
  EXPECT_FALSE(equivalents(decode(marks), 100, [&](const std::u32string&) { ++seen; }));
  EXPECT_EQ(seen, 100u);
}

TEST(nfd, DecomposesAndOrdersMarks) {
  EXPECT_EQ(encode(nfd(decode("\u1EC7"))), "e\u0323\u0302");
  EXPECT_EQ(encode(nfd(decode("e\u0302\u0323"))), "e\u0323\u0302");
  EXPECT_EQ(encode(nfd(decode("\uD55C"))), "\u1112\u1161\u11AB");
}

TEST(casing, FullMappings) {
  EXPECT_EQ(encode(upper(decode("stra\u00DFe"))), "STRASSE");
  EXPECT_EQ(encode(lower(decode("\u00C9T\u00C9"))), "\u00E9t\u00E9");
  std::u32string title;
  appendtitle(U'\u01C6', &title);
  appendtitle(U'\u00DF', &title);
  EXPECT_EQ(encode(title), "\u01C5Ss");
  EXPECT_EQ(encode(upper(decode("\u01C6"))), "\u01C4");
  EXPECT_TRUE(cased(U'a'));
  EXPECT_FALSE(cased(U'1'));
  EXPECT_FALSE(cased(kOpaque + 0xC3));
}

TEST(categories, OfCodePointsAndByName) {
  EXPECT_EQ(categoryof(U'a'), category::Ll);
  EXPECT_EQ(categoryof(U'\u0301'), category::Mn);
  EXPECT_EQ(categoryof(U'\u4E00'), category::Lo);  // inside a range UnicodeData gives by its ends
  EXPECT_EQ(categoryof(U'\uFFFF'), category::Cn);
  std::vector<char32_t> spaces;
  EXPECT_TRUE(categorymembers("Zs", [&](char32_t c) { spaces.push_back(c); }));
  EXPECT_EQ(spaces.size(), 17u);
  EXPECT_EQ(spaces.front(), U' ');
  std::size_t controls = 0;
  EXPECT_TRUE(categorymembers("Cc", [&](char32_t c) {
    EXPECT_NE(c, 0u);  // a zero byte cannot stand in a pattern
    ++controls;
  }));
  EXPECT_EQ(controls, 64u);
  EXPECT_FALSE(categorymembers("Cn", [](char32_t) {}));
  EXPECT_FALSE(categorymembers("vowel", [](char32_t) {}));
  EXPECT_TRUE(categoryname("Cn"));
}

TEST(utf8, DecodesWhatIsValidAndKeepsTheRestAsBytes) {
  const std::string mixed = "a\u00E9\xC3(\xED\xA0\x80\xF0\x9F\x98\x80\xC0\xAF";
  const std::u32string chars = decode(mixed);
  EXPECT_EQ(chars,
            (std::u32string{U'a', U'\u00E9', kOpaque + 0xC3, U'(', kOpaque + 0xED, kOpaque + 0xA0,
                            kOpaque + 0x80, U'\U0001F600', kOpaque + 0xC0, kOpaque + 0xAF}));
  EXPECT_EQ(encode(chars), mixed);
}

}  // namespace
}  // namespace velk::detail::unicode
