#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "test_support.h"
#include "translate_reference.h"
#include "velk.h"

namespace velk {
namespace {

class TranslateTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::resettables(); }
  void TearDown() override {
    if (infile >= 0) close(infile);
    if (outfile >= 0) close(outfile);
    infile = outfile = -1;
    testing::resettables();
  }

  void open(const std::string& input) {
    if (infile >= 0) close(infile);
    infile = testing::memoryinput(input);
    resetinput();
  }

  static void tables(const std::string& patternfile) {
    testing::resettables();
    std::FILE* f = testing::readstream(patternfile);
    parsetables(f);
    std::fclose(f);
  }

  struct Result {
    std::string out;
    std::string err;
  };

  // Runs the translation loop over `input` with the tables as they are.
  Result translate(const std::string& input) {
    open(input);
    if (outfile >= 0) close(outfile);
    outfile = testing::memoryoutput();
    preparetranslation();
    ::testing::internal::CaptureStderr();
    velk();
    Result result;
    result.err = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(flushoutput());
    result.out = testing::written(outfile);
    return result;
  }
};

TEST_F(TranslateTest, ReadcharGivesEveryByteThenTheEndForEver) {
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
TEST_F(TranslateTest, ZeroByteEndsTheInput) {
  open(std::string("ab\0cd\n", 6));
  EXPECT_EQ(readchar(), 'a');
  EXPECT_EQ(readchar(), 'b');
  EXPECT_EQ(readchar(), -1);
  EXPECT_EQ(readchar(), -1);
}

TEST_F(TranslateTest, GivenBackCharactersComeBackLastFirst) {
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
TEST_F(TranslateTest, GivingBackADifferentCharacterKeepsTheLineCount) {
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

TEST_F(TranslateTest, PushbackWorksBeforeAnythingIsRead) {
  open("");
  PUSHBACK(std::string(kPushbackSize, 'q'));
  for (std::size_t i = 0; i < kPushbackSize; ++i) ASSERT_EQ(readchar(), 'q');
  EXPECT_EQ(readchar(), -1);
}

TEST_F(TranslateTest, FullPushbackStackIsFatal) {
  open("");
  EXPECT_EXIT(
      {
        PUSHBACK(std::string(kPushbackSize, 'q'));
        unreadchar('r');
      },
      ::testing::ExitedWithCode(kExitUsage), "velk: push-back file buffer full\n");
}

struct LoopCase {
  const char* name;
  std::string patterns;
  std::string input;
  std::string out;
  std::string err;
};

void PrintTo(const LoopCase& c, std::ostream* os) { *os << c.name; }

class TranslateLoop : public TranslateTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TranslateLoop, GivesTheExpectedOutputAndMessages) {
  const LoopCase& c = GetParam();
  tables(c.patterns);
  const Result result = translate(c.input);
  EXPECT_EQ(result.out, c.out);
  EXPECT_EQ(result.err, c.err);
}

const std::string k50(50, 'k');

INSTANTIATE_TEST_SUITE_P(
    Cases, TranslateLoop,
    ::testing::Values(
        LoopCase{"EmptyInput", "\"a\" p \"b\"\n", "", "", ""},
        LoopCase{"NoPatternsCopies", "", "ab\xE9\r\n\x01z", "ab\xE9\r\n\x01z", ""},
        LoopCase{"LongestMatch", "\"a\" p \"1\"\n\"ab\" p \"2\"\n", "abac", "21c", ""},
        LoopCase{"PartialMatchAtEnd", "\"abc\" p \"X\"\n", "ab", "ab", ""},
        LoopCase{"ShorterPatternAtEnd", "\"abc\" p \"X\"\n\"a\" p \"Y\"\n", "ab", "Yb", ""},
        LoopCase{"DropAndHighBytes", "\"\\hC3\\hA9\" p \"\\\\'e\"\n\"-\" f\n", "-caf\xC3\xA9-",
                 "caf\\'e", ""},
        LoopCase{"EmptyTextDeletes", "\"ab\" p\n", "xaby", "xy", ""},
        LoopCase{"Restrictive", "@rpatterns 0\n\"a\" p \"A\"\n", "axa", "AA",
                 "Error: illegal character 'x' near line 1\n"},
        // The newline is already in the window when 'x' is reported.
        LoopCase{"RestrictiveNearLine", "@rpatterns 0\n", "x\n", "",
                 "Error: illegal character 'x' near line 2\n"
                 "Error: illegal character '\n' near line 2\n"},
        LoopCase{"ErrorCodeLineCountsWindow", "\"!\" e \"bang\"\n", "\n\n!a\nb", "\n\na\nb",
                 "Error: bang near line 4\n"},
        LoopCase{"TableSwitch", "\"<\" 1 \"[\"\n@patterns 1\n\">\" 0 \"]\"\n\"a\" p \"A\"\n",
                 "a<a>a<a", "a[A]a[A", "Warning: mode = 1 at end of file\n"},
        LoopCase{"SwitchToEmptyTable", "\"<\" 5\n", "a<a<", "aa<",
                 "Warning: mode = 5 at end of file\n"},
        LoopCase{"FiftyCharacterPattern", "\"" + k50 + "\" p \"50\"\n", k50 + k50.substr(1),
                 "50" + k50.substr(1), ""},
        LoopCase{"FiftyOneNeverMatches", "\"" + k50 + "k\" p \"51\"\n", k50 + "kk", k50 + "kk", ""},
        LoopCase{"CopyComment", "\"%\" c \"\"\n\"x\" p \"X\"\n", "a%x y\nbx", "a%x y\nbX", ""},
        LoopCase{"SkipComment", "\"%\" s \"\"\n", "a%x y\nb", "ab", ""},
        LoopCase{"CommentAtEndGetsNewline", "\"%\" c\n", "a%x", "a%x\n", ""},
        LoopCase{"SkippedCommentAtEnd", "\"%\" s\n", "a%x", "a", ""},
        LoopCase{"CopyControlWord", "\"\\\\\" t\n\"2\" p \"two\"\n\"a\" p \"A\"\n", "\\alpha2 a",
                 "\\alphatwo A", ""},
        LoopCase{"CopyControlSymbol", "\"\\\\\" t\n\"x\" p \"X\"\n", "\\%x", "\\%X", ""},
        LoopCase{"SkipControlWord", "\"\\\\\" T\n", "\\beta x", " x", ""},
        LoopCase{"MatchLongerThanConstruct", "\"\\\\a1\" t\n\"1\" p \"one\"\n", "\\a1", "\\aone",
                 ""},
        LoopCase{"BackslashAtEnd", "\"\\\\\" t\n", "a\\", "a\\", ""},
        LoopCase{"BackslashNewline", "\"\\\\\" t\n", "a\\\nb", "a\\\nb", ""},
        LoopCase{"SkippedBackslashNewlineJoins", "\"\\\\\" T\n", "a\\\nb", "ab", ""},
        LoopCase{"ControlWordAtEnd", "\"\\\\\" T\n", "x\\end", "x", ""},
        LoopCase{"PassThroughHighBytes", "\"%\" c\n\"\\\\\" t\n\"\\hE9\" p \"e\"\n",
                 "\xE9%\xE9\n\\\xE9\xE9",
                 "e%\xE9\n\\\xE9"
                 "e",
                 ""},
        // A pass-through code whose match does not begin its construct must still make
        // progress: the front character is unmatched.
        LoopCase{"PassThroughNotAtConstruct", "\"x%\" c\n\"y\" t\n", "x%ay", "x%ay", ""},
        LoopCase{"PassThroughNotAtConstructRestrictive", "@rpatterns 0\n\"y\" s\n\"a\" p\n", "ya",
                 "", "Error: illegal character 'y' near line 1\n"},
        LoopCase{"ZeroByteEnds", "\"%\" c\n", std::string("a%b\0c\nd", 7), "a%b\n", ""},
        LoopCase{"ZeroByteEndsCopying", "", std::string("ab\0\ncd", 6), "ab", ""}),
    [](const ::testing::TestParamInfo<LoopCase>& row) { return std::string(row.param.name); });

// Runs of long replacements over inputs a little larger than the reading buffer, shifted by
// every offset, so that one of them ends a match exactly at the end of the bytes read: nothing
// past them may be looked at (the sanitizers tell).
TEST_F(TranslateTest, MatchesEndingAtTheEndOfTheBufferReadNoFurther) {
  const std::string pattern(kWindowSize, 'k');
  tables("\"" + pattern + "\" p \"K\"\n");
  std::string body;
  for (int i = 0; i < 6000; ++i) body += pattern;
  for (std::size_t shift = 0; shift < kWindowSize; ++shift) {
    SCOPED_TRACE(shift);
    const Result result = translate(std::string(shift, 'x') + body);
    ASSERT_EQ(result.out, std::string(shift, 'x') + std::string(6000, 'K'));
  }
}

// Random tables and inputs over a small alphabet full of pattern starts, newlines, comment and
// control-word characters; the larger inputs cross the boundaries of the reading buffer.
TEST_F(TranslateTest, AgreesWithTheSimpleAlgorithm) {
  std::mt19937 random(2024);
  const std::string alphabet = "ab%\\\n \xE9x";
  const std::string codes = "ppppp0123fecstT";
  auto text = [&](std::size_t most) { return testing::randomtext(random, alphabet, most); };
  for (int round = 0; round < 200; ++round) {
    SCOPED_TRACE(round);
    testing::resettables();
    for (int table = 0; table < 4; ++table) {
      pat[table].r = static_cast<int>(random() % 4 == 0);
      for (std::size_t i = random() % 12; i > 0; --i) {
        // Some tables write one character per pattern, so that their fixed texts form a byte map.
        const std::size_t most = round % 5 == 0 ? 1 : (random() % 4 == 0 ? 24 : 3);
        std::string action = text(most);
        if (round % 5 == 0) action.resize(1, 'y');
        action.insert(action.begin(), codes[random() % codes.size()]);
        char* block = new char[action.size() + 1];
        std::memcpy(block, action.c_str(), action.size() + 1);
        if (PSTinsert(&pat[table].t, text(4).c_str(), block) == 0) delete[] block;
      }
    }
    std::string input = text(round < 190 ? 300 : 700000);
    if (round % 17 == 0) input.insert(random() % (input.size() + 1), 1, '\0');
    testing::Reference reference(input);
    reference.run();
    const Result result = translate(input);
    ASSERT_EQ(result.out, reference.out);
    ASSERT_EQ(result.err, reference.err);
  }
}

}  // namespace
}  // namespace velk
