// Shuffling the taxa of an alignment, so that no result hangs on their order in the file.
#pragma once

#include "core/alignment/cseq.h"

// Exchanges each sequence in turn with one drawn at random: one draw for each taxon.
void Randomize_Sequence_Order(Cseq* cseq);
