// Tested through the module's conversions on many threads (bindings/python/tests).
#include "pool.h"

namespace velk::python {

std::unique_ptr<converter> converterpool::take() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (!idle_.empty()) {
      std::unique_ptr<converter> c = std::move(idle_.back());
      idle_.pop_back();
      return c;
    }
  }
  // Made outside the lock, so that allocating its buffers does not hold up other threads.
  return std::make_unique<converter>(tables_);
}

void converterpool::give(std::unique_ptr<converter> c) {
  if (c == nullptr) return;
  const std::lock_guard<std::mutex> lock(mutex_);
  // The constructor reserved kMostIdle places, so this never reallocates; beyond them `c` is freed
  // on return.
  if (idle_.size() < kMostIdle) idle_.push_back(std::move(c));
}

}  // namespace velk::python
