/*
 * Computes pairwise distances from aligned sequences, by closed formulas and by likelihood, and
 * obtains starting trees from them or from a file of user trees. The distance tests compare the
 * first taxon with the others, with expected values worked out from counts of differing sites. For
 * the user trees, Give_Tree_File attaches a text and has its trees counted, after which
 * Read_User_Tree fetches them by index or in turn. That reading position lives in the data set, so
 * the order of calls matters.
 */
#include "search/start/distances.h"

#include <gmock/gmock.h>

#include <cmath>

#include "core/base/console.h"
#include "model/substitution/model_setup.h"
#include "search/start/closed_forms.h"
#include "search/start/start_tree.h"
#include "support/console.h"
#include "support/data_set.h"
#include "support/trees.h"

// The code has to be in place before the model is completed and initialised from it. The model
// returned still belongs to the data set.
static Model* Set_Up_Model(DataSet& data, ModelCode code) {
  Model* mod = data.io->mod;
  mod->model_code = code;
  Make_Model_Complete(mod);
  Init_Model(data.cseq, mod, nullptr);
  return mod;
}

// The distances from the first taxon. Releases the matrix.
static std::vector<double> From_First(Mat* mat) {
  std::vector<double> distances;
  for (int other = 1; other < mat->n_taxa; ++other) {
    // Both triangles have to agree, as the rest of the test looks at one row.
    EXPECT_EQ(mat->distances[0][other], mat->distances[other][0]);
    distances.push_back(mat->distances[0][other]);
  }
  Free_Mat(mat);
  return distances;
}

static auto Are_Near(const std::vector<double>& expected, double tolerance) {
  return testing::Pointwise(testing::DoubleNear(tolerance), expected);
}

// Against the first: equal; two transitions and a transversion in ten sites; saturated; unknown.
static const std::vector<std::string> PAIRS = {"AAAACCGGTTA-", "AAAACCGGTTAC", "GGCACCGGTTRA",
                                               "CCCCAATTGGCC", "NNNNNNNNNNNA"};
// About 0.383. The logarithm needs a share of differences below 0.75; from there on the pair is
// saturated.
static const double JC69_OF_THREE_IN_TEN = -0.75 * std::log(1 - 0.3 / 0.75);

TEST(Distances, ClosedFormsCountTheComparableSitesOnly) {
  const DataSet data(PAIRS);
  const Model* mod = data.io->mod;
  // The R and the gap drop out of the third sequence, which leaves 3 differences in 10 sites. The
  // last sequence has no comparable site at all, and the Hamming distance then reads 1.
  EXPECT_THAT(From_First(Hamming_Dist(data.cseq, mod)), Are_Near({0, 0.3, 1, 1}, 1e-12));
  EXPECT_THAT(From_First(JC69_Dist(data.cseq, mod)),
              Are_Near({0, JC69_OF_THREE_IN_TEN, DIST_MAX, DIST_MAX}, 1e-12));
  // Transitions make up 0.2 of the sites and transversions 0.1, so this is -ln(0.5) / 2 - ln(0.8)
  // / 4, about 0.402. With 1e6 passed below, the result comes within 1e-6 of it.
  const double k80_of_uniform_rates = -std::log(1 - 0.4 - 0.1) / 2 - std::log(1 - 0.2) / 4;
  EXPECT_THAT(From_First(K80_dist(data.cseq, 1e6)),
              Are_Near({0, k80_of_uniform_rates, DIST_MISSING, DIST_MISSING}, 1e-6));
}

TEST(Distances, LikelihoodAgreesWithTheClosedFormUnderJC69) {
  DataSet data(PAIRS);
  Model* mod = Set_Up_Model(data, MODEL_JC69);
  mod->optim->min_diff_lk_local = 1e-12;
  // Unlike the JC69 formula, likelihood tells the two extremes apart: the saturated pair gets the
  // maximum, and the pair without a common site is missing.
  EXPECT_THAT(From_First(ML_Dist(data.cseq, mod)),
              Are_Near({0, JC69_OF_THREE_IN_TEN, DIST_MAX, DIST_MISSING}, 1e-4));
  // Read after the call, so the model has to come out of ML_Dist with its four classes.
  EXPECT_EQ(mod->nclasses, 4);
  EXPECT_THAT(mod->rr, testing::Each(1.0));
}

