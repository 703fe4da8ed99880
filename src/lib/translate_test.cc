#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "automaton.h"
#include "tableindex.h"
#include "testing/plainreading.h"
#include "testing/support.h"
#include "translator.h"
#include "velk/check.hpp"

namespace velk {
namespace {

// The reading of a translator over `input`, for the push-back input's own tests.
class translatorTest : public ::testing::Test {
 protected:
  void open(const std::string& input) {
    text = input;
    from = source::memory(text);
    reader.start(from, discard, options);
  }

  std::string text;
  source from = source::memory("");
  sink discard = sink::callback([](std::string_view) { return true; });
  runoptions options;
  detail::translator reader{tables::fromtext("")};

  int readchar() { return reader.readchar(); }
  void unreadchar(int c) { reader.unreadchar(c); }
  void PUSHBACK(std::string_view c) { reader.PUSHBACK(c); }
  long long linenumber() { return reader.linenumber(); }
};

TEST_F(translatorTest, ReadcharGivesEveryByteThenTheEndForEver) {
  open("a\xFF\n\x01");
  EXPECT_EQ(readchar(), 'a');
  EXPECT_EQ(readchar(), 0xFF);
  EXPECT_EQ(linenumber(), 1);
  EXPECT_EQ(readchar(), '\n');
  EXPECT_EQ(linenumber(), 2);
  EXPECT_EQ(readchar(), 1);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(readchar(), -1);
}

// Text after a zero byte must never leak into the output, whatever path reads it.
TEST_F(translatorTest, ZeroByteEndsTheInput) {
  open(std::string("ab\0cd\n", 6));
  EXPECT_EQ(readchar(), 'a');
  EXPECT_EQ(readchar(), 'b');
  EXPECT_EQ(readchar(), -1);
  EXPECT_EQ(readchar(), -1);
}

TEST_F(translatorTest, GivenBackCharactersComeBackLastFirst) {
  open("xyz");
  EXPECT_EQ(readchar(), 'x');
  unreadchar('x');
  unreadchar('\n');  // a different character than the one read before
  EXPECT_EQ(linenumber(), 0);
  EXPECT_EQ(readchar(), '\n');
  EXPECT_EQ(linenumber(), 1);
  EXPECT_EQ(readchar(), 'x');
  PUSHBACK("ab\nc");
  EXPECT_EQ(linenumber(), 0);
  for (char expected : std::string("ab\ncyz")) EXPECT_EQ(readchar(), expected);
  EXPECT_EQ(readchar(), -1);
  unreadchar(-1);  // giving back the end keeps the end
  EXPECT_EQ(readchar(), -1);
  EXPECT_EQ(linenumber(), 1);
}

// Giving back a newline in place of a character that was not one must count as giving back a
// newline, wherever the lazy count stands: read "x", "y", give back "\n", and line 1 less one.
TEST_F(translatorTest, GivingBackADifferentCharacterKeepsTheLineCount) {
  open("xy\nz");
  EXPECT_EQ(readchar(), 'x');
  EXPECT_EQ(readchar(), 'y');
  unreadchar('\n');
  EXPECT_EQ(linenumber(), 0);
  EXPECT_EQ(readchar(), '\n');
  EXPECT_EQ(linenumber(), 1);
  EXPECT_EQ(readchar(), '\n');  // the input's own newline
  EXPECT_EQ(linenumber(), 2);
  unreadchar('a');  // in place of that newline: the count stays
  EXPECT_EQ(linenumber(), 2);
  EXPECT_EQ(readchar(), 'a');
  EXPECT_EQ(readchar(), 'z');
  EXPECT_EQ(linenumber(), 2);
}

TEST_F(translatorTest, PushbackWorksBeforeAnythingIsRead) {
  open("");
  PUSHBACK(std::string(detail::kPushbackSize, 'q'));
  for (std::size_t i = 0; i < detail::kPushbackSize; ++i) ASSERT_EQ(readchar(), 'q');
  EXPECT_EQ(readchar(), -1);
}

// The stack can never fill in a translation, but when it does the run stops with velk's
// message and status rather than overwrite what lies before the buffer.
TEST_F(translatorTest, FullPushbackStackStopsTheRun) {
  open("");
  PUSHBACK(std::string(detail::kPushbackSize, 'q'));
  unreadchar('r');
  EXPECT_TRUE(reader.stopped().stopped);
  EXPECT_EQ(reader.stopped().status, kExitUsage);
  EXPECT_EQ(reader.stopped().message, "velk: push-back file buffer full\n");
}

struct loopcase {
  const char* name;
  std::string patterns;
  std::string input;
  std::string out;
  std::string err;
};

void PrintTo(const loopcase& c, std::ostream* os) { *os << c.name; }

class velkTest : public ::testing::TestWithParam<loopcase> {};

TEST_P(velkTest, GivesTheExpectedOutputAndMessages) {
  const loopcase& c = GetParam();
  for (const testing::compiling how :
       {testing::compiling::automata, testing::compiling::index, testing::compiling::lazy}) {
    const testing::translation result = testing::translate(c.patterns, c.input, how);
    EXPECT_EQ(result.out, c.out);
    EXPECT_EQ(result.err, c.err);
  }
}

const std::string k50(50, 'k');

INSTANTIATE_TEST_SUITE_P(
    Cases, velkTest,
    ::testing::Values(
        loopcase{"EmptyInput", "\"a\" p \"b\"\n", "", "", ""},
        loopcase{"NoPatternsCopies", "", "ab\xE9\r\n\x01z", "ab\xE9\r\n\x01z", ""},
        loopcase{"LongestMatch", "\"a\" p \"1\"\n\"ab\" p \"2\"\n", "abac", "21c", ""},
        loopcase{"PartialMatchAtEnd", "\"abc\" p \"X\"\n", "ab", "ab", ""},
        loopcase{"ShorterPatternAtEnd", "\"abc\" p \"X\"\n\"a\" p \"Y\"\n", "ab", "Yb", ""},
        loopcase{"DropAndHighBytes", "\"\\hC3\\hA9\" p \"\\\\'e\"\n\"-\" f\n", "-caf\xC3\xA9-",
                 "caf\\'e", ""},
        loopcase{"EmptyTextDeletes", "\"ab\" p\n", "xaby", "xy", ""},
        loopcase{"Restrictive", "@rpatterns 0\n\"a\" p \"A\"\n", "axa", "AA",
                 "Error: illegal character 'x' near line 1\n"},
        // The newline is already in the window when 'x' is reported.
        loopcase{"RestrictiveNearLine", "@rpatterns 0\n", "x\n", "",
                 "Error: illegal character 'x' near line 2\n"
                 "Error: illegal character '\n' near line 2\n"},
        loopcase{"ErrorCodeLineCountsWindow", "\"!\" e \"bang\"\n", "\n\n!a\nb", "\n\na\nb",
                 "Error: bang near line 4\n"},
        loopcase{"TableSwitch", "\"<\" 1 \"[\"\n@patterns 1\n\">\" 0 \"]\"\n\"a\" p \"A\"\n",
                 "a<a>a<a", "a[A]a[A", "Warning: mode = 1 at end of file\n"},
        loopcase{"SwitchToEmptyTable", "\"<\" 5\n", "a<a<", "aa<",
                 "Warning: mode = 5 at end of file\n"},
        loopcase{"FiftyCharacterPattern", "\"" + k50 + "\" p \"50\"\n", k50 + k50.substr(1),
                 "50" + k50.substr(1), ""},
        loopcase{"FiftyOneNeverMatches", "\"" + k50 + "k\" p \"51\"\n", k50 + "kk", k50 + "kk", ""},
        loopcase{"CopyComment", "\"%\" c \"\"\n\"x\" p \"X\"\n", "a%x y\nbx", "a%x y\nbX", ""},
        loopcase{"SkipComment", "\"%\" s \"\"\n", "a%x y\nb", "ab", ""},
        loopcase{"CommentAtEndGetsNewline", "\"%\" c\n", "a%x", "a%x\n", ""},
        loopcase{"SkippedCommentAtEnd", "\"%\" s\n", "a%x", "a", ""},
        loopcase{"CopyControlWord", "\"\\\\\" t\n\"2\" p \"two\"\n\"a\" p \"A\"\n", "\\alpha2 a",
                 "\\alphatwo A", ""},
        loopcase{"CopyControlSymbol", "\"\\\\\" t\n\"x\" p \"X\"\n", "\\%x", "\\%X", ""},
        loopcase{"SkipControlWord", "\"\\\\\" T\n", "\\beta x", " x", ""},
        loopcase{"MatchLongerThanConstruct", "\"\\\\a1\" t\n\"1\" p \"one\"\n", "\\a1", "\\aone",
                 ""},
        loopcase{"BackslashAtEnd", "\"\\\\\" t\n", "a\\", "a\\", ""},
        loopcase{"BackslashNewline", "\"\\\\\" t\n", "a\\\nb", "a\\\nb", ""},
        loopcase{"SkippedBackslashNewlineJoins", "\"\\\\\" T\n", "a\\\nb", "ab", ""},
        loopcase{"ControlWordAtEnd", "\"\\\\\" T\n", "x\\end", "x", ""},
        loopcase{"PassThroughHighBytes", "\"%\" c\n\"\\\\\" t\n\"\\hE9\" p \"e\"\n",
                 "\xE9%\xE9\n\\\xE9\xE9",
                 "e%\xE9\n\\\xE9"
                 "e",
                 ""},
        // A pass-through code whose match does not begin its construct must still make
        // progress: the front character is unmatched.
        loopcase{"PassThroughNotAtConstruct", "\"x%\" c\n\"y\" t\n", "x%ay", "x%ay", ""},
        loopcase{"PassThroughNotAtConstructRestrictive", "@rpatterns 0\n\"y\" s\n\"a\" p\n", "ya",
                 "", "Error: illegal character 'y' near line 1\n"},
        loopcase{"ZeroByteEnds", "\"%\" c\n", std::string("a%b\0c\nd", 7), "a%b\n",
                 "Warning: input ends at a zero byte near line 1 (byte offset 3): 4 bytes not "
                 "translated\n"},
        loopcase{"ZeroByteEndsCopying", "", std::string("a\nb\0\ncd", 7), "a\nb",
                 "Warning: input ends at a zero byte near line 2 (byte offset 3): 4 bytes not "
                 "translated\n"},
        loopcase{"ZeroByteLast", "", std::string("ab\0", 3), "ab",
                 "Warning: input ends at a zero byte near line 1 (byte offset 2): 1 bytes not "
                 "translated\n"},
        loopcase{"UnknownCodeStops", "\"b\" x \"X\"\n\"a\" p \"A\"\n", "aba", "A",
                 "Internal error: unknown action\n"}),
    [](const ::testing::TestParamInfo<loopcase>& row) { return std::string(row.param.name); });

// Runs of long replacements over inputs a little larger than the reading buffer, shifted by
// every offset, so that one of them ends a match exactly at the end of the bytes read: nothing
// past them may be looked at (the sanitizers tell).
TEST(translate, MatchesEndingAtTheEndOfTheBufferReadNoFurther) {
  const std::string pattern(kWindowSize, 'k');
  const std::string patfile = "\"" + pattern + "\" p \"K\"\n";
  std::string body;
  for (int i = 0; i < 6000; ++i) body += pattern;
  for (std::size_t shift = 0; shift < kWindowSize; ++shift) {
    SCOPED_TRACE(shift);
    const testing::translation result = testing::translate(patfile, std::string(shift, 'x') + body);
    ASSERT_EQ(result.out, std::string(shift, 'x') + std::string(6000, 'K'));
  }
}

// Texts that a report's column in characters counts: each repeated, and translated without a
// report, counts as `characters` characters whatever follows it.
struct columnunit {
  const char* unit;
  long long characters;
};
constexpr columnunit kColumnUnits[] = {
    {"\xC3\xA9", 1},         {"\xE2\x89\xA4", 1}, {"\xF0\x9F\x98\x80", 1}, {"\xC3", 1},
    {"\xE2\x89", 2},         {"\xED\xA0\x80", 3},  // a surrogate
    {"\xF4\x90\x80\x80", 4},                       // past U+10FFFF
    {"\xE0\x80\xAF", 3},                           // overlong
};

// A report's column in characters counts a valid UTF-8 sequence as one character and any other
// byte as one: on lines longer than the reading buffer (their beginning long gone from it),
// with sequences cut by its refills at every place, and in the trace as in the reports.
TEST(translate, ReportsGiveTheirColumnInCharacters) {
  for (const columnunit& row : kColumnUnits) {
    SCOPED_TRACE(quotedtext(row.unit));
    const std::string unit = row.unit;
    const long long count = 300000 / static_cast<long long>(unit.size());
    std::string input = "ab\n";
    for (long long k = 0; k < count; ++k) input += unit;
    input += "x\xCE\xBB";
    const tables t = tables::fromtext("@rpatterns 0\n\"a\" f\n\"b\" f\n\"\\n\" f\n\"" +
                                      quotedtext(unit) + "\" f\n\"x\" e \"x\"\n");
    std::vector<report> reports;
    t.convert(input, &reports);
    // "x", then the two bytes of "λ", each reported, the second inside its character.
    ASSERT_EQ(reports.size(), 3u);
    const long long before = count * row.characters;
    for (std::size_t k = 0; k < reports.size(); ++k) {
      EXPECT_EQ(reports[k].line, 2);
      EXPECT_EQ(reports[k].column,
                count * static_cast<long long>(unit.size()) + 1 + static_cast<long long>(k));
      EXPECT_EQ(reports[k].charcolumn, before + (k == 0 ? 1 : 2));
    }
    source from = source::memory(input);
    const checkresult checked = check(t, from);
    ASSERT_EQ(checked.findings.size(), 2u);
    EXPECT_EQ(checked.findings[0].charcolumn, before + 1);
    EXPECT_EQ(checked.findings[1].charcolumn, before + 2);
  }
}

// Many reports on one line longer than the reading buffer, each column counted on from the
// last report's: every report's columns, in bytes and in characters, with the units' sequences
// cut by the refills at every place, the gaps between reports of every length up to a window's
// (none between the bytes of one character), and a newline now and then that begins the count
// afresh.
TEST(translate, ManyReportsOnALongLineGiveExactColumns) {
  for (const columnunit& row : kColumnUnits) {
    SCOPED_TRACE(quotedtext(row.unit));
    const std::string unit = row.unit;
    std::string input = "ab\n";
    struct expected {
      long long line, column, charcolumn;
    };
    std::vector<expected> places;
    long long line = 2;
    long long column = 1;
    long long characters = 0;
    for (long long k = 0; input.size() < 700000; ++k) {
      const long long gap = k * 7919 % 53;
      for (long long g = 0; g < gap; ++g) input += unit;
      column += gap * static_cast<long long>(unit.size());
      characters += gap * row.characters;
      if (k % 3 == 2) {  // each byte of a "€" reported, the last two inside its character
        for (long long b = 0; b < 3; ++b) places.push_back({line, column + b, characters + 1});
        input += "\xE2\x82\xAC";
        column += 3;
      } else {
        places.push_back({line, column, characters + 1});
        input += 'x';
        ++column;
      }
      ++characters;
      if (k % 4000 == 3999) {
        input += '\n';
        ++line;
        column = 1;
        characters = 0;
      }
    }
    const tables t = tables::fromtext("@rpatterns 0\n\"a\" f\n\"b\" f\n\"\\n\" f\n\"" +
                                      quotedtext(unit) + "\" f\n");
    std::vector<report> reports;
    t.convert(input, &reports);
    ASSERT_EQ(reports.size(), places.size());
    for (std::size_t k = 0; k < places.size(); ++k) {
      SCOPED_TRACE(k);
      ASSERT_EQ(reports[k].line, places[k].line);
      ASSERT_EQ(reports[k].column, places[k].column);
      ASSERT_EQ(reports[k].charcolumn, places[k].charcolumn);
    }
  }
}

// The translation of `input` with the tables of `patfile`, compiled each of the `ways`, agrees
// with the plain reading.
void expectlikereference(const testing::patternfile& patfile, const std::string& input,
                         const std::vector<testing::compiling>& ways = {
                             testing::compiling::automata}) {
  const testing::translation reference = testing::plaintranslation(patfile.text(), input);
  for (const testing::compiling how : ways) {
    SCOPED_TRACE(static_cast<int>(how));
    const testing::translation result = testing::translate(patfile.text(), input, how);
    ASSERT_EQ(result.out, reference.out);
    ASSERT_EQ(result.err, reference.err);
  }
}

// Random tables and inputs over a small alphabet full of pattern starts, newlines, comment and
// control-word characters; the larger inputs cross the boundaries of the reading buffer. With
// the automata of small tables, with every table compiled as a large one, and with automata
// left until a conversion needs them.
TEST(translate, AgreesWithTheSimpleAlgorithm) {
  std::mt19937 random(2024);
  const std::string alphabet = "ab%\\\n \xE9x";
  const std::string codes = "ppppp0123fecstT";
  auto text = [&](std::size_t most) { return testing::randomtext(random, alphabet, most); };
  for (int round = 0; round < 200; ++round) {
    SCOPED_TRACE(round);
    testing::patternfile patfile;
    for (int table = 0; table < 4; ++table) {
      patfile.restrict(table, random() % 4 == 0);
      for (std::size_t i = random() % 12; i > 0; --i) {
        // Some tables write one character per pattern, so that their fixed texts form a byte map.
        const std::size_t most = round % 5 == 0 ? 1 : (random() % 4 == 0 ? 24 : 3);
        std::string action = text(most);
        if (round % 5 == 0) action.resize(1, 'y');
        action.insert(action.begin(), codes[random() % codes.size()]);
        patfile.add(table, text(4), action);
      }
    }
    // The longest inputs are over the size from which automata left until needed are built.
    std::string input = text(round < 190 ? 300 : round < 195 ? 700000 : 1200000);
    if (round % 17 == 0) input.insert(random() % (input.size() + 1), 1, '\0');
    expectlikereference(
        patfile, input,
        {testing::compiling::automata, testing::compiling::index, testing::compiling::lazy});
  }
}

// Tables too large for a whole automaton, whose runs of decisions are taken in one loop and
// whose chains below a node are read in one go (or by the automaton of their shallow states):
// mostly replacements and drops of words of every length, with the odd switch, message and
// pass-through code, restrictive or not, on inputs many buffers long.
TEST(translate, LargeTablesAgreeWithTheSimpleAlgorithm) {
  std::mt19937 random(99);
  // The input has characters that no pattern has: unmatched, copied or reported.
  const std::string alphabet = "abcdef %\\\n\xE9";
  const std::string inputalphabet = alphabet + "xy";
  const std::string codes = "ppppppppppppppppfffe1cs";
  auto text = [&](std::size_t most) { return testing::randomtext(random, alphabet, most); };
  for (int round = 0; round < 6; ++round) {
    SCOPED_TRACE(round);
    testing::patternfile patfile;
    patfile.restrict(0, round % 3 == 2);
    std::vector<std::string> patterns;
    for (int i = 0; i < 30000; ++i) {
      std::string action = text(round % 2 == 0 ? 3 : 20);
      action.insert(action.begin(), codes[random() % codes.size()]);
      patterns.push_back(text(round == 5 ? 40 : 12));  // long tails too
      patfile.add(0, patterns.back(), action);
    }
    patfile.add(1, " ", "0>");  // table 1 sends the translation back to table 0 at once
    const tables loaded = tables::fromtext(patfile.text());
    ASSERT_TRUE(loaded.compiled().automatonof(0).steps == nullptr ||
                loaded.compiled().planof(0).shape.depth < kWindowSize)
        << "the table must be too large for a whole automaton";

    // Half of it the table's patterns, whole: long matches, also across the reading buffer's
    // edges, where the decisions still open wait for more input.
    std::string input;
    while (input.size() < 400000) {
      input += random() % 2 == 0 ? patterns[random() % patterns.size()]
                                 : testing::randomtext(random, inputalphabet, 10);
    }
    if (round == 3) input.insert(random() % input.size(), 1, '\0');
    // With the automaton of its shallow states, where it has one, and on the index alone.
    expectlikereference(patfile, input, {testing::compiling::automata, testing::compiling::index});
  }
}

// The copy runs inside the automaton's loop and matchrun copy 16 bytes at a time and stop at
// the first byte that begins a pattern: runs of every length from 0 to 70 between such bytes,
// so that a run ends at every offset of a block, and, with the tiny preset's buffer, at its
// edges. A small table with few stops (the vector test), one with many (a byte at a time), a
// table too large for a whole automaton with few stops, run also on its index alone, and each
// with a stop among the bytes 128-255, which the scan may only find by the high bit.
TEST(translate, CopyRunsEndAtEveryOffset) {
  std::mt19937 random(7);
  const std::string letters = "abcdefghijklmnopqrstuvwxyz";
  struct shape {
    const char* name;
    std::string first;  // the bytes patterns begin with
    int patterns;
    bool automaton;
  };
  const std::vector<shape> shapes = {
      {"few stops", "qz\xE9", 6, true},
      {"many stops", "abcdefghijklq\xE9", 40, true},
      {"stops among 128-255 by the high bit", "qz\xE0\xE1\xE2\xE3\xE4\xE5\xE6\xE9", 30, true},
      {"large table, few stops", "qz\xE9", 40000, false},
      {"large table, stops by the high bit", "qz\xE0\xE1\xE2\xE3\xE4\xE5\xE6\xE9", 40000, false},
  };
  for (const shape& t : shapes) {
    SCOPED_TRACE(t.name);
    testing::patternfile patfile;
    const std::string& firsts = t.first;
    std::vector<std::string> patterns;
    for (int i = 0; i < t.patterns; ++i) {
      std::string pattern(1, firsts[random() % firsts.size()]);
      pattern += testing::randomtext(random, letters, 11);
      patterns.push_back(pattern);
      std::string action = "p";
      action += testing::randomtext(random, "XYZ", 4);
      patfile.add(0, pattern, action);
    }
    std::string input;
    for (std::size_t run = 0; run <= 70; ++run) {
      for (std::size_t k = 0; k < run; ++k) input += "rstuvwxy .\xC3"[random() % 12];
      input += random() % 2 == 0 ? patterns[random() % patterns.size()]
                                 : std::string(1, firsts[random() % firsts.size()]);
    }
    input += input;
    const tables loaded = tables::fromtext(patfile.text());
    const detail::compiledtables& compiled = loaded.compiled();
    ASSERT_EQ(
        compiled.automatonof(0).steps != nullptr && compiled.planof(0).shape.depth == kWindowSize,
        t.automaton);
    if (t.automaton) {
      expectlikereference(patfile, input);
    } else {
      expectlikereference(patfile, input,
                          {testing::compiling::automata, testing::compiling::index});
    }
  }
}

// The automaton of the whole tree is built while its step table keeps within its budget, and
// a shallow one or the index takes the table over beyond it: the tables just under and just
// over, found by adding random patterns until the whole automaton goes, both agree with the
// plain reading.
TEST(translate, TablesAtTheAutomatonsBudgetAgreeWithTheSimpleAlgorithm) {
  std::mt19937 random(3);
  const std::string alphabet = "abcdefghijklmnop";
  std::vector<std::string> patterns(40000);
  for (std::string& p : patterns) p = testing::randomtext(random, alphabet, 12);
  auto fileof = [&](std::size_t n) {
    testing::patternfile patfile;
    for (std::size_t i = 0; i < n; ++i) {
      if (patterns[i].empty()) continue;
      std::string action = "p";
      action.append(patterns[i], 0, 2);
      patfile.add(0, patterns[i], action);
    }
    return patfile;
  };
  auto hasautomaton = [&](std::size_t n) {  // for the whole tree
    const tables t = tables::fromtext(fileof(n).text());
    return t.compiled().automatonof(0).steps != nullptr &&
           t.compiled().planof(0).shape.depth == kWindowSize;
  };
  std::size_t low = 1;  // has one
  std::size_t high = patterns.size();
  ASSERT_TRUE(hasautomaton(low));
  ASSERT_FALSE(hasautomaton(high)) << "the table must outgrow the budget";
  while (high - low > 1) {
    const std::size_t mid = (low + high) / 2;
    (hasautomaton(mid) ? low : high) = mid;
  }
  std::string input;
  while (input.size() < 200000) {
    input += random() % 2 == 0 ? patterns[random() % high]
                               : testing::randomtext(random, alphabet + " qrs\n", 10);
  }
  for (const std::size_t n : {low, high}) {
    SCOPED_TRACE(n);
    expectlikereference(fileof(n), input);
  }
}

// Tables too large for a whole automaton get one of their shallow states, whose bytes that
// lead deeper are exits: thousands of words of 3-12 letters, with drops, messages and
// switches among the replacements, restrictive or not, on text of whole patterns, their
// beginnings (long near misses that leave the states) and other words.
TEST(translate, ShallowAutomataAgreeWithTheSimpleAlgorithm) {
  std::mt19937 random(11);
  const std::string letters = "abcdefghijklmnopqrstuvwxyz";
  const std::string codes = "pppppppppf1e";
  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE(round);
    testing::patternfile patfile;
    patfile.restrict(0, round == 3);
    std::vector<std::string> patterns;
    const int count = round % 2 == 0 ? 3000 : 10000;
    for (int i = 0; i < count; ++i) {
      patterns.push_back(testing::randomtext(random, letters, 12));
      while (patterns.back().size() < 3) patterns.back() += letters[random() % letters.size()];
      std::string action(1, codes[random() % codes.size()]);
      action += testing::randomtext(random, "XYZ", 3);
      patfile.add(0, patterns.back(), action);
    }
    patfile.add(0, " ", "p ");  // a restrictive table's space
    patfile.add(1, " ", "0_");
    const tables loaded = tables::fromtext(patfile.text());
    ASSERT_NE(loaded.compiled().automatonof(0).steps, nullptr);
    ASSERT_LT(loaded.compiled().planof(0).shape.depth, kWindowSize);
    std::string input;
    while (input.size() < 300000) {
      const std::string& p = patterns[random() % patterns.size()];
      switch (random() % 3) {
        case 0:
          input += p;
          break;
        case 1:
          input += p.substr(0, 1 + random() % p.size());
          break;
        default:
          input += testing::randomtext(random, letters, 8);
      }
      input += ' ';
    }
    expectlikereference(patfile, input);
  }
}

}  // namespace
}  // namespace velk
