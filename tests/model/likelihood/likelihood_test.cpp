/*
 * Checks the likelihood of a tree against values found in other ways: a sum over histories on tiny
 * trees, figures from a separate calculator and closed formulas. Further tests change a branch
 * length or a weight and ask whether the stored partial likelihoods follow, either through a full
 * calculation or through the sweeps that refresh part of the tree. Those that read the likelihood
 * at inner edges first call Lk_With_All_Sides, since an edge needs the partials on both of its
 * ends. The last ones cover the arrays themselves and the vectors at the tips.
 */
#include "model/likelihood/likelihood.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "core/base/console.h"
#include "core/tree/construction.h"
#include "model/likelihood/arrays.h"
#include "model/likelihood/length_curve.h"
#include "model/likelihood/partials.h"
#include "model/likelihood/site_lk.h"
#include "model/likelihood/sweeps.h"
#include "model/likelihood/tips.h"
#include "model/substitution/single_pmat.h"
#include "support/console.h"
#include "support/histories.h"
#include "support/searching.h"
#include "support/small_stack.h"
#include "support/trees.h"

using testing::ElementsAre;

// The chance of a site when the whole tree runs at `rate`.
static double Sum_Over_Histories(Tree* tree, const std::vector<std::string>& rows, size_t site,
                                 double rate) {
  Model* mod = tree->mod;
  const size_t n = mod->n_states;
  // One matrix for each edge, found by the edge's number, with the rate applied to the length.
  std::vector<std::vector<double>> p(Edges(tree).size(), std::vector<double>(n * n));
  for (const Edge* edge : Edges(tree)) PMat(edge->length * rate, mod, p[edge->num]);

  std::vector<std::pair<const Node*, const Node*>> descents = {
      {tree->nodes[0], tree->nodes[0]->v[0]}};
  // The list grows while it is walked, so the loop uses an index and copies the pair; a reference
  // would dangle when the vector moves. Parents enter before their children, starting from tip 0.
  for (size_t k = 0; k < descents.size(); ++k) {
    const auto [parent, node] = descents[k];
    if (Is_Tip(node)) continue;
    for (int slot : Slots_Away_From(node, parent)) descents.emplace_back(node, node->v[slot]);
  }
  double sum = 0;
  For_Each_History(tree, rows, site, [&](const std::vector<int>& states) {
    // Tip 0 acts as the root: the frequency of its state, then one change for each branch leading
    // away from it.
    double chance = mod->eq_freqs[states[0]];
    for (const auto& [from, to] : descents) {
      chance *= p[Edge_Between(from, to)->num][states[from->num] * n + states[to->num]];
    }
    sum += chance;
  });
  return sum;
}

TEST(Likelihood, IsTheSumOverAllHistories) {
  for (const std::string options :
       {"-m K80 -c 1", "-m HKY85 -a 0.4 -v 0.3", "-m GTR -c 3 --varek_spr", "-m WAG -c 2 -v 0.1",
        "-m LG -c 1 --varek_spr"}) {
    SCOPED_TRACE(options);
    const bool protein = options.starts_with("-m WAG") || options.starts_with("-m LG");
    const std::vector<std::string>& rows = protein ? TINY_PROTEIN : TINY_DNA;
    const Analysis analysis(Phylip(rows), TINY_TREE, options);
    Tree* tree = analysis.tree;
    const Model* mod = tree->mod;
    const double lnL = Return_Lk(tree);

    double total = 0;
    for (size_t site = 0; site < rows[0].size(); ++site) {
      // Site_Lk works on the current pattern, so this has to be set before the call below.
      const int pattern = tree->cur_pattern = analysis.cseq->site_to_pattern[site];
      const int constant = analysis.cseq->invar_state[pattern];
      // A negative value marks a pattern that is not constant, to which invariable sites
      // contribute nothing.
      double chance = constant < 0 ? 0 : mod->pinv * mod->eq_freqs[constant];
      for (int c = 0; c < mod->nclasses; ++c) {
        const double in_class = Sum_Over_Histories(tree, rows, site, mod->rr[c]);
        // The value of a class stands alone, without its weight or the invariable share.
        EXPECT_NEAR(tree->class_log_site_lk[c][pattern], std::log(in_class), 1e-9) << site;
        // With -c 2 -v 0.1, each class gets (1 - 0.1) / 2 = 0.45.
        chance += (1 - mod->pinv) * in_class / mod->nclasses;
      }
      EXPECT_NEAR(tree->log_site_lk[pattern], std::log(chance), 1e-9) << site;
      EXPECT_NEAR(Site_Lk(tree), std::log(chance), 1e-9) << site;
      // The sum runs over sites and not patterns, so no weights are needed.
      total += std::log(chance);
    }
    EXPECT_NEAR(lnL, total, 1e-8);
  }
}

