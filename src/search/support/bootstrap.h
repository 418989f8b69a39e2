// Branch supports by the non-parametric bootstrap: the analysis is repeated on alignments whose
// sites are drawn with replacement, and each branch counts the replicates that have it too.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/tree/tree.h"

// The text of the same tree, with its counts.
std::string Bootstrap_From_String(std::string_view newick, Cseq* cseq, Model* mod, Input* io);

// Runs the replicates for a prepared tree, adds to its boot_count fields and locks its topology.
// The replicates work in the tree's arrays, which therefore hold nothing of use afterwards.
// They write no trace and no site likelihoods.
void Bootstrap(Tree* tree);

// The pattern of each site, with the sites of one pattern together.
std::vector<int> List_Sites(const Cseq* cseq);

// Replaces the weights by those of as many sites drawn from the list.
void Resample_Weights(const std::vector<int>& sites, Cseq* cseq);
