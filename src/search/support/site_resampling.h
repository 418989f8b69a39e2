// Comparing topologies by their log-likelihoods site by site, without refitting anything.
#pragma once

#include <span>

#include "core/tree/tree.h"

// Both resample the sites of the tree's nni_site_lnL a thousand times, and return a share of those
// replicates: that in which chance alone gives the best topology a smaller lead than the observed
// one, and that in which the present topology is best.
double Statistics_To_SH(const Tree* tree);
double Statistics_to_RELL(const Tree* tree);

// Whether the first of two sets of site log-likelihoods, by pattern, has the higher weighted sum.
bool KH_Test(std::span<const double> first, std::span<const double> second, const Tree* tree);
