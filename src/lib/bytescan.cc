// Tested by bytescan_test.cc.
#include "bytescan.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define VELK_HAVE_AVX2_PATH 1
#endif
#if defined(__wasm_simd128__)
#include <wasm_simd128.h>
#endif

namespace velk::detail {
namespace {

// Newlines in the bytes a word at a time: a newline is a zero byte of the word xor 0x0A0A...,
// and the zero bytes' high bits, moved down and summed by a multiply, count them.
long long countnewlineswords(const char* p, std::size_t n) {
  constexpr std::uint64_t kOnes = 0x0101010101010101;
  constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7F;
  long long count = 0;
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, p + i, 8);
    const std::uint64_t x = word ^ (kOnes * '\n');
    const std::uint64_t zero = ~(((x & kLow7) + kLow7) | x) & ~kLow7;
    count += static_cast<long long>(((zero >> 7) * kOnes) >> 56);
  }
  for (; i < n; ++i) count += p[i] == '\n';
  return count;
}

#if defined(__SSE2__)
// Sixteen bytes at a time: each lane of the accumulator counts its newlines (a match is -1,
// subtracted) for up to 255 blocks, then the lanes are summed.
long long countnewlinessse2(const char* p, std::size_t n) {
  const __m128i newline = _mm_set1_epi8('\n');
  long long count = 0;
  std::size_t i = 0;
  while (n - i >= 16) {
    __m128i lanes = _mm_setzero_si128();
    const std::size_t blocks = std::min<std::size_t>((n - i) / 16, 255);
    for (std::size_t b = 0; b < blocks; ++b, i += 16) {
      const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
      lanes = _mm_sub_epi8(lanes, _mm_cmpeq_epi8(bytes, newline));
    }
    const __m128i sums = _mm_sad_epu8(lanes, _mm_setzero_si128());
    count += _mm_cvtsi128_si64(sums) + _mm_cvtsi128_si64(_mm_unpackhi_epi64(sums, sums));
  }
  return count + countnewlineswords(p + i, n - i);
}

std::size_t findstopsse2(const char* p, std::size_t n, const unsigned char* stops, int count,
                         bool high) {
  __m128i wanted[8];  // a plain array: std::array would drop the vector type's alignment
  for (int k = 0; k < count; ++k) wanted[k] = _mm_set1_epi8(static_cast<char>(stops[k]));
  std::size_t i = 0;
  for (; i + 16 <= n; i += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    __m128i hits = high ? bytes : _mm_setzero_si128();  // the high bit is the test
    for (int k = 0; k < count; ++k) hits = _mm_or_si128(hits, _mm_cmpeq_epi8(bytes, wanted[k]));
    if (const int mask = _mm_movemask_epi8(hits); mask != 0) {
      return i + static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(mask)));
    }
  }
  return i;
}
#endif

#if defined(VELK_HAVE_AVX2_PATH)
__attribute__((target("avx2"))) long long countnewlinesavx2(const char* p, std::size_t n) {
  const __m256i newline = _mm256_set1_epi8('\n');
  long long count = 0;
  std::size_t i = 0;
  while (n - i >= 32) {
    __m256i lanes = _mm256_setzero_si256();
    const std::size_t blocks = std::min<std::size_t>((n - i) / 32, 255);
    for (std::size_t b = 0; b < blocks; ++b, i += 32) {
      const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i));
      lanes = _mm256_sub_epi8(lanes, _mm256_cmpeq_epi8(bytes, newline));
    }
    const __m256i sums = _mm256_sad_epu8(lanes, _mm256_setzero_si256());
    count += _mm256_extract_epi64(sums, 0) + _mm256_extract_epi64(sums, 1) +
             _mm256_extract_epi64(sums, 2) + _mm256_extract_epi64(sums, 3);
  }
  return count + countnewlinessse2(p + i, n - i);
}

__attribute__((target("avx2"))) std::size_t findstopavx2(const char* p, std::size_t n,
                                                         const unsigned char* stops, int count,
                                                         bool high) {
  __m256i wanted[8];
  for (int k = 0; k < count; ++k) wanted[k] = _mm256_set1_epi8(static_cast<char>(stops[k]));
  std::size_t i = 0;
  for (; i + 32 <= n; i += 32) {
    const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i));
    __m256i hits = high ? bytes : _mm256_setzero_si256();
    for (int k = 0; k < count; ++k) {
      hits = _mm256_or_si256(hits, _mm256_cmpeq_epi8(bytes, wanted[k]));
    }
    if (const auto mask = static_cast<unsigned>(_mm256_movemask_epi8(hits)); mask != 0) {
      return i + static_cast<std::size_t>(std::countr_zero(mask));
    }
  }
  return i + findstopsse2(p + i, n - i, stops, count, high);
}

