// Densities and distribution functions. Parameters that make no sense end the run.
#pragma once

// The probability of a value below x, to about 1e-7.
double CDF_Normal(double x, double mean, double sd);

double Dnorm(double x, double mean, double sd);
double Dnorm_Moments(double x, double mean, double var);
double Bivariate_Normal_Density(double x, double y, double mean_x, double mean_y, double sd_x,
                                double sd_y, double rho);

// 0 for a negative x.
double Dexp(double x, double lambda);

// The probability of the count x >= 0. Warns and returns exp(500) where it cannot be computed.
double Dpois(double x, double lambda);

// 0 for a negative x. With a warning, takes x as 1e-10 when it is smaller and 1e10 when infinite.
double Dgamma(double x, double shape, double scale);
double Dgamma_Moments(double x, double mean, double var);

// The probability that a Poisson process of rate 1 has had `lambda` events or more by the time x.
// Mind the roles: this is not the probability of a count up to x at the mean lambda.
double CDF_Pois(double x, double lambda);

// The probability of a value below x; OUT_OF_DOMAIN as for IncompleteGamma.
double CDF_Gamma(double x, double shape, double scale);
