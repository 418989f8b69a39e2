// Transition matrices, taken as flat arrays: the square of a multiple of 4 fills whole blocks.
#pragma once

#include "core/base/limits.h"
#include "model/kernels/exp_log.h"

namespace {

inline void Exp_Minus_One_In_Place(double* values, size_t count) {
  // Rounds up to whole blocks: a count of 19 changes 32 values.
  for (size_t block = 0; block * BLOCK < count; ++block) {
    const Lanes x = Load(values, block);
    Store(values, block, By_Part([&](int k) { return Exp_Minus_One(x.part[k]); }));
  }
}

inline void Transition_Matrices(const ModeData& modes, size_t n_classes, const double* factors,
                                double* pmat) {
  // 4 states fill one block and 20 states fill 25, so no cell is left over.
  const size_t n = modes.n_states, n_modes = n - 1, n_blocks = n * n / BLOCK;
  for (size_t block = 0; block < n_blocks; ++block) {
    const Lanes identity = Load(modes.identity, block), freqs = Load(modes.target_freqs, block);
    for (size_t c = 0; c < n_classes; ++c) {
      Lanes sum = {};
      for (size_t k = 0; k < n_modes; ++k) {
        sum += factors[c * n_modes + k] * Load(modes.products, k * n_blocks + block);
      }
      // Factors are exponentials less 1, so at time 0 they vanish and the identity remains exact
      // up to the floor. The floor also catches entries that rounding has taken below 0.
      Store(pmat, c * n_blocks + block, Max(identity + freqs * sum, All(PMAT_FLOOR)));
    }
  }
}

inline double Weighted_Log_Sum(const double* weights, const double* values, size_t count) {
  Lanes total = {};
  // Rounds down, so values after the last whole block would be left out.
  for (size_t block = 0; block < count / BLOCK; ++block) {
    total += Load(weights, block) * Log(Load(values, block));
  }
  return Sum(total);
}

}  // namespace
