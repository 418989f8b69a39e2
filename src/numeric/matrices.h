// Arithmetic on real matrices, which are stored row by row.
#pragma once

#include <span>
#include <vector>

struct Tree;

// Replaces each entry of an n x n matrix by the mean of itself and its mirror image.
void Make_Symmetric(std::span<double> a, int n);

// Divide or multiply column j of a square matrix by v[j].
void Divide_Mat_By_Vect(std::span<double> a, std::span<const double> v);
void Multiply_Mat_By_Vect(std::span<double> a, std::span<const double> v);

// The same two for an n x n matrix and the first n entries of v.
inline void Divide_Mat_By_Vect(std::span<double> a, std::span<const double> v, int n) {
  Divide_Mat_By_Vect(a.first(static_cast<size_t>(n) * n), v.first(n));
}
inline void Multiply_Mat_By_Vect(std::span<double> a, std::span<const double> v, int n) {
  Multiply_Mat_By_Vect(a.first(static_cast<size_t>(n) * n), v.first(n));
}

double Get_Sum_Of_Cells(std::span<const double> table);
void Divide_Cells(std::span<double> table, double divisor);

// The same two, for callers that also pass the tree of the table, which they do not read.
inline double Get_Sum_Of_Cells(std::span<const double> table, const Tree*) {
  return Get_Sum_Of_Cells(table);
}
inline void Divide_Cells(std::span<double> table, const Tree*, double divisor) {
  Divide_Cells(table, divisor);
}

// Rounds each cell to the nearest whole number, and a half to the even one.
void Round_Down_Freq_Patt(std::span<double> table);

// The same, for callers that also pass the tree.
inline void Round_Down_Freq_Patt(std::span<double> table, const Tree*) {
  Round_Down_Freq_Patt(table);
}

std::vector<double> Matrix_Transpose(std::span<const double> a, int n);

// Needs as many columns in a as there are rows in b.
std::vector<double> Matrix_Mult(std::span<const double> a, std::span<const double> b, int a_rows,
                                int a_columns, int b_rows, int b_columns);
