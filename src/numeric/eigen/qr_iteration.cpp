#include "numeric/eigen/qr_iteration.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "numeric/eigen/back_substitution.h"
#include "numeric/eigen/reflection.h"

constexpr int MAX_QR_STEPS = 30;
constexpr int STEPS_BEFORE_A_JOLT = 10;
constexpr double JOLT_OFFSET = 0.75, JOLT_COUPLING = -0.4375;

// A 2 x 2 matrix, as far as its eigenvalues go: the roots of (x - upper) (x - lower) = coupling.
struct RootPair {
  double upper, lower;
  double coupling;
};

static RootPair Corner_Roots(RealMatrix a, int last) {
  return {a(last - 1, last - 1), a(last, last), a(last, last - 1) * a(last - 1, last)};
}

// Shifts that have nothing to do with the eigenvalues, to get out of a cycle.
static RootPair Jolting_Shifts(RealMatrix a, int last) {
  const double size = std::abs(a(last, last - 1)) + std::abs(a(last - 1, last - 2));
  const double centre = a(last, last) + JOLT_OFFSET * size;
  return {centre, centre, JOLT_COUPLING * size * size};
}

static double Sum_Of_Magnitudes(RealMatrix a) {
  double sum = 0.0;
  for (double entry : a.cells.first(a.n_rows * a.n_columns)) sum += std::abs(entry);
  return sum;
}

// The block that ends at row `last` and starts at the nearest negligible subdiagonal entry, which
// is cleared.
static DiagonalBlock Split_Off_Block(RealMatrix a, int last, double norm) {
  for (int k = last; k > 0; --k) {
    const double beside = std::abs(a(k - 1, k - 1)) + std::abs(a(k, k));
    if (std::abs(a(k, k - 1)) <= EIGEN_PRECISION * (beside == 0 ? norm : beside)) {
      a(k, k - 1) = 0.0;
      return {k, last};
    }
  }
  return {0, last};
}

// The direction of the first column of (A - shift) (A - other shift), for the A that starts at k.
static std::array<double, 3> Shifted_Column(RealMatrix a, int k, RootPair shifts) {
  const double from_upper = a(k, k) - shifts.upper, from_lower = a(k, k) - shifts.lower;
  return {(from_upper * from_lower - shifts.coupling) / a(k + 1, k) + a(k, k + 1),
          from_upper + (a(k + 1, k + 1) - shifts.lower), a(k + 2, k + 1)};
}

// A step may start within a block where the entries that it spills to the left are negligible.
static bool Can_Start_At(RealMatrix a, int k, RootPair shifts) {
  const auto [top, middle, bottom] = Shifted_Column(a, k, shifts);
  const double spilt = std::abs(a(k, k - 1)) * (std::abs(middle) + std::abs(bottom));
  const double beside = std::abs(a(k - 1, k - 1)) + std::abs(a(k, k)) + std::abs(a(k + 1, k + 1));
  return spilt <= EIGEN_PRECISION * std::abs(top) * beside;
}

// The first reflection brings in the shifts and raises a bulge below the subdiagonal; the others
// chase it off the end of the block.
static void Take_QR_Step(const EigenProblem& problem, DiagonalBlock block, RootPair shifts) {
  const RealMatrix a = problem.a;
  int k = block.hi - 2;
  while (k > block.low && !Can_Start_At(a, k, shifts)) --k;
  Reflect_Onto_Axis<3>(problem, k, Shifted_Column(a, k, shifts));
  while (++k < block.hi - 1) {
    Reflect_Onto_Axis<3>(problem, k, {a(k, k - 1), a(k + 1, k - 1), a(k + 2, k - 1)});
  }
  Reflect_Onto_Axis<2>(problem, k, {a(k, k - 1), a(k + 1, k - 1)});
}

// Takes steps until one or two rows come loose at `last`, or the steps are used up. Returns the
// block that then ends there.
static DiagonalBlock Loosen_Last_Rows(const EigenProblem& problem, int last, double norm) {
  for (int steps = 0;; ++steps) {
    const DiagonalBlock block = Split_Off_Block(problem.a, last, norm);
    if (block.hi - block.low < 2 || steps == MAX_QR_STEPS) return block;
    const bool stuck = steps > 0 && steps % STEPS_BEFORE_A_JOLT == 0;
    Take_QR_Step(problem, block, (stuck ? Jolting_Shifts : Corner_Roots)(problem.a, last));
  }
}

static void Record_Eigenvalue(const EigenProblem& problem, int k, double re, double im = 0.0) {
  problem.eval_re[k] = re;
  problem.eval_im[k] = im;
}

// Records the eigenvalues of a 2 x 2 block, and makes it triangular when they are real.
static void Resolve_Pair(const EigenProblem& problem, int last) {
  const RealMatrix a = problem.a;
  const int first = last - 1;
  const auto [upper, lower, coupling] = Corner_Roots(a, last);
  const double half_gap = (upper - lower) / 2, discriminant = half_gap * half_gap + coupling;
  const double root = std::sqrt(std::abs(discriminant));
  if (discriminant < 0) {
    Record_Eigenvalue(problem, first, lower + half_gap, root);
    Record_Eigenvalue(problem, last, lower + half_gap, -root);
    return;
  }
  // Measured from `lower`, the farther root has no cancellation, and gives the other by division.
  const double farther = half_gap < 0 ? half_gap - root : half_gap + root;
  Record_Eigenvalue(problem, first, lower + farther);
  Record_Eigenvalue(problem, last, farther == 0 ? lower : lower - coupling / farther);
  Reflect_Onto_Axis<2>(problem, first, {farther, a(last, first)});
  a(last, first) = 0.0;
}

bool realeig(const EigenProblem& problem) {
  const double norm = Sum_Of_Magnitudes(problem.a);
  for (int last = problem.n - 1; last >= 0;) {
    const DiagonalBlock block = Loosen_Last_Rows(problem, last, norm);
    if (block.low == last) {
      Record_Eigenvalue(problem, last, problem.a(last, last));
    } else if (block.low == last - 1) {
      Resolve_Pair(problem, last);
    } else {
      return false;
    }
    last = block.low - 1;
  }
  if (problem.vectors_wanted && norm != 0) Find_Eigenvectors(problem, norm);
  return true;
}