// The figures come from a separate calculator.
TEST(Likelihood, OfTheExamplesIsTheKnownFigure) {
  const std::tuple<const char*, const char*, double> cases[] = {
      {"primates", "-m HKY85", -5809.8871},
      {"primates", "-m JC69 -c 1", -6562.3676},
      {"primates", "-m K80 -t 2.5 -a 0.4", -6074.4800},
      {"primates", "-m F81 -c 6 -a 0.7", -6143.6487},
      {"primates", "-m HKY85 -t 6 -a 0.5 -v 0.25", -5791.9213},
      {"primates", "-m HKY85 -c 1 -v 0.4", -5835.9717},
      {"primates", "-m F84 -t 3 -a 0.6", -5844.4690},
      {"primates", "-m TN93 -t 5 -a 0.3 --use_median", -5791.2256},
      {"primates", "-m GTR -a 2", -6221.9629},
      {"primates", "-m HKY85 -a 0.5 --varek_spr", -5792.8552},
      {"plastid", "-m LG -a 0.7", -4802.2164},
      {"plastid", "-m WAG -a 0.7", -4835.3249},
      {"plastid", "-m JTT -a 0.7", -4855.3343},
      {"plastid", "-m MtREV -a 0.7", -5125.3985},
      {"plastid", "-m Dayhoff -a 0.7", -4885.0280},
      {"plastid", "-m DCMut -a 0.7", -4885.7278},
      {"plastid", "-m RtREV -a 0.7", -4857.3147},
      {"plastid", "-m CpREV -a 0.7", -4841.3292},
      {"plastid", "-m VT -a 0.7", -4887.2327},
      {"plastid", "-m Blosum62 -a 0.7", -4917.8155},
      {"plastid", "-m MtMam -a 0.7", -5284.2572},
      {"plastid", "-m MtArt -a 0.7", -5201.5497},
      {"plastid", "-m HIVw -a 0.7", -5163.0688},
      {"plastid", "-m HIVb -a 0.7", -5014.2385},
  };
  // A failure names the options alone, which is enough because no two rows share them.
  for (const auto& [name, options, lnL] : cases) {
    EXPECT_NEAR(Return_Lk(Load(name, options).tree), lnL, 0.002) << options;
  }
}

TEST(Likelihood, IsTheSameAtEveryEdgeAndAlongItsLengthCurve) {
  for (const auto& [name, options] : {std::pair("primates", "-m F84 -v 0.2"),
                                      {"primates", "-m GTR -c 1 -f m"},
                                      {"primates", "-m TN93 --varek_spr"},
                                      {"plastid", "-m JTT -f e -v 0.1"}}) {
    SCOPED_TRACE(options);
    const Analysis analysis = Load(name, options);
    Tree* tree = analysis.tree;
    Lk_With_All_Sides(tree);
    Expect_Lk_Current(tree);
    for (Edge* edge : Edges(tree)) {
      // The list is built before the loop changes anything, and the edge's own length comes last,
      // so the tree is as it was when the next edge is taken.
      for (double length : {0.0, 1e-4, 2.0, 500.0, +edge->length}) {
        // The curve is made from the partials on the two ends, which do not depend on the length
        // of this edge. Setting the length and calculating anew has to give the same value.
        const double on_curve = Lk_At_Length(Project_Edge(edge, tree), length);
        edge->length = length;
        EXPECT_NEAR(Lk_At_Given_Edge(edge, tree), on_curve, 1e-6) << length;
      }
    }
  }
}

// This matrix allows no direct change between any of these pairs.
TEST(Likelihood, OfAForbiddenChangeOnTheShortestBranchIsNoRoundingNoise) {
  const Analysis analysis(Phylip({"RCDCKDRP", "DGLMFWYV", "DGLMFWYV"}), "(t0:0,t1:0,t2:0);",
                          "-m MtMam");
  Tree* tree = analysis.tree;
  const double lnL = Lk_With_All_Sides(tree);
  // Such a change needs a step in between, so its chance shrinks with the square of a short
  // length. Small rounding errors in the projection would swamp it.
  for (Edge* edge : Edges(tree)) EXPECT_NEAR(Lk_At_Length(Project_Edge(edge, tree), 0), lnL, 1e-5);
}

