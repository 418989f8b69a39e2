/*
 * Refines a closed-form distance for each pair of sequences by a likelihood search under the given
 * model. Closed_Form gives the starting point and the shares of differing sites, Fill_State_Table
 * turns the letter counts into a joint table of states, and Opt_Dist_F searches on that table.
 * ML_Dist first reduces a covarion model to a plain one, on a copy, so that the caller's model
 * keeps its form.
 */
#include "search/start/distances.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

#include "core/alignment/states.h"
#include "core/base/console.h"
#include "core/base/fatal.h"
#include "model/covarion/covarion.h"
#include "search/optimise/distance_search.h"
#include "search/start/closed_forms.h"

constexpr double NEARLY_UNIFORM_SHAPE = 2000.0;
constexpr double FALLBACK_START = 0.1;  // where the closed form has nothing to offer
constexpr double TABLE_SUM_TOLERANCE = 0.001;

static PairDistance Closed_Form(const PairCounts& counts, const Model* mod) {
  const bool is_protein =
      mod->datatype == DATATYPE_AA || Datatype_Of(mod->model_code) == DATATYPE_AA;
  return is_protein ? JC69_Pair(counts, mod->n_states) : K80_Pair(counts, NEARLY_UNIFORM_SHAPE);
}

// [s][t] = the share of the comparable sites that show state s and state t.
static void Fill_State_Table(std::span<double> table, const PairCounts& counts, const Model* mod) {
  const std::string_view letters = Comparable_Letters(mod->datatype);
  std::array<int, PairCounts::NOT_COMPARABLE> state_of = {};
  for (int a = 0; a < counts.n_letters; ++a) state_of[a] = Assign_State(letters[a], mod->datatype);

  std::fill(table.begin(), table.end(), 0.0);
  for (int a = 0; a < counts.n_letters; ++a) {
    for (int b = 0; b < counts.n_letters; ++b) {
      // Letters that map to the same state add up in one cell.
      table[state_of[a] * mod->n_states + state_of[b]] += counts.sites[a][b];
    }
  }
  // ML_Pair turns away pairs without a comparable site, which would divide by zero here.
  for (double& entry : table) entry /= counts.n_comparable;

  const double sum = std::accumulate(table.begin(), table.end(), 0.0);
  if (std::abs(sum - 1) >= TABLE_SUM_TOLERANCE) {
    Tazro_Printf("\n. sum = %f\n", sum);
    Internal_Exit({"lk", 614});
  }
}

// `table` is scratch, with room for every pair of states.
static PairDistance ML_Pair(const PairCounts& counts, Model* mod, std::span<double> table) {
  PairDistance pair = Closed_Form(counts, mod);
  if (counts.n_comparable == 0) {
    pair.distance = DIST_MISSING;
    return pair;
  }
  // A missing distance is negative, and a capped one equals DIST_MAX exactly, because the closed
  // forms cap with std::min. Both start the search from 0.1 instead.
  const double start =
      pair.distance < 0 || pair.distance == DIST_MAX ? FALLBACK_START : pair.distance;
  Fill_State_Table(table, counts, mod);
  pair.distance = std::min(Opt_Dist_F(start, table, mod), DIST_MAX);
  return pair;
}

static Mat* Plain_Distances(const Cseq* cseq, Model* mod) {
  std::fill(mod->rr.begin(), mod->rr.end(), 1.0);
  std::fill(mod->rr_prob.begin(), mod->rr_prob.end(), 1.0);
  // The search must see a single class, but the model belongs to the caller, so the count is put
  // back after the last pair.
  const int nclasses = std::exchange(mod->nclasses, 1);
  // One buffer serves every pair, so the pairs must be measured one at a time.
  std::vector<double> table(static_cast<size_t>(mod->n_states) * mod->n_states);
  Mat* mat = Measure_Pairs(cseq, mod->datatype,
                           [&](const PairCounts& counts) { return ML_Pair(counts, mod, table); });
  mod->nclasses = nclasses;
  return mat;
}

Mat* ML_Dist(const Cseq* cseq, Model* mod) {
  if (!mod->m4mod_active) return Plain_Distances(cseq, mod);
  Model* plain = Copy_Model(mod);
  Switch_From_M4mod_To_Mod(plain);
  Mat* mat = Plain_Distances(cseq, plain);
  Free_Model(plain);
  return mat;
}
