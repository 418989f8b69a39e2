/*
 * Checks the mapping from characters to sets of states and what is built on it: compatibility,
 * invariance and observed frequencies. A character becomes a code, the code a set with one bit per
 * state, and the set a single state if just one bit is on. The frequency tests compress small
 * alignments with DataSet and compare obs_freqs, where an ambiguous character is shared out among
 * its states.
 */
#include "core/alignment/states.h"

#include <gmock/gmock.h>

#include <cmath>

#include "core/alignment/columns.h"
#include "core/alignment/frequencies.h"
#include "core/alignment/single_states.h"
#include "support/console.h"
#include "support/data_set.h"

using testing::DoubleNear;
using testing::Each;
using testing::Pointwise;

// Goes from a character to its code, to a bit set and back to letters in the order of the states:
// R gives bits 0 and 2, the set 5, and so "AG".
static std::string Letters_Allowed_By(char character, Datatype datatype) {
  const uint32_t set =
      State_Set_Of_Code(Assign_State_With_Ambiguity(character, datatype), datatype);
  std::string letters;
  for (int state = 0; set >> state != 0; ++state) {
    if (set >> state & 1) letters += Reciproc_Assign_State(state, datatype);
  }
  return letters;
}

TEST(States, CharactersAllowTheirOwnStates) {
  // An entry is the character, an equals sign and its states, so a length above 3 means more than
  // one state, which makes the character ambiguous.
  for (std::string entry : {"A=A", "C=C", "G=G", "T=T", "U=T", "M=AC", "R=AG", "W=AT", "S=CG",
                            "Y=CT", "K=GT", "B=CGT", "D=AGT", "H=ACT", "V=ACG", "X=ACGT"}) {
    EXPECT_EQ(Letters_Allowed_By(entry[0], DATATYPE_NT), entry.substr(2));
    EXPECT_EQ(Is_Ambigu(entry[0], DATATYPE_NT), entry.size() > 3) << entry;
  }
  // B and Z count as N and Q alone, and so are not ambiguous.
  for (std::string entry : {"A=A", "V=V", "N=N", "B=N", "Z=Q", "X=ARNDCQEGHILKMFPSTWYV"}) {
    EXPECT_EQ(Letters_Allowed_By(entry[0], DATATYPE_AA), entry.substr(2));
    EXPECT_EQ(Is_Ambigu(entry[0], DATATYPE_AA), entry.size() > 3) << entry;
  }
  // Where char is signed this is -1, which cannot serve as a table index as it stands.
  EXPECT_EQ(Assign_State('\xff', DATATYPE_AA), NO_STATE);
  EXPECT_EQ(State_Set_Of_Char('O', DATATYPE_NT) | State_Set_Of_Char('O', DATATYPE_AA), 0u);
}

TEST(States, AreForeignToADataTypeExactlyWhereTheyAllowNoState) {
  for (Datatype datatype : {DATATYPE_NT, DATATYPE_AA}) {
    for (int character = 0; character <= UCHAR_MAX; ++character) {
      const char letter = static_cast<char>(character);
      EXPECT_EQ(Foreign_Chars(datatype)[character], State_Set_Of_Char(letter, datatype) == 0)
          << character;
    }
  }
}

TEST(States, AreCompatibleWhenTheyShareAState) {
  EXPECT_TRUE(Are_Compatible('R', 'D', DATATYPE_NT));
  EXPECT_FALSE(Are_Compatible('R', 'Y', DATATYPE_NT));
  EXPECT_FALSE(Are_Compatible('X', 'O', DATATYPE_NT));
  EXPECT_TRUE(Are_Compatible('N', 'B', DATATYPE_AA));
  EXPECT_FALSE(Are_Compatible('D', 'B', DATATYPE_AA));
  EXPECT_FATAL(Are_Compatible('O', 'A', DATATYPE_NT),
               "characters `O` and `A`\n  correspond to existing nucleotides");
}

TEST(States, OnlyASetOfOneHasAState) {
  EXPECT_EQ(Get_State_From_Ui(1 << 19, DATATYPE_AA), 19);
  // Refused are the empty set, 3 with two bits on, and 16, whose bit 4 lies beyond the four
  // nucleotides.
  for (uint32_t set : {0, 3, 16}) EXPECT_FATAL(Get_State_From_Ui(set, DATATYPE_NT), "ui=");
}

TEST(States, AreComparedAndCopiedCharacterByCharacter) {
  std::string state = "AAA";
  Copy_One_State("CGT", state.data(), 2);
  EXPECT_EQ(state, "CGA");
  EXPECT_TRUE(Compare_Two_States(state.data(), "CGT", 2));
  EXPECT_FALSE(Compare_Two_States(state.data(), "CGT", 3));
}

