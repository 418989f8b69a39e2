// Scoring a clock tree after the time of one node has changed.
#pragma once

#include "core/tree/tree.h"

// Brings the time of the internal node d between those of its children and of its parent `a`, which
// is the root_node for an end of the root edge. Then takes d's three lengths from the clock, and
// returns the log-likelihood. Needs the far sides of the three edges to be current.
// The root edge spans two branches of the rooted tree, and runs at the plain clock rate.
double Lk_Triplet(const Node* a, Node* d, Tree* tree);
