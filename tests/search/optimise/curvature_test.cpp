/*
 * Checks Hessian and Covariance_Matrix against answers reached in other ways: finite differences,
 * a smaller tree with the same information, and simulated data. Both return a square matrix, row
 * by row, with one row per edge in the order of the edge numbers. Hessian gives the inverse of the
 * second derivatives, so at an optimum its negative estimates the covariance of the lengths; the
 * tests invert it or change its sign to suit.
 */
#include "search/optimise/curvature.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>

#include "core/tree/lengths.h"
#include "model/likelihood/likelihood.h"
#include "numeric/inverse.h"
#include "search/optimise/model_parameters.h"
#include "support/analysis.h"
#include "support/console.h"
#include "support/simulation.h"
#include "support/small_stack.h"

// Takes the four corners (+,+), (+,-), (-,+) and (-,-) with the product of their signs. If both
// edges are the same, the steps add up to two steps or cancel, and the sum becomes f(x+2h) - 2f(x)
// + f(x-2h), which the same divisor 4h^2 turns into the second derivative.
static double Whole_Tree_Derivative(Tree* tree, Edge* one, Edge* other) {
  constexpr double STEP = 1e-4;
  double sum = 0;
  Record_Br_Len(tree);
  for (int first : {1, -1}) {
    for (int second : {1, -1}) {
      one->length += first * STEP;
      other->length += second * STEP;
      sum += first * second * Return_Lk(tree);
      // Without this, the steps of one corner would carry over into the next.
      Restore_Br_Len(tree);
    }
  }
  return sum / (4 * STEP * STEP);
}

TEST(Hessian, IsTheInverseOfTheSecondDifferencesOfTheWholeTree) {
  Analysis analysis = Load("primates", "-m HKY85 -v 0.2");
  Tree* tree = analysis.tree;
  const int n = Edge_Count(tree->n_taxa);
  const double lnL = Return_Lk(tree);
  std::vector<double> hessian = Hessian(tree);
  // Hessian moves the edges as it works. Equal values at every edge show that it has put lengths
  // and partial likelihoods back.
  for (Edge* edge : Edges(tree)) EXPECT_NEAR(Lk_At_Given_Edge(edge, tree), lnL, 1e-8);

  // Inverts in place: from here on the matrix holds the second derivatives themselves.
  ASSERT_TRUE(Matinv(hessian, n, n));
  for (int k = 0; k < n; ++k) {
    for (int j = 0; j < n; ++j) {
      const double expected = Whole_Tree_Derivative(tree, tree->edges[k], tree->edges[j]);
      // The fixed 0.05 serves entries near zero, where a relative tolerance alone would allow
      // almost nothing.
      EXPECT_NEAR(hessian[k * n + j], expected, 0.05 + 1e-3 * std::abs(expected));
    }
  }
}

// The last two taxa repeat the first two, so four edges have no length and add nothing to the data.
TEST(Hessian, KeepsEdgesOfAlmostNoLengthFromSpoilingTheOthers) {
  const char* newick = "((t0:0.1,t1:0.3):0.15,t2:0.2,t3:0.25);";
  const std::vector<std::string> rows = {"AACCGGTTAACCGGTTACGTAC", "AACCGGTTAACCGGTTCAGTCA",
                                         "AACCGGTTAACCGATTACTGCA", "AACCGGTTCACCGATAACGTCC"};
  const Analysis four(Phylip(rows), newick, "-m JC69 -c 1");
  const std::vector<double> expected = Hessian(four.tree);
  for (const char* length : {"1e-7", "1e-10"}) {
    // t4 repeats t0 and t5 repeats t1, each pair joined by edges of length x, while the old
    // lengths 0.1 and 0.3 move to the edges above the pairs.
    const Analysis six(
        Phylip({rows[0], rows[1], rows[2], rows[3], rows[0], rows[1]}),
        std::regex_replace("(((t0:x,t4:x):0.1,(t1:x,t5:x):0.3):0.15,t2:0.2,t3:0.25);",
                           std::regex("x"), length),
        "-m JC69 -c 1");
    const std::vector<double> inverse = Hessian(six.tree);
    ASSERT_EQ(inverse.size(), 81U);
    // Six taxa have 2 * 6 - 3 = 9 edges. These five match edges 0 to 4 of the small tree; the
    // other four are the tiny ones. Multiplying an index by 9 + 1 reaches its cell on the
    // diagonal.
    constexpr int EDGES_IN_BOTH[] = {0, 1, 4, 7, 8};
    for (int k = 0; k < 5; ++k) {
      EXPECT_NEAR(inverse[EDGES_IN_BOTH[k] * (9 + 1)] / expected[k * (5 + 1)], 1, 1e-3) << length;
    }
    for (int k : {2, 3, 5, 6}) EXPECT_EQ(inverse[k * (9 + 1)], 0) << length;
  }
}

