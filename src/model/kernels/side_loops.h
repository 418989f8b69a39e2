// The side at a node, from the two branches beyond it.
#pragma once

#include "core/base/limits.h"
#include "model/kernels/exp_log.h"
#include "model/kernels/side_readers.h"

namespace {

// Divides the columns that have faded by their largest entry, and returns its logarithm.
// A column of zeros, which no states can explain, is left for the floor of the site likelihood.
[[gnu::noinline]] inline Lanes Rescale(double* rows, size_t n_rows, const Lanes& largest) {
  const Lanes faded = Where_Below(largest, RESCALE_BELOW, largest, All(1));
  const Lanes divisor = Where_Below(largest, PMAT_FLOOR, All(1), faded);
  const Lanes inverse = All(1) / divisor;
  for (size_t row = 0; row < n_rows; ++row) Store(rows, row, inverse * Load(rows, row));
  return Log(divisor);
}

// Fills one block and returns the largest entry of each column.
template <int STATES, typename First, typename Second>
[[gnu::always_inline]] inline Lanes Join_Block(StateCount<STATES> n, size_t n_classes,
                                               const First& first, const Second& second,
                                               double* rows) {
  Lanes largest = {};
  for (size_t c = 0; c < n_classes; ++c) {
    for (size_t state = 0; state < n(); state += TILE) {
      const Tile one = first.Multiplied(c, state), other = second.Multiplied(c, state);
      for (size_t r = 0; r < TILE; ++r) {
        const Lanes product = one.row[r] * other.row[r];
        Store(rows, c * n() + state + r, product);
        largest = Max(largest, product);
      }
    }
  }
  return largest;
}

[[gnu::flatten]] inline void Join(const Layout& layout, const Branch& first, const Branch& second,
                                  double* partials, double* scale) {
  const size_t n_classes = layout.n_classes, n_blocks = layout.n_blocks;
  With_State_Count(layout, [&](auto n) {
    const size_t n_rows = n_classes * n();
    With_Reader(n, layout, first.side, {first.pmat, n() * n()}, 0, [&](auto one) {
      With_Reader(n, layout, second.side, {second.pmat, n() * n()}, 1, [&](auto other) {
        for (size_t block = 0; block < n_blocks; ++block) {
          double* rows = partials + block * n_rows * BLOCK;
          const Lanes largest =
              Join_Block(n, n_classes, one.Block(block), other.Block(block), rows);
          Lanes sum = Scale_Of(first.side.scale, block) + Scale_Of(second.side.scale, block);
          if (Any_Below(largest, RESCALE_BELOW)) sum += Rescale(rows, n_rows, largest);
          Store(scale, block, sum);
        }
      });
    });
  });
}

}  // namespace
