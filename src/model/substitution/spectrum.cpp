#include "model/substitution/spectrum.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "core/alignment/states.h"
#include "model/substitution/closed_form.h"

// Where a matrix gives a change no rate at all, its chance on the shortest branch would be rounding
// noise of either sign, and the likelihood would depend on how it is summed. Adding this to every
// decay gives each change a rate that is above the noise, and too small to show otherwise.
constexpr double BACKGROUND_RATE = 1e-9;

using Direction = std::vector<double>;

struct Mode {
  double decay;
  Direction direction;
};

static double Inner_Product(const Direction& a, const Direction& b, const Direction& freqs) {
  double sum = 0;
  for (size_t i = 0; i < freqs.size(); ++i) sum += freqs[i] * a[i] * b[i];
  return sum;
}

static void Normalise(Direction& direction, const Direction& freqs) {
  const double length = std::sqrt(Inner_Product(direction, direction, freqs));
  for (double& entry : direction) entry /= length;
}

static void Remove_Component(Direction& direction, const Direction& unit, const Direction& freqs) {
  const double component = Inner_Product(direction, unit, freqs);
  for (size_t i = 0; i < freqs.size(); ++i) direction[i] -= component * unit[i];
}

// The eigenvectors of a reversible matrix are orthogonal already, but for rounding and for those
// that share an eigenvalue. The stationary one is known exactly, and replaces the nearest found.
static void Make_Orthonormal_Without_Stationary(std::vector<Mode>& modes, const Direction& freqs) {
  Direction stationary(freqs.size(), 1.0);
  Normalise(stationary, freqs);
  for (Mode& mode : modes) Normalise(mode.direction, freqs);
  modes.erase(std::ranges::max_element(modes, {}, [&](const Mode& mode) {
    return std::abs(Inner_Product(mode.direction, stationary, freqs));
  }));

  for (size_t k = 0; k < modes.size(); ++k) {
    Direction& direction = modes[k].direction;
    // The second sweep removes what the rounding of the first has left.
    for (int sweep = 0; sweep < 2; ++sweep) {
      Remove_Component(direction, stationary, freqs);
      for (size_t j = 0; j < k; ++j) Remove_Component(direction, modes[j].direction, freqs);
      Normalise(direction, freqs);
    }
  }
}

static Spectrum Make_Spectrum(std::span<const Mode> modes, const Direction& freqs) {
  const size_t n = freqs.size();
  Spectrum spectrum;
  spectrum.freqs = freqs;
  spectrum.projector.resize(n * n);
  spectrum.products.resize(modes.size() * n * n);
  spectrum.identity.resize(n * n);
  spectrum.target_freqs.resize(n * n);
  for (size_t i = 0; i < n; ++i) {
    spectrum.identity[i * n + i] = 1;
    std::ranges::copy(freqs, &spectrum.target_freqs[i * n]);
  }
  for (size_t k = 0; k < modes.size(); ++k) {
    const Direction& w = modes[k].direction;
    spectrum.decay.push_back(modes[k].decay);
    for (size_t i = 0; i < n; ++i) {
      spectrum.projector[k * n + i] = freqs[i] * w[i];
      for (size_t j = 0; j < n; ++j) spectrum.products[(k * n + i) * n + j] = w[i] * w[j];
    }
  }
  return spectrum;
}

static Stamp Closed_Form_Stamp(const Model* mod) {
  const Stamp ratios = Digest_Real(Digest_Real(mod->model_code, mod->ts_tv_ratio), mod->lambda);
  return Digest_Reals(ratios, mod->eq_freqs);
}

static void Take_Spectrum_From_Closed_Form(Model* mod) {
  const ClosedForm form = Closed_Form_Of(mod);
  const Direction& pi = mod->eq_freqs;
  Mode modes[] = {
      {form.between_kinds, {form.pyrimidines, -form.purines, form.pyrimidines, -form.purines}},
      {form.within_purines, {pi[NT_G], 0, -pi[NT_A], 0}},
      {form.within_pyrimidines, {0, pi[NT_T], 0, -pi[NT_C]}}};
  for (Mode& mode : modes) Normalise(mode.direction, pi);
  mod->spectrum = Make_Spectrum(modes, pi);
  mod->spectrum.stamp = Closed_Form_Stamp(mod);
}

void Take_Spectrum_From_Eigen(Model* mod) {
  const size_t n = mod->n_states;
  const EigenStruct* eigen = mod->eigen_decomp;
  const Direction freqs(mod->eq_freqs.data(), mod->eq_freqs.data() + n);
  std::vector<Mode> modes(n, {0, Direction(n)});
  for (size_t k = 0; k < n; ++k) {
    modes[k].decay = std::min(eigen->eigvals[k], 0.0) - BACKGROUND_RATE;
    for (size_t i = 0; i < n; ++i) modes[k].direction[i] = eigen->eigvecs[i * n + k];
  }
  Make_Orthonormal_Without_Stationary(modes, freqs);
  mod->spectrum = Make_Spectrum(modes, freqs);
  mod->spectrum.stamp = Digest_Reals(Digest_Reals(NO_STAMP, freqs), mod->rate_matrix);
}

const Spectrum& Spectrum_Of(Model* mod) {
  if (Has_Closed_Form(mod) && mod->spectrum.stamp != Closed_Form_Stamp(mod)) {
    Take_Spectrum_From_Closed_Form(mod);
  }
  return mod->spectrum;
}
