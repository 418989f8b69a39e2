/*
 * Creates, copies and releases alignments, which callers hold by plain pointer and give back to
 * Free_Cseq. All contents are strings and vectors, so a copy shares nothing with its source and a
 * single delete releases everything.
 */
#include "core/alignment/cseq.h"

#include <algorithm>

#include "core/settings/model.h"

Cseq* Make_Cseq(int length, int n_sites, std::span<const std::string> names) {
  Cseq* cseq = new Cseq;
  cseq->n_taxa = static_cast<int>(names.size());
  cseq->n_patterns = length;
  cseq->n_sites = n_sites;
  for (const std::string& name : names) {
    cseq->seqs.push_back({name, std::string(length, '\0'), std::vector<short>(length)});
  }
  cseq->weights.resize(length);
  cseq->invar_state.resize(length);
  cseq->has_ambiguity.resize(length);
  cseq->site_to_pattern.resize(n_sites);
  cseq->obs_freqs.resize(N_AMINO_ACIDS);
  return cseq;
}

Cseq* Copy_Cseq(const Cseq* source) { return new Cseq(*source); }

Cseq* Copy_Cseq(const Cseq* source, int length, int n_states) {
  Cseq* copy = Copy_Cseq(source);
  for (Seq& seq : copy->seqs) {
    seq.chars.resize(length);
    seq.ambig_flags.resize(length);
  }
  // n_patterns keeps its value, so a longer copy has spare entries at the end that are not yet
  // counted as patterns.
  copy->weights.resize(length);
  copy->invar_state.resize(length);
  copy->has_ambiguity.resize(length);
  std::vector<double>& freqs = copy->obs_freqs;
  // With n_states 4, entries 4 and up become zero. The clamp keeps the start within the vector.
  std::fill(freqs.begin() + std::clamp<ptrdiff_t>(n_states, 0, std::ssize(freqs)), freqs.end(),
            0.0);
  return copy;
}

void Free_Cseq(Cseq* cseq) { delete cseq; }

void Free_Actual_CSeq(Cseq* cseq) {
  // Swapping with an empty string gives the memory back, where clear() could keep it.
  for (Seq& seq : cseq->seqs) std::string().swap(seq.chars);
}

void Free_Seq(std::vector<Seq>& seqs) { std::vector<Seq>().swap(seqs); }
