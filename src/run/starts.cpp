/*
 * Runs the starts for one input tree: each builds a tree, improves it, scores it, compares it with
 * the best so far, reports it and frees it. The Run record carries the best start from one call to
 * the next, along with whether the output files are open. All starts share the model of the Input,
 * so the best one's parameters are recorded apart.
 */
#include "run/starts.h"

#include <utility>

#include "core/base/console.h"
#include "core/settings/run_files.h"
#include "core/tree/lengths.h"
#include "core/tree/newick_writer.h"
#include "model/likelihood/likelihood.h"
#include "model/parsimony/parsimony.h"
#include "model/substitution/model_setup.h"
#include "run/memory_estimate.h"
#include "search/best_of_both.h"
#include "search/nni/simultaneous.h"
#include "search/optimise/branch_passes.h"
#include "search/optimise/model_parameters.h"
#include "search/spr/schedule.h"
#include "search/start/prepared_tree.h"
#include "search/start/start_tree.h"
#include "ui/reports/site_likelihoods.h"
#include "ui/reports/statistics.h"

// Up to here a refusal or a change of mind has cost the user none of the results of an earlier run.
static void Get_Under_Way(const Tree* first_tree) {
  Check_Memory_Amount(first_tree);
  Open_Output_Files(first_tree->options);
}

static Tree* Build_Starting_Tree(Run& run, Cseq* cseq, int tree_index) {
  Input* io = run.io;
  Init_Model(cseq, io->mod, io);
  Tree* tree = io->start_tree_kind == START_TREE_USER
                   ? Read_User_Tree(cseq, io->mod, io, tree_index)
                   : Dist_And_BioNJ(cseq, io->mod, io);
  Link_Tree(tree, cseq, io->mod, io);
  run.start_time = tree->start_time;
  Prepare_Tree_For_Lk(tree);
  // The exchange returns the old flag, so the memory check and the opening of the files happen for
  // the first tree of the run only. They wait until here because the estimate is made on a
  // prepared tree.
  if (!std::exchange(run.under_way, true)) Get_Under_Way(tree);
  // A parsimony start is first built from distances, like the default one, and then rearranged.
  if (io->start_tree_kind == START_TREE_PARS) Spr_Pars(tree);
  Fit_Overlong_User_Tree(tree);
  return tree;
}

static void Improve_Tree(Tree* tree) {
  const Optimiz* optim = tree->mod->optim;
  if (!optim->est_topology) {
    Fit_Fixed_Topology(tree);
  } else if (optim->search_kind == SEARCH_NNI) {
    Simu_Loop(tree);
  } else if (optim->search_kind == SEARCH_SPR) {
    Speed_Spr_Loop(tree);
  } else {
    Best_Of_NNI_And_SPR(tree);
  }
}

// Leaves the tree in written lengths.
static void Score_Tree(Tree* tree) {
  tree->two_pass = false;  // the two scores are all that is still wanted
  Lk(tree);
  Pars(tree);
  Br_Len_Involving_Invar(tree);
  Get_Tree_Size(tree);
  Tazro_Printf("\n. Log likelihood of the current tree: %f.\n", tree->c_lnL);
}

// Lists the tree among those of the random starts, and keeps it if it is the best so far.
static void Keep_Tree(Run& run, Tree* tree, int tree_index) {
  if (tree->mod->optim->n_rand_starts > 1) Print_Tree(run.io->start_trees_stream, tree);
  BestStart& best = run.best;
  // The first start of a data set is kept whatever its likelihood. After that a tie leaves the
  // earlier tree in place.
  if (!best.tree.empty() && tree->c_lnL <= best.lnL) return;
  best.tree = Write_Tree(tree);
  best.lnL = tree->c_lnL;
  Record_Model(tree->mod, best.mod);
  best.user_tree_index = tree_index;
}

// Score_Tree must come before Keep_Tree, which compares c_lnL and writes the lengths. The tree is
// freed last, and the best start survives it as text.
static void Run_One_Start(Run& run, Cseq* cseq, int start_index, int tree_index) {
  Input* io = run.io;
  Tree* tree = Build_Starting_Tree(run, cseq, tree_index);
  Improve_Tree(tree);
  Score_Tree(tree);
  Keep_Tree(run, tree, tree_index);
  Print_Fp_Out(io->stats_stream, run.start_time, std::time(nullptr), tree, io, run.data_set,
               start_index, tree_index);
  if (io->print_site_lnl) Print_Site_Lk(tree, io->site_lk_stream);
  Free_Prepared_Tree(tree);
}

// Random starts are followed by one more with the flag off: a count of 5 gives five random starts
// and then a sixth. Without random starts the loop is skipped, and the single start has index 0.
void Run_Starts(Run& run, Cseq* cseq, int tree_index) {
  Optimiz* optim = run.io->mod->optim;
  if (!optim->rand_start) optim->n_rand_starts = 1;
  for (int start = 0; optim->rand_start && start < optim->n_rand_starts; ++start) {
    if (optim->search_kind != SEARCH_NNI && !run.io->quiet) {
      Tazro_Printf("\n. [Random start %3d/%3d]\n", start + 1, optim->n_rand_starts);
    }
    Run_One_Start(run, cseq, start, tree_index);
  }
  optim->rand_start = false;
  Run_One_Start(run, cseq, optim->n_rand_starts - 1, tree_index);
}
