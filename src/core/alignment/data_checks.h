// What a data set must meet, beyond its format, before hours are spent on it.
#pragma once

#include <vector>

#include "core/alignment/cseq.h"

// Refuses fewer than three taxa, a name that is used twice, and a name that a tree file could not
// give back, whatever the run.
void Check_Data_Set(const std::vector<Seq>& seqs);
