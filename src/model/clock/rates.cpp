/*
 * Allocates the clock record, with one time more than there are nodes for the root, and deletes
 * it.
 */
#include "model/clock/rates.h"

Rates* Make_Rates(const Tree* tree) {
  return new Rates{.edge_rate = std::vector<double>(Edge_Count(tree->n_taxa), NEUTRAL_RATE),
                   .node_time = std::vector<double>(Node_Count(tree->n_taxa) + 1)};
}

void Free_Rates(Rates* rates) { delete rates; }
