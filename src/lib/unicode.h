// What the table source compiler knows of Unicode: UTF-8, canonical equivalence, case and the
// general categories, from the data in unicodedata.inc (generated from Debian's unicode-data
// by generate-unicodedata.py, and compared with it by CTest). Tested by unicode_test.cc, and
// against ICU's uconv by tests/source/uconv.sh.
//
// Texts are sequences of characters: a pattern may hold bytes that are not UTF-8 (the lead
// byte of a sequence, a byte of an 8-bit encoding), and each such byte is a character of its
// own here, kOpaque + the byte, outside Unicode: it has combining class 0, no decomposition,
// no case and no category, so it stands where it is in every form of a text.
#ifndef VELK_LIB_UNICODE_H_
#define VELK_LIB_UNICODE_H_

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace velk::detail::unicode {

inline constexpr char32_t kLastCodePoint = 0x10FFFF;
inline constexpr char32_t kOpaque = 0x110000;  // + a byte that is not part of a UTF-8 character

/// The Unicode version of the data ("15.0.0").
const char* version();

/// `bytes` as characters: each valid UTF-8 sequence its code point, every other byte kOpaque +
/// the byte.
std::u32string decode(std::string_view bytes);
/// The bytes of `text`: code points in UTF-8, opaque characters as their byte.
std::string encode(std::u32string_view text);
/// Appends the UTF-8 form of `c` (a code point) to `to`.
void appendutf8(char32_t c, std::string* to);

/// The canonical combining class of `c` (0 for a starter, and for an opaque byte).
int combiningclass(char32_t c);
/// The canonical decomposition of `text` (NFD): every character fully decomposed, the marks of
/// each run of non-starters in canonical order.
std::u32string nfd(std::u32string_view text);

/// Calls `each` with every text canonically equivalent to `text` (the same NFD): every
/// composition of its characters and every order of its combining marks that canonical
/// ordering takes back to the same NFD; `text` itself among them. Stops and returns false as
/// soon as there are more than `limit`.
bool equivalents(std::u32string_view text, std::size_t limit,
                 const std::function<void(const std::u32string&)>& each);

/// The full case mappings of the characters of `text` (UnicodeData's simple mappings, replaced
/// by the unconditional ones of SpecialCasing): every character in upper, lower or title case.
std::u32string upper(std::u32string_view text);
std::u32string lower(std::u32string_view text);
/// Appends the title case form of `c` (Ǆ and ǆ give ǅ, ß gives Ss).
void appendtitle(char32_t c, std::u32string* to);
/// Whether `c` has a case form other than itself.
bool cased(char32_t c);

/// The general categories, in the order of unicodedata.inc; Cn is a code point not assigned.
enum class category : unsigned char {
  Cn,
  Lu,
  Ll,
  Lt,
  Lm,
  Lo,
  Mn,
  Mc,
  Me,
  Nd,
  Nl,
  No,
  Pc,
  Pd,
  Ps,
  Pe,
  Pi,
  Pf,
  Po,
  Sm,
  Sc,
  Sk,
  So,
  Zs,
  Zl,
  Zp,
  Cc,
  Cf,
  Cs,
  Co
};
category categoryof(char32_t c);

/// Whether `name` is a general category a source may name (Lu ... Co, and the groups L LC M N P
/// S Z C, but not Cn and Cs, which hold no character), and if so calls `each` with every code
/// point of it but U+0000, in order. Returns false for any other name.
bool categorymembers(std::string_view name, const std::function<void(char32_t)>& each);
/// Whether `name` is a general category or a group of them (the names a source cannot give to
/// a set of its own), Cn and Cs included.
bool categoryname(std::string_view name);

}  // namespace velk::detail::unicode

#endif  // VELK_LIB_UNICODE_H_
