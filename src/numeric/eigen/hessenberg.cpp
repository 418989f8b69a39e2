/*
 * Clears each column of the block below its subdiagonal by elimination, from left to right, while
 * the same column operations build up the change of basis in evec_re from the identity.
 */
#include "numeric/eigen/hessenberg.h"

static void Start_Vectors(const EigenProblem& problem) {
  for (int i = 0; i < problem.evec_re.n_rows; ++i) {
    for (int j = 0; j < problem.n; ++j) {
      problem.evec_re(i, j) = i == j ? 1.0 : 0.0;
      problem.evec_im(i, j) = 0.0;
    }
  }
}

// Every operation on rows is followed by its inverse on columns, which keeps the eigenvalues.
static void Clear_Below_Subdiagonal(const EigenProblem& problem, int column, int last_row) {
  const RealMatrix a = problem.a;
  const int pivot = column + 1, largest = Pivot_Row(a, pivot, column, Real_Magnitude);
  a.Swap_Rows(pivot, largest);
  a.Swap_Columns(pivot, largest);
  problem.evec_re.Swap_Columns(pivot, largest);

  for (int row = pivot + 1; row <= last_row; ++row) {
    // When the pivot is 0, so is every entry below it, and this skip also prevents a division by
    // 0.
    if (a(row, column) == 0) continue;
    const double multiple = a(row, column) / a(pivot, column);
    a.Add_To_Row(row, -multiple, pivot);
    // Set outright, because the subtraction may leave a rounding residue.
    a(row, column) = 0.0;
    a.Add_To_Column(pivot, multiple, row);
    problem.evec_re.Add_To_Column(pivot, multiple, row);
  }
}

void elemhess(const EigenProblem& problem, DiagonalBlock block) {
  Start_Vectors(problem);
  for (int column = block.low; column + 2 <= block.hi; ++column) {
    Clear_Below_Subdiagonal(problem, column, block.hi);
  }
}
