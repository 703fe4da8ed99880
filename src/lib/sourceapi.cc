// Tables made from table sources (velk/velk.hpp, velk/source.hpp): compiled, then read as any
// pattern file, their pattern lines pointing back at the source. Apart from the rest of the
// edge (api.cc), so that a program that reads only pattern files links no compiler. Tested by
// compiler_test.cc and the bindings' tests.
#include <sys/stat.h>

#include "compiled.h"
#include "patfile.h"
#include "velk/source.hpp"
#include "velk/velk.hpp"

namespace velk {

namespace {

// The tables of a compiled source, or the error its diagnostics make.
std::shared_ptr<detail::compiledtables> loadcompiled(const compilation& c, const std::string& name,
                                                     const loadoptions& options,
                                                     const struct stat* identity) {
  if (c.failed()) throw error(c.cannotread ? kExitFile : kExitUsage, c.messages());
  detail::patreader reader{c.patternfile};
  std::shared_ptr<detail::compiledtables> compiled =
      detail::loadpatterns(reader, name, options, identity);
  compiled->origins = c.origins;
  return compiled;
}

}  // namespace

tables tables::fromsource(const std::string& path, const compileoptions& compile,
                          const loadoptions& options) {
  // The source stands for the pattern file: an output that is the source is refused.
  struct stat identity {};
  const bool known = stat(path.c_str(), &identity) == 0;
  return tables(
      loadcompiled(compilefile(path, compile), path, options, known ? &identity : nullptr));
}

tables tables::fromsourcetext(std::string_view text, const std::string& name,
                              const compileoptions& compile, const loadoptions& options) {
  return tables(loadcompiled(velk::compile(text, name, compile), name, options, nullptr));
}

tables tables::fromcompilation(const compilation& compiled, const loadoptions& options) {
  const std::string name = compiled.files.empty() ? "velk.pat" : compiled.files.front();
  return tables(loadcompiled(compiled, name, options, nullptr));
}

}  // namespace velk
