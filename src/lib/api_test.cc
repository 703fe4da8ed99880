// The library's edge: loading, sources and sinks of every kind, errors, reuse and sharing.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <random>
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

// What a run shows of itself, chunk by chunk: the output written by the time each chunk after
// the first is asked for (or pushed), every report with the output written when it came, and
// the error that stopped it.
struct chunkedrun {
  std::string out;
  std::vector<std::size_t> outbefore;  // the output written when chunk k + 1 is asked for
  std::vector<std::string> reports;
  std::string stopped;
};

std::string shown(const report& r, std::size_t written) {
  return std::to_string(static_cast<int>(r.kind)) + " " + std::to_string(r.table) + " " +
         std::to_string(r.offset) + " " + std::to_string(r.line) + ":" + std::to_string(r.column) +
         ":" + std::to_string(r.charcolumn) + " near " + std::to_string(r.nearline) + " [" +
         r.bytes + "] line " + std::to_string(r.patternline) + " " + r.message + " after " +
         std::to_string(written);
}

// velk reading a pipe that gives the chunks one at a time: a source that waits.
chunkedrun pulled(const tables& t, const std::vector<std::string>& chunks) {
  chunkedrun r;
  std::size_t k = 0;
  std::size_t at = 0;
  source from = source::callback([&](char* to, std::size_t room) -> std::ptrdiff_t {
    if (at == chunks[k].size()) {
      if (k + 1 == chunks.size()) return 0;
      ++k;
      at = 0;
      r.outbefore.push_back(r.out.size());
    }
    const std::size_t n = std::min(room, chunks[k].size() - at);
    std::copy_n(chunks[k].data() + at, n, to);
    at += n;
    return static_cast<std::ptrdiff_t>(n);
  });
  sink to = sink::memory(&r.out);
  runoptions options;
  options.onreport = [&](const report& rep) { r.reports.push_back(shown(rep, r.out.size())); };
  try {
    converter(t).run(from, to, options);
  } catch (const error& e) {
    r.stopped = std::to_string(e.status()) + " " + e.what() + std::to_string(e.where().offset);
  }
  return r;
}

// The same chunks pushed, with the pending input checked after each.
chunkedrun pushed(const tables& t, const std::vector<std::string>& chunks) {
  chunkedrun r;
  sink to = sink::memory(&r.out);
  runoptions options;
  options.onreport = [&](const report& rep) { r.reports.push_back(shown(rep, r.out.size())); };
  converter c(t);
  c.begin(to, options);
  std::string given;
  try {
    for (std::size_t k = 0; k < chunks.size(); ++k) {
      if (k > 0 && !c.ended()) r.outbefore.push_back(r.out.size());
      c.push(chunks[k]);
      given += chunks[k].substr(0, chunks[k].find('\0'));
      if (c.ended()) continue;
      EXPECT_LT(c.pending().size(), kWindowSize);
      EXPECT_EQ(c.decided() + static_cast<long long>(c.pending().size()),
                static_cast<long long>(given.size()));
      EXPECT_EQ(given.substr(given.size() - c.pending().size()), c.pending());
      if (given.find('\0') != std::string::npos) ADD_FAILURE() << "read past a zero byte";
    }
    c.end();
  } catch (const error& e) {
    r.stopped = std::to_string(e.status()) + " " + e.what() + std::to_string(e.where().offset);
  }
  EXPECT_TRUE(c.ended());
  return r;
}

// A conversion fed chunk by chunk decides what velk reading a pipe decides before each read: the
// same output by then, the same reports at the same places and in the same order among the
// output, the same end. Random tables of every kind of action (pass-through codes whose comments
// and control words run on past a chunk, switches, restrictive tables, messages, codes that
// stop the run), random inputs and random cuts.
TEST(api, PushedChunksDecideWhatAPipeDecides) {
  std::mt19937 random(35);
  const std::string alphabet = "ab%\\\n \xE9\xA9x";
  const std::string codes = "ppppp0123fecstTfp!";
  auto text = [&](std::size_t most) { return testing::randomtext(random, alphabet, most); };
  for (int round = 0; round < 300; ++round) {
    SCOPED_TRACE(round);
    testing::patternfile patfile;
    for (int table = 0; table < 4; ++table) {
      patfile.restrict(table, random() % 4 == 0);
      for (std::size_t i = random() % 12; i > 0; --i) {
        std::string action = text(3);
        action.insert(action.begin(), codes[random() % codes.size()]);
        patfile.add(table, text(round % 3 == 0 ? 60 : 4), action);
      }
    }
    const tables t = tables::fromtext(patfile.text());
    std::string input = text(round < 280 ? 300 : 5000);
    if (round % 13 == 0) input.insert(random() % (input.size() + 1), 1, '\0');
    std::vector<std::string> chunks;
    for (std::size_t at = 0; at < input.size();) {
      const std::size_t n = 1 + random() % (round % 4 == 0 ? 100 : 7);
      chunks.push_back(input.substr(at, n));
      at += n;
    }
    if (chunks.empty()) chunks.emplace_back();
    const chunkedrun want = pulled(t, chunks);
    const chunkedrun got = pushed(t, chunks);
    ASSERT_EQ(got.out, want.out);
    ASSERT_EQ(got.outbefore, want.outbefore);
    ASSERT_EQ(got.reports, want.reports);
    ASSERT_EQ(got.stopped, want.stopped);
    if (input.find('\0') == std::string::npos && want.stopped.empty()) {
      std::vector<report> whole;
      ASSERT_EQ(got.out, t.convert(input, &whole));
      ASSERT_EQ(got.reports.size(), whole.size());
      for (std::size_t i = 0; i < whole.size(); ++i) {
        ASSERT_EQ(got.reports[i].substr(0, got.reports[i].rfind(" after ")),
                  shown(whole[i], 0).substr(0, shown(whole[i], 0).rfind(" after ")));
      }
    }
  }
}

