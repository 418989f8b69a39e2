/*
 * Works on the patterns of an alignment through their weights, so that a pattern zeroed by
 * Hide_Ambiguities is left out by a later Compact_CSeq.
 */
#include "core/alignment/reweighting.h"

#include <unordered_map>

#include "core/alignment/columns.h"
#include "core/alignment/frequencies.h"

Cseq* Compact_CSeq(const Cseq* source, const Model* mod) {
  Cseq* merged = Make_Empty_Cseq(source->seqs);
  std::unordered_map<std::string, int> pattern_of;
  for (int pattern = 0; pattern < source->n_patterns; ++pattern) {
    if (source->weights[pattern] <= 0) continue;
    const std::string column = Column_At(source->seqs, pattern);
    // The number offered is taken only by a new column; an equal one finds the number of the
    // first, and its weight is added there.
    const auto [entry, is_new] = pattern_of.try_emplace(column, merged->n_patterns);
    if (is_new) Append_Pattern(merged, column, mod->datatype);
    merged->weights[entry->second] += source->weights[pattern];
  }
  merged->n_sites = source->n_patterns;
  Get_Freqs(merged, mod->datatype);
  return merged;
}

void Hide_Ambiguities(Cseq* cseq) {
  for (int pattern = 0; pattern < cseq->n_patterns; ++pattern) {
    if (cseq->has_ambiguity[pattern]) cseq->weights[pattern] = 0;
  }
}
