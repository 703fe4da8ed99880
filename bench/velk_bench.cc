// Micro-benchmarks of the index, of loading, and of conversions through the library: memory to
// memory, and many inputs on many threads sharing one tables. Build with the "bench" preset;
// run build/bench/bench/velk_benchmarks.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <thread>
#include <vector>

#include "tableindex.h"
#include "testing/support.h"
#include "velk/velk.hpp"

namespace velk::detail {
namespace {

// A pattern file of `count` patterns of 1-4 letters over a small alphabet, each replaced by a
// short text, and a text made of them.
struct workload {
  std::string patfile;
  std::vector<std::string> patterns;
  std::string text;
};

workload dense(std::size_t count, std::size_t textsize) {
  std::mt19937 random(42);
  const std::string letters = "aeiouknstmrhgdbpy";
  workload w;
  testing::patternfile file;
  while (w.patterns.size() < count) {
    std::string p(1 + random() % 4, ' ');
    for (char& c : p) c = letters[random() % letters.size()];
    w.patterns.push_back(p);
    file.add(0, p, std::string("p").append(p).append(p));
  }
  w.patfile = file.text();
  while (w.text.size() < textsize) w.text += w.patterns[random() % w.patterns.size()];
  return w;
}

void BM_indexmatch(benchmark::State& state) {
  const workload w = dense(static_cast<std::size_t>(state.range(0)), 1 << 16);
  patternset set = testing::storedpatterns(w.patfile);
  tableindex index{};
  buildtableindex(patternsof(set, 0), &index);
  std::size_t at = 0;
  for (auto _ : state) {
    std::size_t length = 0;
    benchmark::DoNotOptimize(indexmatch(index, w.text.data() + at, 50, &length));
    at = (at + (length == 0 ? 1 : length)) % (w.text.size() - 64);
  }
  releasetableindex(&index);
}
BENCHMARK(BM_indexmatch)->Arg(200)->Arg(100000);

// Reading and compiling a pattern file of 100,000 patterns.
void BM_load(benchmark::State& state) {
  const workload w = dense(100000, 0);
  for (auto _ : state) benchmark::DoNotOptimize(tables::fromtext(w.patfile));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * w.patfile.size()));
}
BENCHMARK(BM_load)->Unit(benchmark::kMillisecond);

// The whole loop, from memory to memory: a dense table over 16 MiB.
void BM_translate(benchmark::State& state) {
  const workload w = dense(200, std::size_t{16} << 20);
  const tables t = tables::fromtext(w.patfile);
  converter c(t);
  std::string out;
  out.reserve(w.text.size() * 3);
  for (auto _ : state) {
    out.clear();
    source from = source::memory(w.text);
    sink to = sink::memory(&out);
    c.run(from, to);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * w.text.size()));
  state.SetLabel(t.machinery(0));  // what the figure measures
}
BENCHMARK(BM_translate)->Unit(benchmark::kMillisecond);

// N inputs of 16 MiB on N threads at once, one converter each, all sharing one tables: the
// bytes per second should grow with N up to the machine's cores.
void BM_threads(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  const workload w = dense(200, std::size_t{16} << 20);
  const tables t = tables::fromtext(w.patfile);
  for (auto _ : state) {
    std::vector<std::thread> threads;
    for (std::size_t k = 0; k < n; ++k) {
      threads.emplace_back([&] {
        converter c(t);
        std::string out;
        source from = source::memory(w.text);
        sink to = sink::memory(&out);
        c.run(from, to);
        benchmark::DoNotOptimize(out.data());
      });
    }
    for (std::thread& thread : threads) thread.join();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * n * w.text.size()));
  state.SetLabel(t.machinery(0));
}
BENCHMARK(BM_threads)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace velk::detail
