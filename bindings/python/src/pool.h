// Converters kept for reuse. A converter's buffers are half a megabyte, whose allocation and
// first touch would cost more than converting a short string; so each Tables keeps the
// converters its conversions have finished with, for the next ones on any thread.
#ifndef VELK_PYTHON_POOL_H_
#define VELK_PYTHON_POOL_H_

#include <memory>
#include <mutex>
#include <vector>

#include "velk/velk.hpp"

namespace velk::python {

class converterpool {
 public:
  explicit converterpool(velk::tables t) : tables_(std::move(t)) { idle_.reserve(kMostIdle); }

  /// A converter of the tables for one run at a time: an idle one, or a new one.
  std::unique_ptr<converter> take();
  /// Gives `c` back for another run; beyond a few idle ones it is freed. Never allocates, so
  /// that a lease can end in a destructor.
  void give(std::unique_ptr<converter> c);

 private:
  static constexpr std::size_t kMostIdle = 64;
  velk::tables tables_;
  std::mutex mutex_;
  std::vector<std::unique_ptr<converter>> idle_;
};

/// A converter taken from a pool for as long as it lives.
class leasedconverter {
 public:
  explicit leasedconverter(converterpool& pool) : pool_(pool), converter_(pool.take()) {}
  ~leasedconverter() { pool_.give(std::move(converter_)); }
  leasedconverter(const leasedconverter&) = delete;
  leasedconverter& operator=(const leasedconverter&) = delete;

  converter& operator*() { return *converter_; }
  converter* operator->() { return converter_.get(); }

 private:
  converterpool& pool_;
  std::unique_ptr<converter> converter_;
};

}  // namespace velk::python

#endif  // VELK_PYTHON_POOL_H_
