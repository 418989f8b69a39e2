/*
 * Builds reversible rate matrices in two steps: symmetric exchangeabilities are multiplied by the
 * frequency of the target state, then the whole matrix is divided by its mean rate. The nucleotide
 * builders first lay out six pair rates through Update_Qmat_Generic, while Update_Qmat_AA starts
 * from the table already in rate_matrix and overwrites it. That table must therefore be loaded
 * again before another call.
 */
#include "model/substitution/rate_matrices.h"

#include <algorithm>

#include "core/base/fatal.h"

constexpr double LEAST_REFERENCE_RATE = 1e-5;
constexpr double EXCHANGEABILITY_UNIT = 100.0;  // the tables are in hundredths

// Turns symmetric exchangeabilities, given in multiples of `unit`, into rates whose rows sum to 0.
static void Weigh_By_Freqs(std::span<double> q, std::span<const double> freqs, double unit) {
  const size_t n = freqs.size();
  for (size_t from = 0; from < n; ++from) {
    double leaving = 0;
    for (size_t to = 0; to < n; ++to) {
      if (to != from) leaving += q[from * n + to] *= freqs[to] / unit;
    }
    q[from * n + from] = -leaving;
  }
}

static void Update_Nucleotide_Qmat(Model* mod, const std::array<double, N_PAIRS>& rates) {
  const auto freqs = std::span(mod->eq_freqs).first(N_NUCLEOTIDES);
  Update_Qmat_Generic(rates, freqs, mod->rate_matrix);
  Scale_To_Unit_Rate(mod->rate_matrix, freqs);
}

void Update_Qmat_GTR(Model* mod) {
  const auto rate_of = [&](int pair) {
    return std::max(mod->rr_param[mod->pair_class[pair]], LEAST_PAIR_RATE);
  };
  // The entry for G-T itself becomes 1. The floor keeps this divisor above 0: with a G-T parameter
  // of 0 and another of 1, the latter becomes 1 / 0.001 = 1000.
  for (int pair = 0; pair < N_PAIRS; ++pair) mod->pair_rr[pair] = rate_of(pair) / rate_of(PAIR_GT);
  Update_Nucleotide_Qmat(mod, mod->pair_rr);
}

void Update_Qmat_HKY(Model* mod) {
  std::array<double, N_PAIRS> rates = {1, 1, 1, 1, 1, 1};
  rates[PAIR_AG] = rates[PAIR_CT] = mod->ts_tv_ratio;
  Update_Nucleotide_Qmat(mod, rates);
}

void Update_Qmat_AA(Model* mod) {
  Weigh_By_Freqs(mod->rate_matrix, mod->eq_freqs, EXCHANGEABILITY_UNIT);
  mod->aa_mean_rate = Scale_To_Unit_Rate(mod->rate_matrix, mod->eq_freqs);
}

void Update_Qmat_Generic(std::span<const double> rates, std::span<const double> freqs,
                         std::span<double> q) {
  if (rates.back() < LEAST_REFERENCE_RATE) Internal_Error({"models", 1012});
  const size_t n = freqs.size();
  auto rate = rates.begin();
  for (size_t i = 0; i < n; ++i) {
    for (size_t j = i + 1; j < n; ++j) q[i * n + j] = q[j * n + i] = *rate++;
  }
  Weigh_By_Freqs(q, freqs, rates.back());
}

double Scale_To_Unit_Rate(std::span<double> q, std::span<const double> freqs) {
  const size_t n = freqs.size();
  double mean_rate = 0;
  // With four frequencies of 0.25 and equal rates of 1, each diagonal entry is -0.75, so the mean
  // rate is 0.75 and the scaled off-diagonal entries are 1/3.
  for (size_t state = 0; state < n; ++state) mean_rate -= freqs[state] * q[state * n + state];
  for (double& rate : q.first(n * n)) rate /= mean_rate;
  return mean_rate;
}
