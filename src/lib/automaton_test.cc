#include "automaton.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <random>
#include <string>

#include "testing/plainreading.h"
#include "testing/support.h"
#include "translator.h"

namespace velk::detail {
namespace {

class automatonTest : public ::testing::Test {
 protected:
  void TearDown() override {
    releaseautomaton(&built);
    releasetableindex(&index);
  }

  void add(int table, const std::string& pattern, const std::string& action) {
    patfile.add(table, pattern, action);
  }

  // Builds table 0's automaton on its own, with states down to the depth `most`, to look at
  // its steps.
  const automaton& build(std::size_t most = kWindowSize) {
    stored = testing::storedpatterns(patfile.text());
    buildtableindex(patternsof(stored, 0), &index, false);
    buildautomaton(index, stored.restrictive[0], &built, most);
    return built;
  }

  // The translation of `input` by the whole loop, output and messages, which must agree with
  // the plain reading of the algorithm.
  void expectlikereference(const std::string& input) const {
    const testing::translation reference = testing::plaintranslation(patfile.text(), input);
    const testing::translation result = testing::translate(patfile.text(), input);
    ASSERT_EQ(result.out, reference.out);
    ASSERT_EQ(result.err, reference.err);
  }

  testing::patternfile patfile;
  patternset stored;
  tableindex index{};
  automaton built{};
};

// The step that completes a decision carries what the bytes after it come to: in "abd", "abc"
// fails, so "a" is written, "b" is decided again and written, and "d", in no pattern, copied.
TEST_F(automatonTest, AStepCarriesTheDecisionsOverTheBytesReadAgain) {
  add(0, "a", "p1");
  add(0, "abc", "p3");
  add(0, "b", "p2");
  const automaton& a = build();
  ASSERT_NE(a.steps, nullptr);
  const automatonstep first = a.steps[a.classof['a']];  // "a" may grow into "abc"
  ASSERT_LT(first.row, kExitRow);
  EXPECT_EQ(steptextlength(first.text), 0U);
  const automatonstep second = a.steps[first.row + a.classof['b']];
  ASSERT_LT(second.row, kExitRow);
  EXPECT_EQ(a.depth[second.row / a.classes], 2);
  const automatonstep third = a.steps[second.row + a.classof['d']];
  EXPECT_EQ(third.row, 0U);
  EXPECT_EQ(std::string(a.texts + steptextstart(third.text), steptextlength(third.text)), "12");
  EXPECT_EQ(stepcopies(third.text), 1U);
}

// Everything but a replacement, a drop or a copy leaves the automaton where its decision
// begins, after the text decided before it: in "abq", "a" is written and the "e" pattern "bq"
// begins two bytes before the end; in "abc" the switch "abc" begins three bytes back.
TEST_F(automatonTest, ExitsBeginWhereTheirDecisionBegins) {
  add(0, "a", "p1");
  add(0, "abc", "1");
  add(0, "bq", "eoops");
  const automaton& a = build();
  ASSERT_NE(a.steps, nullptr);
  const std::uint32_t ab = a.steps[a.steps[a.classof['a']].row + a.classof['b']].row;
  const automatonstep error = a.steps[ab + a.classof['q']];
  EXPECT_EQ(error.row, kExitRow + 2);
  EXPECT_EQ(std::string(a.texts + steptextstart(error.text), steptextlength(error.text)), "1");
  const automatonstep switched = a.steps[ab + a.classof['c']];
  EXPECT_EQ(switched.row, kExitRow + 3);
  EXPECT_EQ(steptextlength(switched.text), 0U);
}

// An automaton of the shallow states only: where a byte would lead a path deeper than they
// go, the step is an exit back to where the decision began; the bytes that end a decision
// within them are carried out as ever.
TEST_F(automatonTest, ShallowStatesExitWhereAPathGoesDeeper) {
  add(0, "ab", "pZ");
  add(0, "abcd", "pX");
  add(0, "abce", "pY");
  const automaton& a = build(2);
  ASSERT_NE(a.steps, nullptr);
  const std::uint32_t ab = a.steps[a.steps[a.classof['a']].row + a.classof['b']].row;
  ASSERT_LT(ab, kExitRow);
  EXPECT_EQ(a.steps[ab + a.classof['c']].row, kExitRow + 3);
  const automatonstep other = a.steps[ab + a.classof['d']];
  EXPECT_EQ(other.row, 0U);
  EXPECT_EQ(std::string(a.texts + steptextstart(other.text), steptextlength(other.text)), "Z");
  EXPECT_EQ(stepcopies(other.text), 1U);
}

// Dense text is stepped in two streams, the second from the middle of each block: exits of
// every kind at every distance from a block's middle, in either stream, before or after the
// streams would meet, and patterns long enough that they meet late.
TEST_F(automatonTest, TwoStreamsAgreeWithTheSimpleAlgorithm) {
  std::mt19937 random(31);
  add(0, "a", "p1");
  add(0, "ab", "p2");
  add(0, "abababababc", "p3");  // a long near miss keeps both streams deep in the tree
  add(0, "b", "f");
  add(0, "!", "ebang");
  add(0, "<", "1");
  add(1, ">", "0");
  add(1, "a", "pA");
  for (const std::size_t every : {3U, 40U, 700U, 3000U}) {
    SCOPED_TRACE(every);
    std::string input;
    while (input.size() < 200000) {
      input += testing::randomtext(random, "ab", every);
      input += "!<>"[random() % 3];
      if (random() % 4 == 0) input += std::string(random() % 30, 'a') + "ba";
    }
    expectlikereference(input);
  }
}

// Streams that meet late or never: in a run of "a" cut into pairs, the second's pairs begin
// one byte off the first's half the time, and they meet only where the run ends (or not
// within a block); a near miss of 49 bytes keeps the second inside one decision past the
// bytes before which it notes its state. With exits of either stream among them.
TEST_F(automatonTest, TwoStreamsThatMeetLateOrNeverAgreeWithTheSimpleAlgorithm) {
  std::mt19937 random(3131);
  add(0, "aa", "pX");
  add(0, "a", "pY");
  add(0, std::string(48, 'a') + "c", "pZ");
  add(0, "b", "pB");
  add(0, "!", "ebang");
  add(0, "<", "1");
  add(1, ">", "0");
  for (const std::size_t run : {1U, 5U, 49U, 63U, 64U, 65U, 130U, 2047U, 5000U}) {
    SCOPED_TRACE(run);
    std::string input;
    while (input.size() < 100000) {
      input += std::string(run + random() % 3, 'a');
      input += "bbbcb!<>"[random() % 8];
    }
    expectlikereference(input);
  }
}

TEST_F(automatonTest, LargeTablesKeepTheIndex) {
  for (int i = 0; i < 20000; ++i) add(0, std::to_string(i * 7919) + "z", "px");
  EXPECT_EQ(build().steps, nullptr);
}

// Each kind of exit (an unknown code ends the process, and is left to the end-to-end cases),
// with its decision placed at every offset around the edges of the reading
// buffer, so that it falls inside the bytes a step decides again as well as at a block's end.
TEST_F(automatonTest, EveryExitAtTheBufferEdges) {
  const std::string filler = "ab";
  const struct {
    const char* name;
    const char* pattern;
    const char* action;
    bool restrictive;
  } exits[] = {
      {"switch", "bq", "1Q", false},
      {"error", "bq", "eoops", false},
      {"copy comment", "%", "c", false},
      {"skip comment", "%", "s", false},
      {"copy control word", "\\", "t", false},
      {"skip control word", "\\", "T", false},
      {"long text", "bq", "p0123456789abcdefghij", false},
      {"unmatched, restrictive", "zz", "pZ", true},
  };
  for (const auto& e : exits) {
    SCOPED_TRACE(e.name);
    // Every offset with a tiny buffer; a few with the usual one, whose inputs are large.
    const std::size_t step = detail::kChunkSize > 4096 ? 23 : 1;
    for (std::size_t shift = 0; shift < 3 * kWindowSize; shift += step) {
      patfile = testing::patternfile();
      patfile.restrict(0, e.restrictive);
      add(0, "a", "pA");
      add(0, "ab", "pB");
      add(0, "abab", "pC");
      add(0, "b", "pD");
      add(0, "\n", "p\n");
      add(0, " ", "p ");
      add(0, e.pattern, e.action);
      add(1, "q", "0");
      std::string input;
      while (input.size() < detail::kChunkSize + kPushbackSize - kWindowSize + shift)
        input += filler;
      input += "bq%x y\n\\alpha q b\n";
      expectlikereference(input);
    }
  }
}

// Random tables of long, overlapping patterns over a tiny alphabet, so that decisions are read
// again deep into the path; some with exits of every kind. Inputs cross the buffer's edges.
TEST_F(automatonTest, AgreesWithTheSimpleAlgorithmOnDeepTables) {
  std::mt19937 random(77);
  const std::string codes = "pppppppppfff1ect";  // no unknown code: velk would end the process
  for (int round = 0; round < 60; ++round) {
    SCOPED_TRACE(round);
    patfile = testing::patternfile();
    patfile.restrict(0, round % 7 == 0);
    const std::string alphabet = round % 2 == 0 ? "ab" : "abc\n";
    for (std::size_t i = 8 + random() % 40; i > 0; --i) {
      std::string action(1, round % 3 == 0 ? codes[random() % codes.size()] : 'p');
      action += testing::randomtext(random, "XYZ", random() % 4 == 0 ? 20 : 3);
      add(0, testing::randomtext(random, alphabet, 1 + random() % 14), action);
    }
    add(1, "a", "0");
    TearDown();
    ASSERT_NE(build().steps, nullptr);
    expectlikereference(testing::randomtext(random, alphabet + "%\\ ", round < 50 ? 3000 : 300000));
  }
}

}  // namespace
}  // namespace velk::detail
