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
