// The errors that end the loading of a pattern file, thrown where they arise and caught at the
// library's edge: loading allocates as it goes, and every block it holds is owned by an object
// that frees it, so an error leaves nothing behind. The translation loop never throws: a run
// that must stop records why and returns.
#ifndef VELK_LIB_FAILURE_H_
#define VELK_LIB_FAILURE_H_

#include "velk/velk.hpp"

namespace velk::detail {

/// No memory for the tables: "Error: cannot allocate", status 3.
[[noreturn]] void nomemory();

/// A table too large for the compiled tables to address: status 3.
[[noreturn]] void toolarge();

}  // namespace velk::detail

#endif  // VELK_LIB_FAILURE_H_
