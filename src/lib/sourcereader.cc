// Tested by compiler_test.cc.
#include "sourcereader.h"

#include <algorithm>
#include <cstdint>

#include "ascii.h"
#include "unicode.h"
#include "utf8.h"

namespace velk::detail::tablesource {
namespace {

// Cuts a source text into lines and each line into tokens, decoding quoted strings on the way. The
// line loop at the end gives each line a fresh tokenline and a linereader, which moves one byte
// offset forward and appends tokens as it recognises them. A fault is stored in the tokenline with
// its column rather than thrown, and false passes back through the callers to stop that line. The
// tokens before the fault stay, and the lines after it are still read.
constexpr const char* kZeroByte =
    "a zero byte cannot stand in a pattern or a text: velk's texts end at it";

bool hexdigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Holds only for a character that hexdigit accepts, as there is no failure value: 'b' gives 11,
// and so does 'B'.
int hexvalue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return c - 'A' + 10;
}

// The length of the valid UTF-8 sequence at `at`, 0 when there is none.
std::size_t utf8length(std::string_view line, std::size_t at) {
  // The qualifier is needed: unqualified, the name would find this function itself, which hides
  // the one it wraps.
  return detail::utf8length(reinterpret_cast<const unsigned char*>(line.data()) + at,
                            line.size() - at);
}

bool namepunctuation(char c) { return c == '-' || c == '_' || c == '.'; }

// Where `name` (a word, or a set's name between < and >) breaks the rule of names, letters,
// digits, -, _ and ., the last three neither first nor two in a row; npos where it keeps it.
std::size_t namefault(std::string_view name) {
  // The name must not be empty, since its first byte is read unchecked; both callers make sure of
  // that.
  if (namepunctuation(name[0])) return 0;
  for (std::size_t k = 1; k < name.size(); ++k) {
    // In "a.-b" this answers 2, the second mark of the pair. A mark at the very end, as in "a-",
    // is accepted.
    if (namepunctuation(name[k]) && namepunctuation(name[k - 1])) return k;
  }
  return std::string_view::npos;
}

constexpr const char* kNameRule =
    "a name is letters, digits, -, _ and ., the last three neither first nor two in a row";

// Takes a line apart, token by token; stops at its first fault.
class linereader {
 public:
  // Neither the line's bytes nor the tokenline is owned, so both must outlive the reader.
  linereader(std::string_view line, tokenline* out) : line_(line), out_(out) {}

  void read() {
    skipblanks();
    if (line_.substr(at_, 2) == "%%") {
      out_->note = true;
      at_ += 2;
      if (at_ < line_.size() && line_[at_] == ' ') ++at_;
      out_->text = std::string(line_.substr(at_));
      // The offset found is within the note, so at_, which already stands past "%%" and one
      // optional space, is added to get the place in the line.
      if (const std::size_t zero = out_->text.find('\0'); zero != std::string::npos) {
        fault(at_ + zero, kZeroByte);
      }
      return;
    }
    // Blanks are skipped before each test, so trailing blanks or a comment end the loop without
    // another call to next, which needs at least one byte left.
    while (skipblanks(), at_ < line_.size() && line_[at_] != '%') {
      if (!next()) return;
    }
  }

 private:
  void skipblanks() {
    while (at_ < line_.size() && (line_[at_] == ' ' || line_[at_] == '\t')) ++at_;
  }

  // Takes an offset from 0 and stores a column from 1. It returns false so that a caller can
  // record the fault and stop in one statement.
  bool fault(std::size_t at, std::string text) {
    out_->fault = std::move(text);
    out_->faultcolumn = static_cast<long long>(at) + 1;
    return false;
  }

  void push(tokenkind kind, std::size_t from, std::string text = {}) {
    out_->tokens.push_back(token{kind, std::move(text), static_cast<long long>(from) + 1});
  }

