/*
 * Finds the length of one edge on a curve projected from it once, so that a trial length costs an
 * evaluation of the curve and not of the tree. Search_Length stores the result on the edge and in
 * c_lnL; Fast_Br_Len puts an estimate from expected pair counts in front of it.
 */
#include "search/optimise/one_branch.h"

#include "core/base/console.h"
#include "model/likelihood/length_curve.h"
#include "model/likelihood/likelihood.h"
#include "model/likelihood/pair_table.h"
#include "search/optimise/distance_search.h"
#include "search/optimise/saturation.h"

// How far off the fast estimate is taken to be, at most, as a factor.
constexpr double FAST_ESTIMATE_SLACK = 50;

BrentSearch Maximise_Over_Length(const RealFunction& lnL, Bracket bracket, LengthLimits limits) {
  const BrentSearch search =
      Brent_Maximise(bracket, limits.tol, BL_MIN, lnL, [&](const BrentSearch& state) {
        // Measured from the start of the search: from -1000 with a tol of 0.01, a trial at -999.98
        // is enough.
        const bool gained = state.last_value > state.start_value + limits.tol;
        return (limits.quick_stop && gained) || Value_Has_Settled(state, limits.tol, limits.it_max);
      });
  if (search.Overflowed()) {
    Tazro_Printf("\n. Too many iterations in BRENT (%d) (%f)", search.iteration, search.best.x);
  }
  return search;
}

double Br_Len_Brent(Edge* edge, Tree* tree, Bracket bracket, LengthLimits limits) {
  // Even when the search is abandoned, the edge and c_lnL hold its best point; only the returned
  // value differs.
  return Search_Length(edge, tree, bracket, limits).Overflowed() ? SEARCH_ABANDONED : tree->c_lnL;
}

BrentSearch Search_Length(Edge* edge, Tree* tree, Bracket bracket, LengthLimits limits) {
  const LengthCurve curve = Project_Edge(edge, tree);
  const RealFunction lnL = [&](double length) { return Lk_At_Length(curve, length); };
  const BrentSearch search = Search_Out_Of_Saturation(
      bracket, [&](Bracket lengths) { return Maximise_Over_Length(lnL, lengths, limits); });
  edge->length = Clamp_Length(std::abs(search.best.x));
  tree->c_lnL = search.best.value;
  return search;
}

double Fast_Br_Len(Edge* edge, Tree* tree, bool approx) {
  const std::span<const double> counts = Expected_Pair_Counts(edge, tree);
  const double length = edge->length = Clamp_Length(Opt_Dist_F(edge->length, counts, tree->mod));
  // The counts expected on a saturated edge are those of chance, and only confirm its length.
  if (approx && length <= BL_SATURATED) return Lk_At_Given_Edge(edge, tree);
  // An estimate of 0.1 is refined between 0.002 and 5.
  return Br_Len_Brent(edge, tree,
                      {length / FAST_ESTIMATE_SLACK, length, length * FAST_ESTIMATE_SLACK},
                      Limits_Of(tree->mod->optim));
}
