// Scans over the bytes of a buffer many at a time, with the widest vector instructions the
// processor has (AVX2 where it has them, chosen once at run time, SSE2 otherwise, plain words
// elsewhere). Each gives exactly what a byte-by-byte loop would; bytescan_test.cc checks them
// against one.
#ifndef VELK_BYTESCAN_H_
#define VELK_BYTESCAN_H_

#include <cstddef>

namespace velk {

/// How many newlines the `n` bytes at `p` hold.
long long countnewlines(const char* p, std::size_t n);

/// The offset of the first of the `n` bytes at `p` that is one of the `count` bytes `stops`
/// (at most 8), or, when `high` is set, any byte 128-255. Whole blocks of 16 bytes are looked
/// at only: when none of them holds such a byte, the result is the offset where fewer than 16
/// bytes are left (n - n % 16), and the caller looks at those itself.
std::size_t findstop(const char* p, std::size_t n, const unsigned char* stops, int count,
                     bool high);

}  // namespace velk

#endif  // VELK_BYTESCAN_H_
