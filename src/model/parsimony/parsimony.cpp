/*
 * Derives each side of an edge from the two sides beyond its node, and scores the whole tree at
 * one edge from that edge's two sides. The walks call Update_P_Pars in an order that makes its
 * inputs current first. g_pars selects weighted costs or Fitch sets at each step, and stamps let a
 * join be skipped when its inputs are unchanged.
 */
#include "model/parsimony/parsimony.h"

#include "core/tree/sides.h"
#include "model/kernels/kernels.h"
#include "model/parsimony/weighted.h"

static FitchData Fitch_Data(const Side& side) { return {side.ui->values.data(), side.steps}; }

// Runs `recompute` unless `joined` was made from these two arrays, in either order.
template <typename T, typename Recompute>
static void Refresh(Stamped<T>* joined, const Stamped<T>* first, const Stamped<T>* second,
                    const Recompute& recompute) {
  // A sum is the same in either order. Without the digests, stamps 1 and 4 would add up to the
  // same as 2 and 3.
  const Stamp stamp = Digest(first->stamp, 0) + Digest(second->stamp, 0);
  if (joined->stamp == stamp) return;
  recompute();
  joined->stamp = stamp;
}

int Pars(Tree* tree) {
  const Node* tip = tree->nodes[0];
  Post_Order_Pars(tip, tip->v[0], tree);
  // Comes second because the sides it makes are joined partly from those of the first walk.
  if (tree->two_pass) Pre_Order_Pars(tip, tip->v[0], tree);
  return Pars_At_Given_Edge(tip->b[0], tree);
}

int Pars_At_Given_Edge(Edge* edge, Tree* tree) {
  const Side left = Left_Side(edge), rght = Rght_Side(edge);
  if (tree->mod->optim->g_pars) return tree->c_pars = Weighted_Score(left, rght, tree);
  return tree->c_pars =
             Best_Kernels().fitch_score(tree->n_patterns, Fitch_Data(left), Fitch_Data(rght),
                                        tree->cseq->weights.data(), tree->pattern_pars.data());
}

int Update_Pars_At_Given_Edge(Edge* edge, Tree* tree) {
  // Each call reads only sides of other edges, so the two can run in either order.
  Update_P_Pars(tree, edge, edge->left);
  Update_P_Pars(tree, edge, edge->rght);
  return Pars_At_Given_Edge(edge, tree);
}

void Update_P_Pars(Tree* tree, Edge* edge, Node* node) {
  const auto [one, other] = Slots_Away_From(node, Other_End(edge, node));
  const Side first = Side_Beyond(node, one), second = Side_Beyond(node, other);
  const Side joined = Side_At(edge, node);
  // Sets and costs carry separate stamps, so after g_pars is switched, one kind cannot pass as
  // current because of the other.
  if (tree->mod->optim->g_pars) {
    Refresh(joined.p_pars, first.p_pars, second.p_pars,
            [&] { Weighted_Join(first, second, joined, tree); });
  } else {
    Refresh(joined.ui, first.ui, second.ui, [&] {
      Best_Kernels().fitch_join(tree->n_patterns, Fitch_Data(first), Fitch_Data(second),
                                Fitch_Data(joined));
    });
  }
}

void Post_Order_Pars(const Node* parent, Node* node, Tree* tree) {
  Post_Order_Sides(parent, node, [tree](Edge* edge, Node* end) { Update_P_Pars(tree, edge, end); });
}

void Pre_Order_Pars(const Node* parent, Node* node, Tree* tree) {
  Pre_Order_Sides(parent, node, [tree](Edge* edge, Node* end) { Update_P_Pars(tree, edge, end); });
}
