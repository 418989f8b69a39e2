/*
 * Measures precision in two independent ways. Hessian moves the edges in pairs, takes second
 * differences of the log-likelihood and inverts them; Covariance_Matrix refits the tree to
 * resampled sites and takes the spread of the lengths. Both work on the tree in place. The pairs
 * rely on stored partial likelihoods, so all sides must be current before each edge is moved, and
 * every moved length is put back before another edge takes its turn.
 */
#include "search/optimise/curvature.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "core/base/console.h"
#include "core/tree/subtree_walk.h"
#include "model/likelihood/likelihood.h"
#include "model/likelihood/sweeps.h"
#include "numeric/inverse.h"
#include "numeric/matrices.h"
#include "numeric/matrix_view.h"
#include "search/optimise/model_parameters.h"
#include "search/support/bootstrap.h"

constexpr int LONGER = 1, SHORTER = -1;
constexpr double RELATIVE_STEP = 0.001;

// A second difference below this share of the log-likelihood is too close to its rounding errors.
constexpr double LEAST_SIGNAL = 100 * std::numeric_limits<double>::epsilon();

constexpr int N_REPLICATES = 1000;
constexpr double REPLICATE_START_LENGTH = 0.1;

// The log-likelihoods with one edge moved, and then each other edge as well. The entry of the first
// edge has it moved alone.
struct MovedPairs {
  std::vector<double> both_longer, longer_shorter, both_shorter;
};

static double Moved_Length(double length, int sign, double eps) {
  // A length of 0.2 becomes 0.2002 or 0.1998 with the step used here.
  return std::abs(length * (sign > 0 ? 1 + eps : 1 - eps));
}

static std::vector<double> Lk_With_Pairs_Moved(Edge* edge, int sign, int others_sign, Tree* tree) {
  std::vector<double> lnL(Edges(tree).size());
  const double length = edge->length;
  edge->length = Moved_Length(length, sign, RELATIVE_STEP);
  lnL[edge->num] = Lk_At_Given_Edge(edge, tree);
  for (Node* end : {edge->left, edge->rght}) {
    if (Is_Tip(end)) continue;
    // Starting from both ends and never crossing the edge itself, the two walks together fill the
    // entry of every other edge.
    for (int slot : Slots_Away_From(end, Other_End(edge, end))) {
      Recurr_Hessian(end, end->v[slot], others_sign, lnL, tree, RELATIVE_STEP);
    }
  }
  edge->length = length;
  return lnL;
}

static MovedPairs Move_In_Pairs(Edge* edge, Tree* tree) {
  MovedPairs moved = {Lk_With_Pairs_Moved(edge, LONGER, LONGER, tree),
                      Lk_With_Pairs_Moved(edge, LONGER, SHORTER, tree),
                      Lk_With_Pairs_Moved(edge, SHORTER, SHORTER, tree)};
  // The sides still reflect the moved edge although its length is back. Without this refresh the
  // next edge would be measured against a tree that is slightly off.
  Update_All_Partial_Lk(edge, tree);
  return moved;
}

// The central difference in the edges k and j, not yet divided by their steps.
static double Second_Difference(std::span<const MovedPairs> moved, int k, int j, double unmoved) {
  const double alike = moved[k].both_longer[j] + moved[k].both_shorter[j];
  // An edge's own entry has it moved alone, so this is the plain three-point difference: -1000.3
  // and -1000.1 around -1000 give -0.4.
  if (k == j) return alike - 2 * unmoved;
  // The case of k shorter and j longer is not computed separately, since it is the entry of j
  // longer and k shorter.
  return (alike - moved[k].longer_shorter[j] - moved[j].longer_shorter[k]) / 4;
}

// The numbers of the edges whose two steps stay within bounds and tell more than rounding does.
static std::vector<int> Measurable_Edges(std::span<const MovedPairs> moved, double unmoved,
                                         const Tree* tree) {
  std::vector<int> numbers;
  for (const Edge* edge : Edges(tree)) {
    const bool has_room = Moved_Length(edge->length, SHORTER, RELATIVE_STEP) >= BL_MIN &&
                          Moved_Length(edge->length, LONGER, RELATIVE_STEP) <= BL_MAX;
    const double signal = Second_Difference(moved, edge->num, edge->num, unmoved);
    // For a log-likelihood of -10000 the difference has to exceed about 2.2e-10.
    if (has_room && std::abs(signal) > LEAST_SIGNAL * std::abs(unmoved))
      numbers.push_back(edge->num);
  }
  return numbers;
}

