/*
 * Picks, measures and merges pairs of slots in one square matrix that holds three things:
 * distances below the diagonal, variances above it and row sums on it. Compute_Sx must fill the
 * diagonal first; Best_Pair then chooses, and Join_Slots works out the lengths and the weight
 * before Update_Mat rewrites the matrix in place. Slot numbers never shift, since a merged slot is
 * merely marked inactive.
 */
#include "search/start/agglomeration.h"

constexpr double EVEN_WEIGHT = 0.5;
constexpr double NO_PAIR_YET = 1e10;
constexpr double PAIR_TIE_MARGIN = 1e-5;

std::vector<int> Active_Slots(const Mat* mat) {
  std::vector<int> slots;
  slots.reserve(mat->n_active);
  for (int slot = 0; slot < mat->n_taxa; ++slot) {
    if (mat->active[slot]) slots.push_back(slot);
  }
  return slots;
}

void Compute_Sx(Mat* mat) {
  const std::vector<int> slots = Active_Slots(mat);
  for (int x = 0; x < mat->n_taxa; ++x) {
    double sum = 0.0;
    for (int k : slots) {
      if (mat->active[x] && k != x) sum += Dist(mat, x, k);
    }
    mat->distances[x][x] = sum;
  }
}

static double Pair_Criterion(int n_active, double distance, double sum_x, double sum_y) {
  return (n_active - 2) * distance - sum_x - sum_y;
}

double Q_Agglo(const Mat* mat, int x, int y) {
  return Pair_Criterion(mat->n_active, Dist(mat, x, y), Sum_S(mat, x), Sum_S(mat, y));
}

SlotPair Best_Pair(const Mat* mat) {
  // This scan is the cubic part of building a tree, so it reads along rows only, with the sums
  // gathered from the diagonal beforehand.
  const std::vector<int> slots = Active_Slots(mat);
  std::vector<double> sums(slots.size());
  for (size_t i = 0; i < slots.size(); ++i) sums[i] = Sum_S(mat, slots[i]);

  // Stands when no criterion passes the test below, as with NaN entries. At least two slots must
  // be active.
  SlotPair best = {slots[1], slots[0]};
  double to_beat = NO_PAIR_YET - PAIR_TIE_MARGIN;
  for (size_t i = 1; i < slots.size(); ++i) {
    const std::span<const double> row = mat->distances[slots[i]];
    for (size_t j = 0; j < i; ++j) {
      const double criterion = Pair_Criterion(mat->n_active, row[slots[j]], sums[i], sums[j]);
      if (criterion < to_beat) [[unlikely]] {
        best = {slots[i], slots[j]};
        // A later pair must win by more than the margin: after -12, a criterion of -12.000005
        // changes nothing.
        to_beat = criterion - PAIR_TIE_MARGIN;
      }
    }
  }
  return best;
}

// With three active slots and distances xy = 3, xk = 4 and yk = 5, the sums are 7 and 8, so x gets
// (3 + (7 - 8) / 1) / 2 = 1 and y gets 2. Two active slots would divide by zero.
double Br_Length(const Mat* mat, int x, int y) {
  return (Dist(mat, x, y) + (Sum_S(mat, x) - Sum_S(mat, y)) / (mat->n_active - 2)) / 2;
}

double Lamda(const Mat* mat, int x, int y) {
  const double variance = Variance(mat, x, y);
  if (!mat->use_variance || variance == 0.0) return EVEN_WEIGHT;
  double excess = 0.0;
  for (int k : Active_Slots(mat)) {
    if (k != x && k != y) excess += Variance(mat, y, k) - Variance(mat, x, k);
  }
  // The less variable side weighs more: with 3 active slots, a variance of 2 and an excess of 4 -
  // 3 = 1, lambda is 0.5 + 1 / 4 = 0.75.
  const double lambda = EVEN_WEIGHT + excess / (2 * (mat->n_active - 2) * variance);
  return lambda >= 0.0 && lambda <= 1.0 ? lambda : EVEN_WEIGHT;
}

double Dist_Red(const Mat* mat, const Join& join, int k) {
  return join.lambda * (Dist(mat, join.x, k) - join.length_x) +
         (1 - join.lambda) * (Dist(mat, join.y, k) - join.length_y);
}

double Var_Red(const Mat* mat, const Join& join, int k) {
  return join.lambda * Variance(mat, join.x, k) + (1 - join.lambda) * Variance(mat, join.y, k) -
         join.lambda * (1 - join.lambda) * join.variance;
}

void Update_Mat(Mat* mat, const Join& join) {
  SquareMatrix& entries = mat->distances;
  const int x = join.x, y = join.y;
  entries[x][x] = entries[y][y] = 0.0;
  for (int k : Active_Slots(mat)) {
    if (k == x || k == y) continue;
    // Both are worked out before any write, because they read the entries of x that are
    // overwritten below. The sum of k needs the old distances too.
    const double distance = Dist_Red(mat, join, k), variance = Var_Red(mat, join, k);
    entries[k][k] += distance - Dist(mat, x, k) - Dist(mat, y, k);
    entries[x][x] += distance;
    entries[std::max(x, k)][std::min(x, k)] = distance;
    entries[std::min(x, k)][std::max(x, k)] = variance;
  }
}

Join Join_Slots(Mat* mat, int x, int y) {
  const Join join = {.x = x,
                     .y = y,
                     .length_x = Br_Length(mat, x, y),
                     .length_y = Br_Length(mat, y, x),
                     .variance = Variance(mat, x, y),
                     .lambda = Lamda(mat, x, y)};
  // The lengths and lambda above need the old sums and the old n_active, so the matrix and the
  // count change only after them.
  Update_Mat(mat, join);
  mat->active[y] = false;
  --mat->n_active;
  return join;
}
