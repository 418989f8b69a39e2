// The tree that a search starts from: built from distances, or given by the user.
//
// The model must be set up for the alignment, and is left as ML_Dist leaves it. The caller owns
// the tree, which is not yet prepared for the likelihood.
#pragma once

#include "core/tree/tree.h"

// The BioNJ tree of the maximum-likelihood distances, with its tips in the order of the sequences.
// The caller also releases the matrix, which is left in the tree's dist_mat.
Tree* Dist_And_BioNJ(Cseq* cseq, Model* mod, const Input* io);

// The same, without a line on the console.
Tree* Silent_BioNJ(Cseq* cseq, Model* mod);

// Counts the lines of the user tree file that hold the ";" of a tree into n_user_trees, fills
// user_tree_offsets and makes the first tree the next; a line ends at a line feed, a carriage
// return or both. Refuses a file without any, and several trees together with several bootstrap
// replicates.
void Test_Multiple_Data_Set_Format(Input* io);

// The tree of that file at `tree_index`, counted from 0. Ends the run when there is none. A tree
// without any length gets them from Add_BioNJ_Branch_Lengths, and so does one whose lengths are
// all 0 when they are to be fitted.
Tree* Read_User_Tree(Cseq* cseq, Model* mod, const Input* io, int tree_index);

// The same for callers that take the trees in turn: the only one at every call, or the next.
inline Tree* Read_User_Tree(Cseq* cseq, Model* mod, Input* io) {
  return Read_User_Tree(cseq, mod, io, io->n_user_trees > 1 ? io->next_user_tree++ : 0);
}

// The same for a bootstrap replicate, at user_tree_index: it announces nothing.
Tree* Silent_User_Tree(Cseq* cseq, Model* mod, const Input* io);

// Fits the lengths of a tree to the distances, saying so on the console whatever quiet says. Puts
// the sequences in the order of its tips.
void Add_BioNJ_Branch_Lengths(Tree* tree, Cseq* cseq, Model* mod);
