#include "model/likelihood/site_lk.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/alignment/states.h"
#include "core/base/fatal.h"
#include "model/likelihood/edge_sum.h"

constexpr double UNSCORED_PATTERN = 1.0;

// From the scaled likelihood of the pattern, given that its site is free to vary.
static double Log_Site_Lk(const Model* mod, int invar_state, double variable, double scale) {
  variable = std::max(variable, SITE_LK_FLOOR);
  if (!mod->use_invar) return std::log(variable) + scale;
  variable *= 1 - mod->pinv;
  if (invar_state == NO_STATE || mod->pinv == 0) return std::log(variable) + scale;
  return std::log(variable * std::exp(scale) + Invariable_Share(mod, invar_state));
}

// The power of two that the side has taken out of one class in one column.
static int Scale_Of(const Side& side, size_t column, int rate_class, int n_classes) {
  if (!side.scale) return 0;
  return side.scale[(column / BLOCK * n_classes + rate_class) * BLOCK + column % BLOCK];
}

// Fills class_log_site_lk for the pattern of a column, and returns its log-likelihood. The classes
// come to a common scale only for their sum, in which a slow one may well vanish.
static double Score_Column(Edge* edge, Terms terms, size_t column, Tree* tree) {
  const Model* mod = tree->mod;
  const int pattern = tree->lk_workspace->pattern_of_column[column];
  const auto scale_of = [&](int c) {
    return Scale_Of(Left_Side(edge), column, c, mod->nclasses) +
           Scale_Of(Rght_Side(edge), column, c, mod->nclasses);
  };
  int common = scale_of(0);
  for (int c = 1; c < mod->nclasses; ++c) common = std::max(common, scale_of(c));

  const double* column_terms = terms.values + column / BLOCK * terms.count * BLOCK + column % BLOCK;
  double variable = 0;
  for (int c = 0; c < mod->nclasses; ++c) {
    const double class_lk = column_terms[size_t{BLOCK} * (1 + c)];
    const int scale = scale_of(c);
    variable +=
        mod->rr_prob[c] * (scale == common ? class_lk : std::ldexp(class_lk, scale - common));
    tree->class_log_site_lk[c][pattern] = std::log(class_lk) + scale * std::numbers::ln2;
  }
  return Log_Site_Lk(mod, tree->cseq->invar_state[pattern], variable, common * std::numbers::ln2);
}

void Fill_Site_Lk(Edge* edge, Tree* tree) {
  const Terms terms = Unscaled_Class_Terms_At(edge, tree);
  std::ranges::fill(tree->log_site_lk, 0.0);
  std::ranges::fill(tree->pattern_lnL, UNSCORED_PATTERN);

  const std::vector<int>& patterns = tree->lk_workspace->pattern_of_column;
  for (size_t column = 0; column < patterns.size(); ++column) {
    const int pattern = patterns[column];
    if (pattern == NO_PATTERN) continue;
    const double log_lk = Score_Column(edge, terms, column, tree);
    if (!std::isfinite(log_lk)) Warn_And_Exit("\nlog_site_lk < -MDBL_MAX\n");
    tree->log_site_lk[pattern] = log_lk;
    tree->pattern_lnL[pattern] = tree->cseq->weights[pattern] * log_lk;
  }
}

double Lk_Core(Edge* edge, Tree* tree) {
  Fill_Site_Lk(edge, tree);
  return tree->log_site_lk[tree->cur_pattern];
}

double Site_Lk(Tree* tree) { return Lk_Core(Scoring_Edge(tree), tree); }
