// The steps of the Newick reader, for code that takes them one at a time.
//
// Read_Tree takes them all in one pass. Code that builds a tree in its own order is given the text
// of a node, as Sub_Trees leaves it in `core` (a name, or a list with the text that follows it).
// The node is the member of a list that the tree's text writes just so, whether the text given is a
// view of the tree's text or a copy: names are unique, so there is one such member at most. A text
// that the tree's text does not hold, such as "(a,b)" written for two subtrees joined into one,
// stands for a node without labels or length, whose members are looked for in the tree's text in
// their turn. Subtrees that Clean_Multifurcation or Unroot_Tree have joined have no text of their
// own: R_rtree also takes them as they are.
#pragma once

#include <string_view>
#include <unordered_set>
#include <vector>

#include "core/tree/newick_text.h"
#include "core/tree/tree.h"

// A tree in the course of being read.
struct GrowingTree {
  Tree* tree;
  int next_tip;
  int next_inner;
  std::unordered_set<std::string_view> tip_names;
};

// Adds the whole of `top` under `top_parent`, each node before its children.
void R_rtree(const NewickText& newick, const Subtree& top, Node* top_parent, GrowingTree& growing);

// Names a tip. Refuses a name that is too long, or that another tip has.
void Read_Node_Name(Node* tip, std::string_view name, GrowingTree& growing);

// Adds the labels, each written after a "#", to those of the edge, and says which they are.
void Read_Branch_Label(std::string_view labels, Edge* edge);

// The same steps, given the whole `text` of the tree and the text of a node.

// Adds the node and all beyond it under `parent`, in a tree that has all its nodes and edges.
// `n_inner` and `n_tips` count the inner nodes and the tips read so far, the outermost node aside:
// the next inner node is number n_taxa + 1 + n_inner, and the next tip number n_tips.
void R_rtree(std::string_view text, std::string_view node_text, Node* parent, Tree* tree,
             int* n_inner, int* n_tips);

// The same for a subtree as Sub_Trees, Clean_Multifurcation and Unroot_Tree leave it. Only its text
// and its joined members are read: labels and lengths are those that the tree's text writes.
void R_rtree(std::string_view text, const Subtree& node, Node* parent, Tree* tree, int* n_inner,
             int* n_tips);

// Gives `edge` the labels written after the node, in place of any that it had.
void Read_Branch_Label(std::string_view node_text, std::string_view text, Edge* edge);

// Gives the edge at next_edge the length written after the node and its labels, if there is one,
// as it is written: Connect_One_Edge_To_Two_Nodes brings it within bounds.
void Read_Branch_Length(std::string_view node_text, std::string_view text, Tree* tree);

// Names the tip after its text, which ends at its first "#" when the edge at next_edge has labels.
void Read_Node_Name(Node* tip, std::string_view node_text, Tree* tree);

// The members of a list, as Sub_Trees gives them, and their number in `count`. The text of a tip
// has none, and the count 1.
std::vector<Subtree> Sub_Trees(std::string_view node_text, int* count);

// The position of the ")" that closes the "(" at `position`, in a text that begins with the "(" of
// a tree or of a list; npos when no "(" of that tree stands at `position`.
size_t Next_Par(std::string_view text, size_t position);

// Clean_Multifurcation, for callers that also pass the number of subtrees, which is the size of the
// list.
inline void Clean_Multifurcation(std::vector<Subtree>& subtrees, size_t, size_t wanted) {
  Clean_Multifurcation(subtrees, wanted);
}

// Unroot_Tree, for callers that do not pass the scanned text: the subtree that it opens is scanned
// on its own, and the one that is left keeps the length written after it. (Read_Tree gives that
// branch both branches of the root, which a reversible model cannot tell from one.)
void Unroot_Tree(std::vector<Subtree>& subtrees);
