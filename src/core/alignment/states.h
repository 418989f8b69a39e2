// What the characters of an alignment mean.
//
// A state is what the models work on: one of 4 bases or 20 amino acids. A code also tells the
// ambiguous characters apart, one code for each meaning; the codes of the states are the states.
#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <string_view>

#include "core/alignment/cseq.h"
#include "core/settings/model.h"

constexpr int NO_STATE = -1;
enum Nucleotide { NT_A, NT_C, NT_G, NT_T };

// The letters of the states, in order.
constexpr std::string_view NT_ORDER = "ACGT";
constexpr std::string_view AA_ORDER = "ARNDCQEGHILKMFPSTWYV";

// The letters of the nucleotide codes below NT_CODE_UNKNOWN, in order.
constexpr std::string_view NT_CODE_ORDER = "ACGTMRWSYKBDHV";

// The last code of each data type, which allows every state.
constexpr int NT_CODE_UNKNOWN = 14;
constexpr int AA_CODE_UNKNOWN = 20;

// What the reader stores for a gap or an undetermined state.
constexpr char UNKNOWN_CHAR = 'X';

constexpr int Unknown_Code(Datatype datatype) {
  return datatype == DATATYPE_NT ? NT_CODE_UNKNOWN : AA_CODE_UNKNOWN;
}

// The states that a code allows: bit k stands for state k.
constexpr uint32_t State_Set_Of_Code(int code, Datatype datatype) {
  if (code == Unknown_Code(datatype)) return (1u << States_Of(datatype)) - 1;
  if (datatype == DATATYPE_AA || code < N_NUCLEOTIDES) return 1u << code;
  constexpr uint32_t A = 1 << NT_A, C = 1 << NT_C, G = 1 << NT_G, T = 1 << NT_T;
  constexpr std::array<uint32_t, NT_CODE_UNKNOWN - N_NUCLEOTIDES> AMBIGUOUS_BASES = {
      A | C, A | G, A | T, C | G, C | T, G | T, C | G | T, A | G | T, A | C | T, A | C | G};
  return AMBIGUOUS_BASES[code - N_NUCLEOTIDES];
}

// The state of a character, or NO_STATE. The base U is T; the amino acids B and Z are N and Q.
int Assign_State(char character, Datatype datatype);

// The code of a character. Refuses one that is foreign to the data type.
int Assign_State_With_Ambiguity(char character, Datatype datatype);

// The states that a character allows; none for one that is foreign to the data type.
uint32_t State_Set_Of_Char(char character, Datatype datatype);

// For each character, as an unsigned char, whether it is foreign to the data type: a test of every
// character of a long alignment must cost no more than a look-up.
using CharFlags = std::array<bool, UCHAR_MAX + 1>;
const CharFlags& Foreign_Chars(Datatype datatype);

// The letter of a state, taken modulo the number of states, as a covarion state needs.
char Reciproc_Assign_State(int state, Datatype datatype);

// True when the character allows more than one state. One that is foreign to the data type allows
// none, so that --no_gap leaves it to be refused, as it is without that option.
bool Is_Ambigu(char character, Datatype datatype);

// True when the two letters can stand for the same state. They must be as the reader leaves them:
// any other is refused as `a`, and matches nothing as `b`.
bool Are_Compatible(char a, char b, Datatype datatype);

// Fills has_ambiguity, and the ambig_flags of every sequence. No run reads them: the likelihood and
// the distances go by the characters themselves.
void Check_Ambiguities(Cseq* cseq, Datatype datatype);

// The same, for callers that also pass the number of characters in a state, which is 1.
inline void Check_Ambiguities(Cseq* cseq, Datatype datatype, int) {
  Check_Ambiguities(cseq, datatype);
}
