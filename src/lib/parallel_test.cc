// One input on several threads must give exactly what one run gives: output, messages, the
// place a zero byte ends it. Tables and inputs are made to defeat the hand-over between
// stretches: cuts inside long matches, near misses, decisions that never meet again.
#include "parallel.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "testing/files.h"

namespace velk {
namespace {

using testing::contents;
using testing::describe;
using testing::firstdifference;
using testing::tempfile;

// What a user sees of a file conversion: the output, with the messages written to the same
// descriptor as they come (so their place among the output's writes shows), the reports in
// full, and where the input's descriptor was left.
struct seen {
  std::string written;
  std::vector<std::string> reports;
  long long offset = -1;
};

// The file conversion of `input`, from byte `from` on, by `patfile` with `threads` threads on
// stretches of `stretch` bytes, through descriptors named as /dev/fd/N.
seen convertwith(const std::string& patfile, const tempfile& input, long long from,
                 unsigned threads, long long stretch) {
  const tables t = tables::fromtext(patfile);
  const tempfile output("");
  const int in = open(input.name.c_str(), O_RDONLY | O_CLOEXEC);
  const int out = open(output.name.c_str(), O_WRONLY | O_CLOEXEC);
  lseek(in, static_cast<off_t>(from), SEEK_SET);
  seen result;
  runoptions options;
  options.onreport = [&](const report& r) {
    result.reports.push_back(describe(r));
    EXPECT_EQ(::write(out, r.message.data(), r.message.size()),
              static_cast<ssize_t>(r.message.size()));
  };
  options.parallel.threads = threads;
  options.parallel.from = 1;
  options.parallel.stretch = stretch;
  convertfile(t, "/dev/fd/" + std::to_string(in), "/dev/fd/" + std::to_string(out), options);
  result.offset = lseek(in, 0, SEEK_CUR);
  close(in);
  close(out);
  result.written = contents(output.name);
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
    EXPECT_EQ(tables::fromtext(row.patfile).compiled().planof(0).splittable, row.splittable);
  }
}

TEST(parallel, AgreesWithOneRunWhereverTheCutsFall) {
  std::mt19937 random(3);
  for (const testing::cuttable& t : testing::cuttables()) {
    for (int round = 0; round < 4; ++round) {
      SCOPED_TRACE(std::string(t.name) + " round " + std::to_string(round));
      std::string input = testing::randomtext(random, t.alphabet, 300000);
      if (round == 2) input[random() % input.size()] = '\0';
      if (round == 3) input.insert(input.size() / 2, 200000, t.alphabet[0]);
      const tempfile file(input);
      const long long from = round == 1 ? static_cast<long long>(random() % 1000) : 0;
      const seen one = convertwith(t.patfile, file, from, 1, 0);
      for (const long long stretch : {13LL, 97LL, 997LL, 4096LL, 65536LL}) {
        SCOPED_TRACE(stretch);
        const seen many = convertwith(t.patfile, file, from, 4, stretch);
        ASSERT_TRUE(many.written == one.written) << firstdifference(many.written, one.written);
        ASSERT_EQ(many.reports, one.reports);
        ASSERT_EQ(many.offset, one.offset);
      }
    }
  }
}

// A zero byte: the report is one run's in every field (its column too), it comes after all the
// output wherever it is cut, and the input's descriptor is left at the zero byte.
TEST(parallel, ZeroByteReportedAsOneRunReportsIt) {
  std::string input(600000, 'a');
  for (std::size_t k = 70; k < input.size(); k += 71) input[k] = '\n';
  input[400000] = '\0';
  const tempfile file(input);
  const std::string patfile = "\"a\" p \"AB\"\n\"aa\" f\n";
  const seen one = convertwith(patfile, file, 0, 1, 0);
  ASSERT_EQ(one.reports.size(), 1U);
  const long long line = 400000 / 71 + 1;
  const long long column = 400000 - (400000 / 71 * 71 - 1);
  EXPECT_NE(one.reports[0].find(" line " + std::to_string(line) + ":" + std::to_string(column)),
            std::string::npos)
      << one.reports[0];
  EXPECT_EQ(one.offset, 400000);
  const std::string message = "Warning: input ends at a zero byte near line " +
                              std::to_string(line) +
                              " (byte offset 400000): 200000 bytes not "
                              "translated\n";
  ASSERT_GE(one.written.size(), message.size());
  EXPECT_EQ(one.written.substr(one.written.size() - message.size()), message);
  for (const long long stretch : {0LL, 4096LL, 100000LL}) {
    SCOPED_TRACE(stretch);
    const seen many = convertwith(patfile, file, 0, 3, stretch);
    EXPECT_TRUE(many.written == one.written) << firstdifference(many.written, one.written);
    EXPECT_EQ(many.reports, one.reports);
    EXPECT_EQ(many.offset, one.offset);
  }
}

}  // namespace
}  // namespace velk
