/*
 * Turns the scores stored on the edges into a set of swaps that do not touch each other, applies
 * them, and takes them back in shrinking shares. Lower scores are better, and a negative one is a
 * gain. Selection is not read-only: it raises tied scores in the records although it takes a const
 * tree.
 */
#include "search/nni/stored_swaps.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/tree/directions.h"
#include "core/tree/edits.h"
#include "search/nni/quartet.h"

constexpr double SCORE_TIE = 1e-10;
constexpr double TIE_PENALTY = 1.0;
constexpr double SHARE_OF_SWAPS = 0.75;
constexpr int LAST_RETREAT_TRIAL = 999;

static void Toggle_Stored_Swap(const Tree* tree, const Edge* edge) {
  const NniRecord* record = edge->nni_rec;
  Swap(Neighbour_Toward(record->swap_b, record->swap_a, tree), record->swap_b, record->swap_c,
       Neighbour_Toward(record->swap_c, record->swap_d, tree));
}

static void Reset_Scores(Tree* tree) {
  tree->n_swap = 0;
  for (Edge* edge : Edges(tree)) {
    // The exchange hands back the old score as it stores the new one, so the count is of the
    // scores before the reset.
    tree->n_swap += std::exchange(edge->nni_rec->score, NO_SWAP_SCORE) < 0;
  }
}

// A tie can raise the score of an edge that is selected already, which lets a neighbour through.
// Swaps at two adjacent edges would tear the tree apart.
static bool Touches_Any(const Edge* edge, std::span<Edge* const> others) {
  return std::ranges::any_of(others, [&](const Edge* other) {
    return std::ranges::count(edge->left->b, other) + std::ranges::count(edge->rght->b, other) > 0;
  });
}

std::vector<Edge*> Select_Edges_To_Swap(const Tree* tree) {
  std::vector<Edge*> selected;
  for (Edge* edge : Edges(tree)) {
    const double score = edge->nni_rec->score;
    if (!Is_Internal(edge) || score >= -tree->mod->optim->min_diff_lk_move) continue;
    // The result for the left end is passed on to the right end, so a tie there is judged against
    // the lowest score on both sides.
    double best = Check_NNI_Scores_Around(edge->left, edge->rght, score);
    best = Check_NNI_Scores_Around(edge->rght, edge->left, best);
    if (score <= best && !Touches_Any(edge, selected)) selected.push_back(edge);
  }
  return selected;
}

double Check_NNI_Scores_Around(const Node* a, const Node* d, double best) {
  for (int slot : Slots_Away_From(d, a)) {
    if (Is_Tip(d->v[slot])) continue;
    double& score = d->b[slot]->nni_rec->score;
    // With best at -5 and a neighbour also at -5, the neighbour goes to -4 and best stays -5. The
    // edge under test still passes, and the neighbour loses to it when its own turn comes.
    if (std::abs(score - best) < SCORE_TIE) score = best + TIE_PENALTY;
    best = std::min(best, score);
  }
  return best;
}

// The order in which this leaves equal scores decides which swaps a round makes.
void Sort_Edges_NNI_Score(std::span<Edge*> edges) {
  // Equal scores may change places: A, B and C with -1, -1 and -3 end up as C, B, A.
  for (size_t i = 0; i < edges.size(); ++i) {
    for (size_t j = i + 1; j < edges.size(); ++j) {
      if (edges[i]->nni_rec->score > edges[j]->nni_rec->score) std::swap(edges[i], edges[j]);
    }
  }
}

std::vector<Edge*> Edges_For_This_Round(const Tree* tree) {
  std::vector<Edge*> edges = Select_Edges_To_Swap(tree);
  Sort_Edges_NNI_Score(edges);
  // Rounding up keeps a lone edge: 1 gives 1, 2 gives 2, 4 gives 3 and 5 gives 4.
  edges.resize(static_cast<size_t>(std::ceil(SHARE_OF_SWAPS * static_cast<double>(edges.size()))));
  return edges;
}

void Swap_N_Branch(Tree* tree, std::span<Edge* const> edges) {
  for (Edge* edge : edges) {
    Toggle_Stored_Swap(tree, edge);
    edge->length = edge->nni_rec->best_len;
  }
}

void Make_N_Swap(Tree* tree, std::span<Edge* const> edges) {
  Swap_N_Branch(tree, edges);
  tree->n_swap = static_cast<int>(edges.size());
}

void Unswap_N_Branch(Tree* tree, std::span<Edge* const> edges) {
  // A later swap may have changed what the slots of an earlier one hold, so each must be undone
  // before those made ahead of it.
  for (auto edge = edges.rbegin(); edge != edges.rend(); ++edge) {
    Toggle_Stored_Swap(tree, *edge);
    (*edge)->length = (*edge)->saved_length;
  }
}

bool Retreat_From_Round(Tree* tree, std::span<Edge* const> applied,
                        const std::function<void(int)>& shrink,
                        const std::function<bool()>& recovered) {
  tree->two_pass = false;
  int trial = 1;
  do {
    shrink(trial + 1);
    // What is undone here is what the previous trial made. With 8 swaps, the trials undo 8 and
    // make 4, undo 4 and make 2, then undo 2 and make 2.
    Unswap_N_Branch(tree, applied.first(applied.size() / trial));
    Make_N_Swap(tree, applied.first(applied.size() / ++trial));
  } while (!recovered() && trial < LAST_RETREAT_TRIAL);

  const bool exhausted = trial == LAST_RETREAT_TRIAL;
  // The last trial keeps a 999th of the swaps, which is none for fewer than 999. This must be
  // tested before Reset_Scores gives n_swap another meaning.
  if (exhausted && tree->n_swap != 0) Exit("\n. Err. in Mov_Backward_Topo_Bl (n_swap > 0)\n");
  Reset_Scores(tree);
  return !exhausted;
}

void Require_Retreat(Retreat result) {
  if (result == RETREAT_FAILED) Exit("\n. Err: mov_back failed\n");
}
