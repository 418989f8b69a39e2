// Alignments whose true tree and model are known.
#pragma once

#include <string>

#include "core/tree/tree.h"

// The text of an alignment that has evolved on a linked tree under its model. The same every time.
std::string Simulated_Alignment(Tree* tree, int n_sites);
