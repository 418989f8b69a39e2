// Turning a bare tree into one that can be scored and searched, and releasing it again.
#pragma once

#include <string_view>

#include "core/tree/tree.h"

// Tells the tree what it is scored on. It owns none of the three.
void Link_Tree(Tree* tree, Cseq* cseq, Model* mod, Input* io);

// Puts the sequences of a linked tree in the order of its tips, draws a random topology if
// rand_start is set, makes all its arrays, and turns its lengths into working lengths.
void Prepare_Tree_For_Lk(Tree* tree);

// The same for a bootstrap replicate, which borrows the arrays of the prepared tree `full`.
// It is released with Free_Replicate.
void Prepare_Replicate(Tree* replicate, const Tree* full);

// Reads, links and prepares the tree that the text describes.
Tree* Prepared_Tree_From(std::string_view newick, Cseq* cseq, Model* mod, Input* io);

// Returns the text of a prepared tree, in written lengths, and releases the tree.
std::string Write_And_Free_Tree(Tree* tree);

void Free_Prepared_Tree(Tree* tree);
void Free_Replicate(Tree* replicate);
