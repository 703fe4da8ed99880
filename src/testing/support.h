// Helpers shared by the unit tests: pattern files made from patterns and actions, the tables
// of a pattern file as the plain reading stores them, and conversions through the library.
#ifndef VELK_TESTING_SUPPORT_H_
#define VELK_TESTING_SUPPORT_H_

#include <array>
#include <deque>
#include <random>
#include <string>
#include <vector>

#include "patfile.h"
#include "patterns.h"
#include "testing/pstree.h"
#include "velk/check.hpp"
#include "velk/velk.hpp"

namespace velk::testing {

// The library's reader, which the plain tables and the stored patterns are read with.
using detail::kPatternLine;
using detail::parsetables;
using detail::patreader;
using detail::patstep;
using detail::patternset;
using detail::readpatline;

/// A random text of up to `most` characters drawn from `alphabet`.
inline std::string randomtext(std::mt19937& random, const std::string& alphabet, std::size_t most) {
  std::string s(random() % (most + 1), ' ');
  for (char& c : s) c = alphabet[random() % alphabet.size()];
  return s;
}

/// A pattern file made line by line: each pattern with its action string (its code first; an
/// empty one gives a line without a code), every byte escaped.
class patternfile {
 public:
  void add(int table, const std::string& pattern, const std::string& action) {
    text_.append(restrictive_[static_cast<std::size_t>(table)] ? "@rpatterns " : "@patterns ");
    text_.append(std::to_string(table)).append("\n\"").append(quotedtext(pattern)).append("\"");
    if (!action.empty()) {
      text_.append(" ").append(1, action[0]).append(" \"").append(quotedtext(action.substr(1)));
      text_.append("\"");
    }
    text_.append("\n");
  }
  /// Marks `table` restrictive from here on (every line of it selects it anew).
  void restrict(int table, bool restrictive = true) {
    restrictive_[static_cast<std::size_t>(table)] = restrictive;
    text_ += (restrictive ? "@rpatterns " : "@patterns ") + std::to_string(table) + "\n";
  }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
  std::array<bool, kTables> restrictive_{};
};

/// The tables of a pattern file as the plain reading stores them: a tree per table, each
/// pattern line given to PSTinsert in the order of the file (so the first definition stays),
/// and the restrictive marks as the commands left them. Only one may live at a time: its trees
/// are freed with every tree when it goes.
struct referencetables {
  std::array<PSTree*, kTables> t{};
  std::array<bool, kTables> r{};
  std::deque<std::string> actions;  // the action strings the trees point to

  explicit referencetables(const std::string& patfile) {
    patreader reader{patfile};
    patstep step;
    while (!reader.ended && readpatline(&reader, &step)) {
      if (step.scanned.kind != kPatternLine) continue;
      actions.emplace_back(step.scanned.action.data());
      PSTinsert(&t[static_cast<std::size_t>(reader.table)], step.scanned.pattern.data(),
                actions.back().c_str());
    }
    r = reader.restrictive;
  }
  ~referencetables() { PSTfreeall(); }
  referencetables(const referencetables&) = delete;
  referencetables& operator=(const referencetables&) = delete;
};

/// The stored patterns of a pattern file, as the library stores them.
inline patternset storedpatterns(const std::string& patfile) {
  patternset set;
  patreader reader{patfile};
  parsetables(&reader, "velk.pat", &set, {});
  return set;
}

/// A translation's output and messages (velk's stop message last, if it stopped).
struct translation {
  std::string out;
  std::string err;
};

/// How the tables of a translation are compiled: with automata for the small tables, without,
/// or with them left until a conversion of a large input needs them.
enum class compiling { automata, index, lazy };

/// Translates `input` with the tables of `patfile`, compiled as `how`, through memory.
inline translation translate(const std::string& patfile, const std::string& input,
                             compiling how = compiling::automata) {
  loadoptions load;
  load.withoutautomata = how == compiling::index;
  load.lazyautomata = how == compiling::lazy;
  const tables t = tables::fromtext(patfile, "velk.pat", load);
  translation result;
  runoptions run;
  run.onreport = [&](const report& r) { result.err += r.message; };
  source from = source::memory(input);
  sink to = sink::memory(&result.out);
  converter c(t);
  try {
    c.run(from, to, run);
  } catch (const error& e) {
    result.err += e.what();
  }
  return result;
}

}  // namespace velk::testing

#endif  // VELK_TESTING_SUPPORT_H_
