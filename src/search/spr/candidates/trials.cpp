/*
 * Makes a listed move on the tree itself, refits lengths, enters the change against cur_lk in
 * lk_delta, and takes the move back. Both searches share this trial and the loop around it; they
 * differ in how many entries they try and in the Fit they pass. A gain is reported by its place in
 * the list, with the move itself already undone.
 */
#include "search/spr/candidates/trials.h"

#include <algorithm>

#include "core/tree/lengths.h"
#include "model/likelihood/likelihood.h"
#include "model/likelihood/partials.h"
#include "search/optimise/branch_passes.h"
#include "search/optimise/one_branch.h"
#include "search/spr/candidates/moves.h"
#include "search/spr/candidates/ranking.h"

constexpr LengthLimits LOCAL_LIMITS = {.it_max = 250, .quick_stop = false, .tol = 1e-10};

// Optimises lengths while the move of the candidate at that place is made, and returns the
// log-likelihood.
using Fit = double (*)(SprCand& cand, int place, CandidateSearch* search);

static double Fit_Star(SprCand& cand, int place, CandidateSearch* search) {
  Tree* tree = search->tree;
  cand.rank_local = place;
  ++search->nr_loc;
  Post_Order_Lk(cand.subtree_root, cand.prune_node, tree);
  for (Edge* edge : cand.prune_node->b) {
    // The side at prune_node depends on the lengths of the other two edges, one of which may just
    // have been refitted.
    Update_P_Lk(tree, edge, cand.prune_node);
    Br_Len_Brent(edge, tree, Bracket_Around(edge->length), LOCAL_LIMITS);
  }
  return Update_Lk_At_Given_Edge(cand.prune_edge, tree);
}

static double Fit_Whole_Tree(SprCand& cand, int place, CandidateSearch* search) {
  Tree* tree = search->tree;
  cand.rank_global = place;
  ++search->nr_glb;
  Lk_With_All_Sides(tree);
  Optimize_All_Lengths(tree);
  return Return_Lk(tree);
}

static void Try_Candidate(int place, Fit fit, CandidateSearch* search) {
  Tree* tree = search->tree;
  SprCand& cand = search->optim_cand[place];
  const Seat seat = Seat_Of(cand.prune_node, tree);
  const PrunePoint gap = Apply_Candidate(cand);
  cand.lk_delta = fit(cand, place, search) - search->cur_lk;
  // Has to come while the move is still made, so that the lengths saved are the fitted ones of the
  // new tree.
  if (Gains(cand)) Record_Br_Len(tree);
  Prune(cand.prune_edge, cand.prune_node);
  Return_To_Seat(seat, gap, tree);
  Lk_With_All_Sides(tree);
}

static CandIndex First_To_Gain(size_t limit, Fit fit, CandidateSearch* search) {
  std::vector<SprCand>& list = search->optim_cand;
  for (size_t place = 0; place < std::min(limit, list.size()); ++place) {
    Try_Candidate(static_cast<int>(place), fit, search);
    // The entries passed over shift down by one, so place + 1 is still the next untried entry. If
    // place 3 moves up to 1, the old 1 and 2 become 2 and 3.
    const size_t new_place = Move_Up(list, place, &SprCand::lk_delta);
    if (Gains(list[new_place])) return new_place;
  }
  return std::nullopt;
}

CandIndex Find_Optim_Local(CandidateSearch* search) {
  return First_To_Gain(search->n_optim, Fit_Star, search);
}

CandIndex Find_Optim_Globl(CandidateSearch* search) {
  return First_To_Gain(search->n_globl, Fit_Whole_Tree, search);
}
