// The nucleotide models from JC69 to TN93, whose eigen systems are known in closed form.
#pragma once

#include "core/settings/model.h"

inline bool Has_Closed_Form(const Model* mod) {
  return mod->model_code <= MODEL_TN93 && !mod->m4mod_active;
}

// How fast each kind of difference fades, at a mean rate of 1.
struct ClosedForm {
  double purines, pyrimidines;  // their frequencies
  double between_kinds;         // the eigenvalue that tells purines from pyrimidines,
  double within_purines;        // A from G,
  double within_pyrimidines;    // and C from T
};

// The lambda that F84 implies. Negative when the frequencies cannot carry ts_tv_ratio.
double F84_Lambda(const Model* mod);

// Reads the present ratios and frequencies. Except in TN93 it first sets lambda; and in F84 it
// raises a ts_tv_ratio that is too low, until the next Init_Model, with a warning if the user had
// fixed it.
ClosedForm Closed_Form_Of(Model* mod);