TEST(Likelihood, UnderEqualFrequenciesIgnoresARequestToEstimateThem) {
  for (const std::string model : {"-m JC69", "-m K80"}) {
    // Equality is exact here: the option must not alter the calculation at all.
    EXPECT_EQ(Return_Lk(Load("primates", model + " -f m").tree),
              Return_Lk(Load("primates", model).tree));
  }
}

// With only C and T, every nucleotide model is the same process of two states.
TEST(Likelihood, IsRightWhenStatesAreAbsent) {
  const std::string alignment = Phylip({"CCTTCT", "CCTTTC", "CCTTTC"});
  // Both frequencies are 1/2, so at one change per unit of length the difference between states
  // decays as exp(-2t). For t = 0.3 the chance of the same state is about 0.774.
  const double same = (1 + std::exp(-2 * 0.3)) / 2;
  // Two tips have length zero and equal rows, so they count as one. Four columns agree with t0 and
  // two differ, and the halving is the frequency of the first state.
  const double expected = 4 * std::log(same / 2) + 2 * std::log((1 - same) / 2);
  for (const std::string model : {"F81", "HKY85", "F84", "TN93", "GTR", "LG -f e"}) {
    const Analysis analysis(alignment, "(t0:0.3,t1:0,t2:0);", "-c 1 -m " + model);
    EXPECT_NEAR(Return_Lk(analysis.tree), expected, 1e-4) << model;
  }
}

// Over branches this long the tips are independent, and a site's chance is far below any double.
TEST(Likelihood, OfADeepTreeIsRescaled) {
  constexpr int N_TAXA = 800;
  std::vector<std::string> rows;
  for (int taxon = 0; taxon < N_TAXA; ++taxon) rows.push_back({'A', "ACGT"[taxon % 4]});
  // For one column this is about -1109, while the logarithm of the smallest double is about -745.
  const double independent = N_TAXA * std::log(0.25);
  // With invariable sites, the constant first column is 0.2 / 4 plus a negligible rest. The second
  // varies, so it keeps 0.8 of its independent chance.
  for (const auto& [pinv, expected] :
       {std::pair("0", 2 * independent), {"0.2", std::log(0.2 / 4 * 0.8) + independent}}) {
    const Analysis analysis(Phylip(rows), Ladder_Newick(N_TAXA),
                            Format("-m JC69 -c 1 -v %s", pinv));
    Tree* tree = analysis.tree;
    for (Edge* edge : Edges(tree)) edge->length = 50;
    EXPECT_NEAR(Lk_With_All_Sides(tree), expected, 1e-7);
    EXPECT_NEAR(tree->log_site_lk[0] + tree->log_site_lk[1], expected, 1e-7);
    // At this length the branch is saturated, so going from 50 to 60 must not change the result.
    EXPECT_NEAR(Lk_At_Length(Project_Edge(tree->edges[N_TAXA], tree), 60), expected, 1e-7);
    Expect_Lk_Current(tree);
  }
}

TEST(Likelihood, OfASlowClassOnADeepTreeIsThatOfItsRateAlone) {
  constexpr int N_TAXA = 400;
  std::vector<std::string> rows;
  for (int taxon = 0; taxon < N_TAXA; ++taxon) rows.push_back({"ACGT"[taxon % 4]});
  const Analysis classes(Phylip(rows), Ladder_Newick(N_TAXA), "-m JC69 -a 0.3");
  const Analysis one_rate(Phylip(rows), Ladder_Newick(N_TAXA), "-m JC69 -c 1");
  for (Edge* edge : Edges(classes.tree)) edge->length = 0.5;
  Lk(classes.tree);
  for (int c = 0; c < 4; ++c) {
    // A class is the plain model with its lengths multiplied by the rate of the class. The slowest
    // class may lie far below the others and still has to keep its own value.
    for (Edge* edge : Edges(one_rate.tree)) edge->length = 0.5 * classes.tree->mod->rr[c];
    EXPECT_NEAR(classes.tree->class_log_site_lk[c][0], Return_Lk(one_rate.tree), 1e-7) << c;
  }
}

TEST(Likelihood, FollowsAChangeOfWeights) {
  const Analysis analysis = Load("primates", "-v 0.2");
  Tree* tree = analysis.tree;
  Lk(tree);
  // A copy from before the weights change. The values per site do not depend on the weights, so
  // they give the expected total.
  const std::vector<double> site_lnL = tree->log_site_lk;
  double expected = 0;
  for (int pattern = 0; pattern < tree->n_patterns; ++pattern) {
    // The assignment sets weights of 0, 1 and 2 in turn and uses them in the same step, so
    // patterns of weight zero occur too.
    expected += (analysis.cseq->weights[pattern] = pattern % 3) * site_lnL[pattern];
  }
  EXPECT_NEAR(Lk_With_All_Sides(tree), expected, 1e-7);
  // Pattern 2 has weight 2, which pattern_lnL includes and log_site_lk does not.
  EXPECT_NEAR(tree->pattern_lnL[2], 2 * site_lnL[2], 1e-9);
  Expect_Lk_Current(tree);
}

