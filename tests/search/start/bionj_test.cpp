/*
 * Builds trees from distance matrices, fits branch lengths to a given topology, and fills gaps in
 * a matrix. Most checks go in a circle: the path lengths of a known tree become the matrix, and
 * the tree built or fitted from it has to show the same paths. Where exact paths could not tell a
 * right formula from a wrong one, small matrices are worked by hand. Missing distances are
 * compared with a plain sort-based estimate and with a numerical search for the least squares.
 */
#include "search/start/bionj.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "search/start/missing_distance_search.h"
#include "search/start/missing_distances.h"
#include "support/console.h"
#include "support/small_stack.h"
#include "support/trees.h"

// Adds up the lengths on the way from one tip and notes the sum at each tip it reaches; the
// starting tip's own entry stays 0. It recurses once per node of a path, so the ladder test calls
// it outside the small stack.
static void Measure_Paths(const Node* from, const Node* node, double length,
                          std::vector<double>& to_tips) {
  length += Edge_Between(from, node)->length;
  if (Is_Tip(node)) {
    to_tips[node->num] = length;
    return;
  }
  for (int slot : Slots_Away_From(node, from)) Measure_Paths(node, node->v[slot], length, to_tips);
}

static SquareMatrix Path_Lengths(const Tree* tree) {
  SquareMatrix paths(tree->n_taxa, std::vector<double>(tree->n_taxa));
  for (const Node* tip : Tips(tree)) Measure_Paths(tip, tip->v[0], 0.0, paths[tip->num]);
  return paths;
}

// Gives the state before any join: every slot is active, and inner nodes are numbered from n on,
// after the tips 0 to n - 1. Variances are switched on, and tests that do without them clear the
// flag afterwards.
static Mat Mat_Holding(const SquareMatrix& distances) {
  const int n = static_cast<int>(distances.size());
  Mat mat;
  mat.n_taxa = mat.n_active = mat.next_inner_num = n;
  mat.distances = distances;
  mat.slot_node.resize(n);
  mat.active.assign(n, true);
  mat.use_variance = true;
  return mat;
}

// The matrix holds the new tree by plain pointer, and ownership passes to the caller on return.
static OwnedTree Bionj_Tree(const SquareMatrix& distances) {
  Mat mat = Mat_Holding(distances);
  mat.nj_tree = Make_Tree_From_Scratch(mat.n_taxa, nullptr);
  Bionj(&mat);
  return OwnedTree(mat.nj_tree);
}

static void Expect_Paths(const Tree* tree, const SquareMatrix& expected) {
  const SquareMatrix paths = Path_Lengths(tree);
  for (int tip = 0; tip < tree->n_taxa; ++tip) {
    ASSERT_THAT(paths[tip], testing::Pointwise(testing::DoubleNear(1e-9), expected[tip]));
  }
}

// Only one tree has these path lengths, so they vouch for the topology too.
TEST(Bionj, RecoversATreeAndItsLengthsFromItsPaths) {
  std::mt19937 random(1);
  for (int n_taxa : {3, 4, 5, 20, 200}) {
    const OwnedTree truth = Tree_From(Random_Newick(n_taxa, random));
    const SquareMatrix paths = Path_Lengths(truth.get());
    const OwnedTree built = Bionj_Tree(paths);
    Expect_Well_Formed(built.get());
    Expect_Paths(built.get(), paths);

    // With the known lengths wiped, an edge that the fit passes over would spoil the paths.
    for (Edge* edge : Edges(truth.get())) edge->length = LEN_UNSET;
    Mat mat = Mat_Holding(paths);
    mat.nj_tree = truth.get();
    mat.use_variance = false;
    Bionj_Br_Length(&mat);
    Expect_Paths(truth.get(), paths);
  }
}

TEST(Bionj, FitsTheLengthsOfATreeDeeperThanTheStack) {
  const OwnedTree ladder = Tree_From(Ladder_Newick(1000));
  // Eighths from 1/8 to 5/8 are exact in binary, so the path sums carry no rounding; edge 7, for
  // one, gets 3/8.
  for (Edge* edge : Edges(ladder.get())) edge->length = (1 + edge->num % 5) / 8.0;
  const SquareMatrix paths = Path_Lengths(ladder.get());
  for (Edge* edge : Edges(ladder.get())) edge->length = LEN_UNSET;
  Mat mat = Mat_Holding(paths);
  mat.nj_tree = ladder.get();
  mat.use_variance = false;
  On_Small_Stack([&] { Bionj_Br_Length(&mat); });
  Expect_Paths(ladder.get(), paths);
}

