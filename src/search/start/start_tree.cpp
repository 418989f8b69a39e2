#include "search/start/start_tree.h"

#include <algorithm>
#include <cstdio>
#include <utility>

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

// A line holds at most one tree, the first that ends on it; a ";" that ends no tree, as in "END;",
// is no tree. Each offset is where Read_Tree_File, which skips to the next "(", finds its tree.
static void Survey_User_Trees(Input* io) {
  FILE* stream = io->user_tree_stream;
  std::rewind(stream);
  io->n_user_trees = 0;
  io->user_tree_offsets.clear();
  io->next_user_tree = 0;
  long search_start = 0;
  bool line_is_counted = false, in_tree = false;
  for (int character = std::getc(stream); character != EOF; character = std::getc(stream)) {
    if (character == NON_TEXT_BYTE && !in_tree) break;
    if (character == '\n' || character == '\r') line_is_counted = false;
    if (character == '(') in_tree = true;
    if (character != ';' || !std::exchange(in_tree, false)) continue;
    if (!std::exchange(line_is_counted, true)) {
      ++io->n_user_trees;
      io->user_tree_offsets.push_back(search_start);
    }
    search_start = std::ftell(stream);
  }
}

void Test_Multiple_Data_Set_Format(Input* io) {
  Survey_User_Trees(io);
  if (io->n_user_trees == 0) {
    Warn_And_Exit(Format("\n. Err: the file '%s' holds no tree that ends with ';'.\n",
                         io->inputtree.c_str()));
  }
  if (io->mod->bootstrap > 1 && io->n_user_trees > 1) {
    Warn_And_Exit("\n. Bootstrap option is not allowed with multiple input trees !\n");
  }
}

static Tree* User_Tree_As_Written(const Input* io, int tree_index) {
  FILE* stream = io->user_tree_stream;
  const bool found = tree_index < std::ssize(io->user_tree_offsets) &&
                     std::fseek(stream, io->user_tree_offsets[tree_index], SEEK_SET) == 0;
  Tree* tree = found ? Read_Tree_File(stream) : nullptr;
  if (!tree) Exit("\n. Input tree not found...\n");
  return tree;
}

// Lengths that are all 0 tell nothing, and a fit that starts from them can end well short of the
// best. They count as none when the lengths are to be fitted.
static bool Needs_Lengths(const Tree* tree, const Model* mod) {
  const auto is_zero = [](const Edge* edge) { return edge->length <= BL_MIN; };
  return !tree->has_lengths ||
         (mod->optim->est_br_len && std::ranges::all_of(Edges(tree), is_zero));
}

// Puts the sequences in the order of the tree's tips.
static void Fit_BioNJ_Lengths(Tree* tree, Cseq* cseq, Model* mod) {
  Order_Tree_CSeq(tree, cseq);
  Mat* mat = Complete_Distances(cseq, mod);
  mat->nj_tree = tree;
  mat->use_variance = false;
  Bionj_Br_Length(mat);
  Free_Mat(mat);
  tree->lengths_from_distances = true;
}

void Add_BioNJ_Branch_Lengths(Tree* tree, Cseq* cseq, Model* mod) {
  Tazro_Printf("\n. Computing branch length estimates...\n");
  Fit_BioNJ_Lengths(tree, cseq, mod);
}

Tree* Read_User_Tree(Cseq* cseq, Model* mod, const Input* io, int tree_index) {
  Tazro_Printf("\n. Reading tree...\n");
  Tree* tree = User_Tree_As_Written(io, tree_index);
  if (Needs_Lengths(tree, mod)) Add_BioNJ_Branch_Lengths(tree, cseq, mod);
  return tree;
}

Tree* Silent_User_Tree(Cseq* cseq, Model* mod, const Input* io) {
  Tree* tree = User_Tree_As_Written(io, io->user_tree_index);
  if (Needs_Lengths(tree, mod)) Fit_BioNJ_Lengths(tree, cseq, mod);
  return tree;
}
