// One large input on several cores (parallel.h). Tested by parallel_test.cc, against the
// sequential translation of inputs and tables made to defeat it, and under the thread
// sanitizer.
//
// The input is cut into stretches, each translated on its own thread from its first byte as if
// a decision began there. That guess may be wrong: the true decisions may straddle the cut. But
// where the translation's only state is the place in the input (splittable), two translations
// that have a decision begin at the same place agree from there on. So each stretch's run goes
// on a little past its end, recording where its last decisions begin, and the next stretch's
// run records where its first decisions begin: the first place both have is where the output
// of one hands over to the other's. Stretch 0 starts where the input starts, so it is true,
// and each stretch is true from its hand-over on. Where no common place turns up within the
// records, the rest of the input is translated in one run from the last true decision.
#include "parallel.h"

#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <new>
#include <thread>

#include "actions.h"
#include "bytescan.h"
#include "reports.h"
#include "translator.h"

namespace velk::detail {
namespace {

// How far past its end a stretch's run goes, recording, and how far into a stretch its own
// first decisions are recorded: the hand-over must happen within it. A decision reads at most
// a window past where it begins, so two runs that differ at a cut agree again within a few
// windows for any table that is not built to defeat it. (At most half a stretch, so that a
// hand-over into a stretch comes before the one out of it.)
constexpr long long kOverlap = 4096;
// The records of a stretch's last decisions begin this far before its end (at most a quarter
// of a stretch), so that they hold the run's true decisions through the cut.
constexpr long long kLead = 256;
// The bytes read past the records, so that every recorded decision saw its whole window.
constexpr long long kMargin = static_cast<long long>(kWindowSize) + 64;

// The smallest input worth cutting, and the size of a stretch (1 MiB keeps the memory in
// flight small; larger ones gained nothing).
constexpr long long kLeast = std::int64_t{8} << 20;
constexpr long long kStretch = std::int64_t{1} << 20;
// The first stretches are smaller, growing with the input taken, so that writing begins soon.
constexpr long long kFirstStretch = std::int64_t{1} << 17;

// A stretch of the input and what its run made of it.
struct stretch {
  long long begin = 0;  // its first byte, from the start of the input
  long long end = 0;    // past its last byte (the next stretch's begin)
  bool last = false;    // nothing follows it: the input's end, a zero byte, a read error
  bool readfailed = false;
  long long zero = -1;     // where a zero byte ends the input, if in this stretch
  long long newlines = 0;  // in [begin, end), up to a zero byte
  std::string output;
  std::vector<boundary> first;  // its first decisions, from begin
  std::vector<boundary> final;  // its last ones, around end
  bool done = false;
  bool failed = false;  // no memory for it
};

// pread(2) of up to `n` bytes at `offset`, again after an interruption.
ssize_t preadall(int fd, char* to, std::size_t n, long long offset) {
  for (;;) {
    const ssize_t got = pread(fd, to, n, static_cast<off_t>(offset));
    if (got >= 0 || errno != EINTR) return got;
  }
}

// Reads what the file holds in [from, to) (to the file's end, when shorter) into `text`;
// false when reading failed, with what was read before kept.
bool readrange(int fd, long long from, long long to, std::string* text) {
  text->resize(static_cast<std::size_t>(to - from));
  std::size_t got = 0;
  while (got < text->size()) {
    const ssize_t n =
        preadall(fd, text->data() + got, text->size() - got, from + static_cast<long long>(got));
    if (n <= 0) {
      text->resize(got);
      return n == 0;
    }
    got += static_cast<std::size_t>(n);
  }
  return true;
}

// The place of byte `offset` of the input that begins at `start` in the file, on line `line`:
// its columns count from the line's beginning, found by reading back from it.
place placeinfile(int fd, long long start, long long offset, long long line) {
  constexpr long long kBlock = 65536;
  std::string block;
  long long linestart = start;
  for (long long to = start + offset; to > start && linestart == start;) {
    const long long from = std::max(start, to - kBlock);
    if (!readrange(fd, from, to, &block)) break;
    if (const std::size_t newline = block.rfind('\n'); newline != std::string::npos) {
      linestart = from + static_cast<long long>(newline) + 1;
    }
    to = from;
  }
  // The characters of the line: a UTF-8 sequence cannot run over the zero byte at `offset`,
  // and each block is read with the few bytes after it that a sequence may take.
  charcount chars;
  for (long long from = linestart; from < start + offset; from += kBlock) {
    const long long end = std::min(start + offset, from + kBlock);
    if (!readrange(fd, from, std::min(start + offset, end + 3), &block)) break;
    chars.add(block.data(), std::min(block.size(), static_cast<std::size_t>(end - from)),
              block.size());
  }
  return {offset, line, start + offset - linestart + 1, chars.column()};
}

// The conversion of one input on several threads.
class splitrun {
 public:
  splitrun(const velk::tables& t, int fd, long long start, long long size, unsigned threads,
           long long stretch)
      : fd_(fd), start_(start), size_(size), rest_(std::make_unique<translator>(t)) {
    graduated_ = stretch <= 0;
    stretchsize_ = stretch > 0 ? stretch : kStretch;
    overlap_ = std::min(kOverlap, stretchsize_ / 2);
    lead_ = std::min(kLead, stretchsize_ / 4);
    inflight_ = threads + 4;  // memory stays bounded: a few stretches more than threads
    for (unsigned k = 0; k < threads; ++k) translators_.push_back(std::make_unique<translator>(t));
  }

