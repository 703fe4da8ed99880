#include "patfile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "patterns.h"
#include "testing/support.h"

namespace velk::detail {
namespace {

// Every (line, result) pair that readline gives for `text`, up to and including result 0.
std::vector<std::pair<std::string, int>> readlines(const std::string& text) {
  // The reader holds only a view of the text, so the string must outlive it.
  patreader reader{text};
  std::vector<std::pair<std::string, int>> lines;
  linebuffer line;
  int result = 1;
  while (result != 0) {
    result = readline(line.data(), &reader);
    // The pair is kept before the result is tested: a last line without a newline arrives together
    // with result 0, as "last" does below.
    lines.emplace_back(std::string(line.data()), result);
  }
  return lines;
}

TEST(readline, SplitsLinesAndStripsLeadingBlanksAndComments) {
  using Lines = std::vector<std::pair<std::string, int>>;
  const std::string long512(512, 'x');
  // A text that ends in a newline gives one more, empty line with result 0, because the end of the
  // file is met only by the next call. Blanks are stripped at the front alone, so "ab  % c  "
  // keeps its tail and its percent sign, which starts a comment only as the first non-blank
  // character. The carriage return after "x" stays for the same reason.
  const std::vector<std::pair<std::string, Lines>> rows = {
      {"", {{"", 0}}},
      {"a\n", {{"a", 1}, {"", 0}}},
      {"last", {{"last", 0}}},
      {"   % note\nb", {{"", 1}, {"b", 0}}},
      {"% comment at the end", {{"", 0}}},
      {"  \"a\" p \"b\"\n", {{"\"a\" p \"b\"", 1}, {"", 0}}},
      {"ab  % c  \n", {{"ab  % c  ", 1}, {"", 0}}},
      {"\t\r\v\f x\r\n", {{"x\r", 1}, {"", 0}}},
      {"\n\n", {{"", 1}, {"", 1}, {"", 0}}},
      {long512 + "\nz", {{long512, 1}, {"z", 0}}},
      {long512, {{long512, 0}}},
      // The 513th character is read and lost; reading goes on as at the start of a line.
      {long512 + "Q\n", {{long512, 1}, {"", 1}, {"", 0}}},
      {long512 + "Q  %rest\nz", {{long512, 1}, {"", 1}, {"z", 0}}},
      {long512 + "Q  kept\n", {{long512, 1}, {"kept", 1}, {"", 0}}},
  };
  for (const auto& [text, expected] : rows) {
    SCOPED_TRACE(text.substr(0, 40));
    EXPECT_EQ(readlines(text), expected);
  }
}

TEST(readline, StoresZeroBytesAndHighBytes) {
  // The length is given because the text holds a zero byte, at which the constructor from a plain
  // literal would stop.
  const std::string text("a\0b\xE9\n", 5);
  patreader reader{text};
  linebuffer line;
  EXPECT_EQ(readline(line.data(), &reader), 1);
  EXPECT_EQ(std::string(line.data(), 4), std::string("a\0b\xE9", 4));
}

// velkcheck's positions: the physical line and column of each stored line's first character,
// also for the rest of a line cut at 512 characters.
TEST(readsourceline, TellsWhereEachLineBegins) {
  const std::string text = "a\n\n  \tb c\n% note\n" + std::string(512, 'x') + "Q  rest\nlast";
  patreader reader{text};
  struct testrow {
    std::string line;
    long long number;
    long long column;
    bool cut;
  };
  const std::vector<testrow> expected = {
      {"a", 1, 1, false},
      {"", 2, 1, false},
      {"b c", 3, 4, false},
      {"", 4, 1, false},
      {std::string(512, 'x'), 5, 1, true},
      {"rest", 5, 516, false},
      {"last", 6, 1, false},
  };
  // One reader goes through all rows, so their order must be that of the text, and a line too many
  // or too few upsets every later row.
  for (const testrow& row : expected) {
    SCOPED_TRACE(row.number);
    linebuffer line;
    sourceline where{};
    readsourceline(line.data(), &reader, &where);
    EXPECT_EQ(std::string(line.data()), row.line);
    EXPECT_EQ(where.line, row.number);
    EXPECT_EQ(where.column, row.column);
    EXPECT_EQ(where.cut, row.cut);
  }
}

// A pattern file read from a source whose reads give a few bytes at a time, so that its lines
// cross the blocks read at every place, gives the lines and places it gives from memory: blanks,
// comments, carriage returns, lines of 511-514 characters, a last line without its end.
TEST(readsourceline, ReadsTheSameAcrossBlocks) {
  std::mt19937 random(512);
  std::string text;
  for (int k = 0; k < 400; ++k) {
    const std::size_t kind = random() % 6;
    if (kind == 0) text += std::string(random() % 4, " \t"[random() % 2]);
    if (kind == 1) text += " % note";
    if (kind == 2) text += std::string(510 + random() % 5, 'x') + (random() % 2 != 0 ? " %" : "");
    text += testing::randomtext(random, "\"a\\ p\r%", 12);
    if (k < 399) text += '\n';
  }
  std::size_t at = 0;
  source pieces = source::callback([&](char* to, std::size_t room) {
    const std::size_t n = std::min({room, text.size() - at, std::size_t{1} + random() % 7});
    std::copy_n(text.data() + at, n, to);
    at += n;
    return static_cast<std::ptrdiff_t>(n);
  });
  patreader whole{text};
  patreader blocks;
  blocks.from = &pieces;
  for (int result = 1; result != 0;) {
    linebuffer expected;
    linebuffer got;
    sourceline expectedwhere{};
    sourceline gotwhere{};
    result = readsourceline(expected.data(), &whole, &expectedwhere);
    ASSERT_EQ(readsourceline(got.data(), &blocks, &gotwhere), result);
    ASSERT_EQ(std::string(got.data()), std::string(expected.data()));
    ASSERT_EQ(gotwhere.line, expectedwhere.line);
    ASSERT_EQ(gotwhere.column, expectedwhere.column);
    ASSERT_EQ(gotwhere.cut, expectedwhere.cut);
  }
}

TEST(getword, ReadsLettersAndDigitsAfterBlanks) {
  struct testrow {
    const char* text;
    const char* word;
    int position;
  };
  // The position counts the skipped blanks too: two blanks and the eight letters of "patterns"
  // give 10. Where no word stands, only the blanks are passed, so "-1" gives 0 and three blanks
  // give 3.
  const testrow rows[] = {
      {"  patterns 3", "patterns", 10},
      {"", "", 0},
      {"-1", "", 0},
      {" \t3x_y", "3x", 4},
      {"ab\xE9", "ab", 2},
      {"   ", "", 3},
  };
  for (const testrow& row : rows) {
    SCOPED_TRACE(row.text);
    linebuffer word;
    EXPECT_EQ(getword(row.text, word.data()), row.position);
    EXPECT_STREQ(word.data(), row.word);
  }
}

TEST(getquotedstring, DecodesTheStringAndReportsWhereItEnded) {
  struct testrow {
    std::string text;
    std::string decoded;
    int position;
  };
  // Without an opening quote the result is one past the first non-blank character, even when that
  // is the terminating zero: an empty text gives 1. A caller must therefore know that a quote was
  // there before reading on from the result, as scanline does for the pattern.
  const std::vector<testrow> rows = {
      {" \"ab\" x", "ab", 5},
      {" x", "", 2},
      {"", "", 1},
      {"   ", "", 4},
      {"\"\\\"\"", "\"", 4},
      {"\"a\\h\"", "ah", 5},
      {"\"a\\tb\\n\"", "a\tb\n", 8},
      {"\"\"", "", 2},
      // A missing closing quote ends the string at the end of the line, and no further.
      {"\"abc", "abc", 4},
      {"\"ab\\", "ab\\", 4},
      {"\"\\h4", "\x04", 4},
  };
  for (const testrow& row : rows) {
    SCOPED_TRACE(row.text);
    linebuffer decoded;
    EXPECT_EQ(getquotedstring(row.text.c_str(), decoded.data()), row.position);
    EXPECT_EQ(std::string(decoded.data()), row.decoded);
  }
}

TEST(what_escape, DecodesEveryKindOfEscape) {
  struct testrow {
    const char* escape;
    int result;
    int offset;
  };
  // Values keep their low 8 bits: \d300 gives 300 - 256 = 44, and \777 is 511, giving 255. Digits
  // stop at two for \h, three for \d and three for octal, so \1234 is octal 123, 'S', and leaves
  // the 4. With no digit after it, \h or \d stands for its letter.
  const testrow rows[] = {
      {"\\\"", '"', 1},    {"\\\\", '\\', 1},   {"\\t", 9, 1},      {"\\n", 10, 1},
      {"\\b", 8, 1},       {"\\h41", 'A', 3},   {"\\h4g", 4, 2},    {"\\hFF", 255, 3},
      {"\\hff", 255, 3},   {"\\h123", 0x12, 3}, {"\\h", 'h', 1},    {"\\hg", 'h', 1},
      {"\\d65", 'A', 3},   {"\\d300", 44, 4},   {"\\d999", 231, 4}, {"\\d1234", 123, 4},
      {"\\d", 'd', 1},     {"\\dx", 'd', 1},    {"\\101", 'A', 3},  {"\\1234", 'S', 3},
      {"\\777", 255, 3},   {"\\0", 0, 1},       {"\\7x", 7, 1},     {"\\8", '8', 1},
      {"\\q", 'q', 1},     {"\\r", 'r', 1},     {"\\x41", 'x', 1},  {"\\H41", 'H', 1},
      {"\\\xE9", 0xE9, 1}, {"\\", '\\', 0},
  };
  for (const testrow& row : rows) {
    SCOPED_TRACE(row.escape);
    // No row expects 'z', so an escape that stored nothing would fail.
    char result = 'z';
    EXPECT_EQ(what_escape(row.escape, &result), row.offset);
    // Where char is signed, \hFF would otherwise compare as -1 and not 255.
    EXPECT_EQ(static_cast<unsigned char>(result), row.result);
  }
}

class parsetablesTest : public ::testing::Test {
 protected:
  // Parses `text` as the pattern file and returns the messages it gave.
  std::string parse(const std::string& text) {
    std::string messages;
    patreader reader{text};
    // Only messages that let the reading go on are collected; a refused command leaves as an
    // exception.
    parsetables(&reader, "velk.pat", &set, [&](const report& r) { messages += r.message; });
    return messages;
  }

