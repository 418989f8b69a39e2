// Factorials, binomial coefficients and binary digits.
#pragma once

#include <cstdint>
#include <span>

// The number of ways to take k things from n, exactly; 0 unless 0 <= k <= n. Ends the run when the
// number does not fit, which takes an n above 66.
int64_t Choose(int n, int k);

// ln n! as a sum of logarithms; 0 when n < 2.
double LnFact(int n);

// ln Gamma(x) for x > 0, to about 1e-9, by a series that needs no recurrence.
double Gammln(double x);

// ln n! from Gammln. A negative n ends the run.
double Factln(int n);

// As Choose for 0 <= k <= n, of any size, and good to about nine digits.
double Bico(int n, int k);

// The probability of k successes in n trials that each succeed with probability p.
double Pbinom(int n, int k, double p);

// Fills `bits` with the digits of `value`, the least significant first. A value that does not fit
// gives the nearest one that does.
void Binary_Decomposition(int value, std::span<int> bits);

// The same into the first `size` entries of `bits`.
inline void Binary_Decomposition(int value, std::span<int> bits, int size) {
  Binary_Decomposition(value, bits.first(size));
}
