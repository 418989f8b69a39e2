// Bounds shared by the readers, the models and the searches.
#pragma once

#include <cstddef>

// Field sizes count an end mark: a text fits when it is shorter than its field.
// Longer texts are refused, never cut.
constexpr size_t NAME_BUF_LEN = 500;    // taxon names and file names
constexpr size_t RUN_ID_BUF_LEN = 100;  // the run identifier and answers in the menus
constexpr size_t LABEL_BUF_LEN = 10;    // "#" labels of an edge

// Branch lengths, in expected substitutions per site.
constexpr double BL_MIN = 1e-10;
constexpr double BL_MAX = 100.0;
constexpr double BL_SATURATED = 5.0;  // from about here on, the likelihood hardly changes

// Marks for values that have not been computed yet.
constexpr double LNL_UNSET = -1e10;
constexpr double LEN_UNSET = -1.0;

// The smallest probability worth telling from zero: just above the smallest normal double.
constexpr double PMAT_FLOOR = 2.225074e-308;

// Brings a length into [BL_MIN, BL_MAX]; one that is not a number becomes BL_MIN.
constexpr double Clamp_Length(double length) {
  return length > BL_MAX ? BL_MAX : length >= BL_MIN ? length : BL_MIN;
}
