#include "model/simulation/lineage_rates.h"

#include <algorithm>

#include "core/tree/rooted_view.h"
#include "numeric/random.h"

// The first class is only drawn when there is no other.
static int Draw_Later_Class(int n_classes) {
  double draw = Uni();
  while (draw >= 1) draw = Uni();
  const int last = n_classes - 1;
  return std::min(1 + static_cast<int>(draw * last), last);
}

void Random_Lineage_Rates(const Node* a, const Node* d, Edge* edge,
                          std::span<const double> multipliers, int rate_class, double p_keep,
                          const Tree* tree) {
  if (edge) {
    if (Uni() > p_keep) rate_class = Draw_Later_Class(static_cast<int>(multipliers.size()));
    const double multiplier = multipliers[rate_class];
    edge->length *= multiplier;
    edge->labels.emplace_back(multiplier > 1 ? "FAST" : multiplier < 1 ? "SLOW" : "MEDIUM");
  }
  For_Each_Child(a, d, tree, [&](const Node* child) {
    Random_Lineage_Rates(d, child, Edge_Between(d, child), multipliers, rate_class, p_keep, tree);
  });
}
