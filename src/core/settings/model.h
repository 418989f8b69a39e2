// The substitution model: its kind, its parameters and what is derived from them.
//
// A model is made bare, changed by the options or the menus, and completed once its sizes are
// known. The derived arrays are filled by the routines of model/substitution/.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/base/stamped.h"
#include "core/settings/optimiz.h"

enum Datatype { DATATYPE_NT, DATATYPE_AA };

constexpr int N_NUCLEOTIDES = 4;
constexpr int N_AMINO_ACIDS = 20;

constexpr int States_Of(Datatype datatype) {
  return datatype == DATATYPE_NT ? N_NUCLEOTIDES : N_AMINO_ACIDS;
}

enum ModelCode {
  MODEL_JC69 = 1,
  MODEL_K80,
  MODEL_F81,
  MODEL_HKY85,
  MODEL_F84,
  MODEL_TN93,
  MODEL_GTR,
  MODEL_CUSTOM_NT,
  MODEL_WAG = 11,
  MODEL_DAYHOFF,
  MODEL_JTT,
  MODEL_BLOSUM62,
  MODEL_MTREV,
  MODEL_RTREV,
  MODEL_CPREV,
  MODEL_DCMUT,
  MODEL_VT,
  MODEL_MTMAM,
  MODEL_MTART,
  MODEL_HIVW,
  MODEL_HIVB,
  MODEL_CUSTOM_AA,
  MODEL_LG,
};

constexpr Datatype Datatype_Of(ModelCode code) {
  return code <= MODEL_CUSTOM_NT ? DATATYPE_NT : DATATYPE_AA;
}
constexpr bool Has_Equal_Freqs(ModelCode code) { return code == MODEL_JC69 || code == MODEL_K80; }
constexpr bool Has_Ts_Tv_Ratio(ModelCode code) {
  return code == MODEL_K80 || code == MODEL_HKY85 || code == MODEL_F84 || code == MODEL_TN93;
}
constexpr bool Has_Relative_Rates(ModelCode code) {
  return code == MODEL_GTR || code == MODEL_CUSTOM_NT;
}

enum NucleotidePair { PAIR_AC, PAIR_AG, PAIR_AT, PAIR_CG, PAIR_CT, PAIR_GT, N_PAIRS };

// Which point of its slice of the gamma distribution stands for a rate class.
enum GammaMiddle { GAMMA_MEAN, GAMMA_MEDIAN };

// Where an estimated parameter starts.
constexpr double START_TS_TV_RATIO = 4.0;
constexpr double START_LAMBDA = 1.0;
constexpr double START_ALPHA = 1.0;
constexpr double START_PINV = 0.2;

// The eigen decomposition U diag(eigenvalues) V of a dim x dim matrix. Matrices go row by row.
// The likelihood does not read that of a model: it works from the Spectrum.
struct EigenStruct {
  int dim = 0;
  std::vector<double> q_matrix;     // room for the matrix itself
  std::vector<double> work;         // for the solver
  std::vector<double> eigvals;      // in a model that is set up, exp(eigenvalue)
  std::vector<double> eigvals_im;   // imaginary parts
  std::vector<double> eigvecs;      // U: column k belongs to eigenvalue k
  std::vector<double> eigvecs_im;   // imaginary parts
  std::vector<double> eigvecs_inv;  // V
};

// The process in the form that the likelihood works with. Its modes are the eigenvectors w_k other
// than the stationary one, orthonormal under the frequencies, so that
//   P(t)[i][j] = (i == j) + freqs[j] * sum over k of w_k[i] w_k[j] (exp(decay[k] t) - 1).
// This keeps its precision on the shortest branch, and is reversible however it is rounded.
struct Spectrum {
  std::vector<double> freqs;
  std::vector<double> decay;      // the n_states - 1 eigenvalues, none above 0
  std::vector<double> projector;  // [k][i] = freqs[i] w_k[i], then a row of zeros
  // The parts of the formula, spelt out for every [i][j].
  std::vector<double> products;  // [k][i][j] = w_k[i] w_k[j]
  std::vector<double> identity;
  std::vector<double> target_freqs;
  Stamp stamp = NO_STAMP;
};

// The covarion model: every site switches between hidden rate classes. Its states are numbered
// hidden class * n_observable + observable state.
struct M4mod {
  int n_hidden = 0;
  int n_observable = 0;
  bool cov_free_on = false;     // class rates and frequencies come from the two raw arrays
  bool cov_alpha_on = false;    // class rates come from a gamma distribution of shape alpha
  std::vector<double> multipl;  // rate of each hidden class
  std::vector<double> multipl_raw;
  std::vector<double> hidden_freqs;
  std::vector<double> hidden_freqs_raw;
  std::vector<double> observable_freqs;
  std::vector<double> observable_matrix;  // the rates within a class of multiplier 1
  std::array<double, N_PAIRS - 1> cov_rr_param = {1, 1, 1, 1, 1};  // relative to G<->T
  double delta = 1.0;                                              // rate of switching
  double alpha = 1.0;
};

