// The searches that are built from SPR passes.
#pragma once

#include "core/tree/tree.h"

// Improves the topology by parsimony alone, until a pass finds no move.
void Spr_Pars(Tree* tree);

// The SPR search, with the model refitted after every pass: regrafts anywhere, screened by
// parsimony; for nucleotides, nearby regrafts screened by likelihood; then interchanges.
// Leaves everything current.
void Speed_Spr_Loop(Tree* tree);
