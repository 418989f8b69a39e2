// What to optimise, and how to search.
#pragma once

enum SearchKind { SEARCH_NNI, SEARCH_SPR, SEARCH_BEST };

constexpr int USUAL_REGRAFT_DEPTH = 20;

struct Optimiz {
  bool show_progress = true;

  // Which parameters are estimated.
  bool est_alpha = true;
  bool est_kappa = true;
  bool est_lambda = false;
  bool est_pinv = false;
  bool est_rel_rates = false;
  bool est_any_param = false;  // with est_br_len, decides whether a fixed topology is fitted at all
  bool est_br_len = true;
  bool est_topology = true;

  // Nucleotides: estimated rather than counted. Amino acids: counted rather than the matrix's own.
  bool non_default_freq = false;
  bool freq_given = false;  // the model's user_freqs are set

  // Which parameters of the covarion model are estimated.
  bool est_switch_rate = false;
  bool est_cov_alpha = false;
  bool cov_free = false;

  SearchKind search_kind = SEARCH_NNI;
  bool rand_start = false;
  int n_rand_starts = 5;
  bool fast_nni = false;       // score interchanges with the fast length estimate
  bool g_pars = false;         // weighted parsimony in place of Fitch's
  bool double_tip_lk = false;  // tips carry full partials in place of character codes
  bool no_varek_spr = true;    // when clear, choosing an SPR search sets double_tip_lk

  // Tolerances, in log-likelihood units.
  double min_diff_lk_local = 1e-4;   // of one branch, and of the consistency checks
  double min_diff_lk_global = 1e-3;  // of a whole pass; also the relative step of a parameter
  double min_diff_lk_move = 0.01;    // the gain that a move must exceed
  int brent_it_max = 500;
  bool brent_quick_stop = false;  // a length search ends at its first sufficient gain

  // The SPR search.
  bool pars_only_spr = true;        // moves are chosen by parsimony alone
  bool lk_scored_regrafts = false;  // regrafts are ranked by likelihood rather than parsimony
  int pars_thresh = 5;              // extra steps that a regraft may cost and still be evaluated
  int max_regraft_depth = USUAL_REGRAFT_DEPTH;
  int min_regraft_depth = 0;
  int deepest_regraft = 20;          // of the moves accepted in the current pass
  double max_diff_lk_triple = 50.0;  // a regraft this close to the best is fitted in full

  // The candidate-list SPR search. A negative count is chosen from the size of the tree.
  int n_rgrft = -1;
  int n_globl = -1;
  int max_dist = -1;
  int n_optim = -1;
  int n_best = -1;
  bool inside_opt = false;

  // Set by options that are accepted but have no effect.
  bool five_branch_check = true;
  int hybrid = 0;
  double p_moves = 0.15;
};

Optimiz* Alloc_Optimiz();

// Both leave `non_default_freq` of their target as it is.
void Set_Defaults_Optimiz(Optimiz* optim);
void Copy_Optimiz(const Optimiz* source, Optimiz* target);
