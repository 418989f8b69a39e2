// A fixed, zero-filled array that starts on a cache line, for the vector kernels.
#pragma once

#include <cstddef>
#include <memory>

#include "core/base/memory.h"

template <typename T>
class AlignedArray {
 public:
  AlignedArray() = default;
  // Asks for 64 bytes more than the elements take, so that the start can move up to a cache line:
  // 100 doubles take the room of 108.
  explicit AlignedArray(size_t size)
      : block_(mCalloc(size + ALIGNMENT / sizeof(T), sizeof(T))), size_(size) {
    void* start = block_.get();
    size_t room = size * sizeof(T) + ALIGNMENT;
    // Moves only the local `start`; block_ keeps the address that was allocated, which is the one
    // to release.
    data_ = static_cast<T*>(std::align(ALIGNMENT, size * sizeof(T), start, room));
  }

  size_t size() const { return size_; }
  T* data() const { return data_; }
  T* begin() const { return data_; }
  T* end() const { return data_ + size_; }
  T& operator[](size_t index) const { return data_[index]; }

 private:
  static constexpr size_t ALIGNMENT = 64;
  struct Release {
    void operator()(void* block) const { Free(block); }
  };

  std::unique_ptr<void, Release> block_;
  T* data_ = nullptr;
  size_t size_ = 0;
};
