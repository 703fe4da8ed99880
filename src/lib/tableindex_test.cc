#include "tableindex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "testing/support.h"

namespace velk::detail {
namespace {

class tableindexTest : public ::testing::Test {
 protected:
  void TearDown() override { releasetableindex(&index); }

  void add(const std::string& pattern, const std::string& action) {
    patfile.add(0, pattern, action);
  }

  void build(bool restrictive = false) {
    if (restrictive) patfile.restrict(0);
    stored = testing::storedpatterns(patfile.text());
    buildtableindex(patternsof(stored, 0), &index, true, tails);
    buildruntable(index, restrictive, &runs);
  }

  // The index, built from the patterns as stored, must find what the plain tree finds, built
  // line by line, for every text: same length, same kind, target and text.
  void expectsamematches(const std::vector<std::string>& texts) {
    build();
    const testing::referencetables tree(patfile.text());
    for (const std::string& text : texts) {
      SCOPED_TRACE(text);
      int treelength = 0;
      const char* action = PSTmatch(tree.t[0], text.substr(0, kWindowSize).c_str(), &treelength);
      std::size_t length = 99;
      const std::uint32_t node =
          indexmatch(index, text.data(), std::min(text.size(), kWindowSize), &length);
      ASSERT_EQ(static_cast<int>(length), treelength);
      ASSERT_EQ(node == 0, action == nullptr);
      if (node == 0) continue;
      const indexaction found = indexactionof(index, node);
      ASSERT_EQ(found.kind, kindofcode(action[0]));
      if (found.kind == actionkind::switchtable) {
        ASSERT_EQ(found.target, action[0] - '0');
      }
      if (action[0] != '\0') {
        ASSERT_EQ(std::string(index.texts + found.textstart, found.textlength),
                  std::string(action + 1));
      }
    }
  }