  runresult run(sink& to) {
    std::vector<std::thread> workers;
    for (auto& t : translators_) workers.emplace_back([this, &t] { work(*t); });
    runresult result;
    try {
      result = stitch(to);
    } catch (...) {
      finish(workers);
      throw;
    }
    finish(workers);
    return result;
  }

 private:
  void finish(std::vector<std::thread>& workers) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
    }
    room_.notify_all();
    for (std::thread& w : workers) w.join();
  }

  // Each worker takes the next stretch to translate, in order, while fewer than `inflight_`
  // wait to be written.
  void work(translator& t) {
    for (;;) {
      stretch* s = nullptr;
      {
        std::unique_lock<std::mutex> lock(mutex_);
        room_.wait(lock, [&] { return stopping_ || (!exhausted_ && queued_.size() < inflight_); });
        if (stopping_) return;
        s = &queued_.emplace_back();
        if (!spare_.empty()) {
          s->output = std::move(spare_.back());
          spare_.pop_back();
        }
        s->begin = nextbegin_;
        s->end = std::min(size_, nextbegin_ + nextsize());
        nextbegin_ = s->end;
        if (s->end >= size_) exhausted_ = true;
      }
      translate(t, s);
      {
        std::lock_guard<std::mutex> lock(mutex_);
        s->done = true;
        if (s->last) exhausted_ = true;
      }
      done_.notify_one();
    }
  }

  // Translates the stretch, read straight from the file with what follows it, recording its
  // first and last decisions.
  void translate(translator& t, stretch* s) const {
    try {
      const bool final = s->end >= size_;
      // The stretch that ends the file is read to the file's end, wherever that is now.
      const long long until = final ? -1 : s->end - s->begin + overlap_ + kMargin;
      recordplan plan;
      plan.head = s->begin == 0 ? 0 : overlap_;
      plan.tail = final ? -1 : std::max<long long>(0, s->end - s->begin - lead_);
      plan.first = &s->first;
      plan.last = &s->final;
      long long at = 0;                       // bytes read, from the stretch's begin
      long long counted = s->end - s->begin;  // newlines are counted up to here (or a zero byte)
      bool failed = false;
      // The source gives no byte past the start of the last decisions' records before the read
      // that reaches them, so that no shortcut takes a decision there unrecorded.
      source from = source::callback([&](char* to, std::size_t room) -> std::ptrdiff_t {
        long long n = static_cast<long long>(room);
        if (until >= 0) n = std::min(n, until - at);
        if (plan.tail >= 0 && at < plan.tail) n = std::min(n, plan.tail - at);
        if (n <= 0) return 0;
        const ssize_t got = preadall(fd_, to, static_cast<std::size_t>(n), start_ + s->begin + at);
        if (got < 0) failed = true;
        if (got <= 0) return got;
        countown(to, at, got, &counted, &s->newlines);
        at += got;
        return got;
      });
      s->output.reserve(static_cast<std::size_t>(s->end - s->begin) * 2);
      sink into = sink::memory(&s->output);
      const runoptions quiet;  // a splittable table reports nothing but a zero byte, told here
      t.reset(&from, &into, &quiet, plan);
      velk(t);
      t.flushbuffer();
      if (t.out.failed) s->failed = true;
      // The input ends at the first zero byte: what follows it is never translated.
      if (t.in.zeroat >= 0 && t.in.zeroat < s->end - s->begin) {
        s->zero = s->begin + t.in.zeroat;
        s->last = true;
      }
      // A file cut short while it is read ends where it ends.
      if (t.in.read < s->end - s->begin) s->last = true;
      if (failed) s->readfailed = s->last = true;
      if (final) s->last = true;
      if (s->last) s->end = s->begin + t.in.read;
    } catch (const std::bad_alloc&) {
      s->failed = true;
    }
  }

