#include "run/memory_estimate.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/alignment/prefix_tree.h"
#include "core/base/arena.h"
#include "core/base/console.h"
#include "core/base/fatal.h"
#include "core/settings/choices.h"
#include "core/tree/distance_matrix.h"
#include "core/tree/subtree_walk.h"
#include "model/kernels/kernels.h"
#include "model/parsimony/arrays.h"
#include "search/spr/move_list.h"

constexpr double ASK_ABOVE_MB = 256;
constexpr double WARN_ABOVE_MB = 100;

// The spare sides of an NNI test, which fits the five edges of a quartet on spares for the two
// sides of its central edge and one of an outer edge.
constexpr int64_t SPARES_OF_A_QUARTET = 3;

// The size of a T, in the signed type of the sums.
template <typename T>
constexpr int64_t BYTES = sizeof(T);

static int64_t In_Arena(int64_t count, int64_t size) {
  return static_cast<int64_t>(Bytes_In_Arena(count, size));
}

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

// The internal nodes on the path from `tip` to each node, the node itself included.
static std::vector<int64_t> Internal_Nodes_On_The_Way(const Tree* tree, const Node* tip) {
  std::vector<int64_t> passed(tree->nodes.size());
  const auto count = [&](const Node* from, const Node* to) {
    passed[to->num] = passed[from->num] + (Is_Tip(to) ? 0 : 1);
  };
  count(tip, tip->v[0]);
  Pre_Order_Steps(tip, tip->v[0], count);
  return passed;
}

// The partials that one pass of the analysis computes, and the spares that it takes on the way.
struct SidesInUse {
  int64_t sides, spares;
};

// A pass from a tip computes one side at each internal node, the one that faces away from the tip.
static int64_t Sides_Away_From_A_Tip(const Dimensions& size) { return size.taxa - 2; }

// A fit of a fixed topology passes over the lengths from the first tip and from the last in turn,
// each time computing the sides that face away from its tip: those of the first tip, and on the
// path between the two, the sides that face the first. The sides that face the tip are only ever
// computed in passing, on spares, one for each internal node between the tip and the edge at hand.
static SidesInUse Sides_Of_A_Fit(const Tree* tree, const Dimensions& size) {
  const Node* first = tree->nodes[0];
  const Node* last = tree->nodes[tree->n_taxa - 1];
  const std::vector<int64_t> from_first = Internal_Nodes_On_The_Way(tree, first);
  const std::vector<int64_t> from_last = Internal_Nodes_On_The_Way(tree, last);
  return {.sides = Sides_Away_From_A_Tip(size) + from_first[last->num],
          .spares = std::max(std::ranges::max(from_first), std::ranges::max(from_last))};
}

// A search, which makes every side current, has the spares of a length pass or of a quartet. A
// mere evaluation makes every side current too, since the tree is scored both ways, but needs no
// spares. A fit of the parameters alone scores its models on profiles, and computes no side until
// the tree is scored from its first tip at the end.
static SidesInUse Sides_Used_By(const Tree* tree, const Dimensions& size,
                                bool same_tree_each_time) {
  const Optimiz* optim = tree->mod->optim;
  if (optim->est_topology) {
    return {size.internal_sides, std::max(Longest_Path(tree), SPARES_OF_A_QUARTET)};
  }
  if (!Fits_Free_Parameters(optim)) return {size.internal_sides, 0};
  const SidesInUse fit =
      optim->est_br_len ? Sides_Of_A_Fit(tree, size) : SidesInUse{Sides_Away_From_A_Tip(size), 0};
  // Trees that differ fill other sides of the arrays that they share.
  return same_tree_each_time ? fit : SidesInUse{size.internal_sides, fit.spares};
}

// Partials for every class and state of every column.
static int64_t Partials_Bytes(const Dimensions& size) {
  return In_Arena(size.columns * size.classes * size.states, BYTES<double>);
}

