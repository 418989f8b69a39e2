/*
 * Prepares a matrix for the eigenvalue search and later undoes the effect on its vectors. Rows and
 * columns that reveal an eigenvalue are first swapped to the borders; the remaining block is then
 * rescaled in sweeps until one changes nothing. Both phases write to bal_record, swap partners
 * outside the block and scales inside it, and unbalance works back through them.
 */
#include "numeric/eigen/balancing.h"

#include <cmath>
#include <optional>

constexpr double RADIX = 2.0;
constexpr double LARGEST_FACTOR = 0x1p100;  // in one sweep, so that it cannot overflow
constexpr double WORTHWHILE_SHRINKAGE = 0.95;

// The sizes of row and column k within the block, without their diagonal entry.
struct OffDiagonalSums {
  double row = 0.0, column = 0.0;
};

static OffDiagonalSums Sums_At(RealMatrix a, DiagonalBlock block, int k) {
  OffDiagonalSums sums;
  for (int j = block.low; j <= block.hi; ++j) {
    if (j == k) continue;
    sums.row += std::abs(a(k, j));
    sums.column += std::abs(a(j, k));
  }
  return sums;
}

// A row with nothing beside its diagonal entry within the block makes that entry an eigenvalue.
static std::optional<int> Last_Empty_Row(RealMatrix a, DiagonalBlock block) {
  for (int k = block.hi; k >= block.low; --k) {
    if (Sums_At(a, block, k).row == 0) return k;
  }
  return std::nullopt;
}

static std::optional<int> First_Empty_Column(RealMatrix a, DiagonalBlock block) {
  for (int k = block.low; k <= block.hi; ++k) {
    if (Sums_At(a, block, k).column == 0) return k;
  }
  return std::nullopt;
}

static DiagonalBlock Isolate_Eigenvalues(RealMatrix a, std::span<double> bal_record) {
  const auto move = [&](int from, int to) {
    bal_record[to] = from;
    a.Swap_Rows(from, to);
    a.Swap_Columns(from, to);
  };
  // Each move shrinks the block, which can empty further rows or columns, so the search starts
  // afresh after it.
  DiagonalBlock block = {0, a.n_rows - 1};
  while (const auto row = Last_Empty_Row(a, block)) move(*row, block.hi--);
  while (const auto column = First_Empty_Column(a, block)) move(*column, block.low++);
  return block;
}

// The power of the radix that, multiplying the column and dividing the row, brings the two closest;
// 1 where that gains little.
static double Balancing_Factor(OffDiagonalSums sums) {
  const auto [row, column] = sums;
  if (row == 0 || column == 0 || !std::isfinite(row + column)) return 1.0;
  // With row 16 and column 1 the factor doubles to 4, which makes both sums 4; as 8 is below 0.95
  // * 17, it is kept.
  double factor = 1.0;
  while (factor < LARGEST_FACTOR && column * factor < row / factor / RADIX) factor *= RADIX;
  while (factor > 1 / LARGEST_FACTOR && column * factor / RADIX >= row / factor) factor /= RADIX;
  return column * factor + row / factor < WORTHWHILE_SHRINKAGE * (row + column) ? factor : 1.0;
}

// One sweep over the block. True when it changed something.
static bool Rescale_Block(RealMatrix a, DiagonalBlock block, std::span<double> scales) {
  bool changed = false;
  for (int k = block.low; k <= block.hi; ++k) {
    const double factor = Balancing_Factor(Sums_At(a, block, k));
    if (factor == 1) continue;
    scales[k] *= factor;
    // Reciprocal factors keep the eigenvalues and leave the diagonal entry as it was.
    a.Scale_Row(k, 1 / factor);
    a.Scale_Column(k, factor);
    changed = true;
  }
  return changed;
}

Balancing balance(RealMatrix a, std::span<double> bal_record) {
  const DiagonalBlock block = Isolate_Eigenvalues(a, bal_record);
  for (int k = block.low; k <= block.hi; ++k) bal_record[k] = 1.0;
  while (Rescale_Block(a, block, bal_record)) continue;
  return {block, bal_record};
}

void unbalance(RealMatrix vectors, const Balancing& balancing) {
  const auto move_back = [&](int k) {
    vectors.Swap_Rows(k, static_cast<int>(balancing.bal_record[k]));
  };
  const auto [low, hi] = balancing.block;
  // Scaling came last, so it is undone first; the swaps follow in reverse order, the columns from
  // low - 1 down, then the rows from hi + 1 up.
  for (int k = low; k <= hi; ++k) vectors.Scale_Row(k, balancing.bal_record[k]);
  for (int k = low - 1; k >= 0; --k) move_back(k);
  for (int k = hi + 1; k < vectors.n_rows; ++k) move_back(k);
}
