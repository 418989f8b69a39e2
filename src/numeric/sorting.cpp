/*
 * Sorts a table by swapping only its row pointers, so the numbers themselves stay in place.
 */
#include "numeric/sorting.h"

#include <utility>

#include "numeric/quicksort.h"

void Qksort_Matrix(std::span<double*> rows, int col, int first, int last) {
  const auto key = [&](int i) { return rows[i][col]; };
  Quicksort(first, last, key, [&](int i, int j) { std::swap(rows[i], rows[j]); });
}
