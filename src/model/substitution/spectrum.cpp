#include "model/substitution/spectrum.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

#include "core/alignment/states.h"
#include "model/substitution/closed_form.h"

// Where a matrix gives a change no rate at all, its chance on the shortest branch would be rounding
// noise of either sign, and the likelihood would depend on how it is summed. Adding this to every
// decay gives each change a rate that is above the noise, and too small to show otherwise.
constexpr double BACKGROUND_RATE = 1e-9;

constexpr double NEGLIGIBLE_COUPLING = 1e-15;  // relative to the decays of the two modes
constexpr int MOST_SWEEPS = 30;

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

// One for each state but the most frequent: orthonormal, and at right angles to the stationary one.
static std::vector<Mode> Starting_Modes(const Direction& freqs) {
  Direction stationary(freqs.size(), 1.0);
  Normalise(stationary, freqs);
  const size_t most_frequent = std::ranges::max_element(freqs) - freqs.begin();
  std::vector<Mode> modes;
  for (size_t state = 0; state < freqs.size(); ++state) {
    if (state == most_frequent) continue;
    Direction direction(freqs.size());
    direction[state] = 1;
    Remove_Component(direction, stationary, freqs);
    for (const Mode& earlier : modes) Remove_Component(direction, earlier.direction, freqs);
    Normalise(direction, freqs);
    modes.push_back({0, direction});
  }
  return modes;
}

// Minus the inner product of one direction with the rate matrix times the other. Summed over the
// differences between states, it keeps a slow decay from being lost beside a fast one.
static double Coupling(const Direction& a, const Direction& b, const Model* mod) {
  const size_t n = a.size();
  double sum = 0;
  for (size_t i = 0; i < n; ++i) {
    for (size_t j = 0; j < i; ++j) {
      sum += mod->eq_freqs[i] * mod->rate_matrix[i * n + j] * (a[i] - a[j]) * (b[i] - b[j]);
    }
  }
  return sum;
}

// Turns two directions in their plane until they are not coupled. False if they were not before.
static bool Uncouple(Direction& a, Direction& b, const Model* mod) {
  const double aa = Coupling(a, a, mod), bb = Coupling(b, b, mod), ab = Coupling(a, b, mod);
  if (std::abs(ab) <= NEGLIGIBLE_COUPLING * (aa + bb + BACKGROUND_RATE)) return false;
  const double angle = std::atan(2 * ab / (aa - bb)) / 2;
  const double cos = std::cos(angle), sin = std::sin(angle);
  for (size_t i = 0; i < a.size(); ++i) {
    a[i] = cos * a[i] + sin * std::exchange(b[i], cos * b[i] - sin * a[i]);
  }
  return true;
}

// The general eigenvectors will not do: where rates differ by many orders of magnitude, those of
// the slow modes come out mixed or parallel. Turning orthonormal directions keeps them orthonormal.
static std::vector<Mode> Modes_Of_Rate_Matrix(const Model* mod, const Direction& freqs) {
  std::vector<Mode> modes = Starting_Modes(freqs);
  bool turned = true;
  for (int sweep = 0; turned && sweep < MOST_SWEEPS; ++sweep) {
    turned = false;
    for (size_t k = 0; k < modes.size(); ++k) {
      for (size_t j = 0; j < k; ++j)
        turned |= Uncouple(modes[j].direction, modes[k].direction, mod);
    }
  }
  for (Mode& mode : modes) {
    mode.decay = -Coupling(mode.direction, mode.direction, mod) - BACKGROUND_RATE;
  }
  return modes;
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

void Take_Spectrum_From_Rate_Matrix(Model* mod) {
  const Direction freqs(mod->eq_freqs.data(), mod->eq_freqs.data() + mod->n_states);
  mod->spectrum = Make_Spectrum(Modes_Of_Rate_Matrix(mod, freqs), freqs);
  mod->spectrum.stamp = Digest_Reals(Digest_Reals(NO_STAMP, freqs), mod->rate_matrix);
}

const Spectrum& Spectrum_Of(Model* mod) {
  if (Has_Closed_Form(mod) && mod->spectrum.stamp != Closed_Form_Stamp(mod)) {
    Take_Spectrum_From_Closed_Form(mod);
  }
  return mod->spectrum;
}
