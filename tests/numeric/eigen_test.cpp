/*
 * Tests the eigendecomposition of real square matrices mainly by properties: how well each pair
 * satisfies A v = lambda v, and whether the vectors and values multiply back to the matrix.
 * Decompose runs the whole solver, while the Steps helpers run balancing, Hessenberg reduction, QR
 * iteration and the undoing of the balancing in that order, each on what the previous one left.
 * Matrices are stored row by row, and eigenvector k is column k of the vector arrays. Random
 * matrices come from fixed seeds, so a failing trial can be repeated.
 */
#include "numeric/eigen.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <random>
#include <vector>

#include "numeric/eigen/balancing.h"
#include "numeric/eigen/hessenberg.h"
#include "numeric/eigen/qr_iteration.h"
#include "numeric/inverse.h"
#include "numeric/matrices.h"

using testing::DoubleNear;
using testing::Pointwise;
using Values = std::vector<double>;

// Entry k of `re` and `im` belongs with column k of the vectors, which are empty when no vectors
// were wanted.
struct EigenResult {
  int n;
  Values re, im, vectors_re, vectors_im;
  EigenStatus status = EIGEN_OK;
};

// Takes the matrix by value, so the caller's copy survives for Residual or a comparison. Outputs
// start as NaN, so an entry the solver fails to write spoils the checks that read it.
static EigenResult Decompose(Values a, bool vectors_wanted = true) {
  const int n = std::lround(std::sqrt(a.size()));
  const Values row(n, NAN), square(vectors_wanted ? n * n : 0, NAN);
  EigenResult result = {n, row, row, square, square};
  Values work = row;
  result.status =
      Eigen(vectors_wanted, a, n, result.re, result.im, result.vectors_re, result.vectors_im, work);
  return result;
}

// How far A v is from lambda v for the k-th pair, relative to the size of v.
static double Residual(const Values& a, const EigenResult& result, int k) {
  const int n = result.n;
  const auto v = [&](int i) {
    return std::complex(result.vectors_re[i * n + k], result.vectors_im[i * n + k]);
  };
  double residual = 0, size = 0;
  for (int i = 0; i < n; ++i) {
    // Starts from -lambda v and adds row i of A v, so an exact pair leaves zero.
    std::complex<double> difference = -std::complex(result.re[k], result.im[k]) * v(i);
    for (int j = 0; j < n; ++j) difference += a[i * n + j] * v(j);
    residual += std::abs(difference);
    size += std::abs(v(i));
  }
  // A zero vector gives 0 / 0, a NaN that fails the callers' EXPECT_LT, so it can't pass as a
  // perfect pair.
  return residual / size;
}

// U diag(eigenvalues) V.
static Values Recompose(EigenResult result) {
  const int n = result.n;
  Values inverse = result.vectors_re;
  // The inverse must be taken before the next line scales the vectors in place. Dependent vectors
  // have no inverse and fail here. Only real parts are used.
  EXPECT_TRUE(Matinv(inverse, n, n));
  Multiply_Mat_By_Vect(result.vectors_re, result.re, n);
  return Matrix_Mult(result.vectors_re, inverse, n, n, n, n);
}

// Reversible, with each rate and frequency taken from a few values, which makes eigenvalues repeat.
static Values Rate_Matrix(int n, const Values& rates, const Values& freqs, std::mt19937& random) {
  Values pi(n), q(n * n);
  for (double& freq : pi) freq = freqs[random() % freqs.size()];
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < i; ++j) {
      const double rate = rates[random() % rates.size()];
      // Each off-diagonal entry is also taken off the diagonal of its own row, so rows sum to
      // zero. Reversibility holds because pi[i] q[i,j] and pi[j] q[j,i] both equal rate * pi[i] *
      // pi[j].
      q[i * n + i] -= q[i * n + j] = rate * pi[j];
      q[j * n + j] -= q[j * n + i] = rate * pi[i];
    }
  }
  // The diagonal is negative, so the maximum is an off-diagonal entry. Scaling it to 1 makes one
  // absolute tolerance fit rates from 1e-3 to 1e7.
  Divide_Cells(q, nullptr, std::ranges::max(q));
  return q;
}

