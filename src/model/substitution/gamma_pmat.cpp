/*
 * Fills a transition matrix averaged over a continuous gamma distribution of rates with mean 1.
 * PMat_Gamma turns each eigenvalue into a mean decay factor, has the matrix built from these
 * factors, and then checks its rows. A row that fails leads to a dump of the model and the end of
 * the run.
 */
#include "model/substitution/gamma_pmat.h"

#include <cmath>
#include <vector>

#include "core/base/console.h"
#include "core/base/fatal.h"
#include "model/substitution/spectrum.h"
#include "model/substitution/transitions.h"
#include "numeric/matrices.h"

constexpr double SHAPE_OF_ONE_CLASS = 10000;
constexpr double LEAST_SHAPE = 1e-10;
constexpr double ROW_SUM_SLACK = 1e-4;

// The variance of the rates is 1 / shape, so a single class gets nearly equal rates.
static double Shape_Of(const Model* mod) {
  return mod->nclasses == 1 ? SHAPE_OF_ONE_CLASS : mod->alpha;
}

// The logarithm of the mean of exp(rate * exponent) over the rates.
static double Log_Mean_Decay(double exponent, double shape) {
  // For exponent -1 and shape 1 this is -log 2, a mean decay of 0.5, where a single rate would
  // give 0.37. log1p keeps the digits of small exponents.
  return -shape * std::log1p(-exponent / shape);
}

static void Print_Rows(const char* title, std::span<const double> cells, const char* format,
                       size_t row_length) {
  Tazro_Printf("\n. %s\n", title);
  for (size_t cell = 0; cell < cells.size(); ++cell) {
    Tazro_Printf(format, cells[cell]);
    if ((cell + 1) % row_length == 0) Tazro_Printf("\n");
  }
}

static void Print_Covarion(const M4mod* covarion) {
  Tazro_Printf("\n. mod->m4mod->alpha = %f", covarion->alpha);
  Tazro_Printf("\n. mod->m4mod->delta = %f", covarion->delta);
  for (int h = 0; h < covarion->n_hidden; ++h) {
    Tazro_Printf("\n. mod->m4mod->multipl[%d] = %f", h, covarion->multipl[h]);
  }
}

[[noreturn]] static void Dump_And_Exit(double time, const Model* mod, std::span<const double> p,
                                       double row_sum) {
  const size_t n = mod->n_states;
  const EigenStruct* eigen = mod->eigen_decomp;
  std::vector<double> factors;
  for (double stored : eigen->eigvals) {
    // The stored values are exponentials of the eigenvalues, hence the logarithm before scaling by
    // time.
    factors.push_back(std::exp(Log_Mean_Decay(std::log(stored) * time, Shape_Of(mod))));
  }
  Tazro_Printf("\n");
  Print_Rows("Q", mod->rate_matrix, "%7.3f ", n);
  Print_Rows("U", eigen->eigvecs, "%7.3f ", n);
  Print_Rows("V", eigen->eigvecs_inv, "%7.3f ", n);
  Print_Rows("Eigen", factors, "%E ", n);
  Print_Rows("Pij", p.first(n * n), "%f ", n);
  Tazro_Printf("\n. sum = %f", row_sum);
  if (mod->m4mod) Print_Covarion(mod->m4mod);
  Tazro_Printf("\n. l=%f", time);
  Internal_Error({"models", 448});
}

void PMat_Gamma(double time, Model* mod, std::span<double> p) {
  const double shape = Shape_Of(mod);
  // Checked first because the shape is used as a divisor.
  if (shape < LEAST_SHAPE) Internal_Error({"models", 392});
  const Spectrum& spectrum = Spectrum_Of(mod);
  std::vector<double> factors;
  for (double decay : spectrum.decay) {
    // The factors are passed as their difference from 1, which keeps precision on short edges; at
    // time 0 each is 0.
    factors.push_back(std::expm1(Log_Mean_Decay(decay * time, shape)));
  }
  PMats_From_Factors(factors, spectrum, p.data());

  const size_t n = mod->n_states;
  for (size_t from = 0; from < n; ++from) {
    const double sum = Get_Sum_Of_Cells(p.subspan(from * n, n));
    // Written as a negation so that a NaN sum, for which every comparison is false, also counts as
    // a failure.
    if (!(std::abs(sum - 1) <= ROW_SUM_SLACK)) Dump_And_Exit(time, mod, p, sum);
  }
}
