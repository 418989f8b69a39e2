#include "search/start/start_tree.h"

#include <cstdio>

#include "core/base/console.h"
#include "core/base/fatal.h"
#include "core/tree/construction.h"
#include "core/tree/newick_reader.h"
#include "core/tree/tip_order.h"
#include "search/start/bionj.h"
#include "search/start/distances.h"
#include "search/start/missing_distances.h"

static Mat* Complete_Distances(const Cseq* cseq, Model* mod) {
  Mat* mat = ML_Dist(cseq, mod);
  Fill_Missing_Dist(mat);
  return mat;
}

static Tree* Tree_From_Distances(Mat* mat, Cseq* cseq) {
  Tree* tree = Make_Tree_From_Scratch(cseq->n_taxa, cseq);
  mat->nj_tree = tree;
  Bionj(mat);
  tree->dist_mat = mat;
  return tree;
}

Tree* Dist_And_BioNJ(Cseq* cseq, Model* mod, const Input* io) {
  if (!io->quiet) Tazro_Printf("\n. Computing pairwise distances...\n");
  Mat* mat = Complete_Distances(cseq, mod);
  if (!io->quiet) Tazro_Printf("\n. Building BioNJ tree...\n");
  return Tree_From_Distances(mat, cseq);
}

Tree* Silent_BioNJ(Cseq* cseq, Model* mod) {
  return Tree_From_Distances(Complete_Distances(cseq, mod), cseq);
}

static int Count_Tree_Lines(FILE* stream) {
  int count = 0;
  bool line_is_counted = false;
  for (int character = std::getc(stream); character != EOF; character = std::getc(stream)) {
    if (character == '\n') line_is_counted = false;
    if (character == ';' && !line_is_counted) {
      line_is_counted = true;
      ++count;
    }
  }
  return count;
}

void Test_Multiple_Data_Set_Format(Input* io) {
  io->n_user_trees = Count_Tree_Lines(io->user_tree_stream);
  if (io->n_user_trees == 0) {
    Warn_And_Exit(Format("\n. Err: the file '%s' holds no tree that ends with ';'.\n",
                         io->inputtree.c_str()));
  }
  if (io->mod->bootstrap > 1 && io->n_user_trees > 1) {
    Warn_And_Exit("\n. Bootstrap option is not allowed with multiple input trees !\n");
  }
  std::rewind(io->user_tree_stream);
}

Tree* Read_User_Tree(Cseq* cseq, Model* mod, Input* io) {
  Tazro_Printf("\n. Reading tree...\n");
  if (io->n_user_trees == 1) std::rewind(io->user_tree_stream);
  Tree* tree = Read_Tree_File(io->user_tree_stream);
  if (!tree) Exit("\n. Input tree not found...\n");
  if (!tree->has_lengths) Add_BioNJ_Branch_Lengths(tree, cseq, mod);
  return tree;
}

void Add_BioNJ_Branch_Lengths(Tree* tree, Cseq* cseq, Model* mod) {
  Tazro_Printf("\n. Computing branch length estimates...\n");
  Order_Tree_CSeq(tree, cseq);
  Mat* mat = Complete_Distances(cseq, mod);
  mat->nj_tree = tree;
  mat->use_variance = false;
  Bionj_Br_Length(mat);
  Free_Mat(mat);
}