// The scaling powers of each class and column.
static int64_t Scale_Bytes(const Dimensions& size) {
  return In_Arena(size.columns * size.classes, BYTES<int32_t>);
}

// A spare side has partials and scales of its own.
static int64_t Sides_Bytes(const SidesInUse& in_use, const Dimensions& size) {
  return in_use.sides * Partials_Bytes(size) +
         in_use.spares * (Partials_Bytes(size) + Scale_Bytes(size));
}

// A record that is a block of its own, with the word before it that the allocator keeps.
template <typename T>
constexpr int64_t HEAP_BLOCK = BYTES<T> + BYTES<size_t>;

static int64_t Node_And_Edge_Records(const Dimensions& size) {
  return size.nodes * HEAP_BLOCK<Node> + size.edges * HEAP_BLOCK<Edge>;
}

// The record of each taxon, with its characters at each pattern and a flag for ambiguity.
static int64_t Alignment_Bytes(const Dimensions& size) {
  return size.taxa * (BYTES<Seq> + size.patterns * (BYTES<char> + BYTES<short>));
}

// The small blocks that a prepared tree holds: the records of its nodes and edges, with the
// direction table, the NNI and SPR records, and the records that hold the arrays of each edge:
// its matrices, and the partials or codes and the Fitch sets of either side.
static int64_t Prepared_Tree_Records(const Dimensions& size) {
  return Node_And_Edge_Records(size) + size.nodes * BYTES<WalkPlace> +
         size.edges *
             (HEAP_BLOCK<NniRecord> + HEAP_BLOCK<SprMove> + 5 * HEAP_BLOCK<Stamped<double>>);
}

// The arrays that a prepared tree holds from the start, whatever is done with it: a scale for
// every side at an internal node, the character codes of each tip or its own partials, the
// transition matrices, the parsimony arrays and what the kernels work in.
static int64_t Prepared_Tree_Arrays(const Tree* tree, const Dimensions& size) {
  const Optimiz* optim = tree->mod->optim;
  const int64_t scales = size.internal_sides * Scale_Bytes(size);
  const int64_t tips =
      size.taxa * (optim->double_tip_lk ? Partials_Bytes(size) : In_Arena(size.columns, 1));
  // A transition matrix for each class at each edge.
  const int64_t matrices =
      size.edges * In_Arena(size.classes * size.states * size.states, BYTES<double>);
  // Fitch sets and steps at every side, and the costs of each state if parsimony is weighted.
  const int64_t parsimony = 2 * size.edges * static_cast<int64_t>(Pars_Bytes_Of_A_Side(tree));
  // The site values of each class, and the terms and scratch of the kernels, which grow with the
  // classes.
  const int64_t most_terms = 1 + size.classes * (size.states - 1);
  const int64_t work =
      (2 + size.classes) * size.patterns * BYTES<double> +
      In_Arena((most_terms + 1) * size.columns, BYTES<double>) +
      In_Arena(static_cast<int64_t>(Scratch_Size(size.states, size.classes)), BYTES<double>);
  return scales + tips + matrices + parsimony + work;
}

// A parameter search joins at most two profiles into each column of each edge.
static int64_t Profiles_Bytes(const Tree* tree, const Dimensions& size) {
  if (!Fits_Free_Parameters(tree->mod->optim)) return 0;
  return size.edges * size.columns * BYTES<ProfileSources>;
}

// The matrix of distances, with those of the shares of differences.
static int64_t Distances_Bytes(const Dimensions& size) {
  return 3 * size.taxa * size.taxa * BYTES<double>;
}

// The patterns were told apart with a tree of the characters of each column, as read, that has a
// node for each taxon in each pattern at most, and with the compressed alignment growing as it
// went. The allocator keeps what they let go for the small blocks that come after, so that every
// phase holds at least as much of them as it did.
static int64_t Left_By_Compression(const Tree* tree, const Dimensions& size) {
  const int64_t read = size.taxa * tree->cseq->n_sites * BYTES<char>;
  const int64_t prefix_tree = size.taxa * size.patterns * HEAP_BLOCK<Pnode>;
  return read + prefix_tree + 2 * Alignment_Bytes(size);
}

