// Branch supports by the approximate likelihood-ratio test: each internal edge against the better
// of its two interchanges, with five lengths refitted for all three.
#pragma once

#include <string>
#include <string_view>

#include "core/tree/tree.h"

// The text of the same tree, with the kind of support that alrt_kind asks for.
std::string aLRT_From_String(std::string_view newick, Cseq* cseq, Model* mod, Input* io);

// Sets alrt_stat and support of every internal edge of a prepared tree, and locks its topology.
void aLRT(Tree* tree);

// The same for the one edge that NNI_Neigh_BL has just tested.
void Compute_Likelihood_Ratio_Test(Edge* edge, const Tree* tree);

// The parametric support of a statistic.
double Statistics_To_Probabilities(double statistic);
