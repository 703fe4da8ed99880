// One large input on several cores (parallel.h). Tested by parallel_test.cc, against the
// sequential translation of inputs and tables made to defeat it, and under the thread
// sanitizer; by tests/edges/threads-under-limits.sh under limits of memory and threads.
//
// The input is cut into stretches, each translated on its own thread from its first byte as if
// a decision began there. That guess may be wrong: the true decisions may straddle the cut.
// Each stretch's run goes on a little past its end, recording where its last decisions begin,
// and the next stretch's run records where its first decisions begin; the output of one hands
// over to the other's at the first place both have, by the hand-over's rule (translator.h,
// recordplan), which the translator keeps. The stretches' runs and their join are split.h's,
// which a driver of one's own shares (velk/split.hpp): stretch 0 starts where the input starts,
// so it is true, and each stretch is true from its hand-over on. Where no common place turns up
// within the records, the rest of the input is translated in one run from the last true
// decision; so it is too when the file has grown past the size it had when the run began, so
// that a growing file is followed in constant memory, as one run follows it.
//
// Memory is bounded and taken before anything is written: a few stretches more than threads
// are in flight, each with an output buffer that holds what its run can write at most (a
// replacement writes at most `expansion` bytes for each byte it consumes, so a table whose
// texts are long gets shorter stretches), and record buffers that hold the decisions of its
// ends. No allocation happens once the threads run.
#include "parallel.h"

#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>

#include "split.h"
#include "translator.h"

namespace velk::detail {
namespace {

// The smallest input worth cutting, and the size of a stretch (1 MiB keeps the memory in
// flight small; larger ones gained nothing).
constexpr long long kLeast = std::int64_t{8} << 20;
constexpr long long kStretch = std::int64_t{1} << 20;
// The first stretches are smaller, growing with the input taken, so that writing begins soon.
constexpr long long kFirstStretch = std::int64_t{1} << 17;
// What a stretch's output buffer may take: tables that write long texts get shorter stretches,
// down to the shortest.
constexpr long long kOutputBudget = std::int64_t{2} << 20;
constexpr long long kShortestStretch = 1024;
// Stretches in flight beyond one for each thread: the writer's, and a few ready ahead.
constexpr unsigned kSpareStretches = 4;

// The most bytes a decision of table 0 writes for each byte it consumes (at least 1: a byte no
// pattern matches is copied).
long long expansion(const compiledtables& t) {
  long long most = 1;
  const tablepatterns patterns = patternsof(t.patterns, 0);
  for (std::size_t k = 0; k < patterns.count; ++k) {
    const auto text = static_cast<long long>(std::strlen(patterns.action(k) + 1));
    const auto length = static_cast<long long>(patterns.length(k));
    most = std::max(most, (text + length - 1) / length);
  }
  return most;
}

// A stretch in flight: what its run found, and its output. Its buffers are allocated once,
// when the run is prepared, and serve one stretch after another.
struct slot {
  stretch facts;       // its place, what its run found, its records (reserved)
  std::string output;  // reserved for the most its run can write
  bool done = false;
};

}  // namespace

// The conversion of one input on several threads.
class splitrun {
 public:
  splitrun(const velk::tables& t, int fd, long long start, long long size, long long stretch)
      : tables_(t), file_{fd, start}, size_(size) {
    graduated_ = stretch <= 0;
    stretchsize_ = stretch > 0 ? stretch : kStretch;
    expansion_ = expansion(t.compiled());
    if (graduated_) {
      while (stretchsize_ > kShortestStretch && outputroom(stretchsize_) > kOutputBudget) {
        stretchsize_ /= 2;
      }
    }
    reach_.overlap = std::min(kOverlap, stretchsize_ / 2);
    reach_.lead = std::min(kLead, stretchsize_ / 4);
  }

  splitrun(const splitrun&) = delete;
  splitrun& operator=(const splitrun&) = delete;
  ~splitrun() { stop(); }

  // Allocates what `threads` threads need and starts as many as can be had; false when fewer
  // than two could, and the input is better translated in one run. Throws nothing.
  bool prepare(unsigned threads) {
    try {
      rest_ = std::make_unique<translator>(tables_);
      translators_.reserve(threads);
      for (unsigned k = 0; k < threads; ++k)
        translators_.push_back(std::make_unique<translator>(tables_));
    } catch (const std::bad_alloc&) {
      // As many threads as there are translators.
    }
    if (rest_ == nullptr || translators_.size() < 2) return false;
    if (!allocatestretches(static_cast<unsigned>(translators_.size()) + kSpareStretches)) {
      return false;
    }
    // The automata a run of this size uses are built now, not by the first worker to ask.
    tables_.compiled().automatafor(size_);
    return startworkers();
  }

