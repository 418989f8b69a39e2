// Fitch parsimony, in loops plain enough for the compiler to vectorise.
#pragma once

#include "model/kernels/kernels.h"

namespace {

inline void Fitch_Join(int count, FitchData first, FitchData second, FitchData joined) {
#pragma omp simd
  for (int p = 0; p < count; ++p) {
    const uint32_t common = first.sets[p] & second.sets[p], all = first.sets[p] | second.sets[p];
    // Sets are bit masks. 0011 and 0110 share 0010, which is kept at no cost; 0001 and 0100 share
    // nothing, so their union 0101 is kept and a step is added.
    joined.sets[p] = common ? common : all;
    joined.steps[p] = first.steps[p] + second.steps[p] + (common == 0);
  }
}

inline int Fitch_Score(int count, FitchData first, FitchData second, const int* weights,
                       int* scores) {
  int total = 0;
#pragma omp simd reduction(+ : total)
  for (int p = 0; p < count; ++p) {
    // Sides without a common state cost one more step, on the edge itself.
    const int score = first.steps[p] + second.steps[p] + ((first.sets[p] & second.sets[p]) == 0);
    scores[p] = score;
    total += weights[p] * score;
  }
  return total;
}

}  // namespace
