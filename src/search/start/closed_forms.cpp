/*
 * Turns the letter counts of a pair into a distance by formula, with no search. The pair routines
 * also report the shares of differing sites that they used, and the matrix routines hand them to
 * Measure_Pairs as callbacks.
 */
#include "search/start/closed_forms.h"

#include <algorithm>
#include <cmath>

#include "core/alignment/states.h"

static int Differing_Sites(const PairCounts& counts) {
  int differing = counts.n_comparable;
  for (int letter = 0; letter < counts.n_letters; ++letter) {
    differing -= counts.sites[letter][letter];
  }
  return differing;
}

PairDistance Hamming_Pair(const PairCounts& counts) {
  const double total = counts.n_comparable;
  const double share = total > 0 ? Differing_Sites(counts) / total : 1.0;
  return {.distance = share, .diff_prop = share};
}

PairDistance JC69_Pair(const PairCounts& counts, int n_states) {
  const double share = Hamming_Pair(counts).diff_prop;
  const double share_by_chance = (n_states - 1.0) / n_states;
  // With 4 states and a share of 0.3, this is 1 - 0.3 / 0.75 = 0.6, and the distance is -0.75 * ln
  // 0.6, about 0.383. Without a comparable site the share is 1, which makes this negative and
  // gives DIST_MAX.
  const double unchanged = 1 - share / share_by_chance;
  const double distance = unchanged > 0 ? -share_by_chance * std::log(unchanged) : DIST_MAX;
  return {.distance = std::min(distance, DIST_MAX), .diff_prop = share};
}

PairDistance K80_Pair(const PairCounts& counts, double shape) {
  const auto& sites = counts.sites;
  const int transitions =
      sites[NT_A][NT_G] + sites[NT_G][NT_A] + sites[NT_C][NT_T] + sites[NT_T][NT_C];
  const double total = counts.n_comparable;
  // Two halves make 1 - 2 * p - q negative, so a pair without a comparable site comes out as
  // DIST_MISSING.
  const double p = total > 0 ? transitions / total : 0.5;
  const double q = total > 0 ? (Differing_Sites(counts) - transitions) / total : 0.5;
  if (1 - 2 * p - q <= 0 || 1 - 2 * q <= 0) return {DIST_MISSING, p, q};

  const double power = -1 / shape;
  // With shape 1 and p = q = 0.1, this is 0.5 * (1 / 0.7 + 1 / 0.8 / 2 - 1.5), about 0.277.
  // Without differences the bracket is 0.
  const double distance =
      shape / 2 * (std::pow(1 - 2 * p - q, power) + std::pow(1 - 2 * q, power) / 2 - 1.5);
  return {std::min(distance, DIST_MAX), p, q};
}

Mat* Hamming_Dist(const Cseq* cseq, const Model* mod) {
  return Measure_Pairs(cseq, mod->datatype, Hamming_Pair);
}

Mat* JC69_Dist(const Cseq* cseq, const Model* mod) {
  return Measure_Pairs(cseq, mod->datatype, [mod](const PairCounts& counts) {
    return JC69_Pair(counts, States_Of(mod->datatype));
  });
}

Mat* K80_dist(const Cseq* cseq, double shape) {
  return Measure_Pairs(cseq, DATATYPE_NT,
                       [shape](const PairCounts& counts) { return K80_Pair(counts, shape); });
}
