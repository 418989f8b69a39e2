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

namespace {
const std::vector<Form> kNumericForms = {};
}  // namespace

// ---- model, and the reports of ui
// ----------------------------------------------------------------

namespace {
const std::vector<Form> kModelForms = {};
const std::vector<Form> kReportForms = {};
}  // namespace

// ---- search: distances, starting trees, lengths and parameters
// -----------------------------------

#include "core/tree/distance_matrix.h"
#include "core/tree/lengths.h"
#include "model/likelihood/pair_table.h"
#include "search/optimise/alpha_pinv.h"
#include "search/optimise/branch_passes.h"
#include "search/optimise/clock_searches.h"
#include "search/optimise/curvature.h"
#include "search/optimise/distance_search.h"
#include "search/optimise/line_search.h"
#include "search/optimise/model_parameters.h"
#include "search/optimise/one_branch.h"
#include "search/optimise/one_parameter.h"
#include "search/optimise/other_searches.h"
#include "search/spr/insertion_targets.h"
#include "search/start/agglomeration.h"
#include "search/start/bionj.h"
#include "search/start/closed_forms.h"
#include "search/start/distances.h"
#include "search/start/eigen_distances.h"
#include "search/start/missing_distance_search.h"
#include "search/start/missing_distances.h"
#include "search/start/random_tree.h"
#include "search/start/start_tree.h"
#include "search/start/two_sequences.h"
#include "ui/reports/progress.h"

