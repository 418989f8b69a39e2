// The table of bootstrap statistics: one row of fitted parameters for each replicate.
#pragma once

#include <cstdio>

#include "core/tree/tree.h"

// Writes the row of a replicate's tree. Replicates count from 1, and the first also writes the
// preamble and the column heads.
void Print_Fp_Out_Lines(FILE* stream, const Tree* tree, const Input* io, int replicate);