// What a keystroke decides comes out at once, also in a table other than 0 and inside a
// comment or a control word that goes on into the next chunk.
TEST(api, PushedChunksGiveTheirOutputAtOnce) {
  const tables t = tables::fromtext(
      "\"$\" 1 \"<\"\n\"%\" c\n@patterns 1\n\"$\" 0 \">\"\n\"kh\" p \"x\"\n\"k\" p \"c\"\n\"\\\\\" "
      "t\n");
  std::string out;
  sink to = sink::memory(&out);
  std::vector<report> heard;
  runoptions options;
  options.onreport = [&](const report& r) { heard.push_back(r); };
  converter c(t);
  c.begin(to, options);
  const struct {
    std::string chunk, out, pending;
  } steps[] = {
      {"$k", "<", "k"},
      {"h", "<x", ""},
      {"k", "<x", "k"},
      {"a\\al", "<xca\\al", ""},
      {"pha ", "<xca\\alpha ", ""},
      {"$% a com", "<xca\\alpha >% a com", ""},
      {"ment\n$kk", "<xca\\alpha >% a comment\n<c", "k"},
  };
  for (const auto& step : steps) {
    c.push(step.chunk);
    EXPECT_EQ(out, step.out) << step.chunk;
    EXPECT_EQ(c.pending(), step.pending) << step.chunk;
  }
  EXPECT_FALSE(c.ended());
  EXPECT_TRUE(heard.empty());
  c.end();
  EXPECT_EQ(out, "<xca\\alpha >% a comment\n<cc");
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].message, "Warning: mode = 1 at end of file\n");
  EXPECT_EQ(heard[0].line, 2);
  EXPECT_TRUE(c.ended());
  c.push("more");
  EXPECT_EQ(out, "<xca\\alpha >% a comment\n<cc") << "nothing is read after the end";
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
  EXPECT_LT(pulled, 100000 + 4 * (detail::kChunkSize + detail::kPushbackSize));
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

