// Every routine that code outside the program may call, called in the form that such code uses: its
// documented arguments, in their order. Nothing here runs. The calls are compiled and linked, so
// that a form that is lost, or declared and never defined, stops the build.
//
// Each folder has its section: the headers it needs, then its table.

#include <gmock/gmock.h>

#include <set>
#include <span>
#include <string>
#include <vector>

namespace {

// A value of each argument type, for the compiler only: no call below is made.
template <typename T>
T& Arg() {
  static T value{};
  return value;
}

struct Form {
  const char* name;
  void (*call)();
};

}  // namespace

// ---- core
// ----------------------------------------------------------------------------------------

namespace {
const std::vector<Form> kCoreForms = {};
}  // namespace

// ---- numeric
// -------------------------------------------------------------------------------------

#include "numeric/array_sorting.h"
#include "numeric/bfgs.h"
#include "numeric/complex.h"
#include "numeric/complex_matrices.h"
#include "numeric/derivatives.h"
#include "numeric/eigen.h"
#include "numeric/eigen/balancing.h"
#include "numeric/eigen/hessenberg.h"
#include "numeric/eigen/qr_iteration.h"
#include "numeric/extrapolation.h"
#include "numeric/factorisation.h"
#include "numeric/gamma.h"
#include "numeric/gamma_functions.h"
#include "numeric/inverse.h"
#include "numeric/matrices.h"
#include "numeric/quantiles.h"
#include "numeric/random.h"
#include "numeric/sorting.h"
#include "numeric/statistics/combinatorics.h"
#include "numeric/statistics/deviates.h"
#include "numeric/statistics/distributions.h"
#include "numeric/statistics/samples.h"
#include "search/optimise/line_search.h"

