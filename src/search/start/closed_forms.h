// Distances that a formula gives from the shares of differing sites. None exceeds DIST_MAX.
#pragma once

#include "core/tree/distance_matrix.h"
#include "search/start/pair_counts.h"

// The share of differing sites itself; 1 without a comparable site.
PairDistance Hamming_Pair(const PairCounts& counts);

// The distance when all changes are equally likely; DIST_MAX where the formula has no value.
PairDistance JC69_Pair(const PairCounts& counts, int n_states);

// For nucleotides, with transitions told from transversions, and rates across sites from a gamma
// distribution of that shape; DIST_MISSING where the formula has no value.
PairDistance K80_Pair(const PairCounts& counts, double shape);

// The same for every pair of an alignment. The caller owns the matrix.
Mat* Hamming_Dist(const Cseq* cseq, const Model* mod);
Mat* JC69_Dist(const Cseq* cseq, const Model* mod);
Mat* K80_dist(const Cseq* cseq, double shape);
