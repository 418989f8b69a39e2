// Quantiles of the normal and the chi-square distribution.
#pragma once

#include "numeric/gamma_functions.h"

// The p-quantile of the standard normal distribution, to about 1e-8.
// Minus infinity when either tail is below 1e-20.
double PointNormal(double p);

// The p-quantile for v degrees of freedom, which need not be whole, to about 5e-7 of its size.
// OUT_OF_DOMAIN unless 2e-6 <= p <= 0.999998 and v > 0.
double PointChi2(double p, double v);