// Thirty-two bytes at a time: each byte is kept, or, when its high half is one of the map's
// groups, replaced by the shuffle of that group's sixteen bytes by its low half.
__attribute__((target("avx2"))) std::size_t mapbytesavx2(const char* p, std::size_t n, char* to,
                                                         const nibblemap& m) {
  __m256i high[16];
  __m256i bytes[16];
  for (int g = 0; g < m.groups; ++g) {
    const auto k = static_cast<std::size_t>(g);
    high[g] = _mm256_set1_epi8(static_cast<char>(m.high[k]));
    bytes[g] = _mm256_broadcastsi128_si256(
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(m.bytes[k].data())));
  }
  const __m256i low4 = _mm256_set1_epi8(0x0F);
  std::size_t i = 0;
  for (; i + 32 <= n; i += 32) {
    const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i));
    const __m256i hi = _mm256_and_si256(_mm256_srli_epi16(x, 4), low4);
    const __m256i lo = _mm256_and_si256(x, low4);
    __m256i y = x;
    for (int g = 0; g < m.groups; ++g) {
      y = _mm256_blendv_epi8(y, _mm256_shuffle_epi8(bytes[g], lo), _mm256_cmpeq_epi8(hi, high[g]));
    }
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + i), y);
  }
  return i;
}

const bool kHasAvx2 = [] {
  __builtin_cpu_init();  // this runs before main, perhaps before the C library's own check
  return __builtin_cpu_supports("avx2") != 0;
}();
#endif

#if defined(__wasm_simd128__)
// The byte map in WebAssembly, sixteen bytes at a time, as mapbytesavx2 does it: a swizzle for
// each high half that the map changes, selected in. Every group pays: the bytes one at a time
// cost more in the engine than sixteen swizzles (chain's map changes every byte).
std::size_t mapbyteswasm(const char* p, std::size_t n, char* to, const nibblemap& m) {
  std::array<v128_t, 16> high;
  std::array<v128_t, 16> bytes;
  for (int g = 0; g < m.groups; ++g) {
    const auto k = static_cast<std::size_t>(g);
    high[k] = wasm_i8x16_splat(static_cast<std::int8_t>(m.high[k]));
    bytes[k] = wasm_v128_load(m.bytes[k].data());
  }
  const v128_t low4 = wasm_i8x16_splat(0x0F);
  std::size_t i = 0;
  for (; i + 16 <= n; i += 16) {
    const v128_t x = wasm_v128_load(p + i);
    const v128_t hi = wasm_u8x16_shr(x, 4);
    const v128_t lo = wasm_v128_and(x, low4);
    v128_t y = x;
    for (std::size_t g = 0; g < static_cast<std::size_t>(m.groups); ++g) {
      y = wasm_v128_bitselect(wasm_i8x16_swizzle(bytes[g], lo), y, wasm_i8x16_eq(hi, high[g]));
    }
    wasm_v128_store(to + i, y);
  }
  return i;
}
#endif

}  // namespace

long long countnewlines(const char* p, std::size_t n) {
#if defined(VELK_HAVE_AVX2_PATH)
  if (kHasAvx2) return countnewlinesavx2(p, n);
#endif
#if defined(__SSE2__)
  return countnewlinessse2(p, n);
#else
  return countnewlineswords(p, n);
#endif
}

nibblemap makenibblemap(const std::array<char, 256>& map) {
  nibblemap m;
  m.map = map;
  for (std::size_t h = 0; h < 16; ++h) {
    bool changed = false;
    for (std::size_t l = 0; l < 16; ++l)
      changed = changed || map[h * 16 + l] != static_cast<char>(h * 16 + l);
    if (!changed) continue;
    const auto g = static_cast<std::size_t>(m.groups++);
    m.high[g] = static_cast<unsigned char>(h);
    for (std::size_t l = 0; l < 16; ++l) m.bytes[g][l] = map[h * 16 + l];
  }
  return m;
}

void mapbytes(const char* p, std::size_t n, char* to, const nibblemap& m) {
  std::size_t i = 0;
#if defined(VELK_HAVE_AVX2_PATH)
  // Past half the groups, a shuffle for each costs more than a byte's load from the map.
  if (kHasAvx2 && m.groups <= 8) i = mapbytesavx2(p, n, to, m);
#endif
#if defined(__wasm_simd128__)
  i = mapbyteswasm(p, n, to, m);
#endif
  // Eight at a time, so that the loads and stores overlap.
  for (; i + 8 <= n; i += 8) {
    for (std::size_t k = 0; k < 8; ++k) to[i + k] = m.map[static_cast<unsigned char>(p[i + k])];
  }
  for (; i < n; ++i) to[i] = m.map[static_cast<unsigned char>(p[i])];
}

std::size_t findstop(const char* p, std::size_t n, const unsigned char* stops, int count,
                     bool high) {
#if defined(VELK_HAVE_AVX2_PATH)
  if (kHasAvx2) return findstopavx2(p, n, stops, count, high);
#endif
#if defined(__SSE2__)
  return findstopsse2(p, n, stops, count, high);
#else
  const std::size_t blocks = n - n % 16;
  for (std::size_t i = 0; i < blocks; ++i) {
    const auto c = static_cast<unsigned char>(p[i]);
    if ((high && c >= 128) || std::memchr(stops, c, static_cast<std::size_t>(count)) != nullptr) {
      return i;
    }
  }
  return blocks;
#endif
}

}  // namespace velk::detail
