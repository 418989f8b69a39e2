/*
 * Tests nearest-neighbour interchanges from the score of one edge up to whole rounds of swaps. An
 * edge's test leaves its result in nni_rec, where a negative score means that a swap would gain; a
 * round picks edges by these scores, makes their swaps together, and retreats if the tree got
 * worse. Most trees start as NEAR_TREE, which one swap at the edge around t0 and t2 turns into
 * TRUE_TREE, so the right answer is known. The lengths must be recorded before a round, since the
 * retreat goes back to them.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>

#include "core/tree/directions.h"
#include "core/tree/edits.h"
#include "core/tree/lengths.h"
#include "model/likelihood/likelihood.h"
#include "model/parsimony/parsimony.h"
#include "search/nni/edge_test.h"
#include "search/nni/five_branches.h"
#include "search/nni/indexed_swaps.h"
#include "search/nni/parsimony_rounds.h"
#include "search/nni/simultaneous.h"
#include "search/nni/single_swaps.h"
#include "search/optimise/model_parameters.h"
#include "support/console.h"
#include "support/searching.h"
#include "support/trees.h"

using testing::ElementsAre;

// Returns a list of its own, so that callers can swap branches while they walk through it. The
// edges still belong to the tree.
static std::vector<Edge*> Internal_Edges(const Tree* tree) {
  std::vector<Edge*> edges;
  std::ranges::copy_if(Edges(tree), std::back_inserter(edges), Is_Internal);
  return edges;
}

TEST(EdgeTest, LeavesTheTreeAsItWasAndPredictsTheBestSwap) {
  for (const char* options : {"", "--fast_nni", "-v 0.3 --varek_spr"}) {
    SCOPED_TRACE(options);
    const ClearData data(NEAR_TREE, options);
    Tree* tree = data.tree;
    const auto lengths = Lengths_By_Split(tree);
    const Edge* wrong = Edge_Around(tree, {"t0", "t2"});
    for (Edge* edge : Internal_Edges(tree)) {
      NNI(tree, edge, false);
      // Just one edge of NEAR_TREE is wrong, so a negative score at another edge would promise a
      // gain that is not there.
      EXPECT_EQ(edge->nni_rec->score < 0, edge == wrong);
      EXPECT_EQ(Lengths_By_Split(tree), lengths);
      Expect_Lk_Current(tree);
    }
    EXPECT_TRUE(Make_Best_Swap(tree));
    EXPECT_EQ(Topology(tree), Topology(TRUE_TREE));
    // The score is the old log-likelihood minus the best one, so lk0 - score is what the swap
    // promised. With lk0 = -1000 and a score of -5, the new tree should reach -995.
    EXPECT_NEAR(Fresh_Lk(tree), wrong->nni_rec->lk0 - wrong->nni_rec->score, 1e-7);
  }
}

TEST(EdgeTest, MakesTheSwapAtOnceOnRequest) {
  const ClearData data(NEAR_TREE);
  const std::string lines = Console_Output([&] {
    for (Edge* edge : Internal_Edges(data.tree)) NNI(data.tree, edge, true);
  });
  // The pattern has to match the whole output, so a second swap, with a second line, would fail.
  EXPECT_THAT(lines, testing::MatchesRegex("Swap edge [0-9]+ -> -[0-9.]+\n"));
  EXPECT_EQ(Topology(data.tree), Topology(TRUE_TREE));
  Expect_Lk_Current(data.tree);
}

TEST(EdgeTest, KeepsALengthThatTheFastEstimateWouldSpoil) {
  const Analysis analysis = Load("primates", "--fast_nni -c 1 -v 0.4");
  Tree* tree = analysis.tree;
  // Fitted lengths leave nothing to gain, so a rough estimate of a length can do no better than
  // the present one, and may do worse.
  Fit_Fixed_Topology(tree);
  const double lnL = Lk_With_All_Sides(tree);
  for (Edge* edge : Internal_Edges(tree)) {
    NNI(tree, edge, false);
    // lk0 belongs to the unswapped tree. It may fall below the fitted value by rounding error, but
    // not by a poorer length.
    EXPECT_GT(edge->nni_rec->lk0, lnL - 1e-7);
  }
}

TEST(FiveBranchTest, LeavesTheTreeAsItWasAndPredictsTheMove) {
  const ClearData data(NEAR_TREE, "-v 0.2");
  Tree* tree = data.tree;
  const auto lengths = Lengths_By_Split(tree);
  const Edge* wrong = Edge_Around(tree, {"t0", "t2"});
  for (Edge* edge : Internal_Edges(tree)) {
    EXPECT_EQ(NNI_Neigh_BL(edge, tree) != NNI_NO_GAIN, edge == wrong);
    const NniRecord* record = edge->nni_rec;
    for (int config = 0; config < N_NNI_CONFIGS; ++config) {
      double sum = 0;
      // A plain sum gives the total, so the entries need no weights from the reader.
      for (double site_lnL : tree->nni_site_lnL[config]) sum += site_lnL;
      EXPECT_NEAR(sum, (std::array{record->lk0, record->lk1, record->lk2}[config]), 1e-7);
    }
    EXPECT_EQ(Lengths_By_Split(tree), lengths);
    Expect_Lk_Current(tree);
  }
  // Taken before the move, which may write to the same record.
  const double promised = wrong->nni_rec->lk0 - wrong->nni_rec->score;
  EXPECT_TRUE(Check_NNI_Five_Branches(tree));
  EXPECT_NEAR(tree->c_lnL, promised, 1e-7);
  EXPECT_EQ(Topology(tree), Topology(TRUE_TREE));
  EXPECT_FALSE(Check_NNI_Five_Branches(tree));
  Expect_Lk_Current(tree);
}

// Gives the scores to the internal edges of a ladder, from one end to the other, and numbers those
// edges in the given order. Returns the places along the ladder of those that a round would swap.
static std::vector<int> Places_Swapped(const std::vector<double>& scores,
                                       const std::vector<int>& order = {}) {
  // An unrooted tree of n taxa has n - 3 internal edges, so n scores need n + 3 taxa.
  const int n_taxa = static_cast<int>(scores.size()) + 3;
  const Analysis analysis(Phylip(std::vector<std::string>(n_taxa, "ACGT")), Ladder_Newick(n_taxa),
                          "");
  std::vector<Edge*> ladder;
  Split names = {"t0"};
  for (double score : scores) {
    // The size of the set is the number of the next tip: {t0} takes in t1, then {t0,t1} takes in
    // t2, and each set names the next edge along the ladder.
    names.insert("t" + std::to_string(names.size()));
    ladder.push_back(Edge_Around(analysis.tree, names));
    ladder.back()->nni_rec->score = score;
  }
  std::vector<Edge*>& edges = analysis.tree->edges;
  // Puts the wanted edge at place k of the tree's list. As the order has no repeats, places filled
  // earlier are not disturbed. The num of an edge does not change.
  for (size_t k = 0; k < order.size(); ++k)
    std::swap(edges[k], *std::ranges::find(edges, ladder[order[k]]));
  std::vector<int> places;
  for (const Edge* edge : Edges_For_This_Round(analysis.tree)) {
    places.push_back(static_cast<int>(std::ranges::find(ladder, edge) - ladder.begin()));
  }
  return places;
}

TEST(Round, TakesTheBestThreeQuartersOfTheLocalWinners) {
  // Places 4, 2, 6 and 0 beat their neighbours with -5, -4, -2 and -1, and three quarters of four
  // leaves out place 0. Place 3 has -3, yet it lies between two better edges. The -0.005 at the
  // end is too small to displace any of the three.
  EXPECT_THAT(Places_Swapped({-1, 0, -4, -3, -5, 0, -2, 1, -0.005}), ElementsAre(4, 2, 6));
  // A tie goes to the edge that comes first in the tree's list, here place 1. It is also the lone
  // winner, and three quarters of one still takes one.
  EXPECT_THAT(Places_Swapped({-2, -2}, {1, 0}), ElementsAre(1));
}

// Edge 1 sees a tie between its two neighbours, and raises one that has been selected already.
TEST(Round, NeverTakesTwoAdjacentEdges) {
  // Edge 3 scores -4.5 but touches edge 2, which has -5, so it must stay out. The second call is
  // the same ladder read from its other end. The two winners are equal, so their order is left
  // open.
  EXPECT_THAT(Places_Swapped({-5, -1, -5, -4.5}, {0, 2, 1, 3}),
              testing::UnorderedElementsAre(0, 2));
  EXPECT_THAT(Places_Swapped({-4.5, -5, -1, -5}, {3, 1, 2, 0}),
              testing::UnorderedElementsAre(1, 3));
}

// Along a ladder, each internal edge meets the next at a node that also holds a tip.
TEST(Round, RanksEdgesBestFirstAndLooksAroundANode) {
  const Analysis analysis(Phylip(std::vector<std::string>(7, "ACGT")), Ladder_Newick(7), "");
  std::vector<Edge*> ladder;
  Split names = {"t0"};
  for (double score : {-1, -3, -2, -4}) {
    names.insert("t" + std::to_string(names.size()));
    ladder.push_back(Edge_Around(analysis.tree, names));
    ladder.back()->nni_rec->score = score;
  }
  const Node* d = Common_Nodes_Btw_Two_Edges(ladder[1], ladder[2]);
  const Node* a = ladder[1]->left == d ? ladder[1]->rght : ladder[1]->left;
  // The search starts at d and looks away from a, so it finds the -2 of ladder[2] and not the -3
  // of the edge between a and d. In the next call the -2.5 passed in is already lower and is
  // returned.
  EXPECT_EQ(Check_NNI_Scores_Around(a, d, nullptr, 0), -2);
  EXPECT_EQ(Check_NNI_Scores_Around(a, d, nullptr, -2.5), -2.5);
  std::vector<Edge*> ranked = ladder;
  // Only the first three entries are sorted: ladder[3] has the best score, -4, and still stays
  // last.
  Sort_Edges_NNI_Score(analysis.tree, ranked, 3);
  EXPECT_THAT(ranked, ElementsAre(ladder[1], ladder[2], ladder[0], ladder[3]));
}

// Two swaps: the first mends NEAR_TREE, and the second does more harm than that does good.
static std::vector<Edge*> Make_Bad_Round(Tree* tree) {
  const std::vector<Edge*> applied = {Edge_Around(tree, {"t0", "t2"}),
                                      Edge_Around(tree, {"t6", "t7"})};
  // Must come before the swaps, which change lengths that a retreat has to restore.
  Record_Br_Len(tree);
  NNI(tree, applied[0], false);
  Edge* edge = applied[1];
  NniRecord* record = edge->nni_rec;
  // Filled in by hand, since the test of this edge would not propose a harmful swap. The four
  // nodes form a path: swap_b and swap_c are the ends of the edge, and swap_a and swap_d are the
  // neighbours that change places.
  record->swap_a = edge->left->v[edge->dir_v1];
  record->swap_b = edge->left;
  record->swap_c = edge->rght;
  record->swap_d = edge->rght->v[edge->dir_v3];
  record->best_len = 20;
  Make_N_Swap(tree, applied);
  return applied;
}

TEST(Retreat, KeepsTheGoodHalfOfARound) {
  const ClearData by_lk(NEAR_TREE), by_pars(NEAR_TREE);
  const double lnL = by_lk.tree->c_lnL;
  const std::vector<Edge*> applied = Make_Bad_Round(by_lk.tree);
  // Makes sure that the round as a whole did harm; otherwise the retreat would have nothing to
  // mend.
  ASSERT_LT(Return_Lk(by_lk.tree), lnL);
  EXPECT_EQ(Mov_Backward_Topo_Bl(by_lk.tree, applied, 2, lnL), RETREAT_GAINED);
  EXPECT_EQ(Topology(by_lk.tree), Topology(TRUE_TREE));
  EXPECT_NEAR(by_lk.tree->c_lnL, Fresh_Lk(by_lk.tree), 1e-7);

  // Read in a statement of its own, because Make_Bad_Round changes the tree while the arguments of
  // the next call are being evaluated.
  const int steps = by_pars.tree->c_pars;
  EXPECT_EQ(Mov_Backward_Topo_Pars(by_pars.tree, steps, Make_Bad_Round(by_pars.tree), 2),
            RETREAT_GAINED);
  EXPECT_EQ(Topology(by_pars.tree), Topology(TRUE_TREE));
}

// Make_Bad_Round leaves both swaps made: undo both, then make each alone by its range of entries.
TEST(Retreat, TakesTheEntriesBetweenTwoEndsEitherWay) {
  const ClearData data(NEAR_TREE);
  Tree* tree = data.tree;
  const auto lengths = Lengths_By_Split(tree);
  const std::vector<Edge*> applied = Make_Bad_Round(tree);

  Unswap_N_Branch(tree, applied, 0, 2);
  EXPECT_EQ(Lengths_By_Split(tree), lengths);
  // The range runs between the two ends whichever comes first, and leaves out the higher: 1 and 0
  // give entry 0 alone, and 1 and 1 below give nothing.
  Swap_N_Branch(tree, applied, 1, 0);
  EXPECT_EQ(Topology(tree), Topology(TRUE_TREE));
  EXPECT_EQ(applied[0]->length, applied[0]->nni_rec->best_len);
  Swap_N_Branch(tree, applied, 1, 1);
  Unswap_N_Branch(tree, applied, 1, 1);
  EXPECT_EQ(Topology(tree), Topology(TRUE_TREE));

  Make_N_Swap(tree, applied, 1, 2);
  EXPECT_EQ(tree->n_swap, 1);
  EXPECT_EQ(applied[1]->length, 20);
  Unswap_N_Branch(tree, applied, 2, 0);
  EXPECT_EQ(Lengths_By_Split(tree), lengths);
  // Unlike the two functions above, Make_N_Swap makes nothing when its ends are reversed.
  Make_N_Swap(tree, applied, 2, 0);
  EXPECT_EQ(tree->n_swap, 0);
  EXPECT_EQ(Lengths_By_Split(tree), lengths);
}

TEST(Retreat, EndsAtTheOldTreeWhenNoPartOfTheRoundHelps) {
  const ClearData data(TRUE_TREE);
  Tree* tree = data.tree;
  const auto lengths = Lengths_By_Split(tree);
  const double lnL = tree->c_lnL;
  Record_Br_Len(tree);
  // Spoils the lengths without a swap. The retreat can then do no better than the recorded
  // lengths, which is level and not a gain.
  for (Edge* edge : Edges(tree)) edge->length = 10;
  EXPECT_EQ(Mov_Backward_Topo_Bl(tree, {}, lnL), RETREAT_LEVEL);
  EXPECT_EQ(Lengths_By_Split(tree), lengths);
  // Asks for one unit more than the old tree has, so that even a full retreat falls short.
  EXPECT_FATAL(Require_Retreat(Mov_Backward_Topo_Bl(tree, {}, lnL + 1)), "mov_back failed");
}

TEST(Rounds, UndoRandomInterchangesByEitherCriterion) {
  int n_disturbed = 0;
  for (unsigned seed = 1; seed <= 6; ++seed) {
    // Seeds 3 and 6 get --g_pars. As seeds up to 4 use parsimony rounds and the others likelihood
    // rounds, the option is tried with both.
    const ClearData data(TRUE_TREE, seed % 3 == 0 ? "--g_pars" : "");
    Tree* tree = data.tree;
    std::srand(seed);
    Random_NNI(2, tree);
    Expect_Well_Formed(tree);
    // Two random swaps can cancel out, so the trees that really changed are counted; at least four
    // of six must have had something to undo.
    n_disturbed += Topology(tree) != Topology(TRUE_TREE);
    if (seed <= 4) {
      Simu_Pars(tree, NNI_ROUNDS);
      Expect_Pars_Current(tree);
    } else {
      EXPECT_EQ(Simu(tree, NNI_ROUNDS), 0);
      Expect_Lk_Current(tree);
    }
    EXPECT_EQ(Topology(tree), Topology(TRUE_TREE)) << seed;
  }
  EXPECT_GE(n_disturbed, 4);
}
