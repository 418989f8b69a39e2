/*
 * Scores a distance between two sequences and searches for the one with the highest likelihood.
 * Each evaluation builds one table of state-pair probabilities, averaged over the rate classes,
 * and reads every pattern from it. The search first brackets the maximum and then refines it with
 * Brent's method, both through the same likelihood function. Evaluations overwrite the model's
 * pmat_scratch, so two of them must not share a model at the same time.
 */
#include "search/start/two_sequences.h"

#include <cmath>
#include <span>
#include <vector>

#include "core/alignment/states.h"
#include "core/base/console.h"
#include "core/base/fatal.h"
#include "model/substitution/parameters.h"
#include "model/substitution/single_pmat.h"
#include "search/optimise/saturation.h"

constexpr double SHORT_DISTANCE = 1e-4;
constexpr double LOWEST_START = 1e-8;
constexpr double DISTANCE_TOLERANCE = 1e-5;

// [a][b] = the probability that a site shows the observable states a and b.
static std::vector<double> Pair_Probabilities(Model* mod, double distance) {
  const size_t n = mod->n_states, n_observable = States_Of(mod->datatype);
  std::vector<double> probs(n_observable * n_observable);
  for (int c = 0; c < mod->nclasses; ++c) {
    const std::span<double> p = std::span(mod->pmat_scratch).subspan(c * n * n, n * n);
    PMat(Clamp_Length(distance * mod->rr[c]), mod, p);
    for (size_t a = 0; a < n; ++a) {
      for (size_t b = 0; b < n; ++b) {
        // A model may have more states than can be observed; the remainder folds them together.
        // With 8 states of which 4 are observable, states 1 and 5 both add to row 1.
        probs[a % n_observable * n_observable + b % n_observable] +=
            mod->rr_prob[c] * mod->eq_freqs[a] * p[a * n + b];
      }
    }
  }
  return probs;
}

static double Site_Likelihood(char first, char second, std::span<const double> pair_probs,
                              Datatype datatype) {
  const int n = States_Of(datatype);
  const uint32_t firsts = State_Set_Of_Char(first, datatype);
  const uint32_t seconds = State_Set_Of_Char(second, datatype);
  double lk = 0;
  for (int a = 0; a < n; ++a) {
    if (!(firsts >> a & 1)) continue;
    // Sums over all the states that the two characters allow. If the first allows states 0 and 2
    // of four and the second only state 0, the result is pair_probs[0] + pair_probs[8].
    for (int b = 0; b < n; ++b) lk += (seconds >> b & 1) * pair_probs[a * n + b];
  }
  // The caller takes the logarithm, so anything not above zero ends the run, after the two
  // characters are shown.
  if (lk > 0) return lk;
  Tazro_Printf("'%c' '%c'\n", first, second);
  Exit("\n. Err: site lk <= 0\n");
}

static RealFunction Lk_By_Distance(SeqPair pair, Model* mod) {
  // The capture copies only pointers and indices, so the alignment and the model must outlive the
  // function returned.
  return [=](double d) { return Lk_Given_Two_Seq(pair, mod, d); };
}

double Lk_Given_Two_Seq(SeqPair pair, Model* mod, double d) {
  // Comes before the table is built, which reads the rates and probabilities of the classes.
  Set_Rate_Classes(mod);
  const std::vector<double> probs =
      Pair_Probabilities(mod, d == Clamp_Length(d) ? d : SHORT_DISTANCE);
  const Cseq* cseq = pair.cseq;
  const std::string &first = cseq->seqs[pair.first].chars, &second = cseq->seqs[pair.second].chars;
  double lnL = 0;
  for (int p = 0; p < cseq->n_patterns; ++p) {
    // Resampling can leave a pattern with weight 0; it adds nothing and is not evaluated.
    if (cseq->weights[p] == 0) continue;
    lnL += cseq->weights[p] * std::log(Site_Likelihood(first[p], second[p], probs, mod->datatype));
  }
  return lnL;
}

double Optimize_Dist(Model* mod, const Cseq* cseq, double start) {
  const SeqPair pair = {cseq, 0, 1};
  // A usable start is paired with 1e-8; one at or below BL_MIN is dropped for the fixed points
  // -1e-4 and 0.
  const SampledBracket bracket = start > BL_MIN ? Dist_Seq_Brak(LOWEST_START, start, pair, mod)
                                                : Dist_Seq_Brak(-SHORT_DISTANCE, 0, pair, mod);
  const auto best = Dist_Seq_Brent(bracket.Points(), DISTANCE_TOLERANCE, pair, mod);
  return best ? best->x : LEN_UNSET;
}

SampledBracket Dist_Seq_Brak(double a, double b, SeqPair pair, Model* mod) {
  // Beyond the longest length the likelihood is that of a short one, and would lure the walk on.
  return Bracket_Maximum(a, b, Lk_By_Distance(pair, mod), {.lower = -BL_MAX, .upper = BL_MAX});
}

std::optional<Sample> Dist_Seq_Brent(Bracket bracket, double tol, SeqPair pair, Model* mod) {
  const RealFunction lnL = Lk_By_Distance(pair, mod);
  // Brent's method is passed as a function of its bracket, so that it can be run on another one if
  // the result is saturated.
  const BrentSearch search = Search_Out_Of_Saturation(bracket, [&](Bracket distances) {
    return Brent_Maximise(distances, tol, NO_LOWEST_TRIAL, lnL, Interval_Is_Small);
  });
  if (!search.Overflowed()) return Sample{std::abs(search.best.x), search.best.value};
  Tazro_Printf("\n . BRENT method failed, trying Newton-Raphson");
  return std::nullopt;
}
