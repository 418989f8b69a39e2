/*
 * Tests the ways to fit edge lengths: searches on one edge, passes over a whole tree, and the fit
 * that a user tree may need beforehand. OneBranch gives the one-edge searches a problem with a
 * closed-form answer, so that different methods can be held to the same length and likelihood. The
 * searches work from the partial likelihoods on both sides of an edge, so Lk_With_All_Sides runs
 * before them. Saturated lengths get tests of their own, because the likelihood is almost flat
 * there and hides the way back.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "model/likelihood/likelihood.h"
#include "model/likelihood/pair_table.h"
#include "search/optimise/branch_passes.h"
#include "search/optimise/distance_search.h"
#include "search/optimise/one_branch.h"
#include "search/optimise/other_searches.h"
#include "search/optimise/saturation.h"
#include "support/console.h"
#include "support/searching.h"
#include "support/simulation.h"
#include "support/small_stack.h"

// Two sequences that differ at a quarter of their sites, with a short edge between them.
struct OneBranch : testing::Test {
  static std::string Repeated(const std::string& sites) {
    std::string row;
    for (int k = 0; k < 100; ++k) row += sites;
    return row;
  }
  void SetUp() override { Lk_With_All_Sides(tree); }

  // t2 is unknown at each site and t1 has length 0, so the edge of t0 carries the whole distance
  // between the two sequences. tree and edge below are taken from this member, which must
  // therefore come first.
  const Analysis analysis{Phylip({Repeated("ACGT"), Repeated("ACGA"), Repeated("????")}),
                          "(t0:0.05,t1:0,t2:0.1);", "-m JC69 -c 1"};
  Tree* tree = analysis.tree;
  Edge* edge = Edge_Around(tree, {"t0"});
  // The Jukes-Cantor distance for a share of 1/4 differing sites, about 0.304.
  const double best_length = -0.75 * std::log(1 - 4.0 / 3 * 0.25);
  // At the best length, each of the 300 equal sites has probability 1/4 * 3/4, and each of the 100
  // others 1/4 * (1/4)/3.
  const double best_lnL = 300 * std::log(0.75 / 4) + 100 * std::log(0.25 / 12);
};

TEST_F(OneBranch, EverySearchFindsTheClosedFormDistance) {
  const std::function<double()> searches[] = {
      [&] {
        return Br_Len_Brent(edge, tree, {BL_MAX, 0.05, BL_MIN}, Limits_Of(tree->mod->optim));
      },
      [&] { return Br_Len_Brent_Default(edge, tree); },
      [&] { return Fast_Br_Len(edge, tree, true); }, [&] { return Fast_Br_Len(edge, tree, false); },
      [&] {
        const Sample best = Br_Len_Golden(edge, tree, {0.01, 0.05, 2}, 1e-4);
        // This search hands back its best point as a result, so the length is stored here for the
        // common check below.
        edge->length = best.x;
        return best.value;
      }};
  for (const auto& search : searches) {
    SCOPED_TRACE(&search - searches);
    // Each search has to start from the same length, not from the answer of the one before.
    edge->length = 0.05;
    EXPECT_NEAR(search(), best_lnL, 1e-3);
    EXPECT_NEAR(edge->length, best_length, 1e-3);
  }
}

TEST_F(OneBranch, ASaturatedLengthComesBack) {
  // At 60 the ends of the edge are practically independent, and a small step either way changes
  // nothing that a search could follow.
  edge->length = 60;
  EXPECT_NEAR(Br_Len_Brent(edge, tree, Bracket_Around(60), Limits_Of(tree->mod->optim)), best_lnL,
              1e-3);
  edge->length = 20;
  EXPECT_NEAR(Fast_Br_Len(edge, tree, true), best_lnL, 1e-3);
}

// Sides far from their tips say little of the states at the edge. From a saturated length, the
// changes that they lead one to expect are those of chance, and so confirm that length.
TEST(FastLength, LeavesNoEdgeSaturatedBetweenSidesThatSayLittle) {
  const Analysis truth(Phylip(std::vector<std::string>(4, "ACGT")), "((t0:2,t1:2):0.05,t2:2,t3:2);",
                       "-m JC69 -c 1");
  const Analysis analysis(Simulated_Alignment(truth.tree, 1000), "((t0:2,t1:2):60,t2:2,t3:2);",
                          "-m JC69 -c 1");
  Tree* tree = analysis.tree;
  Edge* edge = Edge_Around(tree, {"t0", "t1"});
  Lk_With_All_Sides(tree);
  const double lnL = Fast_Br_Len(edge, tree, true);
  EXPECT_LE(edge->length, BL_SATURATED);
  // Puts the edge back where the first search began, so that the two can be compared.
  edge->length = 60;
  EXPECT_NEAR(lnL, Br_Len_Brent(edge, tree, Bracket_Around(60), Limits_Of(tree->mod->optim)), 1e-3);
}

// The state that comes back is that of the search that found the length, whose count tells
// whether it was abandoned; only its start is where the caller began.
TEST_F(OneBranch, ASaturatedSearchGivesBackTheSearchThatFoundItsLength) {
  const LengthLimits limits = Limits_Of(tree->mod->optim);
  edge->length = 0.1;
  // A search from an ordinary length, to be compared field by field with the one from 60.
  const BrentSearch ordinary = Search_Length(edge, tree, ORDINARY_LENGTHS, limits);
  edge->length = 60;
  // Must be taken before the search, which moves the length away from 60.
  const double at_start = Lk_At_Given_Edge(edge, tree);
  const BrentSearch search = Search_Length(edge, tree, Bracket_Around(60), limits);
  EXPECT_EQ(search.best.x, ordinary.best.x);
  EXPECT_EQ(search.iteration, ordinary.iteration);
  EXPECT_EQ(search.low, ordinary.low);
  EXPECT_EQ(search.high, ordinary.high);
  EXPECT_EQ(search.start_value, at_start);
}

TEST_F(OneBranch, ASearchStopsWhereItsLimitsSay) {
  const double start = tree->c_lnL;
  // A limit of one iteration ends the search before it has moved.
  EXPECT_NEAR(Br_Len_Brent(edge, tree, Bracket_Around(0.05), {1, false, 1e-4}), start, 1e-9);
  EXPECT_EQ(edge->length, 0.05);
  EXPECT_GT(Br_Len_Brent(edge, tree, Bracket_Around(0.05), {500, true, 1e-4}), start);
  // The flag stops the search at its first gain, which is its first golden-section step: from 0.05
  // towards the upper end 0.5, 0.381966 of the distance 0.45, or about 0.222.
  EXPECT_NEAR(edge->length, 0.05 + 0.381966 * 0.45, 1e-12);
}

TEST_F(OneBranch, ABracketEnclosesTheBestLength) {
  // Both starting points lie well below the best length of about 0.304, so the bracket has to grow
  // to enclose it.
  const SampledBracket by_table =
      Dist_F_Brak(0.01, 0.02, Expected_Pair_Counts(edge, tree), tree->mod);
  SampledBracket by_sites = {};
  EXPECT_THAT(Console_Output([&] { by_sites = Br_Len_Brak(0.01, 0.02, edge, tree); }),
              testing::MatchesRegex("(fb=[0-9.]+ fc=[0-9.]+\n)+"));
  for (const auto& [a, b, c] : {by_table, by_sites}) {
    EXPECT_LT(a.x, best_length);
    EXPECT_GT(c.x, best_length);
    // A middle value above both ends is what guarantees a maximum between them.
    EXPECT_GT(b.value, std::max(a.value, c.value));
  }
}

TEST(BranchPasses, GainAndKeepTheLikelihoodRight) {
  const Analysis analysis = Load("primates", "-v 0.2");
  Tree* tree = analysis.tree;
  // The second pass starts from the other end of the tree and from the lengths that the first one
  // left, and must still gain.
  for (int first_tip : {0, tree->n_taxa - 1}) {
    const double before = Lk_With_All_Sides(tree);
    Optimize_All_Lengths(tree, first_tip);
    EXPECT_GT(tree->c_lnL, before + 0.1);
    EXPECT_NEAR(tree->c_lnL, Fresh_Lk(tree), 1e-7);
  }
  // Spoils the fit again, so that the next pass has something to gain.
  for (Edge* edge : Edges(tree)) edge->length *= 2;
  Node* tip = tree->nodes[0];  // the pass that the whole-tree searches make
  const double before = Lk_With_All_Sides(tree);
  Optimize_Br_Len_Serie(tip, tip->v[0], tip->b[0], tree, tree->cseq);
  EXPECT_GT(tree->c_lnL, before + 0.1);
  EXPECT_NEAR(tree->c_lnL, Fresh_Lk(tree), 1e-7);
  for (Node* node : Internal_Nodes(tree)) {
    // The slot depends on the node's number, so the spoilt edge is not the same one at each node.
    // The last argument of Triple_Dist varies in a similar way, with odd and even numbers.
    node->b[node->num % N_SLOTS]->length *= 4;
    const double before = Lk_With_All_Sides(tree);
    const double lnL = Triple_Dist(node, tree, node->num % 2);
    EXPECT_GT(lnL, before);
    EXPECT_NEAR(lnL, Fresh_Lk(tree), 1e-7);
    // A value that differs here would mean that a partial likelihood around the node had been left
    // out of date.
    for (Edge* edge : node->b) EXPECT_NEAR(Lk_At_Given_Edge(edge, tree), lnL, 1e-7);
  }
}

TEST(BranchPasses, FollowATreeDeeperThanTheStack) {
  const Ladder ladder(3000, "-c 1");
  Tree* tree = ladder.tree;
  const double before = Lk_With_All_Sides(tree);
  // Passes that made a nested call for each level of the ladder would run out of this stack.
  On_Small_Stack([&] {
    for (int first_tip : {0, tree->n_taxa - 1}) Optimize_All_Lengths(tree, first_tip);
  });
  EXPECT_GT(tree->c_lnL, before + 1);
  EXPECT_NEAR(tree->c_lnL, Fresh_Lk(tree), 1e-6);
}

// Long lengths are the search's to mend; only lengths that no data can have are fitted before it.
TEST(BranchPasses, FitAUserTreeFirstOnlyIfNoDataCanHaveItsLengths) {
  // With 4 on every edge even two tips of a cherry are 8 apart, which no data can show. In the
  // third case t0 and t2 are 0.01 * 3 = 0.03 apart, and one such close pair is enough to leave the
  // tree alone. In the last case a single edge of 60 calls for the fit, although the others are
  // short.
  const struct {
    const char* title;
    double length;
    std::vector<std::pair<Split, double>> other_lengths;
    bool fitted;
  } cases[] = {{"every length long", 1, {}, false},
               {"every length 4, which puts even the closest tips beyond saturation", 4, {}, true},
               {"all but the path between t0 and t2, which are no cherry, at 4",
                4,
                {{{"t0"}, 0.01}, {{"t0", "t1"}, 0.01}, {{"t2"}, 0.01}},
                false},
               {"one saturated edge", 0.05, {{{"t5"}, 60}}, true}};
  for (const auto& [title, length, other_lengths, fitted] : cases) {
    const ClearData data(TRUE_TREE);
    data.io->start_tree_kind = START_TREE_USER;
    Tree* tree = data.tree;
    for (Edge* edge : Edges(tree)) edge->length = length;
    // The exceptions come after the common length, which would otherwise overwrite them.
    for (const auto& [split, other] : other_lengths) Edge_Around(tree, split)->length = other;
    const auto lengths = Lengths_By_Split(tree);
    Fit_Overlong_User_Tree(tree);
    EXPECT_EQ(Lengths_By_Split(tree) != lengths, fitted) << title;
  }
}

// The two closest tips are the last two of the ladder, as far from the first as can be.
TEST(BranchPasses, FindTheClosestTipsOfATreeDeeperThanTheStack) {
  // A plain list in the order of the edges. Splits of a ladder this long would hold hundreds of
  // names each.
  const auto lengths = [](const Tree* tree) {
    std::vector<double> by_edge;
    for (const Edge* edge : Edges(tree)) by_edge.push_back(edge->length);
    return by_edge;
  };
  // With 4 the last two tips are 8 apart and the tree is fitted; with 0.01 they are 0.02 apart and
  // it is left as it is.
  for (const double closest_edges : {4.0, 0.01}) {
    const Ladder ladder(1000);
    ladder.io->start_tree_kind = START_TREE_USER;
    Tree* tree = ladder.tree;
    for (Edge* edge : Edges(tree)) edge->length = 4;
    for (const Node* tip : Tips(tree).last(2)) tip->b[0]->length = closest_edges;
    const std::vector<double> before = lengths(tree);
    On_Small_Stack([&] { Fit_Overlong_User_Tree(tree); });
    EXPECT_EQ(lengths(tree) != before, closest_edges == 4) << closest_edges;
  }
}

TEST_F(OneBranch, TheTestOfTheTipsOnlyRecordsWhatItFinds) {
  const auto lengths = Lengths_By_Split(tree);
  Optimiz_Ext_Br(tree);
  // The length found goes into the record alone; the edge itself keeps its 0.05.
  EXPECT_NEAR(edge->nni_rec->len0, best_length, 1e-3);
  EXPECT_EQ(Lengths_By_Split(tree), lengths);
  Expect_Lk_Current(tree);
}
