/*
 * Turns settings and fitted parameters into the words and numbers shown to the user, so that
 * different screens and reports put them alike. The naming functions are plain lookups on one
 * value; apart from Search_Name, they test for particular values and let whatever is left fall to
 * a default name. The last functions derive numbers from the model: the two TN93 ratios, where one
 * is computed from the other, and a formatted row of the rate matrix.
 */
#include "ui/reports/wording.h"

#include "core/base/console.h"

const char* Yes_Or_No(bool yes) { return yes ? "yes" : "no"; }

const char* Residues_Name(Datatype datatype) {
  return datatype == DATATYPE_AA ? "amino acids" : "nucleotides";
}

const char* Layout_Name(SeqLayout layout) {
  return layout == SEQ_INTERLEAVED ? "interleaved" : "sequential";
}

const char* Search_Name(SearchKind kind) {
  constexpr const char* NAMES[] = {"NNIs", "SPRs", "Best of NNIs and SPRs"};
  // The enum value is the index, so NAMES must keep the order of SearchKind. There is no range
  // check: a kind added to the enum without a name here would read past the end of the array.
  return NAMES[kind];
}

const char* Gamma_Middle_Name(GammaMiddle middle) {
  return middle == GAMMA_MEDIAN ? "median" : "mean";
}

const char* Amino_Acid_Freqs_Name(const Optimiz* optim) {
  return optim->non_default_freq ? "empirical" : "model";
}

std::string Start_Tree_Name(StartTreeKind kind, const std::string& tree_file) {
  if (kind == START_TREE_USER) return "user tree (" + tree_file + ")";
  // The file name is used for a user tree alone. Among the other kinds, whatever is not parsimony
  // is called BioNJ, so a new kind needs its own test here.
  return kind == START_TREE_PARS ? "parsimony" : "BioNJ";
}

// Lambda is the purine ratio divided by the pyrimidine ratio, so this value follows from the other
// one and the two cannot drift apart.
long double Purine_Ratio(const Model* mod) { return mod->lambda * Pyrimidine_Ratio(mod); }

long double Pyrimidine_Ratio(const Model* mod) {
  // Splits ts_tv_ratio so that the mean of the two ratios equals it. With ts_tv_ratio 4 and lambda
  // 3 this gives 2 * 4 / 4 = 2, the purine ratio is 3 * 2 = 6, and their mean is 4 again. The
  // literal 2.0L makes the whole computation long double, so the doubling cannot overflow a
  // double. Lambda must not be -1.
  return 2.0L * mod->ts_tv_ratio / (mod->lambda + 1);
}

std::string Rate_Matrix_Row(const Model* mod, int from) {
  std::string row;
  for (int to = 0; to < N_NUCLEOTIDES; ++to) {
    // The matrix is stored flat, row after row: with four nucleotides, the rate from 2 to 3 is
    // element 2 * 4 + 3 = 11. Each cell takes ten characters, eight for the number and two blanks,
    // which is the distance between the letters in RATE_MATRIX_HEAD.
    row += Format("%8.5f  ", Observable_Rate_Matrix(mod)[from * N_NUCLEOTIDES + to]);
  }
  return row;
}
