/*
 * Turns raw parameters into rate classes, frequencies, a rate matrix and its eigen decomposition.
 * Set_Model_Parameters keeps to that order because the matrix builders read the frequencies and
 * the decomposition reads the matrix. Decompose_Rate_Matrix can also be called alone on a finished
 * matrix. It solves the matrix, inverts the eigenvectors, rescaling if need be, and leaves the
 * exponentials of the eigenvalues in eigen_decomp.
 */
#include "model/substitution/parameters.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/base/console.h"
#include "core/base/fatal.h"
#include "model/covarion/rate_matrix.h"
#include "model/substitution/closed_form.h"
#include "model/substitution/rate_matrices.h"
#include "model/substitution/spectrum.h"
#include "numeric/eigen.h"
#include "numeric/gamma.h"
#include "numeric/inverse.h"

constexpr double LEAST_ESTIMATED_FREQ = 0.01;
constexpr double GREATEST_ESTIMATED_FREQ = 0.99;
constexpr double FREQ_SUM_SLACK = 0.01;
constexpr int INVERSION_RETRIES = 100;

// Returns what they summed to.
static double Normalise_Freqs(std::vector<double>& freqs) {
  const double sum = std::accumulate(freqs.begin(), freqs.end(), 0.0);
  for (double& freq : freqs) freq /= sum;
  return sum;
}

// Normalising can push values past the bounds again, so both steps repeat until the clamped sum is
// within 0.01 of 1. Raw values 100, 0, 0, 0 clamp to 0.99 and three times 0.01, a sum of 1.02; the
// second pass sums to about 1.0006 and ends the loop. The last division may leave a value just
// below 0.01.
static void Derive_Estimated_Freqs(Model* mod) {
  std::vector<double>& freqs = mod->m4mod_active ? mod->m4mod->observable_freqs : mod->eq_freqs;
  for (size_t i = 0; i < freqs.size(); ++i) freqs[i] = std::abs(mod->eq_freqs_raw[i]);
  Normalise_Freqs(freqs);
  do {
    for (double& freq : freqs)
      freq = std::clamp(freq, LEAST_ESTIMATED_FREQ, GREATEST_ESTIMATED_FREQ);
  } while (std::abs(Normalise_Freqs(freqs) - 1) > FREQ_SUM_SLACK);
}

static EigenStatus Solve_Scaled_Matrix(Model* mod, double scalar) {
  EigenStruct* eigen = mod->eigen_decomp;
  std::ranges::transform(mod->rate_matrix, mod->rate_matrix_work.begin(),
                         [&](double rate) { return scalar * rate; });
  return Eigen(true, mod->rate_matrix_work, eigen->dim, eigen->eigvals, eigen->eigvals_im,
               eigen->eigvecs, eigen->eigvecs_im, eigen->work);
}

static bool Invert_Eigenvectors(EigenStruct* eigen) {
  eigen->eigvecs_inv = eigen->eigvecs;
  return Matinv(eigen->eigvecs_inv, eigen->dim, eigen->dim);
}

// A multiple of the matrix has the same eigenvectors but is rounded differently, which may part
// those that came out parallel. Returns the multiple that was solved last.
static double Invert_With_Retries(Model* mod) {
  double scalar = 1;
  for (int retries = 1; !Invert_Eigenvectors(mod->eigen_decomp); ++retries) {
    Tazro_Printf("\n. Trying Q<-Q*scalar and then Root<-Root/scalar to fix this...\n");
    // The multiples run 4/3, 16/9 and so on, each taken of the untouched rate_matrix.
    scalar += scalar / 3;
    const EigenStatus status = Solve_Scaled_Matrix(mod, scalar);
    if (status == EIGEN_NO_CONVERGENCE) {
      Exit("\n. Eigenvalues/vectors computation did not converge : computation cancelled\n");
    }
    if (status == EIGEN_COMPLEX) Exit("\n. Complex eigenvalues/vectors : computation cancelled\n");
    if (retries > INVERSION_RETRIES) Exit("\n. Cannot work out eigen vectors\n");
  }
  return scalar;
}

// A plain amino-acid model gets no new matrix here: Update_Qmat_AA has overwritten its
// exchangeabilities with rates, so the matrix from the set-up stays.
static void Update_Rate_Matrix(Model* mod) {
  if (mod->m4mod_active) {
    Update_Qmat_Covarion(mod);
  } else if (Has_Relative_Rates(mod->model_code)) {
    Update_Qmat_GTR(mod);
  } else if (mod->datatype == DATATYPE_NT) {
    Update_Qmat_HKY(mod);
  }
}

void Set_Model_Parameters(Model* mod) {
  Set_Rate_Classes(mod);
  if (mod->n_rr_branch > 0) {
    DiscreteGamma(mod->branch_rr_prob, mod->branch_rr, mod->branch_rr_shape, mod->branch_rr_shape,
                  mod->use_median == GAMMA_MEDIAN);
  }
  if (Estimates_Freqs(mod)) Derive_Estimated_Freqs(mod);
  if (mod->recompute_eigen) {
    Update_Rate_Matrix(mod);
    Decompose_Rate_Matrix(mod);
  }
}

void Set_Rate_Classes(Model* mod) {
  DiscreteGamma(mod->rr_prob, mod->rr, mod->alpha, mod->alpha, mod->use_median == GAMMA_MEDIAN);
}

void Decompose_Rate_Matrix(Model* mod) {
  if (Solve_Scaled_Matrix(mod, 1) != EIGEN_OK) {
    Warn_And_Exit(
        "\n. Eigenvalues/vectors computation does not converge : computation cancelled\n");
  }
  const double scalar = Invert_With_Retries(mod);
  // The eigenvalues of scalar * Q are scalar times those of Q, hence the division before the
  // exponential: with 4/3, a value of -4/3 goes back to -1 and is stored as 0.368.
  for (double& value : mod->eigen_decomp->eigvals) value = std::exp(value / scalar);
  if (!Has_Closed_Form(mod)) Take_Spectrum_From_Rate_Matrix(mod);
}