// Path lengths give the same tree under any weight, so this one is worked by hand.
TEST(Bionj, WeighsAJoinByTheVariances) {
  const SquareMatrix distances = {{0, 4, 6, 9}, {4, 0, 8, 9}, {6, 8, 0, 5}, {9, 9, 5, 0}};
  Mat mat = Mat_Holding(distances);
  Compute_Sx(&mat);
  EXPECT_EQ(Q_Agglo(&mat, 1, 0), 2 * 4 - 21 - 19);
  const Join join = Join_Slots(&mat, 1, 0);
  // Half the distance plus a share of the difference between the row sums: 4 / 2 + (21 - 19) / 4 =
  // 2.5, which leaves 1.5 for slot 0.
  EXPECT_EQ(join.length_x, 2.5);
  // The variances start out equal to the distances: 0.5 + ((6 - 8) + (9 - 9)) / (2 * 2 * 4) =
  // 0.375.
  EXPECT_EQ(join.lambda, 0.375);
  // The joined pair lives on in slot 1. Each old distance is shortened by its new branch before
  // weighting, which gives 4.875 here.
  EXPECT_EQ(Dist(&mat, 1, 2), 0.375 * (8 - 2.5) + 0.625 * (6 - 1.5));
  EXPECT_EQ(Variance(&mat, 1, 2), 0.375 * 8 + 0.625 * 6 - 0.375 * 0.625 * 4);
  EXPECT_EQ(Sum_S(&mat, 2), Dist(&mat, 1, 2) + 5);

  mat = Mat_Holding(distances);
  mat.use_variance = false;
  EXPECT_EQ(Lamda(&mat, 1, 0), 0.5);
  mat = Mat_Holding({{0, 1, 2}, {1, 0, 9}, {2, 9, 0}});
  // The formula would give 0.5 + (2 - 9) / 2 = -3, outside 0 to 1; the answer is then an even
  // weight, not the nearer bound.
  EXPECT_EQ(Lamda(&mat, 1, 0), 0.5);
}

TEST(Bionj, TheFirstOfNearlyEqualPairsIsJoined) {
  // A lead of 1e-6 counts as a tie and leaves the first pair, 1 and 0, in front, while 1e-4 is
  // enough for 3 and 2 to win.
  for (const auto& [advantage, x] : {std::pair(1e-6, 1), std::pair(1e-4, 3)}) {
    Mat mat = Mat_Holding(SquareMatrix(5, std::vector<double>(5, 1.0)));
    mat.distances[3][2] -= advantage;
    Compute_Sx(&mat);
    EXPECT_EQ(Best_Pair(&mat).x, x);
    EXPECT_EQ(Best_Pair(&mat).y, x - 1);
  }
}

TEST(Bionj, BuildsATreeFromAnyNumbers) {
  // No comparison with NaN is true, and infinities turn into NaN when subtracted, so a pair has to
  // be chosen even if no score beats another.
  for (double value : {0.0, -1e300, std::numeric_limits<double>::infinity(), std::nan("")}) {
    Expect_Well_Formed(Bionj_Tree(SquareMatrix(7, std::vector<double>(7, value))).get());
  }
}

static Mat Without_Pairs(const SquareMatrix& distances, const std::vector<SlotPair>& pairs) {
  Mat mat = Mat_Holding(distances);
  for (const auto& [x, y] : pairs) mat.distances[x][y] = mat.distances[y][x] = DIST_MISSING;
  return mat;
}

TEST(MissingDistances, AreRecoveredFromTheOtherPaths) {
  const SquareMatrix paths =
      Path_Lengths(Tree_From("((a:1,b:2):1,(c:3,d:1):2,(e:2,(f:1,g:4):3):1);").get());
  // Taxon a loses its distances to c and f, both 7 in the tree: 1 + 1 + 2 + 3 and 1 + 1 + 1 + 3 +
  // 1. Whole numbers allow the exact comparison.
  Mat mat = Without_Pairs(paths, {{0, 2}, {0, 5}});
  Fill_Missing_Dist(&mat);
  EXPECT_EQ(mat.distances, paths);

  // A quartet needs two further taxa, and here there is one, so the distance falls back to 0.
  mat = Without_Pairs(SquareMatrix(3, std::vector<double>(3, 1.0)), {{0, 1}});
  Fill_Missing_Dist(&mat);
  EXPECT_EQ(mat.distances[0][1], 0.0);
}

