// Table sources from Python: the compiler and the catalog (sources.cc), and the options of a
// compilation as Python gives them.
#ifndef VELK_PYTHON_SOURCES_H_
#define VELK_PYTHON_SOURCES_H_

#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <string>
#include <vector>

#include "values.h"
#include "velk/source.hpp"

namespace velk::python {

/// How a source is compiled: the options set, the include path, the inverse or not.
compileoptions sourceoptionsof(const std::vector<std::string>& defines,
                               const std::vector<std::string>& includepath, bool inverse);

/// The module's functions of sources: _compile_source, _catalog, _catalog_of.
void definesources(py::module_& m);

}  // namespace velk::python

#endif  // VELK_PYTHON_SOURCES_H_
