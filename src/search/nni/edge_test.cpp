/*
 * Scores the three arrangements around one internal edge by refitting just the central length in
 * each. NNI enters and leaves every arrangement in turn on the live tree, collects a ConfigFit for
 * each, and writes the results to the edge's record. The log-likelihood from before the tests
 * serves as a check that the tree came back intact. The present arrangement is fitted last, so
 * that the edge's sides end up belonging to it.
 */
#include "search/nni/edge_test.h"

#include "core/base/console.h"
#include "model/likelihood/likelihood.h"
#include "model/likelihood/partials.h"
#include "model/likelihood/scratch_side.h"
#include "search/nni/quartet.h"
#include "search/optimise/one_branch.h"

struct ConfigFit {
  double start_lnL, lnL, length;
};

static ConfigFit Fit_Central_Length(Edge* edge, Tree* tree) {
  const Optimiz* optim = tree->mod->optim;
  const double start_length = edge->length;
  // The full search reports the value at the starting length itself, while its end result is read
  // from c_lnL and the edge.
  if (!optim->fast_nni) {
    const BrentSearch search =
        Search_Length(edge, tree, Bracket_Around(start_length), Limits_Of(optim));
    return {search.start_value, tree->c_lnL, edge->length};
  }
  // The fast estimate knows nothing of invariable sites, and so can be worse than no change.
  const double start_lnL = Lk_At_Given_Edge(edge, tree);
  const double lnL = Fast_Br_Len(edge, tree, true);
  // With a start of -500.0 and an estimate of -500.2, the fit reports -500.0 at the old length.
  // The edge itself may still hold the estimate, which Fit_Config then overwrites.
  return lnL < start_lnL ? ConfigFit{start_lnL, start_lnL, start_length}
                         : ConfigFit{start_lnL, lnL, edge->length};
}

// Leaves the topology and the length as they were, and the edge's sides as they are in `config`.
static ConfigFit Fit_Config(const Quartet& quartet, NniConfig config, Tree* tree) {
  Edge* edge = quartet.edge;
  const double length = edge->length;
  Enter_Config(quartet, config);
  // An interchange changes which subtrees lie behind each end, so both sides are recomputed before
  // a likelihood is read at this edge.
  Update_P_Lk(tree, edge, edge->left);
  Update_P_Lk(tree, edge, edge->rght);
  const ConfigFit fit = Fit_Central_Length(edge, tree);
  Leave_Config(quartet, config);
  edge->length = length;
  return fit;
}

static void Print_Loss(const ConfigFit& fit, double start_length, int stage) {
  const Bracket bracket = Bracket_Around(start_length);
  Tazro_Printf("%f %f %f %f\n", bracket.ax, bracket.bx, bracket.cx, fit.length);
  Tazro_Printf("%f -- %f \n", fit.start_lnL, fit.lnL);
  Tazro_Printf("\n. Err. in NNI (%d)\n", stage);
}

static ConfigFit Fit_Alternative(const Quartet& quartet, NniConfig config, Tree* tree) {
  // Both objects live until the return and so cover the whole fit. Fit_Present_Topology has none,
  // because its sides are the ones to keep.
  const ScratchSide left_side(tree, quartet.edge, quartet.edge->left);
  const ScratchSide rght_side(tree, quartet.edge, quartet.edge->rght);
  const ConfigFit fit = Fit_Config(quartet, config, tree);
  // A loss in an alternative is only printed. In the present topology the same loss ends the
  // program.
  if (fit.lnL < fit.start_lnL - tree->mod->optim->min_diff_lk_local) {
    Print_Loss(fit, quartet.edge->length, config);
  }
  return fit;
}

static ConfigFit Fit_Present_Topology(const Quartet& quartet, double lk_init, Tree* tree) {
  const double tol = tree->mod->optim->min_diff_lk_local;
  const ConfigFit fit = Fit_Config(quartet, NNI_CONF_KEEP, tree);
  // The present topology at its old length must reproduce the value from before the tests. It
  // would not if c_lnL was stale on entry or an interchange was not undone.
  if (std::abs(fit.start_lnL - lk_init) > tol) {
    Tazro_Printf("\n. lk_init = %f; lk = %f diff = %f\n", lk_init, fit.start_lnL,
                 lk_init - fit.start_lnL);
    Tazro_Printf("\n. Curr_lnL = %f\n", Return_Lk(tree));
    Warn_And_Exit("\n. Err. in NNI (3)\n");
  }
  if (fit.lnL < lk_init - tol) {
    Tazro_Printf("\n\n");
    Print_Loss(fit, quartet.edge->length, N_NNI_CONFIGS);
    Warn_And_Exit("\n");
  }
  return fit;
}

static void Apply_Interchange(const Quartet& quartet, NniConfig config, const ConfigFit& fit,
                              Tree* tree) {
  ++tree->n_swap;
  Tazro_Printf("Swap edge %d -> %f\n", quartet.edge->num, fit.lnL);
  tree->search_best_lnL = fit.lnL;
  Enter_Config(quartet, config);
  quartet.edge->length = fit.length;
  Lk_With_All_Sides(tree);
}

void NNI(Tree* tree, Edge* edge, bool do_swap) {
  NniRecord* record = edge->nni_rec;
  record->len_init = edge->length;
  record->lk_init = tree->c_lnL;
  const Quartet quartet = Quartet_At(edge, {"utilities", 3301});

  std::array<ConfigFit, N_NNI_CONFIGS> fits = {};
  fits[NNI_CONF_V2_V3] = Fit_Alternative(quartet, NNI_CONF_V2_V3, tree);
  fits[NNI_CONF_V2_V4] = Fit_Alternative(quartet, NNI_CONF_V2_V4, tree);
  fits[NNI_CONF_KEEP] = Fit_Present_Topology(quartet, record->lk_init, tree);
  // The fits have moved c_lnL, and callers expect the value of the unchanged tree.
  tree->c_lnL = record->lk_init;

  const ConfigValues lnL = {fits[0].lnL, fits[1].lnL, fits[2].lnL};
  Record_Log_Likelihoods(edge, lnL, tree->mod->optim->min_diff_lk_local);
  // This comes second because it may replace the score just entered. It takes the raw values, so
  // an alternative ahead by less than the tolerance can be best_config while the score is 0.
  Record_Best_Config(quartet, lnL);
  record->len0 = fits[0].length;
  record->len1 = fits[1].length;
  record->len2 = fits[2].length;
  record->best_len = fits[record->best_config].length;

  const NniConfig rival = lnL[1] > lnL[2] ? NNI_CONF_V2_V3 : NNI_CONF_V2_V4;
  if (do_swap && lnL[rival] > lnL[NNI_CONF_KEEP])
    Apply_Interchange(quartet, rival, fits[rival], tree);
}
