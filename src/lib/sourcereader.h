// The reader of table sources (velk-source(5)): a source's lines taken apart into tokens.
// Tested by compiler_test.cc.
//
// A line is read whole (a source's lines have no length limit; a carriage return before its
// line end is dropped). Blanks (spaces and tabs) separate tokens; "%" outside a quoted string
// begins a comment that runs to the end of the line, and a line whose first other characters
// are "%%" is a note for the header of the pattern file written. Quoted strings are decoded
// here, with their escapes; the bytes of a source outside the escapes must be UTF-8.
#ifndef VELK_LIB_SOURCEREADER_H_
#define VELK_LIB_SOURCEREADER_H_

#include <string>
#include <string_view>
#include <vector>

namespace velk::detail::tablesource {

enum class tokenkind {
  word,     // a keyword or a name: letters, digits, "-", "_" and "." (not first)
  string,   // a quoted string, decoded
  setref,   // <name>
  open,     // [
  close,    // ]
  equals,   // =
  range,    // ..
  forward,  // ->
  both,     // <->
  back,     // <-
};

struct token {
  tokenkind kind;
  std::string text;  // the word, the decoded string, the set's name
  long long column;  // of its first byte, from 1
};

/// A line of a source taken apart.
struct tokenline {
  long long number = 0;
  std::vector<token> tokens;
  bool note = false;  // a "%%" line: `text` is the note
  std::string text;
  // The first fault of the line (tokens stop before it), at its column; none when empty.
  std::string fault;
  long long faultcolumn = 0;
};

/// The lines of the source `text`, in order.
std::vector<tokenline> readsource(std::string_view text);

/// Whether `c` may stand in a name (a word).
bool namecharacter(char c);

}  // namespace velk::detail::tablesource

#endif  // VELK_LIB_SOURCEREADER_H_
