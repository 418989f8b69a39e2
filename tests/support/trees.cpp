/*
 * Writes Newick texts of set or random shape, reads such texts into trees that free themselves,
 * and looks trees over. The walk and the checks rest on the same records: a node has three slots
 * for its neighbours, and an edge notes which slot it takes at either end.
 */
#include "support/trees.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "core/base/console.h"
#include "core/tree/newick_reader.h"
#include "core/tree/rooted_view.h"
#include "core/tree/walks.h"
#include "support/console.h"

OwnedTree Tree_From(std::string_view newick) {
  OwnedTree tree;
  Console_Output([&] { tree.reset(Read_Tree(newick)); });
  return tree;
}

std::string Random_Newick(int n_taxa, std::mt19937& random) {
  std::vector<std::string> parts;
  for (int taxon = 0; taxon < n_taxa; ++taxon) parts.push_back(Format("t%d", taxon));
  const auto join = [&](int count) {
    std::string list;
    while (count-- > 0) {
      std::swap(parts[random() % parts.size()], parts.back());
      // A length runs from 1/64 to 32/64, and ten decimals write it in full, as 1/64 is 0.015625.
      list += parts.back() + Format(":%.10f%c", (1 + random() % 32) / 64.0, count > 0 ? ',' : ')');
      parts.pop_back();
    }
    return '(' + list;
  };
  while (parts.size() > 3) parts.push_back(join(2));
  // Three parts must be left here, so n_taxa is at least 3.
  return join(3) + ';';
}

// Five tips give (((t0,t1),t2),t3,t4); with three branches at the top.
std::string Ladder_Newick(int n_taxa) {
  std::string text = std::string(n_taxa - 2, '(') + "t0";
  for (int taxon = 1; taxon < n_taxa - 2; ++taxon) text += Format(",t%d)", taxon);
  return text + Format(",t%d,t%d);", n_taxa - 2, n_taxa - 1);
}

std::string Cherry_Ladder_Newick(int n_taxa) {
  const int n_cherries = n_taxa / 2;
  const auto cherry = [](int index) { return Format("(t%d,t%d)", 2 * index, 2 * index + 1); };
  // Eight tips give (((t0,t1),(t2,t3)),(t4,t5),(t6,t7)); and fewer than six do not fit this
  // pattern.
  std::string text = std::string(n_cherries - 2, '(') + cherry(0);
  for (int index = 1; index < n_cherries - 2; ++index) text += "," + cherry(index) + ")";
  return text + "," + cherry(n_cherries - 2) + "," + cherry(n_cherries - 1) + ");";
}

Node* Tip_Named(const Tree* tree, std::string_view name) {
  // The name must belong to a tip, since the result of the search is dereferenced as it comes.
  return *std::ranges::find(Tips(tree), name, &Node::name);
}

static void Add_Steps(const Node* parent, const Node* node, const Tree* tree,
                      std::vector<Step>& steps) {
  steps.emplace_back(parent, node);
  For_Each_Child(parent, node, tree,
                 [&](const Node* child) { Add_Steps(node, child, tree, steps); });
}

std::vector<Step> Recursive_Steps(const Node* parent, const Node* node, const Tree* tree) {
  std::vector<Step> steps;
  Add_Steps(parent, node, tree, steps);
  return steps;
}

static void Expect_End_Holds(const Edge* edge, const Node* end, int slot, int first, int second) {
  // The slot of this edge and the two others must be 0, 1 and 2 in some order; the assertion
  // returns before a wrong slot is used as an index.
  ASSERT_THAT((std::array{slot, first, second}), testing::UnorderedElementsAre(0, 1, 2));
  EXPECT_EQ(end->v[slot], Other_End(edge, end));
  EXPECT_EQ(end->b[slot], edge);
}

void Expect_Well_Formed(const Tree* tree) {
  for (int num = 0; num < Node_Count(tree->n_taxa); ++num) {
    const Node* node = tree->nodes[num];
    EXPECT_EQ(node->num, num);
    EXPECT_EQ(Is_Tip(node), num < tree->n_taxa);
    // A tip keeps its neighbour in slot 0, so its first empty slot is 1.
    EXPECT_EQ(Slot_Of(node, nullptr), Is_Tip(node) ? 1 : NO_SLOT);
  }
  for (int num = 0; num < Edge_Count(tree->n_taxa); ++num) {
    const Edge* edge = tree->edges[num];
    EXPECT_EQ(edge->num, num);
    EXPECT_FALSE(Is_Tip(edge->left));
    Expect_End_Holds(edge, edge->left, edge->left_dir, edge->dir_v1, edge->dir_v2);
    Expect_End_Holds(edge, edge->rght, edge->rght_dir, edge->dir_v3, edge->dir_v4);
  }
  EXPECT_EQ(Get_Subtree_Size(tree->nodes[0], tree->nodes[0]->v[0]), tree->n_taxa - 1);
}