  // The action string table `table` holds for exactly `pattern`, or "(none)".
  std::string action(int table, const std::string& pattern) const {
    // The search needs the sorted order that store builds, so parse has to come first.
    const long long line = findpattern(set, table, pattern.data(), pattern.size());
    // "(none)" keeps a missing pattern apart from one stored with an empty action string.
    return line < 0 ? "(none)" : set.actionof(static_cast<std::size_t>(line));
  }

  bool empty(int table) const { return patternsof(set, table).count == 0; }

  patternset set;
};

TEST_F(parsetablesTest, CommentsAndBlankLinesLeaveTheTablesEmpty) {
  EXPECT_EQ(parse("% only comments\n\n   \n  % more\n"), "");
  for (int table = 0; table < kTables; ++table) {
    EXPECT_TRUE(empty(table));
    EXPECT_FALSE(set.restrictive[static_cast<std::size_t>(table)]);
  }
}

TEST_F(parsetablesTest, PatternLinesStoreCodeAndDecodedText) {
  // Only the first letter of the command word goes into the action, so "print" acts as "p".
  // Unquoted text such as X decodes to nothing, and whatever follows the closing quote is ignored.
  parse(
      "\"aa\" p \"\\h80\"\n"
      "\"ab\" print \"X\"\n"
      "\"cd\"p\"Y\"\n"
      "\"ef\" p\n"
      "\"gh\" p X\n"
      "\"ij\" 1 \"\\\\begin\" trailing\n"
      "\"kl\" p \"a\\0b\"\n"
      "\"mn\"\n"
      "\"op\" \"X\"\n"
      "\"\" p \"empty\"\n"
      "\"last\" e \"no newline\"");
  EXPECT_EQ(action(0, "aa"), "p\x80");
  EXPECT_EQ(action(0, "ab"), "pX");
  EXPECT_EQ(action(0, "cd"), "pY");
  EXPECT_EQ(action(0, "ef"), "p");
  EXPECT_EQ(action(0, "gh"), "p");
  EXPECT_EQ(action(0, "ij"), "1\\begin");
  // The decoded \0 ends the action string, so the b after it is not kept.
  EXPECT_EQ(action(0, "kl"), "pa");
  EXPECT_EQ(action(0, "mn"), "");  // no command word: an empty action string
  // The text X is decoded behind an empty code, whose zero comes first and hides it.
  EXPECT_EQ(action(0, "op"), "");
  EXPECT_EQ(action(0, "last"), "eno newline");
}

TEST_F(parsetablesTest, CommandsSelectTablesAndMarkThemRestrictive) {
  // "@patterns" without a number selects table 0. So does "@patterns:5": the word ends at the
  // colon, and no word can be read from there as the argument. "07" is read as decimal 7, and
  // blanks after the @ are skipped.
  parse(
      "\"a\" p \"0\"\n"
      "@patterns 3\n"
      "\"a\" p \"3\"\n"
      "@ rpatterns 2\n"
      "\"a\" p \"2\"\n"
      "@patterns\n"
      "\"b\" p \"0\"\n"
      "@rpatterns 3 ignored\n"
      "\"b\" p \"3\"\n"
      "@patterns 07\n"
      "@patterns:5\n"
      "\"c\" p \"0\"\n");
  EXPECT_EQ(action(0, "a"), "p0");
  EXPECT_EQ(action(0, "b"), "p0");
  EXPECT_EQ(action(0, "c"), "p0");
  EXPECT_EQ(action(3, "a"), "p3");
  EXPECT_EQ(action(3, "b"), "p3");
  EXPECT_EQ(action(2, "a"), "p2");
  EXPECT_TRUE(set.restrictive[2]);
  EXPECT_TRUE(set.restrictive[3]);  // the last selection decides
  EXPECT_FALSE(set.restrictive[0]);
  EXPECT_FALSE(set.restrictive[7]);
}

// A pattern the window cannot hold can never match, so it is not stored, while one of exactly
// 50 bytes is.
TEST_F(parsetablesTest, PatternsLongerThanTheWindowAreNotStored) {
  const std::string fifty(kWindowSize, 'k');
  // The two patterns go to different tables, so that an empty table 0 shows the 51-byte one was
  // dropped.
  parse("\"" + fifty + "k\" p \"51\"\n@patterns 1\n\"" + fifty + "\" p \"50\"\n");
  EXPECT_TRUE(empty(0));
  EXPECT_EQ(action(1, fifty), "p50");
}

// Also when the definitions are far apart, among patterns that sort before and after them,
// share their first eight characters, or belong to other tables.
TEST_F(parsetablesTest, FirstDefinitionOfAPatternStays) {
  // "abcdefghij" and "abcdefghi" have the same sort key and are told apart only by the full
  // comparison; the two "ab" lines of table 0 are equal even there, and their place in the file
  // decides.
  parse(
      "\"ab\" p \"first\"\n"
      "\"abcdefghij\" p \"long first\"\n"
      "\"zz\" p \"z\"\n"
      "\"abcdefghi\" p \"shorter\"\n"
      "@patterns 1\n"
      "\"ab\" p \"other table\"\n"
      "@patterns 0\n"
      "\"abcdefghij\" p \"long second\"\n"
      "\"a\" p \"a\"\n"
      "\"ab\" p \"second\"\n");
  EXPECT_EQ(action(0, "ab"), "pfirst");
  EXPECT_EQ(action(0, "abcdefghij"), "plong first");
  EXPECT_EQ(action(0, "abcdefghi"), "pshorter");
  EXPECT_EQ(action(1, "ab"), "pother table");
}

// Each table's patterns come in the order of their bytes (unsigned), one line of each, the
// first; against a plain sort of many random lines over a few characters, high bytes among
// them, with long shared beginnings and many repeats across the tables.
TEST_F(parsetablesTest, StoredInTheOrderOfTheirBytes) {
  std::mt19937 random(31);
  const std::string characters = "ab\x7f\x80\xff";
  std::string text;
  std::array<std::vector<std::pair<std::string, std::size_t>>, kTables> want;
  for (std::size_t line = 0; line < 3000; ++line) {
    const int table = static_cast<int>(random() % 3) * 4;
    std::string pattern(random() % 3 == 0 ? 8 : 0, 'a');
    for (std::size_t n = 1 + random() % 5; n > 0; --n) pattern += characters[random() % 5];
    const std::string number = std::to_string(line);
    text.append("@patterns ").append(std::to_string(table)).append("\n\"");
    text.append(pattern).append("\" p \"").append(number).append("\"\n");
    want[static_cast<std::size_t>(table)].emplace_back(pattern, line);
  }
  parse(text);
  for (int table = 0; table < kTables; ++table) {
    auto& patterns = want[static_cast<std::size_t>(table)];
    std::stable_sort(patterns.begin(), patterns.end(), [](const auto& a, const auto& b) {
      return std::lexicographical_compare(
          a.first.begin(), a.first.end(), b.first.begin(), b.first.end(), [](char x, char y) {
            return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
          });
    });
    patterns.erase(std::unique(patterns.begin(), patterns.end(),
                               [](const auto& a, const auto& b) { return a.first == b.first; }),
                   patterns.end());
    const tablepatterns stored = patternsof(set, table);
    ASSERT_EQ(stored.count, patterns.size());
    for (std::size_t k = 0; k < stored.count; ++k) {
      EXPECT_EQ(std::string(stored.pattern(k), stored.length(k)), patterns[k].first);
      EXPECT_EQ(std::string(stored.action(k) + 1), std::to_string(patterns[k].second));
    }
  }
}

TEST_F(parsetablesTest, EndStopsReadingAndIllegalLinesAreReported) {
  // The words after "@end" do not matter. Were the last line read, it would add a second message.
  const std::string messages = parse(
      "x = y\n"
      "\"a\" p \"A\"\n"
      "@end of the tables\n"
      "\"b\" p \"B\"\n"
      "illegal but never read\n");
  EXPECT_EQ(messages, "Error: illegal line 'x = y' in velk.pat\nI will forget it\n");
  EXPECT_EQ(action(0, "a"), "pA");
  EXPECT_EQ(action(0, "b"), "(none)");
}

// The first command velk does not know ends the reading, after the messages of the lines
// before it, with its place.
TEST_F(parsetablesTest, UnknownCommandsAndTableNumbersStop) {
  const struct {
    const char* text;
    reportkind kind;
    const char* message;
  } rows[] = {
      {"?\n\"a\" p\n@Patterns 1\n@foo\n", reportkind::unknowncommand,
       "Error: unknown command Patterns\n"},
      {"@patterns 10\n", reportkind::illegaltable, "Error: illegal table number 10\n"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    // The rows share one fixture, so the lines of the row before have to go.
    set = patternset();
    std::string messages;
    patreader reader{row.text};
    try {
      parsetables(&reader, "t.pat", &set, [&](const report& r) { messages += r.message; });
      ADD_FAILURE() << "no error";
    } catch (const error& e) {
      EXPECT_EQ(e.status(), kExitUsage);
      EXPECT_EQ(std::string(e.what()), row.message);
      EXPECT_EQ(e.where().kind, row.kind);
      EXPECT_EQ(e.where().line, row.kind == reportkind::unknowncommand ? 3 : 1);
    }
  }
}

}  // namespace
}  // namespace velk::detail
