#include "search/start/missing_distances.h"

#include <algorithm>
#include <cmath>
#include <vector>

// The two values of d(x,y) at which its sum equals one of the two other sums of a quartet.
struct QuartetInterval {
  double lower, upper;

  bool operator<(const QuartetInterval& other) const {
    return lower != other.lower ? lower < other.lower : upper < other.upper;
  }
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
// of the upper ends passed so far. The candidates are the means that lie in their own stretch.
// A million intervals yield only a few, so rather than sorting them all, the lower ends are
// tallied in bins, and only the bins that can hold a candidate are looked into.

struct UpperEnds {
  double count = 0.0, sum = 0.0;

  void Add(UpperEnds more) {
    count += more.count;
    sum += more.sum;
  }
};

struct Bins {
  static constexpr int COUNT = 1024;
  double origin, width;

  double Start(int bin) const { return origin + bin * width; }
  int Of(double value) const {
    return static_cast<int>(std::clamp((value - origin) / width, 0.0, COUNT - 1.0));
  }
};

// A candidate t makes the sum of (upper - t) over the intervals passed vanish. Within a bin, that
// sum is bounded by the tallies alone.
static bool May_Hold_Candidate(double start, double end, UpperEnds before, UpperEnds within) {
  const double least = before.sum - before.count * end - within.count * (end - start);
  const double most = before.sum + within.sum - (before.count + within.count) * start;
  return least <= 0 && most >= 0;
}

static void Add_Candidates_Of_Bin(int bin, Bins bins, UpperEnds passed,
                                  std::span<const QuartetInterval> intervals,
                                  std::vector<double>& candidates) {
  std::vector<QuartetInterval> members;
  for (const QuartetInterval& interval : intervals) {
    if (bins.Of(interval.lower) == bin) members.push_back(interval);
  }
  std::sort(members.begin(), members.end());
  // The last stretch ends in a later bin, if there is one.
  if (bin + 1 < Bins::COUNT) members.push_back({HUGE_VAL, HUGE_VAL});

  double last_lower = -HUGE_VAL;
  for (const auto& [lower, upper] : members) {
    if (passed.count > 0) {
      const double mean = passed.sum / passed.count;
      if (last_lower < mean && mean < lower && bins.Of(mean) == bin) candidates.push_back(mean);
    }
    passed.Add({1, upper});
    last_lower = lower;
  }
}

// In ascending order.
static std::vector<double> Candidates(std::span<const QuartetInterval> intervals, Bins bins) {
  std::vector<UpperEnds> tallies(Bins::COUNT);
  for (const auto& [lower, upper] : intervals) tallies[bins.Of(lower)].Add({1, upper});

  std::vector<double> candidates;
  UpperEnds passed;
  for (int bin = 0; bin < Bins::COUNT; ++bin) {
    if (May_Hold_Candidate(bins.Start(bin), bins.Start(bin + 1), passed, tallies[bin])) {
      Add_Candidates_Of_Bin(bin, bins, passed, intervals, candidates);
    }
    passed.Add(tallies[bin]);
  }
  return candidates;
}

// The best candidate or, without any, the upper end of the lowest interval.
static double Best_Fit(std::span<const QuartetInterval> intervals) {
  if (intervals.empty()) return 0.0;
  QuartetInterval lowest = intervals.front();
  double highest_lower = lowest.lower;
  for (const QuartetInterval& interval : intervals) {
    if (interval < lowest) lowest = interval;
    highest_lower = std::max(highest_lower, interval.lower);
  }
  const Bins bins = {lowest.lower, (highest_lower - lowest.lower) / Bins::COUNT};
  if (bins.width == 0.0) return lowest.upper;

  double best = lowest.upper, best_score = HUGE_VAL;
  for (double candidate : Candidates(intervals, bins)) {
    const double score = Squared_Gaps(intervals, candidate);
    if (score < best_score) {
      best = candidate;
      best_score = score;
    }
  }
  return best;
}

void Fill_Missing_Dist_XY(int x, int y, Mat* mat) {
  mat->distances[x][y] = mat->distances[y][x] = Best_Fit(Quartet_Intervals(x, y, mat));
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