  runresult run(sink& to) {
    const runresult result = stitch(to);
    stop();
    return result;
  }

  // What one run reports of a zero byte that ended the input, once the run is over.
  std::optional<report> zeroreport() const { return join_.zeroreport(); }

 private:
  // The most a stretch's run of a stretch of `length` bytes can write.
  long long outputroom(long long length) const {
    return expansion_ * (length + std::min(kOverlap, length / 2) + kMargin);
  }

  // The stretches in flight, each with its buffers; fewer where memory runs out. False when
  // fewer than two could be had.
  bool allocatestretches(unsigned wanted) {
    const auto room = static_cast<std::size_t>(outputroom(stretchsize_));
    try {
      slots_.reserve(wanted);
      while (slots_.size() < wanted) {
        slot s;
        s.output.reserve(room);
        reserverecords(s.facts, reach_);
        slots_.push_back(std::move(s));
      }
    } catch (const std::bad_alloc&) {
      // As many stretches in flight as there is memory for.
    }
    return slots_.size() >= 2;
  }

  // Starts a worker for each translator, as many as the system lets start; false when fewer
  // than two did (those that did are stopped).
  bool startworkers() {
    workers_.reserve(translators_.size());
    for (std::unique_ptr<translator>& t : translators_) {
      try {
        workers_.emplace_back([this, tr = t.get()] { work(*tr); });
      } catch (const std::system_error&) {
        break;  // no more threads to be had
      } catch (const std::bad_alloc&) {
        break;
      }
    }
    if (workers_.size() >= 2) return true;
    stop();
    return false;
  }

  // Stops the workers once they have finished the stretch at hand, and joins them.
  void stop() {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
    }
    room_.notify_all();
    for (std::thread& w : workers_) w.join();
    workers_.clear();
  }

  slot& slotat(std::size_t k) { return slots_[(head_ + k) % slots_.size()]; }

  // Each worker takes the next stretch to translate, in order, while there is room in flight.
  void work(translator& t) {
    for (;;) {
      slot* s = nullptr;
      {
        std::unique_lock<std::mutex> lock(mutex_);
        room_.wait(lock, [&] { return stopping_ || (!exhausted_ && taken_ < slots_.size()); });
        if (stopping_) return;
        s = &slotat(taken_++);
        s->done = false;
        s->output.clear();
        s->facts.begin = nextbegin_;
        s->facts.end = std::min(size_, nextbegin_ + nextsize());
        nextbegin_ = s->facts.end;
        if (s->facts.end >= size_) exhausted_ = true;
      }
      // Its output buffer holds the most its run can write: the run allocates nothing.
      sink into = sink::memory(&s->output);
      runstretch(t, file_, size_, reach_, s->facts, into);
      {
        const std::lock_guard<std::mutex> lock(mutex_);
        s->done = true;
        if (s->facts.endsinput) exhausted_ = true;
      }
      done_.notify_one();
    }
  }

  // The size of the next stretch to take: as much as has been taken so far, between the first
  // stretch's size and the chosen one.
  long long nextsize() const {
    if (!graduated_) return stretchsize_;
    return std::clamp(nextbegin_, std::min(kFirstStretch, stretchsize_), stretchsize_);
  }

