/*
 * Turns stored site log-likelihoods into branch supports. The two statistics hand a predicate to
 * one shared loop, which draws sites, sums the three configurations over the same draw and counts
 * the sums that satisfy it. KH_Test draws nothing and compares two sums directly.
 */
#include "search/support/site_resampling.h"

#include <algorithm>
#include <numeric>

#include "numeric/random.h"
#include "search/nni/quartet.h"

constexpr int REPLICATES = 1000;
constexpr double LEAD_MARGIN = 0.1;

// Of the highest value over the second.
static double Lead(ConfigValues values) {
  std::ranges::sort(values, std::greater());
  return values[0] - values[1];
}

// The share of the replicates whose three sums satisfy `counts`.
template <typename Predicate>
static double Share_Of_Replicates(const Tree* tree, const Predicate& counts) {
  const auto& [present, first, second] = tree->nni_site_lnL;
  std::vector<int> sites(present.size());
  int count = 0;
  for (int replicate = 0; replicate < REPLICATES; ++replicate) {
    // The three sums share one draw, so their differences reflect the sites drawn and not three
    // separate samples.
    Rand_Indices(static_cast<int>(sites.size()), sites);
    ConfigValues sums = {};
    for (int site : sites) {
      sums = {sums[0] + present[site], sums[1] + first[site], sums[2] + second[site]};
    }
    count += counts(sums);
  }
  return static_cast<double>(count) / REPLICATES;
}

double Statistics_To_SH(const Tree* tree) {
  ConfigValues totals = {};
  std::ranges::transform(tree->nni_site_lnL, totals.begin(), [](const std::vector<double>& sites) {
    return std::accumulate(sites.begin(), sites.end(), 0.0);
  });
  const double observed = Lead(totals);
  return Share_Of_Replicates(tree, [&](const ConfigValues& sums) {
    // Centring on the observed totals removes the real difference, leaving the spread due to
    // sampling. With totals -1000, -1003, -1010 the observed lead is 3; sums of -990, -995, -1001
    // centre to 10, 8, 9, a lead of 1, and since 1.1 < 3 the replicate counts.
    const ConfigValues centred = {sums[0] - totals[0], sums[1] - totals[1], sums[2] - totals[2]};
    return Lead(centred) + LEAD_MARGIN < observed;
  });
}

double Statistics_to_RELL(const Tree* tree) {
  // A tie for the best counts in favour of the present topology.
  return Share_Of_Replicates(
      tree, [](const ConfigValues& sums) { return sums[0] >= std::max(sums[1], sums[2]); });
}

bool KH_Test(std::span<const double> first, std::span<const double> second, const Tree* tree) {
  double lead = 0;
  for (int pattern = 0; pattern < tree->n_patterns; ++pattern) {
    // Values are held once per pattern, so the weight restores the number of sites. Equal sums
    // give false.
    lead += (first[pattern] - second[pattern]) * tree->cseq->weights[pattern];
  }
  return lead > 0;
}
