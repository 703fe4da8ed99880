// The program's shared vocabulary: the ten pattern tables, the file names and streams, the exit
// statuses, and the operations of the driver, the pattern file reader and the translator.
//
// The program runs once from start to end: the command line sets the names, the pattern file
// fills `pat`, then the translator reads `infile` and writes `outfile`. Trees and action strings
// built while reading the pattern file live until the process ends. A fatal error writes one
// message and ends the process at once through `fatal`.
#ifndef VELK_VELK_H_
#define VELK_VELK_H_

#include <array>
#include <cstddef>
#include <cstdio>
#include <string_view>

#include "pstree.h"

namespace velk {

// Exit statuses.
inline constexpr int kExitSuccess = 0;
// A usage error, an unknown command or a bad table number, a full push-back stack.
inline constexpr int kExitUsage = 1;
inline constexpr int kExitFile = 2;      // a file cannot be opened, created, read or written
inline constexpr int kExitMemory = 3;    // no memory for the tables
inline constexpr int kExitInternal = 4;  // an unknown action code

inline constexpr int kTables = 10;              // pattern tables 0-9
inline constexpr std::size_t kLineSize = 512;   // characters of a pattern file line
inline constexpr std::size_t kWindowSize = 50;  // the longest text a pattern can match
inline constexpr std::size_t kPushbackSize = 512;

/// One pattern table: its tree (null while it holds no pattern) and whether it is restrictive
/// (non-zero: unmatched characters are reported instead of copied).
struct patterntree {
  PSTree* t;
  int r;
};

extern patterntree pat[kTables];

extern const char* progname;     // "velk", the name in messages
extern const char* patfilename;  // "velk.pat" unless "-p" names another
extern int quiet;                // 0 after "-v": print the banner
extern const char* infilename;
extern const char* outfilename;
extern int infile;   // descriptor of the input, -1 while none is open
extern int outfile;  // descriptor of the output, -1 while none is open

/// Writes the formatted message to standard error, flushes what the translation has written so
/// far, and ends the process with `status`. The one way out on a fatal error, so that a test
/// harness can replace it.
[[noreturn]] void fatal(int status, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Command line (cmdline.cc).

/// Sets `quiet`, `patfilename`, `infilename` and `outfilename` from the arguments; calls `usage`
/// when they do not fit "[-v] [-p patfile] infile outfile".
void processflags(int argc, char** argv);
/// Prints the usage line and ends the process with kExitUsage.
[[noreturn]] void usage();

// Opening the files (files.cc). Each ends the process with kExitFile when it cannot.

/// Opens descriptor 0, 1 or 2 on /dev/null where it is closed, so that no file the program opens
/// takes its place and receives messages meant for standard error; where /dev/null cannot be
/// opened, an empty pipe takes the place, and where nothing can, it ends the process.
void keepstandardstreams();
/// Opens the pattern file `name` for reading, refusing a directory as a file that cannot be
/// opened, and remembers which file it is, for createoutputfile.
std::FILE* openpatfile(const char* name);
/// Opens `name` for reading and returns its descriptor, refusing a directory. A name of a
/// descriptor the process was given (/dev/stdin, /dev/fd/N, /proc/self/fd/N, or any name of the
/// file such a descriptor has open for reading) is read through that descriptor, from where it
/// stands, and refused when it is a directory or not open for reading.
int openinputfile(const char* name);
/// Opens `outfilename` for writing and returns its descriptor. It refuses, before anything is
/// truncated, a regular file that is the open input or the pattern file read (checked in that
/// order), which it must not destroy; only then is a regular file emptied. A name of a
/// descriptor the process was given (/dev/stdout, /dev/stderr, /dev/fd/N, /proc/self/fd/N, or
/// any name of the file such a descriptor has open for writing) is written through that
/// descriptor as it stands: nothing is truncated, and its offset and append mode are kept.
int createoutputfile(const char* patfile, const char* input);
/// Closes the output if velk opened it itself; false if closing failed.
bool closeoutputfile();

// Pattern file reader (patfile.cc).

/// Reads the next line of the pattern file `stream` into `l` (room for kLineSize characters and a
/// zero), without its leading blanks and line end; a comment line comes back empty. Returns 0 when
/// reading stopped at the end of the file, else 1 (also when the line was cut at kLineSize
/// characters).
int readline(char* l, std::FILE* stream);
/// Skips blanks, copies the following letters and digits to `d` and returns the position after
/// them.
int getword(const char* s, char* d);
/// Skips blanks and decodes the quoted string there into `d`, returning the position after its
/// closing quote (or the end of the text when the quote is missing). Without an opening quote,
/// `d` is empty and the result is the position of the first non-blank character plus one.
int getquotedstring(const char* s, char* d);
/// Decodes the escape at the backslash `s` into `*result`; returns the offset of the escape's
/// last character from the backslash.
int what_escape(const char* s, char* result);
/// Reads the pattern file to its "@end" line or its end and fills `pat`.
void parsetables(std::FILE* patfile);

// Translator (translate.cc).

/// Compiles the ten tables for the translation loop: every allocation the translation needs is
/// made here, so that a run out of memory stops with kExitMemory before the output is touched.
/// Call it once the tables are complete, and again whenever they change. Without `withautomata`,
/// every table is compiled as one too large for an automaton is (tests hold both ways of
/// translating to the same results).
void preparetranslation(bool withautomata = true);
/// Starts reading `infile` afresh at line 1 with an empty push-back stack, and forgets what was
/// written to `outfile` and not yet flushed.
void resetinput();
/// The next input character (0-255), or -1 at the end of the input. The first zero byte ends the
/// input, as does a read error; nothing after the first zero byte is ever read. Before it waits
/// for more input, everything written to the output so far is written out.
int readchar();
/// Gives `c` back so that the next readchar returns it. Giving back -1 at the end of the input
/// changes nothing.
void unreadchar(int c);
/// Gives back the text `c`, so that its first character is read first.
void PUSHBACK(std::string_view c);
/// The line of the reading position, counted from 1.
long long linenumber();
/// True once reading `infile` has failed.
bool inputfailed();
/// True once writing `outfile` has failed; the translation then stops reading.
bool outputfailed();
/// Once the translation has ended: where the zero byte that ended the input is, in bytes from
/// the start of the input, with its line in `*line`; -1 when no zero byte ended it.
long long zerobyteat(long long* line);
/// How many bytes the first read of the input asks for (a build setting), so that tests can
/// place bytes at the edges of what one read brings.
std::size_t readbuffersize();

/// Translates `infile` to `outfile` from the reading position to the end of the input, with the
/// tables as preparetranslation compiled them. Allocates nothing.
void velk();
/// Copy or drop a "%" comment with its line end; copy or drop a control word or control symbol.
/// Anything else at the reading position is left alone.
void copycomment();
void skipcomment();
void copytexcommand();
void skiptexcommand();

/// One decision of the translation loop, for a trace of it.
struct tracestep {
  long long line;  // where the match, or the unmatched character, begins (from 1)
  long long column;
  long long offset;     // the same place in bytes from the start of the input (from 0)
  int table;            // the table in force when it was taken
  const char* matched;  // the characters matched, or the unmatched character, at the front
  std::size_t length;   // of the decision's window,
  std::size_t window;   // which holds this many characters
  const char* action;   // the action string of the pattern matched; null if none matched
};

/// Null in velk. When set, velk() takes no shortcuts and calls it after carrying out each
/// decision, so a trace shows every step the translation takes; for a pattern with an unknown
/// code, it is called before velk ends the process.
extern void (*tracer)(const tracestep& step);

/// While tracing: the line and column just after the last character of the input read.
void traceend(long long* line, long long* column);

/// Writes out what the translation has buffered; false if any write to `outfile` has failed.
bool flushoutput();

}  // namespace velk

#endif  // VELK_VELK_H_
