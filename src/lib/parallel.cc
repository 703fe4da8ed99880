// One large input on several cores (parallel.h). Tested by parallel_test.cc, against the
// sequential translation of inputs and tables made to defeat it, and under the thread
// sanitizer; by tests/edges/threads-under-limits.sh under limits of memory and threads.
//
// The input is cut into stretches, each translated on its own thread from its first byte as if
// a decision began there. That guess may be wrong: the true decisions may straddle the cut.
// Each stretch's run goes on a little past its end, recording where its last decisions begin,
// and the next stretch's run records where its first decisions begin; the output of one hands
// over to the other's at the first place both have, by the hand-over's rule (translator.h,
// recordplan), which the translator keeps. Stretch 0 starts where the input starts, so it is
// true, and each stretch is true from its hand-over on. Where no common place turns up within the
// records, the rest of the input is translated in one run from the last true decision; so it
// is too when the file has grown past the size it had when the run began, so that a growing
// file is followed in constant memory, as one run follows it.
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
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>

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
// What a stretch's output buffer may take: tables that write long texts get shorter stretches,
// down to the shortest.
constexpr long long kOutputBudget = std::int64_t{2} << 20;
constexpr long long kShortestStretch = 1024;
// Stretches in flight beyond one for each thread: the writer's, and a few ready ahead.
constexpr unsigned kSpareStretches = 4;
// The bytes counted at a time where newlines are counted outside a stretch's run.
constexpr std::size_t kCountBlock = 65536;

// pread(2) of up to `n` bytes at `offset`, again after an interruption.
ssize_t preadall(int fd, char* to, std::size_t n, long long offset) {
  for (;;) {
    const ssize_t got = pread(fd, to, n, static_cast<off_t>(offset));
    if (got >= 0 || errno != EINTR) return got;
  }
}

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

// Newlines, and where the last one is: what the report of a zero byte needs of the bytes
// before it.
struct linecount {
  long long newlines = 0;
  long long last = -1;  // the offset of the last newline counted, from the start of the input

  // Counts the `n` bytes at `bytes`, which are input bytes from offset `at` on.
  void count(const char* bytes, std::size_t n, long long at) {
    newlines += countnewlines(bytes, n);
    if (const void* nl = memrchr(bytes, '\n', n); nl != nullptr) {
      last = at + (static_cast<const char*>(nl) - bytes);
    }
  }
  void add(const linecount& more) {
    newlines += more.newlines;
    if (more.last >= 0) last = more.last;
  }
};

// A stretch of the input and what its run made of it. Its buffers are allocated once, when
// the run is prepared, and serve one stretch after another.
struct stretch {
  long long begin = 0;  // its first byte, from the start of the input
  long long end = 0;    // past its last byte (the next stretch's begin)
  bool last = false;    // nothing follows it: the input's end, a zero byte, a read error
  bool grew = false;    // the file reaches on past the size it had when the run began
  bool readfailed = false;
  long long zero = -1;          // where a zero byte ends the input, if in this stretch
  linecount lines;              // in [begin, end), up to a zero byte (the last: all it read)
  std::string output;           // reserved for the most its run can write
  std::vector<boundary> first;  // its first decisions, from begin (reserved)
  std::vector<boundary> final;  // its last ones, around end (reserved)
  bool done = false;

  // Makes it ready for the next stretch, keeping its buffers.
  void reuse() {
    begin = end = 0;
    last = grew = readfailed = done = false;
    zero = -1;
    lines = linecount{};
    output.clear();
    first.clear();
    final.clear();
  }
};

// What a stretch's run reads: the file from the stretch's begin, straight from the
// descriptor, at most `until` bytes, counting the newlines of the stretch's own bytes.
struct stretchreader {
  int fd;
  long long from;     // the stretch's first byte, in the file
  long long offset;   // ...and in the input
  long long until;    // bytes it may read
  long long counted;  // newlines are counted up to here (or a zero byte)
  linecount* lines;
  long long at = 0;  // bytes read
  bool failed = false;

  std::ptrdiff_t pull(char* to, std::size_t room) {
    const long long n = std::min(static_cast<long long>(room), until - at);
    if (n <= 0) return 0;
    const ssize_t got = preadall(fd, to, static_cast<std::size_t>(n), from + at);
    if (got < 0) failed = true;
    if (got <= 0) return got;
    countown(to, got);
    at += got;
    return got;
  }