TEST(Likelihood, WithoutConstraintIsThatOfThePatternFrequencies) {
  const Analysis analysis(Phylip({"AAAC", "AAAC", "AAAG"}), "(t0:1,t1:1,t2:1);", "");
  Unconstraint_Lk(analysis.tree);
  // Three of the four columns are AAA and one is CCG, so the pattern frequencies are 3/4 and 1/4.
  EXPECT_NEAR(analysis.tree->unconstrained_lnL, 3 * std::log(0.75) + std::log(0.25), 1e-12);
}

TEST(Sweeps, CarryAChangedLengthToEverySide) {
  const Analysis analysis = Load("primates");
  Tree* tree = analysis.tree;
  Lk_With_All_Sides(tree);
  Edge* inner = *std::ranges::find_if(Edges(tree), Is_Internal);
  inner->length *= 3;
  // The longer edge makes stale those partials that look across it, on both sides of the tree, so
  // the sweep has to go out from both ends.
  Update_All_Partial_Lk(inner, tree);
  Expect_Lk_Current(tree);

  Node *tip = tree->nodes[0], *next = tip->v[0];
  tip->b[0]->length *= 3;
  // Only the partials that look back towards the tip contain its branch, so one sweep away from
  // the tip is enough.
  Update_SubTree_Partial_Lk(tip->b[0], tip, next, tree);
  const std::string lines =
      Console_Output([&] { Print_Lk_Given_Edge_Recurr(tip, next, tip->b[0], tree); });
  // A line begins with its newline, so the count is the number of edges. The newline at the end of
  // the expected start belongs to the second line.
  EXPECT_EQ(std::ranges::count(lines, '\n'), Edge_Count(tree->n_taxa));
  EXPECT_THAT(lines, testing::StartsWith(Format("\n___ Edge %3d (left=%3d rght=  0) lnL=%f\n",
                                                tip->b[0]->num, next->num, Fresh_Lk(tree))));
  Expect_Lk_Current(tree);
  // A tip takes its values from its character and has nothing below it to combine, so a request to
  // update it ends the program.
  EXPECT_FATAL(Update_P_Lk(tree, tip->b[0], tip), "node 0 is a leaf.*file lk at line 831");
}

TEST(Sweeps, CanLeaveOutOneEndOfAnEdge) {
  const Analysis analysis = Load("primates");
  Tree* tree = analysis.tree;
  const double before = Lk_With_All_Sides(tree);
  Edge* edge = *std::ranges::find_if(Edges(tree), Is_Internal);
  // This length lies beyond the left end, so the partials there are now out of date while those on
  // the right still hold.
  edge->left->b[edge->dir_v1]->length *= 3;
  // The order of the two calls matters. Leaving out the left end keeps its old partials and so the
  // old likelihood; the second call refreshes them, after which the first result could not be had
  // again.
  EXPECT_NEAR(Update_Lk_At_Given_Edge_Excluding(edge, tree, edge->left), before, 1e-7);
  EXPECT_NEAR(Update_Lk_At_Given_Edge_Excluding(edge, tree, edge->rght), Fresh_Lk(tree), 1e-7);
}

// The side of one end of an edge after a length beyond it changed, refreshed alone or along a path.
TEST(Sweeps, RefreshASideOrAPathOfSides) {
  const Analysis analysis = Load("primates");
  Tree* tree = analysis.tree;
  Lk_With_All_Sides(tree);
  Edge* edge = *std::ranges::find_if(Edges(tree), Is_Internal);
  Edge* beyond = edge->left->b[edge->dir_v1];
  beyond->length *= 3;
  // Refreshes the partials at the left end alone, which is enough because the change lies behind
  // that end.
  Get_All_Partial_Lk_Scale(tree, edge, nullptr, edge->left);
  EXPECT_NEAR(Lk_At_Given_Edge(edge, tree), Fresh_Lk(tree), 1e-7);

  // Undoing the change makes the same partials stale again, so the walk along the path has
  // something to put right.
  beyond->length /= 3;
  const std::vector<Node*> path = {edge->left, edge->rght, nullptr};
  Update_P_Lk_Along_A_Path(path, 2, tree);
  EXPECT_NEAR(Lk_At_Given_Edge(edge, tree), Fresh_Lk(tree), 1e-7);
}

