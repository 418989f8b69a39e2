// The thorough test of the interchanges at an edge, in which the edge and the four around it are
// refitted together.
#pragma once

#include "core/tree/tree.h"

// Which interchange is strictly the best topology, and which topology comes second.
enum NniOutcome {
  NNI_NO_GAIN,
  NNI_V2_V3_OVER_PRESENT,
  NNI_V2_V4_OVER_PRESENT,
  NNI_V2_V3_OVER_V2_V4,
  NNI_V2_V4_OVER_V2_V3,
};

// Enters the three log-likelihoods and the score in the record of an internal edge and,
// `with_sites`, fills the tree's nni_site_lnL. Needs all sides and c_lnL to be current, and leaves
// the tree as it was.
NniOutcome NNI_Neigh_BL(Edge* edge, Tree* tree, bool with_sites = true);

// Makes an interchange and refits the five lengths. Needs what NNI_Neigh_BL needs, and leaves only
// c_lnL current. An interchange that loses likelihood is an internal error.
void Make_Target_Swap(Tree* tree, Edge* edge, NniConfig config);

// Tests every internal edge and, if the topology is being estimated, makes the one interchange that
// wins most clearly. True if it made one. Leaves everything current.
bool Check_NNI_Five_Branches(Tree* tree);

// Repeats that until no interchange wins: the last step of every search.
void Finish_With_Five_Branch_Checks(Tree* tree);
