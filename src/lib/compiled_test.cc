// What each table becomes: the plan that planfor decides, which compile builds and the run on
// several cores, velkcheck -v and the benchmarks ask.
#include "compiled.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "testing/support.h"
#include "velk/velk.hpp"

namespace velk {
namespace {

using detail::machinery;

// A table of `count` random patterns of 3 to 12 bytes drawn from `bytes`.
std::string randomtable(const std::string& bytes, int count) {
  std::mt19937 random(7);
  testing::patternfile patfile;
  for (int i = 0; i < count; ++i) {
    std::string p = testing::randomtext(random, bytes, 12);
    while (p.size() < 3) p += bytes[random() % bytes.size()];
    patfile.add(0, p, "pX");
  }
  return patfile.text();
}

TEST(compiled, PlanNamesWhatEachTableBecomes) {
  std::string everybyte;
  for (int c = 1; c < 256; ++c) everybyte += static_cast<char>(c);
  const struct {
    const char* name;
    std::string patfile;
    machinery kind;
    bool splittable;
    bool cut;
    const char* says;  // the beginning of its description
  } rows[] = {
      {"empty", "", machinery::empty, true, false, "no patterns: every byte is copied; not cut"},
      {"restrictive", "@rpatterns 0\n", machinery::empty, false, false,
       "no patterns: every byte is reported"},
      {"drops", "\"a\" p \"A\"\n\"b\" f\n", machinery::runs, true, true, "fixed texts"},
      {"one byte each", "\"a\" p \"A\"\n\"b\" p \"B\"\n", machinery::runs, true, false, "byte map"},
      {"automaton", "\"ab\" p \"X\"\n\"b\" p \"Y\"\n", machinery::automaton, true, true,
       "automaton of the whole tree"},
      {"reports", "\"ab\" p \"X\"\n\"!\" e \"bang\"\n", machinery::automaton, false, false,
       "automaton of the whole tree"},
      {"switches", "\"ab\" 1 \"X\"\n", machinery::automaton, false, false, "automaton"},
      {"shallow", randomtable("abcdefghijklmnopqrstuvwxyz", 3000), machinery::shallow, true, true,
       "automaton of the states to depth"},
      {"index", randomtable(everybyte, 30000), machinery::index, true, true,
       "index with its pair table (the tree's"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const tables t = tables::fromtext(row.patfile);
    const detail::tableplan& plan = t.compiled().planof(0);
    EXPECT_EQ(plan.kind, row.kind);
    EXPECT_EQ(plan.splittable, row.splittable);
    EXPECT_EQ(plan.cut, row.cut);
    EXPECT_EQ(t.machinery(0).rfind(row.says, 0), 0U) << t.machinery(0);
    // Compiled as planned: an automaton where it says one, a pair table where it searches.
    EXPECT_EQ(t.compiled().automatonof(0).steps != nullptr, plan.hasautomaton());
    EXPECT_EQ(plan.pairs, plan.kind == machinery::index);
  }
  // Automata turned off, or left until a conversion needs them.
  loadoptions off;
  off.withoutautomata = true;
  EXPECT_EQ(tables::fromtext("\"ab\" p \"X\"\n", "t.pat", off).machinery(0),
            "index with its pair table (automata turned off); a large regular file is cut "
            "across cores");
  loadoptions lazy;
  lazy.lazyautomata = true;
  const tables later = tables::fromtext("\"ab\" p \"X\"\n", "t.pat", lazy);
  EXPECT_TRUE(later.compiled().planof(0).lazy);
  EXPECT_EQ(later.compiled().automatonof(0).steps, nullptr);
  EXPECT_NE(later.machinery(0).find(", built for the first input large enough to repay it"),
            std::string::npos);
}

}  // namespace
}  // namespace velk
