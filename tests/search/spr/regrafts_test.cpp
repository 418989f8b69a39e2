/*
 * Tries the moves that prune a subtree and graft it elsewhere, from listing the places and ranking
 * them to evaluating, accepting or refusing one. The moves are kept in a ranked list that belongs
 * to the tree, and Test_All_Spr_Targets fills it after Reset_Spr_List. A move describes a change
 * to the tree it was listed on, so the tests apply one, compare its stored score with one worked
 * out afresh, and undo it before the next. Several tests run twice, once with places scored by
 * parsimony and once by likelihood.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "core/tree/lengths.h"
#include "search/spr/evaluation.h"
#include "search/spr/other_moves.h"
#include "search/spr/pass.h"
#include "search/spr/regraft_tests.h"
#include "support/console.h"
#include "support/searching.h"
#include "support/small_stack.h"
#include "support/trees.h"

// TRUE_TREE with t7 in the wrong place, four edges from where it belongs.
static const std::string ONE_MOVE_AWAY = "(((t0,t7),t1),t2,((t3,t4),(t5,t6)));";

// Lists the regrafts of t7.
static std::span<SprMove*> List_Moves(Tree* tree) {
  Edge* edge = Edge_Around(tree, {"t7"});
  Reset_Spr_List(tree);
  // The counter is cleared so that it holds the size of this listing alone; the span returned
  // below is cut to that length.
  tree->n_spr_tested = 0;
  Test_All_Spr_Targets(edge, edge->left, tree);
  return Ranked_Moves(tree).first(tree->n_spr_tested);
}

TEST(RegraftTests, LeaveEveryLengthWithItsBranch) {
  for (bool by_likelihood : {false, true}) {
    const Analysis analysis = Load("primates");
    Tree* tree = analysis.tree;
    tree->mod->optim->lk_scored_regrafts = by_likelihood;
    Make_Current(tree);
    const auto lengths = Lengths_By_Split(tree);
    for (Node* link : Internal_Nodes(tree)) {
      // The loop runs over a copy of the three edge pointers, so relinking around the node during
      // a test cannot change which edges are visited.
      for (Edge* edge : std::array(link->b)) {
        EXPECT_EQ(Console_Output([&] { Test_All_Spr_Targets(edge, link, tree); }), "");
        EXPECT_EQ(Lengths_By_Split(tree), lengths);
        (by_likelihood ? Expect_Lk_Current : Expect_Pars_Current)(tree);
      }
    }
    Expect_Well_Formed(tree);
  }
}

TEST(RegraftTests, ScoreEveryPlaceWithinReachAsTheWholeTreeWould) {
  // Eight taxa give 13 edges, and 13 less the three around t7 leaves 10 places. One step from the
  // pruning point lie the edge of t1 and the one towards t2; a second step adds the edge of t2 and
  // the one above t3 to t6, which makes 4.
  for (const auto& [depth, n_places] : {std::pair(20, 10), {2, 4}, {1, 2}}) {
    const ClearData data(ONE_MOVE_AWAY);
    Tree* tree = data.tree;
    tree->mod->optim->max_regraft_depth = depth;
    Reset_Spr_List(tree);
    const std::span<SprMove*> moves = List_Moves(tree);
    EXPECT_EQ(moves.size(), n_places);
    EXPECT_TRUE(std::ranges::is_sorted(moves, {}, &SprMove::move_pars));
    Record_Br_Len(tree);
    for (const SprMove* move : moves) {
      EXPECT_TRUE(Check_Spr_Move_Validity(move, tree));
      const PrunePoint origin = Move_Subtree(move);
      EXPECT_EQ(Fresh_Pars(tree), move->move_pars);
      // The next move was listed on the unchanged tree, so this one has to be taken back first.
      Undo_Move(move, origin, tree);
    }
  }
}

// Pruned from the end of the ladder, t0 can go to any edge but the three around it. Once a place
// beats the best tree, the walk goes no deeper, but still tests the edge beside it.
TEST(RegraftTests, WalkATreeDeeperThanTheStack) {
  constexpr int N_TAXA = 2000;
  // A log-likelihood of 0 cannot be beaten, so the whole tree is walked: 2 * 2000 - 3 = 3997
  // edges, less three, is 3994 places. Any finite likelihood beats -HUGE_VAL, so there the first
  // place already stops the descent, and with the edge beside it 2 are tested.
  const struct {
    bool by_likelihood;
    double best_lnL;
    int n_tested;
  } cases[] = {
      {false, 0, Edge_Count(N_TAXA) - 3}, {true, 0, Edge_Count(N_TAXA) - 3}, {true, -HUGE_VAL, 2}};
  for (const auto& [by_likelihood, best_lnL, n_tested] : cases) {
    const Ladder ladder(N_TAXA);
    Tree* tree = ladder.tree;
    tree->mod->optim->lk_scored_regrafts = by_likelihood;
    tree->mod->optim->max_regraft_depth = Edge_Count(N_TAXA);
    Make_Current(tree);
    tree->search_best_lnL = best_lnL;
    Reset_Spr_List(tree);
    Edge* edge = Tip_Named(tree, "t0")->b[0];
    On_Small_Stack([&] { Test_All_Spr_Targets(edge, edge->left, tree); });
    EXPECT_EQ(tree->n_spr_tested, n_tested);
    (by_likelihood ? Expect_Lk_Current : Expect_Pars_Current)(tree);
    if (by_likelihood) continue;
    const std::span<SprMove*> moves = Ranked_Moves(tree);
    // The best, the middle and the last rank stand for the whole list.
    for (const SprMove* move : {moves[0], moves[n_tested / 2], moves[n_tested - 1]}) {
      const PrunePoint origin = Move_Subtree(move);
      EXPECT_EQ(Fresh_Pars(tree), move->move_pars);
      Undo_Move(move, origin, tree);
    }
  }
}

TEST(MoveList, PutsANewMoveAheadOfItsEqualsOnlyUnderParsimony) {
  for (bool by_likelihood : {false, true}) {
    const Analysis analysis(Phylip({"A", "C", "G"}), "(t0:1,t1:1,t2:1);", "");
    Tree* tree = analysis.tree;
    tree->mod->optim->lk_scored_regrafts = by_likelihood;
    Reset_Spr_List(tree);
    SprMove move;
    // The marks 1 to 5 go with these costs, and three entries remain at the end. After 7, 5 and 9
    // the marks rank 2, 1, 3. The second 5, mark 4, pushes out the 9 and lands before or after
    // mark 2; the 8 comes too late to displace the 7. The same object is passed each time, so the
    // distinct marks also show that the list keeps copies.
    for (int cost : {7, 5, 9, 5, 8}) {
      ++move.target_dist;  // tells the moves apart
      move.move_lnL = -(move.move_pars = cost);
      Include_One_Spr_To_List_Of_Spr(&move, tree);
    }
    const auto ranking = [&] {
      std::vector<int> marks;
      for (const SprMove* entry : Ranked_Moves(tree)) marks.push_back(entry->target_dist);
      return marks;
    };
    const std::vector<int> expected = by_likelihood ? std::vector{2, 4, 1} : std::vector{4, 2, 1};
    EXPECT_EQ(ranking(), expected);
    std::srand(2);
    Randomize_Spr_List(tree);
    // One in six orders of three entries is the old one, so this inequality depends on the seed.
    EXPECT_NE(ranking(), expected);
    EXPECT_THAT(ranking(), testing::UnorderedElementsAreArray(expected));
  }
}

TEST(Evaluation, GivesEachMoveTheLikelihoodOfTheWholeTree) {
  const ClearData data(ONE_MOVE_AWAY, "-v 0.2");
  Tree* tree = data.tree;
  const auto lengths = Lengths_By_Split(tree);
  const std::span<SprMove*> moves = List_Moves(tree);
  tree->search_best_lnL = 0;  // out of reach, so that all are evaluated
  const int n_moves = static_cast<int>(moves.size());
  const SprMove* best = moves[Evaluate_List_Of_Regraft_Pos_Triple(moves, n_moves, tree)];
  // Even the best move cannot pass a best likelihood of 0, so it is refused, and the lengths have
  // to come back as they were.
  EXPECT_FALSE(Try_One_Spr_Move_Triple(best, tree));
  EXPECT_EQ(Lengths_By_Split(tree), lengths);
  for (const SprMove* move : moves) {
    const PrunePoint origin = Move_Subtree(move);
    origin.joined->length = move->joined_len;
    // The stored likelihood belongs to the fitted lengths, those of the joined edge and around the
    // graft, so both are set on the moved tree before it is computed afresh.
    Set_Graft_Lengths(move);
    EXPECT_NEAR(Fresh_Lk(tree), move->move_lnL, 1e-7);
    Undo_Move(move, origin, tree);
  }
  Make_Current(tree);
  // The move refused above is accepted now that Make_Current has replaced the unreachable best.
  EXPECT_TRUE(Try_One_Spr_Move_Triple(best, tree));
  EXPECT_EQ(Topology(tree), Topology(TRUE_TREE));
}

TEST(Evaluation, WithAllLengthsRefittedKeepsAGainAndTakesBackALoss) {
  const ClearData data(ONE_MOVE_AWAY);
  Tree* tree = data.tree;
  EXPECT_TRUE(Try_One_Spr_Move_Full(List_Moves(tree)[0], tree));
  EXPECT_EQ(Topology(tree), Topology(TRUE_TREE));
  const auto lengths = Lengths_By_Split(tree);
  // From the true tree even the top-ranked move loses, which exercises the way back after all
  // lengths were refitted.
  EXPECT_FALSE(Try_One_Spr_Move_Full(List_Moves(tree)[0], tree));
  EXPECT_EQ(Lengths_By_Split(tree), lengths);
  Expect_Lk_Current(tree);
  Expect_Pars_Current(tree);
}

TEST(SprPass, LeavesBothScoresCurrentAfterEverySubtree) {
  for (bool by_likelihood : {false, true}) {
    const ClearData data(FAR_TREE, by_likelihood ? "--varek_spr" : "--g_pars -v 0.2");
    Tree* tree = data.tree;
    tree->mod->optim->pars_only_spr = false;
    tree->mod->optim->lk_scored_regrafts = by_likelihood;
    Reset_Spr_List(tree);
    for (Edge* edge : Edges(tree)) {
      for (Node* Edge::*end : {&Edge::left, &Edge::rght}) {
        const double before = tree->c_lnL;
        // The end is read from the edge at the time of the call, since earlier calls may have
        // rearranged the tree. A subtree is either left in place or moved for a gain, so the
        // likelihood may not drop at any step.
        Spr_Subtree(edge, edge->*end, tree);
        EXPECT_GE(tree->c_lnL, before);
        Expect_Lk_Current(tree);
        Expect_Pars_Current(tree);
      }
    }
    EXPECT_GE(tree->n_spr_accepted, 3);
  }
}

TEST(RandomSpr, AlwaysMakesALegalMove) {
  std::srand(1);
  for (int n_taxa : {4, 5, 12}) {
    const OwnedTree tree = Tree_From(Ladder_Newick(n_taxa));
    for (int move = 0; move < 100; ++move) {
      const std::set<Split> before = Topology(tree.get());
      Random_Spr(1, tree.get());
      Expect_Well_Formed(tree.get());
      // A move that led back to the same topology would count as a failure, even with four taxa,
      // where there are just three topologies.
      ASSERT_NE(Topology(tree.get()), before);
    }
  }
  // Three taxa have a single topology, so there is no move to find.
  EXPECT_FATAL(Random_Spr(1, Tree_From("(a,b,c);").get()), "Could not find a valid move");
}
