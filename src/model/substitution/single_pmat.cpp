/*
 * Fills one matrix of change probabilities, by a formula where the model has one and through the
 * spectrum otherwise. PMat chooses by time first, then by the form of the model. The two formula
 * routes supply only the chances of change, and Fill_Nucleotide_Rows derives the diagonal from
 * them, so that a row sums to 1. Exponentials are taken with expm1, as 1 minus an exponential
 * would lose its digits on short times.
 */
#include "model/substitution/single_pmat.h"

#include <algorithm>
#include <cmath>

#include "core/alignment/states.h"
#include "core/base/limits.h"
#include "model/substitution/closed_form.h"
#include "model/substitution/spectrum.h"
#include "model/substitution/transitions.h"

static bool Is_Purine(int state) { return state == NT_A || state == NT_G; }

// Takes the chance of each change from change(from, to); what is left of a row is that of none.
template <typename Change>
static void Fill_Nucleotide_Rows(std::span<double> p, const Change& change) {
  for (int from = 0; from < N_NUCLEOTIDES; ++from) {
    double unchanged = 1;
    for (int to = 0; to < N_NUCLEOTIDES; ++to) {
      if (to != from) unchanged -= p[from * N_NUCLEOTIDES + to] = change(from, to);
    }
    p[from * N_NUCLEOTIDES + from] = unchanged;
  }
}

void PMat(double time, Model* mod, std::span<double> p) {
  if (time < BL_MIN) {
    PMat_Zero_Br_Len(mod, p);
  } else if (!Has_Closed_Form(mod)) {
    PMat_Empirical(time, mod, p);
  } else if (Has_Equal_Freqs(mod->model_code)) {
    PMat_K80(time, mod->ts_tv_ratio, p);
  } else {
    PMat_TN93(time, mod, p);
  }
}

void PMat_Zero_Br_Len(const Model* mod, std::span<double> p) {
  const size_t n = mod->n_states;
  for (size_t entry = 0; entry < n * n; ++entry) p[entry] = entry / n == entry % n;
}

void PMat_K80(double time, double kappa, std::span<double> p) {
  const double a = -2 * time / (kappa + 2);
  // With kappa 2 and time 0.1, a is -0.05: each transversion gets 0.0238 and the transition
  // 0.0459, which leaves 0.9066 on the diagonal.
  const double transversion = -std::expm1(2 * a) / 4;
  const double transition = -transversion - std::expm1((kappa + 1) * a) / 2;
  Fill_Nucleotide_Rows(p, [&](int from, int to) {
    return Is_Purine(from) == Is_Purine(to) ? transition : transversion;
  });
}

void PMat_TN93(double time, Model* mod, std::span<double> p) {
  const ClosedForm form = Closed_Form_Of(mod);
  const double between = std::expm1(form.between_kinds * time);
  const auto within = [&](double decay, double own_kind, double other_kind) {
    return (other_kind * between - std::expm1(decay * time)) / own_kind;
  };
  const double to_purine = within(form.within_purines, form.purines, form.pyrimidines);
  const double to_pyrimidine = within(form.within_pyrimidines, form.pyrimidines, form.purines);
  Fill_Nucleotide_Rows(p, [&](int from, int to) {
    const double transition = Is_Purine(to) ? to_purine : to_pyrimidine;
    const double share = Is_Purine(from) == Is_Purine(to) ? transition : -between;
    // The floor is applied before the diagonal is formed, so what it adds to a change is taken
    // from the chance of none.
    return std::max(mod->eq_freqs[to] * share, PMAT_FLOOR);
  });
}

void PMat_Empirical(double time, Model* mod, std::span<double> p) {
  // Spectrum_Of must come first, for it rebuilds a closed-form spectrum when the ratios or
  // frequencies have changed. The stationary mode does not decay and has no factor here: four
  // states give three.
  const Spectrum& spectrum = Spectrum_Of(mod);
  std::vector<double> factors;
  for (double decay : spectrum.decay) factors.push_back(std::expm1(decay * time));
  PMats_From_Factors(factors, spectrum, p.data());
}