// What one phase of the run holds: its arrays, and its small blocks, which take up what the
// compression left first.
static int64_t Phase_Bytes(const Tree* tree, const Dimensions& size, int64_t small_blocks,
                           int64_t arrays) {
  return arrays + std::max(small_blocks, Left_By_Compression(tree, size));
}

// The analysis of the start: a start from distances keeps their matrices while it is searched.
static int64_t Analysis_Bytes(const Tree* tree, const Dimensions& size) {
  const int64_t small_blocks = Alignment_Bytes(size) + Prepared_Tree_Records(size) +
                               Profiles_Bytes(tree, size) +
                               (tree->dist_mat ? Distances_Bytes(size) : 0);
  const int64_t arrays =
      Prepared_Tree_Arrays(tree, size) + Sides_Bytes(Sides_Used_By(tree, size, true), size);
  return Phase_Bytes(tree, size, small_blocks, arrays);
}

// Lengths fitted to distances have held them, before the tree had any array.
static int64_t Fit_To_Distances_Bytes(const Tree* tree, const Dimensions& size) {
  if (!tree->lengths_from_distances) return 0;
  return Phase_Bytes(
      tree, size, Alignment_Bytes(size) + Node_And_Edge_Records(size) + Distances_Bytes(size), 0);
}

// The bootstrap prepares the tree that it supports, lists the tips on either side of its every
// edge, with their names, and analyses each replicate on its arrays, from a copy of the alignment.
// A replicate from distances keeps them while its own tips are listed; one on a user tree without
// lengths lets them go before.
static int64_t Bootstrap_Bytes(const Tree* tree, const Dimensions& size) {
  const bool on_a_user_tree = tree->options->start_tree_kind == START_TREE_USER;
  const int64_t listed_tips = size.edges * size.taxa * (BYTES<Node*> + BYTES<const char*>);
  const int64_t replicate =
      on_a_user_tree
          ? std::max(listed_tips, tree->lengths_from_distances ? Distances_Bytes(size) : 0)
          : listed_tips + Distances_Bytes(size);
  const int64_t small_blocks = 2 * Alignment_Bytes(size) + Prepared_Tree_Records(size) +
                               Node_And_Edge_Records(size) + Profiles_Bytes(tree, size) +
                               listed_tips + replicate;
  const int64_t arrays = Prepared_Tree_Arrays(tree, size) +
                         Sides_Bytes(Sides_Used_By(tree, size, on_a_user_tree), size);
  return Phase_Bytes(tree, size, small_blocks, arrays);
}

// The aLRT prepares the best tree anew, makes every side current and tests each quartet.
static int64_t ALRT_Bytes(const Tree* tree, const Dimensions& size) {
  const int64_t arrays = Prepared_Tree_Arrays(tree, size) +
                         Sides_Bytes({size.internal_sides, SPARES_OF_A_QUARTET}, size);
  return Phase_Bytes(tree, size, Alignment_Bytes(size) + Prepared_Tree_Records(size), arrays);
}

static int64_t Supports_Bytes(const Tree* tree, const Dimensions& size) {
  if (tree->mod->bootstrap > 0) return Bootstrap_Bytes(tree, size);
  if (tree->options->alrt_kind != ALRT_NONE) return ALRT_Bytes(tree, size);
  return 0;
}

// The bytes that a run on the tree holds at its peak: those of the phase that holds most, since
// each lets go of its arrays before the next begins. The rest is small beside these.
static int64_t Estimated_Bytes(const Tree* tree) {
  const Dimensions size = Dimensions_Of(tree);
  return std::max(
      {Fit_To_Distances_Bytes(tree, size), Analysis_Bytes(tree, size), Supports_Bytes(tree, size)});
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
