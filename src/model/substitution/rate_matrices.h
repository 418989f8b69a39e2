// The instantaneous rate matrices. Each builder reads the model's frequencies and leaves its
// rate_matrix with a mean rate of 1, so that lengths count expected substitutions per site.
#pragma once

#include <span>

#include "core/settings/model.h"

// A lower rate parameter counts as this.
constexpr double LEAST_PAIR_RATE = 0.001;

// From rr_param and pair_class. Also refreshes pair_rr.
void Update_Qmat_GTR(Model* mod);

// From ts_tv_ratio alone.
void Update_Qmat_HKY(Model* mod);

// The same two for parameters held apart from a model: six entries of pair_rr, rr_param and
// pair_class, four frequencies, and a 4 x 4 rate_matrix. rr_param is left as it is.
void Update_Qmat_GTR(std::span<double> pair_rr, std::span<const double> rr_param,
                     std::span<const int> pair_class, std::span<const double> eq_freqs,
                     std::span<double> rate_matrix);
void Update_Qmat_HKY(std::span<const double> eq_freqs, std::span<double> rate_matrix, double kappa);

// From the amino-acid exchangeabilities that rate_matrix holds. Also sets aa_mean_rate.
void Update_Qmat_AA(Model* mod);

// A reversible matrix, not scaled, from the rates of its upper triangle taken row by row.
// The rates count relative to the last one.
void Update_Qmat_Generic(std::span<const double> rates, std::span<const double> freqs,
                         std::span<double> q);

// The same for n states.
inline void Update_Qmat_Generic(std::span<const double> rates, std::span<const double> freqs, int n,
                                std::span<double> q) {
  Update_Qmat_Generic(rates.first(static_cast<size_t>(n) * (n - 1) / 2), freqs.first(n),
                      q.first(static_cast<size_t>(n) * n));
}

// Divides `q` by its mean rate at equilibrium, which it returns.
double Scale_To_Unit_Rate(std::span<double> q, std::span<const double> freqs);
