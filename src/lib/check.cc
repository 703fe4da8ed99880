// The check of a run and the reverse of a table (velk/check.hpp). Tested by the cases in
// tests/check and by tests/check-agrees-with-velk.py.
#include "velk/check.hpp"

#include <sys/stat.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "actions.h"
#include "compiled.h"
#include "translator.h"

namespace velk {
namespace {

// The length of the valid UTF-8 sequence of two to four bytes that `p` (holding `n` bytes)
// begins with, or 0.
std::size_t utf8length(const unsigned char* p, std::size_t n) {
  const unsigned c = p[0];
  const std::size_t length = c >= 0xC2 && c <= 0xDF   ? 2
                             : c >= 0xE0 && c <= 0xEF ? 3
                             : c >= 0xF0 && c <= 0xF4 ? 4
                                                      : 0;
  if (length == 0 || length > n) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((p[i] & 0xC0) != 0x80) return 0;
  }
  // Overlong forms, surrogates and code points past U+10FFFF are not characters.
  if ((c == 0xE0 && p[1] < 0xA0) || (c == 0xED && p[1] >= 0xA0) || (c == 0xF0 && p[1] < 0x90) ||
      (c == 0xF4 && p[1] >= 0x90)) {
    return 0;
  }
  return length;
}

// A character named readably: printable ASCII as itself, a valid UTF-8 sequence as one
// character with its code point, any other byte in hexadecimal.
std::string charactername(const std::string& bytes) {
  const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t length = bytes.size();
  if (length == 1 && b[0] >= 0x20 && b[0] < 0x7F) return std::string("'") + bytes + "'";
  if (length == 1) {
    std::array<char, 8> hex;
    std::snprintf(hex.data(), hex.size(), "\\h%02X", b[0]);
    return hex.data();
  }
  unsigned code = b[0] & (0x7FU >> length);
  for (std::size_t i = 1; i < length; ++i) code = code << 6 | (b[i] & 0x3FU);
  std::array<char, 16> name;
  std::snprintf(name.data(), name.size(), "U+%04X", code);
  return std::string(name.data()) + " '" + bytes + "'";
}

// True for the characters that are noted when copied: anything TeX or a reader may choke on,
// not printable ASCII nor the blanks of a line.
bool worthnoting(unsigned char c) {
  return !((c >= 0x20 && c < 0x7F) || c == '\t' || c == '\n' || c == '\r');
}

// A character reported, before consecutive ones are joined into UTF-8 characters: its first
// bytes as its window held them.
struct rawfinding {
  finding f;
  std::array<unsigned char, 4> window{};
  std::size_t available = 0;
};

// Findings of consecutive bytes that together are one UTF-8 character become one finding.
std::vector<finding> joinutf8(std::vector<rawfinding> raw) {
  std::vector<finding> joined;
  for (std::size_t i = 0; i < raw.size(); ++i) {
    finding f = raw[i].f;
    if (f.what != finding::other) {
      const std::size_t length = utf8length(raw[i].window.data(), raw[i].available);
      bool whole = length > 1 && i + length <= raw.size();
      for (std::size_t k = 1; whole && k < length; ++k) {
        const finding& next = raw[i + k].f;
        whole = next.what == f.what && next.offset == f.offset + static_cast<long long>(k);
      }
      if (whole) {
        f.bytes.assign(reinterpret_cast<const char*>(raw[i].window.data()), length);
        i += length - 1;
      }
      f.character = charactername(f.bytes);
      f.text = f.what == finding::illegal ? "illegal character " + f.character
                                          : "unmatched character " + f.character + " copied";
    }
    joined.push_back(std::move(f));
  }
  return joined;
}

// The encoding the first bytes of a text look like when it holds zero bytes: UTF-32 or UTF-16
// with their byte order (by the byte order mark, or by where the zeros of ASCII text fall);
// empty when they look like neither.
std::string zeroencoding(const unsigned char* b, std::size_t n) {
  // With a byte order mark, iconv's plain name reads the order from the mark.
  if (n >= 4 && b[0] == 0xFF && b[1] == 0xFE && b[2] == 0 && b[3] == 0) return "UTF-32";
  if (n >= 4 && b[0] == 0 && b[1] == 0 && b[2] == 0xFE && b[3] == 0xFF) return "UTF-32";
  if (n >= 2 && ((b[0] == 0xFF && b[1] == 0xFE) || (b[0] == 0xFE && b[1] == 0xFF))) return "UTF-16";
  if (n >= 4 && b[0] != 0 && b[1] == 0 && b[2] == 0 && b[3] == 0) return "UTF-32LE";
  if (n >= 4 && b[0] == 0 && b[1] == 0 && b[2] == 0 && b[3] != 0) return "UTF-32BE";
  if (n >= 4 && b[0] != 0 && b[1] == 0 && b[2] != 0 && b[3] == 0) return "UTF-16LE";
  if (n >= 4 && b[0] == 0 && b[1] != 0 && b[2] == 0 && b[3] != 0) return "UTF-16BE";
  return "";
}

// Whether a text read in pieces is valid UTF-8 that holds non-ASCII characters, and where the
// first of them is (line and column in bytes, as the trace counts them).
struct utf8watch {
  int pending = 0;         // continuation bytes the current character still needs
  unsigned char lead = 0;  // its lead byte, while its second byte is due
  bool valid = true;
  bool nonascii = false;
  long long line = 1;
  long long column = 1;
  long long firstline = 0;
  long long firstcolumn = 0;

