#include "model/simulation/lineage_rates.h"

#include <algorithm>

#include "core/tree/subtree_walk.h"
#include "numeric/random.h"

// The first class is only drawn when there is no other.
static int Draw_Later_Class(int n_classes) {
  double draw = Uni();
  while (draw >= 1) draw = Uni();
  const int last = n_classes - 1;
  return std::min(1 + static_cast<int>(draw * last), last);
}

// The class of an edge that follows one of class `rate_class`. Scales and labels the edge.
static int Next_Lineage_Rate(Edge* edge, std::span<const double> multipliers, int rate_class,
                             double p_keep) {
  if (Uni() > p_keep) rate_class = Draw_Later_Class(static_cast<int>(multipliers.size()));
  const double multiplier = multipliers[rate_class];
  edge->length *= multiplier;
  edge->labels.emplace_back(multiplier > 1 ? "FAST" : multiplier < 1 ? "SLOW" : "MEDIUM");
  return rate_class;
}

void Random_Lineage_Rates(const Node* a, const Node* d, Edge* edge,
                          std::span<const double> multipliers, int rate_class, double p_keep,
                          const Tree* tree) {
  if (edge) rate_class = Next_Lineage_Rate(edge, multipliers, rate_class, p_keep);
  std::vector<int> classes = {rate_class};  // on the way down
  Walk_Subtree(
      a, d,
      [&](const Node* from, const Node* to) {
        classes.push_back(
            Next_Lineage_Rate(Edge_Between(from, to), multipliers, classes.back(), p_keep));
        return true;
      },
      [&](const Node*, const Node*) { classes.pop_back(); }, tree->root_edge);
}
