/*
 * Checks how alignment columns become weighted patterns: which are merged, which are dropped and
 * which are refused. Small alignments go through DataSet, whose Compress and Read feed the code
 * under test, and the results are read from data.cseq, where site_to_pattern, weights and
 * invar_state have to agree. Two tests call the prefix tree directly, and the last two copy or
 * merge again a finished Cseq, which they then free by hand.
 */
#include "core/alignment/patterns.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <random>
#include <set>

#include "core/alignment/columns.h"
#include "core/alignment/prefix_tree.h"
#include "core/alignment/reweighting.h"
#include "core/alignment/states.h"
#include "support/console.h"
#include "support/data_set.h"

using testing::ElementsAre;

TEST(Patterns, AreDistinctAndGiveBackEverySite) {
  std::mt19937 random(1);
  std::vector<std::string> rows(4, std::string(2000, ' '));
  for (std::string& row : rows) {
    // Six letters occur, A three times in eight, so at most 6^4 = 1296 different columns fill the
    // 2000 sites and some must repeat.
    for (char& character : row) character = "AAACGTRX"[random() % 8];
  }
  const DataSet data(rows);
  const Cseq* cseq = data.cseq;

  ASSERT_EQ(cseq->n_sites, 2000);
  std::set<std::string> seen;
  for (int site = 0; site < cseq->n_sites; ++site) {
    const std::string column = {rows[0][site], rows[1][site], rows[2][site], rows[3][site]};
    const int pattern = cseq->site_to_pattern[site];
    ASSERT_EQ(Column_At(cseq->seqs, pattern), column);
    // The first sight of a column fixes its number: patterns are counted from 0 in order of
    // appearance, so the third distinct column is pattern 2. Its weight has to be the number of
    // sites that point to it.
    if (seen.insert(column).second) {
      EXPECT_EQ(pattern + 1, std::ssize(seen));
      EXPECT_EQ(cseq->weights[pattern], std::ranges::count(cseq->site_to_pattern, pattern));
    }
  }
  EXPECT_EQ(cseq->n_patterns, std::ssize(seen));
}

TEST(Patterns, AreInvariantInAStateThatAllTaxaAllow) {
  // Columns 0 to 2 allow just T, G and A: in X, G, G the X gives way to G. A, C, M and R, Y, X
  // share no state, and X, X, X allows more than one. M, R, V share A, but no character there is
  // unambiguous, and the column is expected as NO_STATE too.
  const DataSet data({"TXAAXRM", "TGACXYR", "TGRMXXV"});
  EXPECT_THAT(data.cseq->invar_state,
              ElementsAre(NT_T, NT_G, NT_A, NO_STATE, NO_STATE, NO_STATE, NO_STATE));
  EXPECT_DOUBLE_EQ(data.cseq->obs_invar_prop, 3.0 / 7);
}

TEST(Patterns, NoGapDropsAmbiguousColumns) {
  DataSet data;
  data.io->no_gap = true;
  data.io->quiet = false;
  // Of the columns A-, AA, CC, RA, AA and TG, the gap and the R remove two. Four sites in three
  // patterns remain, and three of these sites, AA, CC and AA, do not vary: 3 / 4 = 75%.
  EXPECT_EQ(Console_Output([&] {
              data.Compress({"AACRAT", "-ACAAG"});
            }),
            "\n. 3 patterns found. (out of a total of 4 sites) \n"
            "\n. Removed 2 columns of the alignment as the contain ambiguous characters "
            "(e.g., gaps) \n"
            "\n. 3 sites without polymorphism (75.00%).\n");
  EXPECT_THAT(data.cseq->site_to_pattern, ElementsAre(0, 1, 0, 2));
  // Both columns hold a gap in one of the rows, so nothing would remain.
  EXPECT_FATAL(data.Compress({"A-", "-A"}), "no site is left");
  EXPECT_FATAL(data.Compress({"AL", "AC"}), "Unknown character state : L");
}

// Named by its taxon and its site, counted from 0, in any block, line or case, and also where
// --no_gap would drop its column for a gap.
TEST(Patterns, RefuseALetterOfAnotherDataTypeWhereItStands) {
  const struct {
    Datatype datatype;
    SeqLayout layout;
    bool no_gap;
    const char *text, *place;
  } cases[] = {
      {DATATYPE_NT, SEQ_INTERLEAVED, false, "3 4\na ACGT\nb ACGT\nc ACGL\n",
       "L at position 3 of species c"},
      {DATATYPE_AA, SEQ_INTERLEAVED, false, "3 4\na ARND\nb AoND\nc ARND\n",
       "O at position 1 of species b"},
      {DATATYPE_NT, SEQ_INTERLEAVED, false, "3 6\na ACG\nb ACG\nc ACG\n\nTTA\nTeA\nTTA\n",
       "E at position 4 of species b"},
      {DATATYPE_AA, SEQ_INTERLEAVED, false,
       "3 6\r\na ARN\r\nb ARN\r\nc ARN\r\n\r\nDDD\r\nDDD\r\nDDO\r\n",
       "O at position 5 of species c"},
      {DATATYPE_NT, SEQ_SEQUENTIAL, false, "3 4\na AC\nGT\nb AC\nGT\nc AC\nGq\n",
       "Q at position 3 of species c"},
      {DATATYPE_AA, SEQ_SEQUENTIAL, false, "3 4\na O\nRND\nb ARND\nc ARND\n",
       "O at position 0 of species a"},
      {DATATYPE_NT, SEQ_INTERLEAVED, true, "3 4\na AC-T\nb ACFT\nc ACGT\n",
       "F at position 2 of species b"},
      {DATATYPE_AA, SEQ_SEQUENTIAL, true, "3 4\na A-ND\nb AOND\nc ARND\n",
       "O at position 1 of species b"},
      {DATATYPE_NT, SEQ_INTERLEAVED, true, "3 4\na ACGT\nb ACGT\nc ACGp\n",
       "P at position 3 of species c"},
  };
  for (const auto& [datatype, layout, no_gap, text, place] : cases) {
    DataSet data(datatype);
    data.io->seq_interleaved = layout;
    data.io->no_gap = no_gap;
    // Lower-case letters are reported in upper case, and positions run on across blocks: TeA in a
    // second block after three sites puts E at 3 + 1 = 4. The parentheses are escaped because the
    // message is matched as a regular expression.
    EXPECT_FATAL(Compact_Seq(data.Read(text), data.io),
                 std::string("\n. Unknown character state : ") + place +
                     "\n\n. Init failed \\(check the data type\\)\n")
        << text;
  }
}