TEST(Hessian, MovesEachEdgeOfATreeDeeperThanTheStackAlone) {
  constexpr int N_TAXA = 3000;
  const Ladder ladder(N_TAXA, "-c 1");
  Tree* tree = ladder.tree;
  Lk_With_All_Sides(tree);
  std::vector<double> lnL(Edges(tree).size());
  Node* tip = tree->nodes[0];
  // A call per level of the ladder would overflow this stack. The run records in lnL, under each
  // edge's number, the value with that edge alone lengthened.
  On_Small_Stack([&] { Recurr_Hessian(tip, tip->v[0], 1, lnL, tree, 1); });
  std::vector<Edge*> checked;  // the farthest, and a few on the way
  for (const Node* last : Tips(tree).last(2)) checked.push_back(last->b[0]);
  for (size_t num = 0; num < tree->edges.size(); num += 500) checked.push_back(tree->edges[num]);
  for (Edge* edge : checked) {
    // The step of 1 is relative to the length, hence the doubling. Halving afterwards restores the
    // exact value, as powers of two cause no rounding.
    edge->length *= 2;
    EXPECT_NEAR(lnL[edge->num], Fresh_Lk(tree), 1e-7) << edge->num;
    edge->length /= 2;
  }
}

TEST(CovarianceMatrix, AgreesWithTheCurvatureAtTheOptimum) {
  const char* newick = "((t0:0.1,t1:0.3):0.15,t2:0.2,t3:0.25);";
  Analysis truth(Phylip(std::vector<std::string>(4, "ACGT")), newick, "-m JC69 -c 1");
  Analysis analysis(Simulated_Alignment(truth.tree, 2000), newick, "-m JC69 -c 1");
  // The curvature describes the spread of the estimates only at the optimum, so the lengths must
  // be fitted first.
  Round_Optimize(analysis.tree, MAX_OPTIMISATION_ROUNDS);
  const std::vector<double> inverse = Hessian(analysis.tree);
  const std::vector<int> weights = analysis.cseq->weights;

  std::vector<double> covariance;
  EXPECT_EQ(Console_Output([&] { covariance = Covariance_Matrix(analysis.tree); }),
            std::string(1000, '.'));
  EXPECT_EQ(analysis.cseq->weights, weights);
  constexpr int N = 5;
  for (int k = 0; k < N; ++k) {
    for (int j = 0; j < N; ++j) {
      // Both diagonal entries are negative at an optimum, so their product is positive and the
      // root gives a typical size for the cell.
      const double scale = std::sqrt(inverse[k * N + k] * inverse[j * N + j]);
      EXPECT_NEAR(covariance[k * N + j], -inverse[k * N + j], 0.15 * scale);
    }
  }
}

// With identical sequences, resampled sites would give the same lengths again and a variance of
// zero; the diagonal must hold 1/16 all the same. In a 3 by 3 matrix the cells 0, 4 and 8 are the
// diagonal, which cell % 4 == 0 picks out.
TEST(CovarianceMatrix, HasAFloorOnItsDiagonal) {
  Analysis analysis(Phylip({"AAAA", "AAAA", "AAAA"}), "(t0:1,t1:1,t2:1);", "-m JC69 -c 1");
  std::vector<double> covariance;
  Console_Output([&] { covariance = Covariance_Matrix(analysis.tree); });
  for (int cell = 0; cell < 9; ++cell) {
    EXPECT_NEAR(covariance[cell], cell % 4 == 0 ? 1.0 / 16 : 0, 1e-12);
  }
}
