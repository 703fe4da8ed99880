// Tested by bindings/python/tests/test_stream.py.
#include "stream.h"

#include <cstring>
#include <new>
#include <utility>

namespace velk::python {

namespace {

// Waits on `changed` until `ready` holds, spinning for a few microseconds first: the other side
// usually answers within them, and waking a thread that sleeps costs tens of microseconds, which
// a stream of small chunks (a socket's) pays at every one.
template <typename Ready>
void waitfor(std::unique_lock<std::mutex>& lock, std::condition_variable& changed, Ready ready) {
  constexpr int kSpins = 2000;
  for (int k = 0; k < kSpins && !ready(); ++k) {
    lock.unlock();
    std::this_thread::yield();
    lock.lock();
  }
  changed.wait(lock, ready);
}

}  // namespace

streamrun::streamrun(std::shared_ptr<converterpool> pool)
    : pool_(std::move(pool)), converter_(pool_->take()) {}

streamrun::~streamrun() {
  try {
    close();
  } catch (...) {
    // Only a thread that cannot be joined throws here; nothing is left to do about it.
  }
}

std::ptrdiff_t streamrun::pull(char* to, std::size_t room) {
  std::unique_lock<std::mutex> lock(mutex_);
  if (at_ == chunk_.size() && !endofinput_ && !abandoned_) {
    wanting_ = true;
    changed_.notify_all();
    waitfor(lock, changed_, [this] { return at_ < chunk_.size() || endofinput_ || abandoned_; });
  }
  if (abandoned_) return -1;  // as a failed read: the run ends, reading nothing more
  if (at_ == chunk_.size()) return 0;
  const std::size_t n = std::min(room, chunk_.size() - at_);
  std::memcpy(to, chunk_.data() + at_, n);
  at_ += n;
  return static_cast<std::ptrdiff_t>(n);
}

bool streamrun::take(std::string_view bytes) {
  const std::lock_guard<std::mutex> lock(mutex_);
  try {
    written_.append(bytes);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

void streamrun::run() {
  source from = source::callback([this](char* to, std::size_t room) { return pull(to, room); });
  sink to = sink::callback([this](std::string_view bytes) { return take(bytes); });
  runoptions options;
  options.onreport = [this](const report& r) {
    const std::lock_guard<std::mutex> lock(mutex_);
    reports_.push_back(r);
  };
  try {
    converter_->run(from, to, options);
  } catch (const error& e) {
    const std::lock_guard<std::mutex> lock(mutex_);
    failure_ = e;
  } catch (const std::bad_alloc&) {
    const std::lock_guard<std::mutex> lock(mutex_);
    failure_ = nomemory();
  } catch (...) {
    const std::lock_guard<std::mutex> lock(mutex_);
    unexpected_ = std::current_exception();
  }
  const std::lock_guard<std::mutex> lock(mutex_);
  ended_ = true;
  wanting_ = false;
  changed_.notify_all();
}

std::string streamrun::exchange(std::optional<std::string_view> chunk) {
  const py::gil_scoped_release release;
  std::unique_lock<std::mutex> lock(mutex_);
  if (ended_ || abandoned_) return std::exchange(written_, {});
  if (chunk) {
    chunk_ = *chunk;
    at_ = 0;
  } else {
    endofinput_ = true;
  }
  wanting_ = false;
  if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
  changed_.notify_all();
  waitfor(lock, changed_, [this] { return wanting_ || ended_; });
  // The chunk is read to its end, or the run ended before it: either way it is not read again,
  // and the caller may let it go.
  chunk_ = {};
  at_ = 0;
  return std::exchange(written_, {});
}

py::bytes streamrun::feed(py::handle chunk) {
  const inputbytes in(chunk);
  if (in.view().empty()) return py::bytes();  // an empty chunk would read as the input's end
  const std::string out = exchange(in.view());
  return {out.data(), out.size()};
}

py::bytes streamrun::finish() {
  const std::string out = exchange(std::nullopt);
  {
    const py::gil_scoped_release release;
    if (thread_.joinable()) thread_.join();
  }
  if (unexpected_) std::rethrow_exception(std::exchange(unexpected_, nullptr));
  return {out.data(), out.size()};
}

py::object streamrun::failure() {
  if (!failure_) return py::none();
  return exceptionof(*failure_, stage::converting);
}

py::list streamrun::takereports() {
  std::vector<report> taken;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    taken.swap(reports_);
  }
  return reportsof(taken);
}

bool streamrun::ended() {
  const std::lock_guard<std::mutex> lock(mutex_);
  return ended_;
}

void streamrun::close() {
  if (thread_.joinable()) {
    const py::gil_scoped_release release;
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      abandoned_ = true;
      changed_.notify_all();
    }
    thread_.join();
  }
  pool_->give(std::move(converter_));
}

}  // namespace velk::python
