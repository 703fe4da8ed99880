// Tested by the package's node tests (tests/package.test.js).
#include "invert.h"

#include <cstdio>
#include <map>

namespace velk {
namespace {

// A text as it is written in a pattern file's quoted string.
std::string quoted(const std::string& text) {
  std::string out;
  for (const char ch : text) {
    // Unsigned, so that a byte above 127 compares as 128 to 255 and prints as two hex digits: 0xE9
    // becomes \hE9, where a negative char would print more.
    const auto c = static_cast<unsigned char>(ch);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += ch;
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c < 32 || c > 126) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\h%02X", c);
      out += hex;
    } else {
      out += ch;
    }
  }
  return out;
}

}  // namespace

inverted invert(const tables& t) {
  inverted result;
  auto say = [&result](const patternline& p, const char* severity, std::string text) {
    result.diagnostics.push_back(diagnostic{p.line, p.column, severity, std::move(text)});
  };
  // This pass covers every line, stored or not, so a duplicate with another code refuses the
  // reverse too. It goes on after the first error, so that each such line gets its diagnostic.
  for (const patternline& p : t.patterns()) {
    // An empty action counts as '?' and is refused, which keeps action[0] and substr(1) below
    // within bounds.
    const char code = p.action.empty() ? '?' : p.action[0];
    if (code != 'p' && code != 'f') {
      say(p, "error",
          std::string("code '") + code +
              "' cannot be reversed: only replacements (p) and drops (f) can");
      result.refused = true;
    }
  }
  if (result.refused) return result;
  result.text = "% The reverse of " + t.name() + ".\n";
  for (int table = 0; table < kTables; ++table) {
    // Made anew for each table: the same text written in two tables is no ambiguity.
    std::map<std::string, long long> reversed;  // the reverse's patterns, and their lines
    bool any = false;
    for (const patternline& p : t.patterns()) {
      if (p.table != table || p.fate != patternline::stored) continue;
      const std::string text = p.action.substr(1);
      if (p.action[0] == 'f' || text.empty()) {
        say(p, "warning",
            "the pattern writes nothing: the reverse cannot bring \"" + quoted(p.pattern) +
                "\" back");
        continue;
      }
      if (const auto first = reversed.find(text); first != reversed.end()) {
        const std::string kept = std::to_string(first->second);
        say(p, "warning",
            "\"" + quoted(text) + "\" is written by line " + kept +
                " too: the reverse is ambiguous and keeps line " + kept);
        continue;
      }
      // Only a warning: the line still goes into the reverse.
      if (text.size() > kWindowSize) {
        say(p, "warning", "the replacement is longer than 50 bytes: as a pattern it never matches");
      }
      // The header waits for the table's first kept line, so a table with none leaves no header.
      if (!any) {
        result.text += (t.restrictive(table) ? "@rpatterns " : "@patterns ") +
                       std::to_string(table) + "\n";
        any = true;
      }
      reversed[text] = p.line;
      result.text += "\"" + quoted(text) + "\" p \"" + quoted(p.pattern) + "\"\n";
    }
  }
  return result;
}

}  // namespace velk
