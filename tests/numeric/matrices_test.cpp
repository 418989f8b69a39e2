/*
 * Works small matrices by hand-checkable numbers through inversion, cell-wise operations,
 * products, factorisations and the complex counterparts. Inputs are chosen to force row exchanges,
 * ties and vanishing pivots. Failures are checked by their console text as well as their result,
 * so the exact wording and spacing of the messages is part of what is tested.
 */
#include "numeric/matrices.h"

#include <gmock/gmock.h>

#include <cmath>
#include <vector>

#include "numeric/complex_matrices.h"
#include "numeric/factorisation.h"
#include "numeric/inverse.h"
#include "support/console.h"

using Values = std::vector<double>;

static auto Close_To(const Values& values) {
  return testing::Pointwise(testing::DoubleNear(1e-12), values);
}

TEST(Matinv, InvertsWithRowExchangesAndSolvesFurtherColumns) {
  // The zero in the first cell can't be a pivot, so inversion needs a row exchange.
  const Values a = {0, 2, 1, 1, 0, 3, 4, 1, 0};
  Values inverse = a;
  ASSERT_TRUE(Matinv(inverse, 3, 3, nullptr));
  EXPECT_THAT(Matrix_Mult(a, inverse, 3, 3, 3, 3), Close_To({1, 0, 0, 0, 1, 0, 0, 0, 1}));

  // The third column is a right-hand side. The square part becomes its inverse and the column the
  // solution: -0.7 * 14 + 0.6 * 18 = 1, and 0.4 * 14 - 0.2 * 18 = 2.
  Values wide = {2, 6, 14, 4, 7, 18};
  ASSERT_TRUE(Matinv(wide, 2, 3));
  EXPECT_THAT(wide, Close_To({-0.7, 0.6, 1, 0.4, -0.2, 2}));
}

TEST(Matinv, NamesTheColumnWithoutAPivot) {
  const auto complaint = [](Values x) {
    return Console_Output([&] { EXPECT_FALSE(Matinv(x, 2, 2)); });
  };
  EXPECT_EQ(complaint({1, 2, 2, 4}),
            "\n. Determinant becomes zero at   2!\t\n"
            "\n. Cannot invert the matrix of eigen vectors.\n");
  // A pivot of 1e-11 already counts as zero, and a NaN is refused as well.
  EXPECT_THAT(complaint({1e-11, 0, 0, 1e-11}), testing::HasSubstr("at   1!"));
  EXPECT_THAT(complaint({1, NAN, 0, 1}), testing::HasSubstr("at   2!"));
}

TEST(Matrices, WorkCellByCell) {
  Values a = {1, 2, 8, 7};
  EXPECT_EQ(Matrix_Transpose(a, 2), (Values{1, 8, 2, 7}));
  Make_Symmetric(a, 2);
  // Averaging 2 and 8 has given {1, 5, 5, 7}. Each column is now divided by its own entry, 2 or 1;
  // the 9 lies past the size and is not used.
  Divide_Mat_By_Vect(a, Values{2, 1, 9}, 2);
  EXPECT_EQ(a, (Values{0.5, 5, 2.5, 7}));
  EXPECT_EQ(Get_Sum_Of_Cells(a, nullptr), 15);
  Round_Down_Freq_Patt(a, nullptr);
  EXPECT_EQ(a, (Values{0, 5, 2, 7}));
}

TEST(Matrices, MultiplyWhenTheirSizesMatch) {
  const Values a = {1, 2, 3, 4, 5, 6};
  EXPECT_EQ(Matrix_Mult(a, Values{1, 0, -2}, 2, 3, 3, 1), (Values{-5, -8}));
  EXPECT_FATAL(Matrix_Mult(a, a, 2, 3, 2, 3), "don't match.\n. Err in file utilities at line 9343");
}

TEST(Factorisation, CholeskyReadsTheLowerTriangleAndNeverFails) {
  // The 99s fill the upper triangle, so reading any of them would spoil the factor.
  EXPECT_THAT(Cholesky_Decomp(Values{4, 99, 99, 2, 10, 99, -2, 5, 21}, 3),
              Close_To({2, 0, 0, 1, 3, 0, -1, 2, 4}));
  // Zero pivots are replaced, which puts 1e-5 on the diagonal.
  EXPECT_THAT(Cholesky_Decomp(Values(4), 2), Close_To({1e-5, 0, 0, 1e-5}));
}

TEST(Factorisation, GivesTheDeterminant) {
  const auto determinant = [](Values a, int n) { return det_1D(a, n); };
  EXPECT_EQ(determinant({0, 1, 1, 0}, 2), -1);
  EXPECT_NEAR(determinant({0, 2, 1, 1, 0, 3, 4, 1, 0}, 3), 25, 1e-12);
  // A zero column gives a determinant of nearly zero, while a zero row, below, is fatal.
  EXPECT_NEAR(determinant({0, 1, 0, 2}, 2), 0, 1e-19);
  EXPECT_FATAL(determinant({1, 2, 0, 0}, 2), "Singular matrix in routine LUDCMP");

  // Equal candidates for the pivot: the later row wins, and the returned -1 records the exchange.
  // The factors hold the multiplier 1 and the pivots 1 and 0 - 1 * 1 = -1.
  Values tied = {1, 0, 1, 1};
  EXPECT_EQ(ludcmp_1D(tied, 2), -1);
  EXPECT_EQ(tied, (Values{1, 1, 1, -1}));
}

TEST(Complex, DivisionUndoesMultiplicationAtAnySize) {
  const Complex a = Compl(3, -2);
  // Squaring 1e200 overflows, so the last divisor fails if the division forms |b|^2 directly.
  for (Complex b : {Compl(0, 1), Compl(5, 2), Compl(-1, 4), Compl(1e200, 3e200)}) {
    EXPECT_LT(std::abs(cminus(cdiv(cby(a, b), b), a)), 1e-14) << b;
  }
  EXPECT_EQ(cfactor(cplus(a, _conj(a)), 0.5), Compl(3, 0));
}

TEST(Complex, MatrixTimesItsInverseIsTheIdentity) {
  const std::vector<Complex> a = {{0, 0}, {1, 2}, {0, -3}, {4, 1}};
  // The product starts as nines, which shows up any sum that isn't begun from zero.
  std::vector<Complex> inverse(4), product(4, 9.0), singular = {1.0, 0.0, {0, 1}, 0.0};
  cxtoy(a, inverse, 4);
  // Here 0 means success, whereas the call without the fourth argument yields false on failure.
  ASSERT_EQ(cmatinv(inverse, 2, 2, nullptr), 0);
  cmatby(a, inverse, product, 2, 2, 2);
  for (int cell = 0; cell < 4; ++cell) {
    EXPECT_LT(std::abs(product[cell] - (cell % 3 == 0 ? 1.0 : 0.0)), 1e-14);
  }
  EXPECT_EQ(Console_Output([&] { EXPECT_FALSE(cmatinv(singular, 2, 2)); }),
            "\nDet goes to zero at        2!\t\n");
}
