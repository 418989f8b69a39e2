// Estimating the distance of two taxa, x and y, that have no site to compare.
//
// On a tree, any two other taxa i and j make three sums, d(x,y) + d(i,j), d(x,i) + d(y,j) and
// d(x,j) + d(y,i), of which the two largest are equal. The estimate is the value that comes closest
// to this over all quartets in which i and j are at a positive distance from both x and y.
// These routines need the matrix while it is still symmetric.
#pragma once

#include "core/tree/distance_matrix.h"

// Replaces every negative entry, row by row. An estimate takes part in those that follow it.
void Fill_Missing_Dist(Mat* mat);

// Writes the estimate for one pair into both of its entries; 0 when there is no quartet.
void Fill_Missing_Dist_XY(int x, int y, Mat* mat);

// The squared gap between the two largest sums when d(x,y) is `value`, summed over the quartets
// with i and j in either order.
double Least_Square_Missing_Dist_XY(int x, int y, const Mat* mat, double value);