TEST(LikelihoodArrays, CanBeMadeAgainEdgeByEdge) {
  const Analysis analysis = Load("primates");
  Tree* tree = analysis.tree;
  const double lnL = Return_Lk(tree);
  for (Edge* edge : Edges(tree)) Free_Edge_Lk(tree, edge);
  Make_All_Edges_Lk(tree->nodes[0], tree->nodes[0]->v[0], tree);
  // New arrays do not yet hold the characters of the sequences, so the tips have to be filled
  // before a likelihood is taken.
  Init_P_Lk_Tips(tree);
  EXPECT_EQ(Return_Lk(tree), lnL);
}

TEST(LikelihoodArrays, AndSweepsFollowATreeDeeperThanTheStack) {
  constexpr int N_TAXA = 3000;
  const Ladder ladder(N_TAXA);
  Tree* tree = ladder.tree;
  const double lnL = Lk_With_All_Sides(tree);
  std::string lines;
  // A ladder is about as deep as it has taxa, so a function that called itself once per level
  // would overflow this stack.
  On_Small_Stack([&] {
    for (Edge* edge : Edges(tree)) Free_Edge_Lk(edge);
    Node* tip = tree->nodes[0];
    Make_All_Edges_Lk(tip, tip->v[0], tree);
    Init_P_Lk_Tips(tree);
    Lk_With_All_Sides(tree);
    lines = Console_Output([&] { Print_Lk_Given_Edge_Recurr(tip, tip->v[0], tip->b[0], tree); });
  });
  // The rebuilt arrays have to lead to exactly the same value as the first ones.
  EXPECT_EQ(tree->c_lnL, lnL);
  const std::string each = Format(" lnL=%f", lnL);
  int n_printed = 0;
  // The likelihood is the same at whichever edge it is taken, so its text is counted once for each
  // edge.
  for (size_t at = lines.find(each); at != std::string::npos; at = lines.find(each, at + 1)) {
    ++n_printed;
  }
  EXPECT_EQ(n_printed, Edge_Count(N_TAXA));
}

TEST(TipVectors, MarkTheStatesThatACharacterAllows) {
  std::array<short, N_AMINO_ACIDS> marks = {};
  std::array<double, N_AMINO_ACIDS> reals = {};
  // Nothing is marked yet, which gives -1 and not state 0.
  EXPECT_EQ(Get_State_From_P_Pars(marks), -1);
  Init_Tips_At_One_Site_Nucleotides_Int('B', marks);
  Init_Tips_At_One_Site_Nucleotides_Float('K', reals);
  // B stands for any nucleotide but A, and K for G or T, in the order A, C, G, T.
  EXPECT_THAT((std::array{marks[0], marks[1], marks[2], marks[3]}), ElementsAre(0, 1, 1, 1));
  EXPECT_THAT((std::array{reals[0], reals[1], reals[2], reals[3]}), ElementsAre(0, 0, 1, 1));
  // Further on, as in the vectors of all the sites, and among the states of the tree's model.
  const DataSet data;
  // The tree holds nothing but its model, which is enough to tell how many states to look at.
  Tree tree;
  tree.mod = data.io->mod;
  Init_Tips_At_One_Site_Nucleotides_Int('G', 4, marks);
  Init_Tips_At_One_Site_Nucleotides_Float('Y', 4, reals);
  // The entries just before and after the four of G are checked as well: the 1 from the earlier
  // call has to stay, and nothing may be written past the end.
  EXPECT_THAT((std::array{marks[3], marks[4], marks[5], marks[6], marks[7], marks[8]}),
              ElementsAre(1, 0, 0, 1, 0, 0));
  EXPECT_EQ(Get_State_From_P_Pars(marks, 4, &tree), 2);
  // Y allows C and T, and the first of the allowed states is returned.
  EXPECT_EQ(Get_State_From_P_Lk(reals, 4, &tree), 1);
  EXPECT_EQ(Get_State_From_P_Lk(reals, 8, &tree), -1);
  Init_Tips_At_One_Site_AA_Int('B', 0, marks);
  Init_Tips_At_One_Site_AA_Float('Z', 0, reals);
  // Among amino acids, B is N or D, and N is state 2. The mark that the nucleotide B left at state
  // 1 has to be cleared, or 1 would come back. Z is Q or E, and Q is state 5.
  EXPECT_EQ(Get_State_From_P_Pars(marks), 2);
  EXPECT_EQ(Get_State_From_P_Lk(reals), 5);
}
