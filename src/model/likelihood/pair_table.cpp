/*
 * Condenses an edge's columns into a table of expected state pairs for each rate class, against
 * which a length can be scored without going through the columns again.
 */
#include "model/likelihood/pair_table.h"

#include <algorithm>

#include "model/likelihood/edge_sum.h"
#include "model/substitution/transitions.h"

Triplet* Make_Triplet_Struct(Model* mod) {
  return new Triplet{mod->n_states, std::vector<double>(mod->pmat_scratch.size()), mod};
}

void Free_Triplet(Triplet* triplet) { delete triplet; }

// The result views the triplet's own array, so the next call overwrites it.
std::span<const double> Expected_Pair_Counts(Edge* edge, Tree* tree) {
  const Model* mod = tree->mod;
  LkWorkspace* work = tree->lk_workspace;
  std::vector<double>& counts = tree->triplet->pair_counts;
  // Also brings the edge's matrices up to date, which the loop below multiplies by.
  const Terms terms = Class_Terms_At(edge, tree);
  std::ranges::copy(mod->rr_prob, &work->factors[1]);  // the invariable class plays no part
  Best_Kernels().pair_sums(work->layout, Data_Of(Left_Side(edge)), Data_Of(Rght_Side(edge)), terms,
                           work->factors.data(), counts.data());

  // What is the same for every pattern was left out of the sums.
  size_t entry = 0;
  for (double class_prob : mod->rr_prob) {
    for (double freq : mod->spectrum.freqs) {
      for (int j = 0; j < mod->n_states; ++j, ++entry) {
        // Entries run by class, row and column, as in the matrices: with 4 states, class 1, row 2,
        // column 3 is entry 16 + 8 + 3 = 27.
        counts[entry] *= class_prob * freq * edge->pmat->values[entry];
      }
    }
  }
  return counts;
}

double Lk_Dist(std::span<const double> table, Model* mod, double d) {
  const size_t n_states = mod->n_states;
  // Overwrites the model's scratch matrices, whose layout must match the table's.
  Class_PMats(d, mod, mod->pmat_scratch.data());
  return Best_Kernels().weighted_log_sum(table.data(), mod->pmat_scratch.data(),
                                         n_states * n_states * mod->nclasses);
}
