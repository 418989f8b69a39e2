#include "run/memory_estimate.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/alignment/states.h"
#include "core/base/console.h"
#include "core/base/fatal.h"
#include "core/tree/distance_matrix.h"
#include "core/tree/subtree_walk.h"
#include "model/kernels/kernels.h"
#include "search/spr/move_list.h"

constexpr double ASK_ABOVE_MB = 256;
constexpr double WARN_ABOVE_MB = 100;

// The size of a T, in the signed type of the sums.
template <typename T>
constexpr int64_t BYTES = sizeof(T);

// What the sizes of the arrays depend on.
struct Dimensions {
  int64_t taxa, nodes, edges;
  int64_t internal_sides;  // the ends of edges at internal nodes; the other ends are the tips
  int64_t patterns;
  int64_t columns;  // the patterns, in whole blocks
  int64_t states, classes;
};

static Dimensions Dimensions_Of(const Tree* tree) {
  const int64_t n = tree->n_taxa, patterns = tree->n_patterns;
  return {.taxa = n,
          .nodes = Node_Count(tree->n_taxa),
          .edges = Edge_Count(tree->n_taxa),
          .internal_sides = 3 * n - 6,
          .patterns = patterns,
          .columns = (patterns + BLOCK - 1) / BLOCK * BLOCK,
          .states = tree->mod->n_states,
          .classes = tree->mod->nclasses};
}

// The most internal nodes on a path between two tips. A pass over the lengths, which takes a spare
// side at each internal node on its way down, needs no more spares than that.
static int64_t Longest_Path(const Tree* tree) {
  const Node* tip = tree->nodes[0];
  std::vector<int64_t> below(tree->nodes.size());  // the most edges from a node down to a tip
  int64_t longest = 0;                             // in edges
  Post_Order_Steps(tip, tip->v[0], [&](const Node* from, const Node* to) {
    longest = std::max(longest, below[from->num] + below[to->num] + 1);
    below[from->num] = std::max(below[from->num], below[to->num] + 1);
  });
  longest = std::max(longest, below[tip->v[0]->num] + 1);
  return longest - 1;
}

// Partial likelihoods for every class and state of every column, and the scaling powers of each
// class and column.
static int64_t Side_Bytes(const Dimensions& size) {
  return size.columns * size.classes * (size.states * BYTES<double> + BYTES<int32_t>);
}

// The bytes that a run on the tree holds at its peak, once it has computed every side; the rest is
// small beside these.
static int64_t Estimated_Bytes(const Tree* tree) {
  const Dimensions size = Dimensions_Of(tree);
  const Optimiz* optim = tree->mod->optim;
  // The sides at internal nodes, and the character codes of each tip, or its own partials.
  const int64_t likelihood =
      size.internal_sides * Side_Bytes(size) +
      size.taxa * (optim->double_tip_lk ? size.columns * size.classes * size.states * BYTES<double>
                                        : size.columns);
  // Spare sides, which hold what the searches compute in passing.
  const int64_t spares = Longest_Path(tree) * Side_Bytes(size);
  // A transition matrix for each class at each edge.
  const int64_t matrices = size.edges * size.classes * size.states * size.states * BYTES<double>;
  // Fitch sets and steps at every side, and the costs of each state if parsimony is weighted.
  const int64_t weighted_costs = optim->g_pars ? States_Of(tree->mod->datatype) * BYTES<int> : 0;
  const int64_t parsimony =
      2 * size.edges * size.patterns * (BYTES<uint32_t> + BYTES<int> + weighted_costs);
  // A parameter search joins at most two profiles into each column of each edge.
  const int64_t profiles = size.edges * size.columns * BYTES<ProfileSources>;
  // The records of nodes and edges, with the direction table, the NNI and SPR records, and the
  // records that hold the arrays of each edge.
  const int64_t node_record = BYTES<Node> + BYTES<WalkPlace>;
  const int64_t edge_record =
      BYTES<Edge> + BYTES<NniRecord> + BYTES<SprMove> + 5 * BYTES<Stamped<double>>;
  const int64_t records = size.nodes * node_record + size.edges * edge_record;
  // The characters of each taxon at each pattern, with a flag for ambiguity.
  const int64_t alignment = size.taxa * size.patterns * (BYTES<char> + BYTES<short>);
  // A start from distances keeps their matrices, and those of the shares of differences; so does
  // each bootstrap replicate in its turn, once the start has ended. Lengths fitted to distances
  // have held them for a while, and will again at the next start.
  const bool held_distances = tree->dist_mat || tree->lengths_from_distances;
  const int64_t distances = held_distances ? 3 * size.taxa * size.taxa * BYTES<double> : 0;
  // The bootstrap lists the tips on either side of every edge, with their names, for the tree that
  // it supports and for the replicate of the moment.
  const int64_t bipartitions =
      tree->mod->bootstrap > 0 ? 2 * size.edges * size.taxa * (BYTES<Node*> + BYTES<const char*>)
                               : 0;
  return likelihood + spares + matrices + parsimony + profiles + records + alignment + distances +
         bipartitions;
}

static void Ask_To_Continue() {
  if (Read_Key("\n. Do you really want to continue ? [Y/n] ", 'Y') == 'N') Warn_And_Exit("\n\n");
}

void Check_Memory_Amount(const Tree* tree) {
  const double megabytes = static_cast<double>(Estimated_Bytes(tree)) / 1e6;
  const bool quiet = tree->options->quiet;
  if (megabytes > ASK_ABOVE_MB) {
    Tazro_Printf("\n. WARNING: this analysis requires at least %.0f Mo of memory space.\n",
                 megabytes);
    if (!quiet) Ask_To_Continue();
  } else if (quiet) {
    return;
  } else if (megabytes > WARN_ABOVE_MB) {
    Tazro_Printf("\n. WARNING: this analysis will use at least %.0f Mo of memory space...\n",
                 megabytes);
  } else {
    Tazro_Printf("\n. This analysis requires at least %.0f Mo of memory space.\n", megabytes);
  }
}
