// Narrowing an alignment that is already compressed. A normal run needs neither routine.
#pragma once

#include "core/alignment/cseq.h"
#include "core/settings/model.h"

// A new alignment in which equal patterns are merged and those of weight 0 dropped, with its own
// frequencies. Its n_sites is the number of patterns of `source`, and it has no site_to_pattern.
Cseq* Compact_CSeq(const Cseq* source, const Model* mod);

// Gives weight 0 to every pattern that Check_Ambiguities has flagged.
void Hide_Ambiguities(Cseq* cseq);
