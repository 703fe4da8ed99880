// Scans over the bytes of a buffer many at a time, with the widest vector instructions the
// processor has (AVX2 where it has them, chosen once at run time, SSE2 otherwise, plain words
// elsewhere). Each gives exactly what a byte-by-byte loop would; bytescan_test.cc checks them
// against one.
#ifndef VELK_LIB_BYTESCAN_H_
#define VELK_LIB_BYTESCAN_H_

#include <array>
#include <cstddef>

namespace velk::detail {

/// How many newlines the `n` bytes at `p` hold.
long long countnewlines(const char* p, std::size_t n);

/// The offset of the first of the `n` bytes at `p` that is one of the `count` bytes `stops`
/// (at most 8), or, when `high` is set, any byte 128-255. Whole blocks of 16 bytes are looked
/// at only: when none of them holds such a byte, the result is the offset where fewer than 16
/// bytes are left (n - n % 16), and the caller looks at those itself.
std::size_t findstop(const char* p, std::size_t n, const unsigned char* stops, int count,
                     bool high);

/// A map of every byte to one byte, as mapbytes carries it out: the map itself, and for each
/// high half (nibble) of the bytes it changes, the sixteen bytes it gives for that half's
/// bytes, so that a vector shuffle maps many bytes at once.
struct nibblemap {
  std::array<char, 256> map;
  int groups = 0;                                // high halves with a changed byte
  std::array<unsigned char, 16> high{};          // each group's high half
  std::array<std::array<char, 16>, 16> bytes{};  // and what its sixteen bytes map to
};

/// The nibble map of the 256 bytes `map`.
nibblemap makenibblemap(const std::array<char, 256>& map);

/// Writes the map of each of the `n` bytes at `p` to `to`.
void mapbytes(const char* p, std::size_t n, char* to, const nibblemap& m);

}  // namespace velk::detail

#endif  // VELK_LIB_BYTESCAN_H_