  void add(unsigned char c) {
    if (!valid) return;
    if (pending > 0) {
      // The second byte rules out overlong forms, surrogates and code points past U+10FFFF.
      const bool outside = (lead == 0xE0 && c < 0xA0) || (lead == 0xED && c >= 0xA0) ||
                           (lead == 0xF0 && c < 0x90) || (lead == 0xF4 && c >= 0x90);
      valid = (c & 0xC0) == 0x80 && !outside;
      lead = 0;
      --pending;
    } else if (c >= 0x80) {
      pending = c >= 0xC2 && c <= 0xDF   ? 1
                : c >= 0xE0 && c <= 0xEF ? 2
                : c >= 0xF0 && c <= 0xF4 ? 3
                                         : 0;
      valid = pending > 0;
      lead = c;
      if (!nonascii) {
        firstline = line;
        firstcolumn = column;
      }
      nonascii = true;
    }
    if (c == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }

  bool utf8text() const { return valid && pending == 0 && nonascii; }
};

// Whether the table reads 8-bit text into UTF-8: table 0 writes a non-ASCII UTF-8 character
// for at least half of the bytes 128-255 alone.
bool readseightbit(const tables& t) {
  int mapped = 0;
  for (const patternline& p : t.patterns()) {
    if (p.table != 0 || p.fate != patternline::stored || p.pattern.size() != 1 ||
        static_cast<unsigned char>(p.pattern[0]) < 0x80 || p.action.size() < 2 ||
        p.action[0] != 'p') {
      continue;
    }
    utf8watch text;
    for (const char c : p.action.substr(1)) text.add(static_cast<unsigned char>(c));
    if (text.utf8text()) ++mapped;
  }
  return mapped >= 64;
}

finding other(const char* severity, std::string text, long long line, long long column) {
  finding f;
  f.severity = severity;
  f.text = std::move(text);
  f.line = line;
  f.column = column;
  return f;
}

}  // namespace

std::string quotedtext(std::string_view text) {
  std::string out;
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += ch;
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c < 32 || c > 126) {
      std::array<char, 8> hex;
      std::snprintf(hex.data(), hex.size(), "\\h%02X", c);
      out += hex.data();
    } else {
      out += ch;
    }
  }
  return out;
}

