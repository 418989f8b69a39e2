// Allocation that never comes back empty: running out of memory ends the run with one message.
#pragma once

#include <cstddef>

[[noreturn]] void Exit_On_Low_Memory();

// Makes `new`, and with it every container, end the run through Exit_On_Low_Memory.
void Install_Low_Memory_Handler();

// The size of `count` elements, but at least 1. One that cannot exist counts as low memory.
size_t Block_Bytes(size_t count, size_t size);

// A zero-filled block of `count` elements, to be released with Free.
void* mCalloc(size_t count, size_t size);

// Resizes a block from mCalloc, keeping its contents up to the smaller size.
void* mRealloc(void* block, size_t count, size_t size);

void Free(void* block);