namespace {
// Tables of state pairs and of divergences are vectors.
const std::vector<Form> kOptimiseForms = {
    // Pairwise distances
    {"Make_Mat", [] { (void)Make_Mat(Arg<int>()); }},
    {"Init_Mat", [] { Init_Mat(Arg<Mat*>(), Arg<Cseq*>()); }},
    {"Free_Mat", [] { Free_Mat(Arg<Mat*>()); }},
    {"JC69_Dist", [] { (void)JC69_Dist(Arg<Cseq*>(), Arg<Model*>()); }},
    {"K80_dist", [] { (void)K80_dist(Arg<Cseq*>(), Arg<double>()); }},
    {"ML_Dist", [] { (void)ML_Dist(Arg<Cseq*>(), Arg<Model*>()); }},
    {"Lk_Dist", [] { (void)Lk_Dist(Arg<std::vector<double>>(), Arg<Model*>(), Arg<double>()); }},
    {"Opt_Dist_F",
     [] { (void)Opt_Dist_F(Arg<double*>(), Arg<std::vector<double>>(), Arg<Model*>()); }},
    {"Dist_F_Brent",
     [] {
       (void)Dist_F_Brent(Arg<double>(), Arg<double>(), Arg<double>(), Arg<double>(), Arg<int>(),
                          Arg<double*>(), Arg<std::vector<double>>(), Arg<Model*>());
     }},
    {"Dist_F_Brak",
     [] {
       Dist_F_Brak(Arg<double*>(), Arg<double*>(), Arg<double*>(), Arg<std::vector<double>>(),
                   Arg<Model*>());
     }},
    {"Hamming_Dist", [] { (void)Hamming_Dist(Arg<Cseq*>(), Arg<Model*>()); }},
    {"Copy_Dist", [] { Copy_Dist(Arg<SquareMatrix>(), Arg<SquareMatrix>(), Arg<int>()); }},

    // Missing distances
    {"Fill_Missing_Dist_XY", [] { Fill_Missing_Dist_XY(Arg<int>(), Arg<int>(), Arg<Mat*>()); }},
    {"Least_Square_Missing_Dist_XY",
     [] {
       (void)Least_Square_Missing_Dist_XY(Arg<int>(), Arg<int>(), Arg<Mat*>(), Arg<double>());
     }},
    {"Fill_Missing_Dist", [] { Fill_Missing_Dist(Arg<Mat*>()); }},
    {"Opt_Missing_Dist", [] { (void)Opt_Missing_Dist(Arg<int>(), Arg<int>(), Arg<Mat*>()); }},
    {"Missing_Dist_Brak",
     [] {
       Missing_Dist_Brak(Arg<double*>(), Arg<double*>(), Arg<double*>(), Arg<int>(), Arg<int>(),
                         Arg<Mat*>());
     }},
    {"Missing_Dist_Brent",
     [] {
       (void)Missing_Dist_Brent(Arg<int>(), Arg<int>(), Arg<int>(), Arg<Mat*>(), Arg<double>(),
                                Arg<double>(), Arg<double>(), Arg<double>());
     }},

    // BioNJ and random starting trees
    {"Dist_And_BioNJ", [] { (void)Dist_And_BioNJ(Arg<Cseq*>(), Arg<Model*>(), Arg<Input*>()); }},
    {"Bionj", [] { Bionj(Arg<Mat*>()); }},
    {"Best_Pair", [] { Best_Pair(Arg<Mat*>(), Arg<int*>(), Arg<int*>()); }},
    {"Update_Mat",
     [] {
       Update_Mat(Arg<Mat*>(), Arg<int>(), Arg<int>(), Arg<double>(), Arg<double>(), Arg<double>(),
                  Arg<double>());
     }},
    {"Finish", [] { Finish(Arg<Mat*>()); }},
    {"Bionj_Br_Length", [] { Bionj_Br_Length(Arg<Mat*>()); }},
    {"Bionj_Br_Length_Post",
     [] { (void)Bionj_Br_Length_Post(Arg<Node*>(), Arg<Node*>(), Arg<Mat*>()); }},
    {"Add_BioNJ_Branch_Lengths",
     [] { Add_BioNJ_Branch_Lengths(Arg<Tree*>(), Arg<Cseq*>(), Arg<Model*>()); }},
    {"Random_Tree", [] { Random_Tree(Arg<Tree*>()); }},

    // Branch lengths
    {"Br_Len_Brent",
     [] {
       (void)Br_Len_Brent(Arg<Edge*>(), Arg<Tree*>(), Arg<int>(), Arg<int>(), Arg<double>(),
                          Arg<double>(), Arg<double>(), Arg<double>());
     }},
    {"Optimize_Br_Len_Serie",
     [] {
       Optimize_Br_Len_Serie(Arg<Node*>(), Arg<Node*>(), Arg<Edge*>(), Arg<Tree*>(), Arg<Cseq*>());
     }},
    {"Optimiz_Ext_Br", [] { Optimiz_Ext_Br(Arg<Tree*>()); }},
    {"Fast_Br_Len", [] { (void)Fast_Br_Len(Arg<Edge*>(), Arg<Tree*>(), Arg<int>()); }},
    {"Triple_Dist", [] { (void)Triple_Dist(Arg<Node*>(), Arg<Tree*>(), Arg<int>()); }},
    {"Record_Br_Len", [] { Record_Br_Len(Arg<std::vector<double>>(), Arg<Tree*>()); }},
    {"Record_Br_Len, with no array", [] { Record_Br_Len(nullptr, Arg<Tree*>()); }},
    {"Restore_Br_Len", [] { Restore_Br_Len(Arg<std::vector<double>>(), Arg<Tree*>()); }},
    {"Restore_Br_Len, with no array", [] { Restore_Br_Len(nullptr, Arg<Tree*>()); }},
    {"Fix_All", [] { Fix_All(Arg<Tree*>()); }},
    {"Br_Len_Brent_Default", [] { (void)Br_Len_Brent_Default(Arg<Edge*>(), Arg<Tree*>()); }},
    {"Br_Len_Brak",
     [] {
       Br_Len_Brak(Arg<double*>(), Arg<double*>(), Arg<double*>(), Arg<double*>(), Arg<double*>(),
                   Arg<double*>(), Arg<Edge*>(), Arg<Tree*>());
     }},
    {"Br_Len_Golden",
     [] {
       (void)Br_Len_Golden(Arg<double*>(), Arg<Edge*>(), Arg<Tree*>(), Arg<double>(), Arg<double>(),
                           Arg<double>(), Arg<double>());
     }},

    // Model parameters and progress lines
    {"Optimiz_All_Free_Param", [] { Optimiz_All_Free_Param(Arg<Tree*>(), Arg<int>()); }},
    {"Round_Optimize", [] { Round_Optimize(Arg<Tree*>(), Arg<Cseq*>(), Arg<int>()); }},
    {"Generic_Brent",
     [] {
       (void)Generic_Brent(Arg<double*>(), Arg<Tree*>(), Arg<double>(), Arg<double>(),
                           Arg<double>(), Arg<double>());
     }},
    {"Generic_Brent, with the iteration limit and the quick stop",
     [] {
       (void)Generic_Brent(Arg<double*>(), Arg<Tree*>(), Arg<double>(), Arg<double>(),
                           Arg<double>(), Arg<double>(), Arg<int>(), Arg<int>());
     }},
    {"Optimize_Single_Param_Generic",
     [] {
       Optimize_Single_Param_Generic(Arg<Tree*>(), Arg<double*>(), Arg<double>(), Arg<double>(),
                                     Arg<double>());
     }},
    {"Lnsrch_RR_Param",
     [] {
       (void)Lnsrch_RR_Param(Arg<Tree*>(), Arg<int>(), Arg<double*>(), Arg<double>(),
                             Arg<double*>(), Arg<double*>(), Arg<double*>(), Arg<double*>(),
                             Arg<double>(), Arg<int*>());
     }},
    {"Lnsrch_Nucleotide_Frequencies",
     [] {
       (void)Lnsrch_Nucleotide_Frequencies(Arg<Tree*>(), Arg<int>(), Arg<double*>(), Arg<double>(),
                                           Arg<double*>(), Arg<double*>(), Arg<double*>(),
                                           Arg<double*>(), Arg<double>(), Arg<int*>());
     }},
    {"Lnsrch_RR_Cov_Param",
     [] {
       (void)Lnsrch_RR_Cov_Param(Arg<Tree*>(), Arg<int>(), Arg<double*>(), Arg<double>(),
                                 Arg<double*>(), Arg<double*>(), Arg<double*>(), Arg<double*>(),
                                 Arg<double>(), Arg<int*>());
     }},
    {"Print_Lk", [] { Print_Lk(Arg<Tree*>(), Arg<const char*>()); }},
    {"Print_Pars", [] { Print_Pars(Arg<Tree*>()); }},
    {"Print_Lk_And_Pars", [] { Print_Lk_And_Pars(Arg<Tree*>()); }},
    {"Generic_Brak",
     [] {
       Generic_Brak(Arg<double*>(), Arg<double*>(), Arg<double*>(), Arg<double*>(), Arg<double*>(),
                    Arg<double*>(), Arg<double*>(), Arg<double>(), Arg<double>(), Arg<Tree*>());
     }},
    {"RRparam_GTR_Golden",
     [] {
       (void)RRparam_GTR_Golden(Arg<double*>(), Arg<Tree*>(), Arg<double*>(), Arg<int>(),
                                Arg<double>(), Arg<double>(), Arg<double>(), Arg<double>());
     }},

    // Gamma shape with invariable sites
    {"Optimiz_Alpha_And_Pinv", [] { (void)Optimiz_Alpha_And_Pinv(Arg<Tree*>()); }},

    // Two sequences, eigen distances, the clock and curvature
    {"Lk_Given_Two_Seq",
     [] {
       (void)Lk_Given_Two_Seq(Arg<Cseq*>(), Arg<int>(), Arg<int>(), Arg<Model*>(), Arg<double*>(),
                              Arg<double>());
     }},
    {"Optimize_Dist", [] { (void)Optimize_Dist(Arg<Model*>(), Arg<Cseq*>(), Arg<double>()); }},
    {"Dist_Seq_Brak",
     [] {
       Dist_Seq_Brak(Arg<double*>(), Arg<double*>(), Arg<double*>(), Arg<double*>(), Arg<double*>(),
                     Arg<double*>(), Arg<Cseq*>(), Arg<int>(), Arg<int>(), Arg<Model*>());
     }},
    {"Dist_Seq_Brent",
     [] {
       (void)Dist_Seq_Brent(Arg<double*>(), Arg<Cseq*>(), Arg<int>(), Arg<int>(), Arg<Model*>(),
                            Arg<double>(), Arg<double>(), Arg<double>(), Arg<double>());
     }},
    {"GTR_Dist",
     [] { (void)GTR_Dist(Arg<std::vector<double>>(), Arg<EigenStruct*>(), Arg<double>()); }},
    {"General_Dist",
     [] { (void)General_Dist(Arg<std::vector<double>>(), Arg<Model*>(), Arg<EigenStruct*>()); }},
    {"Node_Time_Brent",
     [] {
       (void)Node_Time_Brent(Arg<Node*>(), Arg<Node*>(), Arg<Tree*>(), Arg<int>(), Arg<double>(),
                             Arg<double>(), Arg<double>(), Arg<double>());
     }},
    {"Branch_Rate_Shape_Brent",
     [] {
       (void)Branch_Rate_Shape_Brent(Arg<double*>(), Arg<Tree*>(), Arg<int>(), Arg<double>(),
                                     Arg<double>(), Arg<double>(), Arg<double>());
     }},
    {"Hessian", [] { (void)Hessian(Arg<Tree*>()); }},
    {"Recurr_Hessian",
     [] {
       Recurr_Hessian(Arg<Node*>(), Arg<Node*>(), Arg<int>(), Arg<std::vector<double>>(),
                      Arg<Tree*>(), Arg<double>());
     }},
    {"Covariance_Matrix", [] { (void)Covariance_Matrix(Arg<Tree*>()); }},
    {"Free_Tree_Ins_Tar", [] { Free_Tree_Ins_Tar(Arg<Tree*>()); }},
};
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
