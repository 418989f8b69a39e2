#include "search/spr/candidates/local_likelihood.h"

#include <algorithm>
#include <span>

#include "model/likelihood/likelihood.h"
#include "model/likelihood/partials.h"
#include "search/spr/candidates/moves.h"
#include "search/spr/candidates/ranking.h"
#include "search/spr/candidates/subtree_distances.h"
#include "search/spr/regraft_tests.h"

static double At_Least_Min(double length) { return std::max(length, BL_MIN); }

// Each length below is the mean of two guesses: one from the lengths that the tree has now, and one
// from the distances. Half the width of a subtree is what a distance spends inside it.

static double Joined_Length(const SprCand& cand, const CandidateSearch* search) {
  const Node* node = cand.prune_node;
  const auto [first, second] = Slots_Away_From(node, cand.subtree_root);
  const double by_distances = Subtree_Dist(search, node->v[first], node->v[second]) -
                              Subtree_Width(search, node, node->v[first]) / 2 -
                              Subtree_Width(search, node, node->v[second]) / 2;
  return At_Least_Min((node->b[first]->length + node->b[second]->length + by_distances) / 2);
}

static void Estimate_Lengths(SprCand& cand, const CandidateSearch* search) {
  const double inside = Subtree_Width(search, cand.prune_node, cand.subtree_root) / 2;
  const double to_near = cand.dist_half_sum - cand.dist_path / 2 - inside;
  const double to_far = Subtree_Dist(search, cand.subtree_root, cand.target_far) - inside -
                        Subtree_Width(search, cand.target_near, cand.target_far) / 2;
  const double target = cand.target_edge->length;
  const auto mean = [](double a, double b) { return (At_Least_Min(a) + At_Least_Min(b)) / 2; };

  cand.joined_len = Joined_Length(cand, search);
  cand.star_len_subtree = mean(to_far - target / 2, (to_near + to_far - target) / 2);
  cand.star_len_near = mean(target / 2, (to_near - to_far + target) / 2);
  cand.star_len_far = mean(target / 2, (to_far - to_near + target) / 2);
}

// The subtree is pruned before and after. Only sides that face the gap are overwritten, and every
// path starts at the gap, so one regraft spoils nothing that the next one reads.
static double Lk_Of_Regraft(const SprCand& cand, PrunePoint gap, Tree* tree) {
  const double target_length = cand.target_edge->length;
  gap.joined->length = cand.joined_len;
  Update_P_Lk_Along_A_Path(std::span(cand.path_nodes).subspan(1), tree);
  Place_Candidate(cand, gap);
  Update_P_Lk(tree, cand.prune_edge, cand.prune_node);
  const double lnL = Lk_At_Given_Edge(cand.prune_edge, tree);
  Prune(cand.prune_edge, cand.prune_node);
  cand.target_edge->length = target_length;
  return lnL;
}

// Scores at most `limit` leading entries of rgrft_cand, and returns them.
static std::span<SprCand> Score_Regrafts(size_t limit, CandidateSearch* search) {
  const auto cands =
      std::span(search->rgrft_cand).first(std::min(limit, search->rgrft_cand.size()));
  if (cands.empty()) return cands;
  for (SprCand& cand : cands) Estimate_Lengths(cand, search);

  Tree* tree = search->tree;
  const double c_lnL = tree->c_lnL;
  const Seat seat = Seat_Of(cands[0].prune_node, tree);
  const PrunePoint gap = Prune(cands[0].prune_edge, seat.node);
  for (int rank = 0; SprCand & cand : cands) {
    cand.lk_delta = Lk_Of_Regraft(cand, gap, tree) - search->cur_lk;
    cand.rank_listed = rank++;
    ++search->nr_d_lk;
  }
  Return_To_Seat(seat, gap, tree);
  Repair_Lk_Sides(seat.node, cands[0].subtree_root, tree);
  tree->c_lnL = c_lnL;
  return cands;
}

static void Keep_For_Trials(const SprCand& cand, CandidateSearch* search) {
  Offer(cand, search->optim_cand, search->n_optim, &SprCand::lk_delta);
}

CandIndex Est_Lk_Change(CandidateSearch* search) {
  const std::span<SprCand> cands = Score_Regrafts(search->n_rgrft, search);
  for (const SprCand& cand : cands) Keep_For_Trials(cand, search);
  const auto first = std::ranges::find_if(cands, Gains);
  if (first == cands.end()) return std::nullopt;
  return first - cands.begin();
}

CandIndex Best_Lk_Change(CandidateSearch* search) {
  const std::span<SprCand> cands = Score_Regrafts(search->n_best, search);
  if (cands.empty()) return std::nullopt;
  const auto best = std::ranges::max_element(cands, {}, &SprCand::lk_delta);
  Keep_For_Trials(*best, search);
  return best - cands.begin();
}
