/*
 * Wraps the likelihood as a function of one length or one parameter and hands it to general
 * bracketing and golden-section routines. Evaluating such a function changes the tree or its
 * model.
 */
#include "search/optimise/other_searches.h"

#include "core/base/console.h"
#include "model/likelihood/likelihood.h"
#include "search/optimise/one_branch.h"

constexpr int DEFAULT_ITERATIONS = 1000;
constexpr double DEFAULT_REACH = 10;

static RealFunction Lk_By_Length(Edge* edge, Tree* tree) {
  // Copies the two pointers, so the function can outlive this call, though not the edge or the
  // tree.
  return [=](double length) {
    edge->length = length;
    return Lk_At_Given_Edge(edge, tree);
  };
}

static RealFunction Lk_By_Parameter(double& param, Tree* tree) {
  // The reference is to the caller's field, not to a copy, or the trials would not reach the
  // model.
  return [&param, tree](double value) {
    param = value;
    return Return_Lk(tree);
  };
}

double Br_Len_Brent_Default(Edge* edge, Tree* tree) {
  const double length = edge->length;
  // A length of 0.1 is searched between 1 and 0.01.
  return Br_Len_Brent(edge, tree, {length * DEFAULT_REACH, length, length / DEFAULT_REACH},
                      {DEFAULT_ITERATIONS, false, tree->mod->optim->min_diff_lk_local});
}

SampledBracket Br_Len_Brak(double a, double b, Edge* edge, Tree* tree) {
  const BracketingRules rules = {.least_gain = tree->mod->optim->min_diff_lk_local,
                                 .before_each_round = [](const SampledBracket& points) {
                                   Tazro_Printf("fb=%f fc=%f\n", -points.b.value, -points.c.value);
                                 }};
  return Bracket_Maximum(a, b, Lk_By_Length(edge, tree), rules).Non_Negative();
}

Sample Br_Len_Golden(Edge* edge, Tree* tree, Bracket bracket, double tol) {
  const Sample best = Golden_Maximise(bracket, tol, Lk_By_Length(edge, tree));
  // The search may end on a negative number; its magnitude is the length.
  return {std::abs(best.x), best.value};
}

SampledBracket Generic_Brak(double a, double b, double& param, Range range, Tree* tree) {
  const BracketingRules rules = {.lower = range.low, .upper = range.high};
  return Bracket_Maximum(a, b, Lk_By_Parameter(param, tree), rules).Non_Negative();
}

Sample RRparam_GTR_Golden(double& param, Tree* tree, Bracket bracket, double tol, int n_max) {
  const Sample best = Golden_Maximise(bracket, tol, Lk_By_Parameter(param, tree), n_max);
  // A log-likelihood of -1234.5 comes back as 1234.5, unlike in Br_Len_Golden.
  return {best.x, -best.value};
}