// Half the sites show a transition, for which the closed form has no value to start from.
TEST(Distances, AreNotTakenForSaturatedWhenTheModelCanTellThem) {
  // Transitions are 0.5 and transversions 0.05 of the sites, so the K80 term 1 - 2 * 0.5 - 0.05 is
  // negative and has no logarithm. Under JC69 the 55 differences still give about 0.99.
  DataSet data({std::string(100, 'A'), std::string(45, 'A') + std::string(50, 'G') + "CCCCC"});
  Model* mod = Set_Up_Model(data, MODEL_JC69);
  EXPECT_THAT(From_First(ML_Dist(data.cseq, mod)),
              Are_Near({-0.75 * std::log(1 - 0.55 / 0.75)}, 0.02));
}

TEST(Distances, BAndZDifferAsLettersButNotAsStates) {
  DataSet data({"NQAWX", "BZAWA"}, DATATYPE_AA);
  Model* mod = Set_Up_Model(data, MODEL_LG);
  mod->optim->min_diff_lk_local = 1e-12;
  // X is left out, and of the other four sites N against B and Q against Z differ as letters: 2 /
  // 4.
  EXPECT_THAT(From_First(Hamming_Dist(data.cseq, mod)), Are_Near({0.5}, 1e-12));
  // B can stand for N and Z for Q, so the likelihood sees no change at any site.
  EXPECT_THAT(From_First(ML_Dist(data.cseq, mod)), Are_Near({0}, 1e-4));
}

// t0 and t2 are close, as are t1 and t3; t0 and t1 have no site in common.
static const std::vector<std::string> QUARTET = {
    "TAAAAAAACCGG------------", "------------ATAAAAAAGGGG", "AAAAAAAACCGGAAAAAAAACCGG",
    "AAAAAAAAGGGGAAAAAAAAGGGG"};

TEST(StartTree, BionjJoinsTheCloseTaxaDespiteAMissingDistance) {
  DataSet data(QUARTET);
  const OwnedTree tree(Silent_BioNJ(data.cseq, Set_Up_Model(data, MODEL_JC69)));
  Expect_Well_Formed(tree.get());
  // Tips that hang on the same inner node are sisters; with four taxa this settles the whole
  // topology.
  EXPECT_EQ(Tip_Named(tree.get(), "t0")->v[0], Tip_Named(tree.get(), "t2")->v[0]);
  Free_Mat(tree->dist_mat);
}

static void Give_Tree_File(DataSet& data, const std::string& text) {
  data.io->user_tree_stream = Stream_Holding(text);
  Test_Multiple_Data_Set_Format(data.io);
}

static OwnedTree User_Tree(DataSet& data, int index) {
  OwnedTree tree;
  Console_Output([&] { tree.reset(Read_User_Tree(data.cseq, data.io->mod, data.io, index)); });
  return tree;
}

TEST(StartTree, AUserTreeWithoutLengthsIsFittedEachTime) {
  DataSet data(QUARTET);
  const OwnedTree built(Silent_BioNJ(data.cseq, Set_Up_Model(data, MODEL_JC69)));
  Free_Mat(built->dist_mat);
  Give_Tree_File(data, "(t3,t1,(t2,t0));\n");
  // The second reading has to fit the lengths anew from the same text. The file has the topology
  // of the built tree, so the tips can be compared by name.
  for (int reading = 0; reading < 2; ++reading) {
    const OwnedTree tree = User_Tree(data, 0);
    for (const Node* tip : Tips(tree.get())) {
      EXPECT_NEAR(tip->b[0]->length, Tip_Named(built.get(), tip->name)->b[0]->length, 0.02);
    }
  }
}

