// The pieces of velk/split.hpp driven as another engine drives them: stretches translated in
// any order, each travelling as its bytes, then joined, must give exactly what one run gives
// (output, the zero byte's report, the bytes translated), on the inputs and tables made to
// defeat the run on several cores.
#include "velk/split.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "testing/files.h"

namespace velk {
namespace {

using testing::describe;
using testing::firstdifference;
using testing::tempfile;

// What a user sees of a conversion of a file.
struct seen {
  std::string output;
  std::vector<std::string> reports;
  long long consumed = 0;
  int rests = 0;  // how often the rest was translated in one run
};

// One run over the file `name`.
seen onerun(const tables& t, const std::string& name) {
  const int fd = open(name.c_str(), O_RDONLY | O_CLOEXEC);
  seen one;
  source from = source::descriptor(fd);
  sink to = sink::memory(&one.output);
  runoptions options;
  options.onreport = [&](const report& r) { one.reports.push_back(describe(r)); };
  one.consumed = converter(t).run(from, to, options).consumed;
  close(fd);
  return one;
}

// The file `name` cut into stretches of `length` bytes, cut as if it held `size` bytes,
// translated from the last to the first, then joined.
seen bystretches(const tables& t, const std::string& name, long long length, long long size) {
  const int fd = open(name.c_str(), O_RDONLY | O_CLOEXEC);
  const long long count = std::max<long long>(1, (size + length - 1) / length);
  std::vector<std::string> records(static_cast<std::size_t>(count));
  std::vector<std::string> outputs(static_cast<std::size_t>(count));
  converter c(t);
  for (long long k = count - 1; k >= 0; --k) {
    const auto at = static_cast<std::size_t>(k);
    sink to = sink::memory(&outputs[at]);
    records[at] =
        translatestretch(c, fd, k * length, std::min(size, (k + 1) * length), size, to).serialize();
  }
  seen joined;
  stretchjoin join;
  for (std::size_t k = 0; !join.complete(); ++k) {
    const stretch s = stretch::deserialize(records[k]);
    std::optional<stretch> next;
    if (k + 1 < records.size()) next = stretch::deserialize(records[k + 1]);
    const piece p = join.add(s, next ? &*next : nullptr);
    joined.output += outputs[k].substr(static_cast<std::size_t>(p.from),
                                       static_cast<std::size_t>(p.to - p.from));
    if (p.rest >= 0) {
      sink to = sink::memory(&joined.output);
      const stretch rest = translaterest(c, fd, p, to);
      EXPECT_EQ(join.add(rest, nullptr).to, static_cast<long long>(rest.written));
      ++joined.rests;
    }
  }
  if (const std::optional<report> r = join.zeroreport()) joined.reports.push_back(describe(*r));
  joined.consumed = join.consumed();
  EXPECT_FALSE(join.readfailed());
  close(fd);
  return joined;
}

void expectsame(const seen& many, const seen& one) {
  EXPECT_TRUE(many.output == one.output) << firstdifference(many.output, one.output);
  EXPECT_EQ(many.reports, one.reports);
  EXPECT_EQ(many.consumed, one.consumed);
}

TEST(split, AgreesWithOneRunWhereverTheCutsFall) {
  std::mt19937 random(5);
  for (const testing::cuttable& t : testing::cuttables()) {
    const tables compiled = tables::fromtext(t.patfile);
    for (int round = 0; round < 3; ++round) {
      SCOPED_TRACE(std::string(t.name) + " round " + std::to_string(round));
      std::string input = testing::randomtext(random, t.alphabet, 200000);
      if (round == 1) input[random() % input.size()] = '\0';
      if (round == 2) input.insert(input.size() / 2, 100000, t.alphabet[0]);
      const tempfile file(input);
      const seen one = onerun(compiled, file.name);
      for (const long long length : {997LL, 4096LL, 65536LL, 1LL << 20}) {
        SCOPED_TRACE(length);
        const seen many = bystretches(compiled, file.name, length, std::ssize(input));
        expectsame(many, one);
        // Runs that never take a decision at the same place hand over to a rest.
        if (std::string(t.name) == "never meet" && length % 2 == 1) {
          EXPECT_EQ(many.rests, 1);
        }
      }
    }
  }
}

// A zero byte anywhere near a cut (before it, on it, in the bytes the stretch before reads past
// its end, at the very end) is reported as one run reports it, in every field.
TEST(split, ZeroByteNearACut) {
  const tables t = tables::fromtext("\"a\" p \"AB\"\n\"aa\" f\n\"\\hC3\\hA9\" p \"e\"\n");
  constexpr long long kLength = 50000;
  for (const long long zero : {kLength - 1, kLength, kLength + 1, kLength + 300, 3 * kLength - 1}) {
    SCOPED_TRACE(zero);
    std::string input;
    while (std::ssize(input) < 3 * kLength) input += "aa\xC3\xA9 a\xC3";
    input.resize(3 * kLength);
    input[200] = '\n';
    input[static_cast<std::size_t>(zero)] = '\0';
    const tempfile file(input);
    const seen one = onerun(t, file.name);
    expectsame(bystretches(t, file.name, kLength, std::ssize(input)), one);
    EXPECT_EQ(one.reports.size(), 1U);
  }
}

// A file that has grown past the size the driver cut it at is followed to its end, as one run
// follows it: the stretch that reaches the size hands over to a rest.
TEST(split, AGrownFileIsFollowedToItsEnd) {
  const tables t = tables::fromtext("\"ab\" p \"X\"\n\"b\" p \"YY\"\n");
  std::mt19937 random(7);
  const std::string input = testing::randomtext(random, "ab\n", 300000);
  const tempfile file(input);
  const seen many = bystretches(t, file.name, 30000, std::ssize(input) / 2);
  expectsame(many, onerun(t, file.name));
  EXPECT_EQ(many.rests, 1);
}

TEST(split, AStretchTravelsAsBytesAndNothingElseIsOne) {
  const tables t = tables::fromtext("\"ab\" p \"X\"\n");
  std::string input(100000, 'a');
  input[70000] = '\0';
  const tempfile file(input);
  const int fd = open(file.name.c_str(), O_RDONLY | O_CLOEXEC);
  std::string output;
  sink to = sink::memory(&output);
  converter c(t);
  const stretch s = translatestretch(c, fd, 60000, 90000, 100000, to);
  close(fd);
  EXPECT_TRUE(s.endsinput);
  EXPECT_EQ(s.zero, 70000);
  const std::string bytes = s.serialize();
  const stretch back = stretch::deserialize(bytes);
  EXPECT_EQ(back.serialize(), bytes);
  EXPECT_EQ(back.firstdecisions, s.firstdecisions);
  EXPECT_EQ(back.lastdecisions, s.lastdecisions);
  EXPECT_EQ(back.zerocharcolumn, s.zerocharcolumn);
  EXPECT_EQ(back.afterzero, 30000);
  for (const std::string& other :
       {std::string(), bytes.substr(0, bytes.size() - 1), bytes + "x",
        "velk-stretch 2" + bytes.substr(14), std::string("velk-stretch 1\n\x80\x80", 17)}) {
    SCOPED_TRACE(quotedtext(other.substr(0, 20)));
    try {
      stretch::deserialize(other);
      ADD_FAILURE() << "taken for a stretch";
    } catch (const error& e) {
      EXPECT_EQ(e.status(), kExitUsage);
      EXPECT_STREQ(e.what(), "velk: not the bytes of a stretch\n");
    }
  }
}

TEST(split, RefusesWhatCannotBeJoined) {
  const tempfile file(std::string(20000, 'a'));
  const int fd = open(file.name.c_str(), O_RDONLY | O_CLOEXEC);
  std::string output;
  sink to = sink::memory(&output);
  // A table that switches, or is restrictive, cannot be cut.
  for (const char* patfile : {"\"a\" 1 \"A\"\n", "@rpatterns 0\n\"a\" p \"A\"\n"}) {
    converter c(tables::fromtext(patfile));
    EXPECT_FALSE(splittable(c.usedtables()));
    try {
      translatestretch(c, fd, 0, 100, 20000, to);
      ADD_FAILURE() << "cut " << patfile;
    } catch (const error& e) {
      EXPECT_EQ(e.status(), kExitUsage);
      EXPECT_NE(std::string(e.what()).find("cannot be cut into stretches"), std::string::npos);
    }
  }
  converter c(tables::fromtext("\"aa\" p \"B\"\n"));
  const stretch first = translatestretch(c, fd, 0, 10000, 20000, to);
  const stretch second = translatestretch(c, fd, 10000, 20000, 20000, to);
  // Out of order, or after the output is whole.
  stretchjoin join;
  EXPECT_THROW(join.add(second, nullptr), error);
  EXPECT_THROW(join.add(first, &first), error);
  EXPECT_FALSE(join.add(first, &second).complete);
  EXPECT_TRUE(join.add(second, nullptr).complete);
  EXPECT_THROW(join.add(second, nullptr), error);
  // A sink that fails.
  sink full = sink::callback([](std::string_view) { return false; });
  EXPECT_THROW(translatestretch(c, fd, 0, 10000, 20000, full), error);
  close(fd);
}

}  // namespace
}  // namespace velk