  // Counts the newlines of the `got` bytes read at `to`, `at` bytes into the stretch, that lie
  // before `*counted` (the stretch's end, or a zero byte once one is seen).
  static void countown(const char* to, long long at, long long got, long long* counted,
                       long long* newlines) {
    if (at >= *counted) return;
    auto own = static_cast<std::size_t>(std::min(got, *counted - at));
    if (const void* zero = std::memchr(to, 0, own); zero != nullptr) {
      own = static_cast<std::size_t>(static_cast<const char*>(zero) - to);
      *counted = at + static_cast<long long>(own);
    }
    *newlines += countnewlines(to, own);
  }

  // The size of the next stretch to take: as much as has been taken so far, between the first
  // stretch's size and the chosen one.
  long long nextsize() const {
    if (!graduated_) return stretchsize_;
    return std::clamp(nextbegin_, std::min(kFirstStretch, stretchsize_), stretchsize_);
  }

  // Waits for stretch `k` (counted from the first still queued) to be translated.
  stretch* wait(std::size_t k) {
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [&] { return k < queued_.size() && queued_[k].done; });
    return &queued_[k];
  }

  // Lets go of the first stretch queued, once its output is written; its output's memory
  // serves a stretch to come.
  void release() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      queued_.front().output.clear();
      spare_.push_back(std::move(queued_.front().output));
      queued_.pop_front();
    }
    room_.notify_one();
  }

  // Writes the stretches' outputs in order, each from where the one before hands over to it.
  runresult stitch(sink& to) {
    runresult result;
    long long from = 0;     // where the output of the stretch at hand begins to count...
    long long frompos = 0;  // ...and the true decision there, in the input
    for (;;) {
      stretch* s = wait(0);
      if (s->failed) throw error(kExitMemory, "Error: cannot allocate\n");
      if (s->last) {
        if (!write(to, s->output, from, static_cast<long long>(s->output.size()), &result)) {
          return result;
        }
        result.readfailed = s->readfailed;
        result.consumed = s->zero >= 0 ? s->zero : s->end;
        lines_ += s->newlines;  // counted up to the zero byte, where there is one
        zero_ = s->zero;
        return result;
      }
      lines_ += s->newlines;
      stretch* next = wait(1);
      const boundary* handover = nullptr;
      long long nextfrom = 0;
      // Both records run in the order of the input: the first place in both is found in one
      // walk through them.
      auto first = next->first.begin();
      for (const boundary& b : s->final) {
        const long long at = b.input + s->begin;
        if (at < next->begin || at < frompos || at > s->end + overlap_) continue;
        while (first != next->first.end() && first->input + next->begin < at) ++first;
        if (first == next->first.end()) break;
        if (first->input + next->begin == at) {
          handover = &b;
          nextfrom = first->output;
          break;
        }
      }
      if (handover == nullptr) return finishinonerun(to, *s, frompos, from, &result);
      if (!write(to, s->output, from, handover->output, &result)) return result;
      from = nextfrom;
      frompos = handover->input + s->begin;
      release();
    }
  }

  // No hand-over from `s` to the next stretch: the rest of the input, from the last true
  // decision of `s` that saw its whole window (its own hand-over at `frompos`, where its output
  // counts from `from`, or one after it), is translated in one run.
  runresult finishinonerun(sink& to, const stretch& s, long long frompos, long long from,
                           runresult* result) {
    boundary resume{frompos - s.begin, from};
    for (const std::vector<boundary>* records : {&s.first, &s.final}) {
      for (const boundary& b : *records) {
        const long long at = b.input + s.begin;
        if (at >= frompos && at <= s.end + overlap_ && b.input > resume.input) resume = b;
      }
    }
    if (!write(to, s.output, from, resume.output, result)) return *result;
    const long long at = s.begin + resume.input;
    lines_ -= s.newlines;
    std::string before;
    readrange(fd_, start_ + s.begin, start_ + at, &before);
    lines_ += countnewlines(before.data(), before.size());
    if (lseek(fd_, static_cast<off_t>(start_ + at), SEEK_SET) < 0) {
      result->readfailed = true;
      return *result;
    }
    translator& t = *rest_;
    source rest = source::descriptor(fd_);
    runoptions quiet;
    t.reset(&rest, &to, &quiet);
    velk(t);
    t.flushbuffer();
    result->readfailed = t.in.failed;
    result->writefailed = t.out.failed;
    result->consumed = at + t.in.read;
    if (t.in.zeroat >= 0) {
      std::string upto;
      readrange(fd_, start_ + at, start_ + at + t.in.zeroat, &upto);
      lines_ += countnewlines(upto.data(), upto.size());
      zero_ = at + t.in.zeroat;
    }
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

 public:
  long long zero() const { return zero_; }
  long long lines() const { return lines_; }

 private:
  int fd_;
  long long start_;  // where the input begins in the file
  long long size_;   // of the input, as the file was when the run began
  long long stretchsize_ = 0;
  bool graduated_ = false;  // the first stretches smaller (no stretch size was asked for)
  long long overlap_ = 0;   // kOverlap, or half a stretch when that is less
  long long lead_ = 0;      // kLead, or a quarter of a stretch
  std::size_t inflight_ = 0;
  std::vector<std::unique_ptr<translator>> translators_;  // one for each worker
  std::unique_ptr<translator> rest_;  // for what is translated in one run after all

  std::mutex mutex_;
  // Workers wait for room among the stretches in flight; the writer, for the stretch it writes
  // next. Each is woken alone, by the one change it waits for.
  std::condition_variable room_;
  std::condition_variable done_;
  std::deque<stretch> queued_;      // taken, and not yet written out
  std::vector<std::string> spare_;  // outputs written, whose memory is used again
  long long nextbegin_ = 0;
  bool exhausted_ = false;
  bool stopping_ = false;

  long long zero_ = -1;
  long long lines_ = 0;  // newlines before the zero byte
};

}  // namespace

