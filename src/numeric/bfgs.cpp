/*
 * Minimises an objective by quasi-Newton steps: each round multiplies the slopes by an estimate of
 * the inverse Hessian, searches along the negated result, and corrects the estimate from the move
 * and the change of gradient. The estimate starts as the identity, so the first direction is plain
 * steepest descent. The callbacks share p, while `point` keeps the last accepted position, from
 * which p is restored.
 */
#include "numeric/bfgs.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <vector>

#include "numeric/finite.h"

constexpr int MAX_ITERATIONS = 200;
constexpr double LONGEST_STEP = 100.0;  // times the size of the starting point
constexpr double PARAMETER_TOLERANCE = 1.2e-7;
constexpr double LEAST_SQUARED_COSINE = 3e-8;  // between a move and the change of gradient

using Vector = std::vector<double>;
using InverseHessian = std::vector<Vector>;

static double Dot(std::span<const double> one, std::span<const double> other) {
  return std::inner_product(one.begin(), one.end(), other.begin(), 0.0);
}

static Vector Difference(const Vector& after, const Vector& before) {
  Vector difference(after.size());
  std::ranges::transform(after, before, difference.begin(), std::minus());
  return difference;
}

static Vector Product(const InverseHessian& matrix, const Vector& vector) {
  Vector product;
  for (const Vector& row : matrix) product.push_back(Dot(row, vector));
  return product;
}

static InverseHessian Identity(size_t n) {
  InverseHessian matrix(n, Vector(n));
  for (size_t i = 0; i < n; ++i) matrix[i][i] = 1.0;
  return matrix;
}

// An estimate that has learnt a negative curvature can point uphill, where the line search would
// get nowhere and the search seem to have converged. It then starts afresh.
static Vector Downhill_Direction(InverseHessian& inverse, const Vector& slopes) {
  Vector direction = Product(inverse, slopes);
  if (Dot(direction, slopes) < 0) {
    inverse = Identity(slopes.size());
    direction = slopes;
  }
  for (double& entry : direction) entry = -entry;
  return direction;
}

// Corrects the estimate so that it maps this change of gradient to the move that caused it.
static void Learn_Curvature(InverseHessian& inverse, const Vector& move, const Vector& change) {
  const double curvature = Dot(change, move);
  // The update divides by the curvature, so it is skipped when move and change are nearly
  // perpendicular or either is zero. Squaring drops the sign, so a negative curvature still gets
  // through, and Downhill_Direction deals with its effect.
  if (curvature * curvature <= LEAST_SQUARED_COSINE * Dot(change, change) * Dot(move, move)) return;
  const Vector expected = Product(inverse, change);
  const double weight = 1 + Dot(change, expected) / curvature;
  for (size_t i = 0; i < move.size(); ++i) {
    for (size_t j = 0; j < move.size(); ++j) {
      const double crossed = move[i] * expected[j] + expected[i] * move[j];
      // With one parameter, an estimate of 1, a move of 2 and a change of 4, curvature is 8,
      // expected 4, weight 3 and crossed 16. The estimate changes by (12 - 16) / 8 to 0.5, which
      // is move / change.
      inverse[i][j] += (weight * move[i] * move[j] - crossed) / curvature;
    }
  }
}

static double Scale_Of(double parameter) { return std::max(std::abs(parameter), 1.0); }

static bool Is_Negligible(const Vector& move, const Vector& point) {
  return std::ranges::equal(move, point, [](double shift, double parameter) {
    return std::abs(shift) / Scale_Of(parameter) < PARAMETER_TOLERANCE;
  });
}

static bool Is_Flat(const Vector& slopes, const Vector& point, double value, double gtol) {
  return std::ranges::equal(slopes, point, [&](double slope, double parameter) {
    // A slope of 0.01 at a parameter of 4 and a value of 200 counts as 0.0002. The floor of 1
    // keeps a small or negative value from inflating the ratio or turning its sign.
    return std::abs(slope) * Scale_Of(parameter) / std::max(value, 1.0) < gtol;
  });
}

bool BFGS(Tree* tree, std::span<double> p, double gtol, double step, Objective objective,
          Gradient gradient, LineSearch line_search) {
  // The objective runs once more so that whatever it leaves in the tree belongs to the point put
  // into p, not to the last trial.
  const auto stop_at = [&](const Vector& point, bool success) {
    std::ranges::copy(point, p.begin());
    objective(tree);
    return success;
  };
  const size_t n = p.size();
  // A start of (3, 4) has size 5 and allows steps up to 500; a start at the origin still gets 200,
  // from the count of parameters.
  const double stpmax = LONGEST_STEP * std::max<double>(std::sqrt(Dot(p, p)), n);
  Vector point(p.begin(), p.end()), slopes(n), next_point(n), next_slopes(n);
  InverseHessian inverse = Identity(n);
  double value = objective(tree);
  if (!std::isfinite(value)) return false;
  gradient(tree, p, step, objective, slopes);

  for (int iteration = 1; iteration <= MAX_ITERATIONS; ++iteration) {
    Vector direction = Downhill_Direction(inverse, slopes);
    if (!All_Finite(direction)) return stop_at(point, false);
    const double next_value = line_search(tree, p, value, slopes, direction, next_point, stpmax);
    if (!std::isfinite(next_value) || !All_Finite(next_point)) return stop_at(point, false);
    // A line search that has given up can end a little higher. Such a step counts as none.
    if (next_value > value) return stop_at(point, iteration > 1);
    const Vector move = Difference(next_point, point);
    if (Is_Negligible(move, next_point)) return stop_at(next_point, iteration > 1);

    point = next_point;
    value = next_value;
    // The line search may have changed p, and the gradient is taken at p.
    std::ranges::copy(point, p.begin());
    gradient(tree, p, step, objective, next_slopes);
    if (Is_Flat(next_slopes, point, value, gtol)) return stop_at(point, true);
    Learn_Curvature(inverse, move, Difference(next_slopes, slopes));
    slopes = next_slopes;
  }
  return false;
}
