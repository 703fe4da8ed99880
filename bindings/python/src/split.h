// One file converted by many processes from Python (velk/split.hpp): stretches translated with
// their records as velk.Stretch values, which pickle (their records as the library's bytes, and
// the output a stretch holds), joined by velk.StretchJoin into the pieces of one run's output.
#ifndef VELK_PYTHON_SPLIT_H_
#define VELK_PYTHON_SPLIT_H_

#include <pybind11/pybind11.h>

#include "pool.h"
#include "values.h"

namespace velk::python {

/// Tables.translate_stretch: the stretch [begin, end) of `input` (a name or a descriptor),
/// translated with a converter of `pool`, its output written to `output` (a name, a descriptor,
/// or None: kept in the Stretch); `size` (None: the file's) is where the input was cut to.
py::object translatestretch(converterpool& pool, py::handle input, long long begin, long long end,
                            py::handle size, py::handle output);
/// Tables.translate_rest: the rest of `input` from where the Piece `from` says, in one run.
py::object translaterest(converterpool& pool, py::handle input, py::handle from, py::handle output);

/// The module's classes Stretch and StretchJoin.
void definesplit(py::module_& m);

}  // namespace velk::python

#endif  // VELK_PYTHON_SPLIT_H_
