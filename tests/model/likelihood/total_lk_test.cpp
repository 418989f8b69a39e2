/*
 * Checks the log-likelihood that Total_Lk gives for a whole tree against other routes to the same
 * figure: Return_Lk, Fresh_Lk and a closed form. One test changes a loaded tree step by step;
 * others use ladder trees of 700 to 3000 taxa to strain the range of a double and the depth of the
 * stack. The last turns to ScratchSide, under which one side of an edge is overwritten and then
 * given back.
 */
#include "model/likelihood/total_lk.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "model/likelihood/likelihood.h"
#include "model/likelihood/partials.h"
#include "model/likelihood/scratch_side.h"
#include "search/spr/other_moves.h"
#include "support/analysis.h"
#include "support/small_stack.h"
#include "support/trees.h"

TEST(TotalLk, FollowsEveryChangeThatLkWouldSee) {
  const std::pair<const char*, const char*> cases[] = {{"primates", "-m GTR -v 0.2"},
                                                       {"primates", "-m F84 -c 1"},
                                                       {"primates", "-c 6 --varek_spr"},
                                                       {"plastid", "-m WAG -v 0.1"}};
  for (const auto& [name, options] : cases) {
    Analysis analysis = Load(name, options);
    Tree* tree = analysis.tree;
    // The changes pile up on one tree, as nothing is undone between them. The last entry moves the
    // weight of pattern 5 onto pattern 0, so the sum of the weights stays the same.
    const std::function<void()> changes[] = {
        [] {},
        [&] { tree->mod->alpha = 0.3; },
        [&] { tree->mod->pinv /= 2; },
        [&] { tree->mod->ts_tv_ratio = tree->mod->rr_param[PAIR_AG] = 9; },
        [&] { std::swap(tree->edges[2]->length, tree->edges[7]->length); },
        [&] { tree->edges[3]->collapsed = Is_Internal(tree->edges[3]); },
        [&] { Random_Spr(1, tree); },
        [&] { analysis.cseq->weights[0] += std::exchange(analysis.cseq->weights[5], 0); }};
    for (const auto& change : changes) {
      change();
      // Total_Lk goes first, so that it must notice the change itself and cannot lean on anything
      // Return_Lk brings up to date.
      const double total = Total_Lk(tree);
      EXPECT_NEAR(total, Return_Lk(tree), 1e-8) << options << ", change " << &change - changes;
    }
  }
}

TEST(TotalLk, RescalesADeepTreeOfUnrelatedSequences) {
  std::mt19937 random(1);
  std::vector<std::string> rows(700);
  for (std::string& row : rows) {
    for (int site = 0; site < 20; ++site) row += site == 0 ? 'A' : "ACGT"[random() % 4];
  }
  Analysis analysis(Phylip(rows), Ladder_Newick(700), "-v 0.1");
  for (Edge* edge : Edges(analysis.tree)) edge->length = 2;
  // Site 0 is constant, which leaves 19 sites at roughly 700 ln 0.25 = -970 each; a double gives
  // out near -745.
  EXPECT_LT(Total_Lk(analysis.tree), 19 * -900);  // far below the smallest double at each site
  EXPECT_NEAR(Total_Lk(analysis.tree), Fresh_Lk(analysis.tree), 1e-8);
}

TEST(TotalLk, IsThatOfTheSidesOnATreeDeeperThanTheStack) {
  const Ladder ladder(3000, "-a 0.5");
  const double by_sides = Return_Lk(ladder.tree);
  double total = 0;
  On_Small_Stack([&] { total = Total_Lk(ladder.tree); });
  EXPECT_NEAR(total, by_sides, 1e-7);
}

// The fast class fades far below the slow one in the conserved half, yet explains the site best.
TEST(Likelihood, KeepsARateClassThatFadesInOneHalfOfALargeTree) {
  std::vector<std::string> rows;
  for (int taxon = 0; taxon < 2000; ++taxon)
    rows.push_back({taxon < 1000 ? 'A' : "ACGT"[taxon % 4]});
  Analysis analysis(Phylip(rows), Ladder_Newick(2000), "-m JC69 -c 2 -a 0.05");
  Tree* tree = analysis.tree;
  for (Edge* edge : Edges(tree)) edge->length = 20;
  // Tips are independent in the fast class, at 0.25 apiece, and the class has probability 0.5:
  // -0.693 - 2772.589 = -2773.282.
  const double saturated = std::log(0.5) + 2000 * std::log(0.25);
  EXPECT_NEAR(Total_Lk(tree), saturated, 1e-6);
  Lk_With_All_Sides(tree);
  for (Edge* edge : Edges(tree)) ASSERT_NEAR(Lk_At_Given_Edge(edge, tree), saturated, 1e-6);
}

TEST(ScratchSide, GivesBackTheSideAsItWas) {
  Analysis analysis = Load("primates");
  Tree* tree = analysis.tree;
  const double whole = Lk_With_All_Sides(tree);
  Node* node = Internal_Nodes(tree)[3];
  {
    const ScratchSide scratch(tree, node->b[0], node);
    const double length = std::exchange(node->b[1]->length, 5);
    Update_P_Lk(tree, node->b[0], node);
    EXPECT_NEAR(Lk_At_Given_Edge(node->b[0], tree), Fresh_Lk(tree), 1e-8);
    node->b[1]->length = length;
  }
  // The length is back but the side was not updated again, so this holds only if the end of the
  // scope restored it.
  EXPECT_NEAR(Lk_At_Given_Edge(node->b[0], tree), whole, 1e-8);
}
