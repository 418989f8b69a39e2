// What every pairwise distance is computed from: how often each letter of one sequence faces each
// letter of the other.
#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "core/tree/distance_matrix.h"

// The unambiguous letters of each data type, the states first. B and Z are kept apart from the
// states that they stand for, because the closed forms compare letters.
constexpr std::string_view Comparable_Letters(Datatype datatype) {
  return datatype == DATATYPE_NT ? "ACGT" : "ARNDCQEGHILKMFPSTWYVBZ";
}

struct PairCounts {
  // The last row and column take the sites that cannot be compared, which spares a test for each.
  static constexpr int NOT_COMPARABLE = Comparable_Letters(DATATYPE_AA).size();

  int n_letters = 0;
  int n_comparable = 0;  // sites at which neither sequence is ambiguous
  std::array<std::array<int, NOT_COMPARABLE + 1>, NOT_COMPARABLE + 1> sites = {};
};

// The entries of one pair in the three matrices of a Mat.
struct PairDistance {
  double distance = 0.0;
  double diff_prop = 0.0;
  double tv_prop = 0.0;
};

// A new matrix with all slots active, filled symmetrically with what `measure` makes of each pair.
// Patterns count with their present weights. The caller owns the matrix.
Mat* Measure_Pairs(const Cseq* cseq, Datatype datatype,
                   const std::function<PairDistance(const PairCounts&)>& measure);
