// A gamma distribution of rates, cut into classes of equal probability.
#pragma once

#include <span>

// With more classes than this, the outermost would lie beyond the domain of PointChi2.
constexpr int MAX_GAMMA_CLASSES = 250000;

// Fills one entry of `probs` and of `rates` for each class of the distribution of shape `alpha` and
// rate `beta`. A class stands at its mean or at its median. For every finite shape above 0 the
// rates are not negative, do not decrease, and average alpha / beta; a single class has rate 1.
void DiscreteGamma(std::span<double> probs, std::span<double> rates, double alpha, double beta,
                   bool median);

// The same for the first n_classes entries. Answers 0, for callers that keep an answer.
inline int DiscreteGamma(std::span<double> probs, std::span<double> rates, double alpha,
                         double beta, int n_classes, bool median) {
  DiscreteGamma(probs.first(n_classes), rates.first(n_classes), alpha, beta, median);
  return 0;
}