// A large table other than table 0 is indexed by the first conversion that enters it: eight
// threads that enter it at once, sharing one tables, translate as one conversion does on tables
// of their own, reports and all (the thread sanitizer watches the building).
TEST(api, ThreadsEnterATableIndexedWhenFirstEntered) {
  testing::patternfile file;
  std::mt19937 random(7);
  for (int table = 0; table < 2; ++table) {
    for (int i = 0; i < 600; ++i) {
      file.add(table, testing::randomtext(random, "abcd", 6),
               std::string("p").append(std::to_string(table * 1000 + i)));
    }
  }
  file.add(0, "<", "1<");
  file.add(1, ">", "0>");
  file.add(1, "!", "e!");
  std::vector<std::string> inputs(16);
  for (std::string& input : inputs) input = testing::randomtext(random, "abcd<>!\n", 50000);
  std::vector<std::string> expected(inputs.size());
  std::vector<std::string> expectedreports(inputs.size());
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    std::vector<report> reports;
    expected[i] = tables::fromtext(file.text()).convert(inputs[i], &reports);
    for (const report& r : reports) expectedreports[i] += r.message;
  }
  const tables shared = tables::fromtext(file.text());
  std::vector<std::string> got(inputs.size());
  std::vector<std::string> gotreports(inputs.size());
  std::vector<std::thread> threads;
  for (std::size_t k = 0; k < 8; ++k) {
    threads.emplace_back([&, k] {
      for (std::size_t i = k; i < inputs.size(); i += 8) {
        std::vector<report> reports;
        got[i] = shared.convert(inputs[i], &reports);
        for (const report& r : reports) gotreports[i] += r.message;
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    EXPECT_EQ(got[i], expected[i]) << i;
    EXPECT_EQ(gotreports[i], expectedreports[i]) << i;
  }
}

// A scratch directory of the test's own, removed with what it holds when it goes.
struct scratchdir {
  std::string name;
  scratchdir() {
    char pattern[] = "/tmp/velk-api-XXXXXX";
    name = mkdtemp(pattern);
  }
  ~scratchdir() { std::filesystem::remove_all(name); }
  scratchdir(const scratchdir&) = delete;
  scratchdir& operator=(const scratchdir&) = delete;
  std::string operator/(const std::string& file) const { return name + "/" + file; }
};

void writefile(const std::string& name, const std::string& text) {
  std::FILE* f = std::fopen(name.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fwrite(text.data(), 1, text.size(), f);
  std::fclose(f);
}

std::string readfile(const std::string& name) {
  std::string text;
  std::FILE* f = std::fopen(name.c_str(), "rb");
  if (f == nullptr) return "(none)";
  for (int c = std::getc(f); c != EOF; c = std::getc(f)) text += static_cast<char>(c);
  std::fclose(f);
  return text;
}

// A name is opened by name, with the conversion's own descriptor: whatever the application
// does with descriptors of its own on the same files, the output is the whole translation.
TEST(api, NamesAreOpenedByName) {
  const scratchdir dir;
  const tables t = tables::fromtext("\"a\" p \"A\"\n\"aa\" p \"<aa>\"\n");
  std::string input;
  while (input.size() < 100000) input += "banana and a cabana\n";
  writefile(dir / "in", input);
  const std::string want = t.convert(input);
  // The application has read part of the input through a descriptor of its own.
  const int mine = open((dir / "in").c_str(), O_RDONLY | O_CLOEXEC);
  char skipped[1000];
  ASSERT_EQ(::read(mine, skipped, sizeof skipped), static_cast<ssize_t>(sizeof skipped));
  convertfile(t, dir / "in", dir / "out");
  EXPECT_TRUE(readfile(dir / "out") == want);
  EXPECT_EQ(lseek(mine, 0, SEEK_CUR), 1000);  // its descriptor is left as it was
  // An output the application holds open, past what it wrote there, is the translation alone.
  const int held = open((dir / "held").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  ASSERT_EQ(::write(held, "written before\n", 15), 15);
  convertfile(t, dir / "in", dir / "held");
  EXPECT_TRUE(readfile(dir / "held") == want);
  close(held);
  // Sixteen threads converting the one input at once, as the application holds it open.
  std::vector<std::thread> threads;
  threads.reserve(16);
  std::vector<int> failed(16, 0);
  for (int k = 0; k < 16; ++k) {
    threads.emplace_back([&, k] {
      runoptions one;
      one.parallel.threads = 1;
      try {
        convertfile(t, dir / "in", dir / ("out" + std::to_string(k)),
                    k % 2 == 0 ? one : runoptions{});
      } catch (const error&) {
        failed[static_cast<std::size_t>(k)] = 1;
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (int k = 0; k < 16; ++k) {
    EXPECT_EQ(failed[static_cast<std::size_t>(k)], 0) << k;
    EXPECT_TRUE(readfile(dir / ("out" + std::to_string(k))) == want) << k;
  }
  close(mine);
}

// A name holding a zero byte would be cut there by the system, and name another file: it is
// refused, and that other file is left alone.
TEST(api, NamesWithAZeroByteAreRefused) {
  const scratchdir dir;
  writefile(dir / "t.pat", "\"a\" p \"A\"\n");
  writefile(dir / "in", "banana\n");
  writefile(dir / "victim", "precious\n");
  const tables t = tables::fromfile(dir / "t.pat");
  const std::string zeroed = dir / std::string("victim\0.new", 11);
  try {
    convertfile(t, dir / "in", zeroed);
    ADD_FAILURE() << "an output name with a zero byte was taken";
  } catch (const error& e) {
    EXPECT_EQ(e.status(), kExitFile);
    EXPECT_EQ(std::string(e.what()),
              "velk: can't create " + (dir / "victim") + "\\0.new: the name holds a zero byte\n");
  }
  EXPECT_EQ(readfile(dir / "victim"), "precious\n");
  for (const std::string& name : {dir / std::string("in\0x", 4), dir / std::string("t.pat\0", 6)}) {
    try {
      if (name.find("t.pat") != std::string::npos) {
        tables::fromfile(name);
      } else {
        convertfile(t, name, dir / "out");
      }
      ADD_FAILURE() << "an input name with a zero byte was taken";
    } catch (const error& e) {
      EXPECT_EQ(e.status(), kExitFile);
      EXPECT_NE(std::string(e.what()).find(": the name holds a zero byte\n"), std::string::npos);
    }
  }
  EXPECT_EQ(readfile(dir / "out"), "(none)");
}

// A pattern file is read as it comes: from a pipe whose writer stays open, a line that stops
// velk stops it at once, not once the writer has gone; and lint reads a source a block at a
// time, in order.
TEST(api, PatternFilesAreReadAsTheyCome) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  ASSERT_EQ(::write(fds[1], "\"a\" p \"A\"\n@bogus\n", 18), 18);
  // Only if reading waits for the writer's end does the guard close it, at last.
  std::mutex m;
  std::condition_variable changed;
  bool done = false;
  bool closedbyguard = false;
  std::thread guard([&] {
    std::unique_lock<std::mutex> lock(m);
    if (!changed.wait_for(lock, std::chrono::seconds(20), [&] { return done; })) {
      closedbyguard = true;
      close(fds[1]);
    }
  });
  try {
    tables::fromdescriptor(fds[0], "pipe");
    ADD_FAILURE() << "an unknown command was taken";
  } catch (const error& e) {
    EXPECT_EQ(e.status(), kExitUsage);
    EXPECT_EQ(std::string(e.what()), "Error: unknown command bogus\n");
    EXPECT_EQ(e.where().line, 2);
  }
  {
    const std::lock_guard<std::mutex> lock(m);
    done = true;
  }
  changed.notify_all();
  guard.join();
  EXPECT_FALSE(closedbyguard) << "the pattern file was read to its end before it was parsed";
  if (!closedbyguard) close(fds[1]);
  close(fds[0]);

  bool errors = false;
  bool readfailed = true;
  std::size_t at = 0;
  const std::string text = std::string(300000, '\n') + "\"a\" p \"A\"\n\"a\" p \"B\"\n";
  source lines = source::callback([&](char* to, std::size_t room) -> std::ptrdiff_t {
    const std::size_t n = std::min({room, text.size() - at, std::size_t{1000}});
    std::copy_n(text.data() + at, n, to);
    at += n;
    return static_cast<std::ptrdiff_t>(n);
  });
  const std::vector<diagnostic> found = lint(lines, &errors, &readfailed);
  ASSERT_EQ(found.size(), 1U);
  EXPECT_EQ(found[0].line, 300002);
  EXPECT_EQ(found[0].text, "duplicate pattern in table 0: the definition at line 300001 wins");
  EXPECT_FALSE(readfailed);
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
// A table that reads 8-bit text into UTF-8 warns of an input that is UTF-8 already: only of one
// whose every non-ASCII byte belongs to a valid character, pieces of the input however cut.
TEST(api, CheckTellsUTF8InputToAnEightBitTableOnlyWhenItIsValid) {
  std::string patfile;
  for (int c = 0x80; c <= 0xFF; ++c) {
    char escaped[8];
    std::snprintf(escaped, sizeof escaped, "\\h%02X", c);
    patfile += std::string("\"") + escaped + "\" p \"" + static_cast<char>(0xC0 | (c >> 6)) +
               static_cast<char>(0x80 | (c & 0x3F)) + "\"\n";
  }
  const tables t = tables::fromtext(patfile);
  const struct {
    std::string input;
    bool warned;
  } cases[] = {
      {"caf\xC3\xA9 \xF0\x9F\x98\x80 \xE2\x82\xAC\n", true},
      {"ascii only\n", false},
      {"caf\xC3\xA9\xC3", false},         // cut short at the end
      {"\xE0\x80\x80 overlong", false},   // an overlong form
      {"\xED\xA0\x80 surrogate", false},  // a surrogate
      {"\xF4\x90\x80\x80 past", false},   // past U+10FFFF
      {"\xC3\xA9\x80 stray", false},      // a continuation byte too many
      {"\xF0\x9F\x98\x80\x80", false},    // one past the longest character
      {"caf\xE9 latin-1", false},
  };
  for (const auto& c : cases) {
    for (const std::size_t piece : {std::size_t{1}, std::size_t{3}, std::size_t{1000}}) {
      std::size_t at = 0;
      source from = source::callback([&](char* to, std::size_t room) -> std::ptrdiff_t {
        const std::size_t n = std::min({room, piece, c.input.size() - at});
        std::copy_n(c.input.data() + at, n, to);
        at += n;
        return static_cast<std::ptrdiff_t>(n);
      });
      bool warned = false;
      for (const finding& f : check(t, from).findings) {
        warned = warned || f.text.find("UTF-8 already") != std::string::npos;
      }
      EXPECT_EQ(warned, c.warned) << quotedtext(c.input) << " in pieces of " << piece;
    }
  }
}

}  // namespace velk
