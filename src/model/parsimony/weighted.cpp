/*
 * Propagates the least costs of weighted parsimony through the tree. Joined_Costs serves both
 * uses: Weighted_Join stores its row as the costs of a side, and Weighted_Score takes the least of
 * the row as the pattern's score. Get_Step_Mat must have run for the tree's data type before
 * either.
 */
#include "model/parsimony/weighted.h"

#include <algorithm>
#include <string_view>

// A transition costs 1 and a transversion 2.
constexpr std::string_view NUCLEOTIDE_COSTS =
    "0212"   // A
    "2021"   // C
    "1202"   // G
    "2120";  // T

// Rows and columns must follow the numbering of the states, which indexes step_matrix.
constexpr std::string_view AMINO_ACID_COSTS =
    "03323322333333222332"   // A
    "30232232222223222233"   // R
    "32022223223122322323"   // N
    "23202212233232333322"   // D
    "32220332232332323123"   // C
    "32223023132223233223"   // Q
    "23213202233223333222"   // E
    "22322320333333323232"   // G
    "32222123032232233323"   // H
    "32233333302212322332"   // I
    "32332233220322233222"   // L
    "32123223223023322223"   // K
    "32233223312202322232"   // M
    "33222333222320323222"   // F
    "22333233232333022333"   // P
    "22232332323222202223"   // S
    "22233333323223220333"   // T
    "32331222332222323023"   // W
    "33222223232232323203"   // Y
    "23323322322322333330";  // V

using Costs = std::array<int, N_AMINO_ACIDS>;

// For each state at a node, the least cost of reaching the two sides from it.
static Costs Joined_Costs(const Side& first, const Side& second, size_t pattern, const Tree* tree) {
  // For nucleotide tips A and G, state A costs 0 + 1, G costs 1 + 0, and C and T cost 2 + 2 each,
  // so the row is 1, 4, 1, 4.
  const size_t n = States_Of(tree->mod->datatype);
  Costs joined = {};
  for (const Side* side : {&first, &second}) {
    const int* costs = &side->p_pars->values[pattern * n];
    for (size_t state = 0; state < n; ++state) {
      // Starting here caps each side's share, so the sum of two is at most 2000000000 and can
      // still take one more step cost without overflowing an int.
      int least = PARS_COST_MAX;
      for (size_t to = 0; to < n; ++to) {
        least = std::min(least, costs[to] + tree->step_matrix[state * n + to]);
      }
      joined[state] += least;
    }
  }
  return joined;
}

void Get_Step_Mat(Tree* tree) {
  // The digits are appended, so a repeated call would otherwise lengthen the matrix.
  tree->step_matrix.clear();
  for (char digit : tree->mod->datatype == DATATYPE_AA ? AMINO_ACID_COSTS : NUCLEOTIDE_COSTS) {
    tree->step_matrix.push_back(digit - '0');
  }
}

void Weighted_Join(const Side& first, const Side& second, const Side& joined, const Tree* tree) {
  const size_t n = States_Of(tree->mod->datatype);
  for (int pattern = 0; pattern < tree->n_patterns; ++pattern) {
    const Costs costs = Joined_Costs(first, second, pattern, tree);
    std::copy_n(costs.begin(), n, &joined.p_pars->values[pattern * n]);
  }
}

int Weighted_Score(const Side& first, const Side& second, Tree* tree) {
  int total = 0;
  for (int pattern = 0; pattern < tree->n_patterns; ++pattern) {
    // This puts an extra node in the middle of the edge. It adds no cost, since keeping a state is
    // free.
    const Costs costs = Joined_Costs(first, second, pattern, tree);
    const int least =
        *std::min_element(costs.begin(), costs.begin() + States_Of(tree->mod->datatype));
    tree->pattern_pars[pattern] = std::min(least, PARS_COST_MAX);
    total += tree->cseq->weights[pattern] * tree->pattern_pars[pattern];
  }
  return total;
}