  bool next() {
    const std::size_t from = at_;
    const std::string_view rest = line_.substr(at_);
    if (rest[0] == '"') return quoted();
    // Longer marks are tried first: "<->" would otherwise be taken as "<-" followed by a stray
    // ">", and "<-" would be refused as a badly formed set name.
    if (rest.substr(0, 3) == "<->") return at_ += 3, push(tokenkind::both, from), true;
    if (rest.substr(0, 2) == "<-") return at_ += 2, push(tokenkind::back, from), true;
    if (rest.substr(0, 2) == "->") return at_ += 2, push(tokenkind::forward, from), true;
    if (rest.substr(0, 2) == "..") return at_ += 2, push(tokenkind::range, from), true;
    if (rest[0] == '[') return ++at_, push(tokenkind::open, from), true;
    if (rest[0] == ']') return ++at_, push(tokenkind::close, from), true;
    if (rest[0] == '=') return ++at_, push(tokenkind::equals, from), true;
    if (rest[0] == '<') {
      std::size_t end = 1;
      while (end < rest.size() && namecharacter(rest[end])) ++end;
      // Refuses "<>" too, which keeps the empty name away from namefault.
      if (end == 1 || end >= rest.size() || rest[end] != '>') {
        return fault(from, "a set is named between < and >, as <vowel>");
      }
      const std::string_view name = rest.substr(1, end - 1);
      if (const std::size_t wrong = namefault(name); wrong != std::string_view::npos) {
        // The added 1 steps over "<": for "<a--b>" at offset 4, namefault gives 2 and the fault is
        // at offset 7, column 8.
        return fault(from + 1 + wrong, kNameRule);
      }
      at_ += end + 1;
      push(tokenkind::setref, from, std::string(name));
      return true;
    }
    if (namecharacter(rest[0]) && rest[0] != '.') {
      // A word stops before "..", so "a..z" becomes a word, a range and a word, while the single
      // dot in "a.b" stays in the name. The first byte is not a dot, so the word has at least one
      // character.
      std::size_t end = 0;
      while (end < rest.size() && namecharacter(rest[end]) && rest.substr(end, 2) != "..") ++end;
      if (const std::size_t wrong = namefault(rest.substr(0, end));
          wrong != std::string_view::npos) {
        return fault(from + wrong, kNameRule);
      }
      at_ += end;
      push(tokenkind::word, from, std::string(rest.substr(0, end)));
      return true;
    }
    return fault(from, "unexpected character " + described(rest));
  }

  // The character at the front of `rest` for a message: printable ASCII quoted, others by
  // code point or byte, for the invisible ones (a no-break space, a byte order mark).
  static std::string described(std::string_view rest) {
    const auto c = static_cast<unsigned char>(rest[0]);
    if (c >= 0x21 && c < 0x7F) return std::string{'\'', rest[0], '\''};
    // A byte that begins no valid sequence has length 0; taking at least 1 still names that byte.
    return detail::charactername(rest.substr(0, std::max<std::size_t>(utf8length(rest, 0), 1)));
  }

  // The character at the front of `rest`, as a message shows it.
  static std::string printable(std::string_view rest) {
    const auto c = static_cast<unsigned char>(rest[0]);
    if (c >= 0x21 && c < 0x7F) return std::string(1, static_cast<char>(c));
    const std::size_t n = utf8length(rest, 0);
    if (n > 0) return std::string(rest.substr(0, n));
    static constexpr char kHex[] = "0123456789ABCDEF";
    return std::string("\\h") + kHex[c >> 4] + kHex[c & 15];
  }

