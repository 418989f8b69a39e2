#include "search/optimise/branch_passes.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <vector>

#include "core/base/console.h"
#include "core/base/fatal.h"
#include "core/tree/lengths.h"
#include "core/tree/subtree_walk.h"
#include "model/likelihood/likelihood.h"
#include "model/likelihood/partials.h"
#include "model/likelihood/scratch_side.h"
#include "search/optimise/one_branch.h"

constexpr double LEAST_GAIN_OF_A_ROUGH_PASS = 1.0;

static void Optimize_Over_All_Lengths(Edge* edge, Tree* tree) {
  const Optimiz* optim = tree->mod->optim;
  const double before = tree->c_lnL;
  const Bracket bracket = {BL_MAX, edge->length, BL_MIN};
  Br_Len_Brent(edge, tree, bracket, Limits_Of(optim));
  if (tree->c_lnL >= before - optim->min_diff_lk_local) return;
  Tazro_Printf("\n. %f %f %f %f", bracket.ax, bracket.bx, bracket.cx, edge->length);
  Tazro_Printf("\n. %f -- %f", before, tree->c_lnL);
  Warn_And_Exit("\n. Err. in Optimize_Br_Len_Serie\n");
}

// Going out across an edge, the side at its near end is computed from the new lengths behind it, on
// spare arrays; coming back, the side at its far end is computed from the new lengths beyond it.
void Optimize_Br_Len_Serie(const Node* a, Node* d, Tree* tree) {
  Edge* edge = Edge_Between(a, d);
  Optimize_Over_All_Lengths(edge, tree);
  std::deque<ScratchSide> near_sides;  // one for each step on the way
  Walk_Subtree(
      a, d,
      [&](Node* near, const Node* far) {
        Edge* step = Edge_Between(near, far);
        near_sides.emplace_back(tree, step, near);
        Update_P_Lk(tree, step, near);
        Optimize_Over_All_Lengths(step, tree);
        return true;
      },
      [&](const Node* near, Node* far) {
        if (!Is_Tip(far)) Update_P_Lk(tree, Edge_Between(near, far), far);
        near_sides.pop_back();
      });
  if (!Is_Tip(a) && !Is_Tip(d)) Update_P_Lk(tree, edge, d);
}

double Optimize_All_Lengths(Tree* tree, int first_tip) {
  const Node* tip = tree->nodes[first_tip];
  Lk_From_Tip(tree, first_tip);
  Optimize_Br_Len_Serie(tip, tip->v[0], tree);
  return tree->c_lnL;
}

// Joins the two branches of a node, whose paths to their nearest tips are the last two `paths`, and
// lowers `closest` to the path between those tips. Returns the shorter path.
static double Join_Branches(std::vector<double>& paths, double& closest) {
  const double second = paths.back();
  paths.pop_back();
  const double first = paths.back();
  paths.pop_back();
  closest = std::min(closest, first + second);
  return std::min(first, second);
}

// The path from d to the nearest tip beyond it, seen from a; 0 if d is a tip. Lowers `closest` to
// the shortest path between two tips beyond d.
static double Nearest_Tip(const Node* a, const Node* d, double& closest) {
  if (Is_Tip(d)) return 0;
  std::vector<double> paths;  // from each branch walked whose sibling is not yet, through its edge
  Post_Order_Steps(a, d, [&](const Node* from, const Node* to) {
    const double beyond = Is_Tip(to) ? 0 : Join_Branches(paths, closest);
    paths.push_back(Edge_Between(from, to)->length + beyond);
  });
  return Join_Branches(paths, closest);
}

// The shortest path between two tips of the tree.
static double Closest_Tips(const Tree* tree) {
  const Node* tip = tree->nodes[0];
  double closest = HUGE_VAL;
  const double from_tip = tip->b[0]->length + Nearest_Tip(tip, tip->v[0], closest);
  return std::min(closest, from_tip);
}

// Lengths that no alignment can have: an edge beyond saturation, or a tree on which even the two
// closest tips are farther apart than saturation, so that their sequences would share no more
// than chance gives. The bound is that of the mean rate; a tree that only a few slow sites could
// have is fitted too. Long lengths are not among them; they are the search's to mend.
static bool Is_Overlong(const Tree* tree) {
  const auto is_saturated = [](const Edge* edge) { return edge->length > BL_SATURATED; };
  return std::ranges::any_of(Edges(tree), is_saturated) || Closest_Tips(tree) > BL_SATURATED;
}

void Fit_Overlong_User_Tree(Tree* tree) {
  const bool searched = tree->mod->optim->est_topology;
  if (tree->options->start_tree_kind != START_TREE_USER || !searched || !Is_Overlong(tree)) return;
  double before = Optimize_All_Lengths(tree);
  while (Optimize_All_Lengths(tree) > before + LEAST_GAIN_OF_A_ROUGH_PASS) before = tree->c_lnL;
}

void Optimiz_Ext_Br(Tree* tree) {
  const double lnL = tree->c_lnL;
  for (Edge* edge : Edges(tree)) {
    if (Is_Internal(edge)) continue;
    const double length = edge->length;
    Br_Len_Brent(edge, tree, Bracket_Around(length), Limits_Of(tree->mod->optim));
    edge->nni_rec->best_len = edge->nni_rec->len0 = edge->length;
    edge->nni_rec->best_config = NNI_CONF_KEEP;
    edge->length = length;
  }
  tree->c_lnL = lnL;
}

double Triple_Dist(Node* node, Tree* tree, bool approx) {
  if (Is_Tip(node)) return LNL_UNSET;
  for (Edge* edge : node->b) {
    Update_P_Lk(tree, edge, node);
    Fast_Br_Len(edge, tree, approx);
  }
  Update_P_Lk(tree, node->b[1], node);
  Update_P_Lk(tree, node->b[0], node);
  return tree->c_lnL;
}

void Fix_All(Tree* tree) {
  Save_Model_Parameters(tree->mod);
  Record_Br_Len(tree);
}