TEST(Eigen, FindsKnownEigenvalues) {
  // The imaginary part of the complex cube roots of 1, which are the eigenvalues of the cycle
  // below.
  const double root = std::sqrt(0.75);
  // Expected values stand in descending order of real part. The badly scaled {2, 1e12, 1e-12, 2}
  // has the eigenvalues 2 +- sqrt(1e12 * 1e-12), so 3 and 1.
  const struct {
    Values a, re, im;
    EigenStatus status;
  } cases[] = {
      {{7}, {7}, {0}, EIGEN_OK},
      {{0, 0, 0, 0}, {0, 0}, {0, 0}, EIGEN_OK},
      {{1, 0, 0, 0, 3, 0, 0, 0, 2}, {3, 2, 1}, {0, 0, 0}, EIGEN_OK},
      {{-2, 1, 1, 1, -2, 1, 1, 1, -2}, {0, -3, -3}, {0, 0, 0}, EIGEN_OK},
      {{2, 1e12, 1e-12, 2}, {3, 1}, {0, 0}, EIGEN_OK},
      {{0, -1, 1, 0}, {0, 0}, {1, -1}, EIGEN_COMPLEX},
      {{0, -2e-6, 2e-6, 0}, {0, 0}, {2e-6, -2e-6}, EIGEN_COMPLEX},
      // A cycle, which the ordinary shifts leave as it is.
      {{0, 0, 1, 1, 0, 0, 0, 1, 0}, {1, -0.5, -0.5}, {0, root, root}, EIGEN_COMPLEX},
  };
  for (const auto& [a, re, im, status] : cases) {
    for (bool vectors_wanted : {false, true}) {
      const EigenResult result = Decompose(a, vectors_wanted);
      EXPECT_EQ(result.status, status);
      EXPECT_THAT(result.re, Pointwise(DoubleNear(1e-11), re));
      for (int k = 0; k < result.n; ++k) {
        // Only magnitudes are compared, as the table doesn't fix the signs within a conjugate
        // pair. The check after the loop pins the positive one first.
        EXPECT_NEAR(std::abs(result.im[k]), std::abs(im[k]), 1e-11);
        EXPECT_LT(vectors_wanted ? Residual(a, result, k) : 0, 1e-10);
      }
    }
  }
  EXPECT_EQ(Decompose({0, -1, 1, 0}).im, (Values{1, -1}));
}

TEST(Eigen, SolvesGeneralMatricesWithIsolatedAndComplexEigenvalues) {
  std::mt19937 random(1);
  for (int trial = 0; trial < 500; ++trial) {
    const int n = 2 + trial % 6;
    Values a(n * n);
    for (int cell = 0; cell < n * n; ++cell) {
      // The diagonal is always filled, and other cells about half the time. The zeros can isolate
      // eigenvalues from the rest of the matrix.
      const bool filled = cell % (n + 1) == 0 || random() % 2;
      // A 32-bit draw becomes a number in [-1, 1), then shrinks by a power of two from 1 down to
      // 1/128, so entries differ in size.
      if (filled) a[cell] = std::ldexp(random() * 0x1p-31 - 1, static_cast<int>(random() % 8) - 7);
    }
    const EigenResult result = Decompose(a);
    ASSERT_NE(result.status, EIGEN_NO_CONVERGENCE);
    // Read backwards the real parts ascend, so the solver returns them in descending order.
    EXPECT_TRUE(std::is_sorted(result.re.rbegin(), result.re.rend()));
    for (int k = 0; k < n; ++k) EXPECT_LT(Residual(a, result, k), 1e-9) << trial;
  }
}

