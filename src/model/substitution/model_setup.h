// Setting a model up for one analysis of one alignment.
#pragma once

#include "core/alignment/cseq.h"
#include "core/settings/input.h"
#include "core/settings/model.h"

// Takes the frequencies, restarts every parameter that is to be estimated or that an earlier
// analysis had to raise, and builds the rate matrix with its decomposition. The model must be
// complete. A matrix that comes from a file is asked for at the console, at every call; with the
// Input of a run (null outside one), one of its outputs is refused as that file. Refuses a given
// frequency of 0 for a state in the data.
void Init_Model(const Cseq* cseq, Model* mod, const Input* io);

// The same outside a run, where there are no outputs to refuse.
inline void Init_Model(const Cseq* cseq, Model* mod) { Init_Model(cseq, mod, nullptr); }