struct Model {
  Optimiz* optim = nullptr;             // owned
  EigenStruct* eigen_decomp = nullptr;  // owned; of rate_matrix, but not read by the likelihood
  M4mod* m4mod = nullptr;               // owned
  bool m4mod_active = false;

  ModelCode model_code = MODEL_HKY85;
  std::string model_name;
  Datatype datatype = DATATYPE_NT;
  int n_states = N_NUCLEOTIDES;
  int chars_per_state = 1;
  int n_taxa = 0;
  int n_sites = 0;
  int bootstrap = 0;  // replicates asked for

  // Substitution rates.
  double ts_tv_ratio = START_TS_TV_RATIO;
  std::optional<double> ratio_as_given;  // once F84 has had to raise a fixed ts_tv_ratio
  double lambda = START_LAMBDA;          // purine over pyrimidine transition rate
  std::string custom_string;             // a character for each pair; equal ones share a rate
  int n_rr_param = 0;                    // rate classes of the pairs
  std::array<int, N_PAIRS> pair_class = {};
  std::array<int, N_PAIRS> pairs_per_class = {};
  std::array<double, N_PAIRS> rr_param = {1, 1, 1, 1, 1, 1};  // by rate class
  std::array<double, N_PAIRS> pair_rr = {};                   // by pair, relative to G<->T

  // State frequencies.
  std::vector<double> eq_freqs;
  std::vector<double> eq_freqs_raw;  // not normalised: what the optimiser varies
  std::array<double, N_NUCLEOTIDES> user_freqs = {-1, -1, -1, -1};

  // Rates across sites.
  int nclasses = 4;
  double alpha = START_ALPHA;
  GammaMiddle use_median = GAMMA_MEAN;
  std::vector<double> rr;
  std::vector<double> rr_prob;
  bool use_invar = false;
  double pinv = 0.0;

  // Rates across branches.
  int n_rr_branch = 0;
  double branch_rr_shape = 0.1;
  std::vector<double> branch_rr;
  std::vector<double> branch_rr_prob;

  // Derived from the parameters.
  bool recompute_eigen = false;     // Set_Model_Parameters is to rebuild the three below
  std::vector<double> rate_matrix;  // [from][to], with a mean rate of 1
  std::vector<double> rate_matrix_work;
  Spectrum spectrum;
  std::vector<double> decay_factors;  // room for exp(decay t) - 1 of every class and mode
  double aa_mean_rate = 0.0;          // what the amino-acid matrix was divided by
  std::vector<double> pmat_scratch;   // [class][from][to], for pairwise distances

  // As of the last Init_Model or Fix_All.
  double saved_alpha = 0.0;
  double saved_ts_tv_ratio = 0.0;
  double saved_lambda = 0.0;
  double saved_pinv = 0.0;
};

// The frequencies and the rate matrix of the states that a sequence can show, which under the
// covarion model are not all the states.
inline const std::vector<double>& Observable_Freqs(const Model* mod) {
  return mod->m4mod_active ? mod->m4mod->observable_freqs : mod->eq_freqs;
}
inline const std::vector<double>& Observable_Rate_Matrix(const Model* mod) {
  return mod->m4mod_active ? mod->m4mod->observable_matrix : mod->rate_matrix;
}

// A model with its Optimiz record, but without names or sized arrays.
Model* Make_Model_Basic();

// HKY85 with four gamma classes. Leaves the data type and the Optimiz record as they are.
void Set_Defaults_Model(Model* mod);

// Sizes the arrays by n_states, nclasses and n_rr_branch.
void Make_Model_Complete(Model* mod);

void Free_Model(Model* mod);

EigenStruct* Make_Eigen_Struct(const Model* mod);
void Free_Eigen(EigenStruct* eigen);

// Sets the data type together with its number of states.
void Set_Datatype(Model* mod, Datatype datatype);

// Numbers the rate classes of custom_string, which has six characters, in order of appearance.
void Translate_Custom_Mod_String(Model* mod);

// Copies the parameters and what is derived from them into a complete model of the same sizes.
// The target keeps its names, its Optimiz record, use_median and its branch rates.
void Record_Model(const Model* source, Model* target);

// A new model holding what Copy_Optimiz and Record_Model carry over. It therefore uses class means
// and default frequencies, whatever the source does.
Model* Copy_Model(const Model* source);

// Says so, and puts the parameters back to their starting values.
void Reset_Model_Parameters(Model* mod);

// Remembers the four parameters in their saved_ fields.
void Save_Model_Parameters(Model* mod);