  testing::patternfile patfile;
  patternset stored;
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
      patfile = testing::patternfile();
      std::vector<std::string> strings(400);
      std::vector<std::string> patterns;
      auto text = [&](std::size_t most) {
        std::string s(random() % (most + 1), ' ');
        for (char& c : s) c = static_cast<char>(1 + random() % alphabet);
        return s;
      };
      for (std::size_t i = 0; i < strings.size(); ++i) {
        const char code = "pfe0c\0"[random() % 6];
        strings[i] = code == '\0' ? std::string() : code + text(20);  // "": an empty action string
        const std::size_t most = alphabet == 3 ? 8 : (alphabet == 4 ? 30 : 3);
        patterns.push_back(text(most));
        add(patterns.back(), strings[i]);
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

// Every byte as a one-character pattern: a node with children in every word of its set; all
// of them become one-step translations.
TEST_F(tableindexTest, EveryByteBecomesASimpleStep) {
  std::vector<std::string> probes;
  for (int c = 1; c < 256; ++c) {
    add(std::string(1, static_cast<char>(c)), "p<" + std::string(1, static_cast<char>(c)) + ">");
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
  const std::string longtext = std::string("p").append(kTextSlack + 1, 'L');
  add("a", "pA");  // one character, nothing longer: simple
  add("b", "pB");
  add("bc", "pBC");  // "b" may begin a longer match: not simple
  add("d", "f");     // dropped: simple, no text
  add("e", "eE");    // a message needs the line: not simple
  add("g", "1G");    // a switch: not simple
  add("h", longtext);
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
  releasetableindex(&index);
  build(true);
  EXPECT_FALSE(simple('z'));  // reported in a restrictive table
  EXPECT_TRUE(simple('a'));
  EXPECT_FALSE(runs.bytemap);  // "d" writes nothing
}

// One way to store patterns, whatever order the lines come in: the same lines shuffled (the
// first of two definitions staying first) make the same index, byte for byte.
TEST_F(tableindexTest, TheOrderOfTheLinesChangesNothing) {
  std::mt19937 random(11);
  std::vector<std::pair<std::string, std::string>> lines;
  lines.reserve(3000);
  for (int i = 0; i < 3000; ++i) {
    lines.emplace_back(testing::randomtext(random, "abcd", 30),
                       std::string("p").append(std::to_string(i)));
  }
  auto indexof = [&](const std::vector<std::pair<std::string, std::string>>& order) {
    testing::patternfile file;
    for (const auto& [pattern, action] : order) file.add(0, pattern, action);
    patternset set = testing::storedpatterns(file.text());
    tableindex built{};
    buildtableindex(patternsof(set, 0), &built, false, true);
    std::string nodes(reinterpret_cast<const char*>(built.nodes),
                      built.nodecount * sizeof(indexnode));
    releasetableindex(&built);
    return nodes;
  };
  // Shuffled, but a pattern's first line still comes before its later ones.
  std::vector<std::pair<std::string, std::string>> shuffled;
  std::map<std::string, std::vector<std::size_t>> bypattern;
  for (std::size_t i = 0; i < lines.size(); ++i) bypattern[lines[i].first].push_back(i);
  std::vector<std::string> keys;
  keys.reserve(bypattern.size());
  for (const auto& entry : bypattern) keys.push_back(entry.first);
  std::shuffle(keys.begin(), keys.end(), random);
  for (const std::string& key : keys) {
    for (const std::size_t i : bypattern[key]) shuffled.push_back(lines[i]);
  }
  EXPECT_EQ(indexof(lines), indexof(shuffled));
}

// An index built later in the room taken for it while loading is the one built at once, byte
// for byte, pair table and run table included, and the run table's summary found from the
// patterns alone is the run table's: for random tables of few and of all the characters, short
// and long patterns (tails), every kind of action (fixed texts of one and of more characters,
// drops, switches, errors), restrictive or not.
TEST(tableindexroom, BuildsTheIndexBuiltAtOnce) {
  std::mt19937 random(17);
  std::string every;
  for (int c = 1; c < 256; ++c) every += static_cast<char>(c);
  const std::vector<std::string> alphabets = {"ab", "abcdefgh", every};
  const std::vector<std::string> codes = {"p", "d", "3", "e", "c"};
  for (int round = 0; round < 60; ++round) {
    SCOPED_TRACE(round);
    const std::string& alphabet = alphabets[static_cast<std::size_t>(round) % alphabets.size()];
    const bool restrictive = round % 4 == 1;
    testing::patternfile file;
    if (restrictive) file.restrict(0);
    // Some tables of one-character patterns alone, fixed texts and drops: byte maps and not.
    const bool single = round % 5 == 4;
    const std::size_t lines = 1 + random() % (round % 3 == 0 ? 20 : 600);
    for (std::size_t i = 0; i < lines; ++i) {
      const std::size_t most = single ? 1 : (random() % 2 == 0 ? 2 : kWindowSize);
      std::string pattern = testing::randomtext(random, alphabet, most);
      if (pattern.empty()) pattern = alphabet.substr(0, 1);
      const std::string& code = single ? codes[random() % 2] : codes[random() % codes.size()];
      const std::string text = random() % 3 == 0 ? "" : testing::randomtext(random, "xyz", 3);
      file.add(0, pattern, std::string(code).append(text));
    }
    const patternset set = testing::storedpatterns(file.text());
    const tablepatterns patterns = patternsof(set, 0);
    for (const bool withpairs : {false, true}) {
      tableindex now{};
      tableindex later{};
      buildtableindex(patterns, &now, withpairs, true);
      indexroom room;
      ASSERT_TRUE(reserveindex(patterns, withpairs, &room));
      buildtableindex(patterns, &later, withpairs, true, &room);
      ASSERT_EQ(later.nodecount, now.nodecount);
      EXPECT_EQ(std::memcmp(later.nodes, now.nodes, now.nodecount * sizeof(indexnode)), 0);
      if (withpairs) {
        EXPECT_EQ(std::memcmp(later.pairs, now.pairs, 65536 * sizeof(pairstep)), 0);
      }
      runtable nowruns{};
      runtable laterruns{};
      buildruntable(now, restrictive, &nowruns);
      buildruntable(later, restrictive, &laterruns);
      EXPECT_EQ(laterruns.type, nowruns.type);
      for (std::size_t c = 0; c < 256; ++c) {
        EXPECT_EQ(laterruns.step[c].textlength, nowruns.step[c].textlength);
        EXPECT_EQ(
            std::string(later.texts + laterruns.step[c].textstart, laterruns.step[c].textlength),
            std::string(now.texts + nowruns.step[c].textstart, nowruns.step[c].textlength));
      }
      const runsummary summary = summarizeruns(patterns, restrictive);
      EXPECT_EQ(summary.nosearch, nowruns.nosearch);
      EXPECT_EQ(summary.bytemap, nowruns.bytemap);
      // Every text finds the same match, action and text.
      for (int k = 0; k < 200; ++k) {
        const std::string text = testing::randomtext(random, alphabet, kWindowSize);
        std::size_t nowlength = 0;
        std::size_t laterlength = 0;
        const std::uint32_t nownode = indexmatch(now, text.data(), text.size(), &nowlength);
        const std::uint32_t laternode = indexmatch(later, text.data(), text.size(), &laterlength);
        ASSERT_EQ(laternode, nownode);
        ASSERT_EQ(laterlength, nowlength);
        if (nownode == 0) continue;
        const indexaction a = indexactionof(now, nownode);
        const indexaction b = indexactionof(later, laternode);
        ASSERT_EQ(b.kind, a.kind);
        ASSERT_EQ(std::string(later.texts + b.textstart, b.textlength),
                  std::string(now.texts + a.textstart, a.textlength));
      }
      releasetableindex(&now);
      releasetableindex(&later);
    }
  }
}

}  // namespace
}  // namespace velk::detail
