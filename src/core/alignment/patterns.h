// Compressing an alignment: equal columns become one pattern, weighted by their number.
#pragma once

#include <vector>

#include "core/alignment/cseq.h"
#include "core/settings/input.h"

// The patterns of a data set from Get_Seq, in the order of their first columns, with everything
// filled in but the ambiguity flags (see Check_Ambiguities). The caller owns the result.
// Refuses a character that is foreign to the data type, naming its taxon and its site (counted from
// 0), whether or not no_gap would drop its column; and data of which no_gap leaves no site.
Cseq* Compact_Seq(const std::vector<Seq>& seqs, const Input* io);
