#include "search/start/missing_distances.h"

#include <algorithm>
#include <limits>
#include <vector>

// The two values of d(x,y) at which its sum equals one of the two other sums of a quartet.
struct QuartetInterval {
  double lower, upper;
};

// One for each unordered pair: the other order gives the same interval, and moves no mean.
static std::vector<QuartetInterval> Quartet_Intervals(int x, int y, const Mat* mat) {
  const SquareMatrix& d = mat->distances;
  std::vector<int> witnesses;
  for (int taxon = 0; taxon < mat->n_taxa; ++taxon) {
    if (taxon != x && taxon != y && d[x][taxon] > 0 && d[y][taxon] > 0) witnesses.push_back(taxon);
  }
  std::vector<QuartetInterval> intervals;
  intervals.reserve(witnesses.size() * witnesses.size() / 2);
  for (int i : witnesses) {
    for (int j : witnesses) {
      if (j == i) break;
      const double a = d[x][i] + d[y][j] - d[i][j], b = d[y][i] + d[x][j] - d[i][j];
      intervals.push_back({std::min(a, b), std::max(a, b)});
    }
  }
  return intervals;
}

static double Squared_Gaps(std::span<const QuartetInterval> intervals, double value) {
  double sum = 0.0;
  for (const auto& [lower, upper] : intervals) {
    const double gap = upper - std::max(value, lower);
    sum += gap * gap;
  }
  return 2 * sum;
}

// Between two neighbouring lower ends the criterion is a parabola, whose lowest point is the mean
// of the upper ends passed so far. Only the means that lie in their own stretch need scoring.
static double Best_Fit(std::span<const QuartetInterval> sorted) {
  if (sorted.empty()) return 0.0;
  double best = sorted.front().upper, best_score = std::numeric_limits<double>::max();
  double mean = 0.0;
  for (size_t passed = 1; passed < sorted.size(); ++passed) {
    const QuartetInterval& last = sorted[passed - 1];
    mean += (last.upper - mean) / static_cast<double>(passed);
    if (mean <= last.lower || mean >= sorted[passed].lower) continue;
    const double score = Squared_Gaps(sorted, mean);
    if (score < best_score) {
      best = mean;
      best_score = score;
    }
  }
  return best;
}

void Fill_Missing_Dist_XY(int x, int y, Mat* mat) {
  std::vector<QuartetInterval> intervals = Quartet_Intervals(x, y, mat);
  std::sort(intervals.begin(), intervals.end(), [](QuartetInterval a, QuartetInterval b) {
    return a.lower != b.lower ? a.lower < b.lower : a.upper < b.upper;
  });
  mat->distances[x][y] = mat->distances[y][x] = Best_Fit(intervals);
}

void Fill_Missing_Dist(Mat* mat) {
  for (int i = 0; i < mat->n_taxa; ++i) {
    for (int j = i + 1; j < mat->n_taxa; ++j) {
      if (mat->distances[i][j] < 0) Fill_Missing_Dist_XY(i, j, mat);
    }
  }
}

double Least_Square_Missing_Dist_XY(int x, int y, const Mat* mat, double value) {
  return Squared_Gaps(Quartet_Intervals(x, y, mat), value);
}
