#include "bytescan.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>

namespace velk::detail {
namespace {

// Random bytes, sparse and dense in newlines and stops, scanned from every offset of a buffer
// with every length up to a few blocks of the widest vectors: the same as a byte loop.
TEST(bytescan, AgreesWithAByteLoop) {
  std::mt19937 random(3);
  const unsigned char stops[] = {'&', '$', '\n', '%', 0x7F, '\\', '_', '#'};
  for (int round = 0; round < 400; ++round) {
    std::string bytes(300, ' ');
    const std::size_t every = 1 + random() % 40;
    for (char& c : bytes) {
      c = random() % every == 0 ? static_cast<char>(random())
                                : static_cast<char>('a' + random() % 3);
    }
    const std::size_t from = random() % 64;
    const std::size_t n = random() % (bytes.size() - from);
    const char* p = bytes.data() + from;
    SCOPED_TRACE(round);

    long long newlines = 0;
    for (std::size_t i = 0; i < n; ++i) newlines += p[i] == '\n';
    EXPECT_EQ(countnewlines(p, n), newlines);

    const int count = static_cast<int>(random() % 9);
    const bool high = random() % 2 == 0;
    std::size_t expected = n - n % 16;
    for (std::size_t i = 0; i < n - n % 16; ++i) {
      const auto c = static_cast<unsigned char>(p[i]);
      bool stop = high && c >= 128;
      for (int k = 0; k < count; ++k) stop = stop || c == stops[k];
      if (stop) {
        expected = i;
        break;
      }
    }
    EXPECT_EQ(findstop(p, n, stops, count, high), expected);
  }
}

// Maps that change the bytes of a few high halves and of many, on every length up to a few
// vectors: the same as a look-up a byte at a time.
TEST(bytescan, MapsBytesAsTheMapSays) {
  std::mt19937 random(5);
  for (int round = 0; round < 200; ++round) {
    std::array<char, 256> map;
    for (std::size_t c = 0; c < 256; ++c) map[c] = static_cast<char>(c);
    const int changes = static_cast<int>(random() % 300);
    for (int k = 0; k < changes; ++k) map[random() % 256] = static_cast<char>(random());
    const nibblemap m = makenibblemap(map);
    std::string bytes(200, ' ');
    for (char& c : bytes) c = static_cast<char>(random());
    const std::size_t n = random() % bytes.size();
    std::string got(n, '?');
    mapbytes(bytes.data(), n, got.data(), m);
    std::string expected(n, '?');
    for (std::size_t i = 0; i < n; ++i) expected[i] = map[static_cast<unsigned char>(bytes[i])];
    SCOPED_TRACE(round);
    EXPECT_EQ(got, expected);
  }
}

}  // namespace
}  // namespace velk::detail
