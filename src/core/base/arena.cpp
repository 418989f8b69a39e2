#include "core/base/arena.h"

#include <algorithm>
#include <utility>

#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#endif

constexpr size_t LARGE_PAGE = size_t{2} << 20;

// The address sanitizer can watch the ends of an array only if that is a block of its own.
#if defined(__SANITIZE_ADDRESS__)
constexpr size_t LONGEST_SHARED_STRETCH = 0;
#else
constexpr size_t LONGEST_SHARED_STRETCH = 32 * LARGE_PAGE;
#endif

static void Ask_For_Large_Pages([[maybe_unused]] void* start, [[maybe_unused]] size_t bytes) {
#if defined(MADV_HUGEPAGE)
  if (std::align(LARGE_PAGE, LARGE_PAGE, start, bytes)) madvise(start, bytes, MADV_HUGEPAGE);
#endif
}

// Stretches grow fast, since what is never touched costs nothing.
static void Add_Stretch(Arena& arena, size_t least_bytes) {
  constexpr size_t GROWTH = 16;
  arena.room = std::max(least_bytes, std::min(GROWTH * arena.total, LONGEST_SHARED_STRETCH));
  arena.total += arena.room;
  arena.next = arena.stretches.emplace_back(mCalloc(arena.room, 1)).get();
  Ask_For_Large_Pages(arena.next, arena.room);
}

void* Take_Bytes(Arena& arena, size_t count, size_t size) {
  const size_t bytes = Block_Bytes(count, size);
  while (!std::align(CACHE_LINE, bytes, arena.next, arena.room)) {
    Add_Stretch(arena, bytes + CACHE_LINE - 1);
  }
  arena.room -= bytes;
  return std::exchange(arena.next, static_cast<char*>(arena.next) + bytes);
}

void Make_Room(Arena& arena, size_t bytes) {
  const size_t least_bytes = bytes + CACHE_LINE - 1;  // wherever the stretch starts
  // Under the sanitizer every array stays a block of its own.
  if (LONGEST_SHARED_STRETCH == 0 || arena.room >= least_bytes) return;
  Add_Stretch(arena, least_bytes);
}