  // Counts the newlines of the `got` bytes just read at `to` that lie before `counted`.
  void countown(const char* to, ssize_t got) {
    if (at >= counted) return;
    auto own = static_cast<std::size_t>(std::min(static_cast<long long>(got), counted - at));
    if (const void* zero = std::memchr(to, 0, own); zero != nullptr) {
      own = static_cast<std::size_t>(static_cast<const char*>(zero) - to);
      counted = at + static_cast<long long>(own);
    }
    lines->count(to, own, offset + at);
  }
};

}  // namespace

// The conversion of one input on several threads.
class splitrun {
 public:
  splitrun(const velk::tables& t, int fd, long long start, long long size, long long stretch)
      : tables_(t), fd_(fd), start_(start), size_(size) {
    graduated_ = stretch <= 0;
    stretchsize_ = stretch > 0 ? stretch : kStretch;
    expansion_ = expansion(t.compiled());
    if (graduated_) {
      while (stretchsize_ > kShortestStretch && outputroom(stretchsize_) > kOutputBudget) {
        stretchsize_ /= 2;
      }
    }
    overlap_ = std::min(kOverlap, stretchsize_ / 2);
    lead_ = std::min(kLead, stretchsize_ / 4);
  }

  splitrun(const splitrun&) = delete;
  splitrun& operator=(const splitrun&) = delete;
  ~splitrun() { stop(); }

