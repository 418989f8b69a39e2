// A search that is handed its bracket and limits as numbers, and its outputs as places, is the
// search that takes them in records, down to the last bit.
#include <gmock/gmock.h>

#include <vector>

#include "model/likelihood/likelihood.h"
#include "model/likelihood/pair_table.h"
#include "search/optimise/distance_search.h"
#include "search/optimise/one_branch.h"
#include "search/optimise/one_parameter.h"
#include "search/optimise/other_searches.h"
#include "search/start/two_sequences.h"
#include "support/analysis.h"

namespace {

// What a search returns and what it leaves behind, in a fixed order.
using Outcome = std::vector<double>;
using Search = Outcome (*)(Tree* tree);

// Both functions must run the same search with the same settings and list their results in the
// same order, since the outcomes are compared entry by entry.
struct TwoForms {
  const char* name;
  Search numbers, records;
};

// Between two inner nodes, so that both sides hold more than a tip.
Edge* Inner_Edge(const Tree* tree) {
  // Gives null if every edge touches a tip. The callers use the result unchecked, so the tree
  // needs at least four tips.
  for (Edge* edge : Edges(tree)) {
    if (!Is_Tip(edge->left) && !Is_Tip(edge->rght)) return edge;
  }
  return nullptr;
}

// The table that Fast_Br_Len would search, taken out of the tree's room for it.
std::vector<double> Table_At(Edge* edge, Tree* tree) {
  // The counts are copied out of the span, so the table no longer depends on that room while a
  // search runs.
  const std::span<const double> counts = Expected_Pair_Counts(edge, tree);
  return {counts.begin(), counts.end()};
}

constexpr int IT_MAX = 500;
constexpr double TOL = 1e-4;

// The search runs as the first argument, before this body starts, so the length and c_lnL read
// here are those it left behind.
Outcome Length_Outcome(double lnL, const Edge* edge, const Tree* tree) {
  return {lnL, edge->length, tree->c_lnL};
}

const TwoForms kForms[] = {
    {"Br_Len_Brent",
     [](Tree* tree) {
       Edge* edge = Inner_Edge(tree);
       // The length is copied first because the search changes it. With a length of 0.1 the
       // bracket runs from 1 through 0.1 down to BL_MIN.
       const double l = edge->length;
       return Length_Outcome(Br_Len_Brent(edge, tree, IT_MAX, false, 10 * l, l, BL_MIN, TOL), edge,
                             tree);
     },
     [](Tree* tree) {
       Edge* edge = Inner_Edge(tree);
       const double l = edge->length;
       return Length_Outcome(Br_Len_Brent(edge, tree, {10 * l, l, BL_MIN}, {IT_MAX, false, TOL}),
                             edge, tree);
     }},
    // From far off, the first trial gains.
    {"Br_Len_Brent, stopping at the first gain",
     [](Tree* tree) {
       Edge* edge = Inner_Edge(tree);
       return Length_Outcome(Br_Len_Brent(edge, tree, IT_MAX, true, 10, 5, BL_MIN, TOL), edge,
                             tree);
     },
     [](Tree* tree) {
       Edge* edge = Inner_Edge(tree);
       return Length_Outcome(Br_Len_Brent(edge, tree, {10, 5, BL_MIN}, {IT_MAX, true, TOL}), edge,
                             tree);
     }},
    {"Generic_Brent",
     [](Tree* tree) {
       double& alpha = tree->mod->alpha;
       // The middle of the bracket is the current alpha, 0.8 from the options of the test, and the
       // reference then shows what the search wrote back.
       const double lnL = Generic_Brent(&alpha, tree, 0.05, alpha, 20, 1e-3, 3, true);
       return Outcome{lnL, alpha, tree->c_lnL};
     },
     [](Tree* tree) {
       double& alpha = tree->mod->alpha;
       const double lnL = Generic_Brent(alpha, tree, {0.05, alpha, 20}, 1e-3);
       return Outcome{lnL, alpha, tree->c_lnL};
     }},
    {"Dist_F_Brent",
     [](Tree* tree) {
       const std::vector<double> table = Table_At(Inner_Edge(tree), tree);
       double d = 0;
       // This form returns the value and writes the distance into d. The record form hands back
       // both in one Sample.
       const double value = Dist_F_Brent(BL_MIN, 0.3, 5, 1e-8, 50, &d, table, tree->mod);
       return Outcome{value, d};
     },
     [](Tree* tree) {
       const std::vector<double> table = Table_At(Inner_Edge(tree), tree);
       const Sample best = Dist_F_Brent({BL_MIN, 0.3, 5}, 1e-8, 50, table, tree->mod);
       // The sample holds the value with the opposite sign. Negating a double is exact, so the
       // comparison stays exact too.
       return Outcome{-best.value, best.x};
     }},
    {"Dist_Seq_Brent",
     [](Tree* tree) {
       double d = 0;
       const double value = Dist_Seq_Brent(&d, tree->cseq, 2, 7, tree->mod, 1e-8, 0.05, 0.6, 1e-5);
       return Outcome{value, d};
     },
     [](Tree* tree) {
       const auto best =
           Dist_Seq_Brent({1e-8, 0.05, 0.6}, 1e-5, SeqPair{tree->cseq, 2, 7}, tree->mod);
       // Here the value has the same sign in both forms, so it is not negated as it is for
       // Dist_F_Brent.
       return Outcome{best->value, best->x};
     }},
    {"Generic_Brak",
     [](Tree* tree) {
       // Only a and b carry input, the first two points. The other four are places for results,
       // zeroed so that nothing undefined is compared.
       double a = 0.2, b = 0.3, c = 0, fa = 0, fb = 0, fc = 0;
       Generic_Brak(&a, &b, &c, &fa, &fb, &fc, &tree->mod->alpha, 0.01, 100, tree);
       return Outcome{a, b, c, fa, fb, fc, tree->mod->alpha};
     },
     [](Tree* tree) {
       const SampledBracket found = Generic_Brak(0.2, 0.3, tree->mod->alpha, {0.01, 100}, tree);
       const auto& [a, b, c] = found;
       // The three sampled values are negated to match fa, fb and fc. Alpha comes last because
       // bracketing may also move the parameter itself.
       return Outcome{a.x, b.x, c.x, -a.value, -b.value, -c.value, tree->mod->alpha};
     }},
};

}  // namespace

TEST(SearchForms, GivenNumbersAreTheSearchesGivenRecords) {
  for (const TwoForms& forms : kForms) {
    Outcome outcomes[2];
    for (int k = 0; k < 2; ++k) {
      // A search alters its tree, so each form gets a newly loaded one. Reusing the first would
      // start the second form from an optimum.
      Analysis analysis = Load("primates", "-m HKY85 -c 4 -a 0.8 -t 4");
      // The likelihoods on all sides are brought up to date first, since the searches start from
      // them.
      Lk_With_All_Sides(analysis.tree);
      outcomes[k] = (k == 0 ? forms.numbers : forms.records)(analysis.tree);
    }
    // Vectors of doubles compare with ==, so no rounding difference is tolerated.
    EXPECT_EQ(outcomes[0], outcomes[1]) << forms.name;
  }
}
