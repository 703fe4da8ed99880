// One input on several threads must give exactly what one run gives: output, messages, the
// place a zero byte ends it. Tables and inputs are made to defeat the hand-over between
// stretches: cuts inside long matches, near misses, decisions that never meet again.
#include "parallel.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <random>
#include <string>

#include "testing/support.h"
#include "velk/check.hpp"

namespace velk {
namespace {

// A file holding `text`, removed when it goes.
struct tempfile {
  std::string name;
  explicit tempfile(const std::string& text) {
    char pattern[] = "/tmp/velk-parallel-XXXXXX";
    const int fd = mkstemp(pattern);
    name = pattern;
    EXPECT_EQ(::write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    close(fd);
  }
  ~tempfile() { unlink(name.c_str()); }
  tempfile(const tempfile&) = delete;
  tempfile& operator=(const tempfile&) = delete;
};

std::string contents(const std::string& name) {
  std::string text;
  std::FILE* f = std::fopen(name.c_str(), "rb");
  for (int c = std::getc(f); c != EOF; c = std::getc(f)) text += static_cast<char>(c);
  std::fclose(f);
  return text;
}

// Every field of a report, for comparing two of them whole.
std::string fieldsof(const report& r) {
  return std::to_string(static_cast<int>(r.kind)) + " table " + std::to_string(r.table) + " at " +
         std::to_string(r.offset) + " " + std::to_string(r.line) + ":" + std::to_string(r.column) +
         " (" + std::to_string(r.charcolumn) + ") near " + std::to_string(r.nearline) + " line " +
         std::to_string(r.patternline) + " count " + std::to_string(r.count) + " bytes " +
         quotedtext(r.bytes) + ": " + r.message;
}

// The file conversion of `input` by `patfile` with `threads` threads on stretches of
// `stretch` bytes: its output, and its reports with all their fields.
testing::translation convertwith(const std::string& patfile, const tempfile& input,
                                 unsigned threads, long long stretch) {
  const tables t = tables::fromtext(patfile);
  const tempfile output("");
  testing::translation result;
  runoptions options;
  options.onreport = [&](const report& r) { result.err += fieldsof(r); };
  options.parallel.threads = threads;
  options.parallel.from = 1;
  options.parallel.stretch = stretch;
  convertfile(t, input.name, output.name, options);
  result.out = contents(output.name);
  return result;
}

TEST(parallel, SplittableTablesOnlyReplaceAndDropInTableZero) {
  const struct {
    const char* patfile;
    bool splittable;
  } rows[] = {
      {"\"a\" p \"A\"\n\"b\" f\n@patterns 1\n\"x\" e \"never used\"\n", true},
      {"", true},
      {"@rpatterns 0\n\"a\" p \"A\"\n", false},
      {"\"a\" 1 \"A\"\n", false},
      {"\"!\" e \"bang\"\n", false},
      {"\"%\" c\n", false},
      {"\"q\" z\n", false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.patfile);
    EXPECT_EQ(detail::splittable(tables::fromtext(row.patfile).compiled()), row.splittable);
  }
}

TEST(parallel, AgreesWithOneRunWhereverTheCutsFall) {
  std::mt19937 random(3);
  const std::string k50(kWindowSize, 'k');
  const struct {
    const char* name;
    std::string patfile;
    std::string alphabet;
  } tables[] = {
      // Long patterns and their near misses, cut anywhere.
      {"long", "\"" + k50 + "\" p \"<50>\"\n\"" + k50.substr(1) + "x\" p \"<49x>\"\n\"kk\" f\n",
       "kkkkkkkkkx\n"},
      // Decisions two bytes long never meet those of a stretch begun one byte later: the rest
      // is translated in one run.
      {"never meet", "\"aa\" p \"B\"\n", "a"},
      {"dense",
       "\"ab\" p \"1\"\n\"abc\" p \"2\"\n\"b\" p \"3\"\n\"ca\" f\n\"\\hC3\\hA9\" p \"e\"\n",
       "abc\xC3\xA9 \n"},
      {"copy", "", "xyz\n"},
      // One long line of whole and broken UTF-8: a zero byte's columns count from far back.
      {"one line", "\"\\hC3\\hA9\" p \"e\"\n", "\xC3\xA9\xC3\xA9\xE2\x89\xA4\xA9x"},
  };
  for (const auto& t : tables) {
    for (int round = 0; round < 4; ++round) {
      SCOPED_TRACE(std::string(t.name) + " round " + std::to_string(round));
      std::string input = testing::randomtext(random, t.alphabet, 300000);
      if (round == 2) input[random() % input.size()] = '\0';
      if (round == 3) input.insert(input.size() / 2, 200000, t.alphabet[0]);
      const tempfile file(input);
      const testing::translation one = convertwith(t.patfile, file, 1, 0);
      for (const long long stretch : {13LL, 97LL, 997LL, 4096LL, 65536LL}) {
        SCOPED_TRACE(stretch);
        const testing::translation many = convertwith(t.patfile, file, 4, stretch);
        ASSERT_EQ(many.out, one.out);
        ASSERT_EQ(many.err, one.err);
      }
    }
  }
}

}  // namespace
}  // namespace velk
