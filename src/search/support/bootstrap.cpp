/*
 * Repeats the whole analysis on resampled alignments and counts how often the branches of the main
 * tree come back. The main tree's bipartitions are listed once; each replicate then gets new
 * weights, its own frequencies and model, a start tree and a search, and is compared with the main
 * tree. One copy of the alignment serves all replicates in turn, and they work in the main tree's
 * arrays, so they must run one after another.
 */
#include "search/support/bootstrap.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "core/alignment/frequencies.h"
#include "core/base/console.h"
#include "core/base/fatal.h"
#include "core/tree/bipartitions.h"
#include "core/tree/lengths.h"
#include "core/tree/newick_writer.h"
#include "model/substitution/model_setup.h"
#include "numeric/random.h"
#include "search/nni/simultaneous.h"
#include "search/optimise/branch_passes.h"
#include "search/optimise/model_parameters.h"
#include "search/spr/schedule.h"
#include "search/start/prepared_tree.h"
#include "search/start/sequence_order.h"
#include "search/start/start_tree.h"
#include "ui/reports/bootstrap_table.h"

constexpr int DOTS_PER_LINE = 20;

static void List_Bipartitions(Tree* tree) {
  Alloc_Bip(tree);
  Get_Bip(tree->nodes[0], tree->nodes[0]->v[0], tree);
}

static Tree* Start_Replicate(const Tree* main_tree, Cseq* data, Model* mod) {
  Input* io = main_tree->options;
  // The model has to be set up for the resampled data before the start tree, whose distances may
  // be computed with it. Linking must precede preparing, which reads the model through the
  // replicate.
  Init_Model(data, mod, io);
  Tree* replicate = io->start_tree_kind == START_TREE_USER ? Silent_User_Tree(data, mod, io)
                                                           : Silent_BioNJ(data, mod);
  Link_Tree(replicate, data, mod, io);
  Prepare_Replicate(replicate, main_tree);
  Fit_Overlong_User_Tree(replicate);
  return replicate;
}

static void Analyse_Replicate(Tree* replicate) {
  const Optimiz* optim = replicate->mod->optim;
  if (!optim->est_topology) {
    Fit_Fixed_Topology(replicate);
  } else if (optim->search_kind == SEARCH_NNI) {
    Simu_Loop(replicate);
  } else {
    Speed_Spr_Loop(replicate);
  }
}

static void Run_Replicate(Tree* main_tree, Cseq* data, int number) {
  const Input* io = main_tree->options;
  // Fitting the replicate changes its model, so it works on a copy and leaves the main tree's
  // parameters alone.
  Model* mod = Copy_Model(main_tree->mod);
  mod->optim->show_progress = false;
  // A replicate repeats the analysis, and so starts from the F84 ratio that it used, not from the
  // user's: its own frequencies raise that only if they cannot carry it.
  mod->ratio_as_given.reset();
  Tree* replicate = Start_Replicate(main_tree, data, mod);
  Analyse_Replicate(replicate);
  List_Bipartitions(replicate);
  // Needs the bipartitions of both trees; those of the main tree were listed before the first
  // replicate.
  Compare_Bip(main_tree, replicate);

  if (io->write_boot_files) {
    // Only the files need written lengths, so the conversion waits until the comparison is done.
    Br_Len_Involving_Invar(replicate);
    if (number == 1) {  // the text of an earlier input tree's bootstrap gives way to this one
      Cut_Output_Back(io->boot_trees_stream, io->replaced.boot_trees);
      Cut_Output_Back(io->boot_stats_stream, io->replaced.boot_stats);
    }
    Print_Tree(io->boot_trees_stream, replicate);
    Print_Fp_Out_Lines(io->boot_stats_stream, replicate, io, number);
  }
  Free_Replicate(replicate);
  Free_Model(mod);
}

static void Print_Replicate_Done(int number, int count) {
  Tazro_Printf(".");
  // With 45 replicates, lines close after 20 and 40, and the second branch closes the last at 45.
  // With 40, the first branch closes the last line and opens no new bracket.
  if (number % DOTS_PER_LINE == 0) {
    Tazro_Printf("] %4d/%4d\n  %s", number, count, number < count ? "[" : "");
  } else if (number == count) {
    Tazro_Printf("] %4d/%4d\n ", count, count);
  }
}

std::string Bootstrap_From_String(std::string_view newick, Cseq* cseq, Model* mod, Input* io) {
  Tree* tree = Prepared_Tree_From(newick, cseq, mod, io);
  Bootstrap(tree);
  return Write_And_Free_Tree(tree);
}

void Bootstrap(Tree* tree) {
  Input* io = tree->options;
  // The replicates share these options, so both outputs are switched off for the loop and restored
  // after it.
  const bool print_site_lnl = std::exchange(io->print_site_lnl, false);
  const bool print_trace = std::exchange(io->print_trace, false);
  tree->write_boot = true;
  tree->write_support = false;
  List_Bipartitions(tree);
  // Listed from the tree's own alignment, whose weights stay as they are, so every replicate draws
  // from the original sites and not from the previous sample.
  const std::vector<int> sites = List_Sites(tree->cseq);
  Cseq* data = Copy_Cseq(tree->cseq);

  Tazro_Printf("\n\n. Non parametric bootstrap analysis \n\n  [");
  for (int done = 0; done < tree->mod->bootstrap; ++done) {
    Resample_Weights(sites, data);
    // The frequencies depend on the weights, so they follow the resampling and precede the model
    // set-up in Run_Replicate.
    Get_Freqs(data, tree->mod->datatype);
    if (io->random_boot) Randomize_Sequence_Order(data);
    Run_Replicate(tree, data, done + 1);
    Print_Replicate_Done(done + 1, tree->mod->bootstrap);
  }
  Free_Cseq(data);
  tree->topo_locked = true;
  io->print_site_lnl = print_site_lnl;
  io->print_trace = print_trace;
}

std::vector<int> List_Sites(const Cseq* cseq) {
  std::vector<int> sites;
  for (int pattern = 0; pattern < cseq->n_patterns; ++pattern) {
    // Weights 2, 0 and 3 give 0, 0, 2, 2, 2, so a uniform draw from the list picks each pattern in
    // proportion to its weight and never one of weight 0.
    sites.insert(sites.end(), cseq->weights[pattern], pattern);
  }
  return sites;
}

void Resample_Weights(const std::vector<int>& sites, Cseq* cseq) {
  std::vector<int>& weights = cseq->weights;
  const int n_sites = static_cast<int>(sites.size());
  std::ranges::fill(weights, 0);
  for (int draw = 0; draw < n_sites; ++draw) ++weights[sites[Rand_Int(0, n_sites - 1)]];
  // There is one draw for each list entry, so the total differs from n_sites only if the list does
  // not fit this alignment.
  if (std::accumulate(weights.begin(), weights.end(), 0) != cseq->n_sites) {
    Warn_And_Exit("\n. Pb when copying sequences\n");
  }
}
