// velk as a library: pattern tables read from a pattern file, and conversions through them.
//
//   velk::tables t = velk::tables::fromfile("t.pat");  // compiled once, shared freely
//   std::string out = t.convert("text");                // or a converter, for streams
//
// Two objects own everything. A `tables` holds the ten pattern tables of one pattern file,
// compiled for translation; it never changes once made, so one can be shared by any number of
// conversions on any number of threads at once (copies share it). A `converter` holds one
// conversion's state: the reading buffer with its push-back and line count, the output
// buffer, the run's source and sink. It converts one input at a time, from a `source` to a
// `sink`, and can be reused. Neither writes to standard error nor ends the process: what velk
// reports (illegal lines, illegal characters, "e" patterns, the mode at the end) comes as a
// `report` with its exact message; what ends a run comes as an `error` carrying velk's exit status
// and message. After an error, every object is still safe to use or destroy.
//
// The conversion is exactly velk's: the command `velk` is a client of this library.
#ifndef VELK_VELK_HPP_
#define VELK_VELK_HPP_

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace velk {

// Exit statuses of the programs, carried by every error.
inline constexpr int kExitSuccess = 0;
inline constexpr int kExitUsage = 1;     // unknown command, bad table number, push-back full
inline constexpr int kExitFile = 2;      // a file cannot be opened, created, read or written
inline constexpr int kExitMemory = 3;    // no memory for the tables
inline constexpr int kExitInternal = 4;  // an unknown action code matched

inline constexpr int kTables = 10;              // pattern tables 0-9
inline constexpr std::size_t kWindowSize = 50;  // the longest text a pattern can match

/// What a report, or the place of an error, is about.
enum class reportkind {
  illegalline,       // a pattern file line that is no comment, command nor pattern line
  illegalcharacter,  // a character no pattern of a restrictive table matches
  errorpattern,      // an "e" pattern matched
  modeatend,         // the input ended in another table than 0
  zerobyte,          // a zero byte ended an input that holds more after it
  unknowncommand,    // (errors only) an "@" command velk does not know
  illegaltable,      // (errors only) a table number above 9
  unknownaction,     // (errors only) a pattern with an unknown action code matched
  pushbackfull,      // (errors only) the push-back stack overflowed
};

/// One message of velk, with its place. Places in an input count bytes from the start of the
/// input, lines and columns from 1, columns both in bytes and in characters (a valid UTF-8
/// sequence is one character, any other byte one); in a pattern file, its physical lines and
/// byte columns.
struct report {
  reportkind kind = reportkind::illegalline;
  int table = -1;             // the table in force, or the table named; -1 where none is
  long long offset = -1;      // where it is, in bytes from the start (-1: not known)
  long long line = 0;         // the line of that place (0: not known)
  long long column = 0;       // its byte column
  long long charcolumn = 0;   // its column in characters (0: not known, as in a pattern file)
  long long nearline = 0;     // the line velk's message gives ("near line")
  std::string bytes;          // what it is about: the character, the match, the line, the word
  long long patternline = 0;  // the pattern's line in the pattern file (0: none)
  long long count = 0;        // zerobyte: how many bytes were not translated
  std::string message;        // exactly what velk writes for it, line end included
};

/// What ends a run: the exit status velk gives and its message (line end included), with the
/// place where there is one.
class error : public std::runtime_error {
 public:
  error(int status, const std::string& message, report where = {});
  int status() const { return status_; }
  const report& where() const { return where_; }

 private:
  int status_;
  report where_;
};

/// A pattern line of the pattern file, and what became of it.
struct patternline {
  enum state { stored, duplicate, empty, toolong };
  long long line = 0;  // physical line in the pattern file, from 1
  long long column = 0;
  int table = 0;
  std::string pattern;  // decoded
  std::string action;   // the action string: its code, then its text; empty without a code
  state fate = stored;
  long long winner = 0;  // duplicate: the line of the definition that stays
};

/// Where a pattern file comes from and who hears of it as it is read.
struct loadoptions {
  /// Called with each report as the file is read, in order (velk prints them at once).
  std::function<void(const report&)> onreport;
  /// Compile every table as one too large for an automaton is (tests hold both ways to the
  /// same results).
  bool withoutautomata = false;
  /// Build the tables' automata when a conversion first needs them, not while loading: a
  /// conversion of an input (a file or memory) too small to repay building them is
  /// translated without them, and loading a large table is several times faster. velk loads
  /// so.
  bool lazyautomata = false;
};

namespace detail {
struct compiledtables;
}

struct compileoptions;  // velk/source.hpp
struct compilation;

/// The ten pattern tables of a pattern file, compiled. Cheap to copy; never changes.
class tables {
 public:
  /// Reads the pattern file `path` to its "@end" line or its end. Throws `error` (status 1 for
  /// an unknown command or table number, 2 when the file cannot be opened or read, 3 for want
  /// of memory), after the reports that came before.
  static tables fromfile(const std::string& path, const loadoptions& options = {});
  /// The same for a pattern file held in memory; `name` is the name its messages give.
  static tables fromtext(std::string_view text, const std::string& name = "velk.pat",
                         const loadoptions& options = {});
  /// The same for a pattern file open on descriptor `fd`, read from where it stands.
  static tables fromdescriptor(int fd, const std::string& name, const loadoptions& options = {});
  /// Compiles the table source `path` (velk/source.hpp, velk-source(5)) and reads the pattern
  /// file it gives; the places of its patterns are in the sources (placeof). Throws `error`
  /// with the compiler's diagnostics: status 1 for a source with errors, 2 when a file cannot
  /// be read.
  static tables fromsource(const std::string& path, const compileoptions& compile,
                           const loadoptions& options = {});
  /// The same for a source held in memory, named `name` (its includes are found beside it).
  static tables fromsourcetext(std::string_view text, const std::string& name,
                               const compileoptions& compile, const loadoptions& options = {});
  /// The tables of a source compiled already (velk::compile), named by its first file.
  static tables fromcompilation(const compilation& compiled, const loadoptions& options = {});

  const std::string& name() const;
  /// What velk reported while reading the file, in order.
  const std::vector<report>& reports() const;
  /// The reports' messages together, exactly as velk writes them.
  std::string messages() const;
  /// Every pattern line of the file up to "@end", in order.
  const std::vector<patternline>& patterns() const;
  /// Where the pattern line `line` of the pattern file is defined, as FILE:LINE: in the source,
  /// for tables compiled from one; else in the pattern file.
  std::string placeof(long long line) const;
  /// Whether table `table` (0-9) is restrictive; whether it holds any pattern.
  bool restrictive(int table) const;
  bool holdspatterns(int table) const;
  /// What table `table` (0-9) becomes for the translation loop, and why, in words: "byte map",
  /// "automaton of the whole tree (12 states, 30 byte classes: ...)", "index with its pair
  /// table (...)", and for table 0 whether a large file is cut across cores.
  std::string machinery(int table) const;

  /// Converts `input` from table 0 and returns the output; reports go to `reports` when it is
  /// given. Throws `error` where velk stops (an unknown action code: status 4).
  std::string convert(std::string_view input, std::vector<report>* reports = nullptr) const;

  const detail::compiledtables& compiled() const { return *compiled_; }

 private:
  explicit tables(std::shared_ptr<const detail::compiledtables> compiled);
  std::shared_ptr<const detail::compiledtables> compiled_;
};

/// Where a conversion reads: a descriptor, bytes in memory, or a function that is asked for
/// more. The input ends at its end or at its first zero byte, which is never read past.
class source {
 public:
  /// Bytes at most `room` copied to `to`; 0 at the end of the input, -1 when reading failed.
  /// A count above `room`, or below -1, is taken as a failed read.
  using pull = std::function<std::ptrdiff_t(char* to, std::size_t room)>;

  /// read(2) on `fd`, from where it stands; the descriptor stays the caller's.
  static source descriptor(int fd);
  /// The bytes of `text`, which must outlive the conversion.
  static source memory(std::string_view text);
  static source callback(pull next);

  std::ptrdiff_t read(char* to, std::size_t room);
  /// Whether bytes follow one that ended the input at `offset`, and how many (-1: not known
  /// without reading on).
  long long after(long long offset) const;
  /// Whether a read may wait for bytes still to come (a pipe, a terminal, a socket, a
  /// callback), rather than give what a regular file or memory holds at once.
  bool waits() const;

 private:
  enum kind { kdescriptor, kmemory, kcallback };
  kind kind_ = kmemory;
  int fd_ = -1;
  long long start_ = -1;  // a regular file's offset when reading began
  std::string_view text_;
  std::size_t at_ = 0;
  pull next_;
};

/// Where a conversion writes: a descriptor, a string, or a function given each piece.
class sink {
 public:
  /// Takes `bytes`; false when they could not be written, after which nothing more is given.
  using push = std::function<bool(std::string_view bytes)>;

  /// write(2) on `fd`; the descriptor stays the caller's.
  static sink descriptor(int fd);
  /// Appends to `*text`, which must outlive the conversion.
  static sink memory(std::string* text);
  static sink callback(push take);

  bool write(std::string_view bytes);

 private:
  enum kind { kdescriptor, kmemory, kcallback };
  kind kind_ = kmemory;
  int fd_ = -1;
  std::string* text_ = nullptr;
  push take_;
};

/// One decision of the translation, as a trace shows it.
struct decision {
  long long offset = 0;  // where it begins, in bytes from the start of the input
  long long line = 1;
  long long column = 1;        // in bytes
  long long charcolumn = 1;    // in characters, as reports count them
  int table = 0;               // the table in force when it was taken
  std::string_view window;     // the characters it looked at (at most 50)
  std::size_t length = 0;      // how many of them the match holds (1 when nothing matched)
  bool matched = false;        // false: the first character matched nothing
  std::string_view action;     // the pattern's action string, its code first (empty: no code)
  long long patternline = 0;   // the pattern's line in the pattern file (0: unmatched)
  std::string_view written;    // what the decision wrote to the output...
  long long outputoffset = 0;  // ...from this place in it
};

/// How a run went, once it has ended (an error aside).
struct runresult {
  bool readfailed = false;   // reading the source failed part-way
  bool writefailed = false;  // writing the sink failed; nothing more was read after it
  long long consumed = 0;    // bytes of input translated
};

/// How convertfile may share one input between threads: a regular file of at least `from`
/// bytes (0: 8 MiB), translated by a table whose only state is the place in the input (table 0
/// replaces and drops only, and is not restrictive), is cut into stretches (of `stretch` bytes;
/// 0: a size chosen for the input) translated at once on at most `threads` threads (0: the
/// processors the process may run on; 1: one thread, in one run): fewer, or one run, where a
/// limit of memory or of processes denies them, all of which is known before the output is
/// touched. A table that maps each byte to one byte is cut only when a stretch size is given:
/// one run keeps up with the reading and writing. The output, the messages and their place
/// after the output, and where the input's descriptor is left are the same.
struct parallelism {
  unsigned threads = 0;
  long long from = 0;
  long long stretch = 0;
};

/// Who hears of a run's reports and decisions. A callback may throw: the exception leaves
/// `converter::run` (what was decided before is written), and the converter stays usable.
struct runoptions {
  /// Called with each report as velk would write it. When not set, reports are not kept.
  std::function<void(const report&)> onreport;
  /// Called after each decision is carried out (for an unknown action code, before the run
  /// stops). A traced run takes every decision one at a time, so it is slower.
  std::function<void(const decision&)> ontrace;
  /// For convertfile: how it may share the input between threads.
  parallelism parallel;
};

class converter;

namespace detail {
class translator;
translator& translatorof(converter& c);  // for the stretches of velk/split.hpp
}  // namespace detail

/// One conversion at a time through one `tables`; reusable, not shared between threads.
class converter {
 public:
  explicit converter(tables t);
  ~converter();
  converter(converter&&) noexcept;
  converter& operator=(converter&&) noexcept;
  converter(const converter&) = delete;
  converter& operator=(const converter&) = delete;

  /// Translates `from` to `to` from table 0, writing out what it has decided before it waits
  /// for more input (only the bytes of an undecided window wait). Throws `error` where velk
  /// stops (status 4 for an unknown action code), after writing what came before.
  runresult run(source& from, sink& to, const runoptions& options = {});

  /// A conversion fed its input chunk by chunk, with no thread and no source that waits (an
  /// input method's keystrokes, an upload read in pieces): begin, push each chunk, end. Each
  /// push writes to `to` all that the chunks so far decide, exactly what `run` writes before it
  /// waits for more input: only the bytes of an undecided window are held back (pending). The
  /// output, reports and errors are those of `run` over the chunks put together, but that a
  /// zero byte ends the input with no count of what followed (as from a pipe), and that no
  /// trace is taken. `to` and `options` must outlive the conversion.
  void begin(sink& to, const runoptions& options = {});
  /// Translates `chunk` as the input's next bytes. Throws `error` where velk stops, after
  /// writing what came before; then, or after a zero byte, the input has ended and further
  /// chunks are not read.
  void push(std::string_view chunk);
  /// Ends the input: translates what was pending, with the reports of the input's end.
  runresult end();
  /// The input pushed whose output is not decided yet (a suffix of it, at most a window).
  std::string_view pending() const;
  /// Whether the pushed input has ended (end, a zero byte, or an error).
  bool ended() const;
  /// Bytes of the pushed input whose output has been written.
  long long decided() const;

  const velk::tables& usedtables() const;

 private:
  friend detail::translator& detail::translatorof(converter& c);
  std::unique_ptr<detail::translator> state_;
};

/// Converts the file `input` to the file `output` with every guarantee of the command: the
/// output is refused, before anything is truncated, when it is the input or the tables'
/// pattern file; it is created only once the input has been opened and everything the run
/// needs (threads, memory) has been had; a read or write error ends the run with status 2, the
/// output an exact prefix. A name is opened by name, with the conversion's own descriptor,
/// whatever descriptors of the process have the file open; only the explicit names of
/// descriptors (/dev/stdin, /dev/stdout, /dev/stderr, /dev/fd/N, /proc/self/fd/N) mean the
/// descriptor as it stands, and an input read that way is left after what was translated (at
/// the zero byte that ended it, where one did). A name holding a zero byte is refused. Throws
/// `error` with velk's message and status.
void convertfile(const tables& t, const std::string& input, const std::string& output,
                 const runoptions& options = {});

}  // namespace velk

#endif  // VELK_VELK_HPP_
