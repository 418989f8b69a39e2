// The arithmetic of joining two slots of a distance matrix into one.
//
// Compute_Sx starts the row sums and every join keeps them current, so that a join takes a time
// proportional to the number of taxa. All slots passed here must be active.
#pragma once

#include <algorithm>

#include "core/tree/distance_matrix.h"

inline double Dist(const Mat* mat, int x, int y) {
  return mat->distances[std::max(x, y)][std::min(x, y)];
}

inline double Variance(const Mat* mat, int x, int y) {
  return mat->distances[std::min(x, y)][std::max(x, y)];
}

// The sum of the distances from x to the other active slots.
inline double Sum_S(const Mat* mat, int x) { return mat->distances[x][x]; }

// In ascending order.
std::vector<int> Active_Slots(const Mat* mat);

void Compute_Sx(Mat* mat);

// The lower it is, the better x and y are as neighbours.
double Q_Agglo(const Mat* mat, int x, int y);

struct SlotPair {
  int x, y;
};

// The pair with the lowest Q_Agglo, with x > y; of pairs that nearly tie, the first by x, then y.
// Always two active slots, whatever numbers the matrix holds.
SlotPair Best_Pair(const Mat* mat);

// The same, leaving the pair in *x and *y.
inline void Best_Pair(const Mat* mat, int* x, int* y) {
  const SlotPair pair = Best_Pair(mat);
  *x = pair.x;
  *y = pair.y;
}

// The length of the branch from x to the node that joins it with y. It may be negative.
double Br_Length(const Mat* mat, int x, int y);

// The weight of x, against that of y, that gives the distances of their new node the least
// variance. It is one half when that is no weight, or when the matrix does not use variances.
double Lamda(const Mat* mat, int x, int y);

struct Join {
  int x, y;
  double length_x, length_y;
  double variance;  // of the distance between x and y
  double lambda;
};

// The distance from the new node to slot k, and its variance.
double Dist_Red(const Mat* mat, const Join& join, int k);
double Var_Red(const Mat* mat, const Join& join, int k);

// Makes slot x stand for the new node, and takes y out of the row sums.
void Update_Mat(Mat* mat, const Join& join);

// The same for a join given by its parts.
inline void Update_Mat(Mat* mat, int x, int y, double length_x, double length_y, double variance,
                       double lambda) {
  Update_Mat(mat, Join{x, y, length_x, length_y, variance, lambda});
}

// The whole step, for three or more active slots: x becomes the new node, and y inactive.
Join Join_Slots(Mat* mat, int x, int y);
