/*
 * Builds trees from numbered nodes and edges, wires them, copies them and releases them. Making a
 * tree allocates unconnected records at indices equal to their numbers, and the copying code
 * depends on that match. Wiring needs the neighbour slots filled first: Lay_Edge then picks the
 * left and right ends, Make_Edge_Dirs enters the edge in both nodes, and next_edge says which edge
 * is used next. Copy_Tree translates pointers by number, so the target links only to its own
 * records.
 */
#include "core/tree/construction.h"

#include <tuple>
#include <utility>

#include "core/base/console.h"
#include "core/base/fatal.h"
#include "core/tree/subtree_walk.h"

constexpr ErrorCode ENDS_REVERSED = {"utilities", 701};
constexpr ErrorCode ENDS_NOT_NEIGHBOURS = {"utilities", 702};

void Init_Tree(Tree* tree, int n_taxa) {
  *tree = Tree();
  tree->n_taxa = n_taxa;
}

void Init_Node_Light(Node* node, int num) {
  *node = Node();
  node->num = num;
}

void Init_Edge_Light(Edge* edge, int num) {
  *edge = Edge();
  edge->num = num;
}

void Init_NNI(NniRecord* nni) { *nni = NniRecord(); }

Tree* Make_Tree(int n_taxa) {
  Tree* tree = new Tree;
  Init_Tree(tree, n_taxa);
  return tree;
}

Node* Make_Node_Light(int num) {
  Node* node = new Node;
  Init_Node_Light(node, num);
  return node;
}

// The ends are stored before Make_Edge_Dirs runs, so its check for reversed ends sees the new ones
// and an edge can be reused the other way round. A tip goes on the right, whichever argument it
// was. The length is read from `a` alone, and saved_length starts equal to it.
static void Lay_Edge(Edge* edge, Node* a, Node* d) {
  const int slot = Slot_Of(a, d);
  if (slot == NO_SLOT) Internal_Error(ENDS_NOT_NEIGHBOURS);
  edge->left = Is_Tip(a) ? d : a;
  edge->rght = Is_Tip(a) ? a : d;
  Make_Edge_Dirs(edge, edge->left, edge->rght);
  edge->length = edge->saved_length = Clamp_Length(a->branch_len[slot]);
}

Edge* Make_Edge_Light(Node* a, Node* d, int num) {
  Edge* edge = new Edge;
  Init_Edge_Light(edge, num);
  if (a) Lay_Edge(edge, a, d);
  return edge;
}

NniRecord* Make_NNI() {
  NniRecord* nni = new NniRecord;
  Init_NNI(nni);
  return nni;
}

void Make_Edge_NNI(Edge* edge) {
  edge->nni_rec = Make_NNI();
  edge->nni_rec->edge = edge;
  edge->nni_rec->left = edge->left;
  edge->nni_rec->rght = edge->rght;
}

Tree* Make_Tree_From_Scratch(int n_taxa, Cseq* cseq) {
  Tree* tree = Make_Tree(n_taxa);
  Make_All_Tree_Nodes(tree);
  Make_All_Tree_Edges(tree);
  Make_Tree_Path(tree);
  if (cseq) Copy_Tax_Names_To_Tip_Labels(tree, cseq);
  tree->cseq = cseq;
  return tree;
}

// Appends, so the node list must be empty for each number to equal its index. With 4 taxa, nodes 0
// to 3 are tips and the rest are internal.
void Make_All_Tree_Nodes(Tree* tree) {
  for (int num = 0; num < Node_Count(tree->n_taxa); ++num) {
    Node* node = Make_Node_Light(num);
    node->tax = num < tree->n_taxa ? TAX_TIP : TAX_INTERNAL;
    tree->nodes.push_back(node);
  }
}

void Make_All_Tree_Edges(Tree* tree) {
  for (int num = 0; num < Edge_Count(tree->n_taxa); ++num) {
    tree->edges.push_back(Make_Edge_Light(nullptr, nullptr, num));
  }
}

// The longest path runs between two tips through all n - 2 internal nodes, so n entries can hold
// it: 5 for 5 tips, 3 of the nodes being internal.
void Make_Tree_Path(Tree* tree) { tree->path_nodes.assign(tree->n_taxa, nullptr); }

void Copy_Seq_Names_To_Tip_Labels(Tree* tree, const Cseq* cseq) {
  for (int num = 0; num < tree->n_taxa; ++num) tree->nodes[num]->name = cseq->seqs[num].name;
}

void Copy_Tax_Names_To_Tip_Labels(Tree* tree, const Cseq* cseq) {
  Copy_Seq_Names_To_Tip_Labels(tree, cseq);
  for (int num = 0; num < tree->n_taxa; ++num) {
    tree->nodes[num]->tax = TAX_TIP;
    tree->nodes[num]->num = num;
  }
}

