/*
 * Compares trees by the names on either side of their edges, which do not depend on how edges or
 * nodes are numbered. The same splits generate the alignment that marks each branch of TRUE_TREE.
 * The checks at the end set the scores held in a tree against those of a fresh copy.
 */
#include "support/searching.h"

#include <gtest/gtest.h>

#include "model/likelihood/likelihood.h"
#include "model/parsimony/parsimony.h"
#include "support/trees.h"

static Split Names_Beyond(const Node* parent, const Node* node) {
  if (Is_Tip(node)) return {node->name};
  Split names;
  for (int slot : Slots_Away_From(node, parent)) names.merge(Names_Beyond(node, node->v[slot]));
  return names;
}

Split Split_At(const Edge* edge) {
  // Sets compare by their smallest name first, and the sides share none, so the larger is the one
  // without the first name, whatever its size: {t2, ..., t7} wins over {t0, t1}.
  return std::max(Names_Beyond(edge->left, edge->rght), Names_Beyond(edge->rght, edge->left));
}

std::map<Split, double> Lengths_By_Split(const Tree* tree) {
  std::map<Split, double> lengths;
  for (const Edge* edge : Edges(tree)) lengths[Split_At(edge)] = edge->length;
  return lengths;
}

std::set<Split> Topology(const Tree* tree) {
  std::set<Split> splits;
  for (const Edge* edge : Edges(tree)) splits.insert(Split_At(edge));
  return splits;
}

// The temporary tree lives until the call returns, and the result holds only strings of its own.
std::set<Split> Topology(const std::string& newick) { return Topology(Tree_From(newick).get()); }

Edge* Edge_Around(const Tree* tree, const Split& names) {
  for (Edge* edge : Edges(tree)) {
    if (Names_Beyond(edge->left, edge->rght) == names) return edge;
    if (Names_Beyond(edge->rght, edge->left) == names) return edge;
  }
  return nullptr;
}

std::string Clear_Alignment() {
  std::vector<std::string> rows(8);
  for (const Split& split : Topology(TRUE_TREE)) {
    for (size_t taxon = 0; taxon < rows.size(); ++taxon) {
      // The two words differ at all six positions, so each of the 13 splits gets six sites that
      // mark it, followed by eight constant ones.
      rows[taxon] += split.contains("t" + std::to_string(taxon)) ? "GTACCG" : "ACGTAT";
      rows[taxon] += "AACCGGTT";
    }
  }
  return Phylip(rows);
}

ClearData::ClearData(const std::string& newick, const std::string& options)
    : Analysis(Clear_Alignment(), newick, options) {
  // The lengths must be set before the scores are computed from them.
  for (Edge* edge : Edges(tree)) edge->length = 0.05;
  Make_Current(tree);
}

void Make_Current(Tree* tree) {
  tree->search_best_lnL = Lk_With_All_Sides(tree);
  tree->search_best_pars = Pars(tree);
}

void Expect_Lk_Current(Tree* tree) {
  const double held = tree->c_lnL, fresh = Fresh_Lk(tree);
  EXPECT_NEAR(held, fresh, 1e-7);
  for (Edge* edge : Edges(tree)) {
    EXPECT_NEAR(Lk_At_Given_Edge(edge, tree), fresh, 1e-7) << "edge " << edge->num;
  }
  // Puts the score back as it was before the evaluations at the edges, so that the check leaves it
  // unchanged.
  tree->c_lnL = held;
}

void Expect_Pars_Current(Tree* tree) {
  const int fresh = Fresh_Pars(tree);
  EXPECT_EQ(tree->c_pars, fresh);
  for (Edge* edge : Edges(tree)) {
    EXPECT_EQ(Pars_At_Given_Edge(edge, tree), fresh) << "edge " << edge->num;
  }
}
