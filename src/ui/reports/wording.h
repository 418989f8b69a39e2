// How the settings and the fitted parameters are put, wherever they are shown.
#pragma once

#include <string>

#include "core/settings/input.h"

// The left margin of the items in the menus and on the settings screen.
constexpr char ITEM_MARGIN[] = "                ";

constexpr const char* PAIR_LETTERS[N_PAIRS] = {"AC", "AG", "AT", "CG", "CT", "GT"};

const char* Yes_Or_No(bool yes);
const char* Residues_Name(Datatype datatype);
const char* Layout_Name(SeqLayout layout);
const char* Search_Name(SearchKind kind);
const char* Gamma_Middle_Name(GammaMiddle middle);
const char* Amino_Acid_Freqs_Name(const Optimiz* optim);

// A user tree is named together with `tree_file`.
std::string Start_Tree_Name(StartTreeKind kind, const std::string& tree_file);

// The two transition/transversion ratios of TN93. They can exceed the largest double.
long double Purine_Ratio(const Model* mod);
long double Pyrimidine_Ratio(const Model* mod);

constexpr char RATE_MATRIX_HEAD[] = "[A---------C---------G---------T------]";

// The rates from nucleotide `from`, in the columns of RATE_MATRIX_HEAD.
std::string Rate_Matrix_Row(const Model* mod, int from);
