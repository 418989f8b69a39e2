// Estimating the gamma shape together with the proportion of invariable sites.
//
// The two explain the same thing, so the likelihood has a long ridge on which searching one at a
// time makes slow progress. Two such passes show where the ridge runs; the search then follows it,
// refitting all lengths at every point.
#pragma once

#include "core/tree/tree.h"

// Leaves alpha, pinv, the lengths and c_lnL in agreement. False when the trials ran out before the
// likelihood along the ridge was seen to fall.
bool Optimiz_Alpha_And_Pinv(Tree* tree);
