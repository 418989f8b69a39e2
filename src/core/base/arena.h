// Memory for many large arrays that are released together.
//
// A big tree has thousands of them. Cutting them from a few long stretches lets the system back
// them with large pages, which are far cheaper to touch for the first time.
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "core/base/memory.h"

// Every array in an arena starts on a cache line.
constexpr size_t CACHE_LINE = 64;

// The bytes that an array of `count` elements of `size` bytes takes in an arena.
constexpr size_t Bytes_In_Arena(size_t count, size_t size) {
  return (count * size + CACHE_LINE - 1) / CACHE_LINE * CACHE_LINE;
}

struct Arena {
  struct Release {
    void operator()(void* stretch) const { Free(stretch); }
  };
  std::vector<std::unique_ptr<void, Release>> stretches;
  void* next = nullptr;  // in the last stretch
  size_t room = 0;
  size_t total = 0;
};

void* Take_Bytes(Arena& arena, size_t count, size_t size);

// Lets the next arrays, of `bytes` in all as Bytes_In_Arena counts them, come from one stretch of
// no more room than they take, unless the arena has that room already. For arrays whose sizes are
// all known at once: a stretch that grows at its own pace can be many times larger than they are,
// and calloc clears the whole of a block that it carves from memory that the heap already holds,
// so that what they never touch costs as much as what they do.
void Make_Room(Arena& arena, size_t bytes);

// A zero-filled array that starts on a cache line, and lives as long as the arena.
template <typename T>
std::span<T> Take_Array(Arena& arena, size_t count) {
  return {static_cast<T*>(Take_Bytes(arena, count, sizeof(T))), count};
}
