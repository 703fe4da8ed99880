// The fixed sizes of velk's reading and translation, shared by the library's modules.
#ifndef VELK_LIB_SIZES_H_
#define VELK_LIB_SIZES_H_

#include <cstddef>

#include "velk/velk.hpp"

namespace velk::detail {

inline constexpr std::size_t kLineSize = 512;      // characters of a pattern file line
inline constexpr std::size_t kPushbackSize = 512;  // characters the input can take back

}  // namespace velk::detail

#endif  // VELK_LIB_SIZES_H_
