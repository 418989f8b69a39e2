/*
 * Checks how many sites show one, two, three or four different states among the tips on a side of
 * an edge. Data and tree are tied together by hand, parsimony runs first, and then the counts are
 * made and printed. A small tree is checked by number and a deep one against the recursion, with
 * only the printing on the small stack.
 */
#include "ui/inspection/diversity.h"

#include <gmock/gmock.h>

#include <array>
#include <sstream>

#include "model/parsimony/arrays.h"
#include "model/parsimony/parsimony.h"
#include "support/console.h"
#include "support/data_set.h"
#include "support/small_stack.h"
#include "support/trees.h"

TEST(Diversity, CountsTheStatesOnEachSideAndLeavesParsimonyRight) {
  // Declared before the tree, so that it outlives the tree that points to its sequences.
  const DataSet data({"AAAC", "AACC", "GGGC", "GGTR"});
  const OwnedTree owner = Tree_From("(t0,t1,(t2,t3));");
  Tree* tree = owner.get();
  tree->mod = data.io->mod;
  tree->cseq = data.cseq;
  tree->n_patterns = data.cseq->n_patterns;
  tree->two_pass = true;
  Make_Tree_4_Pars(tree, data.cseq, data.cseq->n_sites);
  // The four sites need 1, 1, 3 and 1 steps; R stands for A or G and so differs from C.
  EXPECT_EQ(Pars(tree), 6);

  Site_Diversity(tree);
  // Entry k counts the sites with k + 1 states. t0 and t1 agree at three sites and differ at one,
  // A against C.
  EXPECT_THAT(tree->edges[2]->left_diversity, testing::ElementsAre(3, 1, 0, 0));
  // Without t2 the sites hold 2, 2, 3 and 3 states.
  EXPECT_THAT(tree->edges[3]->left_diversity, testing::ElementsAre(0, 2, 2, 0));
  // This side is t3 alone, whose R counts as two states.
  EXPECT_THAT(tree->edges[4]->rght_diversity, testing::ElementsAre(3, 1, 0, 0));
  const std::string table =
      "   0 0  0    0\n   0 0  1    2\n   0 0  2    2\n   0 0  3    0\n"
      "   2 1  0    2\n   2 1  1    1\n   2 1  2    1\n   2 1  3    0\n";
  FILE* stream = Stream_Holding("");
  Print_Diversity_Header(stream);
  Print_Diversity(stream, tree);
  EXPECT_EQ(Take_Text(stream), "edge side diversity count\n" + table);
  stream = Stream_Holding("");
  Node* tip = tree->nodes[0];
  Print_Diversity_Pre(tip, tip->v[0], tip->b[0], stream, tree);
  EXPECT_EQ(Take_Text(stream), table);

  // Unions that were taken for Fitch sets would hide a step.
  EXPECT_EQ(Pars(tree), 6);
  Free_Tree_Pars(tree);
}

TEST(Diversity, WritesTheCountsOfATreeDeeperThanTheStack) {
  constexpr int N_TAXA = 3000;
  std::vector<std::string> rows;
  for (int taxon = 0; taxon < N_TAXA; ++taxon) {
    // The first three columns change at every tip, every 7 and every 3, while the last stays at A:
    // row 10 is GCCA.
    rows.push_back({"ACGT"[taxon % 4], "ACGT"[taxon / 7 % 4], "AC"[taxon / 3 % 2], 'A'});
  }
  const DataSet data(rows);
  const OwnedTree owner = Tree_From(Cherry_Ladder_Newick(N_TAXA));
  Tree* tree = owner.get();
  tree->mod = data.io->mod;
  tree->cseq = data.cseq;
  tree->n_patterns = data.cseq->n_patterns;
  Make_Tree_4_Pars(tree);
  Pars(tree);
  Site_Diversity(tree);
  FILE* stream = Stream_Holding("");
  On_Small_Stack([&] { Print_Diversity(stream, tree); });
  // A line for each count: the edge, the side, the number of states and the number of sites.
  std::vector<std::array<int, 4>> listed, expected;
  std::istringstream lines(Take_Text(stream));
  for (std::array<int, 4> line; lines >> line[0] >> line[1] >> line[2] >> line[3];) {
    listed.push_back(line);
  }
  // The counts of every side beyond an internal node, in the order of the recursion.
  const Node* tip = tree->nodes[0];
  for (const auto& [from, to] : Recursive_Steps(tip, tip->v[0], tree)) {
    // No lines are expected for a side that is a single tip.
    if (Is_Tip(to)) continue;
    const Edge* edge = Edge_Between(from, to);
    const bool on_right = to == edge->rght;
    const std::vector<int>& counts = on_right ? edge->rght_diversity : edge->left_diversity;
    for (int entry = 0; entry < std::ssize(counts); ++entry) {
      expected.push_back({edge->num, on_right, entry, counts[entry]});
    }
  }
  EXPECT_EQ(listed, expected);
  Free_Tree_Pars(tree);
}
