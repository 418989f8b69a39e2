#include "search/spr/regraft_tests.h"

#include <deque>
#include <optional>

#include "core/base/console.h"
#include "core/tree/edits.h"
#include "core/tree/subtree_walk.h"
#include "model/likelihood/likelihood.h"
#include "model/likelihood/partials.h"
#include "model/likelihood/scratch_side.h"
#include "model/parsimony/parsimony.h"
#include "search/optimise/one_branch.h"
#include "search/spr/move_list.h"

static bool By_Likelihood(const Tree* tree) { return tree->mod->optim->lk_scored_regrafts; }

static void Update_Side(Tree* tree, Edge* edge, Node* node) {
  (By_Likelihood(tree) ? Update_P_Lk : Update_P_Pars)(tree, edge, node);
}

static void Repair_Pars_Sides(Node* link, const Node* subtree_root, Tree* tree) {
  Update_P_Pars(tree, Edge_Between(link, subtree_root), link);
  Pre_Order_Pars(subtree_root, link, tree);
}

static void Walk_From_Both_Ends(const Edge* joined, PrunedSubtree subtree, Tree* tree) {
  for (Node* end : {joined->left, joined->rght}) {
    tree->path_depth = 0;
    tree->path_nodes[0] = end;
    Test_One_Spr_Target_Recur(Other_End(joined, end), end, subtree, tree);
  }
}

static void List_Move(Edge* target, const PrunedSubtree& subtree, Tree* tree) {
  SprMove* move = Work_Record(tree);
  move->prune_node = subtree.link;
  move->subtree_root = Other_End(subtree.edge, subtree.link);
  move->subtree_edge = subtree.edge;
  move->target_edge = target;
  move->target_dist = target->topo_dist;
  move->path_depth = tree->path_depth;
  move->path_nodes.assign(tree->path_nodes.data(), tree->path_nodes.data() + tree->path_depth + 1);
  move->move_lnL = tree->c_lnL;
  move->move_pars = tree->c_pars;
  Take_Graft_Lengths(move);
  Include_One_Spr_To_List_Of_Spr(move, tree);
}

void Test_All_Spr_Targets(Edge* edge, Node* link, Tree* tree) {
  Node* subtree_root = Other_End(edge, link);
  const auto [one, other] = Slots_Away_From(link, subtree_root);
  if (Is_Tip(link->v[one]) && Is_Tip(link->v[other])) return;

  // Grafting puts the lower-numbered neighbour first, so lengths are remembered by node, not by
  // slot.
  const std::pair<Node*, double> branches[] = {{link->v[one], link->b[one]->length},
                                               {link->v[other], link->b[other]->length}};
  const double lnL = tree->c_lnL;
  const auto [joined, residual] = Prune_Subtree(link, subtree_root);
  if (By_Likelihood(tree)) Fast_Br_Len(joined, tree, false);
  Walk_From_Both_Ends(joined, {edge, link, residual}, tree);
  Graft_Subtree(joined, link, residual);

  for (const auto& [neighbour, length] : branches) {
    if (Slot_Of(link, neighbour) == NO_SLOT) {
      Tazro_Printf("\n. Warning : -- SWITCH NEEDED -- ! \n");
    } else {
      Edge_Between(link, neighbour)->length = length;
    }
  }
  (By_Likelihood(tree) ? Repair_Lk_Sides : Repair_Pars_Sides)(link, subtree_root, tree);
  tree->c_lnL = lnL;
}

// Takes the walk on across the edge from `near` to `far`: refreshes the side at `near`, which then
// holds the rest of the tree, and tests the edge if it lies within the depth window. Says whether
// the walk is to go beyond `far`.
static bool Step_To_Target(Node* near, Node* far, PrunedSubtree& subtree, Tree* tree) {
  const Optimiz* optim = tree->mod->optim;
  Edge* target = Edge_Between(near, far);
  Update_Side(tree, target, near);
  const int depth = ++tree->path_depth;
  tree->path_nodes[depth] = far;
  if (depth >= optim->min_regraft_depth && depth <= optim->max_regraft_depth) {
    const double lnL = Test_One_Spr_Target(target, subtree, tree);
    if (lnL > tree->search_best_lnL + optim->min_diff_lk_move) subtree.place_found = true;
  }
  return depth < optim->max_regraft_depth && !subtree.place_found;
}

// Scored by likelihood, the side refreshed at each step lives on spare arrays until the walk comes
// back across the edge; a side of parsimony is refreshed where it is kept.
void Test_One_Spr_Target_Recur(const Node* from, Node* node, PrunedSubtree& subtree, Tree* tree) {
  if (subtree.place_found) return;
  std::deque<std::optional<ScratchSide>> near_sides;  // one for each step on the way
  Walk_Subtree(
      from, node,
      [&](Node* near, Node* far) {
        std::optional<ScratchSide>& near_side = near_sides.emplace_back();
        if (By_Likelihood(tree)) near_side.emplace(tree, Edge_Between(near, far), near);
        return Step_To_Target(near, far, subtree, tree);
      },
      [&](Node*, Node*) {
        --tree->path_depth;
        near_sides.pop_back();
      });
}

double Test_One_Spr_Target(Edge* target, const PrunedSubtree& subtree, Tree* tree) {
  ++tree->n_spr_tested;
  const double c_lnL = tree->c_lnL, target_length = target->length;
  const int c_pars = tree->c_pars;

  Graft_Subtree(target, subtree.link, subtree.residual);
  Update_Side(tree, subtree.residual, subtree.link);
  double lnL = LNL_UNSET;
  if (By_Likelihood(tree)) {
    lnL = Lk_At_Given_Edge(subtree.residual, tree);
  } else {
    Pars_At_Given_Edge(subtree.residual, tree);
  }
  List_Move(target, subtree, tree);
  Prune_Subtree(subtree.link, Other_End(subtree.edge, subtree.link));

  target->length = target_length;
  tree->c_lnL = c_lnL;
  tree->c_pars = c_pars;
  return lnL;
}

void Repair_Lk_Sides(Node* link, const Node* subtree_root, Tree* tree) {
  Update_P_Lk(tree, Edge_Between(link, subtree_root), link);
  Pre_Order_Lk(subtree_root, link, tree);
}
