// An unrooted binary tree: its nodes, its edges, and the arrays that hang off them.
//
// With n taxa, nodes 0 to n - 1 are the tips and n to 2n - 3 the internal nodes. A tip has its one
// neighbour in slot 0, and is always the `rght` end of its edge.
#pragma once

#include <array>
#include <cstdint>
#include <ctime>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/alignment/cseq.h"
#include "core/base/arena.h"
#include "core/base/limits.h"
#include "core/base/stamped.h"
#include "core/settings/input.h"
#include "core/tree/direction_table.h"

struct Edge;
struct Mat;
struct Node;

// Records of the layers above, which make and release them.
struct LkWorkspace;
struct Rates;
struct SprMove;
struct Triplet;

constexpr int N_SLOTS = 3;
constexpr int NO_SLOT = -1;

enum TaxFlag { TAX_UNSET = -1, TAX_INTERNAL, TAX_TIP };

using TipLists = std::array<std::vector<Node*>, N_SLOTS>;  // one for each slot

struct Node {
  int num = 0;  // index in the tree's nodes
  TaxFlag tax = TAX_UNSET;
  std::array<Node*, N_SLOTS> v = {};  // neighbours
  std::array<Edge*, N_SLOTS> b = {};  // b[k] leads to v[k]
  // Only carries lengths into edges being connected; from then on the edge's length holds.
  std::array<double, N_SLOTS> branch_len = {};
  std::string name;

  // The tips beyond each neighbour, once they have been listed. Two trees may share the lists.
  std::shared_ptr<TipLists> reach_tips;

  // Bipartitions: the tips on this node's side of each edge, and their names in sorted order.
  TipLists side_tips;
  std::array<std::vector<const char*>, N_SLOTS> side_tip_names;
  bool is_common = true;  // the tip takes part in comparisons

  // The rooted view.
  Node* ancestor = nullptr;
  double root_dist = 0.0;
};

// The topologies around an internal edge, by which of its four neighbours change places.
enum NniConfig { NNI_CONF_KEEP, NNI_CONF_V2_V3, NNI_CONF_V2_V4, N_NNI_CONFIGS };

// The outcome of testing the interchanges at an edge.
struct NniRecord {
  Node* left = nullptr;
  Node* rght = nullptr;
  Edge* edge = nullptr;
  double score = 1.0;  // negative when an interchange is better than the present topology
  double len_init = LEN_UNSET, lk_init = 0.0;
  double lk0 = LNL_UNSET, lk1 = LNL_UNSET, lk2 = LNL_UNSET;
  double len0 = LEN_UNSET, len1 = LEN_UNSET, len2 = LEN_UNSET;
  NniConfig best_config = NNI_CONF_KEEP;
  double best_len = LEN_UNSET;
  // The arguments of the Swap that makes best_config.
  Node *swap_a = nullptr, *swap_b = nullptr, *swap_c = nullptr, *swap_d = nullptr;
};

struct Edge {
  int num = 0;  // index in the tree's edges
  Node* left = nullptr;
  Node* rght = nullptr;
  int left_dir = 0, rght_dir = 0;  // the slot of each end that holds the other
  int dir_v1 = 0, dir_v2 = 0;      // the two other slots of left
  int dir_v3 = 0, dir_v4 = 0;      // the two other slots of rght
  double length = 0.0;
  double saved_length = 0.0;
  bool collapsed = false;  // counts as having length 0

  // The arrays of the two sides, to be reached through Side_At (sides.h). They belong to model/,
  // and a bootstrap replicate borrows those of the main tree.
  Stamped<double>* left_partials = nullptr;
  Stamped<double>* rght_partials = nullptr;
  int32_t* left_scale = nullptr;
  int32_t* rght_scale = nullptr;
  Stamped<uint8_t>* left_tip_vec = nullptr;
  Stamped<uint8_t>* rght_tip_vec = nullptr;
  Stamped<uint32_t>* left_ui = nullptr;
  Stamped<uint32_t>* rght_ui = nullptr;
  int* left_steps = nullptr;
  int* rght_steps = nullptr;
  Stamped<int>* left_p_pars = nullptr;
  Stamped<int>* rght_p_pars = nullptr;

  Stamped<double>* pmat = nullptr;  // [class][from][to]
  NniRecord* nni_rec = nullptr;

  int boot_count = 0;  // replicates that hold this bipartition
  double support = 0.0;
  double alrt_stat = 0.0;
  std::vector<std::string> labels;

  // [k] = sites at which the side holds k + 1 states.
  std::vector<int> left_diversity, rght_diversity;

  // For the candidate-list SPR search: distances from a start edge, and sizes to hold to a bound.
  double len_dist = 0.0;
  int topo_dist = 0;
  int left_side_count = 0, rght_side_count = 0;
};

