// velkcheck --list [DIR]...: the tables the sources in each DIR (the shipped tables without
// one) make, with what their sources state of them.
#include <cstdio>

#include "velkcheck.h"

namespace velkcheck {
namespace {

// Prints each catalog entry as a line with its name, then indented lines for the facts it holds,
// skipping those that are empty. The two ends of a table go through side, which puts their codes
// after the label.
std::string side(const velk::catalogside& s) {
  std::string codes;
  if (!s.script.empty()) codes = "script " + s.script;
  // The comma appears only after a script: script X and language Y give "label (script X, language
  // Y)", language alone "label (language Y)".
  if (!s.language.empty())
    codes += (codes.empty() ? "" : ", ") + std::string("language ") + s.language;
  return codes.empty() ? s.label : s.label + " (" + codes + ")";
}

}  // namespace

int list(const std::vector<std::string>& directories) {
  for (const velk::catalogentry& e : velk::catalog(directories)) {
    if (e.description.empty()) {
      std::printf("%s\n", e.name.c_str());
    } else {
      std::printf("%s: %s\n", e.name.c_str(), e.description.c_str());
    }
    if (!e.from.label.empty()) std::printf("  from: %s\n", side(e.from).c_str());
    if (!e.to.label.empty()) std::printf("  to: %s\n", side(e.to).c_str());
    if (e.hasexample) {
      std::printf("  example: %s gives %s\n", velk::readabletext(e.exampleinput).c_str(),
                  velk::readabletext(e.exampleoutput).c_str());
    }
    if (!e.options.empty()) {
      std::string options;
      for (const auto& [name, description] : e.options) {
        options += (options.empty() ? "" : ", ") + name +
                   (description.empty() ? "" : " (" + description + ")");
      }
      std::printf("  options: %s\n", options.c_str());
    }
    if (!e.source.empty()) {
      // Spelled as velkcheck's own flags: an inverse entry with define A adds " --invert -D A"
      // after the source's name.
      std::string how = e.inverse ? " --invert" : "";
      for (const std::string& d : e.defines) how += " -D " + d;
      std::printf("  source: %s%s\n", e.source.c_str(), how.c_str());
    }
    if (!e.patternfile.empty()) std::printf("  pattern file: %s\n", e.patternfile.c_str());
  }
  return kCheckClean;
}

}  // namespace velkcheck
