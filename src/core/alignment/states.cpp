/*
 * Turns characters into codes, and codes into sets of states, by way of one table for each data
 * type that is built at compile time. Code_Of is the look-up behind the other routines, and what
 * is foreign to a type shows there as NO_CODE. The ambiguity tests then work on the bits of the
 * sets, so that two characters are compatible when their sets overlap.
 */
#include "core/alignment/states.h"

#include <bit>
#include <climits>

#include "core/base/console.h"
#include "core/base/fatal.h"

constexpr int NO_CODE = -1;

using CodeTable = std::array<int8_t, UCHAR_MAX + 1>;

static constexpr CodeTable Code_Table(Datatype datatype) {
  const bool is_nt = datatype == DATATYPE_NT;
  CodeTable codes;
  codes.fill(NO_CODE);
  int8_t code = 0;
  // Leaves `code` one past the last letter, 14 for nucleotides and 20 for amino acids, which is
  // the code of the unknown state given out next.
  for (char letter : is_nt ? NT_CODE_ORDER : AA_ORDER) codes[letter] = code++;
  for (char unknown : std::string_view(is_nt ? "-?NX" : "-?X")) codes[unknown] = code;
  if (is_nt) {
    // The other spellings copy codes already filled in, so this must follow the loop over the
    // letters.
    codes['U'] = codes['T'];
  } else {
    codes['B'] = codes['N'];
    codes['Z'] = codes['Q'];
  }
  return codes;
}

static int Code_Of(char character, Datatype datatype) {
  static constexpr CodeTable CODES[] = {Code_Table(DATATYPE_NT), Code_Table(DATATYPE_AA)};
  // A plain char may be negative, which would index before the table. The tables stand in the
  // order of the Datatype values.
  return CODES[datatype][static_cast<unsigned char>(character)];
}

int Assign_State(char character, Datatype datatype) {
  const int code = Code_Of(character, datatype);
  // The nucleotide M has code 4, which is not below the 4 states, so it gives NO_STATE.
  return code != NO_CODE && code < States_Of(datatype) ? code : NO_STATE;
}

int Assign_State_With_Ambiguity(char character, Datatype datatype) {
  const int code = Code_Of(character, datatype);
  if (code == NO_CODE) {
    Tazro_Printf("\n. Unknown character state : %c\n", character);
    Warn_And_Exit("\n. Init failed (check the data type)\n");
  }
  return code;
}

uint32_t State_Set_Of_Char(char character, Datatype datatype) {
  const int code = Code_Of(character, datatype);
  return code == NO_CODE ? 0 : State_Set_Of_Code(code, datatype);
}

static constexpr CharFlags Foreign_Table(Datatype datatype) {
  const CodeTable codes = Code_Table(datatype);
  CharFlags foreign = {};
  for (size_t character = 0; character < codes.size(); ++character) {
    foreign[character] = codes[character] == NO_CODE;
  }
  return foreign;
}

const CharFlags& Foreign_Chars(Datatype datatype) {
  static constexpr CharFlags FOREIGN[] = {Foreign_Table(DATATYPE_NT), Foreign_Table(DATATYPE_AA)};
  return FOREIGN[datatype];
}

char Reciproc_Assign_State(int state, Datatype datatype) {
  if (state < 0) Internal_Error({"utilities", 4101});
  // For nucleotides, state 5 gives 5 % 4 = 1, the letter C.
  return (datatype == DATATYPE_NT ? NT_ORDER : AA_ORDER)[state % States_Of(datatype)];
}

bool Is_Ambigu(char character, Datatype datatype) {
  // The dot has no code, hence an empty set, and must be named to count as ambiguous.
  return character == '.' || std::popcount(State_Set_Of_Char(character, datatype)) > 1;
}

// Leaves out the other spellings of T and of the unknown state.
static bool Is_Standard_Letter(char character, Datatype datatype) {
  if (character == UNKNOWN_CHAR) return true;
  if (datatype == DATATYPE_NT) return NT_CODE_ORDER.find(character) != std::string_view::npos;
  // B and Z pass here, since their codes are those of N and Q.
  return Assign_State(character, datatype) != NO_STATE;
}

bool Are_Compatible(char a, char b, Datatype datatype) {
  if (!Is_Standard_Letter(a, datatype)) {
    Tazro_Printf("\n. Err. in Are_Compatible\n");
    Tazro_Printf("\n. Please check that characters `%c` and `%c`\n", a, b);
    Tazro_Printf("  correspond to existing %s.\n",
                 datatype == DATATYPE_NT ? "nucleotides" : "amino-acids");
    Warn_And_Exit("\n");
  }
  return Is_Standard_Letter(b, datatype) &&
         (State_Set_Of_Char(a, datatype) & State_Set_Of_Char(b, datatype)) != 0;
}

void Check_Ambiguities(Cseq* cseq, Datatype datatype) {
  // Clears the flags of an earlier call, since the loop below only ever sets them.
  cseq->has_ambiguity.assign(cseq->n_patterns, false);
  for (Seq& seq : cseq->seqs) {
    seq.ambig_flags.resize(cseq->n_patterns);
    for (int pattern = 0; pattern < cseq->n_patterns; ++pattern) {
      seq.ambig_flags[pattern] = Is_Ambigu(seq.chars[pattern], datatype);
      if (seq.ambig_flags[pattern]) cseq->has_ambiguity[pattern] = true;
    }
  }
}