// The matrix over all n edges: `cells` for those listed, and 0 for the others.
static std::vector<double> Spread_Over_Edges(std::span<const double> cells,
                                             std::span<const int> listed, int n) {
  std::vector<double> spread(static_cast<size_t>(n) * n);
  auto cell = cells.begin();
  for (int k : listed) {
    // The cells are read in the order in which Hessian appends them, row by row. With edges 1 and
    // 3 listed, they go to (1,1), (1,3), (3,1) and (3,3).
    for (int j : listed) Square_View<double>(spread, n)(k, j) = *cell++;
  }
  return spread;
}

std::vector<double> Hessian(Tree* tree) {
  const double unmoved = Lk_With_All_Sides(tree);
  std::vector<MovedPairs> moved;
  // The results are later looked up by edge number, so Edges must go in that order. All edges are
  // moved before any difference is taken, because a pair needs the entries of both.
  for (Edge* edge : Edges(tree)) moved.push_back(Move_In_Pairs(edge, tree));

  const std::vector<int> measurable = Measurable_Edges(moved, unmoved, tree);
  const auto step = [&](int k) { return RELATIVE_STEP * tree->edges[k]->length; };
  std::vector<double> cells;
  for (int k : measurable) {
    for (int j : measurable) {
      // Taking each pair in the same order gives both halves of the matrix identical values, free
      // of differences in rounding.
      const auto [first, second] = std::minmax(k, j);
      cells.push_back(Second_Difference(moved, first, second, unmoved) / (step(k) * step(j)));
    }
  }
  const int size = static_cast<int>(measurable.size());
  if (!Matinv(cells, size, size)) return {};
  return Spread_Over_Edges(cells, measurable, Edge_Count(tree->n_taxa));
}

// Refreshes the side at `near` of its edge to `far`, and scores the edge moved alone.
static void Lk_With_Edge_Moved(Node* near, const Node* far, int sign, std::span<double> lnL,
                               Tree* tree, double eps) {
  Edge* edge = Edge_Between(near, far);
  // The side at the near end depends on the lengths behind it, one of which the caller may have
  // moved. Going outwards, each step builds on the side refreshed by the one before.
  Get_All_Partial_Lk_Scale(tree, edge, near);
  const double length = std::exchange(edge->length, Moved_Length(edge->length, sign, eps));
  lnL[edge->num] = Lk_At_Given_Edge(edge, tree);
  edge->length = length;
}

void Recurr_Hessian(Node* a, Node* d, int sign, std::span<double> lnL, Tree* tree, double eps) {
  // The walk below covers the steps beyond d, so the edge from a to d is scored here first.
  Lk_With_Edge_Moved(a, d, sign, lnL, tree, eps);
  Pre_Order_Steps(a, d, [&](Node* from, const Node* to) {
    Lk_With_Edge_Moved(from, to, sign, lnL, tree, eps);
  });
}

static void Refit_To_Resampled_Sites(const std::vector<int>& sites, Tree* tree) {
  for (Edge* edge : Edges(tree)) edge->length = REPLICATE_START_LENGTH;
  Resample_Weights(sites, tree->cseq);
  Round_Optimize(tree, MAX_OPTIMISATION_ROUNDS);
}

static void Add_Lengths(const Tree* tree, std::span<double> sums, RealMatrix products) {
  for (const Edge* edge : Edges(tree)) {
    sums[edge->num] += edge->length;
    for (const Edge* other : Edges(tree)) {
      products(edge->num, other->num) += edge->length * other->length;
    }
  }
}

std::vector<double> Covariance_Matrix(Tree* tree) {
  Cseq* cseq = tree->cseq;
  // Both are taken before the first replicate overwrites the weights, so that every replicate
  // draws from the original sites.
  const std::vector<int> weights = cseq->weights, sites = List_Sites(cseq);
  tree->mod->optim->show_progress = false;

  const int n = Edge_Count(tree->n_taxa);
  std::vector<double> means(n), cells(static_cast<size_t>(n) * n);
  // Holds sums of products during the replicates, and becomes the covariance only when the
  // products of the means are subtracted.
  const RealMatrix covariance = Square_View<double>(cells, n);
  for (int replicate = 0; replicate < N_REPLICATES; ++replicate) {
    Refit_To_Resampled_Sites(sites, tree);
    Add_Lengths(tree, means, covariance);
    Tazro_Printf(".");
  }
  cseq->weights = weights;

  Divide_Cells(means, N_REPLICATES);
  Divide_Cells(cells, N_REPLICATES);
  const double one_change = 1.0 / cseq->n_sites;
  for (int k = 0; k < n; ++k) {
    // Lengths of 0.1 and 0.3 in two replicates would have a mean of 0.2 and a mean square of 0.05,
    // which leaves a variance of 0.01.
    for (int j = 0; j < n; ++j) covariance(k, j) -= means[k] * means[j];
    // With 500 sites one change is 0.002, so no variance falls below 0.000004, even for an edge
    // that has the same length in all replicates.
    covariance(k, k) = std::max(covariance(k, k), one_change * one_change);
  }
  return cells;
}
