// Between velk's values and Python's: the bytes of an input as the library reads them, outputs
// of the input's type, reports and the other results as the value types of velk/_types.py, and
// velk's errors as the exceptions declared there. Everything here needs the GIL, but the view
// of an input, which stays valid while the GIL is released.
#ifndef VELK_PYTHON_VALUES_H_
#define VELK_PYTHON_VALUES_H_

#include <pybind11/pybind11.h>

#include <string>
#include <string_view>
#include <vector>

#include "velk/check.hpp"
#include "velk/split.hpp"
#include "velk/velk.hpp"

namespace velk::python {

namespace py = pybind11;

/// The bytes of a Python input: bytes, any object with a contiguous buffer (bytearray,
/// memoryview, mmap), or str as UTF-8 (lone surrogates from "surrogateescape" back to their
/// bytes). They are read in place, not copied, and stay valid while the GIL is released: bytes
/// and str never change, and a buffer held open cannot be resized.
class inputbytes {
 public:
  explicit inputbytes(py::handle data);
  ~inputbytes();
  inputbytes(const inputbytes&) = delete;
  inputbytes& operator=(const inputbytes&) = delete;

  std::string_view view() const { return view_; }
  /// Whether the input was str, so that the output is too.
  bool text() const { return text_; }

 private:
  py::object owner_;
  Py_buffer buffer_{};
  bool buffered_ = false;
  bool text_ = false;
  std::string_view view_;
};

/// `bytes` as str (UTF-8, other bytes kept as surrogate escapes) when `text`, else as bytes.
py::object textof(std::string_view bytes, bool text);

/// An output written straight into a Python bytes object, which grows as it needs to (taking
/// the GIL for that moment only), so that a long output is not copied once more at the end.
/// Made and taken with the GIL; appended to without it, by one thread.
class bytesbuilder {
 public:
  explicit bytesbuilder(std::size_t expected);
  ~bytesbuilder();
  bytesbuilder(const bytesbuilder&) = delete;
  bytesbuilder& operator=(const bytesbuilder&) = delete;

  /// Appends `bytes`; false when there was no memory for them (nothing more is kept then).
  bool append(std::string_view bytes);
  /// Whether an append failed for want of memory.
  bool failed() const { return bytes_ == nullptr; }
  /// What was written, as bytes, or as str (see textof) when `text`.
  py::object take(bool text);

 private:
  PyObject* bytes_;
  std::size_t used_ = 0;
  std::size_t capacity_;
};

/// The Python value types, looked up once when the module is imported.
void loadtypes();

py::object reportof(const report& r);
py::list reportsof(const std::vector<report>& reports);
py::object resultof(const py::object& output, const std::vector<report>& reports);
py::object fileresultof(const py::object& input, const py::object& output,
                        const std::vector<report>& reports, const py::object& error);
py::object patternlineof(const patternline& p);
py::object decisionof(const decision& d, bool text);
py::object findingof(const finding& f);
py::object checkresultof(const checkresult& c, const py::object& patterns);
py::object diagnosticof(const diagnostic& d);

/// Where an error comes from, which decides its exception class where the status does not.
enum class stage { loading, converting, files };

/// The exception for `e` (velk.PatternFileError, InputError, OutputError, OutOfMemoryError,
/// UnknownActionError), with velk's message, status and place.
py::object exceptionof(const error& e, stage where);
/// Raises exceptionof(e, where).
[[noreturn]] void raise(const error& e, stage where);
/// velk.ReportError for a strict run's first report.
[[noreturn]] void raisereport(const report& first);
/// The error velk gives for want of memory.
error nomemory();

/// A file name as the system takes it: str in the file system's encoding, or bytes. One that
/// holds a zero byte is refused, as Python's own open refuses it: the system would cut it there
/// and open another file.
std::string filename(py::handle name);
/// A name as Python gives it back: str or bytes, as it was given (a PathLike as its path).
py::object pathof(py::handle name);

/// A piece of a stretch's output as a velk.Piece, and back.
py::object pieceof(const piece& p);
piece piecefrom(py::handle value);

}  // namespace velk::python

#endif  // VELK_PYTHON_VALUES_H_
