/*
 * Checks that the alignment reader takes the many ways in which a PHYLIP file may be written,
 * refuses malformed ones with a telling message, and leaves the stream ready for the next data
 * set. Most tests hand a text to DataSet::Read and compare the Listing of its sequences, or the
 * fatal message; Get_Seq then goes on reading through the same io. The DataChecks tests take
 * sequences that the reader accepted and check that their number and names suit a tree file, with
 * the tree writer and reader as the proof.
 */
#include "core/alignment/phylip.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <cctype>
#include <climits>
#include <cstring>
#include <random>
#include <regex>

#include "core/alignment/data_checks.h"
#include "core/base/console.h"
#include "core/tree/newick_reader.h"
#include "core/tree/newick_writer.h"
#include "support/console.h"
#include "support/data_set.h"
#include "support/trees.h"

using namespace std::string_literals;

// Joins the sequences as "a=ACGT b=ACGA ". The space after the last one belongs to the expected
// texts, and no sequences give an empty text.
static std::string Listing(const std::vector<Seq>& seqs) {
  std::string text;
  for (const Seq& seq : seqs) text += seq.name + "=" + seq.chars + " ";
  return text;
}

TEST(Phylip, EveryWayOfWritingADataSetReadsTheSame) {
  // The files spread ten sites over blocks and lines in different ways, with dots for the
  // character of the first sequence, U for T, and n, ? or - for X. In the third file c is written
  // ...A, then ... and ?.. and reads as ACGA, ACG and XAC.
  const std::pair<SeqLayout, std::string> files[] = {
      {SEQ_INTERLEAVED, "3 10\na ACGTACGTAC\nb ACGTTCGTAC\nc ACGAACG-AC"},
      {SEQ_INTERLEAVED, " 3 10\na ACG TA\nb\nACGUT\nc\tacgaa\n\n\nCGTAC\nCGTAC\nCGnAC\n"},
      {SEQ_INTERLEAVED, "3 10 a ACGT\nb ....\nc ...A\n\nACG\nT..\n...\n\nTAC\n...\n?..\n"},
      {SEQ_INTERLEAVED, "3 10\na ACGTA\nb ACGTT\nc ACGAA\n \t\nCGTAC\nCGTAC\nCG-AC\n "},
      {SEQ_SEQUENTIAL, "3 10\na ACGTACGTAC\n\nb ACGTT\nCGTAC\nc\n...AACG-AC"}};
  for (const auto& [layout, text] : files) {
    for (const char* line_end : {"\n", "\r\n", "\r"}) {
      DataSet data;
      data.io->seq_interleaved = layout;
      // Two data sets stand one after the other: Read takes the first and Get_Seq the second,
      // which comes out whole only if looking past the end of the first took nothing away from it.
      const std::string twice = std::regex_replace(text + "\n" + text, std::regex("\n"), line_end);
      const std::string expected = "a=ACGTACGTAC b=ACGTTCGTAC c=ACGAACGXAC ";
      EXPECT_EQ(Listing(data.Read(twice)), expected) << twice;
      std::vector<Seq> seqs = Get_Seq(data.io);
      EXPECT_EQ(Listing(seqs), expected) << twice;
      Free_Seq(seqs, data.io->mod->n_taxa);
      EXPECT_TRUE(seqs.empty());
      // At the end of the stream the result is empty rather than fatal, and n_taxa keeps the count
      // of the last data set.
      EXPECT_TRUE(Get_Seq(data.io).empty());
      EXPECT_EQ(data.io->mod->n_taxa, 3);
    }
  }
}

TEST(Phylip, AcceptsWhatIsNoSequenceAfterTheData) {
  // Prose or a tree after the last taxon must not be mistaken for one more sequence, although
  // words such as "see text" have the shape of a name and its characters.
  const std::pair<Datatype, const char*> cases[] = {
      {DATATYPE_NT, "\nsee text\n"},
      {DATATYPE_NT, "1\n(a,b,c);\n"},
      {DATATYPE_AA, "\nThese data are from\nthe study of Smith\nand others.\n"}};
  for (const auto& [datatype, rest] : cases) {
    DataSet data(datatype);
    EXPECT_EQ(Listing(data.Read("3 4\na ACGT\nb ACGA\nc ACCA\n"s + rest)), "a=ACGT b=ACGA c=ACCA ");
  }
}

