// velkcheck: the pattern file author's tool. Each mode is a file of its own; this header holds
// what they share: the options, the tables as velk reads them, and the way a decision is shown.
// Tested by the cases in tests/check.
#ifndef VELK_VELKCHECK_VELKCHECK_H_
#define VELK_VELKCHECK_VELKCHECK_H_

#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "patfile.h"
#include "velk/check.hpp"
#include "velk/source.hpp"
#include "velk/velk.hpp"

namespace velkcheck {

inline constexpr int kCheckClean = 0;
inline constexpr int kCheckErrors = 1;
inline constexpr int kCheckCannotRead = 2;

/// The pattern file named by "-p" ("velk.pat" without it), or a table source (NAME.velk),
/// which is compiled first.
extern std::string patfilename;
/// How sources are compiled: the options of -D, the include path of -I.
extern velk::compileoptions sourceoptions;

/// Whether `name` is a table source rather than a pattern file: its name ends in ".velk".
bool issource(const std::string& name);

/// A problem with the tables, at its place in a file.
struct problem {
  std::string file;
  velk::diagnostic d;
};

/// A pattern file as velk reads it, up to where velk stops reading it; or a source as it is
/// compiled.
struct loaded {
  std::optional<velk::tables> tables;  // none when velk stops in the pattern file
  std::vector<problem> problems;       // what velk reports about the pattern file, or the
                                       // source's errors
  std::string messages;                // velk's own messages about it, as it writes them
  bool stops() const { return !tables.has_value(); }
};

/// A descriptor open for reading on the file `name`, or -1 when it cannot be opened or is a
/// directory (said on standard error, with the reason).
int openfile(const std::string& name);
/// Says on standard error that reading `name` failed part-way.
void cannotread(const std::string& name);
/// The contents of the file `name`, or nothing when it cannot be read (said on standard error,
/// with the reason).
std::optional<std::string> readfile(const std::string& name);

/// Reads the pattern file `name` as velk does, as it comes, or compiles the source `name` (its
/// inverse with `inverse`); `asvelk` leaves the automata until a conversion needs them, as the
/// velk command does. Ends velkcheck with kCheckCannotRead when it cannot be read.
loaded loadtables(const std::string& name, bool inverse = false, bool asvelk = false);

/// Prints the problems `l` found, as diagnostics at their places, on `stream`.
void printproblems(const loaded& l, std::FILE* stream);

/// Prints a compiler's diagnostic as FILE:LINE:COLUMN: severity: text, `before` put before
/// its text.
void printdiagnostic(const velk::sourcediagnostic& d, std::FILE* stream,
                     const std::string& before = "");

/// A decision as a trace line shows it, after its place: the table, the match, the code and
/// the place of the pattern that defines it (in the source, for tables compiled from one),
/// and what it wrote.
std::string describe(const velk::decision& d, const velk::tables& t);

/// Whether the decision makes velk write a message (or stop).
bool reports(const velk::decision& d, const velk::tables& t);

struct traceoptions {
  bool reportsonly = false;
  std::size_t context = 0;
};

struct checkoptions {
  bool unmatched = false;
  bool coverage = false;
};

/// A line of a case file taken apart.
struct testcase {
  velk::detail::linebuffer input;
  velk::detail::linebuffer expected;
  velk::detail::linebuffer messages;
  bool checkmessages = false;
  int rest = -1;  // where text that is not read follows the case's fields (-1: none)
};

/// Takes a case file's line apart; false when it is not a case.
bool scancase(const velk::detail::linebuffer& line, testcase* c);

int lint();
int plan();
int trace(const std::string& input, const traceoptions& options);
int check(const std::vector<std::string>& inputs, const checkoptions& options);
int runcases(const std::string& casefile);
int invert();
/// With a case file (`casefile` not empty), the inputs are its cases'.
int roundtrip(const std::string& reversefile, const std::vector<std::string>& inputs,
              const std::string& casefile);
int compile(const std::string& source, const std::string& output, bool inverse);
int list(const std::vector<std::string>& directories);

}  // namespace velkcheck

#endif  // VELK_VELKCHECK_VELKCHECK_H_
