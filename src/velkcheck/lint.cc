// velkcheck [-p patfile]: the pattern file's diagnostics; for a source, the compiler's, then
// those of the pattern file it gives, at the places in the source they come from, for the
// table, its inverse and its variants, with a check of each example.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "velk/check.hpp"
#include "velkcheck.h"

namespace velkcheck {
namespace {

// Prints what one compilation of a source found, once each: the compiler's diagnostics, the
// pattern file's at their places in the source, and whether its example gives what it says.
class sourcelint {
 public:
  explicit sourcelint(const std::string& text) : text_(text) {}

  // Compiles the source with `options`; `what` names the table for the diagnostics that are
  // its own ("" for the source's table). Returns the compilation.
  velk::compilation run(const velk::compileoptions& options, const std::string& what) {
    velk::compilation c = velk::compile(text_, patfilename, options);
    std::vector<velk::sourcediagnostic> found = c.diagnostics;
    if (!c.failed()) {
      bool errors = false;
      for (const velk::diagnostic& d : velk::lint(c.patternfile, &errors)) {
        if (d.line < 1 || d.line > static_cast<long long>(c.origins.size())) continue;
        found.push_back({c.origins[static_cast<std::size_t>(d.line - 1)], d.severity, d.text});
      }
      if (c.catalog.hasexample && options.defines.empty()) checkexample(c, &found);
    }
    const auto fileorder = [&](const std::string& file) {
      return std::find(c.files.begin(), c.files.end(), file) - c.files.begin();
    };
    std::stable_sort(found.begin(), found.end(),
                     [&](const velk::sourcediagnostic& a, const velk::sourcediagnostic& b) {
                       const auto fa = fileorder(a.where.file);
                       const auto fb = fileorder(b.where.file);
                       if (fa != fb) return fa < fb;
                       if (a.where.line != b.where.line) return a.where.line < b.where.line;
                       return a.where.column < b.where.column;
                     });
    for (const velk::sourcediagnostic& d : found) {
      const std::string key = d.where.file + ":" + std::to_string(d.where.line) + ":" +
                              std::to_string(d.where.column) + d.severity + d.text;
      if (!told_.insert(key).second) continue;
      if (d.severity == "error") errors_ = true;
      printdiagnostic(d, stdout, what.empty() ? "" : what + ": ");
    }
    return c;
  }

  bool errors() const { return errors_; }

 private:
  static void checkexample(const velk::compilation& c, std::vector<velk::sourcediagnostic>* found) {
    std::string got;
    try {
      got = velk::tables::fromcompilation(c).convert(c.catalog.exampleinput);
    } catch (const velk::error& e) {
      got = e.what();
    }
    if (got == c.catalog.exampleoutput) return;
    found->push_back({c.example, "error",
                      "the example gives " + velk::readabletext(got) + ", not " +
                          velk::readabletext(c.catalog.exampleoutput)});
  }

  const std::string& text_;
  std::set<std::string> told_;
  bool errors_ = false;
};

// Whether a pattern file holds any pattern line.
bool holdspatterns(const std::string& patternfile) {
  return patternfile.find("\n\"") != std::string::npos;
}

int lintsource() {
  const std::optional<std::string> text = readfile(patfilename);
  if (!text) return kCheckCannotRead;
  sourcelint linter(*text);
  const velk::compilation forward = linter.run(sourceoptions, "");
  velk::compileoptions inverse = sourceoptions;
  inverse.inverse = true;
  const std::vector<velk::catalogentry> entries = velk::catalogof(*text, patfilename);
  const bool named = std::any_of(entries.begin(), entries.end(),
                                 [](const velk::catalogentry& e) { return e.inverse; });
  const velk::compilation back = velk::compile(*text, patfilename, inverse);
  if (named || holdspatterns(back.patternfile)) linter.run(inverse, "in the inverse");
  for (const velk::catalogentry& v : forward.variants) {
    velk::compileoptions variant = sourceoptions;
    variant.defines = v.defines;
    linter.run(variant, "in the variant " + v.name);
  }
  return linter.errors() ? kCheckErrors : kCheckClean;
}

}  // namespace

int lint() {
  if (issource(patfilename)) return lintsource();
  const int fd = openfile(patfilename);
  if (fd < 0) return kCheckCannotRead;
  velk::source from = velk::source::descriptor(fd);
  bool errors = false;
  bool failed = false;
  const std::vector<velk::diagnostic> found = velk::lint(from, &errors, &failed);
  close(fd);
  for (const velk::diagnostic& d : found) {
    std::printf("%s:%lld:%lld: %s: %s\n", patfilename.c_str(), d.line, d.column, d.severity.c_str(),
                d.text.c_str());
  }
  if (failed) {
    cannotread(patfilename);
    return kCheckCannotRead;
  }
  return errors ? kCheckErrors : kCheckClean;
}

}  // namespace velkcheck
