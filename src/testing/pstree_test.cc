#include "pstree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "testing/support.h"

namespace velk::testing {
namespace {

class PSTreeTest : public ::testing::Test {
 protected:
  void TearDown() override { PSTfreeall(); }

  int insert(const std::string& p, const char* a) { return PSTinsert(&root, p.c_str(), a); }

  // The action found for `text` and its length, as "action/length" ("-/0" for none).
  std::string match(const std::string& text) const {
    int length = -1;
    const char* action = PSTmatch(root, text.c_str(), &length);
    return std::string(action == nullptr ? "-" : action) + "/" + std::to_string(length);
  }

  PSTree* root = nullptr;
};

TEST_F(PSTreeTest, EmptyTreeAndNullTextMatchNothing) {
  EXPECT_EQ(match("abc"), "-/0");
  insert("a", "A");
  int length = -1;
  EXPECT_EQ(PSTmatch(root, nullptr, &length), nullptr);
  EXPECT_EQ(length, 0);
  EXPECT_EQ(match(""), "-/0");
}

TEST_F(PSTreeTest, LongestPrefixWins) {
  insert("k", "K");
  insert("ka", "KA");
  insert("kat", "KAT");
  insert("x", "X");
  const std::vector<std::pair<std::string, std::string>> rows = {
      {"kx", "K/1"}, {"ka", "KA/2"}, {"kab", "KA/2"}, {"katz", "KAT/3"},
      {"a", "-/0"},  {"xk", "X/1"},  {"", "-/0"},
  };
  for (const auto& [text, expected] : rows) {
    SCOPED_TRACE(text);
    EXPECT_EQ(match(text), expected);
  }
}

// The walk passes nodes that are only prefixes: they must not count as matches.
TEST_F(PSTreeTest, PrefixNodesCarryNoAction) {
  insert("kat", "KAT");
  EXPECT_EQ(match("ka"), "-/0");
  insert("k", "K");
  EXPECT_EQ(match("kax"), "K/1");
  EXPECT_EQ(match("katz"), "KAT/3");
}

TEST_F(PSTreeTest, InsertReportsWhetherTheActionWasAttached) {
  EXPECT_EQ(insert("kat", "KAT"), 1);
  EXPECT_EQ(insert("ka", "KA"), 1);  // on the existing node, which had no action
  EXPECT_EQ(insert("ab", "first"), 1);
  EXPECT_EQ(insert("ab", "second"), 0);
  EXPECT_EQ(match("ab"), "first/2");
  EXPECT_EQ(insert("", "E"), 0);
  EXPECT_EQ(PSTinsert(&root, nullptr, "N"), 0);
  EXPECT_EQ(PSTinsert(nullptr, "a", "N"), 0);
}

TEST_F(PSTreeTest, EmptyPatternCreatesNoNode) {
  insert("", "E");
  EXPECT_EQ(root, nullptr);
}

// Bytes 128-255 are negative as signed chars and sort below ASCII in a level.
TEST_F(PSTreeTest, HighBytesAreOrdinaryCharacters) {
  insert("\xC3\xA9", "e-acute");
  insert("\xC3", "lead");
  insert("a", "A");
  insert("\xFF", "ff");
  insert("\x01", "one");
  EXPECT_EQ(match("\xC3\xA9x"), "e-acute/2");
  EXPECT_EQ(match("\xC3z"), "lead/1");
  EXPECT_EQ(match("\xFF"), "ff/1");
  EXPECT_EQ(match("\x01"), "one/1");
  EXPECT_EQ(match("a"), "A/1");
  EXPECT_EQ(match("\x80"), "-/0");
}

TEST_F(PSTreeTest, BoundedMatchSeesOnlyItsLength) {
  insert("abc", "ABC");
  insert("a", "A");
  int length = 0;
  EXPECT_STREQ(PSTmatchn(root, "abcd", 2, &length), "A");
  EXPECT_EQ(length, 1);
  EXPECT_STREQ(PSTmatchn(root, "abcd", 3, &length), "ABC");
  EXPECT_EQ(length, 3);
  EXPECT_EQ(PSTmatchn(root, "abcd", 0, &length), nullptr);
  EXPECT_EQ(length, 0);
}

// The nodes of a level in order (lesser first), its shape and its depth.
void walklevel(const PSTree* t, std::size_t depth, std::string* inorder, std::string* shape,
               std::size_t* deepest) {
  if (t == nullptr) {
    *shape += '.';
    return;
  }
  *deepest = std::max(*deepest, depth);
  *shape += static_cast<char>(t->e);
  walklevel(t->r, depth + 1, inorder, shape, deepest);
  *inorder += static_cast<char>(t->e);
  walklevel(t->l, depth + 1, inorder, shape, deepest);
}

// Patterns that arrive in order used to make each level a chain of up to 255 nodes, so that
// loading a hostile table took seconds: a level's shape must not depend on the order.
TEST_F(PSTreeTest, LevelShapeIgnoresInsertionOrder) {
  std::string ascending;  // every non-zero byte in signed order
  for (int c = -128; c < 128; ++c) {
    if (c != 0) ascending += static_cast<char>(c);
  }
  std::string descending(ascending.rbegin(), ascending.rend());
  std::string shuffled = ascending;
  std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(7));
  std::string firstshape;
  for (const std::string& order : {ascending, descending, shuffled}) {
    root = nullptr;
    for (char c : order) ASSERT_EQ(insert(std::string(1, c), "x"), 1);
    std::string inorder;
    std::string shape;
    std::size_t deepest = 0;
    walklevel(root, 1, &inorder, &shape, &deepest);
    EXPECT_EQ(inorder, ascending);  // still ordered, signed, greater elements in `l`
    EXPECT_LE(deepest, 9U);
    if (firstshape.empty()) firstshape = shape;
    EXPECT_EQ(shape, firstshape);
    for (char c : order) {
      int length = 0;
      EXPECT_STREQ(PSTmatch(root, std::string(1, c).c_str(), &length), "x");
    }
  }
}

// Differential check: random patterns over a small alphabet (so that prefixes overlap), matched
// against a plain scan for the longest stored prefix, where the first insert of a pattern wins.
TEST_F(PSTreeTest, MatchesNaiveLongestPrefixScan) {
  std::mt19937 random(12345);
  const std::string alphabet = "ab\xC3\x80z";
  auto randomtext = [&](std::size_t most) { return testing::randomtext(random, alphabet, most); };
  for (int round = 0; round < 20; ++round) {
    root = nullptr;
    std::vector<std::string> actions(300);
    std::map<std::string, const char*> stored;
    for (std::size_t i = 0; i < actions.size(); ++i) {
      const std::string p = randomtext(6);
      actions[i] = "action" + std::to_string(i);
      const int attached = insert(p, actions[i].c_str());
      const bool fresh = !p.empty() && stored.find(p) == stored.end();
      ASSERT_EQ(attached, fresh ? 1 : 0) << p;
      if (fresh) stored[p] = actions[i].c_str();
    }
    for (int probe = 0; probe < 300; ++probe) {
      const std::string text = randomtext(10);
      const char* expected = nullptr;
      int expectedlength = 0;
      for (std::size_t n = 1; n <= text.size(); ++n) {
        if (auto found = stored.find(text.substr(0, n)); found != stored.end()) {
          expected = found->second;
          expectedlength = static_cast<int>(n);
        }
      }
      int length = -1;
      EXPECT_EQ(PSTmatch(root, text.c_str(), &length), expected) << text;
      EXPECT_EQ(length, expectedlength) << text;
    }
  }
}

}  // namespace
}  // namespace velk::testing