  // Allocates what `threads` threads need and starts as many as can be had; false when fewer
  // than two could, and the input is better translated in one run. Throws nothing.
  bool prepare(unsigned threads) {
    try {
      rest_ = std::make_unique<translator>(tables_);
      scratch_ = std::make_unique<std::array<char, kCountBlock>>();
      translators_.reserve(threads);
      for (unsigned k = 0; k < threads; ++k)
        translators_.push_back(std::make_unique<translator>(tables_));
    } catch (const std::bad_alloc&) {
      // As many threads as there are translators.
    }
    if (rest_ == nullptr || scratch_ == nullptr || translators_.size() < 2) return false;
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

  // Where a zero byte ended the input (-1: none), and the lines and last newline before it.
  long long zero() const { return zero_; }
  const linecount& lines() const { return lines_; }
  // The zero byte's place: its line, and its columns from the last newline before it, the
  // characters counted a block at a time.
  place placeofzero() const {
    charcount chars;
    for (long long from = lines_.last + 1; from < zero_;) {
      const auto n = static_cast<std::size_t>(std::min<long long>(kCountBlock, zero_ - from));
      const ssize_t got = preadall(fd_, scratch_->data(), n, start_ + from);
      if (got <= 0) break;
      const auto read = static_cast<std::size_t>(got);
      // A UTF-8 sequence may go on into the next block; none goes on past the zero byte.
      const std::size_t counted = from + got < zero_ && read > 3 ? read - 3 : read;
      chars.add(scratch_->data(), counted, read);
      from += static_cast<long long>(counted);
    }
    return {zero_, lines_.newlines + 1, zero_ - lines_.last, chars.column()};
  }
  // How many bytes the file holds from the zero byte on, as it is now (-1: not known).
  long long afterzero() const {
    struct stat st {};
    if (zero_ < 0 || fstat(fd_, &st) != 0) return -1;
    return static_cast<long long>(st.st_size) - start_ - zero_;
  }

 private:
  // The most a stretch's run of a stretch of `length` bytes can write.
  long long outputroom(long long length) const {
    return expansion_ * (length + std::min(kOverlap, length / 2) + kMargin);
  }

  // The stretches in flight, each with its buffers; fewer where memory runs out. False when
  // fewer than two could be had.
  bool allocatestretches(unsigned wanted) {
    const auto room = static_cast<std::size_t>(outputroom(stretchsize_));
    // Each decision consumes a byte at least: the records hold as many as there are bytes.
    const auto firsts = static_cast<std::size_t>(overlap_) + 1;
    const auto finals = static_cast<std::size_t>(lead_ + overlap_ + kMargin) + kWindowSize + 1;
    try {
      slots_.reserve(wanted);
      while (slots_.size() < wanted) {
        stretch s;
        s.output.reserve(room);
        s.first.reserve(firsts);
        s.final.reserve(finals);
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

  stretch& slot(std::size_t k) { return slots_[(head_ + k) % slots_.size()]; }

  // Each worker takes the next stretch to translate, in order, while there is room in flight.
  void work(translator& t) {
    for (;;) {
      stretch* s = nullptr;
      {
        std::unique_lock<std::mutex> lock(mutex_);
        room_.wait(lock, [&] { return stopping_ || (!exhausted_ && taken_ < slots_.size()); });
        if (stopping_) return;
        s = &slot(taken_++);
        s->reuse();
        s->begin = nextbegin_;
        s->end = std::min(size_, nextbegin_ + nextsize());
        nextbegin_ = s->end;
        if (s->end >= size_) exhausted_ = true;
      }
      translate(t, s);
      {
        const std::lock_guard<std::mutex> lock(mutex_);
        s->done = true;
        if (s->last) exhausted_ = true;
      }
      done_.notify_one();
    }
  }

  // Translates the stretch, read straight from the file with what follows it, recording its
  // first and last decisions. Allocates nothing: its output buffer holds the most it can write.
  void translate(translator& t, stretch* s) const {
    const long long length = s->end - s->begin;
    const bool final = s->end >= size_;
    const long long until = length + overlap_ + kMargin;
    recordplan plan;
    plan.head = s->begin == 0 ? 0 : overlap_;
    plan.tail = std::max<long long>(0, length - lead_);
    plan.first = &s->first;
    plan.last = &s->final;
    // The stretch that ends the file counts the lines of all it reads: it may be the last.
    stretchreader reader{fd_,   start_ + s->begin,      s->begin,
                         until, final ? until : length, &s->lines};
    source from =
        source::callback([r = &reader](char* to, std::size_t room) { return r->pull(to, room); });
    sink into = sink::memory(&s->output);
    const runoptions quiet;  // a splittable table reports nothing but a zero byte, told after
    t.start(from, into, quiet, plan);
    t.run();
    // The input ends at the first zero byte: what follows it is never translated. The stretch
    // that ends the file ends the input where its run found the end, unless the file reaches
    // past all it could read: it grew, and the rest is translated in one run.
    const long long zeroat = t.zerobyte();
    const long long read = t.bytesread();
    if (zeroat >= 0 && (zeroat < length || final)) {
      s->zero = s->begin + zeroat;
      s->last = true;
    }
    if (read < length || (final && read < until)) s->last = true;
    if (final && !s->last) s->grew = true;
    if (reader.failed) s->readfailed = s->last = true;
    if (s->last) s->end = s->begin + read;
  }

  // The size of the next stretch to take: as much as has been taken so far, between the first
  // stretch's size and the chosen one.
  long long nextsize() const {
    if (!graduated_) return stretchsize_;
    return std::clamp(nextbegin_, std::min(kFirstStretch, stretchsize_), stretchsize_);
  }

  // Waits for stretch `k` (counted from the first still in flight) to be translated.
  stretch* wait(std::size_t k) {
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [&] { return k < taken_ && slot(k).done; });
    return &slot(k);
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
    long long from = 0;     // where the output of the stretch at hand begins to count...
    long long frompos = 0;  // ...and the true decision there, in the input
    for (;;) {
      stretch* s = wait(0);
      if (s->last) {
        if (!write(to, s->output, from, static_cast<long long>(s->output.size()), &result)) {
          return result;
        }
        result.readfailed = s->readfailed;
        result.consumed = s->zero >= 0 ? s->zero : s->end;
        lines_.add(s->lines);  // counted up to the zero byte, where there is one
        zero_ = s->zero;
        return result;
      }
      const boundary* handover = s->grew ? nullptr : findhandover(*s, *wait(1), frompos);
      if (handover == nullptr) return finishinonerun(to, *s, frompos, from, &result);
      if (!write(to, s->output, from, handover->output, &result)) return result;
      from = nextfrom_;
      frompos = handover->input + s->begin;
      lines_.add(s->lines);
      release();
    }
  }

  // The first place where both `s` and the stretch after it took a decision, at or past
  // `frompos` and within reach of the records; null when there is none. Sets `nextfrom_` to
  // where the next stretch's output counts from there.
  const boundary* findhandover(const stretch& s, const stretch& next, long long frompos) {
    // Both records run in the order of the input: the first place in both is found in one
    // walk through them.
    auto first = next.first.begin();
    for (const boundary& b : s.final) {
      const long long at = b.input + s.begin;
      if (at < next.begin || at < frompos || at > s.end + overlap_) continue;
      while (first != next.first.end() && first->input + next.begin < at) ++first;
      if (first == next.first.end()) return nullptr;
      if (first->input + next.begin == at) {
        nextfrom_ = first->output;
        return &b;
      }
    }
    return nullptr;
  }

  // Counts the newlines of the file's bytes [from, to) of the input, a block at a time.
  linecount countlines(long long from, long long to) const {
    linecount lines;
    while (from < to) {
      const auto n = static_cast<std::size_t>(std::min<long long>(kCountBlock, to - from));
      const ssize_t got = preadall(fd_, scratch_->data(), n, start_ + from);
      if (got <= 0) break;
      lines.count(scratch_->data(), static_cast<std::size_t>(got), from);
      from += got;
    }
    return lines;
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
    stop();  // the stretches ahead are of no use
    const long long at = s.begin + resume.input;
    lines_.add(countlines(s.begin, at));
    if (lseek(fd_, static_cast<off_t>(start_ + at), SEEK_SET) < 0) {
      result->readfailed = true;
      return *result;
    }
    translator& t = *rest_;
    source rest = source::descriptor(fd_);
    const runoptions quiet;
    t.start(rest, to, quiet);
    t.run();
    const runresult tail = t.result();
    result->readfailed = tail.readfailed;
    result->writefailed = tail.writefailed;
    result->consumed = at + t.bytesread();
    if (t.zerobyte() >= 0) {
      zero_ = at + t.zerobyte();
      lines_.add(countlines(at, zero_));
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

  const velk::tables& tables_;
  int fd_;
  long long start_;  // where the input begins in the file
  long long size_;   // of the input, as the file was when the run began
  long long stretchsize_ = 0;
  bool graduated_ = false;  // the first stretches smaller (no stretch size was asked for)
  long long expansion_ = 1;
  long long overlap_ = 0;  // kOverlap, or half a stretch when that is less
  long long lead_ = 0;     // kLead, or a quarter of a stretch
  std::vector<std::unique_ptr<translator>> translators_;  // one for each worker
  std::unique_ptr<translator> rest_;  // for what is translated in one run after all
  std::unique_ptr<std::array<char, kCountBlock>> scratch_;  // for counting lines outside runs
  std::vector<std::thread> workers_;

  std::mutex mutex_;
  // Workers wait for room among the stretches in flight; the writer, for the stretch it writes
  // next. Each is woken alone, by the one change it waits for.
  std::condition_variable room_;
  std::condition_variable done_;
  std::vector<stretch> slots_;  // a ring: the stretches in flight begin at head_
  std::size_t head_ = 0;
  std::size_t taken_ = 0;  // stretches taken, and not yet written out
  long long nextbegin_ = 0;
  bool exhausted_ = false;
  bool stopping_ = false;

  long long nextfrom_ = 0;  // the hand-over's place in the next stretch's output
  long long zero_ = -1;
  linecount lines_;  // before the zero byte
};

preparedsplit::preparedsplit() = default;
preparedsplit::preparedsplit(std::unique_ptr<splitrun> run) : run_(std::move(run)) {}
preparedsplit::preparedsplit(preparedsplit&&) noexcept = default;
preparedsplit& preparedsplit::operator=(preparedsplit&&) noexcept = default;
preparedsplit::~preparedsplit() = default;

runresult preparedsplit::run(sink& to, const runoptions& options) {
  splitrun& split = *run_;
  const runresult result = split.run(to);
  if (split.zero() >= 0 && !result.writefailed) {
    // What one run says of it, from the same constructor, after the output as there.
    const report r = zerobytereport(0, split.placeofzero(), split.afterzero());
    if (r.count > 0 && options.onreport) options.onreport(r);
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
