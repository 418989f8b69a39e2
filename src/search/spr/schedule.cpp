/*
 * Repeats Speed_Spr in stages until it stops paying off. The passes take their orders from shared
 * settings in tree->mod->optim and answer through tree->n_spr_accepted and tree->c_lnL, so the
 * settings must be in place before a stage starts. The parsimony search stops on the count of
 * moves alone, while the likelihood stages watch the change in c_lnL.
 */
#include "search/spr/schedule.h"

#include <cmath>

#include "core/base/console.h"
#include "search/nni/five_branches.h"
#include "search/nni/simultaneous.h"
#include "search/optimise/model_parameters.h"
#include "search/spr/pass.h"
#include "ui/reports/progress.h"

constexpr int NEARBY_DEPTH = 10;
constexpr double LEAST_GAIN_OF_A_PASS = 1.0;

static void Run_Spr_Stage(Tree* tree, int max_depth, bool by_likelihood) {
  tree->mod->optim->max_regraft_depth = max_depth;
  tree->mod->optim->lk_scored_regrafts = by_likelihood;
  double before = 0;
  do {
    // Taken ahead of the pass, so that the moves and the refit count together: going from -5000.0
    // to -4999.4 changes 0.6, less than 1, and ends the stage.
    before = tree->c_lnL;
    Speed_Spr(tree, 1);
    if (tree->n_spr_accepted == 0) return;
    Optimiz_All_Free_Param(tree, Shows_Progress(tree));
  } while (std::abs(tree->c_lnL - before) >= LEAST_GAIN_OF_A_PASS);
}

static void Run_Nni_Stage(Tree* tree) {
  double before = 0;
  do {
    before = tree->c_lnL;
    Simu(tree, NNI_ROUNDS);
    Optimiz_All_Free_Param(tree, Shows_Progress(tree));
  } while (std::abs(tree->c_lnL - before) > tree->mod->optim->min_diff_lk_global);
}

void Spr_Pars(Tree* tree) {
  Optimiz* optim = tree->mod->optim;
  Tazro_Printf("\n. Minimizing parsimony...\n");
  optim->max_regraft_depth = USUAL_REGRAFT_DEPTH;  // an earlier search has left its own
  optim->lk_scored_regrafts = false;
  optim->pars_only_spr = true;
  do {
    Speed_Spr(tree, 1);
  } while (tree->n_spr_accepted > 0);
  optim->pars_only_spr = false;
  Tazro_Printf("\n");
}

void Speed_Spr_Loop(Tree* tree) {
  Optimiz* optim = tree->mod->optim;
  optim->pars_only_spr = false;
  optim->brent_quick_stop = false;
  Announce(tree, "\n. Maximizing likelihood (using SPR moves)...\n");
  Optimiz_All_Free_Param(tree, Shows_Progress(tree));

  // No path in the tree has more edges than this, so the depth sets no limit.
  Run_Spr_Stage(tree, Edge_Count(tree->n_taxa), false);
  if (tree->mod->datatype == DATATYPE_NT) Run_Spr_Stage(tree, NEARBY_DEPTH, true);
  Run_Nni_Stage(tree);
  Finish_With_Five_Branch_Checks(tree);
}
