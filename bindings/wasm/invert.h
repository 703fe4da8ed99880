// The reverse of a table of replacements, as velkcheck --invert writes it: each replacement
// becomes the pattern and the pattern the replacement, table by table, restrictive where the
// table was. The binding keeps this until the library offers it. Tested by the package's
// node tests (tests/package.test.js).
#ifndef VELK_BINDINGS_WASM_INVERT_H_
#define VELK_BINDINGS_WASM_INVERT_H_

#include <string>
#include <vector>

#include "velk/check.hpp"
#include "velk/velk.hpp"

namespace velk {

struct inverted {
  std::string text;                      // the reverse pattern file
  std::vector<diagnostic> diagnostics;   // about lines of the forward file
  bool refused = false;                  // a code other than p or f: there is no reverse
};

/// The reverse of `t`. Only replacements (p) and drops (f) can be reversed; a drop, a
/// replacement that writes nothing, or a second line writing the same text cannot come back,
/// and is left out with a warning.
inverted invert(const tables& t);

}  // namespace velk

#endif  // VELK_BINDINGS_WASM_INVERT_H_
