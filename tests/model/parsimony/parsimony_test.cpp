/*
 * Compares parsimony scores with an exhaustive search over ancestral states, with hand-made
 * changes of known cost and with fixed scores for the example data. Pars scores the whole tree,
 * while Site_Pars and Pars_Core work on the pattern held in tree->cur_pattern, which the tests set
 * before the call. With --g_pars a change costs what the step matrix says; without it each change
 * costs 1.
 */
#include "model/parsimony/parsimony.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "core/alignment/states.h"
#include "model/parsimony/arrays.h"
#include "model/parsimony/site_pars.h"
#include "support/console.h"
#include "support/histories.h"
#include "support/searching.h"

// Tries the histories of one site one by one and keeps the lowest sum of edge costs. The step
// matrix is read with the state at edge->left as row and that at edge->rght as column.
static int Cheapest_History(const Tree* tree, const std::vector<std::string>& rows, size_t site) {
  int least = INT_MAX;
  For_Each_History(tree, rows, site, [&](const std::vector<int>& states) {
    int cost = 0;
    for (const Edge* edge : Edges(tree)) {
      const int from = states[edge->left->num], to = states[edge->rght->num];
      cost += tree->mod->optim->g_pars ? tree->step_matrix[from * tree->mod->n_states + to]
                                       : from != to;
    }
    least = std::min(least, cost);
  });
  return least;
}

TEST(Parsimony, IsTheCostOfTheCheapestHistory) {
  for (const std::string options : {"", "--g_pars", "-d aa", "-d aa --g_pars"}) {
    SCOPED_TRACE(options);
    const std::vector<std::string>& rows = options.starts_with("-d") ? TINY_PROTEIN : TINY_DNA;
    const Analysis analysis(Phylip(rows), TINY_TREE, options);
    Tree* tree = analysis.tree;
    const int score = Pars(tree);
    int total = 0;
    for (size_t site = 0; site < rows[0].size(); ++site) {
      const int least = Cheapest_History(tree, rows, site);
      tree->cur_pattern = analysis.cseq->site_to_pattern[site];
      EXPECT_EQ(Site_Pars(tree), least) << site;
      // Summed over sites, not patterns, so a column that occurs twice counts twice, as its weight
      // makes it do in Pars.
      total += least;
    }
    EXPECT_EQ(score, total);
    Expect_Pars_Current(tree);
  }
}

TEST(Parsimony, WeighsEachKindOfChange) {
  const std::tuple<const char*, const char*, const char*, int> cases[] = {
      {"nt", "AC", "GT", 1 + 1},
      {"nt", "AAGG", "CTCT", 4 * 2},
      {"aa", "NDCQI", "KEWHM", 5 * 1},
      {"aa", "R", "K", 2},
      {"aa", "AV", "RY", 3 + 3}};
  // Two tips carry `from` and one carries `to`, around a single inner node, so one change per site
  // is enough. For AAGG against CTCT that is four transversions at 2 each, 8 in all.
  for (const auto& [datatype, from, to, cost] : cases) {
    const Analysis analysis(Phylip({from, from, to}), "(t0:1,t1:1,t2:1);",
                            std::string("--g_pars -d ") + datatype);
    EXPECT_EQ(Pars(analysis.tree), cost) << from;
  }
}

TEST(Parsimony, OfTheExamplesIsTheKnownFigure) {
  EXPECT_EQ(Pars(Load("primates").tree), 1153);
  EXPECT_EQ(Pars(Load("plastid", "-d aa").tree), 727);
}

TEST(Parsimony, FindsTheEdgesThatNeedAStep) {
  const Analysis analysis(Phylip({"AA", "AA", "AC", "AC", "AC"}), TINY_TREE, "--g_pars");
  Tree* tree = analysis.tree;
  // Column 0 is constant; column 1 has A in t0 and t1 and C elsewhere. The step therefore falls on
  // the edge around t0 and t1, and the printed site 1 counts from 0.
  Edge *changing = Edge_Around(tree, {"t0", "t1"}), *still = Edge_Around(tree, {"t3", "t4"});
  EXPECT_EQ(Console_Output([&] {
              EXPECT_FALSE(One_Pars_Step(still, tree));
              EXPECT_TRUE(One_Pars_Step(changing, tree));
            }),
            "\n. One parsimony step ocurred at site    1");

  // Back in the weighted mode, whose sides have not been computed yet.
  for (Edge* edge : {changing, still}) {
    Node* cherry = Is_Tip(edge->left->v[edge->dir_v1]) ? edge->left : edge->rght;
    Get_All_Partial_Pars(tree, edge, nullptr, cherry);
  }
  Edge* tip_edge = Edge_Around(tree, {"t2"});
  // The sides at t2's edge are built from those of the two inner edges, so the loop above has to
  // run first.
  for (Node* end : {tip_edge->left, tip_edge->rght}) Get_All_Partial_Pars(tree, tip_edge, end);
  tree->cur_pattern = 1;
  // One change between A and C, a transversion, which weighs 2.
  EXPECT_EQ(Pars_Core(tip_edge, tree), 2);
}

TEST(ParsimonyArrays, CanBeMadeAgainEdgeByEdge) {
  const Analysis analysis = Load("primates");
  Tree* tree = analysis.tree;
  const int score = Pars(tree);
  for (Edge* edge : Edges(tree)) {
    Free_Edge_Pars(edge, tree);
    Make_Edge_Pars(edge, tree);
  }
  // The remade arrays need their tip states filled in again before Pars can build on them.
  Init_Ui_Tips(tree);
  Init_P_Pars_Tips(tree);
  EXPECT_EQ(Pars(tree), score);
}
