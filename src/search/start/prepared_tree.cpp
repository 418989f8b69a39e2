/*
 * Takes a bare tree to the point where it can be scored and searched, and releases it afterwards.
 * Linking comes first, because arranging and array-making read the sequences and the model through
 * the tree. A full tree makes its own arrays, while a replicate borrows them, so each kind has its
 * own release function.
 */
#include "search/start/prepared_tree.h"

#include "core/tree/construction.h"
#include "core/tree/directions.h"
#include "core/tree/distance_matrix.h"
#include "core/tree/lengths.h"
#include "core/tree/newick_reader.h"
#include "core/tree/newick_writer.h"
#include "core/tree/tip_order.h"
#include "model/likelihood/arrays.h"
#include "model/likelihood/pair_table.h"
#include "model/likelihood/tips.h"
#include "model/parsimony/arrays.h"
#include "search/spr/move_list.h"
#include "search/start/random_tree.h"

static void Arrange_Tree(Tree* tree, bool at_random) {
  Order_Tree_CSeq(tree, tree->cseq);
  if (at_random) Random_Tree(tree);
  Fill_Dir_Table(tree);
  Update_Dirs(tree);
  Br_Len_Not_Involving_Invar(tree);
}

void Link_Tree(Tree* tree, Cseq* cseq, Model* mod, Input* io) {
  tree->cseq = cseq;
  tree->mod = mod;
  tree->options = io;
  // With three characters to a state, 300 character patterns make 100 tree patterns.
  tree->n_patterns = cseq->n_patterns / mod->chars_per_state;
  tree->two_pass = true;
  tree->start_time = std::time(nullptr);
}

void Prepare_Tree_For_Lk(Tree* tree) {
  Arrange_Tree(tree, tree->mod->optim->rand_start);
  Make_Tree_4_Pars(tree);
  Make_Tree_4_Lk(tree);
  tree->triplet = Make_Triplet_Struct(tree->mod);
  Make_Spr_List(tree);
  Make_Best_Spr(tree);
}

void Prepare_Replicate(Tree* replicate, const Tree* full) {
  const Optimiz* optim = replicate->mod->optim;
  // A replicate starts from a random topology only under an SPR search; otherwise it keeps its
  // start tree even when rand_start is set.
  Arrange_Tree(replicate, optim->rand_start && optim->search_kind == SEARCH_SPR);
  Share_Lk_Struct(full, replicate);
  Share_Pars_Struct(full, replicate);
  Share_Spr_Struct(full, replicate);
  // The borrowed arrays were last filled for another tree, so the tips are written again from this
  // replicate's own sequences.
  Init_P_Lk_Tips(replicate);
  Init_Ui_Tips(replicate);
  Init_P_Pars_Tips(replicate);
}

Tree* Prepared_Tree_From(std::string_view newick, Cseq* cseq, Model* mod, Input* io) {
  Tree* tree = Read_Tree(newick);
  Link_Tree(tree, cseq, mod, io);
  Prepare_Tree_For_Lk(tree);
  return tree;
}

std::string Write_And_Free_Tree(Tree* tree) {
  // Must precede the writing, since the prepared tree holds working lengths.
  Br_Len_Involving_Invar(tree);
  std::string text = Write_Tree(tree);
  Free_Prepared_Tree(tree);
  return text;
}

void Free_Prepared_Tree(Tree* tree) {
  Free_Spr_List(tree);
  Free_One_Spr(tree->best_move);
  Free_Mat(tree->dist_mat);
  Free_Triplet(tree->triplet);
  Free_Tree_Pars(tree);
  Free_Tree_Lk(tree);
  // Goes last, because the calls above reach their arrays through the tree.
  Free_Tree(tree);
}

// Leaves the borrowed arrays alone: they belong to the full tree, and the next replicate needs
// them.
void Free_Replicate(Tree* replicate) {
  Free_Mat(replicate->dist_mat);
  Free_Tree(replicate);
}
