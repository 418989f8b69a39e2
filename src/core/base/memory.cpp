/*
 * Checks each allocation in one place, so callers can use a block without testing it for null.
 */
#include "core/base/memory.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <new>

#include "core/base/fatal.h"

static void* Required(void* block) {
  if (!block) Exit_On_Low_Memory();
  return block;
}

void Exit_On_Low_Memory() { Warn_And_Exit("\n. Err: low memory\n"); }

void Install_Low_Memory_Handler() { std::set_new_handler(Exit_On_Low_Memory); }

// With 8-byte elements, a count above PTRDIFF_MAX / 8 is refused before the multiplication could
// wrap.
size_t Block_Bytes(size_t count, size_t size) {
  if (size != 0 && count > PTRDIFF_MAX / size) Exit_On_Low_Memory();
  // A request for zero bytes may come back null, which Required would mistake for low memory.
  return std::max<size_t>(count * size, 1);
}

void* mCalloc(size_t count, size_t size) {
  return Required(std::calloc(Block_Bytes(count, size), 1));
}

void* mRealloc(void* block, size_t count, size_t size) {
  return Required(std::realloc(block, Block_Bytes(count, size)));
}

void Free(void* block) { std::free(block); }
