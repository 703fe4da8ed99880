// A conversion fed chunk by chunk from Python, for velk.Tables.stream. The converter pulls its
// input, so it runs on a thread of its own, which never touches Python: `feed` hands it a chunk
// and waits, with the GIL released, until it has read all of it and asks for more, then
// returns what it has written meanwhile. The converter writes out what it has decided before
// it asks for more input, so each chunk's output comes back as soon as it is known; only the
// bytes of an undecided window wait. Python is called on the caller's thread alone: the
// iterator of chunks is never touched by the converter's thread, so any iterator will do.
#ifndef VELK_PYTHON_STREAM_H_
#define VELK_PYTHON_STREAM_H_

#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "pool.h"
#include "values.h"
#include "velk/velk.hpp"

namespace velk::python {

class streamrun {
 public:
  explicit streamrun(std::shared_ptr<converterpool> pool);
  ~streamrun();
  streamrun(const streamrun&) = delete;
  streamrun& operator=(const streamrun&) = delete;

  /// Converts `chunk` (bytes or a buffer) as the input's next bytes; returns the output written
  /// since the last call, as bytes.
  py::bytes feed(py::handle chunk);
  /// Ends the input and waits for the conversion's end; returns the rest of the output.
  py::bytes finish();
  /// The exception for the error that ended the run (velk.UnknownActionError...), or None.
  py::object failure();
  /// The reports made since the last call, in order.
  py::list takereports();
  /// Whether the conversion has ended (the input's end or first zero byte, or an error): it
  /// reads nothing more.
  bool ended();
  /// Abandons the conversion: it ends without reading more. Idempotent.
  void close();

 private:
  std::ptrdiff_t pull(char* to, std::size_t room);
  bool take(std::string_view bytes);
  void run();
  // Hands over the chunk (null: the input's end), waits for the converter to want more or to
  // end, and takes what it wrote.
  std::string exchange(std::optional<std::string_view> chunk);

  std::shared_ptr<converterpool> pool_;
  std::unique_ptr<converter> converter_;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::string_view chunk_;  // the chunk being read; bytes up to `at_` have been
  std::size_t at_ = 0;
  bool endofinput_ = false;
  bool abandoned_ = false;
  bool wanting_ = false;  // the converter waits for the next chunk
  bool ended_ = false;
  std::string written_;
  std::vector<report> reports_;
  std::optional<error> failure_;
  std::exception_ptr unexpected_;
};

}  // namespace velk::python

#endif  // VELK_PYTHON_STREAM_H_
