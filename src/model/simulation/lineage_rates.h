// Making some lineages of a tree evolve faster or slower than others.
#pragma once

#include <span>

#include "core/tree/tree.h"

// Multiplies the length of `edge`, which leads from a to d, and of every edge beyond d by the
// multiplier of its class, and labels it as fast, slow or medium. An edge keeps the class of the
// one before it with probability p_keep; otherwise it draws one of the classes after the first.
// `edge` may be null, and the root edge is not crossed.
void Random_Lineage_Rates(const Node* a, const Node* d, Edge* edge,
                          std::span<const double> multipliers, int rate_class, double p_keep,
                          const Tree* tree);

// The same among the first n_classes multipliers.
inline void Random_Lineage_Rates(const Node* a, const Node* d, Edge* edge,
                                 std::span<const double> multipliers, int rate_class, int n_classes,
                                 double p_keep, const Tree* tree) {
  Random_Lineage_Rates(a, d, edge, multipliers.first(n_classes), rate_class, p_keep, tree);
}
