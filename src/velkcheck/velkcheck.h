// velkcheck: the pattern file author's tool. Each mode is a file of its own; this header holds
// what they share: the options, the tables as velk reads them, and the way a decision is shown.
// Tested by the cases in tests/check.
#ifndef VELK_VELKCHECK_VELKCHECK_H_
#define VELK_VELKCHECK_VELKCHECK_H_

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "velk/check.hpp"
#include "velk/velk.hpp"

namespace velkcheck {

inline constexpr int kCheckClean = 0;
inline constexpr int kCheckErrors = 1;
inline constexpr int kCheckCannotRead = 2;

/// The pattern file named by "-p" ("velk.pat" without it).
extern std::string patfilename;

/// A pattern file as velk reads it, up to where velk stops reading it.
struct loaded {
  std::optional<velk::tables> tables;      // none when velk stops in the pattern file
  std::vector<velk::diagnostic> problems;  // what velk reports about the pattern file
  std::string messages;                    // velk's own messages about it, as it writes them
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

/// Reads the pattern file `name` as velk does, as it comes (`asvelk`: with the automata left
/// until a conversion needs them, as the velk command leaves them); ends velkcheck with
/// kCheckCannotRead when it cannot be read.
loaded loadtables(const std::string& name, bool asvelk = false);

/// Prints the pattern file problems `l` found, as diagnostics of `patfilename` on `stream`.
void printproblems(const loaded& l, std::FILE* stream);

/// A decision as a trace line shows it, after its place: the table, the match, the code and
/// the pattern line that defines it, and what it wrote.
std::string describe(const velk::decision& d, const std::string& patfile);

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

int lint();
int plan();
int trace(const std::string& input, const traceoptions& options);
int check(const std::vector<std::string>& inputs, const checkoptions& options);
int runcases(const std::string& casefile);
int invert();
int roundtrip(const std::string& reversefile, const std::vector<std::string>& inputs);

}  // namespace velkcheck

#endif  // VELK_VELKCHECK_VELKCHECK_H_