TEST(MissingDistances, TheEstimateIsWhereASearchFindsTheLeastSquares) {
  // Its three quartets give the intervals [0.3, 0.5], [0.4, 0.7] and [0.8, 0.9].
  Mat mat = Mat_Holding({{0, -1, 0.5, 0.7, 0.8},
                         {-1, 0, 0.5, 0.5, 0.5},
                         {0.5, 0.5, 0, 0.7, 0.6},
                         {0.7, 0.5, 0.7, 0, 0.4},
                         {0.8, 0.5, 0.6, 0.4, 0}});
  // At 0.6 each quartet misses by 0.1: it is that far above 0.5 and that far below 0.7, and short
  // of [0.8, 0.9] the miss is the width of the interval. The factor 2 counts each quartet twice.
  const double least = 2 * 3 * 0.1 * 0.1;
  EXPECT_NEAR(Least_Square_Missing_Dist_XY(0, 1, &mat, 0.6), least, 1e-12);
  Fill_Missing_Dist_XY(0, 1, &mat);
  EXPECT_NEAR(mat.distances[0][1], 0.6, 1e-12);

  mat.distances[0][1] = DIST_MISSING;
  EXPECT_GT(-Missing_Dist_Brent(0, 0, 1, &mat, {0.0, 0.1, 2.0}, 1e-5), least);
  EXPECT_EQ(mat.distances[0][1], DIST_MISSING);
  // The searches return the score negated, hence the sign. Near its minimum the score is flat, so
  // the distance below is held to a looser tolerance.
  Console_Output([&] { EXPECT_NEAR(Opt_Missing_Dist(0, 1, &mat), -least, 1e-8); });
  EXPECT_NEAR(mat.distances[0][1], 0.6, 1e-4);
}

// The estimate for taxa 0 and 1, from a sort of all the intervals.
static double Estimate_By_Sorting(const Mat& mat) {
  const SquareMatrix& d = mat.distances;
  std::vector<std::pair<double, double>> intervals;
  for (int i = 2; i < mat.n_taxa; ++i) {
    for (int j = 2; j < i; ++j) {
      // The braces select the form of minmax that returns values; with two plain arguments it
      // would return references to sums that are gone after the statement.
      intervals.push_back(std::minmax({d[0][i] + d[1][j] - d[i][j], d[1][i] + d[0][j] - d[i][j]}));
    }
  }
  std::sort(intervals.begin(), intervals.end());
  // Four taxa give a single interval, so the loop does not run and its upper end is the answer.
  double best = intervals[0].second, best_score = HUGE_VAL, sum = 0.0;
  for (size_t passed = 1; passed < intervals.size(); ++passed) {
    sum += intervals[passed - 1].second;
    const double mean = sum / passed;
    // The mean of the upper ends passed so far counts only if it lies where exactly those
    // intervals have begun. With the intervals of the test above, 0.5 is dropped because the next
    // one starts at 0.4, while (0.5 + 0.7) / 2 = 0.6 lies between 0.4 and 0.8.
    if (mean <= intervals[passed - 1].first || mean >= intervals[passed].first) continue;
    const double score = Least_Square_Missing_Dist_XY(0, 1, &mat, mean);
    if (score < best_score) std::tie(best, best_score) = std::pair(mean, score);
  }
  return best;
}

TEST(MissingDistances, BinningLosesNoCandidate) {
  std::mt19937 random(1);
  for (int trial = 0; trial < 600; ++trial) {
    // Few levels make many ties, and all sums are exact.
    const int n_taxa = 4 + trial % 50, levels = 2 << trial % 13;
    SquareMatrix distances(n_taxa, std::vector<double>(n_taxa));
    for (int i = 0; i < n_taxa; ++i) {
      for (int j = 0; j < i; ++j) {
        distances[i][j] = distances[j][i] = (1.0 + random() % levels) / levels;
      }
    }
    Mat mat = Without_Pairs(distances, {{0, 1}});
    Fill_Missing_Dist_XY(0, 1, &mat);
    ASSERT_DOUBLE_EQ(mat.distances[0][1], Estimate_By_Sorting(mat)) << trial;
  }
}
