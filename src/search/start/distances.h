// Maximum-likelihood distances between all pairs of sequences.
#pragma once

#include "core/tree/distance_matrix.h"

// The distances under a model that has been set up, taken with one rate for all sites, and so
// without the hidden classes of a covarion model. None exceeds DIST_MAX, and a pair without a
// comparable site gets DIST_MISSING. The caller owns them.
// Leaves every rr and rr_prob of a plain model at 1, until its parameters are next set.
Mat* ML_Dist(const Cseq* cseq, Model* mod);
