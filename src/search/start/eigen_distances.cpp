#include "search/start/eigen_distances.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "numeric/eigen.h"
#include "numeric/inverse.h"
#include "numeric/matrices.h"

constexpr double SATURATED_EIGENVALUE = 1e-4;

static std::vector<double> Freqs_Of_Both(std::span<const double> divergence, size_t n) {
  std::vector<double> freqs(n);
  for (size_t cell = 0; cell < n * n; ++cell) {
    freqs[cell / n] += divergence[cell] / 2;
    freqs[cell % n] += divergence[cell] / 2;
  }
  return freqs;
}

// Dividing by columns gives the transpose of the transition matrix, which serves as well: only the
// diagonal of its logarithm is wanted.
static bool Decompose_Transitions(std::span<const double> divergence, std::span<const double> freqs,
                                  EigenStruct* eigen) {
  const int n = eigen->dim;
  std::vector<double>& p = eigen->q_matrix;
  p.assign(divergence.begin(), divergence.end());
  Make_Symmetric(p, n);
  Divide_Mat_By_Vect(p, freqs);
  const EigenStatus status = Eigen(true, p, n, eigen->eigvals, eigen->eigvals_im, eigen->eigvecs,
                                   eigen->eigvecs_im, eigen->work);
  if (status != EIGEN_OK) return false;
  eigen->eigvecs_inv = eigen->eigvecs;
  return Matinv(eigen->eigvecs_inv, n, n);
}

// Minus the weighted sum of the diagonal of U diag(eigvals) V.
static double Mean_Rate(const EigenStruct* eigen, std::span<const double> weights) {
  const size_t n = eigen->dim;
  double sum = 0;
  for (size_t i = 0; i < n; ++i) {
    for (size_t k = 0; k < n; ++k) {
      sum -= weights[i] * eigen->eigvecs[i * n + k] * eigen->eigvals[k] *
             eigen->eigvecs_inv[k * n + i];
    }
  }
  return sum;
}

double GTR_Dist(std::span<const double> divergence, EigenStruct* eigen, double shape) {
  const std::vector<double> freqs = Freqs_Of_Both(divergence, eigen->dim);
  if (!Decompose_Transitions(divergence, freqs, eigen)) return LEN_UNSET;
  for (double& value : eigen->eigvals) {
    const double logarithm = std::log(value > 0 ? value : SATURATED_EIGENVALUE);
    value = shape < 0 ? logarithm : -shape * std::expm1(-logarithm / shape);
  }
  return std::max(0.0, Mean_Rate(eigen, freqs));
}

double General_Dist(std::span<const double> divergence, const Model* mod, EigenStruct* eigen) {
  if (!Decompose_Transitions(divergence, mod->eq_freqs, eigen)) return LEN_UNSET;
  double trace = 0;
  for (double value : eigen->eigvals) trace += std::log(value);
  // Frequencies other than the model's can put the trace of two close sequences above 0.
  return std::isfinite(trace) ? std::max(0.0, -trace / eigen->dim) : LEN_UNSET;
}