// With a single rate and frequency and n = 4, the rows hold -3 and three ones, and the eigenvalue
// -4 occurs three times. Recompose works only if the solver still finds a full set of independent
// vectors.
TEST(Eigen, DiagonalisesRateMatricesHoweverDegenerate) {
  std::mt19937 random(2);
  for (const Values& rates : {Values{1}, {1, 4}, {1e-3, 1, 1e7}}) {
    for (const Values& freqs : {Values{1}, {0.1, 0.2, 0.3}, {1e-8, 0.3, 0.4}}) {
      for (int n : {4, 4, 4, 4, 4, 4, 20, 20}) {
        const Values q = Rate_Matrix(n, rates, freqs, random);
        const EigenResult result = Decompose(q);
        ASSERT_EQ(result.status, EIGEN_OK);
        EXPECT_THAT(Recompose(result), Pointwise(DoubleNear(1e-6), q));
      }
    }
  }
}

// The first pair is +-1e-6 i, small enough for EIGEN_OK, though 2e-6 above counts as complex. The
// real parts of its vectors must still be independent. Rebuilding from the real parts alone gives
// zeros in place of 1e-6, hence the tolerance of 2e-6.
TEST(Eigen, GivesIndependentVectorsForAPairThatIsAllButReal) {
  for (const Values& a : {Values{0, -1e-6, 1e-6, 0}, {1, -1e-9, 2, 1e-12, 1, 3, 0, 0, 5}}) {
    const EigenResult result = Decompose(a);
    ASSERT_EQ(result.status, EIGEN_OK);
    EXPECT_NE(result.im.back(), 0);
    EXPECT_THAT(Recompose(result), Pointwise(DoubleNear(2e-6), a));
  }
}

// The last is similar to two Jordan blocks of 2: its fourfold root has two vectors.
TEST(Eigen, GivesOnlyEigenvectorsForARootThatHasTooFew) {
  // The first matrix has the characteristic polynomial (x - 1)^2 (x + 1) but only one vector for
  // the root 1. Such roots are sensitive to rounding, so the residual limit is loose, and
  // Recompose is not used because the vectors may have no inverse.
  for (const Values& a : {Values{1, -1, 1, -1, 0, 0, 0, 1, 0},
                          {1, 1, -1e-14, 1},
                          {1, -1e-14, 1, 1},
                          {3, 1, 4, 2, -3, 1, -6, -4, 2, 1, 7, 3, -3, -2, -9, -3}}) {
    const EigenResult result = Decompose(a);
    ASSERT_EQ(result.status, EIGEN_OK);
    for (int k = 0; k < result.n; ++k) EXPECT_LT(Residual(a, result, k), 1e-6);
  }
}

// Non-finite or overflowing input must end with a status instead of iterating for ever. The last
// matrix is extreme but solvable: its off-diagonal product is only about 5e-16, which leaves 2 and
// 1.
TEST(Eigen, EndsOnEntriesBeyondTheRangeOfDoubles) {
  for (double entry : Values{NAN, INFINITY, 1.7e308}) {
    EXPECT_EQ(Decompose({1, entry, entry, entry, 2, entry, entry, entry, 3}).status,
              EIGEN_NO_CONVERGENCE);
  }
  EXPECT_THAT(Decompose({2, 1e308, 5e-324, 1}, false).re, Pointwise(DoubleNear(1e-9), {2, 1}));
}

// What the four steps leave behind, one at a time.
struct Steps {
  Values a, re, im, vectors_re, vectors_im, record;
  // Starting values that a successful run replaces: the solver's codes here are 0 and -1, so 1
  // means it never reported.
  int low = -1, hi = -1, status = 1;
};

static Steps Start_Steps(const Values& a) {
  const size_t n = std::lround(std::sqrt(a.size()));
  return {
      a, Values(n, NAN), Values(n, NAN), Values(n * n, NAN), Values(n * n, NAN), Values(n, NAN)};
}

// The order is fixed: balancing yields the range low..hi and the record, the next two steps work
// with that range, and unbalance needs both to turn the vectors back into those of the original
// matrix.
static Steps Steps_On_Arrays(const Values& a) {
  Steps steps = Start_Steps(a);
  const int n = steps.re.size();
  balance(steps.a, n, &steps.low, &steps.hi, steps.record);
  elemhess(1, steps.a, n, steps.low, steps.hi, steps.vectors_re, steps.vectors_im, nullptr);
  steps.status = realeig(1, steps.a, n, steps.low, steps.hi, steps.re, steps.im, steps.vectors_re,
                         steps.vectors_im);
  unbalance(n, steps.vectors_re, steps.vectors_im, steps.low, steps.hi, steps.record);
  return steps;
}

