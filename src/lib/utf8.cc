// Characters in UTF-8, counted and named (utf8.h). Tested by translate_test.cc and the cases in
// tests/check.
#include "utf8.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace velk::detail {

std::size_t utf8length(const unsigned char* p, std::size_t n) {
  // Reads p[0] before looking at `n`, so callers must pass at least one byte. ASCII and stray
  // continuation bytes both give 0; callers tell them apart themselves.
  const unsigned c = p[0];
  // C0 and C1 could only begin overlong forms, and F5 and above only code points past U+10FFFF, so
  // the ranges leave them out.
  const std::size_t length = c >= 0xC2 && c <= 0xDF   ? 2
                             : c >= 0xE0 && c <= 0xEF ? 3
                             : c >= 0xF0 && c <= 0xF4 ? 4
                                                      : 0;
  // Must come before the loop, which would otherwise read past the `n` bytes when a sequence is
  // cut short.
  if (length == 0 || length > n) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((p[i] & 0xC0) != 0x80) return 0;
  }
  // Overlong forms, surrogates and code points past U+10FFFF are not characters.
  if ((c == 0xE0 && p[1] < 0xA0) || (c == 0xED && p[1] >= 0xA0) || (c == 0xF0 && p[1] < 0x90) ||
      (c == 0xF4 && p[1] >= 0x90)) {
    // The second byte alone decides: E0 9F BF would be U+07FF, which fits in two bytes, and ED A0
    // 80 would be U+D800, a surrogate.
    return 0;
  }
  return length;
}

namespace {

// The length of the character that begins at `p`, of the `n` bytes there.
std::size_t characterlength(const unsigned char* p, std::size_t n) {
  // At least 1, so that loops stepping by it always move on.
  return std::max<std::size_t>(1, utf8length(p, n));
}

}  // namespace

void charcount::add(const char* p, std::size_t n, std::size_t available) {
  const auto* b = reinterpret_cast<const unsigned char*>(p);
  // Bytes owed to a character begun in an earlier piece were counted with it, so they are skipped
  // here.
  std::size_t i = std::min(rest, n);
  rest -= i;
  if (rest > 0) return;  // all of them inside the character begun before them
  while (i < n) {
    // ASCII eight bytes at a time, up to the first byte that is not: most text is mostly ASCII.
    if (n - i >= 8) {
      std::uint64_t eight = 0;
      std::memcpy(&eight, b + i, 8);
      const std::uint64_t high = eight & 0x8080808080808080U;
      // The lowest address holds the first byte, so its end of the word depends on the byte order.
      // With the first high bit in byte 3, little-endian finds 31 trailing zeros, and 31 / 8 = 3.
      const int ascii = high == 0                                    ? 8
                        : std::endian::native == std::endian::little ? std::countr_zero(high) / 8
                                                                     : std::countl_zero(high) / 8;
      characters += ascii;
      i += static_cast<std::size_t>(ascii);
      if (ascii == 8) continue;
    }
    ++characters;
    // Measured against `available`, not `n`, so a character that straddles two pieces is still
    // seen whole; `i` may then pass `n`.
    i += b[i] < 0x80 ? 1 : characterlength(b + i, available - i);
  }
  // A piece of one byte C3 with A9 available after it leaves i = 2 and rest = 1, and the next call
  // skips A9.
  rest = i - n;
}

std::string charactername(std::string_view bytes) {
  const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t length = bytes.size();
  if (length == 1 && b[0] >= 0x20 && b[0] < 0x7F) {
    std::string quoted(1, '\'');
    quoted.append(bytes);
    return quoted += '\'';
  }
  if (length == 1) {
    std::array<char, 8> hex;
    std::snprintf(hex.data(), hex.size(), "\\h%02X", b[0]);
    return hex.data();
  }
  // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4. C3 A9 gives
  // 3, then 3 << 6 | 0x29 = 0xE9.
  unsigned code = b[0] & (0x7FU >> length);
  for (std::size_t i = 1; i < length; ++i) code = code << 6 | (b[i] & 0x3FU);
  std::array<char, 16> name;
  std::snprintf(name.data(), name.size(), "U+%04X", code);
  return std::string(name.data()) + " '" + std::string(bytes) + "'";
}

std::string matchname(std::string_view match, std::string_view window) {
  // The loop below relies on the window covering the match, so that `window.size() - end` never
  // reaches zero.
  if (window.size() < match.size()) window = match;
  const auto* b = reinterpret_cast<const unsigned char*>(window.data());
  std::size_t end = 0;
  std::size_t characters = 0;
  while (end < match.size()) {
    end += characterlength(b + end, window.size() - end);
    ++characters;
  }
  // `end` may lie past the match: C3 matched in a window C3 A9 is named as U+00E9. An empty match
  // counts no characters and comes out as "".
  if (characters == 1) return charactername(window.substr(0, end));
  return readabletext(match);
}

std::string escapedtext(std::string_view text, bool keeputf8) {
  const auto* b = reinterpret_cast<const unsigned char*>(text.data());
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char c = b[i];
    if (const std::size_t length = keeputf8 ? utf8length(b + i, text.size() - i) : 0; length > 0) {
      out.append(text.substr(i, length));
      i += length;
      continue;
    }
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c < 0x20 || c >= 0x7F) {
      std::array<char, 8> hex;
      // Always two digits, the most that what_escape reads after \h, so a digit that follows in
      // the text is not taken into the escape.
      std::snprintf(hex.data(), hex.size(), "\\h%02X", c);
      out += hex.data();
    } else {
      out += static_cast<char>(c);
    }
    ++i;
  }
  return out;
}

std::string readabletext(std::string_view text) {
  std::string quoted(1, '"');
  quoted.append(escapedtext(text, true));
  return quoted += '"';
}

}  // namespace velk::detail
