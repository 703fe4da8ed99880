// Character classes of plain ASCII, for characters passed as int 0-255 (or -1, the end of the
// input, which belongs to none). Bytes 128-255 belong to none either: <cctype> would follow the
// locale and is undefined for negative chars.
#ifndef VELK_LIB_ASCII_H_
#define VELK_LIB_ASCII_H_

namespace velk::detail {

/// Space, tab, line feed, vertical tab, form feed or carriage return.
constexpr bool isblank(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
constexpr bool isdigit(int c) { return c >= '0' && c <= '9'; }
constexpr bool isletter(int c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
/// A letter or digit: what a command word is made of.
constexpr bool iswordchar(int c) { return isletter(c) || isdigit(c); }

}  // namespace velk::detail

#endif  // VELK_LIB_ASCII_H_
