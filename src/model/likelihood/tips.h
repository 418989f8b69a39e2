// What the tips contribute to the likelihood: the states that their characters allow.
#pragma once

#include <span>

#include "core/tree/tree.h"

// Fills the side of every tip from its sequence, for the present pattern weights. Sequence j must
// belong to tip j. The first picks between the other two by double_tip_lk.
void Init_P_Lk_Tips(Tree* tree);
void Init_P_Lk_Tips_Int(Tree* tree);
void Init_P_Lk_Tips_Double(Tree* tree);

// Write 1 for each of the 4 or 20 states that the character allows, and 0 for the others.
void Init_Tips_At_One_Site_Nucleotides_Int(char character, std::span<short> allowed);
void Init_Tips_At_One_Site_AA_Int(char character, std::span<short> allowed);
void Init_Tips_At_One_Site_Nucleotides_Float(char character, std::span<double> allowed);
void Init_Tips_At_One_Site_AA_Float(char character, std::span<double> allowed);

// The same four, into the vector that starts at `offset`.
inline void Init_Tips_At_One_Site_Nucleotides_Int(char character, int offset,
                                                  std::span<short> allowed) {
  Init_Tips_At_One_Site_Nucleotides_Int(character, allowed.subspan(offset));
}
inline void Init_Tips_At_One_Site_AA_Int(char character, int offset, std::span<short> allowed) {
  Init_Tips_At_One_Site_AA_Int(character, allowed.subspan(offset));
}
inline void Init_Tips_At_One_Site_Nucleotides_Float(char character, int offset,
                                                    std::span<double> allowed) {
  Init_Tips_At_One_Site_Nucleotides_Float(character, allowed.subspan(offset));
}
inline void Init_Tips_At_One_Site_AA_Float(char character, int offset, std::span<double> allowed) {
  Init_Tips_At_One_Site_AA_Float(character, allowed.subspan(offset));
}

// The first state that such a vector allows, or NO_STATE.
int Get_State_From_P_Pars(std::span<const short> allowed);
int Get_State_From_P_Lk(std::span<const double> allowed);

// The same two, for the vector of the tree's states that starts at `offset`.
inline int Get_State_From_P_Pars(std::span<const short> allowed, int offset, const Tree* tree) {
  return Get_State_From_P_Pars(allowed.subspan(offset, tree->mod->n_states));
}
inline int Get_State_From_P_Lk(std::span<const double> allowed, int offset, const Tree* tree) {
  return Get_State_From_P_Lk(allowed.subspan(offset, tree->mod->n_states));
}
