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

namespace {
const std::vector<Form> kOptimiseForms = {};
}  // namespace

// ---- search: interchanges, regrafts and supports
// -------------------------------------------------

#include "model/likelihood/likelihood.h"
#include "search/best_of_both.h"
#include "search/nni/edge_test.h"
#include "search/nni/five_branches.h"
#include "search/nni/indexed_swaps.h"
#include "search/nni/parsimony_rounds.h"
#include "search/nni/simultaneous.h"
#include "search/nni/single_swaps.h"
#include "search/nni/stored_swaps.h"
#include "search/spr/blank_move.h"
#include "search/spr/evaluation.h"
#include "search/spr/move_list.h"
#include "search/spr/other_moves.h"
#include "search/spr/pass.h"
#include "search/spr/regraft_tests.h"
#include "search/spr/schedule.h"
#include "search/support/alrt.h"
#include "search/support/bootstrap.h"
#include "search/support/site_resampling.h"

namespace {
const std::vector<Form> kSearchForms = {
    // The test of one edge
    {"NNI", [] { (void)NNI(Arg<Tree*>(), Arg<Edge*>(), Arg<int>()); }},
    {"NNI_Pars", [] { (void)NNI_Pars(Arg<Tree*>(), Arg<Edge*>()); }},
    {"Sort_Edges_NNI_Score",
     [] { (void)Sort_Edges_NNI_Score(Arg<Tree*>(), Arg<std::span<Edge*>>(), Arg<int>()); }},
    {"Random_NNI", [] { (void)Random_NNI(Arg<int>(), Arg<Tree*>()); }},
    // The five-branch test
    {"NNI_Neigh_BL", [] { (void)NNI_Neigh_BL(Arg<Edge*>(), Arg<Tree*>()); }},
    {"Make_Target_Swap",
     [] { (void)Make_Target_Swap(Arg<Tree*>(), Arg<Edge*>(), Arg<NniConfig>()); }},
    {"Check_NNI_Five_Branches", [] { (void)Check_NNI_Five_Branches(Arg<Tree*>()); }},
    {"Update_Lk_At_Given_Edge_Excluding",
     [] { (void)Update_Lk_At_Given_Edge_Excluding(Arg<Edge*>(), Arg<Tree*>(), Arg<Node*>()); }},
    // Simultaneous interchanges
    {"Simu_Loop", [] { (void)Simu_Loop(Arg<Tree*>()); }},
    {"Simu", [] { (void)Simu(Arg<Tree*>(), Arg<int>()); }},
    {"Select_Edges_To_Swap",
     [] { (void)Select_Edges_To_Swap(Arg<Tree*>(), Arg<std::span<Edge*>>(), Arg<int*>()); }},
    {"Mov_Backward_Topo_Bl",
     [] {
       (void)Mov_Backward_Topo_Bl(Arg<Tree*>(), Arg<std::span<Edge*>>(), Arg<int>(), Arg<double>());
     }},
    {"Swap_N_Branch",
     [] { (void)Swap_N_Branch(Arg<Tree*>(), Arg<std::span<Edge*>>(), Arg<int>(), Arg<int>()); }},
    {"Unswap_N_Branch",
     [] { (void)Unswap_N_Branch(Arg<Tree*>(), Arg<std::span<Edge*>>(), Arg<int>(), Arg<int>()); }},
    {"Make_N_Swap",
     [] { (void)Make_N_Swap(Arg<Tree*>(), Arg<std::span<Edge*>>(), Arg<int>(), Arg<int>()); }},
    {"Update_Bl", [] { (void)Update_Bl(Arg<Tree*>(), Arg<double>()); }},
    {"Check_NNI_Scores_Around",
     [] {
       (void)Check_NNI_Scores_Around(Arg<Node*>(), Arg<Node*>(), Arg<void*>(), Arg<double>());
     }},
    {"Simu_Pars", [] { (void)Simu_Pars(Arg<Tree*>(), Arg<int>()); }},
    {"Mov_Backward_Topo_Pars",
     [] {
       (void)Mov_Backward_Topo_Pars(Arg<Tree*>(), Arg<int>(), Arg<std::span<Edge*>>(), Arg<int>());
     }},
    {"Make_Best_Swap", [] { (void)Make_Best_Swap(Arg<Tree*>()); }},
    // The move list and the regraft tests
    {"Make_Spr_List", [] { (void)Make_Spr_List(Arg<Tree*>()); }},
    {"Make_Best_Spr", [] { (void)Make_Best_Spr(Arg<Tree*>()); }},
    {"Free_Spr_List", [] { (void)Free_Spr_List(Arg<Tree*>()); }},
    {"Free_One_Spr", [] { (void)Free_One_Spr(Arg<SprMove*>()); }},
    {"Include_One_Spr_To_List_Of_Spr",
     [] { (void)Include_One_Spr_To_List_Of_Spr(Arg<SprMove*>(), Arg<Tree*>()); }},
    {"Test_All_Spr_Targets",
     [] { (void)Test_All_Spr_Targets(Arg<Edge*>(), Arg<Node*>(), Arg<Tree*>()); }},
    {"Test_One_Spr_Target_Recur",
     [] {
       (void)Test_One_Spr_Target_Recur(Arg<Node*>(), Arg<Node*>(), Arg<Edge*>(), Arg<Node*>(),
                                       Arg<Edge*>(), Arg<bool*>(), Arg<Tree*>());
     }},
    {"Test_One_Spr_Target",
     [] {
       (void)Test_One_Spr_Target(Arg<Edge*>(), Arg<Edge*>(), Arg<Node*>(), Arg<Edge*>(),
                                 Arg<Tree*>());
     }},
    {"Share_Spr_Struct", [] { (void)Share_Spr_Struct(Arg<Tree*>(), Arg<Tree*>()); }},
    {"Reset_Spr_List", [] { (void)Reset_Spr_List(Arg<Tree*>()); }},
    {"Init_One_Spr", [] { (void)Init_One_Spr(Arg<SprMove*>()); }},
    {"Make_One_Spr", [] { (void)Make_One_Spr(Arg<Tree*>()); }},
    {"Check_Spr_Move_Validity",
     [] { (void)Check_Spr_Move_Validity(Arg<SprMove*>(), Arg<Tree*>()); }},
    {"Randomize_Spr_List", [] { (void)Randomize_Spr_List(Arg<Tree*>()); }},
    // Regraft passes and the schedule
    {"Speed_Spr_Loop", [] { (void)Speed_Spr_Loop(Arg<Tree*>()); }},
    {"Spr_Pars", [] { (void)Spr_Pars(Arg<Tree*>()); }},
    {"Speed_Spr", [] { (void)Speed_Spr(Arg<Tree*>(), Arg<int>()); }},
    {"Spr_Subtree", [] { (void)Spr_Subtree(Arg<Edge*>(), Arg<Node*>(), Arg<Tree*>()); }},
    {"Evaluate_List_Of_Regraft_Pos_Triple",
     [] {
       (void)Evaluate_List_Of_Regraft_Pos_Triple(Arg<std::span<SprMove*>>(), Arg<int>(),
                                                 Arg<Tree*>());
     }},
    {"Try_One_Spr_Move_Triple",
     [] { (void)Try_One_Spr_Move_Triple(Arg<SprMove*>(), Arg<Tree*>()); }},
    {"Spr", [] { (void)Spr(Arg<Tree*>()); }},
    {"Try_One_Spr_Move_Full", [] { (void)Try_One_Spr_Move_Full(Arg<SprMove*>(), Arg<Tree*>()); }},
    {"Random_Spr", [] { (void)Random_Spr(Arg<int>(), Arg<Tree*>()); }},
    // Both searches
    {"Best_Of_NNI_And_SPR", [] { (void)Best_Of_NNI_And_SPR(Arg<Tree*>()); }},
    // Supports
    {"aLRT_From_String",
     [] {
       (void)aLRT_From_String(Arg<std::string>(), Arg<Cseq*>(), Arg<Model*>(), Arg<Input*>());
     }},
    {"aLRT", [] { (void)aLRT(Arg<Tree*>()); }},
    {"Compute_Likelihood_Ratio_Test",
     [] { (void)Compute_Likelihood_Ratio_Test(Arg<Edge*>(), Arg<Tree*>()); }},
    {"Statistics_To_Probabilities", [] { (void)Statistics_To_Probabilities(Arg<double>()); }},
    {"Statistics_To_SH", [] { (void)Statistics_To_SH(Arg<Tree*>()); }},
    {"Statistics_to_RELL", [] { (void)Statistics_to_RELL(Arg<Tree*>()); }},
    {"KH_Test",
     [] {
       (void)KH_Test(Arg<std::span<const double>>(), Arg<std::span<const double>>(), Arg<Tree*>());
     }},
    {"Bootstrap_From_String",
     [] {
       (void)Bootstrap_From_String(Arg<std::string>(), Arg<Cseq*>(), Arg<Model*>(), Arg<Input*>());
     }},
    {"Bootstrap", [] { (void)Bootstrap(Arg<Tree*>()); }},
};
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
