/*
 * Searches for one missing distance by bracketing and then Brent's method, both of which maximise,
 * so the least-squares criterion goes in with its sign turned. The criterion does not read the
 * entry that is sought, which may therefore still be marked missing, and it gathers the quartets
 * anew at each trial.
 */
#include "search/start/missing_distance_search.h"

#include "core/base/console.h"
#include "numeric/bracketing.h"
#include "search/start/missing_distances.h"

constexpr double SECOND_BRACKET_POINT = 0.5;
constexpr int MISSING_DIST_IT_MAX = 100;
constexpr double MISSING_DIST_TOLERANCE = 1e-5;

static RealFunction Goodness_Of_Fit(int x, int y, const Mat* mat) {
  return [=](double value) { return -Least_Square_Missing_Dist_XY(x, y, mat, value); };
}

Bracket Missing_Dist_Brak(double a, double b, int x, int y, const Mat* mat) {
  return Bracket_Maximum(a, b, Goodness_Of_Fit(x, y, mat)).Points();
}

double Missing_Dist_Brent(int it_max, int x, int y, Mat* mat, Bracket bracket, double tol) {
  // Asked again after the search, to tell giving up from convergence. With it_max at 100 it can
  // first hold at iteration 102, and then only if the latest trial is as good as the best.
  const auto gave_up = [it_max](const BrentSearch& search) {
    const int n_trials = search.iteration - 1;
    return n_trials > it_max && search.last_value >= search.best.value;
  };
  const BrentSearch search = Brent_Maximise(
      bracket, tol, NO_LOWEST_TRIAL, Goodness_Of_Fit(x, y, mat),
      [&](const BrentSearch& now) { return gave_up(now) || Interval_Is_Small(now); });
  Require_Convergence(search);
  // The criterion was taken at the absolute value, and a negative entry would read as missing.
  if (!gave_up(search)) mat->distances[x][y] = std::abs(search.best.x);
  return search.best.value;
}

double Opt_Missing_Dist(int x, int y, Mat* mat) {
  const auto [a, b, c] = Missing_Dist_Brak(DIST_MAX, SECOND_BRACKET_POINT, x, y, mat);
  Tazro_Printf("ax=%f bx=%f cx=%f\n", std::abs(a), std::abs(b), std::abs(c));
  return Missing_Dist_Brent(MISSING_DIST_IT_MAX, x, y, mat, {a, b, c}, MISSING_DIST_TOLERANCE);
}
