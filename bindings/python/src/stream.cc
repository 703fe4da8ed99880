// Tested by bindings/python/tests/test_stream.py.
#include "stream.h"

#include <new>
#include <utility>

namespace velk::python {

// Bytes go in through feed and finish, and both pass through run, which lets the converter write
// into written_ by way of the memory sink and then hands those bytes to Python. Reports gather in
// reports_ until takereports empties it, while an error that stops the run is kept in failure_ for
// failure to turn into an exception. The converter is borrowed from the pool for the life of the
// run, and close, which the destructor also calls, gives it back.
streamrun::streamrun(std::shared_ptr<converterpool> pool)
    : pool_(std::move(pool)), converter_(pool_->take()), to_(sink::memory(&written_)) {
  options_.onreport = [this](const report& r) { reports_.push_back(r); };
  converter_->begin(to_, options_);
}

streamrun::~streamrun() { close(); }

template <typename Step>
py::bytes streamrun::run(Step step) {
  if (!closed_ && !converter_->ended()) {
    const py::gil_scoped_release release;
    try {
      step();
    } catch (const error& e) {
      failure_ = e;
    } catch (const std::bad_alloc&) {
      failure_ = nomemory();
    }
  }
  // The exchange leaves written_ empty, so the next call returns newer output only. Output written
  // before an error is still returned.
  const std::string out = std::exchange(written_, {});
  return {out.data(), out.size()};
}

py::bytes streamrun::feed(py::handle chunk) {
  const inputbytes in(chunk);
  return run([&] { converter_->push(in.view()); });
}

py::bytes streamrun::finish() {
  return run([&] {
    // A memory sink fails only for want of memory.
    if (converter_->end().writefailed) failure_ = nomemory();
  });
}

py::object streamrun::failure() {
  if (!failure_) return py::none();
  return exceptionof(*failure_, stage::converting);
}

py::list streamrun::takereports() {
  std::vector<report> taken;
  taken.swap(reports_);
  return reportsof(taken);
}

// closed_ is tested first because close moves converter_ away, leaving nothing to ask.
bool streamrun::ended() const { return closed_ || converter_->ended(); }

py::bytes streamrun::pending() const {
  if (closed_) return py::bytes();
  const std::string_view tail = converter_->pending();
  return {tail.data(), tail.size()};
}

void streamrun::close() {
  if (closed_) return;
  closed_ = true;
  pool_->give(std::move(converter_));
}

}  // namespace velk::python