  // Waits for stretch `k` (counted from the first still in flight) to be translated.
  slot* wait(std::size_t k) {
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [&] { return k < taken_ && slotat(k).done; });
    return &slotat(k);
  }

  // Lets go of the first stretch in flight, once its output is written.
  void release() {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      head_ = (head_ + 1) % slots_.size();
      --taken_;
    }
    room_.notify_one();
  }

  // Writes the stretches' outputs in order, each from where the one before hands over to it.
  runresult stitch(sink& to) {
    runresult result;
    for (;;) {
      slot* s = wait(0);
      // A stretch that grew has no hand-over: the rest follows the file in one run.
      const bool follows = !s->facts.endsinput && !s->facts.grew;
      const piece p = join_.add(s->facts, follows ? &wait(1)->facts : nullptr);
      if (!write(to, s->output, p.from, p.to, &result)) return result;
      if (p.rest >= 0) return finishinonerun(to, p, &result);
      if (p.complete) {
        result.readfailed = join_.readfailed();
        result.consumed = join_.consumed();
        return result;
      }
      release();
    }
  }

  // No hand-over to the next stretch: the rest of the input, from the last true decision that
  // saw its whole window, is translated in one run.
  runresult finishinonerun(sink& to, const piece& p, runresult* result) {
    stop();  // the stretches ahead are of no use
    if (!runrest(*rest_, file_, p, reststretch_, to)) result->writefailed = true;
    join_.add(reststretch_, nullptr);
    result->readfailed = join_.readfailed();
    result->consumed = join_.consumed();
    return *result;
  }

  // Writes output[begin, end) to the sink; false when it failed.
  static bool write(sink& to, const std::string& output, long long begin, long long end,
                    runresult* result) {
    if (end <= begin) return true;
    if (!to.write(std::string_view(output).substr(static_cast<std::size_t>(begin),
                                                  static_cast<std::size_t>(end - begin)))) {
      result->writefailed = true;
      return false;
    }
    return true;
  }

  const velk::tables& tables_;
  stretchfile file_;  // the input, from where it begins in the file
  long long size_;    // of the input, as the file was when the run began
  long long stretchsize_ = 0;
  bool graduated_ = false;  // the first stretches smaller (no stretch size was asked for)
  long long expansion_ = 1;
  stretchreach reach_;  // kOverlap and kLead, or half and a quarter of a stretch when less
  std::vector<std::unique_ptr<translator>> translators_;  // one for each worker
  std::unique_ptr<translator> rest_;  // for what is translated in one run after all
  stretch reststretch_;               // ...and what it found
  std::vector<std::thread> workers_;

  std::mutex mutex_;
  // Workers wait for room among the stretches in flight; the writer, for the stretch it writes
  // next. Each is woken alone, by the one change it waits for.
  std::condition_variable room_;
  std::condition_variable done_;
  std::vector<slot> slots_;  // a ring: the stretches in flight begin at head_
  std::size_t head_ = 0;
  std::size_t taken_ = 0;  // stretches taken, and not yet written out
  long long nextbegin_ = 0;
  bool exhausted_ = false;
  bool stopping_ = false;

  stretchjoin join_;  // the writer's: the stretches written so far
};

preparedsplit::preparedsplit() = default;
preparedsplit::preparedsplit(std::unique_ptr<splitrun> run) : run_(std::move(run)) {}
preparedsplit::preparedsplit(preparedsplit&&) noexcept = default;
preparedsplit& preparedsplit::operator=(preparedsplit&&) noexcept = default;
preparedsplit::~preparedsplit() = default;

runresult preparedsplit::run(sink& to, const runoptions& options) {
  splitrun& split = *run_;
  const runresult result = split.run(to);
  // What one run says of a zero byte, after the output as there.
  if (const std::optional<report> r = split.zeroreport(); r && !result.writefailed) {
    if (options.onreport) options.onreport(*r);
  }
  return result;
}

unsigned usablethreads(unsigned most) {
  cpu_set_t set;
  CPU_ZERO(&set);
  unsigned cores = std::thread::hardware_concurrency();
  if (sched_getaffinity(0, sizeof set, &set) == 0) cores = static_cast<unsigned>(CPU_COUNT(&set));
  cores = std::max(cores, 1U);
  return most == 0 ? cores : std::min(cores, most);
}

preparedsplit preparesplit(const velk::tables& t, int fd, const runoptions& options) {
  struct stat s {};
  if (fstat(fd, &s) != 0 || !S_ISREG(s.st_mode) || options.ontrace) return {};
  const long long start = lseek(fd, 0, SEEK_CUR);
  const long long size = static_cast<long long>(s.st_size) - start;
  const unsigned threads = usablethreads(options.parallel.threads);
  const long long least = options.parallel.from > 0 ? options.parallel.from : kLeast;
  const tableplan& plan = t.compiled().planof(0);
  if (start < 0 || threads < 2 || size < least || !plan.splittable) return {};
  // A table its plan does not cut (one run keeps up with it) is cut when a stretch size is
  // asked for, as the tests do.
  if (!plan.cut && options.parallel.stretch == 0) return {};
  std::unique_ptr<splitrun> run;
  try {
    run = std::make_unique<splitrun>(t, fd, start, size, options.parallel.stretch);
  } catch (const std::bad_alloc&) {
    return {};
  }
  if (!run->prepare(threads)) return {};
  return preparedsplit(std::move(run));
}

}  // namespace velk::detail