// Where a drawing puts the nodes, in points.
struct Tdraw {
  std::vector<int> node_x, node_y;  // by node number
  int page_w = 0, page_h = 0;
  int box_w = 0;  // the page width less the room for the longest name
  double max_root_dist = 0.0;
};

struct Tree {
  int n_taxa = 0;
  std::vector<Node*> nodes;  // owned
  std::vector<Edge*> edges;  // owned
  int next_edge = 0;         // the edge to take next while the tree is being connected
  bool has_lengths = false;  // the text it was read from gave at least one
  bool has_bip = false;
  // [i][j] = the slot of node i that leads toward node j, as of the last Fill_Dir_Table.
  DirTable dir_table;

  // What the tree is scored on. Not owned.
  Model* mod = nullptr;
  Cseq* cseq = nullptr;
  Input* options = nullptr;
  int n_patterns = -1;

  // Likelihood.
  bool two_pass = false;  // a whole-tree evaluation makes both sides of every edge current
  double c_lnL = LNL_UNSET;
  double unconstrained_lnL = 0.0;
  std::vector<double> log_site_lk;                     // of one site of each pattern
  std::vector<double> pattern_lnL;                     // the same times the pattern's weight
  std::vector<std::vector<double>> class_log_site_lk;  // [rate class][pattern]
  std::array<std::vector<double>, N_NNI_CONFIGS> nni_site_lnL;  // [configuration][site]
  int cur_pattern = 0;            // for the routines that score a single pattern
  double pattern_fraction = 1.0;  // share of the patterns that a debug dump lists
  long n_lk_calls = 0, n_edge_lk_calls = 0;
  LkWorkspace* lk_workspace = nullptr;
  Triplet* triplet = nullptr;
  Rates* rates = nullptr;

  // Parsimony.
  int c_pars = 0;
  std::vector<int> pattern_pars;
  std::vector<int> step_matrix;  // [from][to]
  Arena pars_memory;

  // Searching.
  Mat* dist_mat = nullptr;              // the matrix it was built from, if any
  bool lengths_from_distances = false;  // fitted to a matrix that it has since let go
  bool topo_locked = false;             // it carries supports, so no search may change it
  double search_best_lnL = LNL_UNSET;
  int search_best_pars = 100000;
  int n_swap = 0;
  std::vector<SprMove*> spr_moves;  // n_spr_moves ranked entries, then a work record
  int n_spr_moves = 0;
  SprMove* best_move = nullptr;
  std::vector<Node*> path_nodes;  // the walk from the prune point, up to path_depth
  int path_depth = 0;
  int n_spr_tested = 0, n_spr_accepted = 0;
  bool in_spr_search = false;

  // Reporting.
  bool write_boot = false, write_support = false, write_labels = true;
  double tree_size = 0.0;
  time_t start_time = 0, progress_time = 0;

  // The rooted view, laid over root_edge.
  Node* root_node = nullptr;  // owned, but not among the nodes
  Edge* root_edge = nullptr;
  double root_pos = -1.0;    // share of root_edge on its left side; -1 for the middle
  Tdraw* drawing = nullptr;  // owned
};

constexpr int Node_Count(int n_taxa) { return 2 * n_taxa - 2; }
constexpr int Edge_Count(int n_taxa) { return 2 * n_taxa - 3; }

inline const std::vector<Edge*>& Edges(const Tree* tree) { return tree->edges; }
inline std::span<Node* const> Tips(const Tree* tree) {
  return std::span(tree->nodes).first(tree->n_taxa);
}
inline std::span<Node* const> Internal_Nodes(const Tree* tree) {
  return std::span(tree->nodes).subspan(tree->n_taxa);
}

inline bool Is_Tip(const Node* node) { return node->tax != TAX_INTERNAL; }
inline bool Is_Internal(const Edge* edge) { return !Is_Tip(edge->left) && !Is_Tip(edge->rght); }

inline Node* Other_End(const Edge* edge, const Node* end) {
  return end == edge->left ? edge->rght : edge->left;
}

// The first slot of `node` that holds `neighbour`, or NO_SLOT.
inline int Slot_Of(const Node* node, const Node* neighbour) {
  for (int slot = 0; slot < N_SLOTS; ++slot) {
    if (node->v[slot] == neighbour) return slot;
  }
  return NO_SLOT;
}

// The edge between two neighbours.
inline Edge* Edge_Between(const Node* node, const Node* neighbour) {
  return node->b[Slot_Of(node, neighbour)];
}

// The two slots other than `slot`, in ascending order.
constexpr std::array<int, 2> Other_Slots(int slot) {
  return {slot == 0 ? 1 : 0, slot == 2 ? 1 : 2};
}

// The two slots of an internal node that do not lead to its neighbour `parent`, in ascending order.
inline std::array<int, 2> Slots_Away_From(const Node* node, const Node* parent) {
  return Other_Slots(Slot_Of(node, parent));
}
