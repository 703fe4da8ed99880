// The extension module velk._velk: compiled pattern tables as velk.Tables, with conversions
// of strings, files and streams, velkcheck's trace, check and lint, all with the GIL released
// while velk works, so that threads convert in parallel. The package velk (velk/__init__.py)
// adds what is better written in Python: streams over iterators, many files on all cores, the
// command line. Tested by bindings/python/tests.
#include <fcntl.h>
#include <unistd.h>

#include <new>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "pool.h"
#include "sources.h"
#include "split.h"
#include "stream.h"
#include "values.h"
#include "velk/check.hpp"
#include "velk/velk.hpp"
#include "version.h"

namespace velk::python {
namespace {

// A Tables: the compiled tables, the converters kept for them, and where they came from, so
// that a copy in another process can be made again from the same source.
struct pytables {
  // Used directly by the calls that borrow no converter, such as check, convert_file and the
  // properties; conversions in memory go through the pool, which wrap() builds from the same
  // tables.
  velk::tables compiled;
  // A converterpool holds a mutex and so can't be moved; behind a pointer it lets a pytables be
  // returned by value and moved. The pointer is shared because definestream() hands it to each
  // stream run too.
  std::shared_ptr<converterpool> pool;
  // May also be "source" or "sourcetext", for tables compiled from a table source. setstate()
  // chooses by this word how to make the tables again, so a new origin needs a branch there.
  std::string origin;   // "file" or "text"
  // Always a tuple, whose shape follows the origin: (absolute path, path given) for "file", (text,
  // name) for "text", and for the two source origins the same pair followed by defines, include
  // path and inverse. setstate() and the path property read it by index.
  py::object source;    // the file's absolute path (reopened on unpickling), or the text
  py::object patterns;  // the pattern lines as Python values, made when first asked for
};

// Every function here that makes a Tables ends in this one. The pattern list starts as None, which
// patternsof() reads as not made yet.
pytables wrap(velk::tables t, std::string origin, py::object source) {
  // The pool takes its copy of the tables before the next line moves them into the result; in the
  // other order it would be built from a moved-from value.
  auto pool = std::make_shared<converterpool>(t);
  return pytables{std::move(t), std::move(pool), std::move(origin), std::move(source), py::none()};
}

// Raises the exception for `e`, with the `output` written and the `reports` made before it.
[[noreturn]] void raisewith(const error& e, stage where, py::object output,
                            const std::vector<report>& reports) {
  // Makes and changes Python objects, so the GIL must be held: callers get here only after their
  // released block has ended.
  py::object exception = exceptionof(e, where);
  exception.attr("output") = std::move(output);
  exception.attr("reports") = reportsof(reports);
  // Makes this very object the pending Python error, so that the attributes set above stay on it;
  // error_already_set then carries it through the C++ frames, and pybind11 raises it in the
  // caller.
  PyErr_SetObject(reinterpret_cast<PyObject*>(Py_TYPE(exception.ptr())), exception.ptr());
  throw py::error_already_set();
}

// Runs `work` with the GIL released, turning velk's errors into Python's exceptions; the
// exception gets the `output` written and the `reports` made before the error.
template <typename Work>
void unlocked(stage where, Work work, const std::string* output = nullptr,
              const std::vector<report>* reports = nullptr, bool text = false) {
  // Carries the error out of the block below. A Python exception can't be built where it is
  // caught, because the GIL is still released there.
  std::optional<error> failure;
  {
    // Until this object is destroyed at the end of the block, `work` must not touch a Python
    // object, not even to count a reference. Its destructor takes the GIL back also when some
    // other exception passes through.
    const py::gil_scoped_release release;
    try {
      work();
    } catch (const error& e) {
      // Copied, since the caught error is gone once the handler ends.
      failure = e;
    } catch (const std::bad_alloc&) {
      failure = nomemory();
    }
  }
  // On success the output and reports are left to the caller, which still owns them.
  if (!failure) return;
  // Both pointers are read only now, after the work, so they hold what was made up to the error.
  // Without an output the exception's `output` is None; without reports its list is made from an
  // empty vector. `text` chooses how the output is turned into a Python value.
  raisewith(*failure, where, output != nullptr ? textof(*output, text) : py::none(),
            reports != nullptr ? *reports : std::vector<report>{});
}

// Load options that keep the pattern file's reports, for the error that may end the loading.
loadoptions hearing(std::vector<report>* reports) {
  // The options keep a pointer to the caller's vector, which must therefore outlive the load.
  loadoptions options;
  // Called while the GIL is released, so it stores plain C++ reports; they become Python values
  // later, in raisewith().
  options.onreport = [reports](const report& r) { reports->push_back(r); };
  return options;
}

pytables fromfile(py::handle path) {
  // The path is turned into a plain string while the GIL is held; the load below works on that
  // copy alone.
  const std::string name = filename(path);
  // Empty until the load fills it from inside the lambda. It is dereferenced only after unlocked()
  // returns, which it does only when the load succeeded.
  std::optional<velk::tables> t;
  std::vector<report> reports;
  unlocked(
      stage::loading, [&] { t = tables::fromfile(name, hearing(&reports)); }, nullptr, &reports);
  // Made absolute at once, so that a later change of the working directory doesn't matter when the
  // Tables is unpickled: "a.pat" loaded in /data is kept as "/data/a.pat".
  py::object absolute = py::module_::import("os").attr("path").attr("abspath")(pathof(path));
  // The path as given is kept beside the absolute one, because reopen() uses it as the name in
  // messages.
  return wrap(std::move(*t), "file", py::make_tuple(absolute, pathof(path)));
}

pytables fromtext(py::handle text, const std::string& name) {
  // Must live until unlocked() returns: the load reads the text through its view without holding
  // the GIL.
  const inputbytes in(text);
  std::optional<velk::tables> t;
  std::vector<report> reports;
  unlocked(
      stage::loading, [&] { t = tables::fromtext(in.view(), name, hearing(&reports)); }, nullptr,
      &reports);
  // Keeps a reference to the caller's own text object, not a copy, so that pickling can hand on
  // the same text and name.
  return wrap(std::move(*t), "text",
              py::make_tuple(py::reinterpret_borrow<py::object>(text), name));
}

// The tables of a source file, compiled; they pickle as the source and how it was compiled.
pytables fromsource(py::handle path, const std::vector<std::string>& defines,
                    const std::vector<std::string>& includepath, bool inverse) {
  const std::string name = filename(path);
  const compileoptions options = sourceoptionsof(defines, includepath, inverse);
  std::optional<velk::tables> t;
  // Neither an output nor reports are passed here, so an exception from compiling has `output`
  // None and no reports.
  unlocked(stage::loading, [&] { t = tables::fromsource(name, options); });
  py::object absolute = py::module_::import("os").attr("path").attr("abspath")(pathof(path));
  // The defines, include path and inverse decide what the source compiles to, so they are kept
  // with it; setstate() reads them back from places 2, 3 and 4.
  return wrap(std::move(*t), "source",
              py::make_tuple(absolute, pathof(path), defines, includepath, inverse));
}

pytables fromsourcetext(py::handle text, const std::string& name,
                        const std::vector<std::string>& defines,
                        const std::vector<std::string>& includepath, bool inverse) {
  // As in fromtext(), the view is read with the GIL released, so this object has to outlive the
  // call of unlocked().
  const inputbytes in(text);
  const compileoptions options = sourceoptionsof(defines, includepath, inverse);
  std::optional<velk::tables> t;
  unlocked(stage::loading, [&] { t = tables::fromsourcetext(in.view(), name, options); });
  // Has the same order as the tuple of fromsource(), with the text and its name in the places of
  // the two paths, so that setstate() can read the last three values in one way for both.
  return wrap(std::move(*t), "sourcetext",
              py::make_tuple(py::reinterpret_borrow<py::object>(text), name, defines, includepath,
                             inverse));
}

// Reopens a pickled file's tables by its absolute path, with the name first given.
pytables reopen(py::handle absolute, py::handle given) {
  // Both strings are made before the GIL is released, since filename() is given Python objects.
  const std::string path = filename(absolute);
  const std::string name = filename(given);
  std::optional<velk::tables> t;
  unlocked(stage::loading, [&] {
    int fd = -1;
    // An open interrupted by a signal is tried again, not taken for a missing file.
    do {
      // O_CLOEXEC keeps the descriptor from leaking into a program that another thread starts
      // while the file is being read.
      fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    // Names the file as first given, though the absolute path was opened. Thrown inside the work,
    // so that unlocked() turns it into the Python exception.
    if (fd < 0) throw error(kExitFile, "velk: can't open " + name + "\n");
    try {
      t = tables::fromdescriptor(fd, name);
    } catch (...) {
      // The descriptor belongs to this function, so it is closed on failure too, before the error
      // goes on to unlocked().
      close(fd);
      throw;
    }
    close(fd);
  });
  // Both paths are stored again as they came, so the reopened Tables can itself be pickled in the
  // same way.
  return wrap(std::move(*t), "file",
              py::make_tuple(py::reinterpret_borrow<py::object>(absolute),
                             py::reinterpret_borrow<py::object>(given)));
}

// The compiled tables, the idle converters and the pattern list stay out of the state; the process
// that unpickles it makes them anew from the source.
py::tuple getstate(const pytables& t) { return py::make_tuple(t.origin, t.source); }

// The counterpart of getstate(): compiles again by the function that fits the origin. Errors of
// that load, such as a file that has gone, come out of the unpickling.
pytables setstate(const py::tuple& state) {
  const auto origin = state[0].cast<std::string>();
  const auto source = state[1].cast<py::tuple>();
  // Not fromfile(), which would make the given path absolute against the working directory of the
  // process that unpickles.
  if (origin == "file") return reopen(source[0], source[1]);
  if (origin == "source" || origin == "sourcetext") {
    const auto defines = source[2].cast<std::vector<std::string>>();
    const auto includepath = source[3].cast<std::vector<std::string>>();
    const bool inverse = source[4].cast<bool>();
    if (origin == "source") return fromsource(source[0], defines, includepath, inverse);
    return fromsourcetext(source[0], source[1].cast<std::string>(), defines, includepath, inverse);
  }
  // The origin left over is "text", whose tuple holds the text and its name.
  return fromtext(source[0], source[1].cast<std::string>());
}

// Follows the pattern of unlocked() by hand, because its output is a bytesbuilder and unlocked()
// takes a std::string. An input of 1000 bytes starts with room for 1000 + 250 + 64 = 1314 bytes of
// output, an empty one with room for 64.
py::object convert(pytables& t, py::handle data, bool strict) {
  const inputbytes in(data);
  // Room for an output a little longer than the input, the usual case; more when it needs it.
  bytesbuilder output(in.view().size() + in.view().size() / 4 + 64);
  std::vector<report> reports;
  std::optional<error> failure;
  {
    // Covers the lease as well: waiting for the pool's mutex, making a new converter and giving it
    // back all happen without holding up other Python threads.
    const py::gil_scoped_release release;
    try {
      // Given back to the pool when the try block is left, by an error too, so a failed run
      // doesn't lose the converter.
      leasedconverter c(*t.pool);
      source from = source::memory(in.view());
      // The result of append goes back to the run, which thus learns that there was no room.
      sink to = sink::callback([&](std::string_view bytes) { return output.append(bytes); });
      runoptions options;
      options.onreport = [&](const report& r) { reports.push_back(r); };
      c->run(from, to, options);
      // An append that failed need not have made the run throw, so the builder is asked as well;
      // otherwise a cut-off output could be returned as a whole one.
      if (output.failed()) failure = nomemory();
    } catch (const error& e) {
      failure = e;
    } catch (const std::bad_alloc&) {
      failure = nomemory();
    }
  }
  // The partial output goes with the exception, in the type that the input had.
  if (failure) raisewith(*failure, stage::converting, output.take(in.text()), reports);
  // Strictness doesn't stop the run: all of it is done first, then the first report is raised and
  // the output dropped.
  if (strict && !reports.empty()) raisereport(reports.front());
  return resultof(output.take(in.text()), reports);
}

// Leases no converter from the pool: the library's function gets the tables themselves and the
// thread count. Both file names are made into strings before the GIL is released.
py::object convertfile(pytables& t, py::handle input, py::handle output, unsigned threads) {
  const std::string from = filename(input);
  const std::string to = filename(output);
  std::vector<report> reports;
  unlocked(
      stage::files,
      [&] {
        runoptions options;
        options.onreport = [&](const report& r) { reports.push_back(r); };
        options.parallel.threads = threads;
        // The qualified name means the library's function, not the binding of the same name around
        // it.
        velk::convertfile(t.compiled, from, to, options);
      },
      nullptr, &reports);
  // The output went to a file, so the result is built from the two paths and the reports.
  return fileresultof(pathof(input), pathof(output), reports, py::none());
}

// A decision with its own copies of the texts, which the run's buffers hold only while it is
// being carried out.
struct owneddecision {
  // Its window, action and written texts refer to the run's buffers when stored, and must not be
  // read until trace() has pointed them at the strings below.
  decision d;
  std::string window, action, written;
};

py::list trace(pytables& t, py::handle data) {
  const inputbytes in(data);
  std::vector<owneddecision> decisions;
  // Collected for the exception alone: when the run succeeds it is dropped, because the decisions
  // hold what was written piece by piece.
  std::string output;
  std::vector<report> reports;
  unlocked(
      stage::converting,
      [&] {
        leasedconverter c(*t.pool);
        source from = source::memory(in.view());
        sink to = sink::memory(&output);
        runoptions options;
        options.onreport = [&](const report& r) { reports.push_back(r); };
        // The texts are copied during the callback, as the next decision may overwrite the buffers
        // they lie in.
        options.ontrace = [&](const decision& d) {
          decisions.push_back(
              {d, std::string(d.window), std::string(d.action), std::string(d.written)});
        };
        c->run(from, to, options);
      },
      &output, &reports, in.text());
  py::list list(decisions.size());
  for (std::size_t k = 0; k < decisions.size(); ++k) {
    // Pointed at the copies only now that the vector has stopped growing. Growing moves its
    // elements, and a short string keeps its characters inside the string object, so views set
    // earlier could refer to storage that is gone.
    owneddecision& o = decisions[k];
    o.d.window = o.window;
    o.d.action = o.action;
    o.d.written = o.written;
    list[k] = decisionof(o.d, in.text());
  }
  return list;
}

// Needs the GIL, since it makes Python values and sets the field that keeps them. Later calls
// return that same list object, not a copy.
py::object patternsof(pytables& t) {
  if (t.patterns.is_none()) {
    const std::vector<patternline>& lines = t.compiled.patterns();
    // A list made with a size has empty slots, so each must be filled before Python code can see
    // the list; that is why it is stored in the field only after the loop.
    py::list list(lines.size());
    for (std::size_t k = 0; k < lines.size(); ++k) list[k] = patternlineof(lines[k]);
    t.patterns = list;
  }
  return t.patterns;
}

py::object check(pytables& t, py::handle data, bool unmatched, const std::string& name) {
  const inputbytes in(data);
  // Filled by the work as plain C++ values and made into Python ones once the GIL is held again.
  checkresult result;
  unlocked(stage::converting, [&] {
    source from = source::memory(in.view());
    checkoptions options;
    options.unmatched = unmatched;
    options.name = name;
    // Runs on the compiled tables and not on a converter of the pool.
    result = velk::check(t.compiled, from, options);
  });
  // The pattern list may be made here for the first time, which is why this waits until unlocked()
  // has returned.
  return checkresultof(result, patternsof(t));
}

py::list lint(py::handle text) {
  const inputbytes in(text);
  std::vector<diagnostic> found;
  // What lint finds comes back as values; an exception is raised only when linting itself fails.
  unlocked(stage::loading, [&] { found = velk::lint(in.view()); });
  py::list list(found.size());
  for (std::size_t k = 0; k < found.size(); ++k) list[k] = diagnosticof(found[k]);
  return list;
}

int tablenumber(int table) {
  // Table numbers from Python pass through here before they reach the library. Negative ones don't
  // count from the end as in a Python list: -1 raises IndexError, as kTables does.
  if (table < 0 || table >= kTables) throw py::index_error("velk has tables 0-9");
  return table;
}

std::string reprof(const pytables& t) {
  // Python's own repr quotes and escapes the name, so an odd file name can't garble the text:
  // three lines of "velk.pat" give <velk.Tables 'velk.pat': 3 pattern lines>.
  return "<velk.Tables " + py::repr(textof(t.compiled.name(), true)).cast<std::string>() + ": " +
         std::to_string(t.compiled.patterns().size()) + " pattern lines>";
}

// Copying and deep copying return the object itself, so copies share the pool and the pattern
// list; pickling is what makes new tables.
void definetables(py::module_& m) {
  py::class_<pytables>(m, "Tables", R"(The ten pattern tables of a pattern file, compiled.

Make one with Tables.from_file(path) or Tables.from_text(text), once, and share it: it never
changes, any number of threads may convert with it at once, and it pickles (by re-reading its
pattern file, or from the text it was made of), so it crosses process boundaries.)")
      .def_static("from_file", &fromfile, py::arg("path"),
                  R"(from_file(path: str | bytes | os.PathLike) -> Tables

Reads and compiles the pattern file `path` (str, bytes or os.PathLike), as
velk -p does. What velk reports while reading it (illegal lines) is in `reports`. Raises
PatternFileError (status 2 when it cannot be opened or read, 1 for an unknown "@" command or a
table number above 9) or OutOfMemoryError.)")
      .def_static("from_text", &fromtext, py::arg("text"), py::arg("name") = "velk.pat",
                  R"(from_text(text: str | bytes, name: str = "velk.pat") -> Tables

Compiles a pattern file held in `text` (str as UTF-8, or bytes); `name` is
the file name its messages give.)")
      .def_static("_from_source", &fromsource, py::arg("path"), py::arg("defines"),
                  py::arg("include_path"), py::arg("inverse"))
      .def_static("_from_source_text", &fromsourcetext, py::arg("text"), py::arg("name"),
                  py::arg("defines"), py::arg("include_path"), py::arg("inverse"))
      .def(
          "place_of",
          [](const pytables& t, long long line) { return textof(t.compiled.placeof(line), true); },
          py::arg("line"),
          "place_of(line: int) -> str\n\nWhere the pattern line `line` of the pattern file is "
          "defined, as FILE:LINE: in the source, for tables compiled from one.")
      .def_property_readonly(
          "name", [](const pytables& t) { return textof(t.compiled.name(), true); },
          "The pattern file's name, as its messages give it.")
      .def_property_readonly(
          "reports", [](const pytables& t) { return reportsof(t.compiled.reports()); },
          "What velk reported while reading the pattern file, as Report values, in order.")
      .def_property_readonly(
          "messages", [](const pytables& t) { return textof(t.compiled.messages(), true); },
          "The pattern file's reports together, exactly as velk writes them.")
      .def_property_readonly("patterns", &patternsof,
                             "Every pattern line of the file up to @end, as PatternLine values.")
      .def_property_readonly(
          "path",
          [](const pytables& t) {
            // For the two text origins the first item is the text itself, not a path, so None is
            // returned for them.
            return t.origin == "file" || t.origin == "source" ? t.source.cast<py::tuple>()[0]
                                                              : py::object(py::none());
          },
          "The pattern file's absolute path (None for tables made from text).")
      .def(
          "restrictive",
          [](const pytables& t, int table) { return t.compiled.restrictive(tablenumber(table)); },
          py::arg("table"),
          "restrictive(table: int) -> bool\n\nWhether table `table` (0-9) is restrictive "
          "(@rpatterns).")
      .def(
          "holds_patterns",
          [](const pytables& t, int table) { return t.compiled.holdspatterns(tablenumber(table)); },
          py::arg("table"),
          "holds_patterns(table: int) -> bool\n\nWhether table `table` (0-9) holds any pattern.")
      .def(
          "machinery",
          [](const pytables& t, int table) { return t.compiled.machinery(tablenumber(table)); },
          py::arg("table"),
          "machinery(table: int) -> str\n\nWhat table `table` (0-9) becomes for the translation "
          "loop, and why, in words, as velkcheck -v says it: \"byte map\", \"automaton of "
          "the whole tree (...)\", ...; for table 0, whether a large file is cut across cores.")
      .def("convert", &convert, py::arg("data"), py::kw_only(), py::arg("strict") = false,
           R"(convert(data: str | bytes-like, *, strict: bool = False) -> Result

Converts `data` from table 0, as velk converts a file, and returns a Result: the
output (str for str input, bytes for bytes or any bytes-like input), the reports in order, and
whether the run was clean. With strict=True a report raises ReportError instead, carrying the
first one. Raises UnknownActionError (status 4) where velk stops; the exception's `output` and
`reports` hold what came before. str is read as UTF-8; bytes that are not UTF-8 come and go as
surrogate escapes ("surrogateescape").)")
      .def("convert_file", &convertfile, py::arg("input"), py::arg("output"), py::kw_only(),
           py::arg("threads") = 0,
           R"(convert_file(input: path, output: path, *, threads: int = 0) -> FileResult

Converts the file `input` to the file `output` with every guarantee of the
velk command: an output that is the input or the pattern file is refused before anything is
truncated; it is created only once the input is open; /dev/stdin, /dev/stdout, /dev/fd/N are
used through the process's descriptors; a read or write error ends the run with the output an
exact prefix. A large regular file (8 MiB or more) whose table only replaces and drops may be
cut into stretches converted at once on `threads` threads (0: every processor the process may
use; 1: one thread), with the same output. Returns a FileResult with the reports; raises InputError or OutputError (status
2), UnknownActionError (status 4) or OutOfMemoryError (status 3) with velk's message.)")
      .def_property_readonly(
          "splittable", [](const pytables& t) { return velk::splittable(t.compiled); },
          "Whether a file's conversion can be cut into stretches translated apart "
          "(translate_stretch): table 0 only replaces and drops and is not restrictive.")
      .def(
          "translate_stretch",
          [](pytables& t, py::handle input, long long begin, long long end, py::handle size,
             py::handle output) {
            // The pool is enough here, as the converters it lends carry the tables.
            return translatestretch(*t.pool, input, begin, end, size, output);
          },
          py::arg("input"), py::arg("begin"), py::arg("end"), py::kw_only(),
          py::arg("size") = py::none(), py::arg("output") = py::none(),
          R"(translate_stretch(input: path | int, begin: int, end: int, *, size: int | None = None, output: path | int | None = None) -> Stretch

Translates the bytes [begin, end) of the regular file `input` (a name, or a descriptor read with
pread from the file's start) from `begin` as if a decision began there, reading a few KiB past
`end`, and returns the Stretch: what the run found and the records a StretchJoin joins. Its
run's output is kept in the Stretch, or written to `output` (a name, created or emptied; or a
descriptor, from where it stands). `size` is the size the input was cut to (None: the file's):
the stretch that reaches it reads on to the file's end. The tables must be splittable
(ValueError otherwise); raises InputError or OutputError with velk's message.)")
      .def(
          "translate_rest",
          [](pytables& t, py::handle input, py::handle piece, py::handle output) {
            return translaterest(*t.pool, input, piece, output);
          },
          py::arg("input"), py::arg("piece"), py::kw_only(), py::arg("output") = py::none(),
          R"(translate_rest(input: path | int, piece: Piece, *, output: path | int | None = None) -> Stretch

Translates the rest of `input` in one run, from where `piece` (a Piece whose `rest` is set)
says, to the file's end; its output is kept or written as translate_stretch's is, all of it
belonging to the whole output after the pieces before. Add the Stretch to the join.)")
      .def("trace", &trace, py::arg("data"),
           R"(trace(data: str | bytes-like) -> list[Decision]

Converts `data` one decision at a time and returns them as Decision values, as
velkcheck's trace shows them. What they wrote, put together, is the output.)")
      .def(
          "check", &check, py::arg("data"), py::kw_only(), py::arg("unmatched") = false,
          py::arg("name") = "input",
          R"(check(data: str | bytes-like, *, unmatched: bool = False, name: str = "input") -> CheckResult

velkcheck's check of a run over `data`: a CheckResult with every Finding velk
would report, at its exact place (a UTF-8 character counted as one), and how often each pattern
line fired. With unmatched=True, also the characters a table copied because nothing matched
(all but printable ASCII and blanks). `name` is the input's name in the findings' texts.)")
      .def("__copy__", [](py::object self) { return self; })
      .def("__deepcopy__", [](py::object self, py::handle) { return self; })
      .def("__repr__", &reprof)
      .def(py::pickle(&getstate, &setstate));
}

// Each run is built from the Tables' shared pool, so streams reuse the same idle converters as
// convert and trace.
void definestream(py::module_& m) {
  py::class_<streamrun>(m, "_StreamRun",
                        "The engine of Tables.stream: one conversion fed chunk by chunk.")
      .def(py::init([](const pytables& t) { return std::make_unique<streamrun>(t.pool); }))
      .def("feed", &streamrun::feed, py::arg("chunk"))
      .def("finish", &streamrun::finish)
      .def("failure", &streamrun::failure)
      .def("take_reports", &streamrun::takereports)
      .def("ended", &streamrun::ended)
      .def("pending", &streamrun::pending)
      .def("close", &streamrun::close);
}

}  // namespace

}  // namespace velk::python

// Runs when the module is imported; an exception thrown in here makes the import fail.
PYBIND11_MODULE(_velk, m) {
  using namespace velk::python;
  m.doc() = "velk's engine: compiled pattern tables and their conversions (see the package velk).";
  loadtypes();
  // The signatures are written in the docstrings, in Python's terms: pybind11's would name
  // the C++ types (handle, object).
  py::options options;
  // The setting lasts as long as the `options` object, to the end of this function, and acts on
  // functions defined after it. The calls that define them must therefore stay below this line.
  options.disable_function_signatures();
  definetables(m);
  definestream(m);
  definesources(m);
  // Registers Stretch after Tables, whose translate_stretch returns one. That works because
  // pybind11 looks the type up when a value is cast, not when the function is defined.
  definesplit(m);
  m.def("lint", &lint, py::arg("text"),
        R"(lint(text: str | bytes) -> list[Diagnostic]

velkcheck's diagnostics of the pattern file `text` (str or bytes): what velk would
reject or what can never work, as Diagnostic values in the order of their places.)");
  // Taken from the library's constants, so that Python code needn't repeat the numbers.
  m.attr("WINDOW_SIZE") = velk::kWindowSize;
  m.attr("TABLES") = velk::kTables;
  m.attr("__version__") = VELK_VERSION;
}
