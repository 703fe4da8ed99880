// Table sources from Python (velk/_source.py): the compiler and the catalog, their results as
// plain tuples that velk/_source.py makes into its value types. Tested by
// bindings/python/tests/test_source.py.
#include "sources.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "velk/source.hpp"

namespace velk::python {
namespace {

// The order of the items is the whole contract with the Python side, here and in the tuples below:
// a change must be made in velk/_source.py too.
py::tuple placeof(const sourceplace& p) { return py::make_tuple(p.file, p.line, p.column); }

py::tuple sideof(const catalogside& s) { return py::make_tuple(s.label, s.script, s.language); }

py::tuple entryof(const catalogentry& e) {
  py::list options;
  for (const auto& [name, description] : e.options)
    options.append(py::make_tuple(name, description));
  // None stands for no example, which keeps it apart from an example whose input or output is
  // empty.
  py::object example = py::none();
  if (e.hasexample) {
    // Given as bytes, because a plain string would be decoded as UTF-8 on its way to Python and
    // fail on other bytes.
    example = py::make_tuple(py::bytes(e.exampleinput), py::bytes(e.exampleoutput));
  }
  return py::make_tuple(e.name, e.description, sideof(e.from), sideof(e.to), example, e.source,
                        e.patternfile, e.defines, e.inverse, options);
}

py::list entriesof(const std::vector<catalogentry>& entries) {
  py::list list;
  for (const catalogentry& e : entries) list.append(entryof(e));
  return list;
}

// A tuple has no methods, so failed() is asked here and its answer stored. Makes Python objects
// and so needs the GIL.
py::tuple compilationof(const compilation& c) {
  py::list diagnostics;
  for (const sourcediagnostic& d : c.diagnostics) {
    diagnostics.append(py::make_tuple(placeof(d.where), d.severity, d.text));
  }
  py::list origins;
  for (const sourceplace& p : c.origins) origins.append(placeof(p));
  return py::make_tuple(textof(c.patternfile, true), diagnostics, origins, entryof(c.catalog),
                        entriesof(c.variants), c.files, c.failed(), c.cannotread);
}

}  // namespace

compileoptions sourceoptionsof(const std::vector<std::string>& defines,
                               const std::vector<std::string>& includepath, bool inverse) {
  // Copies the lists, so the options stay valid without the arguments while the GIL is released.
  compileoptions options;
  options.defines = defines;
  options.includepath = includepath;
  options.inverse = inverse;
  return options;
}

void definesources(py::module_& m) {
  m.def(
      "_compile_source",
      [](py::handle source, bool istext, const std::string& name,
         const std::vector<std::string>& defines, const std::vector<std::string>& includepath,
         bool inverse) {
        const compileoptions options = sourceoptionsof(defines, includepath, inverse);
        std::optional<compilation> c;
        if (istext) {
          // Declared before the release, so that it is destroyed after the GIL has been taken
          // back.
          const inputbytes text(source);
          const py::gil_scoped_release release;
          c = compile(text.view(), name, options);
        } else {
          // Gives the file name's bytes for str, bytes or a path object. The cast copies them, and
          // the compiler then works without the Python value; `name` isn't used on this branch.
          const std::string path =
              py::module_::import("os").attr("fsencode")(source).cast<std::string>();
          const py::gil_scoped_release release;
          c = compilefile(path, options);
        }
        // Both branches have ended their release by now, so Python objects can be made again.
        return compilationof(*c);
      },
      py::arg("source"), py::arg("is_text"), py::arg("name"), py::arg("defines"),
      py::arg("include_path"), py::arg("inverse"));
  m.def(
      "_catalog",
      [](const std::vector<std::string>& directories) { return entriesof(catalog(directories)); },
      py::arg("directories"));
  m.def(
      "_catalog_of",
      [](py::handle text, const std::string& name) {
        const inputbytes in(text);
        return entriesof(catalogof(in.view(), name));
      },
      py::arg("text"), py::arg("name"));
}

}  // namespace velk::python
