#include "numeric/eigen.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "numeric/eigen/balancing.h"
#include "numeric/eigen/hessenberg.h"
#include "numeric/eigen/qr_iteration.h"
#include "numeric/finite.h"

// The square root of EIGEN_PRECISION: as far as an error of that size can split a double root.
constexpr double NEGLIGIBLE_IMAGINARY_PART = 1.3486991523486091e-06;

static bool Has_Complex_Eigenvalue(const EigenProblem& problem) {
  return std::ranges::any_of(problem.eval_im,
                             [](double im) { return std::abs(im) > NEGLIGIBLE_IMAGINARY_PART; });
}

static double Largest_In_Column(RealMatrix matrix, int column) {
  return std::abs(matrix(Pivot_Row(matrix, 0, column, Real_Magnitude), column));
}

// Rounding can turn a repeated eigenvalue into a complex pair, whose two vectors have the same real
// part. If the eigenvalue has a plane of vectors, the real and imaginary parts span it. If it has
// only one, that is the larger part, and the smaller is no eigenvector: taken by itself, a part is
// off by the imaginary part of the eigenvalue times the other.
static void Make_Vectors_Real(const EigenProblem& problem, double largest_entry) {
  const RealMatrix re = problem.evec_re, im = problem.evec_im;
  const double tolerated = NEGLIGIBLE_IMAGINARY_PART * std::max(largest_entry, 1.0);
  for (int k = 0; k < problem.n; ++k) {
    const double split = std::abs(problem.eval_im[k]);
    if (split == 0) continue;
    const double re_size = Largest_In_Column(re, k), im_size = Largest_In_Column(im, k);
    const bool re_serves = split * im_size <= tolerated * re_size;
    const bool im_serves = split * re_size <= tolerated * im_size;
    const bool is_second = problem.eval_im[k] < 0;
    if (re_serves && !(im_serves && is_second)) continue;
    const double factor = std::max(re_size / im_size, 1.0);
    for (int i = 0; i < problem.n; ++i) re(i, k) = factor * im(i, k);
  }
  std::ranges::fill(im.cells, 0.0);
}

// How far column k of the vectors is from an eigenvector of `original` for its eigenvalue, as a
// share of the largest entries of both.
static double Residual_Of(RealMatrix original, const EigenProblem& problem, int k,
                          double largest_entry) {
  const RealMatrix v = problem.evec_re;
  double residual = 0;
  for (int i = 0; i < problem.n; ++i) {
    double product = -problem.eval_re[k] * v(i, k);
    for (int j = 0; j < problem.n; ++j) product += original(i, j) * v(j, k);
    residual = std::max(residual, std::abs(product));
  }
  return residual / (std::max(largest_entry, 1.0) * Largest_In_Column(v, k));
}

// Back substitution is unreliable for a root with more copies than vectors, split by rounding into
// near twins: some of their columns may be far from any eigenvector. Such a column takes the vector
// of a sound twin, to which a missing vector would be parallel anyway. False when no twin is sound.
static bool Mend_Repeated_Roots(RealMatrix original, const EigenProblem& problem,
                                double largest_entry) {
  const int n = problem.n;
  const double tolerated = NEGLIGIBLE_IMAGINARY_PART * std::max(largest_entry, 1.0);
  const auto are_twins = [&](int k, int j) {
    return j != k && std::abs(problem.eval_re[j] - problem.eval_re[k]) <= tolerated;
  };
  std::vector<bool> is_sound(n, true);
  for (int k = 0; k < n; ++k) {
    bool has_twin = false;
    for (int j = 0; j < n; ++j) has_twin = has_twin || are_twins(k, j);
    if (has_twin) {
      is_sound[k] = Residual_Of(original, problem, k, largest_entry) <= NEGLIGIBLE_IMAGINARY_PART;
    }
  }
  for (int k = 0; k < n; ++k) {
    if (is_sound[k]) continue;
    int twin = 0;
    while (twin < n && !(are_twins(k, twin) && is_sound[twin])) ++twin;
    if (twin == n) return false;
    for (int i = 0; i < n; ++i) problem.evec_re(i, k) = problem.evec_re(i, twin);
  }
  return true;
}

static void Sort_By_Real_Part(const EigenProblem& problem) {
  const std::span<double> re = problem.eval_re, im = problem.eval_im;
  for (int k = 0; k < problem.n; ++k) {
    const int largest = std::ranges::max_element(re.subspan(k)) - re.begin();
    std::swap(re[k], re[largest]);
    std::swap(im[k], im[largest]);
    problem.evec_re.Swap_Columns(k, largest);
    problem.evec_im.Swap_Columns(k, largest);
  }
}

static EigenStatus Solve(const EigenProblem& problem, std::span<double> work) {
  if (!All_Finite(problem.a.cells)) return EIGEN_NO_CONVERGENCE;
  double largest_entry = 0;
  for (double entry : problem.a.cells) largest_entry = std::max(largest_entry, std::abs(entry));
  std::vector<double> original_cells(problem.vectors_wanted ? problem.a.cells.size() : 0);
  std::ranges::copy(problem.a.cells.first(original_cells.size()), original_cells.begin());
  const Balancing balancing = balance(problem.a, work);
  elemhess(problem, balancing.block);
  if (!realeig(problem)) return EIGEN_NO_CONVERGENCE;

  const bool complex = Has_Complex_Eigenvalue(problem);
  if (problem.vectors_wanted) {
    unbalance(problem.evec_re, balancing);
    unbalance(problem.evec_im, balancing);
    if (!complex) {
      Make_Vectors_Real(problem, largest_entry);
      const RealMatrix original = Square_View<double>(original_cells, problem.n);
      if (!Mend_Repeated_Roots(original, problem, largest_entry)) return EIGEN_NO_CONVERGENCE;
    }
  }
  if (!All_Finite(problem.eval_re) || !All_Finite(problem.evec_re.cells)) {
    return EIGEN_NO_CONVERGENCE;
  }
  Sort_By_Real_Part(problem);
  return complex ? EIGEN_COMPLEX : EIGEN_OK;
}

EigenStatus Eigen(bool vectors_wanted, std::span<double> a, int n, std::span<double> eval_re,
                  std::span<double> eval_im, std::span<double> evec_re, std::span<double> evec_im,
                  std::span<double> work) {
  EigenProblem problem = Eigen_Problem_Of(vectors_wanted, a, n, evec_re, evec_im);
  problem.eval_re = eval_re.first(n);
  problem.eval_im = eval_im.first(n);
  return Solve(problem, work);
}
