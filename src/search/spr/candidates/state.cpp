/*
 * Sets up and releases the record that a candidate search works on. The limits come from the
 * settings or from the size of the tree, and the taxon distances from the tree or from a new
 * computation.
 */
#include "search/spr/candidates/state.h"

#include "search/start/distances.h"
#include "search/start/missing_distances.h"

constexpr int EDGES_PER_LISTED_REGRAFT = 5;
constexpr int EDGES_PER_GLOBAL_TRIAL = 10;
constexpr int EDGES_PER_STEP_OF_DEPTH = 10;
constexpr int DEFAULT_N_OPTIM = 100;

// Zero counts as a setting and is kept.
static int Setting_Or(int setting, int fallback) { return setting < 0 ? fallback : setting; }

static void Choose_Limits(CandidateSearch* search) {
  const Optimiz* optim = search->tree->mod->optim;
  const int n_edges = Edge_Count(search->tree->n_taxa);
  // With 97 edges the defaults are 20 listed regrafts, 10 global trials and a depth of 10. The
  // added 1 keeps them above zero in small trees.
  const int n_rgrft = Setting_Or(optim->n_rgrft, n_edges / EDGES_PER_LISTED_REGRAFT + 1);
  search->n_rgrft = n_rgrft;
  search->n_best = Setting_Or(optim->n_best, n_rgrft);
  search->n_optim = Setting_Or(optim->n_optim, DEFAULT_N_OPTIM);
  search->n_globl = Setting_Or(optim->n_globl, n_edges / EDGES_PER_GLOBAL_TRIAL + 1);
  search->max_dist = Setting_Or(optim->max_dist, n_edges / EDGES_PER_STEP_OF_DEPTH + 1);
}

// A matrix from which a tree was built is of no use: every join has overwritten a row of it.
static const Mat* Distances_Between_Taxa(Tree* tree) {
  if (tree->dist_mat && tree->dist_mat->n_active == tree->n_taxa) return tree->dist_mat;
  Free_Mat(tree->dist_mat);
  tree->dist_mat = ML_Dist(tree->cseq, tree->mod);
  Fill_Missing_Dist(tree->dist_mat);
  return tree->dist_mat;
}

CandidateSearch* Make_Candidate_Search(Tree* tree) {
  auto* search = new CandidateSearch;
  // Choose_Limits reads the tree through the record, so this comes first.
  search->tree = tree;
  Choose_Limits(search);
  search->seq_dist = Distances_Between_Taxa(tree);
  const size_t n_nodes = tree->nodes.size();
  // Starts at zero throughout, and has to be refreshed before regrafts are listed.
  search->subtree_dist.assign(n_nodes, std::vector<double>(n_nodes));
  return search;
}

void Free_Candidate_Search(CandidateSearch* search) { delete search; }