TEST(Phylip, RefusesAFurtherTaxonOfAnyCharactersThatTheReaderTakes) {
  // Each further taxon has two characters, as many as the header announces. O stands for no state
  // of either data type, yet a taxon written with it must still be noticed, so that the header is
  // blamed and the line is not passed over as a note.
  const std::pair<Datatype, const char*> further_taxa[] = {{DATATYPE_AA, "c UO\n"},
                                                           {DATATYPE_AA, "c\r\nu\r\no\r\n"},
                                                           {DATATYPE_NT, "c U-\n"},
                                                           {DATATYPE_NT, "c AO\n"}};
  for (const auto& [datatype, taxon] : further_taxa) {
    for (SeqLayout layout : {SEQ_INTERLEAVED, SEQ_SEQUENTIAL}) {
      DataSet data(datatype);
      data.io->seq_interleaved = layout;
      EXPECT_FATAL(data.Read("2 2\na AC\nb AC\n"s + taxon), "header are probably too small")
          << taxon;
    }
  }
}

TEST(Phylip, LosesNothingOfAPipeByLookingAhead) {
  // A pipe cannot be rewound, so whatever is read in search of a further taxon has to be kept for
  // the next call.
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  const std::string text = "1 1\na A\n1 1\nb C\n";
  ASSERT_EQ(write(ends[1], text.data(), text.size()), std::ssize(text));
  // With the writing end still open, the third read would wait for more instead of meeting the end
  // of the data.
  close(ends[1]);
  DataSet data;
  data.io->seq_stream = fdopen(ends[0], "r");
  for (const char* listing : {"a=A ", "b=C ", ""}) EXPECT_EQ(Listing(Get_Seq(data.io)), listing);
}

TEST(Phylip, ReadsMillionsOfSitesAndTheLongestName) {
  // 499 is the greatest length accepted for a name; RefusesMalformedFiles tries 500.
  const std::string name(499, 'n'), row(2100000, 'A');
  for (SeqLayout layout : {SEQ_INTERLEAVED, SEQ_SEQUENTIAL}) {
    DataSet data;
    data.io->seq_interleaved = layout;
    // Compared inside EXPECT_TRUE, because EXPECT_EQ would print both texts, of over two million
    // characters each, on a failure.
    EXPECT_TRUE(Listing(data.Read("1 2100000\n" + name + " " + row)) == name + "=" + row + " ");
  }
}

TEST(Phylip, CountsUndeterminedSitesByDataType) {
  // The columns are NN, -? and A-. N is any nucleotide but, among amino acids, asparagine, so the
  // first column is undetermined for nucleotides alone: 2 sites against 1.
  const std::pair<Datatype, const char*> cases[] = {
      {DATATYPE_NT,
       "\n. 2 sites are made from completely undetermined states ('X', '-', '?' or 'N')...\n"},
      {DATATYPE_AA,
       "\n. 1 sites are made from completely undetermined states ('X', '-', '?')...\n"}};
  for (const auto& [datatype, line] : cases) {
    DataSet data(datatype);
    data.io->quiet = false;
    EXPECT_EQ(Console_Output([&] { data.Read("2 3\na N-A\nb N?-\n"); }), line);
  }
}

