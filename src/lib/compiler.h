// The table source compiler (velk/source.hpp, velk-source(5)): a source and its includes read
// statement by statement into the rules of ten tables, each rule expanded into the patterns it
// makes, and the pattern file written from them. Tested by compiler_test.cc, by the cases in
// tests/check and against ICU's uconv by tests/source/.
//
// It reads and writes only texts: files come through compileoptions::readfile, and the pattern
// file it writes is read by the same reader as any other (patterns.h) when tables are made
// from it. It knows nothing of the translation.
//
// The rules of expansion, in the order they are applied to each rule:
//   1. every combination of the members of its sets (the member on the left of an arrow, its
//      image on the right), each a pattern written;
//   2. with "case on", the Capitalized and UPPER forms of each lower-case pattern written, the
//      text cased to match;
//   3. with "normalize on", every other canonically equivalent form of each pattern.
// Written patterns beat made ones (2, 3) whatever their order; between two of the same kind,
// the later replaces the earlier.
#ifndef VELK_LIB_COMPILER_H_
#define VELK_LIB_COMPILER_H_

#include <string>
#include <string_view>

#include "velk/source.hpp"

namespace velk::detail::tablesource {

/// Whether `path` has a pattern file's extension, ".pat": included, it is read as velk reads
/// it.
bool patternfilename(std::string_view path);
/// `path` without its directory.
std::string basename(const std::string& path);
/// The directory of `path` ("." for none).
std::string dirname(const std::string& path);

/// Reads the file `path` from the file system; false when it cannot be read.
bool readwholefile(const std::string& path, std::string* text);

}  // namespace velk::detail::tablesource

#endif  // VELK_LIB_COMPILER_H_