// Takes the same steps through views. They point into the arrays of `steps`, so results land there
// directly, and the bool is mapped to the codes of the array form.
static Steps Steps_On_A_Problem(const Values& a) {
  Steps steps = Start_Steps(a);
  const int n = steps.re.size();
  const EigenProblem problem = {true,
                                n,
                                Square_View<double>(steps.a, n),
                                steps.re,
                                steps.im,
                                Square_View<double>(steps.vectors_re, n),
                                Square_View<double>(steps.vectors_im, n)};
  const Balancing balancing = balance(problem.a, steps.record);
  elemhess(problem, balancing.block);
  steps.status = realeig(problem) ? 0 : -1;
  unbalance(problem.evec_re, balancing);
  unbalance(problem.evec_im, balancing);
  steps.low = balancing.block.low;
  steps.hi = balancing.block.hi;
  return steps;
}

// Below a row that isolates the root -0.5, the companion matrix of (x - 1) (x - 2) (x - 3) (x - 4),
// whose entries differ enough in size to be rescaled, and whose vector for the root r is
// (0, r^3, r^2, r, 1).
TEST(EigenSteps, TakenOnArraysFindTheRootsAndVectorsOfACompanionMatrix) {
  const Values a = {-0.5, 0,  0,   0,  0,    //
                    7,    10, -35, 50, -24,  //
                    0,    1,  0,   0,  0,    //
                    0.25, 0,  1,   0,  0,    //
                    0,    0,  0,   1,  0};
  const Steps steps = Steps_On_Arrays(a), reference = Steps_On_A_Problem(a);
  ASSERT_EQ(steps.status, 0);
  // Row 0 changes places with row 4, and the other rows are rescaled.
  EXPECT_EQ(std::pair(steps.low, steps.hi), std::pair(0, 3));
  // The first four entries are the scale factors of rows 0 to 3, powers of two that rescale
  // without rounding. The last is the row that row 4 was exchanged with.
  EXPECT_EQ(steps.record, (Values{0.25, 8, 1, 0.25, 0}));
  for (const auto& [mine, theirs] : {std::pair(steps.a, reference.a),
                                     {steps.re, reference.re},
                                     {steps.im, reference.im},
                                     {steps.vectors_re, reference.vectors_re},
                                     {steps.vectors_im, reference.vectors_im},
                                     {steps.record, reference.record}}) {
    // Equality is exact, so both forms must do the same arithmetic. A NaN left in either one would
    // fail too.
    EXPECT_EQ(mine, theirs);
  }
  EXPECT_EQ(std::pair(steps.low, steps.hi), std::pair(reference.low, reference.hi));

  Values sorted = steps.re;
  std::ranges::sort(sorted);
  EXPECT_THAT(sorted, Pointwise(DoubleNear(1e-11), Values{-0.5, 1, 2, 3, 4}));
  EXPECT_THAT(steps.im, testing::Each(0.0));
  const EigenResult result = {5, steps.re, steps.im, steps.vectors_re, steps.vectors_im};
  for (int k = 0; k < 5; ++k) {
    EXPECT_LT(Residual(a, result, k), 1e-11) << k;
    const double r = steps.re[k];
    // The isolated root -0.5 has a vector of another form; only its residual is checked.
    if (r < 0) continue;
    Values column(5);
    // A vector is fixed only up to a factor, so it is divided by its last component, at row 4. The
    // root 2 then gives (0, 8, 4, 2, 1).
    for (int i = 0; i < 5; ++i) column[i] = steps.vectors_re[i * 5 + k] / steps.vectors_re[20 + k];
    EXPECT_THAT(column, Pointwise(DoubleNear(1e-9), Values{0, r * r * r, r * r, r, 1})) << r;
  }
}
