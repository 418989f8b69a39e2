// Running a piece of a test on a call stack far smaller than the usual one, so that a walk that
// recurses once for each level of a tree overflows it on a tree of a few hundred tips.
#pragma once

#include <functional>

// The room that the work gets, in bytes.
constexpr size_t SMALL_STACK_BYTES = 64 * 1024;

// Runs `work` to its end on a thread of its own with a stack of `bytes`, while the caller waits. A
// walk that the stack cannot hold ends the whole test program.
void On_Small_Stack(const std::function<void()>& work, size_t bytes = SMALL_STACK_BYTES);
