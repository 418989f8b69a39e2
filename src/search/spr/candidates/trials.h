// A second chance for the moves in optim_cand: each is made, given optimised lengths, and undone.
//
// An entry that has been tried has the lk_delta of its trial, and moves up the list by it. Both
// routines stop at the first that gains and return its new place, with the lengths of its tree in
// saved_length. They need all sides and cur_lk to be current, and leave the tree as it was.
#pragma once

#include "search/spr/candidates/state.h"

// Each also on the search that Init_SPR made for `tree`.

// Optimises the three edges around the regrafted node.
CandIndex Find_Optim_Local(CandidateSearch* search);
CandIndex Find_Optim_Local(Tree* tree);

// Optimises every edge, for the first n_globl entries only.
CandIndex Find_Optim_Globl(CandidateSearch* search);
CandIndex Find_Optim_Globl(Tree* tree);
