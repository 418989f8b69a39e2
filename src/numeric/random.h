// Uniform draws. All of them come from rand(), so that one seed repeats a whole run.
#pragma once

#include <cstdlib>
#include <span>

// From min to max inclusive, by the remainder of one draw.
inline int Rand_Int(int min, int max) { return min + std::rand() % (max - min + 1); }

// From 0 to n - 1, by the leading digits of one draw.
int Rand_Index(int n);

// Rand_Index for each entry in turn: the same draws, at a fraction of the cost.
void Rand_Indices(int n, std::span<int> indices);

// From 0 to 1, both included.
inline double Uni() { return std::rand() / static_cast<double>(RAND_MAX); }

// An index with the given probability, by rejection: two draws for each attempt.
// Needs an entry above 0.
int Pick_State(std::span<const double> probs);

// The same among the first n.
inline int Pick_State(int n, std::span<const double> probs) { return Pick_State(probs.first(n)); }
