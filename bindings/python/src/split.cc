// The stretches of split.h. Tested by bindings/python/tests/test_split.py and, through
// velk.dask.convert_file, by test_dask.py.
#include "split.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <new>
#include <optional>
#include <string>
#include <utility>

#include "velk/split.hpp"

namespace velk::python {
namespace {

// A stretch's facts and records, and its run's output where it was kept.
struct pystretch {
  // The part that to_bytes() writes and that a StretchJoin needs; the output is never part of it.
  velk::stretch facts;
  py::object output = py::none();  // bytes, or None where the output went elsewhere
};

// A file a stretch's run reads or writes: a name (opened by name, and closed by the run), or a
// descriptor as it stands.
struct target {
  std::string name;
  int given = -1;  // the descriptor, where one was given
};

target targetof(py::handle value) {
  // Python's bool is a kind of int, so without the second test True would be taken for descriptor
  // 1.
  if (py::isinstance<py::int_>(value) && !py::isinstance<py::bool_>(value)) {
    const int fd = value.cast<int>();
    // The name serves in messages, while the descriptor itself is read or written: 5 is told as
    // "/dev/fd/5".
    return {"/dev/fd/" + std::to_string(fd), fd};
  }
  return {filename(value), -1};
}

// A descriptor the run opened, closed when it goes.
struct opened {
  int fd = -1;
  // Stays false for a descriptor the caller gave, which is left open for the caller.
  bool own = false;
  opened() = default;
  // Two copies would both close the same descriptor.
  opened(const opened&) = delete;
  opened& operator=(const opened&) = delete;
  ~opened() {
    if (own) close(fd);
  }
  // Closes it now; false when closing failed (a write not yet done failed).
  bool finish() {
    if (!own) return true;
    // Cleared before closing, so that the destructor doesn't close the number again, even after a
    // failure; by then another thread may have got it for a file of its own.
    own = false;
    return close(fd) == 0;
  }
};

int openname(const std::string& name, int flags) {
  int fd = -1;
  do {
    // The mode matters only when O_CREAT makes the file, and the process's umask narrows it. A
    // call interrupted by a signal is repeated.
    fd = open(name.c_str(), flags | O_CLOEXEC, 0666);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

void openinput(const target& t, opened* in) {
  in->fd = t.given >= 0 ? t.given : openname(t.name, O_RDONLY);
  in->own = t.given < 0;
  if (in->fd < 0) {
    // There is nothing to close, so the destructor must not try.
    in->own = false;
    throw error(kExitFile, "velk: can't open " + t.name + "\n");
  }
}

// Opens the output `t`, refusing (before it is emptied) a regular file that is the input.
void openoutput(const target& t, const opened& in, const std::string& inputname, opened* out) {
  // A given descriptor is written from where it stands: it is neither emptied nor compared with
  // the input.
  if (t.given >= 0) {
    out->fd = t.given;
    return;
  }
  // Opened without O_TRUNC on purpose: the file may turn out to be the input, whose content would
  // be lost before the check below.
  out->fd = openname(t.name, O_WRONLY | O_CREAT);
  if (out->fd < 0) throw error(kExitFile, "velk: can't create " + t.name + "\n");
  // Set before the checks, so that the descriptor is closed when one of them throws.
  out->own = true;
  struct stat input {};
  struct stat output {};
  // Device and inode together identify a file, so the input is also recognized through a link or
  // another spelling of its path. Terminals and other devices may be both input and output.
  if (fstat(in.fd, &input) == 0 && fstat(out->fd, &output) == 0 && S_ISREG(output.st_mode) &&
      input.st_dev == output.st_dev && input.st_ino == output.st_ino) {
    throw error(kExitFile, "velk: can't create " + t.name + ": same file as " + inputname + "\n");
  }
  // Pipes and devices can't be truncated, so only a regular file is emptied, and only now that it
  // is known not to be the input.
  if (S_ISREG(output.st_mode) && ftruncate(out->fd, 0) != 0) {
    throw error(kExitFile, "velk: can't create " + t.name + "\n");
  }
}

// Gives 0 when the descriptor can't be examined. The trailing underscore is needed because sizeof
// is a keyword.
long long sizeof_(int fd) {
  struct stat st {};
  if (fstat(fd, &st) != 0) return 0;
  return static_cast<long long>(st.st_size);
}

// Raises velk's error as Python does: a misuse (status 1) as ValueError, the rest as velk's
// exceptions of files.
[[noreturn]] void raisefrom(const error& e) {
  if (e.status() == kExitUsage) {
    std::string message = e.what();
    // The newline that ends a message on the terminal has no place in a Python exception.
    if (!message.empty() && message.back() == '\n') message.pop_back();
    throw py::value_error(message);
  }
  raise(e, stage::files);
}

// Runs `translate(converter, input descriptor, sink)` with the GIL released, the output going
// to `output` (None: kept), and returns the Stretch it gives.
template <typename Translate>
py::object runwith(converterpool& pool, py::handle input, py::handle output, std::size_t expected,
                   Translate translate) {
  // Names and descriptors are taken from the Python values here, before the GIL is released.
  const target in = targetof(input);
  const bool keep = output.is_none();
  const target out = keep ? target{} : targetof(output);
  std::optional<bytesbuilder> kept;
  if (keep) kept.emplace(expected);
  pystretch result;
  std::optional<error> failure;
  {
    const py::gil_scoped_release release;
    try {
      // The locals of this block go in reverse order: the converter returns to the pool first,
      // then the output and the input are closed, all before the GIL is taken back.
      opened from;
      openinput(in, &from);
      opened into;
      if (!keep) openoutput(out, from, in.name, &into);
      // Kept output grows in memory; otherwise the run writes straight to the descriptor.
      sink to = keep ? sink::callback([&](std::string_view bytes) { return kept->append(bytes); })
                     : sink::descriptor(into.fd);
      leasedconverter c(pool);
      result.facts = translate(*c, from.fd, to);
      // Closed by hand because some write errors show only on closing, and a destructor couldn't
      // report them. For kept output or a given descriptor there is nothing to close, and finish()
      // returns true.
      if (!into.finish()) throw error(kExitFile, "velk: can't write " + out.name + "\n");
      // Catches an append that found no memory without the run throwing.
      if (keep && kept->failed()) failure = nomemory();
    } catch (const error& e) {
      failure = e;
    } catch (const std::bad_alloc&) {
      failure = nomemory();
    }
  }
  if (failure) raisefrom(*failure);
  // Taken as bytes, never as str: a stretch may begin or end inside a character.
  if (keep) result.output = kept->take(false);
  return py::cast(std::move(result));
}

// A kept stretch over the first 4096 bytes that wrote 5000 reads <velk.Stretch 0-4096: 5000 bytes
// written, held>.
std::string reprof(const pystretch& s) {
  std::string text = "<velk.Stretch " + std::to_string(s.facts.begin) + "-" +
                     std::to_string(s.facts.end) + ": " + std::to_string(s.facts.written) +
                     " bytes written";
  if (s.facts.endsinput) text += ", ends the input";
  if (!s.output.is_none()) text += ", held";
  return text + ">";
}

// A std::string returned to Python would be decoded as UTF-8, which serialized records need not
// be.
py::bytes bytesof(const std::string& bytes) { return {bytes.data(), bytes.size()}; }

// Serves both from_bytes, which passes None as the output, and unpickling, which passes the output
// that was pickled.
pystretch stretchfrom(py::handle bytes, py::object output) {
  pystretch s;
  try {
    s.facts = velk::stretch::deserialize(bytes.cast<std::string>());
  } catch (const error& e) {
    raisefrom(e);
  }
  s.output = std::move(output);
  return s;
}

void definestretch(py::module_& m) {
  py::class_<pystretch>(m, "Stretch", R"(A stretch of a file, translated: what its run found,
the records of its decisions near its two ends, and (when Tables.translate_stretch kept it) the
run's output. StretchJoin tells which bytes of that output belong to the whole output. It
pickles, with its output when it holds one; to_bytes() gives its records alone, which
Stretch.from_bytes reads back.)")
      .def_property_readonly(
          "begin", [](const pystretch& s) { return s.facts.begin; }, "Its first byte.")
      .def_property_readonly(
          "end", [](const pystretch& s) { return s.facts.end; },
          "Past its last byte: where the input ended, when it ended within it.")
      .def_property_readonly(
          "reaches_end", [](const pystretch& s) { return s.facts.reachesend; },
          "Whether it reaches the size the input was cut to.")
      .def_property_readonly(
          "ends_input", [](const pystretch& s) { return s.facts.endsinput; },
          "Whether the input ends within it (its end, a zero byte, a read error).")
      .def_property_readonly(
          "grew", [](const pystretch& s) { return s.facts.grew; },
          "Whether the file goes on past the size it was cut to.")
      .def_property_readonly(
          "read_failed", [](const pystretch& s) { return s.facts.readfailed; },
          "Whether reading the file failed within it.")
      .def_property_readonly(
          "written", [](const pystretch& s) { return s.facts.written; }, "The bytes its run wrote.")
      .def_property_readonly(
          "zero",
          [](const pystretch& s) {
            // A negative position means that there was no zero byte; 0 is a real one, the input's
            // first byte.
            return s.facts.zero >= 0 ? py::object(py::int_(s.facts.zero)) : py::object(py::none());
          },
          "Where a zero byte ends the input within it (None: none does).")
      .def_property_readonly(
          "output", [](const pystretch& s) { return s.output; },
          "The run's output, where it was kept (None: it went to the output given).")
      .def(
          "without_output",
          [](const pystretch& s) {
            return pystretch{s.facts, py::none()};
          },
          "without_output() -> Stretch\n\nThe same stretch without its output: what a join "
          "needs of it.")
      .def(
          "to_bytes", [](const pystretch& s) { return bytesof(s.facts.serialize()); },
          "to_bytes() -> bytes\n\nIts facts and records as bytes (not its output).")
      .def_static(
          "from_bytes", [](const py::bytes& bytes) { return stretchfrom(bytes, py::none()); },
          py::arg("data"),
          "from_bytes(data: bytes) -> Stretch\n\nThe stretch whose to_bytes() `data` is; "
          "ValueError for anything else.")
      .def("__repr__", &reprof)
      .def(py::pickle(
          [](const pystretch& s) { return py::make_tuple(bytesof(s.facts.serialize()), s.output); },
          [](const py::tuple& state) {
            return stretchfrom(state[0], py::reinterpret_borrow<py::object>(state[1]));
          }));
}

void definejoin(py::module_& m) {
  py::class_<stretchjoin>(m, "StretchJoin", R"(The stretches of one input joined, in order, into
one run's output: add(stretch, next) gives the Piece of each stretch's output that belongs to
it, and once complete, the bytes translated and the report of a zero byte that ended the input.)")
      .def(py::init<>())
      .def(
          "add",
          [](stretchjoin& j, const pystretch& s, py::handle next) {
            // Points into the Stretch that Python passed as `next`, which the caller's argument
            // keeps alive during the call. A null pointer tells the join that no stretch follows.
            const velk::stretch* after =
                next.is_none() ? nullptr : &next.cast<const pystretch&>().facts;
            try {
              return pieceof(j.add(s.facts, after));
            } catch (const error& e) {
              raisefrom(e);
            }
          },
          py::arg("stretch"), py::arg("next") = py::none(),
          R"(add(stretch: Stretch, next: Stretch | None = None) -> Piece

The Piece of `stretch`'s output that belongs to the whole output, `next` being the stretch after
it (None where there is none: a stretch that does not end the input then hands over to a rest).
After a piece with `rest`, the next to add is what Tables.translate_rest gives. ValueError for a
stretch out of order.)")
      .def_property_readonly("complete", &stretchjoin::complete,
                             "Whether the output is whole: the last stretch, or the rest, was "
                             "added.")
      .def_property_readonly("consumed", &stretchjoin::consumed,
                             "Once complete: the bytes of input translated.")
      .def_property_readonly("read_failed", &stretchjoin::readfailed,
                             "Once complete: whether reading the input failed on the way.")
      .def(
          "zero_report",
          [](const stretchjoin& j) {
            const std::optional<report> r = j.zeroreport();
            return r ? reportof(*r) : py::object(py::none());
          },
          "zero_report() -> Report | None\n\nOnce complete: what one run reports of a zero byte "
          "that ended the input (None where none did), to be told after the output.");
}

}  // namespace

py::object translatestretch(converterpool& pool, py::handle input, long long begin, long long end,
                            py::handle size, py::handle output) {
  const std::optional<long long> given =
      size.is_none() ? std::nullopt : std::optional<long long>(size.cast<long long>());
  // First room for a kept output: bytes 1000 to 5096 give 4096 + 8192 = 12288. An end before the
  // beginning counts as 0, since a negative length would become a huge unsigned number.
  const auto expected = static_cast<std::size_t>(std::max(0LL, end - begin)) + 8192;
  return runwith(pool, input, output, expected, [&](converter& c, int fd, sink& to) {
    // Without a given size, the file is measured through the descriptor just opened, so the size
    // belongs to the very file that is read.
    return velk::translatestretch(c, fd, begin, end, given ? *given : sizeof_(fd), to);
  });
}

py::object translaterest(converterpool& pool, py::handle input, py::handle from,
                         py::handle output) {
  const piece p = piecefrom(from);
  // A negative `rest` marks a piece after which nothing is left to translate separately.
  if (p.rest < 0) throw py::value_error("the piece has no rest to translate");
  // How much is left isn't worked out beforehand, so a kept output starts with room for 65536
  // bytes.
  return runwith(pool, input, output, 1 << 16,
                 [&](converter& c, int fd, sink& to) { return velk::translaterest(c, fd, p, to); });
}

void definesplit(py::module_& m) {
  definestretch(m);
  definejoin(m);
}

}  // namespace velk::python
