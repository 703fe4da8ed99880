// A growing array of plain records for the reader and the builders of the tables.
#ifndef VELK_LIB_GROWARRAY_H_
#define VELK_LIB_GROWARRAY_H_

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "failure.h"

namespace velk::detail {

// An array that grows by doubling, for plain records; running out of memory throws the error
// that ends the loading (nomemory). Grown with
// realloc, a large block is moved by remapping its pages rather than copied, and the part not
// yet used takes no memory.
template <typename T>
struct growarray {
  T* data = nullptr;
  std::size_t size = 0;
  std::size_t capacity = 0;

  growarray() = default;
  growarray(const growarray&) = delete;
  growarray& operator=(const growarray&) = delete;
  growarray(growarray&& other) noexcept
      : data(std::exchange(other.data, nullptr)),
        size(std::exchange(other.size, 0)),
        capacity(std::exchange(other.capacity, 0)) {}
  growarray& operator=(growarray&& other) noexcept {
    std::free(data);
    data = std::exchange(other.data, nullptr);
    size = std::exchange(other.size, 0);
    capacity = std::exchange(other.capacity, 0);
    return *this;
  }

  void reserve(std::size_t wanted) {
    if (wanted <= capacity) return;
    std::size_t grown = capacity == 0 ? 256 : capacity * 2;
    while (grown < wanted) grown *= 2;
    // NOLINTNEXTLINE(bugprone-sizeof-expression): the records may be pointers
    void* bigger = std::realloc(data, grown * sizeof(T));
    if (bigger == nullptr) nomemory();
    data = static_cast<T*>(bigger);
    capacity = grown;
  }

  // Appends `count` zero elements and returns the position of the first.
  std::size_t grow(std::size_t count) {
    if (count == 0) return size;  // (`data` may still be null)
    reserve(size + count);
    // NOLINTNEXTLINE(bugprone-sizeof-expression): the records may be pointers
    std::memset(static_cast<void*>(data + size), 0, count * sizeof(T));
    size += count;
    return size - count;
  }

  // Appends a copy of the `count` records at `from` (not within `data`) and returns the
  // position of the first.
  std::size_t append(const T* from, std::size_t count) {
    if (count == 0) return size;  // (`data` and `from` may still be null)
    reserve(size + count);
    // NOLINTNEXTLINE(bugprone-sizeof-expression): the records may be pointers
    std::memcpy(static_cast<void*>(data + size), from, count * sizeof(T));
    size += count;
    return size - count;
  }

  void push(const T& value) {
    if (size == capacity) {
      const T copy = value;  // `value` may be in `data`, which growing moves
      reserve(size + 1);
      data[size++] = copy;
      return;
    }
    data[size++] = value;
  }

  // Hands the records over, for release with std::free.
  T* take() { return std::exchange(data, nullptr); }

  ~growarray() { std::free(data); }
};

}  // namespace velk::detail

#endif  // VELK_LIB_GROWARRAY_H_
