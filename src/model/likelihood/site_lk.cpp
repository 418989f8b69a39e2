#include "model/likelihood/site_lk.h"

#include <algorithm>
#include <cmath>

#include "core/alignment/states.h"
#include "core/base/fatal.h"
#include "model/likelihood/edge_sum.h"
#include "model/likelihood/likelihood.h"

constexpr double UNSCORED_PATTERN = 1.0;

// From the scaled likelihood of the pattern, given that its site is free to vary.
static double Log_Site_Lk(const Model* mod, int invar_state, double variable, double scale) {
  variable = std::max(variable, SITE_LK_FLOOR);
  if (!mod->use_invar) return std::log(variable) + scale;
  variable *= 1 - mod->pinv;
  if (invar_state == NO_STATE || mod->pinv == 0) return std::log(variable) + scale;
  return std::log(variable * std::exp(scale) + Invariable_Share(mod, invar_state));
}

void Fill_Site_Lk(Edge* edge, Tree* tree) {
  const Model* mod = tree->mod;
  const Terms terms = Class_Terms_At(edge, tree);
  std::ranges::fill(tree->log_site_lk, 0.0);
  std::ranges::fill(tree->pattern_lnL, UNSCORED_PATTERN);

  const std::vector<int>& patterns = tree->lk_workspace->pattern_of_column;
  for (size_t column = 0; column < patterns.size(); ++column) {
    const int pattern = patterns[column];
    if (pattern == NO_PATTERN) continue;
    const double scale = terms.log_scale[column];
    const double* column_terms =
        terms.values + column / BLOCK * terms.count * BLOCK + column % BLOCK;
    double variable = 0;
    for (int c = 0; c < mod->nclasses; ++c) {
      const double class_lk = column_terms[size_t{BLOCK} * (1 + c)];
      variable += mod->rr_prob[c] * class_lk;
      tree->class_log_site_lk[c][pattern] = std::log(class_lk) + scale;
    }
    const double log_lk = Log_Site_Lk(mod, tree->cseq->invar_state[pattern], variable, scale);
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
