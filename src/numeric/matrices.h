// Arithmetic on real matrices, which are stored row by row.
#pragma once

#include <span>
#include <vector>

// Replaces each entry of an n x n matrix by the mean of itself and its mirror image.
void Make_Symmetric(std::span<double> a, int n);

// Divide or multiply column j of a square matrix by v[j].
void Divide_Mat_By_Vect(std::span<double> a, std::span<const double> v);
void Multiply_Mat_By_Vect(std::span<double> a, std::span<const double> v);

double Get_Sum_Of_Cells(std::span<const double> table);
void Divide_Cells(std::span<double> table, double divisor);

// Rounds each cell to the nearest whole number, and a half to the even one.
void Round_Down_Freq_Patt(std::span<double> table);

std::vector<double> Matrix_Transpose(std::span<const double> a, int n);

// Needs as many columns in a as there are rows in b.
std::vector<double> Matrix_Mult(std::span<const double> a, std::span<const double> b, int a_rows,
                                int a_columns, int b_rows, int b_columns);