namespace {
using Doubles = std::span<double>;
using Complexes = std::span<Complex>;
using Rows = std::span<double*>;

const std::vector<Form> kNumericForms = {
    // Gamma functions and the classes of a gamma distribution
    {"LnGamma", [] { (void)LnGamma(Arg<double>()); }},
    {"IncompleteGamma", [] { (void)IncompleteGamma(Arg<double>(), Arg<double>(), Arg<double>()); }},
    {"PointNormal", [] { (void)PointNormal(Arg<double>()); }},
    {"PointChi2", [] { (void)PointChi2(Arg<double>(), Arg<double>()); }},
    {"DiscreteGamma",
     [] {
       DiscreteGamma(Arg<Doubles>(), Arg<Doubles>(), Arg<double>(), Arg<double>(), Arg<int>(),
                     Arg<int>());
     }},

    // Eigen decomposition and its steps
    {"Eigen",
     [] {
       (void)Eigen(Arg<int>(), Arg<Doubles>(), Arg<int>(), Arg<Doubles>(), Arg<Doubles>(),
                   Arg<Doubles>(), Arg<Doubles>(), Arg<Doubles>());
     }},
    {"balance",
     [] { balance(Arg<Doubles>(), Arg<int>(), Arg<int*>(), Arg<int*>(), Arg<Doubles>()); }},
    {"elemhess",
     [] {
       elemhess(Arg<int>(), Arg<Doubles>(), Arg<int>(), Arg<int>(), Arg<int>(), Arg<Doubles>(),
                Arg<Doubles>(), Arg<int*>());
     }},
    {"realeig",
     [] {
       (void)realeig(Arg<int>(), Arg<Doubles>(), Arg<int>(), Arg<int>(), Arg<int>(), Arg<Doubles>(),
                     Arg<Doubles>(), Arg<Doubles>(), Arg<Doubles>());
     }},
    {"unbalance",
     [] {
       unbalance(Arg<int>(), Arg<Doubles>(), Arg<Doubles>(), Arg<int>(), Arg<int>(),
                 Arg<Doubles>());
     }},

    // Inversion and dense matrices
    {"Matinv", [] { (void)Matinv(Arg<Doubles>(), Arg<int>(), Arg<int>(), Arg<void*>()); }},
    {"Make_Symmetric", [] { Make_Symmetric(Arg<Doubles>(), Arg<int>()); }},
    {"Divide_Mat_By_Vect", [] { Divide_Mat_By_Vect(Arg<Doubles>(), Arg<Doubles>(), Arg<int>()); }},
    {"Multiply_Mat_By_Vect",
     [] { Multiply_Mat_By_Vect(Arg<Doubles>(), Arg<Doubles>(), Arg<int>()); }},
    {"Get_Sum_Of_Cells", [] { (void)Get_Sum_Of_Cells(Arg<Doubles>(), Arg<Tree*>()); }},
    {"Divide_Cells", [] { Divide_Cells(Arg<Doubles>(), Arg<Tree*>(), Arg<double>()); }},
    {"Round_Down_Freq_Patt", [] { Round_Down_Freq_Patt(Arg<Doubles>(), Arg<Tree*>()); }},
    {"Matrix_Transpose", [] { (void)Matrix_Transpose(Arg<Doubles>(), Arg<int>()); }},
    {"Matrix_Mult",
     [] {
       (void)Matrix_Mult(Arg<Doubles>(), Arg<Doubles>(), Arg<int>(), Arg<int>(), Arg<int>(),
                         Arg<int>());
     }},
    {"Cholesky_Decomp", [] { (void)Cholesky_Decomp(Arg<Doubles>(), Arg<int>()); }},
    {"ludcmp_1D", [] { (void)ludcmp_1D(Arg<Doubles>(), Arg<int>(), Arg<double*>()); }},
    {"ludcmp", [] { (void)ludcmp(Arg<Rows>(), Arg<int>(), Arg<double*>()); }},
    {"det_1D", [] { (void)det_1D(Arg<Doubles>(), Arg<int>(), Arg<double*>()); }},
    {"det", [] { (void)det(Arg<Rows>(), Arg<int>(), Arg<double*>()); }},

    // Minimisation and numeric derivatives
    {"BFGS",
     [] {
       BFGS(Arg<Tree*>(), Arg<Doubles>(), Arg<int>(), Arg<double>(), Arg<double>(),
            Arg<Objective>(), Num_Derivative_Several_Param, Lnsrch_RR_Param, Arg<int*>());
     }},
    {"Num_Derivative_Several_Param",
     [] {
       Num_Derivative_Several_Param(Arg<Tree*>(), Arg<Doubles>(), Arg<int>(), Arg<double>(),
                                    Arg<Objective>(), Arg<Doubles>());
     }},
    {"Num_Derivatives_One_Param",
     [] {
       (void)Num_Derivatives_One_Param(Arg<Objective>(), Arg<Tree*>(), Arg<double>(),
                                       Arg<double*>(), Arg<double>(), Arg<double*>(), Arg<int>());
     }},
    {"Polint",
     [] {
       Polint(Arg<Doubles>(), Arg<Doubles>(), Arg<int>(), Arg<double>(), Arg<double*>(),
              Arg<double*>());
     }},

    // Sorting and random integers
    {"Qksort_Matrix", [] { Qksort_Matrix(Arg<Rows>(), Arg<int>(), Arg<int>(), Arg<int>()); }},
    {"Qksort", [] { Qksort(Arg<Doubles>(), Arg<std::span<void*>>(), Arg<int>(), Arg<int>()); }},
    {"Sort_Phydbl_Increase", [] { (void)Sort_Phydbl_Increase(Arg<double*>(), Arg<double*>()); }},
    {"Sort_Phydbl_Decrease", [] { (void)Sort_Phydbl_Decrease(Arg<double*>(), Arg<double*>()); }},
    {"Rand_Int", [] { (void)Rand_Int(Arg<int>(), Arg<int>()); }},

    // Samples, combinatorics, distributions
    {"Mean", [] { (void)Mean(Arg<Doubles>(), Arg<int>()); }},
    {"Var", [] { (void)Var(Arg<Doubles>(), Arg<int>()); }},
    {"Univariate_Kernel_Density_Estimate",
     [] { (void)Univariate_Kernel_Density_Estimate(Arg<double>(), Arg<Doubles>(), Arg<int>()); }},
    {"Multivariate_Kernel_Density_Estimate",
     [] {
       (void)Multivariate_Kernel_Density_Estimate(Arg<Doubles>(), Arg<Rows>(), Arg<int>(),
                                                  Arg<int>());
     }},
    {"Binary_Decomposition",
     [] { Binary_Decomposition(Arg<int>(), Arg<std::span<int>>(), Arg<int>()); }},
    {"Choose", [] { (void)Choose(Arg<int>(), Arg<int>()); }},
    {"LnFact", [] { (void)LnFact(Arg<int>()); }},
    {"Gammln", [] { (void)Gammln(Arg<double>()); }},
    {"Factln", [] { (void)Factln(Arg<int>()); }},
    {"Bico", [] { (void)Bico(Arg<int>(), Arg<int>()); }},
    {"Pbinom", [] { (void)Pbinom(Arg<int>(), Arg<int>(), Arg<double>()); }},
    {"CDF_Normal", [] { (void)CDF_Normal(Arg<double>(), Arg<double>(), Arg<double>()); }},
    {"Dnorm", [] { (void)Dnorm(Arg<double>(), Arg<double>(), Arg<double>()); }},
    {"Dnorm_Moments", [] { (void)Dnorm_Moments(Arg<double>(), Arg<double>(), Arg<double>()); }},
    {"Bivariate_Normal_Density",
     [] {
       (void)Bivariate_Normal_Density(Arg<double>(), Arg<double>(), Arg<double>(), Arg<double>(),
                                      Arg<double>(), Arg<double>(), Arg<double>());
     }},
    {"Dexp", [] { (void)Dexp(Arg<double>(), Arg<double>()); }},
    {"Dpois", [] { (void)Dpois(Arg<double>(), Arg<double>()); }},
    {"Dgamma", [] { (void)Dgamma(Arg<double>(), Arg<double>(), Arg<double>()); }},
    {"Dgamma_Moments", [] { (void)Dgamma_Moments(Arg<double>(), Arg<double>(), Arg<double>()); }},
    {"CDF_Pois", [] { (void)CDF_Pois(Arg<double>(), Arg<double>()); }},
    {"CDF_Gamma", [] { (void)CDF_Gamma(Arg<double>(), Arg<double>(), Arg<double>()); }},

    // Complex numbers and matrices
    {"_conj", [] { (void)_conj(Arg<Complex>()); }},
    {"cplus", [] { (void)cplus(Arg<Complex>(), Arg<Complex>()); }},
    {"cminus", [] { (void)cminus(Arg<Complex>(), Arg<Complex>()); }},
    {"cby", [] { (void)cby(Arg<Complex>(), Arg<Complex>()); }},
    {"cdiv", [] { (void)cdiv(Arg<Complex>(), Arg<Complex>()); }},
    {"cfactor", [] { (void)cfactor(Arg<Complex>(), Arg<double>()); }},
    {"cxtoy", [] { cxtoy(Arg<Complexes>(), Arg<Complexes>(), Arg<int>()); }},
    {"cmatby",
     [] {
       cmatby(Arg<Complexes>(), Arg<Complexes>(), Arg<Complexes>(), Arg<int>(), Arg<int>(),
              Arg<int>());
     }},
    {"cmatinv", [] { (void)cmatinv(Arg<Complexes>(), Arg<int>(), Arg<int>(), Arg<int*>()); }},

    // Random deviates
    {"Uni", [] { (void)Uni(); }},
    {"Rnorm", [] { (void)Rnorm(Arg<double>(), Arg<double>()); }},
    {"Rnorm_Multid", [] { (void)Rnorm_Multid(Arg<Doubles>(), Arg<Doubles>(), Arg<int>()); }},
    {"Rexp", [] { (void)Rexp(Arg<double>()); }},
    {"Ahrensdietergamma", [] { (void)Ahrensdietergamma(Arg<double>()); }},
    {"Rgamma", [] { (void)Rgamma(Arg<double>(), Arg<double>()); }},
    {"Rnorm_Trunc",
     [] { (void)Rnorm_Trunc(Arg<double>(), Arg<double>(), Arg<double>(), Arg<double>()); }},
    {"Rnorm_Multid_Trunc",
     [] {
       (void)Rnorm_Multid_Trunc(Arg<Doubles>(), Arg<Doubles>(), Arg<Doubles>(), Arg<Doubles>(),
                                Arg<int>());
     }},
    {"Pick_State", [] { (void)Pick_State(Arg<int>(), Arg<Doubles>()); }},
};
}  // namespace

// ---- model, and the reports of ui
// ----------------------------------------------------------------

namespace {
const std::vector<Form> kModelForms = {};
const std::vector<Form> kReportForms = {};
}  // namespace

// ---- search: distances, starting trees, lengths and parameters
// -----------------------------------

namespace {
const std::vector<Form> kOptimiseForms = {};
}  // namespace

// ---- search: interchanges, regrafts and supports
// -------------------------------------------------

namespace {
const std::vector<Form> kSearchForms = {};
}  // namespace

// ---- search: the candidate-list regraft search
// ---------------------------------------------------

namespace {
const std::vector<Form> kCandidateForms = {};
}  // namespace

// --------------------------------------------------------------------------------------------------

TEST(CallableForms, NameEachRoutineOnce) {
  std::set<std::string> names;
  for (std::span<const Form> table :
       {std::span(kCoreForms), std::span(kNumericForms), std::span(kModelForms),
        std::span(kReportForms), std::span(kOptimiseForms), std::span(kSearchForms),
        std::span(kCandidateForms)})
    for (const Form& form : table) {
      EXPECT_NE(form.call, nullptr) << form.name;
      EXPECT_TRUE(names.insert(form.name).second) << form.name << " is in the table twice";
    }
}
