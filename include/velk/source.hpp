// Table sources, as a library: the compiler of velk's table source language (velk-source(5))
// into the plain pattern files velk reads, and the catalog of the tables sources make.
//
//   velk::compilation c = velk::compilefile("utf8-ascii-de.velk");
//   if (!c.failed()) write(c.patternfile);             // what velkcheck --compile writes
//   velk::tables t = velk::tables::fromsource("utf8-ascii-de.velk", {});
//
// A source is compiled as a whole, its includes with it, before anything is written: a source
// with errors gives no pattern file, only its diagnostics, each at its place in the source
// (FILE:LINE:COLUMN). Each line of the pattern file written knows the place in the sources it
// came from, so that the tools can point back at the source: tables made from a source give it
// as the place of their patterns (tables::placeof).
#ifndef VELK_SOURCE_HPP_
#define VELK_SOURCE_HPP_

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "velk/velk.hpp"

namespace velk {

/// The most patterns one rule of a source may make (every combination of its sets, with the
/// forms case and normalize add), and one compilation in all.
inline constexpr long long kRulePatterns = 100000;
inline constexpr long long kSourcePatterns = 1000000;
/// The most members a set may hold.
inline constexpr long long kSetMembers = 200000;
/// The most files deep includes may nest, the main source counted.
inline constexpr long long kIncludeDepth = 100;

/// A place in a source: its file as it was named, its line and byte column from 1 (0: none).
struct sourceplace {
  std::string file;
  long long line = 0;
  long long column = 0;
};

/// One thing the compiler tells about a source, at its place.
struct sourcediagnostic {
  sourceplace where;
  std::string severity;  // "error", "warning" or "note"
  std::string text;
};

/// What a table converts from or to: a label ("UTF-8", "Harvard-Kyoto"), the ISO 15924 code of
/// its script and the BCP 47 tag of its language, where the source gives them.
struct catalogside {
  std::string label;
  std::string script;
  std::string language;
};

/// A table in the catalog: what its source states about it.
struct catalogentry {
  std::string name;
  std::string description;
  catalogside from;
  catalogside to;
  bool hasexample = false;
  std::string exampleinput;          // an input...
  std::string exampleoutput;         // ...and the output the table gives for it
  std::string source;                // the source that makes it ("": none)
  std::string patternfile;           // the pattern file of its name beside it ("": none)
  std::vector<std::string> defines;  // the options it is compiled with
  bool inverse = false;              // it is the source's inverse
  std::vector<std::pair<std::string, std::string>> options;  // the source's: name, description
};

/// How a source is compiled.
struct compileoptions {
  /// The options set (velkcheck -D NAME): each must be one the sources declare.
  std::vector<std::string> defines;
  /// Compile the source's inverse: the rules marked for the way back, in place of the others.
  bool inverse = false;
  /// Where an include that is not found beside the file including it is looked for, in order,
  /// before the directory of the shipped tables.
  std::vector<std::string> includepath;
  /// Reads the file `path` into `text`; false when there is none to read. Unset: the file
  /// system. (A caller without one, as in a browser, gives the files it has.)
  std::function<bool(const std::string& path, std::string* text)> readfile;
  /// Look for includes in the directory of the shipped tables too.
  bool shippedtables = true;
};

/// A source compiled: the pattern file, where each of its lines came from, what the source
/// states of the table, and what the compiler found.
struct compilation {
  std::string patternfile;  // empty when the source has errors
  std::vector<sourcediagnostic> diagnostics;
  std::vector<sourceplace> origins;    // for each line of patternfile, from its first
  catalogentry catalog;                // of the table compiled (the inverse, when compiled so)
  std::vector<catalogentry> variants;  // the other tables the source makes with its options
  std::vector<std::string> files;      // every file read, the source first
  sourceplace example;                 // where the example of the table compiled is stated
  bool cannotread = false;             // a file could not be read
  bool failed() const;
  /// The diagnostics, one a line, as velkcheck prints them (FILE:LINE:COLUMN: severity: text).
  std::string messages() const;
};

/// Compiles the source `text`, named `name` (its includes are found beside that name).
compilation compile(std::string_view text, const std::string& name,
                    const compileoptions& options = {});
/// Compiles the source file `path`.
compilation compilefile(const std::string& path, const compileoptions& options = {});

/// The tables a source states: its own, its inverse when it names one, and its variants.
/// Nothing but the catalog statements of the main file is read.
std::vector<catalogentry> catalogof(std::string_view text, const std::string& name);
/// The catalog of the tables the sources in `directories` (every NAME.velk there) make, and of
/// the pattern files there that no source makes (by name, with their first comment line as the
/// description), sorted by name. The directory of the shipped tables when `directories` is
/// empty.
std::vector<catalogentry> catalog(const std::vector<std::string>& directories = {});

/// Where the shipped tables are installed.
std::string shippedtablesdirectory();

/// `text` quoted as the compiler's messages show it: UTF-8 as it is, quotes and backslashes
/// escaped, newline and tab as \n and \t, other control characters and bytes that are not
/// UTF-8 as \hXX.
std::string readabletext(std::string_view text);

/// Whether `tag` is a well-formed BCP 47 language tag; whether `code` has the form of an ISO
/// 15924 script code (four letters, the first a capital).
bool languagetag(std::string_view tag);
bool scriptcode(std::string_view code);

}  // namespace velk

#endif  // VELK_SOURCE_HPP_