checkresult check(const tables& t, source& from, const checkoptions& options) {
  const std::vector<patternline>& lines = t.patterns();
  std::map<long long, long long> fired;  // pattern line -> matches
  std::vector<rawfinding> raw;
  int mode = 0;
  bool stoppedatcode = false;
  const std::string at = " (" + t.name() + ":";
  runoptions run;
  run.ontrace = [&](const decision& d) {
    rawfinding r;
    r.f.line = d.line;
    r.f.column = d.column;
    r.f.offset = d.offset;
    r.available = std::min<std::size_t>(4, d.window.size());
    std::memcpy(r.window.data(), d.window.data(), r.available);
    r.f.bytes.assign(1, d.window.empty() ? '\0' : d.window[0]);
    if (!d.matched) {
      const bool restrictive = t.restrictive(d.table);
      if (restrictive || (options.unmatched && worthnoting(r.window[0]))) {
        r.f.what = restrictive ? finding::illegal : finding::copied;
        r.f.severity = restrictive ? "error" : "note";
        raw.push_back(r);
      }
      return;
    }
    ++fired[d.patternline];
    const char code = d.action.empty() ? '\0' : d.action[0];
    const std::string where = at + std::to_string(d.patternline) + ")";
    switch (kindofcode(code)) {
      case actionkind::error:
        r.f = other("error", std::string(d.action.substr(1)) + where, d.line, d.column);
        r.f.offset = d.offset;
        raw.push_back(r);
        break;
      case actionkind::unknown:
        r.f = other("error",
                    (code == '\0' ? std::string("pattern without a code")
                                  : std::string("unknown action code '") + code + "'") +
                        where + ": velk stops here with \"Internal error: unknown action\"",
                    d.line, d.column);
        r.f.offset = d.offset;
        raw.push_back(r);
        stoppedatcode = true;
        break;
      case actionkind::switchtable:
        mode = switchtarget(code);
        break;
      case actionkind::replace:
      case actionkind::drop:
      case actionkind::copycomment:
      case actionkind::skipcomment:
      case actionkind::copycommand:
      case actionkind::skipcommand:
        break;
    }
  };
  // The first bytes of the input, to tell what a text holding zero bytes may be.
  std::array<unsigned char, 4> first{};
  std::size_t firstseen = 0;
  // And whether the input is UTF-8 already, for a table that reads 8-bit text into UTF-8.
  const bool eightbit = readseightbit(t);
  utf8watch utf8;
  source watched = source::callback([&](char* to, std::size_t room) {
    const std::ptrdiff_t got = from.read(to, room);
    for (std::ptrdiff_t i = 0; i < got && firstseen < first.size(); ++i) {
      first[firstseen++] = static_cast<unsigned char>(to[i]);
    }
    for (std::ptrdiff_t i = 0; eightbit && i < got; ++i) {
      utf8.add(static_cast<unsigned char>(to[i]));
    }
    return got;
  });
  sink discard = sink::callback([](std::string_view) { return true; });
  detail::translator tr(t);
  tr.reset(&watched, &discard, &run);
  detail::velk(tr);
  tr.flushbuffer();
  tr.advancetrace(tr.in.end);
  const long long endline = tr.in.traceline;
  const long long endcolumn = tr.in.tracecolumn;
  const bool stopped = tr.halt.stopped;
  if (stopped && !stoppedatcode) {  // a stop other than an unknown code: the push-back stack
    std::string text = tr.halt.message;
    if (!text.empty() && text.back() == '\n') text.pop_back();
    raw.push_back({other("error", text + ": velk stops here", endline, endcolumn)});
  }
  if (!stopped && tr.in.failed) {
    raw.push_back({other("error", "can't read " + options.name + ": velk stops here with status 2",
                         endline, endcolumn)});
  }
  if (!stopped && mode != 0) {
    raw.push_back({other("warning", "mode = " + std::to_string(mode) + " at end of file", endline,
                         endcolumn)});
  }
  if (!stopped && tr.in.zeroat >= 0) {
    if (const long long after = from.after(tr.in.zeroat); after > 0) {
      std::string text =
          "input ends at a zero byte: " + std::to_string(after) + " bytes not translated";
      if (const std::string encoding = zeroencoding(first.data(), firstseen); !encoding.empty()) {
        text += " (the text looks like " + encoding + ": convert it to UTF-8 first, as iconv -f " +
                encoding + " -t UTF-8 does)";
      }
      raw.push_back({other("error", text, endline, endcolumn)});
    }
  }
  if (!stopped && eightbit && utf8.utf8text()) {
    raw.push_back(
        {other("warning",
               "the input is UTF-8 already (non-ASCII from here on), and the table reads "
               "8-bit text into UTF-8: the output would be encoded twice (\xC3\x83\xC2\xA9 "
               "for \xC3\xA9)",
               utf8.firstline, utf8.firstcolumn)});
  }
  checkresult result;
  result.findings = joinutf8(std::move(raw));
  result.fired.assign(lines.size(), 0);
  for (std::size_t k = 0; k < lines.size(); ++k) {
    if (lines[k].fate != patternline::stored) continue;
    if (const auto count = fired.find(lines[k].line); count != fired.end()) {
      result.fired[k] = count->second;
    }
  }
  return result;
}

std::string invert(const tables& t, std::vector<diagnostic>* problems) {
  const std::vector<patternline>& lines = t.patterns();
  bool refused = false;
  for (const patternline& p : lines) {
    const char code = p.action.empty() ? '\0' : p.action[0];
    const actionkind kind = kindofcode(code);
    if (kind != actionkind::replace && kind != actionkind::drop) {
      problems->push_back({p.line, 0, "error",
                           std::string("code '") + (code == '\0' ? '?' : code) +
                               "' cannot be reversed: only replacements (p) and drops (f) can"});
      refused = true;
    }
  }
  if (refused) return "";
  std::string out = "% The reverse of " + t.name() + ", written by velkcheck --invert.\n";
  for (int table = 0; table < kTables; ++table) {
    std::map<std::string, long long> reversed;  // the reverse's patterns, and their lines
    bool any = false;
    for (const patternline& p : lines) {
      if (p.table != table || p.fate != patternline::stored)
        continue;  // a duplicate, long or empty
      const std::string text = p.action.substr(1);
      if (p.action[0] == 'f' || text.empty()) {
        problems->push_back({p.line, 0, "warning",
                             "the pattern writes nothing: the reverse cannot bring \"" +
                                 quotedtext(p.pattern) + "\" back"});
        continue;
      }
      if (const auto earlier = reversed.find(text); earlier != reversed.end()) {
        const std::string line = std::to_string(earlier->second);
        std::string warning = "\"" + quotedtext(text);
        warning.append("\" is written by line ").append(line);
        warning.append(" too: the reverse is ambiguous and keeps line ").append(line);
        problems->push_back({p.line, 0, "warning", warning});
        continue;
      }
      if (text.size() > kWindowSize) {
        problems->push_back(
            {p.line, 0, "warning",
             "the replacement is longer than 50 bytes: as a pattern it never matches"});
      }
      if (!any) {
        out += std::string(t.restrictive(table) ? "@rpatterns " : "@patterns ") +
               std::to_string(table) + "\n";
        any = true;
      }
      reversed[text] = p.line;
      out += "\"" + quotedtext(text) + "\" p \"" + quotedtext(p.pattern) + "\"\n";
    }
  }
  return out;
}

}  // namespace velk
