/*
 * Rescores a clock tree after the time of one node has changed: the time is clamped, the three
 * lengths around the node are derived from it, the side at the node is updated, and the likelihood
 * is taken at the edge toward its parent.
 */
#include "model/clock/node_times.h"

#include <algorithm>

#include "core/base/console.h"
#include "core/base/fatal.h"
#include "model/clock/rates.h"
#include "model/likelihood/likelihood.h"
#include "model/likelihood/partials.h"

constexpr double YOUNGEST_TIME = -1.0;
constexpr double TIME_SLACK = 1e-10;

// The root_node is not in the slots of `d`, so when `a` is the root the way up is known by the
// root edge.
static bool Leads_To_Parent(const Node* a, const Node* d, int slot, const Tree* tree) {
  return d->v[slot] == a || d->b[slot] == tree->root_edge;
}

static void Clamp_Node_Time(const Node* a, const Node* d, Tree* tree) {
  std::vector<double>& time = tree->rates->node_time;
  const double upper = time[a->num];
  double lower = YOUNGEST_TIME;
  for (int slot = 0; slot < N_SLOTS; ++slot) {
    if (!Leads_To_Parent(a, d, slot, tree)) lower = std::max(lower, time[d->v[slot]->num]);
  }
  if (upper < lower - TIME_SLACK) {
    Tazro_Printf("\n. a->num=%d d->num=%d", a->num, d->num);
    Tazro_Printf("\n. up_bound = %f, low_bound = %f", upper, lower);
    Warn_And_Exit("\n");
  }
  // The upper bound is applied last, so the parent's time wins where the bounds cross within the
  // slack.
  time[d->num] = std::min(std::max(time[d->num], lower), upper);
}

static double Clock_Length(const Node* older, const Node* younger, const Edge* edge,
                           const Tree* tree) {
  const Rates* rates = tree->rates;
  const auto time_to = [&](const Node* node) {
    return rates->node_time[older->num] - rates->node_time[node->num];
  };
  // With the root at time 10 and the two ends at 7 and 4, the length is (3 + 6) times the clock
  // rate.
  if (older == tree->root_node) {
    return rates->clock_rate * (time_to(edge->left) + time_to(edge->rght));
  }
  return rates->clock_rate * rates->edge_rate[edge->num] * time_to(younger);
}

double Lk_Triplet(const Node* a, Node* d, Tree* tree) {
  if (Is_Tip(d)) Internal_Error({"lk", 1280});
  Clamp_Node_Time(a, d, tree);
  Edge* parent_edge = nullptr;
  for (int slot = 0; slot < N_SLOTS; ++slot) {
    Edge* edge = d->b[slot];
    const bool upward = Leads_To_Parent(a, d, slot, tree);
    edge->length = Clamp_Length(upward ? Clock_Length(a, d, edge, tree)
                                       : Clock_Length(d, d->v[slot], edge, tree));
    if (upward && !parent_edge) parent_edge = edge;
  }
  if (!parent_edge) return tree->c_lnL;
  // The side at `d` depends on the two lengths below it, so it is updated after they are set and
  // before the score is taken.
  Update_P_Lk(tree, parent_edge, d);
  return Lk_At_Given_Edge(parent_edge, tree);
}
