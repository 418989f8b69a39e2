#include "numeric/eigen/back_substitution.h"

#include <cmath>
#include <complex>

#include "numeric/complex.h"

// An eigenvector of the triangle, which is zero below its own block. Going from the last to the
// first, each can be kept in the columns of that block: the real part, then any imaginary part.
struct TriangleVector {
  RealMatrix a;
  DiagonalBlock block;
  Complex eigenvalue;

  bool Is_Complex() const { return block.hi > block.low; }
  Complex At(int i) const { return {a(i, block.low), Is_Complex() ? a(i, block.hi) : 0.0}; }
  void Set(int i, Complex entry) const {
    a(i, block.low) = entry.real();
    if (Is_Complex()) a(i, block.hi) = entry.imag();
  }
};

static DiagonalBlock Block_Ending_At(const EigenProblem& problem, int last) {
  return {problem.eval_im[last] == 0 ? last : last - 1, last};
}

// The product of a row of `matrix` with the entries of the vector from `first` on.
static Complex Row_Product(RealMatrix matrix, int row, const TriangleVector& vector, int first) {
  Complex sum = 0.0;
  for (int j = first; j <= vector.block.hi; ++j) sum += matrix(row, j) * vector.At(j);
  return sum;
}

// Within its own block a vector is fixed up to a factor: the larger entry is made 1.
static void Start_Vector(const TriangleVector& vector) {
  const RealMatrix a = vector.a;
  const auto [low, hi] = vector.block;
  if (!vector.Is_Complex()) return vector.Set(low, 1.0);
  const bool upper_is_larger = std::abs(a(low, hi)) > std::abs(a(hi, low));
  const int larger = upper_is_larger ? low : hi, smaller = upper_is_larger ? hi : low;
  vector.Set(smaller, (vector.eigenvalue - a(larger, larger)) / a(larger, smaller));
  vector.Set(larger, 1.0);
}

// Solves (eigenvalue - A) vector = 0 in one row. A repeated eigenvalue leaves nothing to divide by,
// and `least_gap` stands in.
static void Solve_Row(const EigenProblem& problem, const TriangleVector& vector, int row,
                      double least_gap) {
  const Complex gap = vector.eigenvalue - problem.eval_re[row];
  const Complex known = Row_Product(problem.a, row, vector, row + 1);
  vector.Set(row, cdiv(known, gap == 0.0 ? least_gap : gap));
}

// The same in the two rows of a complex pair, by determinants.
static void Solve_Two_Rows(const EigenProblem& problem, const TriangleVector& vector,
                           DiagonalBlock rows, double least_gap) {
  const RealMatrix a = problem.a;
  const auto [low, hi] = rows;
  const Complex upper_gap = vector.eigenvalue - a(low, low);
  const Complex lower_gap = vector.eigenvalue - a(hi, hi);
  const Complex upper_known = Row_Product(a, low, vector, hi + 1);
  const Complex lower_known = Row_Product(a, hi, vector, hi + 1);
  const Complex root = {problem.eval_re[low], problem.eval_im[low]};
  Complex determinant = (vector.eigenvalue - root) * (vector.eigenvalue - std::conj(root));
  if (determinant == 0.0) determinant = least_gap * (std::abs(a(low, hi)) + std::abs(a(hi, low)));
  vector.Set(low, cdiv(lower_gap * upper_known + a(low, hi) * lower_known, determinant));
  vector.Set(hi, cdiv(upper_gap * lower_known + a(hi, low) * upper_known, determinant));
}

static void Solve_Upward(const EigenProblem& problem, const TriangleVector& vector,
                         double least_gap) {
  for (int last = vector.block.low - 1; last >= 0;) {
    const DiagonalBlock rows = Block_Ending_At(problem, last);
    if (rows.low == rows.hi) {
      Solve_Row(problem, vector, last, least_gap);
    } else {
      Solve_Two_Rows(problem, vector, rows, least_gap);
    }
    last = rows.low - 1;
  }
}

// The vectors still to come need only the columns of the basis before this block.
static void Carry_Back(const EigenProblem& problem, const TriangleVector& vector) {
  const auto [low, hi] = vector.block;
  for (int i = 0; i < problem.n; ++i) {
    const Complex entry = Row_Product(problem.evec_re, i, vector, 0);
    problem.evec_re(i, low) = problem.evec_re(i, hi) = entry.real();
    if (!vector.Is_Complex()) continue;
    problem.evec_im(i, low) = entry.imag();
    problem.evec_im(i, hi) = -entry.imag();
  }
}

void Find_Eigenvectors(const EigenProblem& problem, double norm) {
  for (int last = problem.n - 1; last >= 0;) {
    const DiagonalBlock block = Block_Ending_At(problem, last);
    const TriangleVector vector = {
        problem.a, block, {problem.eval_re[block.low], problem.eval_im[block.low]}};
    Start_Vector(vector);
    Solve_Upward(problem, vector, EIGEN_PRECISION * norm);
    Carry_Back(problem, vector);
    last = block.low - 1;
  }
}
