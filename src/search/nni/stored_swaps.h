// Choosing among the interchanges that a round of tests has stored in the NNI records, and making
// many of them at once.
//
// A stored swap finds its two subtrees through the direction table, which is filled before the
// round and not during it. It thus exchanges whatever those slots hold by then, and making it a
// second time undoes it.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "core/tree/tree.h"

// The internal edges that gain more than min_diff_lk_move, and no less than any adjacent edge.
// Of two adjacent edges that tie, the later has its score raised by 1.
std::vector<Edge*> Select_Edges_To_Swap(const Tree* tree);

// The lower of `best` and the scores of the internal edges at d that do not lead to a. One that
// ties with the lowest so far has its score raised.
double Check_NNI_Scores_Around(const Node* a, const Node* d, double best);

// The same, with a third argument that it does not read.
inline double Check_NNI_Scores_Around(const Node* a, const Node* d, const void*, double best) {
  return Check_NNI_Scores_Around(a, d, best);
}

// Best first.
void Sort_Edges_NNI_Score(std::span<Edge*> edges);

// The same for the first n edges, for callers that also pass the tree.
inline void Sort_Edges_NNI_Score(const Tree*, std::span<Edge*> edges, int n) {
  Sort_Edges_NNI_Score(edges.first(n));
}

// Of the selected edges, best first, those that one round applies.
std::vector<Edge*> Edges_For_This_Round(const Tree* tree);

// Makes the stored swaps in order, and gives each edge its best_len. The second also sets n_swap.
void Swap_N_Branch(Tree* tree, std::span<Edge* const> edges);
void Make_N_Swap(Tree* tree, std::span<Edge* const> edges);

// Undoes them, last first, and gives each edge its saved_length.
void Unswap_N_Branch(Tree* tree, std::span<Edge* const> edges);

// Takes back more and more of a round that did harm. Trial i = 2, 3, ... calls shrink(i), keeps the
// first 1/i of the swaps and asks recovered(). False when it ran to the last trial.
// Either way the scores are then reset, and n_swap counts those that were negative.
bool Retreat_From_Round(Tree* tree, std::span<Edge* const> applied,
                        const std::function<void(int)>& shrink,
                        const std::function<bool()>& recovered);

// How a retreat ended, against the score before the round.
enum Retreat { RETREAT_LEVEL = -1, RETREAT_FAILED, RETREAT_GAINED };

// Ends the run after a failed retreat.
void Require_Retreat(Retreat result);
