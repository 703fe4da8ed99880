// The check of a run and the reverse of a table (velk/check.hpp). Tested by the cases in
// tests/check and by tests/check-agrees-with-velk.py.
#include "velk/check.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "actions.h"
#include "compiled.h"
#include "reports.h"
#include "translator.h"
#include "utf8.h"

namespace velk {

// The check decides for each kind of action what velk reports of it.
using detail::actionkind;
using detail::kindofcode;
using detail::switchtarget;

namespace {

using detail::charactername;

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

bool percharacter(const finding& f) {
  return f.what == finding::illegal || f.what == finding::copied;
}

// Findings of consecutive bytes that together are one UTF-8 character become one finding.
std::vector<finding> joinutf8(std::vector<rawfinding> raw) {
  std::vector<finding> joined;
  for (std::size_t i = 0; i < raw.size(); ++i) {
    finding f = raw[i].f;
    if (percharacter(f)) {
      const std::size_t length = detail::utf8length(raw[i].window.data(), raw[i].available);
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
// first of them is (its offset, and its line and column in bytes, as the trace counts them:
// only ASCII comes before it, so its column in characters is the same).
struct utf8watch {
  // The non-ASCII character being read: its first byte and the continuation bytes after it, up
  // to the longest a character has. It is judged, by utf8length, once a byte that cannot go on
  // with it comes, or the text ends.
  std::array<unsigned char, 4> held{};
  std::size_t have = 0;
  bool valid = true;
  bool nonascii = false;
  long long line = 1;
  long long column = 1;
  long long offset = 0;
  long long firstline = 0;
  long long firstcolumn = 0;
  long long firstoffset = -1;

  void add(unsigned char c) {
    if (!valid) return;
    const bool continuation = (c & 0xC0) == 0x80;
    if (have > 0 && continuation && have < held.size()) {
      held[have++] = c;
    } else {
      valid = heldvalid();
      have = 0;
      if (c >= 0x80) {
        held[have++] = c;
        if (!nonascii) {
          firstline = line;
          firstcolumn = column;
          firstoffset = offset;
        }
        nonascii = true;
      }
    }
    ++offset;
    if (c == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }

  bool heldvalid() const { return have == 0 || detail::utf8length(held.data(), have) == have; }
  bool utf8text() const { return valid && heldvalid() && nonascii; }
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

// A finding at the place of report `r`, its text still to be written.
finding findingof(const report& r, finding::kind what, const char* severity) {
  finding f;
  f.what = what;
  f.severity = severity;
  f.line = r.line;
  f.column = r.column;
  f.charcolumn = r.charcolumn;
  f.offset = r.offset;
  f.bytes = r.bytes;
  f.patternline = r.patternline;
  return f;
}

// A finding at a place of the run.
finding findingat(const detail::place& at, const char* severity, std::string text) {
  report r;
  r.line = at.line;
  r.column = at.column;
  r.charcolumn = at.charcolumn;
  r.offset = at.offset;
  finding f = findingof(r, finding::other, severity);
  f.text = std::move(text);
  return f;
}

// Where the table left in force at the end was entered: the switch that changed to it.
struct entry {
  long long line = 0;
  long long column = 0;
  long long patternline = 0;
};

}  // namespace

std::string quotedtext(std::string_view text) { return detail::escapedtext(text, false); }

checkresult check(const tables& t, source& from, const checkoptions& options) {
  const std::vector<patternline>& lines = t.patterns();
  std::map<long long, long long> fired;  // pattern line -> matches
  std::vector<rawfinding> raw;
  std::vector<report> atend;  // the mode's warning, told once its table's entry is known
  bool reported = false;      // the decision being taken made a report, the last of `raw`
  char stopcode = '\0';       // the code and the match where an unknown code stops the run
  std::string stopmatch;
  entry entered;
  // Where a pattern is defined: its line in the pattern file, or its rule in the source.
  const auto at = [&t](long long line) { return " (" + t.placeof(line) + ")"; };
  runoptions run;
  // A report comes while its decision is taken, before the decision itself, which tells the
  // rest: the window, to name a UTF-8 character whole, and the pattern's text. (A zero byte is
  // not reported here: the source the run reads cannot say what follows it.)
  run.onreport = [&](const report& r) {
    if (r.kind == reportkind::modeatend) {
      atend.push_back(r);
      return;
    }
    raw.push_back(
        {findingof(r, r.kind == reportkind::errorpattern ? finding::errorpattern : finding::illegal,
                   "error")});
    reported = true;
  };
  run.ontrace = [&](const decision& d) {
    const bool reporting = std::exchange(reported, false);
    if (reporting) {
      rawfinding& r = raw.back();
      r.available = std::min<std::size_t>(4, d.window.size());
      std::memcpy(r.window.data(), d.window.data(), r.available);
    }
    if (!d.matched) {
      if (!reporting && options.unmatched && worthnoting(static_cast<unsigned char>(d.window[0]))) {
        rawfinding r;
        r.f = findingat({d.offset, d.line, d.column, d.charcolumn}, "note", "");
        r.f.what = finding::copied;
        r.f.bytes.assign(1, d.window[0]);
        r.available = std::min<std::size_t>(4, d.window.size());
        std::memcpy(r.window.data(), d.window.data(), r.available);
        raw.push_back(r);
      }
      return;
    }
    ++fired[d.patternline];
    const char code = d.action.empty() ? '\0' : d.action[0];
    const std::string where = at(d.patternline);
    const std::string_view match = d.window.substr(0, d.length);
    switch (kindofcode(code)) {
      case actionkind::error:
        if (reporting) {
          finding& f = raw.back().f;
          f.character = detail::matchname(match, d.window);
          f.text = std::string(d.action.substr(1)) + ": " + f.character + where;
        }
        break;
      case actionkind::unknown:
        stopcode = code;
        stopmatch = detail::matchname(match, d.window);
        break;
      case actionkind::switchtable:
        if (switchtarget(code) != d.table) entered = {d.line, d.column, d.patternline};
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
  tr.start(watched, discard, run);
  tr.run();
  const detail::place end = tr.endplace();
  const detail::stop& halt = tr.stopped();
  if (halt.stopped && halt.where.kind == reportkind::unknownaction) {
    finding f = findingof(halt.where, finding::other, "error");
    f.character = stopmatch;
    f.text = (stopcode == '\0' ? std::string("pattern without a code")
                               : std::string("unknown action code '") + stopcode + "'") +
             at(f.patternline) + ": velk stops here with \"Internal error: unknown action\"";
    raw.push_back({f});
  } else if (halt.stopped) {  // a stop other than an unknown code: the push-back stack
    std::string text = halt.message;
    if (!text.empty() && text.back() == '\n') text.pop_back();
    finding f = findingof(halt.where, finding::other, "error");
    f.text = text + ": velk stops here";
    raw.push_back({f});
  }
  if (!halt.stopped && tr.result().readfailed) {
    raw.push_back({findingat(end, "error",
                             "can't read " + options.name + ": velk stops here with status 2")});
  }
  for (const report& r : atend) {
    finding f = findingof(r, finding::other, "warning");
    f.text = "mode = " + std::to_string(r.table) + " at end of file";
    if (entered.line > 0) {
      f.patternline = entered.patternline;
      f.text += " (table " + std::to_string(r.table) + " entered at " + options.name + ":" +
                std::to_string(entered.line) + ":" + std::to_string(entered.column) + " by " +
                t.placeof(entered.patternline) + ")";
    }
    raw.push_back({f});
  }
  if (!halt.stopped && tr.zerobyte() >= 0) {
    if (const long long after = from.after(tr.zerobyte()); after > 0) {
      const report r = detail::zerobytereport(atend.empty() ? 0 : atend[0].table, end, after);
      std::string text =
          "input ends at a zero byte: " + std::to_string(r.count) + " bytes not translated";
      if (const std::string encoding = zeroencoding(first.data(), firstseen); !encoding.empty()) {
        text += " (the text looks like " + encoding + ": convert it to UTF-8 first, as iconv -f " +
                encoding + " -t UTF-8 does)";
      }
      finding f = findingof(r, finding::other, "error");
      f.text = std::move(text);
      raw.push_back({f});
    }
  }
  if (!halt.stopped && eightbit && utf8.utf8text()) {
    raw.push_back({findingat({utf8.firstoffset, utf8.firstline, utf8.firstcolumn, utf8.firstcolumn},
                             "warning",
                             "the input is UTF-8 already (non-ASCII from here on), and the table "
                             "reads 8-bit text into UTF-8: the output would be encoded twice "
                             "(\xC3\x83\xC2\xA9 for \xC3\xA9)")});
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
