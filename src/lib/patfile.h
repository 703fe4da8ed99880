// The pattern file reader: lines, words, quoted strings and escapes, and the one step from a
// pattern file's line to what it is (readpatline), which velk's reading (parsetables) and
// velkcheck's lint each loop over. Tested by patfile_test.cc.
//
// A pattern file is read as it comes, a line at a time with its physical position: from memory,
// or from a source a block at a time, so that reading never holds more than a block and the
// line being read (a pipe whose first line is wrong is refused at once, and an endless file
// takes no more memory than a short one). A line is stored without its leading blanks and its
// line end, at most kLineSize characters; a comment line comes back empty. Each line is taken
// apart (scanline) into a command, a pattern line or an illegal line; commands select the
// table that pattern lines go to.
#ifndef VELK_LIB_PATFILE_H_
#define VELK_LIB_PATFILE_H_

#include <array>
#include <cstddef>
#include <memory>
#include <string_view>

#include "sizes.h"
#include "velk/velk.hpp"

namespace velk::detail {

/// A line of the pattern file, or a text decoded from one, with its terminating zero.
using linebuffer = std::array<char, kLineSize + 1>;

/// The bytes a pattern file is read in from a source at a time.
inline constexpr std::size_t kReadBlock = 65536;

/// A pattern file being read: the position reached in it (physical lines and columns from 1),
/// the table that pattern lines go to, which tables the commands so far have marked
/// restrictive, and whether its "@end" line has been read. Made from the whole text
/// (`patreader reader{text}`), or with `from` set, reading that source a block at a time.
struct patreader {
  std::string_view text = {};  // the bytes at hand: all of them, or the block last read from `from`
  std::size_t at = 0;
  source* from = nullptr;
  std::unique_ptr<char[]> block = nullptr;  // what `from` was read into
  bool exhausted = false;                   // `from` has no more to give
  bool readfailed = false;                  // ...because reading it failed
  long long line = 1;
  long long column = 1;
  int table = 0;
  std::array<bool, kTables> restrictive{};
  bool ended = false;
  bool done = false;  // the last line has been given
};

/// Where a line given by readsourceline came from.
struct sourceline {
  long long line;    // physical line of its first stored character
  long long column;  // column of that character
  bool cut;          // the line went on past kLineSize characters, and its next one was lost
};

/// Reads the next line of the pattern file into `l` (room for kLineSize characters and a zero),
/// without its leading blanks and line end; a comment line comes back empty. Returns 0 when
/// reading stopped at the end of the file, else 1 (also when the line was cut at kLineSize
/// characters).
int readline(char* l, patreader* reader);
/// readline, also telling where the line came from.
int readsourceline(char* l, patreader* reader, sourceline* where);

/// Skips blanks, copies the following letters and digits to `d` and returns the position after
/// them.
int getword(const char* s, char* d);
/// Skips blanks and decodes the quoted string there into `d`, returning the position after its
/// closing quote (or the end of the text when the quote is missing). Without an opening quote,
/// `d` is empty and the result is the position of the first non-blank character plus one.
int getquotedstring(const char* s, char* d);
/// getquotedstring, also telling whether the string had its closing quote.
int scanquotedstring(const char* s, char* d, bool* closed);
/// Decodes the escape at the backslash `s` into `*result`; returns the offset of the escape's
/// last character from the backslash.
int what_escape(const char* s, char* result);

enum linekind { kEmptyLine, kCommandLine, kPatternLine, kIllegalLine };

/// A line of the pattern file taken apart.
struct patline {
  linekind kind;
  linebuffer word;      // command line: the command word
  linebuffer argument;  // command line: the word after it
  linebuffer pattern;   // pattern line: the decoded pattern
  linebuffer code;      // pattern line: the command word; its first character is the action code
  std::array<char, kLineSize + 2> action;  // pattern line: the action string
  int codeat;  // pattern line: where the command word (or what stands there) begins
  int textat;  // pattern line: where the replacement text (or what stands there) begins
  bool patternclosed;
  bool textclosed;
};

/// Takes apart a line as readline stored it.
void scanline(const char* line, patline* p);

enum commandresult { kNextLine, kEndOfTables, kUnknownCommand, kIllegalTable };

/// Carries out a command line: selects the table in `reader->table` and sets its restrictive
/// mark. Changes nothing unless the result is kNextLine.
commandresult applycommand(const patline& p, patreader* reader);

/// One line read by readpatline: its text as readline stores it, where it came from, what it
/// is, and for a command line what carrying it out gave.
struct patstep {
  linebuffer text;
  sourceline where;
  patline scanned;
  commandresult command;
};

/// Reads the next line of the pattern file and takes it apart. A command line before "@end"
/// is carried out (applycommand), and "@end" sets `reader->ended`; lines after it are only
/// read. Returns false when the file has no line left. A loop over a pattern file is
/// `while (readpatline(&reader, &step))`, velk's and lint's alike.
bool readpatline(patreader* reader, patstep* step);

}  // namespace velk::detail

#endif  // VELK_LIB_PATFILE_H_