  bool quoted() {
    const std::size_t from = at_++;
    std::string text;
    while (at_ < line_.size() && line_[at_] != '"') {
      const char c = line_[at_];
      if (c == '\\') {
        // escape moves at_ past all it reads, so an escaped quote is never seen by the loop's test
        // for the closing one.
        if (!escape(&text)) return false;
        continue;
      }
      if (c == '\0') return fault(at_, kZeroByte);
      if (static_cast<unsigned char>(c) >= 0x80) {
        const std::size_t n = utf8length(line_, at_);
        if (n == 0) {
          return fault(at_,
                       "a byte that is not UTF-8: write the bytes of a quoted string that "
                       "are not UTF-8 as \\hXX");
        }
        // The whole sequence is copied at once, because its later bytes would fail the check if
        // looked at alone.
        text.append(line_.substr(at_, n));
        at_ += n;
        continue;
      }
      text.push_back(c);
      ++at_;
    }
    // The column given is that of the opening quote, not the end of the line.
    if (at_ == line_.size()) return fault(from, "the quoted string has no closing quote");
    ++at_;
    push(tokenkind::string, from, std::move(text));
    return true;
  }

  bool escape(std::string* text) {
    const std::size_t from = at_;
    if (at_ + 1 >= line_.size()) return fault(from, "a backslash ends the line");
    const char c = line_[at_ + 1];
    // Leaves at_ on the first digit, where hexescape expects it; `from` stays on the backslash for
    // the fault's column.
    at_ += 2;
    switch (c) {
      case '"':
        text->push_back('"');
        return true;
      case '\\':
        text->push_back('\\');
        return true;
      case 'n':
        text->push_back('\n');
        return true;
      case 't':
        text->push_back('\t');
        return true;
      case 'r':
        text->push_back('\r');
        return true;
      case 'b':
        text->push_back('\b');
        return true;
      case 'h':
        return hexescape(from, 2, text);
      case 'u':
        return hexescape(from, 4, text);
      case 'U':
        return hexescape(from, 8, text);
      default:
        return fault(from, std::string("unknown escape \\") + printable(line_.substr(from + 1)) +
                               ": the escapes are \\\" \\\\ \\n \\t \\r \\b \\hXX \\uXXXX "
                               "\\UXXXXXXXX");
    }
  }

  // \hXX (one byte), \uXXXX or \UXXXXXXXX (one code point, in UTF-8): exactly `digits` digits.
  bool hexescape(std::size_t from, std::size_t digits, std::string* text) {
    std::uint32_t value = 0;
    // Digits beyond the count are ordinary text: \h414 gives the byte 0x41 and then the character
    // 4.
    for (std::size_t k = 0; k < digits; ++k) {
      if (at_ + k >= line_.size() || !hexdigit(line_[at_ + k])) {
        return fault(from, std::string("\\") + line_[from + 1] + " takes exactly " +
                               std::to_string(digits) + " hexadecimal digits");
      }
      // Eight digits fill the 32 bits exactly, so no digit is shifted out.
      value = value << 4 | static_cast<std::uint32_t>(hexvalue(line_[at_ + k]));
    }
    at_ += digits;
    if (value == 0) return fault(from, kZeroByte);
    if (digits == 2) {
      text->push_back(static_cast<char>(value));
      return true;
    }
    if (value > unicode::kLastCodePoint || (value >= 0xD800 && value < 0xE000)) {
      return fault(from, "not a Unicode scalar value: a code point above U+10FFFF or a surrogate");
    }
    unicode::appendutf8(value, text);
    return true;
  }

  std::string_view line_;
  tokenline* out_;
  std::size_t at_ = 0;
};

}  // namespace

// Tells only which characters may occur; where the three marks may stand is checked by namefault.
bool namecharacter(char c) {
  return iswordchar(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.';
}

std::vector<tokenline> readsource(std::string_view text) {
  std::vector<tokenline> lines;
  long long number = 0;
  // A byte order mark that an editor wrote at the start is not part of the text.
  std::size_t at = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    // A last line without a newline is read as well. One that has it adds no empty line after it,
    // and an empty text gives no lines.
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(at, end - at);
    // Only one carriage return is dropped; a second one before it stays in the line.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    tokenline out;
    out.number = ++number;
    linereader(line, &out).read();
    lines.push_back(std::move(out));
    at = end + 1;
  }
  return lines;
}

}  // namespace velk::detail::tablesource
