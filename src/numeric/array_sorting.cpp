/*
 * Sorts through an index-based Quicksort whose swap callback moves a companion pointer together
 * with its value, and supplies qsort comparators, the decreasing one being the increasing one with
 * its arguments exchanged.
 */
#include "numeric/array_sorting.h"

#include <utility>

#include "numeric/quicksort.h"

void Qksort(std::span<double> values, std::span<void*> companion, int first, int last) {
  const auto key = [&](int i) { return values[i]; };
  Quicksort(first, last, key, [&](int i, int j) {
    std::swap(values[i], values[j]);
    if (!companion.empty()) std::swap(companion[i], companion[j]);
  });
}

int Sort_Phydbl_Increase(const void* a, const void* b) {
  return *static_cast<const double*>(a) <= *static_cast<const double*>(b) ? -1 : 1;
}

int Sort_Phydbl_Decrease(const void* a, const void* b) { return Sort_Phydbl_Increase(b, a); }
