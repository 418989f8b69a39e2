#include "model/substitution/rate_matrices.h"

#include <algorithm>

// Parameters held apart from a model are lent one that holds copies of them, so that the matrix
// comes out of the same builder either way.
static Model Lent_Model(std::span<const double> eq_freqs) {
  Model mod;
  mod.eq_freqs.assign(eq_freqs.begin(), eq_freqs.begin() + N_NUCLEOTIDES);
  mod.rate_matrix.assign(N_NUCLEOTIDES * N_NUCLEOTIDES, 0.0);
  return mod;
}

static void Give_Back_Rate_Matrix(const Model& mod, std::span<double> rate_matrix) {
  std::ranges::copy(mod.rate_matrix, rate_matrix.begin());
}

void Update_Qmat_GTR(std::span<double> pair_rr, std::span<const double> rr_param,
                     std::span<const int> pair_class, std::span<const double> eq_freqs,
                     std::span<double> rate_matrix) {
  Model mod = Lent_Model(eq_freqs);
  std::copy_n(rr_param.begin(), N_PAIRS, mod.rr_param.begin());
  std::copy_n(pair_class.begin(), N_PAIRS, mod.pair_class.begin());
  Update_Qmat_GTR(&mod);
  std::ranges::copy(mod.pair_rr, pair_rr.begin());
  Give_Back_Rate_Matrix(mod, rate_matrix);
}

void Update_Qmat_HKY(std::span<const double> eq_freqs, std::span<double> rate_matrix,
                     double kappa) {
  Model mod = Lent_Model(eq_freqs);
  mod.ts_tv_ratio = kappa;
  Update_Qmat_HKY(&mod);
  Give_Back_Rate_Matrix(mod, rate_matrix);
}
