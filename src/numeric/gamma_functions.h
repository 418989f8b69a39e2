// The gamma function and the distribution function of a gamma variable.
#pragma once

// What these functions and the quantiles return for arguments outside their domain.
constexpr double OUT_OF_DOMAIN = -1.0;

// Beyond this shape the cube root of a gamma variable is as good as normal, while the sums for its
// distribution function grow long and lose their digits.
constexpr double NORMAL_ROOT_SHAPE = 1e6;

// ln Gamma(x) for x > 0, to about 1e-10.
double LnGamma(double x);

// The probability that a gamma variable of shape `alpha` and rate 1 is below x, to about 1e-8.
// Needs ln_gamma_alpha = LnGamma(alpha). OUT_OF_DOMAIN unless x >= 0 and alpha > 0.
double IncompleteGamma(double x, double alpha, double ln_gamma_alpha);
