// Micro-benchmarks of the tree search and of the translation loop on in-memory streams. Build
// with the "bench" preset; run build/bench/bench/velk_benchmarks.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "tableindex.h"
#include "testing/support.h"
#include "velk.h"

namespace velk {
namespace {

// A table of `count` patterns of 1-4 letters over a small alphabet, each replaced by a short
// text, and a text made of them.
struct workload {
  std::vector<std::string> patterns;
  std::vector<std::string> actions;
  std::string text;
};

workload dense(std::size_t count, std::size_t textsize) {
  std::mt19937 random(42);
  const std::string letters = "aeiouknstmrhgdbpy";
  workload w;
  while (w.patterns.size() < count) {
    std::string p(1 + random() % 4, ' ');
    for (char& c : p) c = letters[random() % letters.size()];
    w.patterns.push_back(p);
    w.actions.push_back("p" + p + p);
  }
  while (w.text.size() < textsize) w.text += w.patterns[random() % w.patterns.size()];
  return w;
}

void loadtable(const workload& w) {
  pat[0] = patterntree{nullptr, 0};  // the old nodes stay where they are, never freed
  for (std::size_t i = 0; i < w.patterns.size(); ++i) {
    PSTinsert(&pat[0].t, w.patterns[i].c_str(), w.actions[i].c_str());
  }
}

void BM_PSTmatch(benchmark::State& state) {
  const workload w = dense(static_cast<std::size_t>(state.range(0)), 1 << 16);
  loadtable(w);
  std::size_t at = 0;
  for (auto _ : state) {
    int length = 0;
    char window[51];
    std::memcpy(window, w.text.data() + at, 50);
    window[50] = '\0';
    benchmark::DoNotOptimize(PSTmatch(pat[0].t, window, &length));
    at = (at + static_cast<std::size_t>(length == 0 ? 1 : length)) % (w.text.size() - 64);
  }
}
BENCHMARK(BM_PSTmatch)->Arg(200)->Arg(100000);

void BM_indexmatch(benchmark::State& state) {
  const workload w = dense(static_cast<std::size_t>(state.range(0)), 1 << 16);
  loadtable(w);
  tableindex index{};
  buildtableindex(pat[0].t, &index);
  std::size_t at = 0;
  for (auto _ : state) {
    std::size_t length = 0;
    benchmark::DoNotOptimize(indexmatch(index, w.text.data() + at, 50, &length));
    at = (at + (length == 0 ? 1 : length)) % (w.text.size() - 64);
  }
}
BENCHMARK(BM_indexmatch)->Arg(200)->Arg(100000);

// The whole loop: a dense table over 16 MiB held in a temporary file, written to /dev/null.
void BM_translate(benchmark::State& state) {
  const workload w = dense(200, std::size_t{16} << 20);
  loadtable(w);
  const int input = testing::memoryinput(w.text);
  outfile = open("/dev/null", O_WRONLY);
  preparetranslation();
  for (auto _ : state) {
    lseek(input, 0, SEEK_SET);
    infile = input;
    resetinput();
    velk();
    flushoutput();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * w.text.size()));
  close(outfile);
  close(input);
  outfile = infile = -1;
}
BENCHMARK(BM_translate)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velk
