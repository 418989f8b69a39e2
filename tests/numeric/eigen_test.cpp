#include "numeric/eigen.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <random>
#include <vector>

#include "numeric/inverse.h"
#include "numeric/matrices.h"

using testing::DoubleNear;
using testing::Pointwise;
using Values = std::vector<double>;

struct EigenResult {
  int n;
  Values re, im, vectors_re, vectors_im;
  EigenStatus status = EIGEN_OK;
};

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
    std::complex<double> difference = -std::complex(result.re[k], result.im[k]) * v(i);
    for (int j = 0; j < n; ++j) difference += a[i * n + j] * v(j);
    residual += std::abs(difference);
    size += std::abs(v(i));
  }
  return residual / size;
}

// U diag(eigenvalues) V.
static Values Recompose(EigenResult result) {
  const int n = result.n;
  Values inverse = result.vectors_re;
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
      q[i * n + i] -= q[i * n + j] = rate * pi[j];
      q[j * n + j] -= q[j * n + i] = rate * pi[i];
    }
  }
  Divide_Cells(q, nullptr, std::ranges::max(q));
  return q;
}

TEST(Eigen, FindsKnownEigenvalues) {
  const double root = std::sqrt(0.75);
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
      const bool filled = cell % (n + 1) == 0 || random() % 2;
      if (filled) a[cell] = std::ldexp(random() * 0x1p-31 - 1, static_cast<int>(random() % 8) - 7);
    }
    const EigenResult result = Decompose(a);
    ASSERT_NE(result.status, EIGEN_NO_CONVERGENCE);
    EXPECT_TRUE(std::is_sorted(result.re.rbegin(), result.re.rend()));
    for (int k = 0; k < n; ++k) EXPECT_LT(Residual(a, result, k), 1e-9) << trial;
  }
}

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
  for (const Values& a : {Values{1, -1, 1, -1, 0, 0, 0, 1, 0},
                          {1, 1, -1e-14, 1},
                          {1, -1e-14, 1, 1},
                          {3, 1, 4, 2, -3, 1, -6, -4, 2, 1, 7, 3, -3, -2, -9, -3}}) {
    const EigenResult result = Decompose(a);
    ASSERT_EQ(result.status, EIGEN_OK);
    for (int k = 0; k < result.n; ++k) EXPECT_LT(Residual(a, result, k), 1e-6);
  }
}

TEST(Eigen, EndsOnEntriesBeyondTheRangeOfDoubles) {
  for (double entry : Values{NAN, INFINITY, 1.7e308}) {
    EXPECT_EQ(Decompose({1, entry, entry, entry, 2, entry, entry, entry, 3}).status,
              EIGEN_NO_CONVERGENCE);
  }
  EXPECT_THAT(Decompose({2, 1e308, 5e-324, 1}, false).re, Pointwise(DoubleNear(1e-9), {2, 1}));
}
