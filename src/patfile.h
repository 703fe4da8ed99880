// The pattern file reader's steps, for velk's parsetables and for velkcheck, which reads the
// file the same way and reports what it finds: one line at a time with its position, taken
// apart, its command carried out. Tested by patfile_test.cc.
#ifndef VELK_PATFILE_H_
#define VELK_PATFILE_H_

#include <array>
#include <cstdio>

#include "velk.h"

namespace velk {

/// A line of the pattern file, or a text decoded from one, with its terminating zero.
using linebuffer = std::array<char, kLineSize + 1>;

/// A pattern file being read: the physical position reached in it (from 1), the table that
/// pattern lines go to, and whether its "@end" line has been read.
struct patreader {
  std::FILE* stream;
  long long line = 1;
  long long column = 1;
  int table = 0;
  bool ended = false;
};

/// Where a line given by readsourceline came from.
struct sourceline {
  long long line;    // physical line of its first stored character
  long long column;  // column of that character
  bool cut;          // the line went on past kLineSize characters, and its next one was lost
};

/// readline, also telling where the line came from.
int readsourceline(char* l, patreader* reader, sourceline* where);

/// getquotedstring, also telling whether the string had its closing quote.
int scanquotedstring(const char* s, char* d, bool* closed);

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

/// Carries out a command line: selects the table in `*currentpat` and sets its restrictive mark.
/// Changes nothing unless the result is kNextLine.
commandresult applycommand(const patline& p, int* currentpat);

/// Ends the process as velk does on a command line whose result is kIllegalTable or
/// kUnknownCommand.
[[noreturn]] void failcommand(commandresult result, const patline& p);

/// Reports, as velk does, a line that is neither blank, a comment, a command nor a pattern line.
void reportillegalline(const char* line);

/// Stores a pattern line's pattern in table `currentpat`; returns its action string, or null
/// when the pattern was not stored (empty, already present, or longer than kWindowSize, so that
/// it can never match). Ends the process with
/// kExitMemory when there is no memory for it.
const char* storepattern(const patline& p, int currentpat);

/// A copy of the action string `a` (zero-terminated) that lives as long as the tables: the
/// reader's and the tests' action strings are kept together in large blocks. Ends the process
/// with kExitMemory when there is no memory for it.
const char* keepactionstring(const char* a);

/// Frees every kept action string at once, leaving the trees that hold them dangling. The
/// program never calls it; tests and fuzzing harnesses that read many tables do.
void releaseactionstrings();

/// One line read by readpatline: its text as readline stores it, where it came from, what it
/// is, and for a command line what carrying it out gave.
struct patstep {
  linebuffer text;
  sourceline where;
  patline scanned;
  commandresult command;
};

/// Reads the next line of the pattern file and takes it apart. A command line before "@end"
/// is carried out (applycommand): it selects `reader->table`, and "@end" sets `reader->ended`;
/// lines after it are only read. Returns false when the file has no line left. The one loop
/// over a pattern file, in velk and velkcheck, is `while (readpatline(&reader, &step))`.
bool readpatline(patreader* reader, patstep* step);

}  // namespace velk

#endif  // VELK_PATFILE_H_
