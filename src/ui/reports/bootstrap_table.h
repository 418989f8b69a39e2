// The table of bootstrap statistics: one row of fitted parameters for each replicate.
#pragma once

#include <cstdio>
#include <ctime>

#include "core/tree/tree.h"

// Writes the row of a replicate's tree. Replicates count from 1, and the first also writes the
// preamble and the column heads.
void Print_Fp_Out_Lines(FILE* stream, const Tree* tree, const Input* io, int replicate);

// The same, for callers that also pass two times, which it does not read.
inline void Print_Fp_Out_Lines(FILE* stream, time_t, time_t, const Tree* tree, const Input* io,
                               int replicate) {
  Print_Fp_Out_Lines(stream, tree, io, replicate);
}