TEST(Phylip, RefusesMalformedFiles) {
  // The messages are regular expressions, in which a dot may stand for a parenthesis. 4294967297
  // is 2^32 + 1, which cut to 32 bits would be 1 and match the single taxon below it. Counts of
  // two thousand million must lead to a message about the missing data, not about memory. In "b
  // ..." the third dot has no character of a to repeat, as a has two so far. Texts with a null
  // byte need the s suffix, or they would end there.
  const std::tuple<SeqLayout, std::string, const char*> cases[] = {
      {SEQ_INTERLEAVED, "x 4\n", "Problem with sequence format"},
      {SEQ_INTERLEAVED, "2 4", "Problem with sequence format"},
      {SEQ_INTERLEAVED, "4294967297 1\na A\n", "Problem with sequence format"},
      {SEQ_SEQUENTIAL, "-2 4\n", "Problem with sequence format"},
      {SEQ_INTERLEAVED, "-2 4\n", "low memory"},
      {SEQ_INTERLEAVED, "2000000000 2000000000\na A", "ended after 1 of the 2000000000 taxa"},
      {SEQ_SEQUENTIAL, "2000000000 2000000000\na A\n", "species a's sequence .check the format"},
      {SEQ_SEQUENTIAL, "2 2\na AC\nb ACG\n", "species b's sequence .check the format"},
      {SEQ_SEQUENTIAL, "3 2\na AC\n\n", "the file ended after 1 of the 3 taxa"},
      {SEQ_INTERLEAVED, "3 2\na AC\n", "the file ended after 1 of the 3 taxa"},
      {SEQ_INTERLEAVED, "3 2\r\na AC\r\nb AC\r\n", "the file ended after 2 of the 3 taxa"},
      {SEQ_INTERLEAVED, "3 2\na AC\nb AC", "the file ended after 2 of the 3 taxa"},
      {SEQ_INTERLEAVED, "2 2\na AC\nb Aj\n", "bad symbol: \"J\" at position 1 of species b"},
      {SEQ_INTERLEAVED, "1 2\na A\0\n"s, "bad symbol"},
      {SEQ_INTERLEAVED, "1 2\na A\xff\n", "bad symbol"},
      {SEQ_INTERLEAVED, "2 2\na AO\nb AC\n", "\"O\" at position 1 of species a stands for no nucl"},
      {SEQ_SEQUENTIAL, "2 2\r\na AC\r\nb oC\r\n", "\"O\" at position 0 of species b stands for no"},
      {SEQ_INTERLEAVED, "1 2\na .C\n", "should not appear in the first sequence"},
      {SEQ_INTERLEAVED, "2 4\na AC\nb ...\n", "position 2 of species b is past the end"},
      {SEQ_INTERLEAVED, "2 4\na AC\nb AC\nGT\nGT\n", "missing sequences in block 1\n\n. Type"},
      {SEQ_INTERLEAVED, "4 6\na AC\nb AC\nc AC\n\nGT\nGT\nGT\n\nTT\nTT\nTT\n",
       "missing sequences in block 1\n\n. Type"},
      {SEQ_INTERLEAVED, "2 2\na A\nb ACG\n\nC\nC\n", "Observed length=3 expected length=2"},
      {SEQ_INTERLEAVED, "2 4\na AC\nb AC\n\nGT\nG", "Check sequence 'b' length"},
      {SEQ_INTERLEAVED, "3 4\na AC\nb AC\nc AC\n\nGT\nGT", "Check sequence 'c' length"},
      {SEQ_INTERLEAVED, "2 4\r\na AC\r\nb AC\r\nGT\r\nGT\r\n",
       "missing sequences in block 1\n\n. Type"},
      {SEQ_INTERLEAVED, "2 2\na AC\nb AC\n3 a-", "header are probably too small"},
      {SEQ_INTERLEAVED, "2 4\r\na AC\r\nb AC\r\nc AC\r\n\r\nGT\r\nGT\r\nGT\r\n",
       "header are probably too small"},
      {SEQ_INTERLEAVED, "2 4\na AC\nb AC\nc AC\n\nGT\nGT\nGT\n", "header are probably too small"},
      // A name may be made of letters of the sequence, and share a line with part of it.
      {SEQ_SEQUENTIAL, "2 4\nag ACGT\nca ACGA\ngc ACGA\n", "header are probably too small"},
      // Lines in groups: the first group of a line of the second block was taken for a name.
      {SEQ_INTERLEAVED, "3 8\na AC GT\nb AC GT\n\nGT AC\nGT AC\n",
       "missing sequences in block 1\n\n. Type"},
      {SEQ_SEQUENTIAL, "2 4\na AC\nGT\nb AC\nGT\n\nc\nA C\r\n..\n",
       "header are probably too small"},
      {SEQ_INTERLEAVED, "2 4\na AC\nb AC\n\nGT\nGT\n\nA\nC\n", "header are probably too small"},
      {SEQ_INTERLEAVED, "2 1\na A\nb A\n\nCGTA\nCG\n\nA\nGTA\n", "header are probably too small"},
      {SEQ_INTERLEAVED, "1 1\na\0b A\n"s, "null byte"},
      {SEQ_INTERLEAVED, "1 1\n" + std::string(500, 'n') + " A\n", "longer than 499"}};
  for (const auto& [layout, text, message] : cases) {
    DataSet data;
    data.io->seq_interleaved = layout;
    EXPECT_FATAL(data.Read(text), message) << text;
  }
}

