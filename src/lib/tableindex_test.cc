#include "tableindex.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "testing/support.h"

namespace velk {
namespace {

class tableindexTest : public ::testing::Test {
 protected:
  void TearDown() override {
    PSTfreeall();
    releasetableindex(&index);
  }

  void build() {
    buildtableindex(table.t, &index, true, tails);
    buildruntable(index, table.r != 0, &runs);
  }

  // The index must find what the tree finds, for every text: same length, same code and text.
  void expectsamematches(const std::vector<std::string>& texts) {
    build();
    for (const std::string& text : texts) {
      SCOPED_TRACE(text);
      int treelength = 0;
      const char* action = PSTmatch(table.t, text.substr(0, kWindowSize).c_str(), &treelength);
      std::size_t length = 99;
      const std::uint32_t node =
          indexmatch(index, text.data(), std::min(text.size(), kWindowSize), &length);
      ASSERT_EQ(static_cast<int>(length), treelength);
      ASSERT_EQ(node == 0, action == nullptr);
      if (node == 0) continue;
      const indexaction found = indexactionof(index, node);
      ASSERT_EQ(found.code, action[0]);
      if (action[0] != '\0') {
        ASSERT_EQ(std::string(index.texts + found.textstart, found.textlength),
                  std::string(action + 1));
      }
    }
  }

  patterntree table{nullptr, 0};
  tableindex index{};
  runtable runs{};
  bool tails = false;
};

// Random patterns over alphabets small and large (every byte 1-255), so that nodes have few
// and many children in every 64-bit word of their sets, short and long enough for chains of
// every length below a node, against PSTmatch on the same tree; with tails and without.
TEST_F(tableindexTest, FindsWhatTheTreeFinds) {
  std::mt19937 random(7);
  for (const std::size_t alphabet : {3u, 12u, 255u, 4u}) {
    for (const bool withtails : {false, true}) {
      SCOPED_TRACE(alphabet);
      SCOPED_TRACE(withtails);
      tails = withtails;
      TearDown();
      table = patterntree{nullptr, 0};
      index = tableindex{};
      std::vector<std::string> strings(400);  // owns the action strings
      std::vector<std::string> patterns;
      auto text = [&](std::size_t most) {
        std::string s(random() % (most + 1), ' ');
        for (char& c : s) c = static_cast<char>(1 + random() % alphabet);
        return s;
      };
      for (std::size_t i = 0; i < strings.size(); ++i) {
        const char code = "pfe0c\0"[random() % 6];
        strings[i] = code == '\0' ? std::string() : code + text(20);  // "": an empty action string
        const std::size_t most = alphabet == 3 ? 8 : (alphabet == 4 ? 14 : 3);
        patterns.push_back(text(most));
        PSTinsert(&table.t, patterns.back().c_str(), strings[i].c_str());
      }
      std::vector<std::string> probes(2000);
      for (std::string& probe : probes) probe = text(60);
      // Each pattern, longer, cut short, and with its last character changed: the ends of the
      // chains below the nodes.
      for (const std::string& pattern : patterns) {
        if (pattern.empty()) continue;
        probes.push_back(pattern);
        probes.push_back(pattern + text(3));
        probes.push_back(pattern.substr(0, pattern.size() - 1));
        std::string changed = pattern;
        changed.back() = static_cast<char>(1 + random() % alphabet);
        probes.push_back(changed);
      }
      expectsamematches(probes);
    }
  }
}

// Every byte as a one-character pattern, inserted in ascending order: each level of the tree
// is a chain, the slowest shape to search; all of them become one-step translations.
TEST_F(tableindexTest, ChainLevelBecomesSimpleSteps) {
  std::vector<std::string> strings(256);
  std::vector<std::string> probes;
  for (int c = 1; c < 256; ++c) {
    strings[static_cast<std::size_t>(c)] = "p<" + std::string(1, static_cast<char>(c)) + ">";
    PSTinsert(&table.t, std::string(1, static_cast<char>(c)).c_str(),
              strings[static_cast<std::size_t>(c)].c_str());
    probes.push_back(std::string(1, static_cast<char>(c)) + "x");
  }
  expectsamematches(probes);
  for (std::size_t c = 1; c < 256; ++c) {
    EXPECT_EQ(runs.type[c], kText);
    EXPECT_EQ(runs.step[c].textlength, 3u);
  }
  EXPECT_FALSE(runs.bytemap);
}

TEST_F(tableindexTest, SimpleStepsOnlyWhereTheTranslationIsFixed) {
  const std::string longtext = "p" + std::string(kTextSlack + 1, 'L');
  PSTinsert(&table.t, "a", "pA");  // one character, nothing longer: simple
  PSTinsert(&table.t, "b", "pB");
  PSTinsert(&table.t, "bc", "pBC");  // "b" may begin a longer match: not simple
  PSTinsert(&table.t, "d", "f");     // dropped: simple, no text
  PSTinsert(&table.t, "e", "eE");    // a message needs the line: not simple
  PSTinsert(&table.t, "g", "1G");    // a switch: not simple
  PSTinsert(&table.t, "h", longtext.c_str());
  build();
  auto simple = [&](char c) { return runs.type[static_cast<unsigned char>(c)] != kSearch; };
  EXPECT_TRUE(simple('a'));
  EXPECT_FALSE(simple('b'));
  EXPECT_TRUE(simple('d'));
  EXPECT_EQ(runs.step['d'].textlength, 0u);
  EXPECT_FALSE(simple('e'));
  EXPECT_FALSE(simple('g'));
  EXPECT_FALSE(simple('h'));
  EXPECT_EQ(runs.type['z'], kCopy);
  table.r = 1;
  build();
  EXPECT_FALSE(simple('z'));  // reported in a restrictive table
  EXPECT_TRUE(simple('a'));
  EXPECT_FALSE(runs.bytemap);  // "d" writes nothing
}

}  // namespace
}  // namespace velk
