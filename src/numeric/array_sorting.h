// Sorting a plain array of numbers.
#pragma once

#include <cstddef>
#include <span>

// Puts the values from `first` to `last`, inclusive, in ascending order. Each pointer of
// `companion`, unless that is empty, stays beside its value.
void Qksort(std::span<double> values, std::span<void*> companion, int first, int last);

// The same with no companions, for callers that give a null pointer for them.
inline void Qksort(std::span<double> values, std::nullptr_t, int first, int last) {
  Qksort(values, std::span<void*>(), first, last);
}

// Comparators of doubles for qsort. They never report two values as equal.
int Sort_Phydbl_Increase(const void* a, const void* b);
int Sort_Phydbl_Decrease(const void* a, const void* b);
