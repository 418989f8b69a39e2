/*
 * Turns the characters of the tip sequences into codes, one for each column, or into full arrays
 * of zeros and ones for each state. Both forms lay out the columns first, since the codes follow
 * the order of columns and not that of patterns. Both also stamp the tip with a hash of its codes,
 * from which the sides built on it can tell whether they are out of date. The remaining functions
 * translate single characters to vectors of allowed states, and such vectors back to a state.
 */
#include "model/likelihood/tips.h"

#include <algorithm>
#include <string_view>

#include "core/alignment/states.h"
#include "model/likelihood/workspace.h"

// The hash depends on the order of the columns, so new pattern weights can change it even when the
// sequence is the same.
static Stamp Stamp_Of_Codes(const std::vector<uint8_t>& codes) {
  return std::hash<std::string_view>()({reinterpret_cast<const char*>(codes.data()), codes.size()});
}

template <typename T>
static void Spell_Out_States(char character, Datatype datatype, std::span<T> allowed) {
  const uint32_t set =
      State_Set_Of_Code(Assign_State_With_Ambiguity(character, datatype), datatype);
  // Bit s of the set stands for state s: a set of binary 0101 gives 1, 0, 1, 0 over four states.
  for (int state = 0; state < States_Of(datatype); ++state) allowed[state] = set >> state & 1;
}

template <typename T>
static int First_Allowed_State(std::span<const T> allowed) {
  // Ambiguity is lost here: 0, 1, 0, 1 gives state 1, the lowest allowed.
  const auto found = std::ranges::find_if(allowed, [](T value) { return value > 0; });
  return found == allowed.end() ? NO_STATE : static_cast<int>(found - allowed.begin());
}

void Init_P_Lk_Tips(Tree* tree) {
  if (tree->mod->optim->double_tip_lk) {
    Init_P_Lk_Tips_Double(tree);
  } else {
    Init_P_Lk_Tips_Int(tree);
  }
}

void Init_P_Lk_Tips_Int(Tree* tree) {
  Lay_Out_Columns(tree);
  for (const Node* tip : Tips(tree)) {
    const std::vector<uint8_t> codes = Codes_Of_Tip(tree, tip);
    Stamped<uint8_t>* tip_vec = Side_At(tip->b[0], tip).tip_vec;
    tip_vec->stamp = Stamp_Of_Codes(codes);
    std::ranges::copy(codes, tip_vec->values.begin());
  }
}

void Init_P_Lk_Tips_Double(Tree* tree) {
  Lay_Out_Columns(tree);
  const Layout& layout = tree->lk_workspace->layout;
  for (const Node* tip : Tips(tree)) {
    const std::vector<uint8_t> codes = Codes_Of_Tip(tree, tip);
    Stamped<double>* partials = Side_At(tip->b[0], tip).partials;
    partials->stamp = Stamp_Of_Codes(codes);
    double* entry = Room_For(partials, tree->lk_workspace);
    for (size_t block = 0; block < layout.n_blocks; ++block) {
      for (size_t row = 0; row < layout.n_classes * layout.n_states; ++row) {
        // Rows run through the states of one class after another, and each class gets the same
        // values. With 4 states, row 6 is state 2 of class 1.
        const double* allowed = layout.code_table + row % layout.n_states * CODE_SLOTS;
        for (size_t lane = 0; lane < BLOCK; ++lane) *entry++ = allowed[codes[block * BLOCK + lane]];
      }
    }
  }
}

void Init_Tips_At_One_Site_Nucleotides_Int(char character, std::span<short> allowed) {
  Spell_Out_States(character, DATATYPE_NT, allowed);
}

void Init_Tips_At_One_Site_AA_Int(char character, std::span<short> allowed) {
  Spell_Out_States(character, DATATYPE_AA, allowed);
}

void Init_Tips_At_One_Site_Nucleotides_Float(char character, std::span<double> allowed) {
  Spell_Out_States(character, DATATYPE_NT, allowed);
}

void Init_Tips_At_One_Site_AA_Float(char character, std::span<double> allowed) {
  Spell_Out_States(character, DATATYPE_AA, allowed);
}

int Get_State_From_P_Pars(std::span<const short> allowed) { return First_Allowed_State(allowed); }

int Get_State_From_P_Lk(std::span<const double> allowed) { return First_Allowed_State(allowed); }
