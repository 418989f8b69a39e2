// The candidate-list SPR search.
//
// A pass prunes every subtree in turn, lists its most promising regrafts by distances, and scores
// those by likelihood. When none gains as it stands, the best of them all are tried again with
// three lengths optimised, and then with all.
//
// A `size_bound` other than 0 passes over the ends of edges whose side count exceeds it.
#pragma once

#include "search/spr/candidates/state.h"

enum SprMethod : int { SPR_ALL_MOVES = 1, SPR_BEST_MOVE, SPR_ONE_MOVE };

// Passes of Perform_SPR_Moves until one makes no move, or else one pass of either other kind. Then
// fits lengths and model, and returns whether a last five-branch check made an interchange.
// Leaves everything current.
bool Optim_SPR(CandidateSearch* search, int size_bound, SprMethod method);
bool Optim_SPR(Tree* tree, int size_bound, SprMethod method);  // on the search of Init_SPR

// One pass each, followed by one over the lengths. True if a move was made.
// They leave all sides, c_lnL and cur_lk current. Each also works on the search that Init_SPR made
// for `tree`.

// Makes every move that gains as soon as it is found.
bool Perform_SPR_Moves(CandidateSearch* search, int size_bound);
bool Perform_SPR_Moves(Tree* tree, int size_bound);

// Makes only the first such move.
bool Perform_One_SPR(CandidateSearch* search, int size_bound);
bool Perform_One_SPR(Tree* tree, int size_bound);

// Makes only the move that gains most.
bool Perform_Best_SPR(CandidateSearch* search, int size_bound);
bool Perform_Best_SPR(Tree* tree, int size_bound);
