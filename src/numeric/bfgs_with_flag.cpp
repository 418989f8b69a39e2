#include "numeric/bfgs.h"

#include <utility>
#include <vector>

// A plain function pointer carries nothing with it, so the callbacks of the call under way wait
// here for the two that BFGS is given. A call made from within a callback keeps those of the call
// around it.
struct CallbacksWithCounts {
  GradientWithCount gradient;
  LineSearchWithCheck line_search;
};

static CallbacksWithCounts current = {nullptr, nullptr};

static void Current_Gradient(Tree* tree, std::span<double> p, double step, Objective objective,
                             std::span<double> g) {
  current.gradient(tree, p, static_cast<int>(p.size()), step, objective, g);
}

// The line search has a copy of the gradient, which it may change without harm to BFGS.
static double Current_Line_Search(Tree* tree, std::span<double> xold, double fold,
                                  std::span<const double> g, std::span<double> direction,
                                  std::span<double> x, double stpmax) {
  std::vector<double> gradient(g.begin(), g.end());
  double f = fold;
  int check = 0;
  current.line_search(tree, static_cast<int>(xold.size()), xold.data(), fold, gradient.data(),
                      direction.data(), x.data(), &f, stpmax, &check);
  return f;
}

void BFGS(Tree* tree, std::span<double> p, int n, double gtol, double step, Objective objective,
          GradientWithCount gradient, LineSearchWithCheck line_search, int* failed) {
  const CallbacksWithCounts outer = std::exchange(current, {gradient, line_search});
  if (!BFGS(tree, p.first(n), gtol, step, objective, Current_Gradient, Current_Line_Search)) {
    *failed = 1;
  }
  current = outer;
}
