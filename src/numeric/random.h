// Uniform draws. All of them come from rand(), so that one seed repeats a whole run.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <span>

constexpr int RAND_BITS = 31;
static_assert(RAND_MAX == (int64_t{1} << RAND_BITS) - 1);

// From min to max inclusive, by the remainder of one draw.
inline int Rand_Int(int min, int max) { return min + std::rand() % (max - min + 1); }

// From 0 to n - 1, by the leading digits of one draw.
inline int Rand_Index(int n) { return static_cast<int>(int64_t{n} * std::rand() >> RAND_BITS); }

// From 0 to 1, both included.
inline double Uni() { return std::rand() / static_cast<double>(RAND_MAX); }

// An index with the given probability, by rejection: two draws for each attempt.
// Needs an entry above 0.
int Pick_State(std::span<const double> probs);
