// Sequences, and an alignment compressed into weighted site patterns.
#pragma once

#include <span>
#include <string>
#include <vector>

constexpr int NO_PATTERN = -1;

struct Seq {
  std::string name;
  std::string chars;               // one for each site or, in a Cseq, for each pattern
  std::vector<short> ambig_flags;  // in a Cseq: which of chars are ambiguous; no run reads them
};

struct Cseq {
  int n_taxa = 0;
  int n_patterns = 0;
  int n_sites = 0;
  std::vector<Seq> seqs;

  // By pattern.
  std::vector<int> weights;          // sites that show it; may be 0 after resampling
  std::vector<short> invar_state;    // the state that all taxa can share, or NO_STATE
  std::vector<short> has_ambiguity;  // some taxon is ambiguous there; no run reads it

  std::vector<int> site_to_pattern;
  std::vector<double> obs_freqs;  // room for the states of either data type
  double obs_invar_prop = 0.0;    // share of the sites whose pattern is invariant
};

// A zero-filled alignment of `length` patterns, with a sequence for each name.
Cseq* Make_Cseq(int length, int n_sites, std::span<const std::string> names);

// The same for the first `n_taxa` names.
inline Cseq* Make_Cseq(int n_taxa, int length, int n_sites, std::span<const std::string> names) {
  return Make_Cseq(length, n_sites, names.first(n_taxa));
}

Cseq* Copy_Cseq(const Cseq* source);

// The same with room for `length` patterns, at least n_patterns, and only the frequencies of the
// first `n_states` states.
Cseq* Copy_Cseq(const Cseq* source, int length, int n_states);

void Free_Cseq(Cseq* cseq);

// Releases the characters only.
void Free_Actual_CSeq(Cseq* cseq);

// Releases raw sequences, leaving the list empty.
void Free_Seq(std::vector<Seq>& seqs);

// The same, for callers that also pass their number.
inline void Free_Seq(std::vector<Seq>& seqs, int) { Free_Seq(seqs); }
