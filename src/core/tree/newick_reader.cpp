/*
 * Turns Newick text into an unrooted tree. Read_Tree_File cuts the text of one tree out of a
 * stream; Read_Tree counts its tips, allocates the nodes and edges up front, and hangs the outer
 * subtrees on a central node. R_rtree works through each subtree, and Add_Node takes tips, inner
 * nodes and edges from running counters, so their numbers follow the order of reading.
 */
#include "core/tree/newick_reader.h"

#include <algorithm>
#include <string>
#include <unordered_set>
#include <utility>

#include "core/base/console.h"
#include "core/tree/construction.h"
#include "core/tree/newick_steps.h"
#include "core/tree/newick_text.h"
#include "core/tree/newick_writer.h"

constexpr int MIN_TIPS = 3;
constexpr size_t N_CHILDREN = N_SLOTS - 1;

static void Check_Fits(const char* what, std::string_view text, size_t field_size) {
  if (text.size() < field_size) return;
  Refuse_Tree(Format("the %s that starts with '%.20s' has more than %zu characters", what,
                     std::string(text).c_str(), field_size - 1));
}

static void Announce_Labels(const Edge* edge) {
  std::string list;
  for (const std::string& label : edge->labels) list += "'" + label + "' ";
  Tazro_Printf("\n. Found %s %son edge %3d.", edge->labels.size() == 1 ? "label" : "labels",
               list.c_str(), edge->num);
}

void Read_Branch_Label(std::string_view labels, Edge* edge) {
  if (labels.empty()) return;
  // Each pass drops a '#' and takes the text up to the next one: "#a#b" gives a, then b. The text
  // must start with '#', as its first character is dropped unread.
  while (!labels.empty()) {
    labels.remove_prefix(1);
    const std::string_view label = labels.substr(0, labels.find('#'));
    // Whatever has been written must be readable again.
    if (!Is_Label_Count(label)) Check_Fits("label", label, LABEL_BUF_LEN);
    edge->labels.emplace_back(label);
    labels.remove_prefix(label.size());
  }
  Announce_Labels(edge);
}

void Read_Node_Name(Node* tip, std::string_view name, GrowingTree& growing) {
  Check_Fits("name", name, NAME_BUF_LEN);
  tip->name = name;
  if (!growing.tip_names.insert(name).second) {
    Refuse_Tree(Format("the name '%s' is used twice", tip->name.c_str()));
  }
}

// Hangs the top node of `subtree` on the first free slot of `parent`, by the next edge.
static Node* Add_Node(const Subtree& subtree, Node* parent, GrowingTree& growing) {
  Tree* tree = growing.tree;
  Node* node = tree->nodes[Is_Tip(subtree) ? growing.next_tip++ : growing.next_inner++];
  if (Is_Tip(node)) Read_Node_Name(node, subtree.core, growing);

  const int slot = Slot_Of(parent, nullptr);
  parent->v[slot] = node;
  node->v[0] = parent;
  // Set before the edge is connected, because the connection reads the parent's branch_len and
  // clamps it. A missing length counts as 0 and leaves has_lengths alone.
  parent->branch_len[slot] = node->branch_len[0] = subtree.length.value_or(0.0);
  if (subtree.length) tree->has_lengths = true;

  Edge* edge = tree->edges[tree->next_edge];
  Connect_One_Edge_To_Two_Nodes(parent, node, edge, tree);
  ++tree->next_edge;
  Read_Branch_Label(subtree.labels, edge);
  return node;
}

// It keeps a stack of its own because the depth is up to the file.
void R_rtree(const NewickText& newick, const Subtree& top, Node* top_parent, GrowingTree& growing) {
  std::vector<std::pair<Subtree, Node*>> pending = {{top, top_parent}};
  while (!pending.empty()) {
    const auto [subtree, parent] = std::move(pending.back());
    pending.pop_back();
    if (Is_Tip(subtree)) {
      Add_Node(subtree, parent, growing);
      continue;
    }
    // Split first: the tree has no record to spare for a node that turns out to have one child.
    std::vector<Subtree> children = Sub_Trees(newick, subtree);
    Clean_Multifurcation(children, N_CHILDREN);
    Node* node = Add_Node(subtree, parent, growing);
    // The second child is pushed first so that the first is popped next and finished with its
    // whole subtree, which numbers the tips in the order of the children.
    pending.emplace_back(std::move(children[1]), node);
    pending.emplace_back(std::move(children[0]), node);
  }
}

static std::vector<Subtree> Outermost_Subtrees(const NewickText& newick) {
  Subtree whole;
  whole.core = newick.text;
  std::vector<Subtree> subtrees = Sub_Trees(newick, whole);
  Clean_Multifurcation(subtrees, N_SLOTS);
  // The central node has three slots to fill, so a root with only two branches needs this further
  // step.
  if (subtrees.size() < N_SLOTS) Unroot_Tree(newick, subtrees);
  return subtrees;
}

Tree* Read_Tree(std::string_view text) {
  const NewickText newick = Scan_Newick(text);
  const int n_taxa = static_cast<int>(std::ranges::count(newick.text, ',')) + 1;
  if (n_taxa < MIN_TIPS) Refuse_Tree("it has fewer than three tips");
  const std::vector<Subtree> subtrees = Outermost_Subtrees(newick);

  Tree* tree = Make_Tree_From_Scratch(n_taxa, nullptr);
  // Node n_taxa is the centre, so the next inner node is n_taxa + 1. For (A,B,(C,D)), 3 commas
  // make 4 tips, the centre is node 4, and the parent of C and D is node 5.
  GrowingTree growing = {.tree = tree, .next_tip = 0, .next_inner = n_taxa + 1, .tip_names = {}};
  for (const Subtree& subtree : subtrees) R_rtree(newick, subtree, tree->nodes[n_taxa], growing);
  return tree;
}

static bool Is_Spacing(int character) {
  return character == ' ' || character == '\t' || character == '\r' || character == '\n';
}

Tree* Read_Tree_File(FILE* stream) {
  int character = std::getc(stream);
  for (; character != '('; character = std::getc(stream)) {
    if (character == EOF || character == NON_TEXT_BYTE) return nullptr;
  }
  std::string text;
  // The ';' is read but not kept, so another call continues with the next tree. Spacing is dropped
  // wherever it stands, and the end of the stream also ends the text.
  for (; character != ';' && character != EOF; character = std::getc(stream)) {
    if (!Is_Spacing(character)) text += static_cast<char>(character);
  }
  return Read_Tree(text);
}
