// Characters as velk's reports count and name them: a valid UTF-8 sequence of two to four bytes
// is one character, any other byte is one character by itself (as Python's surrogateescape
// decoding takes it). velk itself knows only bytes; its reports give the columns of both, so
// that an editor that counts characters finds the place too. Tested by translate_test.cc and
// the cases in tests/check.
#ifndef VELK_LIB_UTF8_H_
#define VELK_LIB_UTF8_H_

#include <cstddef>
#include <string>
#include <string_view>

namespace velk::detail {

/// The length of the valid UTF-8 sequence of two to four bytes that `p` (holding `n` bytes)
/// begins with, or 0: overlong forms, surrogates and code points past U+10FFFF are none.
std::size_t utf8length(const unsigned char* p, std::size_t n);

/// The characters of a line counted as its bytes come, a piece at a time.
struct charcount {
  long long characters = 0;  // characters begun so far
  std::size_t rest = 0;      // bytes of the last one that are still to come

  /// Counts the characters that begin among the `n` bytes at `p`, looking at up to `available`
  /// bytes from `p` (at least `n`) to tell whether a sequence begun there is whole.
  void add(const char* p, std::size_t n, std::size_t available);
  /// The column in characters, from 1, of the next byte: of the character it begins, or of
  /// the one it is part of.
  long long column() const { return characters + (rest == 0 ? 1 : 0); }
};

/// A character named readably: printable ASCII as itself in quotes ('w'), a valid UTF-8
/// sequence as its code point and itself (U+00E9 'é'), any other byte in hexadecimal (\h80).
std::string charactername(std::string_view bytes);

/// What a pattern matched, named readably: one character as charactername names it, taking
/// the rest of a UTF-8 character the match ends inside of from `window` (which begins with the
/// match); a longer match as a quoted text, its UTF-8 characters as they are and any other
/// byte that is no printable ASCII as \hXX ("a\h80é").
std::string matchname(std::string_view match, std::string_view window);

/// `text` as a pattern file's quoted string may hold it: quotes and backslashes escaped,
/// newline and tab as \n and \t, other bytes outside printable ASCII as \hXX; with
/// `keeputf8`, UTF-8 characters stay as they are.
std::string escapedtext(std::string_view text, bool keeputf8);

/// `text` in double quotes, escaped with its UTF-8 characters kept, as matchname quotes it.
std::string readabletext(std::string_view text);

}  // namespace velk::detail

#endif  // VELK_LIB_UTF8_H_
