/*
 * Both routines end in the same exchange of two subtrees across an internal edge, one through the
 * stored records and the other through neighbours picked on the spot.
 */
#include "search/nni/single_swaps.h"

#include <algorithm>

#include "core/tree/edits.h"
#include "numeric/random.h"
#include "search/nni/stored_swaps.h"

static Node* First_Neighbour_Besides(const Node* node, const Node* other) {
  return node->v[Slots_Away_From(node, other)[0]];
}

bool Make_Best_Swap(Tree* tree) {
  std::vector<Edge*> edges;
  std::ranges::copy_if(Edges(tree), std::back_inserter(edges), Is_Internal);
  Sort_Edges_NNI_Score(edges);
  // A gain is a negative score, so after the sort the first edge alone decides.
  if (edges.empty() || edges[0]->nni_rec->score >= 0) return false;
  Swap_N_Branch(tree, std::span(edges).first(1));
  return true;
}

void Random_NNI(int count, Tree* tree) {
  for (int made = 0; made < count; ++made) {
    const Node* node = Internal_Nodes(tree)[static_cast<int>(Uni() * (tree->n_taxa - 3))];
    const Edge* edge = *std::ranges::find_if(node->b, Is_Internal);
    Swap(First_Neighbour_Besides(edge->left, edge->rght), edge->left, edge->rght,
         First_Neighbour_Besides(edge->rght, edge->left));
  }
}