TEST(StartTree, EachUserTreeIsReadByItsIndex) {
  // An empty line, a break inside the second tree and a spare semicolon must not change the count
  // of two.
  const std::string trees = "(a:1,b:1,c:1);\n\n(a:2,\nb:1,c:1);;";
  DataSet data;
  EXPECT_FATAL(Give_Tree_File(data, "(a,b,c)\n"), "no tree that ends with ';'");
  data.io->mod->bootstrap = 2;
  EXPECT_FATAL(Give_Tree_File(data, trees), "not allowed with multiple input trees");
  data.io->mod->bootstrap = 1;
  Give_Tree_File(data, trees);
  EXPECT_EQ(data.io->n_user_trees, 2);
  // Going back from the second tree to the first shows that an index does not depend on what was
  // read before.
  for (int index : {1, 0, 1}) {
    EXPECT_EQ(User_Tree(data, index)->nodes[0]->b[0]->length, index + 1);
  }
  EXPECT_FATAL(Read_User_Tree(data.cseq, data.io->mod, data.io, 2), "Input tree not found");
}

TEST(StartTree, UserTreesAreReadInTurnWithoutAnIndex) {
  const std::string trees = "(a:1,b:1,c:1);\n(a:2,b:1,c:1);\n";
  DataSet data;
  const auto next_length = [&] {
    OwnedTree tree;
    Console_Output([&] { tree.reset(Read_User_Tree(data.cseq, data.io->mod, data.io)); });
    return tree->nodes[0]->b[0]->length;
  };
  Give_Tree_File(data, trees);
  EXPECT_EQ(next_length(), 1);
  EXPECT_EQ(next_length(), 2);
  // With several trees, reading past the last one is an error, not a return to the first.
  EXPECT_FATAL(next_length(), "Input tree not found");
  Give_Tree_File(data, trees);
  EXPECT_EQ(next_length(), 1);
  // A file with a single tree serves it again at each reading.
  Give_Tree_File(data, "(a:3,b:1,c:1);\n");
  for (int reading = 0; reading < 3; ++reading) EXPECT_EQ(next_length(), 3);
}

// Each line that holds a tree holds one: the line ends and the text around the trees do not count.
TEST(StartTree, UserTreesAreCountedAndReadLineByLine) {
  const auto tree = [](int number) { return Format("(a:%d,b:1,c:1);", number); };
  const std::string one = tree(1), two = tree(2), three = tree(3);
  // Each text comes with the first lengths expected in order. Line ends may be \n, \r or \r\n, and
  // a break inside a tree does not split it. A second tree on the same line, marked 9, is passed
  // over, and so is the tree behind the byte 0xff.
  const std::pair<std::string, std::vector<int>> cases[] = {
      {one + "\n" + two + "\n" + three + "\n", {1, 2, 3}},
      {one + "\r" + two + "\r" + three + "\r", {1, 2, 3}},
      {one + "\r\n" + two + "\r\n" + three, {1, 2, 3}},
      {"\r\n\n" + one + "\n\n\r" + two + "\r\r\n", {1, 2}},
      {"#NEXUS\nbegin trees;\n" + one + "\n" + two + "\nEND;\n", {1, 2}},
      {"(a:1,\rb:1,c:1)\r\n;\r\n" + two, {1, 2}},
      {one + tree(9) + "\n" + two + "\n", {1, 2}},
      {one + "\n\xff" + two + "\n", {1}}};
  for (const auto& [text, numbers] : cases) {
    DataSet data;
    Give_Tree_File(data, text);
    EXPECT_EQ(data.io->n_user_trees, std::ssize(numbers)) << text;
    // The second bound keeps a count that is too low from turning into a fatal read.
    for (int index = 0; index < std::ssize(numbers) && index < data.io->n_user_trees; ++index) {
      EXPECT_EQ(User_Tree(data, index)->nodes[0]->b[0]->length, numbers[index]) << text;
    }
  }
}
