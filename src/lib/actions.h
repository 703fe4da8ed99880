// What a pattern does, decoded once from its action code when the tables are compiled.
//
// A pattern line's command word gives its code, the first character of its action string:
// "p" writes the text, "0"-"9" switch to that table and write the text, "f" drops the match,
// "e" reports the text, "c"/"s" copy or drop a TeX comment, "t"/"T" copy or drop a control
// word. Any other code, the empty one included, is stored as it is and stops the translation
// with an internal error when it matches.
//
// A place that decides something for every kind (the questions below, the general loop's
// carrying out, velkcheck's check) switches over it without a default, and the build makes a
// missing case an error (-Werror=switch-enum), so a new kind fails to build wherever something
// must be decided for it. A place that acts on one kind alone names it (`== actionkind::
// replace`) and leaves every other kind as it is. The fast paths (the run table, the
// automaton, the runs of matches, the run on several cores) carry out only the kinds
// fastpathkind names, replace and drop, and hand every other kind, including any kind added
// later, to the general loop, which carries out them all.
#ifndef VELK_LIB_ACTIONS_H_
#define VELK_LIB_ACTIONS_H_

#include <cstdint>

namespace velk::detail {

enum class actionkind : std::uint8_t {
  unknown,      // any other code: the translation stops with an internal error
  replace,      // "p"
  switchtable,  // "0"-"9": the table is kept beside the kind
  drop,         // "f"
  error,        // "e"
  copycomment,  // "c"
  skipcomment,  // "s"
  copycommand,  // "t"
  skipcommand,  // "T"
};

/// The kind of action code `code`.
constexpr actionkind kindofcode(char code) {
  switch (code) {
    case 'p':
      return actionkind::replace;
    case 'f':
      return actionkind::drop;
    case 'e':
      return actionkind::error;
    case 'c':
      return actionkind::copycomment;
    case 's':
      return actionkind::skipcomment;
    case 't':
      return actionkind::copycommand;
    case 'T':
      return actionkind::skipcommand;
    default:
      return code >= '0' && code <= '9' ? actionkind::switchtable : actionkind::unknown;
  }
}

/// The table a "0"-"9" code switches to.
constexpr int switchtarget(char code) { return code - '0'; }

/// Whether the fast paths (the run table, the automaton, the runs of matches, the conversion on
/// several threads) may carry the kind out themselves: a plain replacement or a drop, which
/// write a fixed text and nothing else. Every other kind is the general loop's.
constexpr bool fastpathkind(actionkind kind) {
  switch (kind) {
    case actionkind::replace:
    case actionkind::drop:
      return true;
    case actionkind::unknown:
    case actionkind::switchtable:
    case actionkind::error:
    case actionkind::copycomment:
    case actionkind::skipcomment:
    case actionkind::copycommand:
    case actionkind::skipcommand:
      return false;
  }
  return false;
}

/// Whether the kind is carried out without a message, a line number or reading the input: the
/// same whatever follows the match.
constexpr bool decidesalone(actionkind kind) {
  switch (kind) {
    case actionkind::replace:
    case actionkind::switchtable:
    case actionkind::drop:
      return true;
    case actionkind::unknown:
    case actionkind::error:
    case actionkind::copycomment:
    case actionkind::skipcomment:
    case actionkind::copycommand:
    case actionkind::skipcommand:
      return false;
  }
  return false;
}

/// Whether the kind hands the input to a pass-through operation, which reads its comment or
/// control word itself.
constexpr bool passesthrough(actionkind kind) {
  switch (kind) {
    case actionkind::copycomment:
    case actionkind::skipcomment:
    case actionkind::copycommand:
    case actionkind::skipcommand:
      return true;
    case actionkind::unknown:
    case actionkind::replace:
    case actionkind::switchtable:
    case actionkind::drop:
    case actionkind::error:
      return false;
  }
  return false;
}

/// What a pass-through kind must find at the front of its match: "%" or "\\". Asked of a kind
/// that passesthrough only, it names the comment kinds and takes the others for control words:
/// a switch here costs the loop half a percent of its instructions.
constexpr int passthroughstart(actionkind kind) {
  return kind == actionkind::copycomment || kind == actionkind::skipcomment ? '%' : '\\';
}

}  // namespace velk::detail

#endif  // VELK_LIB_ACTIONS_H_
