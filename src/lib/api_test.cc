// The library's edge: loading, sources and sinks of every kind, errors, reuse and sharing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "testing/support.h"
#include "translator.h"
#include "velk/check.hpp"
#include "velk/velk.hpp"

namespace velk {
namespace {

const char* const kTable =
    "\"a\" p \"A\"\n"
    "\"ab\" p \"<ab>\"\n"
    "\"!\" e \"bang\"\n"
    "\"<\" 1 \"[\"\n"
    "x = y\n"
    "@rpatterns 1\n"
    "\">\" 0 \"]\"\n"
    "\"a\" p \"1\"\n";

// A source that gives one byte a call, as a slow pipe or a caller's iterator may.
source bytebybyte(const std::string& text, std::size_t* at) {
  return source::callback([&text, at](char* to, std::size_t room) -> std::ptrdiff_t {
    if (*at == text.size() || room == 0) return 0;
    *to = text[(*at)++];
    return 1;
  });
}

// The same conversion, whatever the source and the sink: memory, one byte at a time, pieces.
TEST(api, EverySourceAndSinkGivesTheSameBytesAndReports) {
  const tables t = tables::fromtext(kTable, "t.pat");
  ASSERT_EQ(t.reports().size(), 1u);
  EXPECT_EQ(t.reports()[0].kind, reportkind::illegalline);
  EXPECT_EQ(t.reports()[0].line, 5);
  EXPECT_EQ(t.messages(), "Error: illegal line 'x = y' in t.pat\nI will forget it\n");
  const std::string input = "abac!\n<aza>ab<a";
  std::vector<report> expected;
  const std::string want = t.convert(input, &expected);
  EXPECT_EQ(want, "<ab>Ac\n[11]<ab>[1");
  ASSERT_EQ(expected.size(), 3u);
  EXPECT_EQ(expected[0].message, "Error: bang near line 2\n");
  EXPECT_EQ(expected[0].line, 1);
  EXPECT_EQ(expected[0].column, 5);
  EXPECT_EQ(expected[0].patternline, 3);
  EXPECT_EQ(expected[1].kind, reportkind::illegalcharacter);
  EXPECT_EQ(expected[1].bytes, "z");
  EXPECT_EQ(expected[1].offset, 8);
  EXPECT_EQ(expected[1].column, 3);
  EXPECT_EQ(expected[1].table, 1);
  EXPECT_EQ(expected[2].message, "Warning: mode = 1 at end of file\n");

  converter c(t);  // reused for every run
  std::size_t at = 0;
  source slow = bytebybyte(input, &at);
  std::vector<std::string> pieces;
  sink pieced = sink::callback([&](std::string_view bytes) {
    pieces.emplace_back(bytes);
    return true;
  });
  std::vector<std::string> messages;
  runoptions run;
  run.onreport = [&](const report& r) { messages.push_back(r.message); };
  c.run(slow, pieced, run);
  std::string joined;
  for (const std::string& piece : pieces) joined += piece;
  EXPECT_EQ(joined, want);
  // Each piece goes out before the next byte is read: what is decided does not wait.
  std::string streamed;
  const std::string plain(200, 'c');  // copied: no pattern begins with it
  at = 0;
  source trickle = bytebybyte(plain, &at);
  sink watched = sink::callback([&](std::string_view bytes) {
    EXPECT_EQ(streamed.size() + bytes.size(), at) << "all but the undecided bytes are out";
    streamed += bytes;
    return true;
  });
  c.run(trickle, watched);
  EXPECT_EQ(streamed, plain);
  ASSERT_EQ(messages.size(), expected.size());
  for (std::size_t i = 0; i < messages.size(); ++i) EXPECT_EQ(messages[i], expected[i].message);
}

TEST(api, ErrorsCarryVelksMessageAndStatus) {
  const struct {
    std::string text;
    int status;
    std::string message;
  } rows[] = {
      {"@patterns 12\n", kExitUsage, "Error: illegal table number 12\n"},
      {"\"a\" p\n@bogus\n", kExitUsage, "Error: unknown command bogus\n"},
  };
  for (const auto& row : rows) {
    try {
      tables::fromtext(row.text);
      ADD_FAILURE() << row.text;
    } catch (const error& e) {
      EXPECT_EQ(e.status(), row.status);
      EXPECT_EQ(e.what(), row.message);
    }
  }
  try {
    tables::fromfile("/nonexistent/t.pat");
    ADD_FAILURE();
  } catch (const error& e) {
    EXPECT_EQ(e.status(), kExitFile);
    EXPECT_EQ(std::string(e.what()), "velk: can't open /nonexistent/t.pat\n");
  }
  // An unknown code stops the run where velk stops, after writing what came before; the
  // converter is as good as new afterwards.
  const tables t = tables::fromtext("\"a\" p \"A\"\n\"q\" z\n");
  converter c(t);
  std::string out;
  source from = source::memory("aaqa");
  sink to = sink::memory(&out);
  try {
    c.run(from, to);
    ADD_FAILURE();
  } catch (const error& e) {
    EXPECT_EQ(e.status(), kExitInternal);
    EXPECT_EQ(std::string(e.what()), "Internal error: unknown action\n");
    EXPECT_EQ(e.where().kind, reportkind::unknownaction);
    EXPECT_EQ(e.where().offset, 2);
    EXPECT_EQ(e.where().patternline, 2);
  }
  EXPECT_EQ(out, "AA");
  std::string again;
  source clean = source::memory("aa");
  sink more = sink::memory(&again);
  c.run(clean, more);
  EXPECT_EQ(again, "AA");
}

// A sink that fails stops the reading at once: a source that never ends does not hold it up.
TEST(api, AFailedWriteEndsTheRun) {
  const tables t = tables::fromtext("\"y\" p \"Y\"\n");
  converter c(t);
  std::size_t pulled = 0;
  source endless = source::callback([&](char* to, std::size_t room) {
    pulled += room;
    std::fill(to, to + room, 'y');
    return static_cast<std::ptrdiff_t>(room);
  });
  std::size_t taken = 0;
  sink full = sink::callback([&](std::string_view bytes) {
    taken += bytes.size();
    return taken < 100000;
  });
  const runresult result = c.run(endless, full);
  EXPECT_TRUE(result.writefailed);
  // No more than the buffers hold is read after what the sink refused.
  EXPECT_LT(pulled, 100000 + 4 * (detail::kChunkSize + kPushbackSize));
}

// One tables shared by eight threads, each converting its own inputs: every output is the one
// a single thread gives (the thread sanitizer watches the sharing).
// Tables whose automata are left until needed: a small input is translated without them, and
// the first large one builds them, once, with the same results either way.
TEST(api, AutomataLeftUntilNeededAreBuiltForALargeInput) {
  loadoptions lazy;
  lazy.lazyautomata = true;
  const tables later = tables::fromtext(kTable, "t.pat", lazy);
  const tables now = tables::fromtext(kTable, "t.pat");
  EXPECT_NE(now.compiled().automatafor(10)[0].steps, nullptr);
  std::string input;
  while (input.size() < 1200000) input += "abab<aab>a!ba\n";
  for (const std::size_t size : {std::size_t{14}, input.size()}) {
    SCOPED_TRACE(size);
    const std::string part = input.substr(0, size);
    EXPECT_EQ(later.compiled().automatafor(static_cast<long long>(size)) != nullptr,
              size == input.size());
    std::vector<report> got;
    std::vector<report> want;
    EXPECT_EQ(later.convert(part, &got), now.convert(part, &want));
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t k = 0; k < got.size(); ++k) EXPECT_EQ(got[k].message, want[k].message);
  }
  EXPECT_NE(later.compiled().automatafor(10)[0].steps, nullptr);  // built for the large one
}

TEST(api, ThreadsShareOneTables) {
  testing::patternfile file;
  std::mt19937 random(5);
  for (int i = 0; i < 3000; ++i) {
    file.add(0, testing::randomtext(random, "abcde", 8),
             std::string("p").append(std::to_string(i)));
  }
  file.add(0, "%", "c");
  file.add(0, "!", "e!");
  const tables t = tables::fromtext(file.text());
  std::vector<std::string> inputs;
  inputs.reserve(16);
  for (int i = 0; i < 16; ++i)
    inputs.push_back(testing::randomtext(random, "abcdexyz!%\n", 200000));
  std::vector<std::string> expected;
  expected.reserve(inputs.size());
  for (const std::string& input : inputs) expected.push_back(t.convert(input));
  // The same tables with their automata left until needed: the threads that read from a
  // callback, of no known size, build them while the others translate without.
  loadoptions lazy;
  lazy.lazyautomata = true;
  const tables later = tables::fromtext(file.text(), "velk.pat", lazy);
  std::vector<std::string> got(inputs.size());
  std::vector<std::string> gotlater(inputs.size());
  std::vector<std::thread> threads;
  for (std::size_t k = 0; k < 8; ++k) {
    threads.emplace_back([&, k] {
      converter c(t);
      converter d(later);
      for (std::size_t i = k; i < inputs.size(); i += 8) {
        source from = source::memory(inputs[i]);
        sink to = sink::memory(&got[i]);
        c.run(from, to);
        std::size_t at = 0;
        source piece = source::callback([&](char* into, std::size_t room) -> std::ptrdiff_t {
          const std::size_t n = std::min(room, inputs[i].size() - at);
          std::copy_n(inputs[i].data() + at, n, into);
          at += n;
          return static_cast<std::ptrdiff_t>(n);
        });
        source whole = source::memory(inputs[i]);
        sink tolater = sink::memory(&gotlater[i]);
        d.run(k % 2 == 0 ? whole : piece, tolater);
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    EXPECT_EQ(got[i], expected[i]) << i;
    EXPECT_EQ(gotlater[i], expected[i]) << i;
  }
}

TEST(api, TraceShowsEveryDecisionWithItsPatternLine) {
  const tables t = tables::fromtext(kTable);
  std::vector<decision> steps;
  std::vector<std::string> written;
  runoptions run;
  run.ontrace = [&](const decision& d) {
    steps.push_back(d);
    written.emplace_back(d.written);
  };
  std::string out;
  source from = source::memory("abqa");
  sink to = sink::memory(&out);
  converter(t).run(from, to, run);
  ASSERT_EQ(steps.size(), 3u);
  EXPECT_EQ(steps[0].patternline, 2);
  EXPECT_EQ(steps[0].length, 2u);
  EXPECT_EQ(written[0], "<ab>");
  EXPECT_FALSE(steps[1].matched);
  EXPECT_EQ(steps[1].column, 3);
  EXPECT_EQ(written[2], "A");
  EXPECT_EQ(out, "<ab>qA");
}

TEST(api, CheckFindsWhatVelkReportsAtItsPlace) {
  const tables t = tables::fromtext(
      "@rpatterns 0\n\"a\" p \"A\"\n\"!\" e \"bang\"\n\"\\hE2\" e \"unmapped\"\n\"\\h98\" f\n"
      "\"\\h83\" f\n\"<>\" e \"pair\"\n");
  source from = source::memory("a\xC3\xA9!\xE2\x98\x83<>\n");
  const checkresult r = check(t, from);
  ASSERT_EQ(r.findings.size(), 5u);
  EXPECT_EQ(r.findings[0].text, "illegal character U+00E9 '\xC3\xA9'");
  EXPECT_EQ(r.findings[0].column, 2);
  // An "e" pattern's finding names what it matched, and where, as an illegal character's does:
  // a match that ends inside a UTF-8 character (its lead byte) by the whole character.
  const struct {
    std::string bytes, character, text;
    long long column, charcolumn, patternline;
  } matches[] = {
      {"!", "'!'", "bang: '!' (velk.pat:3)", 4, 3, 3},
      {"\xE2", "U+2603 '\xE2\x98\x83'", "unmapped: U+2603 '\xE2\x98\x83' (velk.pat:4)", 5, 4, 4},
      {"<>", "\"<>\"", "pair: \"<>\" (velk.pat:7)", 8, 5, 7},
  };
  for (std::size_t k = 0; k < std::size(matches); ++k) {
    SCOPED_TRACE(matches[k].text);
    const finding& f = r.findings[k + 1];
    EXPECT_EQ(f.what, finding::errorpattern);
    EXPECT_EQ(f.bytes, matches[k].bytes);
    EXPECT_EQ(f.character, matches[k].character);
    EXPECT_EQ(f.text, matches[k].text);
    EXPECT_EQ(f.column, matches[k].column);
    EXPECT_EQ(f.charcolumn, matches[k].charcolumn);
    EXPECT_EQ(f.patternline, matches[k].patternline);
  }
  EXPECT_EQ(r.findings[4].character, "\\h0A");
  EXPECT_EQ(r.findings[4].charcolumn, 7);
  EXPECT_EQ(r.fired, (std::vector<long long>{1, 1, 1, 1, 1, 1}));
}

}  // namespace
}  // namespace velk
