/*
 * Shuffles trees and sequences with the C random generator, which each test seeds first so that
 * its outcome can be repeated.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <set>

#include "core/tree/directions.h"
#include "core/tree/newick_writer.h"
#include "search/start/random_tree.h"
#include "search/start/sequence_order.h"
#include "support/console.h"
#include "support/data_set.h"
#include "support/trees.h"

// Starts from the same ladder each time, so the result depends on the seed alone.
static OwnedTree Randomised(int n_taxa, unsigned seed) {
  OwnedTree tree = Tree_From(Ladder_Newick(n_taxa));
  std::srand(seed);
  Console_Output([&] { Random_Tree(tree.get()); });
  return tree;
}

TEST(RandomTree, IsWellFormedAndFollowsFromTheSeed) {
  for (int n_taxa : {3, 4, 30}) {
    const OwnedTree tree = Randomised(n_taxa, 1);
    Expect_Well_Formed(tree.get());
    EXPECT_EQ(Write_Tree(tree.get()), Write_Tree(Randomised(n_taxa, 1).get()));
    for (const Node* tip : Tips(tree.get())) {
      // Besides the links, the directions stored in the tree have to fit the new shape.
      EXPECT_EQ(Neighbour_Toward(tip->v[0], tip, tree.get()), tip);
    }
  }
}

TEST(RandomTree, CanBeAnyQuartet) {
  std::set<int> sisters_of_first;
  for (unsigned seed = 1; seed <= 30; ++seed) {
    const OwnedTree tree = Randomised(4, seed);
    // Tip 0 is skipped because it trivially shares its own neighbour. Its sister, 1, 2 or 3,
    // identifies which of the three quartets was drawn.
    for (const Node* tip : Tips(tree.get()).subspan(1)) {
      if (tip->v[0] == tree->nodes[0]->v[0]) sisters_of_first.insert(tip->num);
    }
  }
  EXPECT_THAT(sisters_of_first, testing::ElementsAre(1, 2, 3));
}

TEST(SequenceOrder, ShufflesNamesTogetherWithTheirCharacters) {
  const DataSet data({"A", "C", "G", "T", "R", "Y"});
  std::srand(1);
  Randomize_Sequence_Order(data.cseq);
  std::vector<std::string> taxa;
  for (const Seq& seq : data.cseq->seqs) taxa.push_back(seq.name + seq.chars);
  const std::vector<std::string> original = {"t0A", "t1C", "t2G", "t3T", "t4R", "t5Y"};
  // A shuffle may return the original order, one of 720, so this check rests on the seed.
  EXPECT_NE(taxa, original);
  EXPECT_THAT(taxa, testing::UnorderedElementsAreArray(original));
}
