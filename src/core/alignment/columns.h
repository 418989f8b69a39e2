// One column of an alignment, as a text with a character for each taxon.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/alignment/cseq.h"
#include "core/settings/model.h"

std::string Column_At(std::span<const Seq> seqs, size_t position);

// True when every two characters of the column are compatible.
bool Is_Invar(std::string_view column, Datatype datatype);

// The same for the state at `position` of the sequences of `cseq`, written with `chars_per_state`
// characters: the column of each of them must be.
inline bool Is_Invar(int position, int chars_per_state, Datatype datatype, const Cseq* cseq) {
  for (int offset = 0; offset < chars_per_state; ++offset) {
    const int site = position + offset;
    if (!Is_Invar(Column_At(cseq->seqs, static_cast<size_t>(site)), datatype)) return false;
  }
  return true;
}

// An alignment of the same taxa as `seqs`, without any pattern yet. The caller owns it.
Cseq* Make_Empty_Cseq(std::span<const Seq> seqs);

// Adds the column as a last pattern of weight 0, with its invar_state and clear ambiguity flags.
void Append_Pattern(Cseq* cseq, std::string_view column, Datatype datatype);