bool splittable(const compiledtables& t) {
  if (t.restrictive(0)) return false;
  const tablepatterns patterns = patternsof(t.patterns, 0);
  for (std::size_t k = 0; k < patterns.count; ++k) {
    if (!fastpathkind(kindofcode(patterns.action(k)[0]))) return false;
  }
  return true;
}

unsigned usablethreads(unsigned most) {
  cpu_set_t set;
  CPU_ZERO(&set);
  unsigned cores = std::thread::hardware_concurrency();
  if (sched_getaffinity(0, sizeof set, &set) == 0) cores = static_cast<unsigned>(CPU_COUNT(&set));
  cores = std::max(cores, 1U);
  return most == 0 ? cores : std::min(cores, most);
}

std::optional<runresult> convertinparallel(const velk::tables& t, int fd, sink& to,
                                           const runoptions& options) {
  struct stat s {};
  if (fstat(fd, &s) != 0 || !S_ISREG(s.st_mode) || options.ontrace) return std::nullopt;
  const long long start = lseek(fd, 0, SEEK_CUR);
  const long long size = static_cast<long long>(s.st_size) - start;
  const unsigned threads = usablethreads(options.parallel.threads);
  const long long least = options.parallel.from > 0 ? options.parallel.from : kLeast;
  if (start < 0 || threads < 2 || size < least || !splittable(t.compiled())) return std::nullopt;
  // A table that maps every byte to one byte translates as fast as the input is read and
  // written: more threads only add their copies.
  const runtable& runs = t.compiled().runsof(0);
  if (runs.bytemap && runs.nosearch && options.parallel.stretch == 0) return std::nullopt;
  splitrun run(t, fd, start, size, threads, options.parallel.stretch);
  runresult result = run.run(to);
  lseek(fd, static_cast<off_t>(start + result.consumed), SEEK_SET);
  if (run.zero() >= 0 && !result.writefailed && options.onreport) {
    const long long after = static_cast<long long>(s.st_size) - start - run.zero();
    if (after > 0) {
      options.onreport(
          zerobytereport(0, placeinfile(fd, start, run.zero(), run.lines() + 1), after));
    }
  }
  return result;
}

}  // namespace velk::detail
