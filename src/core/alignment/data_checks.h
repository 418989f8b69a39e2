// What a data set must meet, beyond its format, before hours are spent on it.
#pragma once

#include <vector>

#include "core/alignment/cseq.h"
#include "core/settings/input.h"

// Refuses fewer than three taxa, a name that is used twice, and a name that would corrupt the tree
// file or keep the tree from being read back for its supports.
void Check_Data_Set(const std::vector<Seq>& seqs, const Input* io);
