// The starts of one input tree: each sets the model up, builds a tree, improves it and reports it.
#pragma once

#include "core/alignment/cseq.h"
#include "run/run.h"

// Makes the random starts that are still asked for, then the ordinary one, and keeps the best in
// the run. The first start of a run opens the output files, once it has its tree.
void Run_Starts(Run& run, Cseq* cseq, int tree_index);
