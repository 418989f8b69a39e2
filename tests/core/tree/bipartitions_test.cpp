/*
 * Checks the splits of the taxa that the edges of a tree make, and how two trees are compared by
 * them. List_Splits has to run on both trees before Compare_Bip, which leaves its result in the
 * boot_count of their edges. Names_Beyond and Split_Of work out the same splits slowly, by walking
 * the tree, to have something independent to compare with.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "core/tree/bipartition_queries.h"
#include "support/console.h"
#include "support/trees.h"

using Names = std::set<std::string>;

static void List_Splits(Tree* tree) {
  Alloc_Bip(tree);
  Get_Bip(tree->nodes[0], tree->nodes[0]->v[0], tree);
}

static OwnedTree Tree_With_Splits(std::string_view newick) {
  OwnedTree tree = Tree_From(newick);
  List_Splits(tree.get());
  return tree;
}

// Collects the tips on d's side of the edge between a and d, going on from d in the directions
// that do not lead back to a.
static Names Names_Beyond(const Node* a, const Node* d) {
  if (Is_Tip(d)) return {d->name};
  Names names;
  for (int slot : Slots_Away_From(d, a)) names.merge(Names_Beyond(d, d->v[slot]));
  return names;
}

// A set of both sides, so that two edges compare equal whichever end is called left.
static std::set<Names> Split_Of(const Edge* edge) {
  return {Names_Beyond(edge->left, edge->rght), Names_Beyond(edge->rght, edge->left)};
}

static void Expect_Counts_Of_Shared_Splits(const Tree* tree, const Tree* other) {
  for (const Edge* edge : Edges(tree)) {
    // A std::set runs in alphabetical order, so the names listed for an edge have to be sorted as
    // well.
    EXPECT_THAT(Left_Names(edge), testing::ElementsAreArray(Names_Beyond(edge->rght, edge->left)));
    EXPECT_THAT(Rght_Names(edge), testing::ElementsAreArray(Names_Beyond(edge->left, edge->rght)));
    const bool shared = std::ranges::count(Edges(other), Split_Of(edge), Split_Of) > 0;
    // An edge to a tip splits off one taxon in any tree that has it, so it is not counted even
    // though it is shared.
    EXPECT_EQ(edge->boot_count, shared && Is_Internal(edge));
  }
}

TEST(Bipartitions, CountsAgreeWithComparingSets) {
  std::mt19937 random(6);
  for (int round = 0; round < 200; ++round) {
    const int n_taxa = 4 + round % 5;
    const OwnedTree first = Tree_With_Splits(Random_Newick(n_taxa, random));
    const OwnedTree second = Tree_With_Splits(Random_Newick(n_taxa, random));
    Compare_Bip(first.get(), second.get());
    Expect_Counts_Of_Shared_Splits(first.get(), second.get());
    Expect_Counts_Of_Shared_Splits(second.get(), first.get());
  }
}

TEST(Bipartitions, TreesOfDifferentTaxaAreComparedOnTheCommonOnes) {
  const OwnedTree first = Tree_From("(X,A,(B,(C,D)));"), second = Tree_From("(B,(A,Y),(D,C));");
  // Without X and Y both trees part C and D from A and B, while the group of A and Y shrinks to A
  // alone, which is no split worth counting.
  Find_Common_Tips(first.get(), second.get());
  List_Splits(first.get());
  List_Splits(second.get());
  Compare_Bip(first.get(), second.get());
  EXPECT_EQ(Tip_Named(first.get(), "C")->v[0]->b[0]->boot_count, 1);
  EXPECT_EQ(Tip_Named(second.get(), "A")->v[0]->b[0]->boot_count, 0);
}

TEST(Bipartitions, ShortEdgesCanBeLeftOutOfAComparison) {
  const OwnedTree first = Tree_With_Splits("((A,B):1,(C,D):1,(E,F):1);");
  const OwnedTree second = Tree_With_Splits("((A,B):1,C,(D,(E,F):.1):1);");
  const auto distance = [&](double threshold) {
    return Compare_Bip_On_Existing_Edges(threshold, first.get(), second.get());
  };
  // The edge of length 0.1 is left out at a threshold of 0.1, so the second tree keeps two
  // internal edges. One of them, around A and B, is shared: 1 / 2 = 0.5.
  EXPECT_EQ(Console_Output([&] { EXPECT_EQ(distance(0.1), 0.5); }),
            "\n. rf= 1.000000 n_edges1=3 n_edges2=2");
  // No edge is longer than 1, and a comparison of no edges gives 0.
  Console_Output([&] { EXPECT_EQ(distance(1), 0); });
}

TEST(Bipartitions, AreFoundByNameAndSortedByDepth) {
  const OwnedTree tree = Tree_With_Splits("((B,A),C,(D,(E,F)));");
  EXPECT_EQ(Find_Bipartition(std::array{"A", "B", "C"}, tree.get()), 1);
  EXPECT_EQ(Find_Bipartition(std::array{"A", "C"}, tree.get()), 0);
  // The count limits the search to the first three names, so E is not looked at.
  EXPECT_EQ(Find_Bipartition(std::array{"A", "B", "C", "E"}, 3, tree.get()), 1);
  // Sorting a copy leaves the order of tree->edges, and with it the index 4 below, as it was.
  std::vector<Edge*> edges = tree->edges;
  Sort_Edges_Depth(tree.get(), edges, static_cast<int>(edges.size()));
  EXPECT_TRUE(std::ranges::is_sorted(edges, {}, Is_Internal));
  EXPECT_EQ(edges.back(), tree->edges[4]);
}
