// The conversions of values.h. Tested through the module by bindings/python/tests.
#include "values.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <utility>

namespace velk::python {
namespace {

// The classes of velk/_types.py. They live as long as the interpreter: never released, so that
// nothing is freed after it has gone.
struct pythontypes {
  // loadtypes fills these members by position, so a class added or moved here must be added or
  // moved at the same place in its list.
  py::object reportkind, report, result, fileresult, patternline, decision, finding, checkresult,
      diagnostic, piece;
  py::object patternfileerror, inputerror, outputerror, memoryerror, unknownactionerror,
      reporterror;
};
pythontypes* types = nullptr;

py::bytes bytesof(std::string_view bytes) { return {bytes.data(), bytes.size()}; }

// The strings are passed to Python's ReportKind to look up its member, so they must match the
// values declared there.
const char* kindname(reportkind kind) {
  switch (kind) {
    case reportkind::illegalline:
      return "illegal_line";
    case reportkind::illegalcharacter:
      return "illegal_character";
    case reportkind::errorpattern:
      return "error_pattern";
    case reportkind::modeatend:
      return "mode_at_end";
    case reportkind::zerobyte:
      return "zero_byte";
    case reportkind::unknowncommand:
      return "unknown_command";
    case reportkind::illegaltable:
      return "illegal_table";
    case reportkind::unknownaction:
      return "unknown_action";
    case reportkind::pushbackfull:
      return "pushback_full";
  }
  return "illegal_line";
}

const char* fatename(patternline::state fate) {
  switch (fate) {
    case patternline::stored:
      return "stored";
    case patternline::duplicate:
      return "duplicate";
    case patternline::empty:
      return "empty";
    case patternline::toolong:
      return "too_long";
  }
  return "stored";
}

const char* findingkindname(finding::kind kind) {
  switch (kind) {
    case finding::illegal:
      return "illegal";
    case finding::copied:
      return "copied";
    case finding::other:
      return "other";
    case finding::errorpattern:
      return "error_pattern";
  }
  return "other";
}

// A text shorter than the prefix compares unequal, so it gives false without reading past its end.
bool startswith(const std::string& text, std::string_view prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

// A file error names the input when it could not be opened or read, the output otherwise.
py::object fileerrorclass(const error& e) {
  // Only the message tells the two sides apart, so this test depends on its exact wording: a
  // message that begins any other way counts as an output error.
  const bool input =
      startswith(e.what(), "velk: can't open ") || startswith(e.what(), "velk: can't read ");
  return input ? types->inputerror : types->outputerror;
}

// The status is looked at first: want of memory and an unknown action have their own class at
// every stage. Only the other statuses depend on where the error arose.
py::object errorclass(const error& e, stage where) {
  if (e.status() == kExitMemory) return types->memoryerror;
  if (e.status() == kExitInternal) return types->unknownactionerror;
  switch (where) {
    case stage::loading:
      return types->patternfileerror;
    case stage::converting:
      return types->inputerror;  // the push-back stack overflowed on the input
    case stage::files:
      return e.status() == kExitFile ? fileerrorclass(e) : types->inputerror;
  }
  return types->inputerror;
}

// An error's place, when it has one.
py::object whereof(const error& e) {
  const report& r = e.where();
  return r.line > 0 || r.offset >= 0 ? reportof(r) : py::none();
}

// Python's error indicator must be set before error_already_set is made, since that exception
// picks up the pending error and carries it through the C++ frames.
[[noreturn]] void raiseobject(const py::object& exception) {
  PyErr_SetObject(reinterpret_cast<PyObject*>(Py_TYPE(exception.ptr())), exception.ptr());
  throw py::error_already_set();
}

}  // namespace

inputbytes::inputbytes(py::handle data) {
  PyObject* object = data.ptr();
  if (PyBytes_Check(object)) {
    // The view points into the object's own storage, so this reference is what keeps the view
    // valid.
    owner_ = py::reinterpret_borrow<py::object>(data);
    view_ = std::string_view(PyBytes_AS_STRING(object),
                             static_cast<std::size_t>(PyBytes_GET_SIZE(object)));
    return;
  }
  if (PyUnicode_Check(object)) {
    text_ = true;
    Py_ssize_t size = 0;
    // The UTF-8 form is kept by the str itself; one with lone surrogates has none, and is
    // encoded afresh with them turned back into the bytes they stand for.
    if (const char* utf8 = PyUnicode_AsUTF8AndSize(object, &size); utf8 != nullptr) {
      owner_ = py::reinterpret_borrow<py::object>(data);
      view_ = std::string_view(utf8, static_cast<std::size_t>(size));
      return;
    }
    // The failed UTF-8 attempt left an exception pending, which must be cleared before Python is
    // called again.
    PyErr_Clear();
    // For example, U+DCE9 becomes the single byte E9. A surrogate outside U+DC80 to U+DCFF stands
    // for no byte, so the encoding fails and its error goes to the caller.
    PyObject* encoded = PyUnicode_AsEncodedString(object, "utf-8", "surrogateescape");
    if (encoded == nullptr) throw py::error_already_set();
    // The encoded bytes are a new object that belongs to nobody else, so its reference is taken
    // over rather than added to.
    owner_ = py::reinterpret_steal<py::object>(encoded);
    view_ = std::string_view(PyBytes_AS_STRING(encoded),
                             static_cast<std::size_t>(PyBytes_GET_SIZE(encoded)));
    return;
  }
  if (PyObject_GetBuffer(object, &buffer_, PyBUF_C_CONTIGUOUS) != 0) {
    PyErr_Clear();
    throw py::type_error("velk converts str, bytes or a bytes-like object, not " +
                         std::string(Py_TYPE(object)->tp_name));
  }
  // Set only once the buffer is held, so that the destructor releases nothing for bytes and str.
  buffered_ = true;
  view_ = std::string_view(static_cast<const char*>(buffer_.buf),
                           static_cast<std::size_t>(buffer_.len));
}

inputbytes::~inputbytes() {
  if (buffered_) PyBuffer_Release(&buffer_);
}

py::object textof(std::string_view bytes, bool text) {
  if (!text) return bytesof(bytes);
  PyObject* decoded =
      PyUnicode_DecodeUTF8(bytes.data(), static_cast<Py_ssize_t>(bytes.size()), "surrogateescape");
  if (decoded == nullptr) throw py::error_already_set();
  return py::reinterpret_steal<py::object>(decoded);
}

// The object starts with unset contents: only its first used_ bytes are ever meaningful, and
// capacity_ is its full length.
bytesbuilder::bytesbuilder(std::size_t expected)
    : bytes_(PyBytes_FromStringAndSize(nullptr, static_cast<Py_ssize_t>(expected))),
      capacity_(expected) {
  if (bytes_ == nullptr) throw py::error_already_set();
}

bytesbuilder::~bytesbuilder() { Py_XDECREF(bytes_); }

bool bytesbuilder::append(std::string_view bytes) {
  if (bytes_ == nullptr) return false;
  // used_ never exceeds capacity_, so the subtraction cannot wrap round.
  if (bytes.size() > capacity_ - used_) {
    // Doubling keeps the number of regrowths small. With capacity 100 and 90 used, 30 more bytes
    // give max(200, 120) = 200, while 150 more give max(200, 240) = 240.
    const std::size_t wanted = std::max(2 * capacity_, used_ + bytes.size());
    const py::gil_scoped_acquire acquire;
    if (_PyBytes_Resize(&bytes_, static_cast<Py_ssize_t>(wanted)) != 0) {
      PyErr_Clear();  // the object is gone: bytes_ is null
      return false;
    }
    capacity_ = wanted;
  }
  // The address is read afresh at each append, because a resize may have moved the object.
  std::memcpy(PyBytes_AS_STRING(bytes_) + used_, bytes.data(), bytes.size());
  used_ += bytes.size();
  return true;
}

py::object bytesbuilder::take(bool text) {
  if (bytes_ == nullptr) return py::bytes();
  // Decoding makes a separate str, so the builder keeps its bytes and the destructor frees them.
  if (text) return textof(std::string_view(PyBytes_AS_STRING(bytes_), used_), true);
  // Cuts off the unused capacity: 120 bytes written into 200 give an object of length 120.
  if (_PyBytes_Resize(&bytes_, static_cast<Py_ssize_t>(used_)) != 0) throw py::error_already_set();
  // The reference passes to the caller, and the null left behind keeps the destructor from
  // dropping it a second time.
  return py::reinterpret_steal<py::object>(std::exchange(bytes_, nullptr));
}

// Must run before any other function here that uses types, which is null until then.
void loadtypes() {
  py::module_ m = py::module_::import("velk._types");
  types = new pythontypes{
      m.attr("ReportKind"),  m.attr("Report"),           m.attr("Result"),
      m.attr("FileResult"),  m.attr("PatternLine"),      m.attr("Decision"),
      m.attr("Finding"),     m.attr("CheckResult"),      m.attr("Diagnostic"),
      m.attr("Piece"),       m.attr("PatternFileError"), m.attr("InputError"),
      m.attr("OutputError"), m.attr("OutOfMemoryError"), m.attr("UnknownActionError"),
      m.attr("ReportError")};
}

// The arguments go by position, so their order must follow the Python class. The message becomes
// str, but the reported bytes stay bytes, as they need not be valid UTF-8.
py::object reportof(const report& r) {
  return types->report(types->reportkind(kindname(r.kind)), textof(r.message, true), r.line,
                       r.column, r.offset, r.nearline, bytesof(r.bytes), r.table, r.patternline,
                       r.count, r.charcolumn);
}

py::list reportsof(const std::vector<report>& reports) {
  // The list is made at full length with empty slots, so each index must be filled before Python
  // sees it.
  py::list list(reports.size());
  for (std::size_t k = 0; k < reports.size(); ++k) list[k] = reportof(reports[k]);
  return list;
}

py::object resultof(const py::object& output, const std::vector<report>& reports) {
  return types->result(output, reportsof(reports));
}

py::object fileresultof(const py::object& input, const py::object& output,
                        const std::vector<report>& reports, const py::object& error) {
  return types->fileresult(input, output, reportsof(reports), error);
}

py::object patternlineof(const patternline& p) {
  return types->patternline(p.line, p.column, p.table, bytesof(p.pattern), bytesof(p.action),
                            fatename(p.fate), p.winner);
}

py::object decisionof(const decision& d, bool text) {
  return types->decision(d.offset, d.line, d.column, d.table, textof(d.window, text), d.length,
                         d.matched, textof(d.action, text), d.patternline, textof(d.written, text));
}

py::object findingof(const finding& f) {
  return types->finding(findingkindname(f.what), f.severity, f.line, f.column, f.offset,
                        bytesof(f.bytes), textof(f.character, true), textof(f.text, true),
                        f.charcolumn, f.patternline);
}

py::object checkresultof(const checkresult& c, const py::object& patterns) {
  py::list findings(c.findings.size());
  for (std::size_t k = 0; k < c.findings.size(); ++k) findings[k] = findingof(c.findings[k]);
  py::list fired(c.fired.size());
  for (std::size_t k = 0; k < c.fired.size(); ++k) fired[k] = py::int_(c.fired[k]);
  return types->checkresult(findings, fired, patterns);
}

py::object diagnosticof(const diagnostic& d) {
  return types->diagnostic(d.line, d.column, d.severity, textof(d.text, true));
}

// Calls the chosen class with message, status and place, which builds the exception without
// raising it; raise does that.
py::object exceptionof(const error& e, stage where) {
  return errorclass(e, where)(textof(e.what(), true), e.status(), whereof(e));
}

void raise(const error& e, stage where) { raiseobject(exceptionof(e, where)); }

void raisereport(const report& first) {
  raiseobject(types->reporterror(textof(first.message, true), 1, reportof(first)));
}

error nomemory() { return error(kExitMemory, "Error: cannot allocate\n"); }

std::string filename(py::handle name) {
  // fsencode also accepts a PathLike, and leaves bytes as they are.
  auto bytes = py::module_::import("os").attr("fsencode")(name).cast<std::string>();
  if (bytes.find('\0') != std::string::npos) throw py::value_error("embedded null byte");
  return bytes;
}

py::object pathof(py::handle name) { return py::module_::import("os").attr("fspath")(name); }

py::object pieceof(const piece& p) {
  // A negative rest means there is none and becomes None, which piecefrom turns back into -1. Both
  // arms are made py::object because the conditional needs one common type.
  return types->piece(p.from, p.to, p.complete,
                      p.rest >= 0 ? py::object(py::int_(p.rest)) : py::object(py::none()),
                      p.countfrom);
}

piece piecefrom(py::handle value) {
  // The class is checked before its attributes are read, so a wrong argument gives a clear
  // TypeError rather than a missing attribute.
  if (!py::isinstance(value, types->piece)) throw py::type_error("a velk.Piece is needed");
  piece p;
  p.from = value.attr("start").cast<long long>();
  p.to = value.attr("stop").cast<long long>();
  p.complete = value.attr("complete").cast<bool>();
  const py::object rest = value.attr("rest");
  p.rest = rest.is_none() ? -1 : rest.cast<long long>();
  p.countfrom = value.attr("count_from").cast<long long>();
  return p;
}

}  // namespace velk::python
