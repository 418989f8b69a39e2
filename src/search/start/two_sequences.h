// The distance between two sequences, from their likelihood pattern by pattern. Unlike the table of
// state pairs behind ML_Dist, this counts ambiguous characters and the rate classes.
#pragma once

#include <optional>

#include "core/alignment/cseq.h"
#include "core/settings/model.h"
#include "numeric/bracketing.h"

struct SeqPair {
  const Cseq* cseq;
  int first, second;
};

// The log-likelihood at distance d, for a model that is set up. No site is invariable.
// A distance outside the bounds of a branch length counts as 1e-4.
double Lk_Given_Two_Seq(SeqPair pair, Model* mod, double d);

// The same for sequences i and j of the alignment, leaving the log-likelihood in *lnL too.
inline double Lk_Given_Two_Seq(const Cseq* pair, int i, int j, Model* mod, double* lnL, double d) {
  return *lnL = Lk_Given_Two_Seq(SeqPair{pair, i, j}, mod, d);
}

// The best distance between sequences 0 and 1, searched from `start`, or LEN_UNSET.
double Optimize_Dist(Model* mod, const Cseq* cseq, double start);

// Encloses the best distance, starting from the points a and b.
SampledBracket Dist_Seq_Brak(double a, double b, SeqPair pair, Model* mod);

// The same for sequences i and j from *a and *b, leaving the bracket in *a, *b and *c, and minus
// the log-likelihoods there in *fa, *fb and *fc.
inline void Dist_Seq_Brak(double* a, double* b, double* c, double* fa, double* fb, double* fc,
                          const Cseq* pair, int i, int j, Model* mod) {
  Dist_Seq_Brak(*a, *b, SeqPair{pair, i, j}, mod).Leave_In(a, b, c, fa, fb, fc);
}

// The best distance within the bracket, or an ordinary one that beats a saturated result, and its
// log-likelihood. Says so if it gives up.
std::optional<Sample> Dist_Seq_Brent(Bracket bracket, double tol, SeqPair pair, Model* mod);

// What the form below returns when the search gives up: no log-likelihood is positive.
constexpr double DIST_SEQ_GAVE_UP = 1.0;

// The same for sequences i and j with the bracket as numbers: leaves the distance in *d and returns
// its log-likelihood, or DIST_SEQ_GAVE_UP and leaves *d alone.
inline double Dist_Seq_Brent(double* d, const Cseq* pair, int i, int j, Model* mod, double ax,
                             double bx, double cx, double tol) {
  const std::optional<Sample> best = Dist_Seq_Brent({ax, bx, cx}, tol, SeqPair{pair, i, j}, mod);
  if (!best) return DIST_SEQ_GAVE_UP;
  *d = best->x;
  return best->value;
}
