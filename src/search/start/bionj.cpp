/*
 * Builds a BioNJ tree from the matrix, or measures the edges of a tree that already has its shape.
 * In both cases Join_Slots does the arithmetic, and the code here keeps track of what each slot
 * stands for: slot_node when building, a stack of slots when walking a given tree. Building takes
 * nodes and edges in order from next_inner_num and next_edge.
 */
#include "search/start/bionj.h"

#include "core/tree/construction.h"
#include "core/tree/subtree_walk.h"

static Node* Next_Inner_Node(const Mat* mat) {
  Node* node = mat->nj_tree->nodes[mat->next_inner_num];
  node->num = mat->next_inner_num;
  return node;
}

// Slot 0 of a node leads to the node that it was joined into.
static void Link(Node* parent, int slot, Node* child) {
  parent->v[slot] = child;
  child->v[0] = parent;
}

static void Add_Edge(Tree* tree, Node* parent, int slot, double length) {
  Edge* edge = tree->edges[tree->next_edge];
  Connect_One_Edge_To_Two_Nodes(parent, parent->v[slot], edge, tree);
  ++tree->next_edge;
  edge->length = length;
}

void Update_Tree(Mat* mat, const Join& join) {
  Node* parent = Next_Inner_Node(mat);
  Link(parent, 1, mat->slot_node[join.x]);
  Link(parent, 2, mat->slot_node[join.y]);
  for (const auto& [slot, length] : {std::pair(1, join.length_x), std::pair(2, join.length_y)}) {
    Add_Edge(mat->nj_tree, parent, slot, length);
    parent->branch_len[slot] = parent->v[slot]->branch_len[0] = length;
  }
  // Only now may slot x change hands, since the links above needed its old node.
  mat->slot_node[join.x] = parent;
  ++mat->next_inner_num;
}

void Finish(Mat* mat) {
  const std::vector<int> last = Active_Slots(mat);
  Node* centre = Next_Inner_Node(mat);
  for (int slot = 0; slot < N_SLOTS; ++slot) Link(centre, slot, mat->slot_node[last[slot]]);
  for (int slot = 0; slot < N_SLOTS; ++slot) {
    const auto [first, second] = Other_Slots(slot);
    const int a = last[slot], b = last[first], c = last[second];
    // Three distances fix three lengths: with ab = 3, ac = 4 and bc = 5, the edge to a gets (3 + 4
    // - 5) / 2 = 1.
    Add_Edge(mat->nj_tree, centre, slot, (Dist(mat, a, b) + Dist(mat, a, c) - Dist(mat, b, c)) / 2);
  }
}

void Bionj(Mat* mat) {
  Tree* tree = mat->nj_tree;
  Clean_Tree_Connections(tree);
  tree->next_edge = 0;
  // Slot i starts out as node i, so the tips must be the first n_taxa nodes.
  std::copy_n(tree->nodes.begin(), mat->n_taxa, mat->slot_node.begin());
  Compute_Sx(mat);
  while (mat->n_active > N_SLOTS) {
    const auto [x, y] = Best_Pair(mat);
    Update_Tree(mat, Join_Slots(mat, x, y));
  }
  Finish(mat);
}

// Joins the slots that stand for the two branches of `node` away from `from`, which are the last
// two of `standing`, and gives their edges the lengths of the join. Returns the joined slot.
static int Join_Branches(const Node* from, Node* node, std::vector<int>& standing, Mat* mat) {
  // The second branch was pushed last, so it comes off first, as y. The lengths land on the right
  // edges only if Slots_Away_From lists the branches in the order of the walk.
  const int y = standing.back();
  standing.pop_back();
  const int x = standing.back();
  standing.pop_back();
  const Join join = Join_Slots(mat, x, y);
  const auto [first, second] = Slots_Away_From(node, from);
  node->b[first]->length = join.length_x;
  node->b[second]->length = join.length_y;
  return x;
}

int Bionj_Br_Length_Post(const Node* from, Node* node, Mat* mat) {
  if (Is_Tip(node)) return node->num;
  Compute_Sx(mat);
  std::vector<int> standing;  // for each branch walked whose sibling is not yet
  Post_Order_Steps(from, node, [&](Node* parent, Node* child) {
    const int slot = Is_Tip(child) ? child->num : Join_Branches(parent, child, standing, mat);
    standing.push_back(slot);
  });
  return Join_Branches(from, node, standing, mat);
}

void Bionj_Br_Length(Mat* mat) {
  const Node* tip = mat->nj_tree->nodes[0];
  const int rest = Bionj_Br_Length_Post(tip, tip->v[0], mat);
  // With n taxa the walk makes n - 2 joins, the last of them among three active slots. That leaves
  // tip 0 and `rest`, whose distance is the one edge still to be set.
  tip->b[0]->length = Dist(mat, rest, tip->num);
}
