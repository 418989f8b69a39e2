// The side at a node, from the two branches beyond it.
#pragma once

#include "model/kernels/scaling.h"
#include "model/kernels/side_readers.h"

namespace {

// Brings the largest entry of every column close to 1.
inline void Rescale(double* rows, size_t n_rows, const Lanes& largest, int32_t* scale) {
  const Lanes factor = By_Part([&](size_t k) {
    // A column of zeros is lifted to PMAT_FLOOR first, so its exponent stays finite, and one that
    // reaches 0.5 gets exponent 0 and keeps its values. A largest entry of 0.1 gives -3, so the
    // factor 8 brings it to 0.8.
    const Vector exponent = Exponent_To_Take(largest.part[k]);
    // Added rather than assigned, because the scale already holds what was taken out on both sides
    // beyond the node. The true entry is the stored one times two to the power of its scale.
    Store_Scales(scale, k * WIDTH,
                 Scales_At(scale, k * WIDTH) + __builtin_convertvector(exponent, Integers));
    return Power_Of_Two(-exponent);
  });
  for (size_t row = 0; row < n_rows; ++row) Store(rows, row, factor * Load(rows, row));
}

// Fills the rows of one block and class, and returns the largest entry of each column.
template <int STATES, typename First, typename Second>
Lanes Join_Class(StateCount<STATES> n, size_t c, const First& first, const Second& second,
                 double* rows) {
  Lanes largest = {};
  // The number of states has to be a multiple of TILE, since the last tile is stored whole.
  for (size_t state = 0; state < n(); state += TILE) {
    const Tile one = first.Multiplied(c, state), other = second.Multiplied(c, state);
    for (size_t r = 0; r < TILE; ++r) {
      const Lanes product = one.row[r] * other.row[r];
      Store(rows, state + r, product);
      largest = Max(largest, product);
    }
  }
  return largest;
}

// An entry is the product of what the two branches give for that state. The array written must not
// be that of either branch: every tile reads all states of its class again, after earlier tiles
// have been stored.
[[gnu::flatten]] inline void Join(const Layout& layout, const Branch& first, const Branch& second,
                                  double* partials, int32_t* scale) {
  const size_t n_classes = layout.n_classes, n_blocks = layout.n_blocks;
  const int32_t *first_scale = first.side.scale, *second_scale = second.side.scale;
  With_State_Count(layout, [&](auto n) {
    With_Reader(n, layout, first.side, {first.pmat, n() * n()}, 0, [&](auto first_reader) {
      With_Reader(n, layout, second.side, {second.pmat, n() * n()}, 1, [&](auto second_reader) {
        for (size_t block = 0; block < n_blocks; ++block) {
          const auto one = first_reader.Block(block);
          const auto other = second_reader.Block(block);
          for (size_t c = 0; c < n_classes; ++c) {
            const size_t start = (block * n_classes + c) * BLOCK;
            for (size_t at = start; at < start + BLOCK; at += WIDTH) {
              // Has to come before Rescale, which adds to these sums. A side whose scale is null
              // counts as zeros.
              Store_Scales(scale, at, Scales_At(first_scale, at) + Scales_At(second_scale, at));
            }
            // With 4 classes and 4 states, class 1 of block 2 starts at 9 * BLOCK among the scales
            // and at 36 * BLOCK among the partials.
            double* rows = partials + start * n();
            const Lanes largest = Join_Class(n, c, one, other, rows);
            if (Any_Below(largest, RESCALE_BELOW)) Rescale(rows, n(), largest, scale + start);
          }
        }
      });
    });
  });
}

}  // namespace