TEST(Patterns, APrefixTreeMayBeDeeperThanTheStack) {
  // One nested call per character would need half a million stack frames, so neither the walk nor
  // the freeing may recurse to the depth of the tree.
  const std::string column(500000, 'A');
  Pnode* root = Create_Pnode();
  EXPECT_EQ(Traverse_Prefix_Tree(root, column, DATATYPE_NT, 0), 0);
  // The last argument is the number a new column would get; this column is known by now and keeps
  // 0.
  EXPECT_EQ(Traverse_Prefix_Tree(root, column, DATATYPE_NT, 1), 0);
  Free_Prefix_Tree(root);
}

TEST(Patterns, AColumnOfTheSequencesWalksThePrefixTreeFromAnyDepth) {
  DataSet data;
  const std::vector<Seq> seqs = data.Read(Phylip({"AAA", "AGA", "ATA"}));
  Pnode* root = Create_Pnode(PNODE_SLOTS);
  int pattern = NO_PATTERN;
  int n_patterns = 0;
  std::vector<int> patterns;
  for (int site : {0, 1, 2}) {
    // Depth -1 stands for the root, above the first taxon.
    Traverse_Prefix_Tree(site, -1, &pattern, &n_patterns, seqs, data.io, root);
    patterns.push_back(pattern);
  }
  EXPECT_THAT(patterns, ElementsAre(0, 1, 0));
  // Starting at depth 0 skips taxon 0, whose A is already matched, and G, T lead on to the pattern
  // of site 1. Nothing new is met, so n_patterns stays 2.
  Traverse_Prefix_Tree(1, 0, &pattern, &n_patterns, seqs, data.io, root->child);  // below the A
  EXPECT_EQ(pattern, 1);
  EXPECT_EQ(n_patterns, 2);
  Free_Prefix_Tree(root, PNODE_SLOTS);
}

TEST(Patterns, ACopyMayHaveRoomForMoreAndFewerFrequencies) {
  const DataSet data({"ACG", "ACT"});
  // Room for five patterns but two frequencies: the number of patterns in use stays 3, the extra
  // characters and weights are zero, and the values for G and T are not carried over.
  Cseq* copy = Copy_Cseq(data.cseq, 5, 2);
  EXPECT_EQ(copy->n_patterns, 3);
  // The length is given because the text would otherwise end at its first null character.
  EXPECT_EQ(copy->seqs[1].chars, std::string("ACT\0\0", 5));
  EXPECT_THAT(copy->weights, ElementsAre(1, 1, 1, 0, 0));
  EXPECT_THAT(std::span(copy->obs_freqs).first(4),
              ElementsAre(data.cseq->obs_freqs[NT_A], data.cseq->obs_freqs[NT_C], 0, 0));
  Free_Cseq(copy);
}

TEST(Patterns, MergeAgainWithoutTheHiddenOnes) {
  DataSet data;
  // Keeps the two AA columns apart, so that merging them is left to Compact_CSeq.
  data.io->merge_patterns = false;
  Console_Output([&] { data.Compress({"CARAC", "CAAAG"}); });
  Check_Ambiguities(data.cseq, data.io->mod->datatype, data.io->mod->chars_per_state);
  EXPECT_THAT(data.cseq->seqs[0].ambig_flags, ElementsAre(0, 0, 1, 0, 0));
  EXPECT_THAT(data.cseq->seqs[1].ambig_flags, testing::Each(0));
  Hide_Ambiguities(data.cseq);

  // Without the column R, A there remain CC, AA, AA and CG: three patterns, with 3 Cs among 8
  // characters.
  Cseq* merged = Compact_CSeq(data.cseq, data.io->mod);
  EXPECT_EQ(merged->seqs[1].chars, "CAG");
  EXPECT_THAT(merged->weights, ElementsAre(1, 2, 1));
  EXPECT_THAT(merged->invar_state, ElementsAre(NT_C, NT_A, NO_STATE));
  EXPECT_DOUBLE_EQ(merged->obs_freqs[NT_C], 3.0 / 8);
  // Drops the characters but leaves the names, so the joined text below is the name alone.
  // Free_Cseq still has to follow.
  Free_Actual_CSeq(merged);
  EXPECT_EQ(merged->seqs[1].chars + merged->seqs[1].name, "t1");
  Free_Cseq(merged);
}
