// Sorting the rows of a table.
#pragma once

#include <span>

// Puts the pointers from `first` to `last`, inclusive, in ascending order of column `col`.
// Equal rows do not keep their order.
void Qksort_Matrix(std::span<double*> rows, int col, int first, int last);