TEST(Phylip, AFailedReadIsNotTheEndOfTheFile) {
  // TAZRO_EXAMPLES is a directory: on Linux it can be opened for reading, but reading from it
  // fails. Both that and the end of a file give EOF, so the reader has to ask the stream which of
  // them it met.
  EXPECT_FATAL(Read_Seq_Sequential(std::fopen(TAZRO_EXAMPLES, "r")), "could not be read");
}

TEST(DataChecks, RefuseWhatNoTreeFileCouldHold) {
  DataSet data;
  // Varies the name of the third taxon, so that there are enough taxa and the name alone decides.
  const auto check = [&](const std::string& name) {
    Check_Data_Set(data.Read("3 1\na A\nb A\n" + name + " A\n"));
  };
  EXPECT_FATAL(Check_Data_Set(data.Read("2 1\na A\nb A\n")), "at least three taxa");
  EXPECT_FATAL(check("a"), "'a' is used twice");
  for (const char* name : {"c(", ")", "c,d", "c:1", "c;", "c#1", "#"}) {
    EXPECT_FATAL(check(name), "cannot be written in a tree file") << name;
  }
}

// A name that holds none of those marks passes, and comes back as it was from a tree file and from
// the text of a tree, whatever other characters it holds.
TEST(DataChecks, PassNamesThatATreeFileGivesBack) {
  std::vector<std::string> names;
  // Starts at 1 because the reader refuses null bytes. White space is left out below because it
  // would end the name.
  for (int byte = 1; byte <= UCHAR_MAX; ++byte) {
    if (!std::isspace(byte) && !std::strchr("(),:;#", byte)) {
      // The byte stands at both ends, as in 'x', where a tree reader might take quotes or the like
      // for marks of its own. The names differ in their byte, so none is refused as a duplicate.
      names.push_back(Format("%cx%c", byte, byte));
    }
  }
  std::string alignment = Format("%zu 1\n", names.size());
  for (const std::string& name : names) alignment += name + " A\n";
  DataSet data;
  Check_Data_Set(data.Read(alignment));

  std::mt19937 random(1);
  const OwnedTree tree = Tree_From(Random_Newick(static_cast<int>(names.size()), random));
  // Renaming the tips of a finished tree means that the parser first meets these names in the text
  // that Write_Tree makes of them.
  for (Node* tip : Tips(tree.get())) tip->name = names[tip->num];
  const std::string text = Write_Tree(tree.get());
  FILE* stream = Stream_Holding(text + "\n");
  // One way back leads through a file and the other, at the end, straight from the text. Getting
  // the same text when the tree is written again shows that names and shape survived.
  EXPECT_EQ(Write_Tree(OwnedTree(Read_Tree_File(stream)).get()), text);
  std::fclose(stream);
  EXPECT_EQ(Write_Tree(Tree_From(text).get()), text);
}
