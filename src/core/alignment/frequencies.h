// The state frequencies observed in a compressed alignment.
//
// An ambiguous character is shared among its states in proportion to their frequencies, so these
// are found by iteration. A state that no character allows gets 0; data that say nothing at all
// give equal frequencies.
#pragma once

#include "core/alignment/cseq.h"
#include "core/settings/model.h"

// Each fills the first entries of obs_freqs, in the order of the states, from the present weights.
void Get_Base_Freqs(Cseq* cseq);
void Get_AA_Freqs(Cseq* cseq);
void Get_Freqs(Cseq* cseq, Datatype datatype);
