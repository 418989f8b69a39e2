// Matching sequences to tips by name.
#pragma once

#include <vector>

#include "core/tree/tree.h"

// Reorder the sequences so that sequence i belongs to tip i.
// Refuse a tree that does not have exactly the taxa of the data.
void Order_Tree_CSeq(const Tree* tree, Cseq* cseq);
void Order_Tree_Seq(const Tree* tree, std::vector<Seq>& seqs);
