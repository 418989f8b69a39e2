/*
 * Estimates state frequencies from weighted character counts. The counts are taken once over all
 * taxa and patterns; each pass then shares them out among the states under the current frequencies
 * and rescales the totals to sum to 1. The passes thus cost the same however long the alignment
 * is.
 */
#include "core/alignment/frequencies.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <numeric>
#include <utility>

#include "core/alignment/states.h"

constexpr int FREQUENCY_PASSES = 8;

// How often each character occurs, over all taxa and sites.
using CharCounts = std::array<int64_t, UCHAR_MAX + 1>;

static CharCounts Count_Characters(const Cseq* cseq) {
  CharCounts counts = {};
  for (const Seq& seq : cseq->seqs) {
    for (int pattern = 0; pattern < cseq->n_patterns; ++pattern) {
      // Plain char may be signed, and a negative value would index outside the table.
      counts[static_cast<unsigned char>(seq.chars[pattern])] += cseq->weights[pattern];
    }
  }
  return counts;
}

// Adds `count` to the states of a set, in proportion to `freqs`.
static void Share_Out(double count, uint32_t states, std::span<const double> freqs,
                      std::span<double> totals) {
  // Bit i of the set stands for entry i of freqs. A count of 8 for a set of two states with
  // frequencies 0.3 and 0.1 adds 6 to one and 2 to the other. The sum is positive for a set that
  // is not empty, because the frequencies start equal and every state allowed by an occurring
  // character keeps a positive share.
  double sum = 0.0;
  for (size_t state = 0; state < freqs.size(); ++state) {
    if (states >> state & 1) sum += freqs[state];
  }
  for (size_t state = 0; state < freqs.size(); ++state) {
    if (states >> state & 1) totals[state] += count * (freqs[state] / sum);
  }
}

static void Estimate_Freqs(const CharCounts& counts, Datatype datatype, Cseq* cseq) {
  const int n_states = States_Of(datatype);
  const std::span<double> freqs = std::span(cseq->obs_freqs).first(n_states);
  std::fill(freqs.begin(), freqs.end(), 1.0 / n_states);

  for (int pass = 0; pass < FREQUENCY_PASSES; ++pass) {
    std::vector<double> totals(n_states);
    for (size_t character = 0; character < counts.size(); ++character) {
      if (counts[character] == 0) continue;
      const uint32_t states = State_Set_Of_Char(static_cast<char>(character), datatype);
      Share_Out(static_cast<double>(counts[character]), states, freqs, totals);
    }
    const double sum = std::accumulate(totals.begin(), totals.end(), 0.0);
    // Nothing was counted, so the equal starting frequencies stay and no division by zero follows.
    if (sum == 0.0) return;
    for (int state = 0; state < n_states; ++state) freqs[state] = totals[state] / sum;
  }
}

void Get_Base_Freqs(Cseq* cseq) { Estimate_Freqs(Count_Characters(cseq), DATATYPE_NT, cseq); }

void Get_AA_Freqs(Cseq* cseq) {
  CharCounts counts = Count_Characters(cseq);
  // O stands for no amino acid, so its count moves to the unknown character; the exchange leaves 0
  // behind.
  counts[UNKNOWN_CHAR] += std::exchange(counts['O'], 0);
  Estimate_Freqs(counts, DATATYPE_AA, cseq);
}

void Get_Freqs(Cseq* cseq, Datatype datatype) {
  if (datatype == DATATYPE_NT) {
    Get_Base_Freqs(cseq);
  } else {
    Get_AA_Freqs(cseq);
  }
}
