/*
 * Runs two searches from the same starting state and keeps whichever ends with the higher
 * log-likelihood. Both work on the live tree, so copies of tree and model carry the start past the
 * first search and the first result past the second. Each restore recomputes the likelihood and
 * compares it with the saved figure.
 */
#include "search/best_of_both.h"

#include <cmath>

#include "core/base/console.h"
#include "core/base/fatal.h"
#include "core/tree/construction.h"
#include "model/likelihood/likelihood.h"
#include "search/nni/simultaneous.h"
#include "search/spr/schedule.h"

struct Snapshot {
  Tree* tree;
  Model* mod;
  double lnL;
};

// Needs c_lnL to be current.
static Snapshot Make_Snapshot(const Tree* tree) {
  Tree* copy = Make_Tree_From_Scratch(tree->n_taxa, nullptr);
  Copy_Tree(tree, copy);
  return {copy, Copy_Model(tree->mod), tree->c_lnL};
}

static void Free_Snapshot(const Snapshot& snapshot) {
  Free_Tree(snapshot.tree);
  Free_Model(snapshot.mod);
}

// No edit parts a tip from its edge, so the side arrays of each edge still are of the right kind.
static void Restore_Snapshot(const Snapshot& snapshot, Tree* tree, const char* name) {
  Copy_Tree(snapshot.tree, tree);
  Record_Model(snapshot.mod, tree->mod);
  // Recomputing here both checks the copy and leaves c_lnL matching what was restored.
  if (std::abs(Return_Lk(tree) - snapshot.lnL) <= tree->mod->optim->min_diff_lk_global) return;
  Tazro_Printf("\n. %s = %f, c_lnL = %f", name, snapshot.lnL, tree->c_lnL);
  Internal_Error({"utilities", 8870});
}

void Best_Of_NNI_And_SPR(Tree* tree) {
  if (tree->mod->optim->rand_start) return Speed_Spr_Loop(tree);

  Lk(tree);
  const Snapshot start = Make_Snapshot(tree);
  Simu_Loop(tree);
  const Snapshot after_nni = Make_Snapshot(tree);
  Restore_Snapshot(start, tree, "ori_lnL");
  Speed_Spr_Loop(tree);
  const double spr_lnL = tree->c_lnL;
  // A tie goes to the NNI result: with after_nni at -1000.0, an SPR value of -1000.0 is dropped
  // and -999.5 stays.
  if (spr_lnL <= after_nni.lnL) Restore_Snapshot(after_nni, tree, "best_lnL");

  if (tree->mod->optim->show_progress) {
    Tazro_Printf("\n\n. Log likelihood obtained after NNI moves : %f", after_nni.lnL);
    Tazro_Printf("\n. Log likelihood obtained after SPR moves : %f", spr_lnL);
  }
  Free_Snapshot(start);
  Free_Snapshot(after_nni);
}
