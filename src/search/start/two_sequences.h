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

// The best distance between sequences 0 and 1, searched from `start`, or LEN_UNSET.
double Optimize_Dist(Model* mod, const Cseq* cseq, double start);

// Encloses the best distance, starting from the points a and b.
SampledBracket Dist_Seq_Brak(double a, double b, SeqPair pair, Model* mod);

// The best distance within the bracket, or an ordinary one that beats a saturated result, and its
// log-likelihood. Says so if it gives up.
std::optional<Sample> Dist_Seq_Brent(Bracket bracket, double tol, SeqPair pair, Model* mod);
