// A conversion fed chunk by chunk from Python, for velk.Tables.stream: the library's pushed
// conversion (converter::begin, push, end), so no thread and no source that waits. `feed`
// converts a chunk with the GIL released and returns what it decided: exactly what velk reading
// the chunks from a pipe writes before it waits for the next, all but the bytes of an undecided
// window (`pending`). Python is called on the caller's thread alone, so any iterator of chunks
// will do.
#ifndef VELK_PYTHON_STREAM_H_
#define VELK_PYTHON_STREAM_H_

#include <memory>
#include <optional>
#include <string>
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
  /// Ends the input; returns the rest of the output.
  py::bytes finish();
  /// The exception for the error that ended the run (velk.UnknownActionError...), or None.
  py::object failure();
  /// The reports made since the last call, in order.
  py::list takereports();
  /// Whether the conversion has ended (the input's end or first zero byte, or an error): it
  /// reads nothing more.
  bool ended() const;
  /// The input whose output is not decided yet (the input's last bytes, at most a window).
  py::bytes pending() const;
  /// Abandons the conversion: it ends without reading more. Idempotent.
  void close();

 private:
  // Runs `step` (a push or the end) with the GIL released, keeping the error that ends the run,
  // and takes what it wrote.
  template <typename Step>
  py::bytes run(Step step);

  std::shared_ptr<converterpool> pool_;
  std::unique_ptr<converter> converter_;
  std::string written_;
  sink to_;
  runoptions options_;
  std::vector<report> reports_;
  std::optional<error> failure_;
  bool closed_ = false;
};

}  // namespace velk::python

#endif  // VELK_PYTHON_STREAM_H_
