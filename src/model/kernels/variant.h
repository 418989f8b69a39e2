// All the loops, for the instruction set that the including file is compiled for.
#pragma once

#include "model/kernels/edge_loops.h"
#include "model/kernels/fitch_loops.h"
#include "model/kernels/matrix_loops.h"
#include "model/kernels/profile_loops.h"
#include "model/kernels/side_loops.h"

namespace {

// The unnamed namespace gives each including source file a copy of its own, so the linker cannot
// merge code built for different instruction sets. The initializers must keep the order in which
// Kernels declares its fields, and a field left out would be null.
constexpr Kernels Variant(const char* name) {
  return {.name = name,
          .join = Join,
          .class_terms = Class_Terms,
          .mode_terms = Mode_Terms,
          .settle_terms = Settle_Terms,
          .log_likelihood = Log_Likelihood,
          .pair_sums = Pair_Sums,
          .join_profiles = Join_Profiles,
          .profile_terms = Profile_Terms,
          .exp_minus_one = Exp_Minus_One_In_Place,
          .transition_matrices = Transition_Matrices,
          .weighted_log_sum = Weighted_Log_Sum,
          .fitch_join = Fitch_Join,
          .fitch_score = Fitch_Score};
}

}  // namespace