void Connect_Two_Nodes(Node* a, Node* d) {
  a->v[0] = d;
  d->v[0] = a;
}

// Returns the slot of `end` that now holds the edge, then its two other slots.
static std::tuple<int, int, int> Enter_Edge(Edge* edge, Node* end, const Node* other_end) {
  // An end that does not list the other has no slot for the edge, so the neighbours must be linked
  // first. Slot 1 gives {1, 0, 2}.
  const int slot = Slot_Of(end, other_end);
  if (slot == NO_SLOT) Internal_Error(ENDS_NOT_NEIGHBOURS);
  end->b[slot] = edge;
  const auto [first, second] = Other_Slots(slot);
  return {slot, first, second};
}

void Make_Edge_Dirs(Edge* edge, Node* left, Node* rght) {
  if (left == edge->rght || rght == edge->left) {
    Tazro_Printf("\n. a->num = %3d ; d->num = %3d", left->num, rght->num);
    Internal_Error(ENDS_REVERSED);
  }
  std::tie(edge->left_dir, edge->dir_v1, edge->dir_v2) = Enter_Edge(edge, left, rght);
  std::tie(edge->rght_dir, edge->dir_v3, edge->dir_v4) = Enter_Edge(edge, rght, left);
}

void Connect_One_Edge_To_Two_Nodes(Node* a, Node* d, Edge* edge, Tree* tree) {
  edge->num = tree->next_edge;
  Lay_Edge(edge, a, d);
}

static void Connect_Next_Edge(Node* a, Node* d, Tree* tree) {
  Connect_One_Edge_To_Two_Nodes(a, d, tree->edges[tree->next_edge], tree);
  ++tree->next_edge;
}

void Connect_Edges_To_Nodes_Recur(Node* a, Node* d, Tree* tree) {
  Connect_Next_Edge(a, d, tree);
  Pre_Order_Steps(a, d, [&](Node* from, Node* to) { Connect_Next_Edge(from, to, tree); });
}

void Clean_Tree_Connections(Tree* tree) {
  for (Node* node : tree->nodes) {
    node->v.fill(nullptr);
    node->b.fill(nullptr);
  }
}

static void Copy_Node(const Node* from, Tree* target) {
  Node* to = target->nodes[from->num];
  for (int slot = 0; slot < N_SLOTS; ++slot) {
    const Node* neighbour = from->v[slot];
    // Neighbours and edges are looked up by number in the target, so both trees must number theirs
    // by index. A slot that is empty in the source is emptied in the target too, but its
    // branch_len stays.
    to->v[slot] = neighbour ? target->nodes[neighbour->num] : nullptr;
    to->b[slot] = neighbour ? target->edges[from->b[slot]->num] : nullptr;
    if (neighbour) to->branch_len[slot] = from->branch_len[slot];
  }
  if (Is_Tip(from)) {
    to->tax = TAX_TIP;
    to->name = from->name;
  }
}

static void Copy_Edge(const Edge* from, Tree* target) {
  Edge* to = target->edges[from->num];
  to->left = target->nodes[from->left->num];
  to->rght = target->nodes[from->rght->num];
  // The slots are copied, not worked out again, so an order set by Update_Dirs survives the copy.
  to->left_dir = from->left_dir;
  to->rght_dir = from->rght_dir;
  to->dir_v1 = from->dir_v1;
  to->dir_v2 = from->dir_v2;
  to->dir_v3 = from->dir_v3;
  to->dir_v4 = from->dir_v4;
  to->length = from->length;
}

void Copy_Tree(const Tree* source, Tree* target) {
  for (const Node* node : source->nodes) Copy_Node(node, target);
  for (const Edge* edge : Edges(source)) Copy_Edge(edge, target);
  target->next_edge = 0;
}

void Free_Node(Node* node) { delete node; }

void Free_Edge(Edge* edge) { delete edge; }

void Free_All_Nodes_Light(Tree* tree) {
  for (Node*& node : tree->nodes) Free_Node(std::exchange(node, nullptr));
}

void Free_All_Edges_Light(Tree* tree) {
  for (Edge*& edge : tree->edges) Free_Edge(std::exchange(edge, nullptr));
}

void Free_Tree(Tree* tree) {
  Free_All_Edges_Light(tree);
  Free_All_Nodes_Light(tree);
  // The root is deleted apart from the list, so root_node must not also be an entry of `nodes`, or
  // it would be deleted twice.
  Free_Node(tree->root_node);
  delete tree->drawing;
  delete tree;
}