TEST(States, OfACountOfCharactersAreTakenCharacterByCharacter) {
  EXPECT_EQ(Assign_State("GA", DATATYPE_NT, 1), NT_G);
  EXPECT_EQ(Is_Ambigu("R", DATATYPE_NT, 1), 1);
  // A count of 0 gives -1, not the code of the R that the pointer leads to.
  EXPECT_EQ(Assign_State_With_Ambiguity("R", DATATYPE_NT, 0), -1);
  EXPECT_EQ(Is_Ambigu("R", DATATYPE_NT, 0), -1);
  EXPECT_TRUE(Are_Compatible("RA", "AM", 2, DATATYPE_NT));
  EXPECT_FALSE(Are_Compatible("AR", "AY", 2, DATATYPE_NT));

  const DataSet data({"AAC", "ARA", "AAC"});
  // Columns AAA and ARA can both be A throughout, while CAC varies, so the pair that starts at 0
  // is invariant and the pair that starts at 1 is not.
  EXPECT_TRUE(Is_Invar(0, 2, DATATYPE_NT, data.cseq));
  EXPECT_FALSE(Is_Invar(1, 2, DATATYPE_NT, data.cseq));
}

static std::vector<double> Freqs_Of(const DataSet& data) {
  return {data.cseq->obs_freqs.begin(), data.cseq->obs_freqs.begin() + data.io->mod->n_states};
}

TEST(Frequencies, AmbiguousCharactersAreSharedOutInEightPasses) {
  // With A, A, C and M, a pass takes f(A) to (2 + f(A)) / 4: from 1/2 toward 2/3.
  const double a = 2.0 / 3 - std::pow(0.25, 8) / 6;
  // The distance to 2/3 is 1/6 at first and a quarter of that after each pass. After eight it is
  // still about 2.5e-6, far above the tolerance, so one pass more or less would fail.
  EXPECT_THAT(Freqs_Of(DataSet({"AACM", "AACM"})),
              Pointwise(DoubleNear(1e-14), {a, 1 - a, 0., 0.}));

  // The four characters count as A, Q, N and Q.
  const std::vector<double> protein = Freqs_Of(DataSet({"AZ", "BQ"}, DATATYPE_AA));
  EXPECT_DOUBLE_EQ(protein[Assign_State('A', DATATYPE_AA)], 1.0 / 4);
  EXPECT_DOUBLE_EQ(protein[Assign_State('N', DATATYPE_AA)], 1.0 / 4);
  EXPECT_DOUBLE_EQ(protein[Assign_State('Q', DATATYPE_AA)], 2.0 / 4);
}

TEST(Frequencies, AreTheSameWhicheverLetterOfAStateAPatternIsWrittenWith) {
  // The two alignments of a case differ only in the letters of one state, and their order.
  const std::tuple<Datatype, std::vector<std::string>, std::vector<std::string>> cases[] = {
      {DATATYPE_AA, {"BBNA", "BBNA", "BBNA"}, {"NBBA", "NNNA", "BBNA"}},
      {DATATYPE_AA, {"ZZQA", "ZZQA", "ZZQA"}, {"QQQA", "QZZA", "ZQQA"}},
      {DATATYPE_NT, {"UUTA", "UUTA", "UUTA"}, {"TUUA", "TTTA", "UTUA"}},
      {DATATYPE_NT, {"N-?A", "?N-A", "-?NA"}, {"XXXA", "XXXA", "XXXA"}}};
  for (const auto& [datatype, one, other] : cases) {
    // Compared with no tolerance: the letter chosen and the order of the patterns may not change
    // even the last bit of a frequency.
    EXPECT_EQ(Freqs_Of(DataSet(one, datatype)), Freqs_Of(DataSet(other, datatype))) << one[0];
  }
}

TEST(Frequencies, AreEqualWhenTheDataSayNothing) {
  EXPECT_THAT(Freqs_Of(DataSet({"X?"}, DATATYPE_AA)), Each(DoubleNear(0.05, 1e-14)));
  DataSet data({"A-", "C-"});
  // With the first pattern at weight 0, the data are either two sites of gaps or nothing at all,
  // and a total of 0 must not end in a division by it.
  for (int weight_of_gaps : {2, 0}) {
    data.cseq->weights = {0, weight_of_gaps};
    Get_Base_Freqs(data.cseq);
    EXPECT_THAT(Freqs_Of(data), Each(DoubleNear(0.25, 1e-14)));
  }
}
