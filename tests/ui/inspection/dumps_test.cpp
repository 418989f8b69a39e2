/*
 * Pins down the text that the dump routines write for matrices, alignments and trees. Small
 * records are filled by hand, printed with the console caught, and compared in full, or in parts
 * where the text is long. The dump of links also runs on a small stack, against the plain
 * recursion.
 */
#include "ui/inspection/dumps.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <numeric>
#include <sstream>

#include "support/console.h"
#include "support/small_stack.h"
#include "support/trees.h"

using testing::HasSubstr;

TEST(Dumps, Matrices) {
  std::vector<double> numbers(400);
  // Each number is its own index, so a printed value tells which cell was read: row 19, column 18
  // is 19 * 20 + 18 = 398.
  std::iota(numbers.begin(), numbers.end(), 0.0);
  EXPECT_EQ(Console_Output([&] { Print_Square_Matrix_Generic(2, numbers); }),
            "\n0.000 1.000 \n2.000 3.000 \n\n");
  const std::string rates = Console_Output([&] { Print_Qmat_AA(numbers, numbers); });
  EXPECT_THAT(rates, HasSubstr("daa[ 3*20+ 0] =  60.000000;  \ndaa[ 3*20+ 1]"));
  EXPECT_THAT(rates, HasSubstr("daa[19*20+18] = 398.000000;  \n\nfor"));
  EXPECT_THAT(rates, HasSubstr("pi[19] = 19.000000; \nAla\t"));

  Mat mat;
  mat.n_taxa = 2;
  mat.names = {"a", "longer_than_thirteen"};
  // A missing distance is -1 in one dump and a dash in the other, which also cuts names to 13
  // letters.
  mat.distances = {{0, DIST_MISSING}, {0.5, 0}};
  EXPECT_EQ(Console_Output([&] { Print_Dist(&mat); }),
            "a  0.000000 -1.000000 \nlonger_than_thirteen  0.500000  0.000000 \n");
  EXPECT_EQ(Console_Output([&] { Print_Mat(&mat); }),
            "2\na            0.00000000     -     \nlonger_than_t0.50000000  0.00000000  \n");
}

TEST(Dumps, Alignments) {
  Cseq cseq;
  cseq.n_taxa = 1;
  cseq.n_patterns = 3;
  cseq.n_sites = 4;
  cseq.seqs = {{"a", "ACG", {}}};
  // Print_CSeq repeats each pattern by its weight: A three times, C not at all and G once make the
  // 4 sites AAAG. Print_Seq gives the patterns as they are.
  cseq.weights = {3, 0, 1};
  EXPECT_EQ(Console_Output([&] { Print_Seq(cseq.seqs); }),
            "1\t3\na" + std::string(19, ' ') + "ACG\n");
  EXPECT_EQ(Console_Output([&] { Print_CSeq(stdout, &cseq); }),
            "1\t4\na" + std::string(49, ' ') + "AAAG\n\n");
  // The separator is expected on stderr as well as on stdout.
  testing::internal::CaptureStderr();
  EXPECT_EQ(Console_Output([&] { Print_Site(cseq.seqs, 1, "|", 1); }), "a   C|");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "|");
}

TEST(Dumps, Trees) {
  const OwnedTree tree = Tree_From("(A,B,(C:1,D:2):.5);");
  // Going from node 4 to node 5 leaves A and B behind, so three links are listed.
  EXPECT_EQ(Console_Output([&] { Print_Node(tree->nodes[4], tree->nodes[5]); }),
            "Node nums =   4   5  (dir=2);Node names = '' '' ; Branch num =   2 (4 5) 0.500000\n"
            "Node nums =   5   2  (dir=1);Node names = '' 'C' ; Branch num =   3 (5 2) 1.000000\n"
            "Node nums =   5   3  (dir=2);Node names = '' 'D' ; Branch num =   4 (5 3) 2.000000\n");

  Model mod;
  mod.eq_freqs = {0.1, 0.2, 0.3, 0.4};
  tree->mod = &mod;
  EXPECT_EQ(Console_Output([&] { Print_Freq(tree.get()); }),
            "A : 0.100000\nC : 0.200000\nG : 0.300000\nT : 0.400000\n");

  Cseq cseq;
  cseq.weights = {2, 0, 1, 1};
  tree->cseq = &cseq;
  tree->n_patterns = 4;
  tree->pattern_fraction = 0.9;
  // A pattern's value covers all its sites: -3 with weight 2 gives -1.5 twice. Of 4 patterns, 0.9
  // is 3.6, cut to 3, so the -9 stays out and the sum is -7.
  tree->pattern_lnL = {-3, 0, -4, -9};
  // Edge 2 is the one inner edge, and the one with a line at the end.
  tree->edges[2]->boot_count = 7;
  tree->edges[2]->support = 0.25;
  EXPECT_EQ(Console_Output([&] { JF(tree.get()); }),
            "\n\nSITES LKS:\n-1.500000\n-1.500000\n-4.000000\n\n\nsum=-7.000000\n\n"
            "  7 0.000000 0.250000 0.500000\n");
}

// Each link once, in the order of the recursion.
TEST(Dumps, ATreeDeeperThanTheStack) {
  const OwnedTree tree = Tree_From(Cherry_Ladder_Newick(3000));
  const Node* tip = tree->nodes[0];
  std::istringstream lines(
      Console_Output([&] { On_Small_Stack([&] { Print_Node(tip, tip->v[0]); }); }));
  std::vector<std::pair<int, int>> listed, expected;
  for (std::string line; std::getline(lines, line);) {
    // A line that cannot be read leaves -1, which is no node's number.
    int from = -1, to = -1;
    EXPECT_EQ(std::sscanf(line.c_str(), "Node nums = %d %d", &from, &to), 2) << line;
    listed.emplace_back(from, to);
  }
  for (const auto& [from, to] : Recursive_Steps(tip, tip->v[0], tree.get())) {
    expected.emplace_back(from->num, to->num);
  }
  EXPECT_EQ(listed, expected);
}
