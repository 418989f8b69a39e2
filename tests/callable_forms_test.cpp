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

namespace {
const std::vector<Form> kSearchForms = {};
}  // namespace

// ---- search: the candidate-list regraft search
// ---------------------------------------------------

#include "search/spr/candidates/distance_walk.h"
#include "search/spr/candidates/local_likelihood.h"
#include "search/spr/candidates/moves.h"
#include "search/spr/candidates/passes.h"
#include "search/spr/candidates/state.h"
#include "search/spr/candidates/subtree_distances.h"
#include "search/spr/candidates/trials.h"

namespace {
const std::vector<Form> kCandidateForms = {
    {"Init_SPR", [] { (void)Init_SPR(Arg<Tree*>()); }},
    {"Clean_SPR", [] { Clean_SPR(Arg<Tree*>()); }},
    {"Optim_SPR", [] { (void)Optim_SPR(Arg<Tree*>(), Arg<int>(), Arg<SprMethod>()); }},
    {"Perform_SPR_Moves", [] { (void)Perform_SPR_Moves(Arg<Tree*>(), Arg<int>()); }},
    {"Perform_Best_SPR", [] { (void)Perform_Best_SPR(Arg<Tree*>(), Arg<int>()); }},
    {"Perform_One_SPR", [] { (void)Perform_One_SPR(Arg<Tree*>(), Arg<int>()); }},
    {"Calc_Tree_Length", [] { Calc_Tree_Length(Arg<Edge*>(), Arg<Node*>(), Arg<Tree*>()); }},
    {"Est_Lk_Change", [] { (void)Est_Lk_Change(Arg<Edge*>(), Arg<Node*>(), Arg<Tree*>()); }},
    {"Best_Lk_Change", [] { (void)Best_Lk_Change(Arg<Edge*>(), Arg<Node*>(), Arg<Tree*>()); }},
    {"Find_Optim_Local", [] { (void)Find_Optim_Local(Arg<Tree*>()); }},
    {"Find_Optim_Globl", [] { (void)Find_Optim_Globl(Arg<Tree*>()); }},
    {"Make_Move", [] { Make_Move(Arg<SprCand>(), Arg<MoveMode>(), Arg<Tree*>()); }},
    {"Prune",
     [] { Prune(Arg<Edge*>(), Arg<Node*>(), Arg<Tree*>(), Arg<Edge**>(), Arg<Edge**>()); }},
    {"Regraft", [] { Regraft(Arg<Edge*>(), Arg<Node*>(), Arg<Edge*>(), Arg<Tree*>()); }},
    {"PostOrder_v", [] { PostOrder_v(Arg<Tree*>(), Arg<Node*>(), Arg<Edge*>()); }},
    {"PostOrder_w",
     [] { PostOrder_w(Arg<Tree*>(), Arg<Node*>(), Arg<Edge*>(), Arg<Node*>(), Arg<Edge*>()); }},
};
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
