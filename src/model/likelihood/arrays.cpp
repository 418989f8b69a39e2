/*
 * Sets up the likelihood arrays of a tree, edge by edge, and takes them down again. The workspace
 * comes first, because the matrices, tip codes and scales of the edges are taken from it, and the
 * tips are filled last, once their arrays exist. A second tree can borrow everything by copying
 * pointers, so the lender alone may free the arrays.
 */
#include "model/likelihood/arrays.h"

#include <utility>

#include "core/base/fatal.h"
#include "core/tree/construction.h"
#include "core/tree/subtree_walk.h"
#include "model/likelihood/tips.h"
#include "model/likelihood/workspace.h"

static void Make_Side_Lk(const Side& side, const Node* end, const Tree* tree) {
  LkWorkspace* work = tree->lk_workspace;
  // A tip gets no scale, which the loops read as zeros. It holds one byte for each pattern slot,
  // unless double_tip_lk asks for partials as at an internal node.
  if (!Is_Tip(end)) side.scale = Make_Scale(work);
  if (Is_Tip(end) && !tree->mod->optim->double_tip_lk) {
    side.tip_vec = new Stamped<uint8_t>{Take_Array<uint8_t>(work->memory, work->capacity)};
  } else {
    side.partials = new Stamped<double>;
  }
}

static void Free_Side_Lk(const Side& side) {
  Free_Partial_Lk(side.partials);
  // Dropped without a delete, since the workspace owns the memory. The pointers deleted here are
  // also set to null, so a second call does no harm.
  side.scale = nullptr;
  delete std::exchange(side.tip_vec, nullptr);
}

static void Make_Site_Arrays(Tree* tree) {
  tree->pattern_lnL.assign(tree->n_patterns, 0.0);
  tree->log_site_lk.assign(tree->n_patterns, 0.0);
  // Copies log_site_lk for each class, so that array must have its size by now: 4 classes and 500
  // patterns give 4 rows of 500 zeros.
  tree->class_log_site_lk.assign(tree->mod->nclasses, tree->log_site_lk);
}

static void Lend_Side(const Side& lender, const Side& borrower) {
  borrower.partials = lender.partials;
  borrower.scale = lender.scale;
  borrower.tip_vec = lender.tip_vec;
}

void Make_Tree_4_Lk(Tree* tree) {
  Make_Site_Arrays(tree);
  tree->lk_workspace = Make_Lk_Workspace(tree);
  for (Edge* edge : Edges(tree)) {
    Make_Edge_Lk(edge, tree);
    Make_Edge_NNI(edge);
  }
  Init_P_Lk_Tips(tree);
}

void Free_Tree_Lk(Tree* tree) {
  delete std::exchange(tree->lk_workspace, nullptr);
  for (Edge* edge : Edges(tree)) Free_Edge_Lk(edge);
}

void Make_Edge_Lk(Edge* edge, const Tree* tree) {
  edge->saved_length = edge->length;
  // As large as the model's scratch matrices, which hold one square matrix for each rate class.
  edge->pmat = new Stamped<double>{
      Take_Array<double>(tree->lk_workspace->memory, tree->mod->pmat_scratch.size())};
  Make_Side_Lk(Left_Side(edge), edge->left, tree);
  Make_Side_Lk(Rght_Side(edge), edge->rght, tree);
}

void Free_Edge_Lk(Edge* edge) {
  delete std::exchange(edge->nni_rec, nullptr);
  delete std::exchange(edge->pmat, nullptr);
  Free_Side_Lk(Left_Side(edge));
  Free_Side_Lk(Rght_Side(edge));
}

void Free_Partial_Lk(Stamped<double>*& partials) { delete std::exchange(partials, nullptr); }

void Make_All_Edges_Lk(const Node* a, const Node* d, const Tree* tree) {
  Make_Edge_Lk(Edge_Between(a, d), tree);
  Pre_Order_Steps(
      a, d, [&](const Node* from, const Node* to) { Make_Edge_Lk(Edge_Between(from, to), tree); });
}

void Share_Lk_Struct(const Tree* full, Tree* replicate) {
  Make_Site_Arrays(replicate);
  replicate->lk_workspace = full->lk_workspace;
  replicate->triplet = full->triplet;
  for (Edge* edge : Edges(replicate)) {
    // Matrices and NNI records are matched by edge number, but sides by node and slot, since left
    // and right may be swapped between the trees.
    edge->pmat = full->edges[edge->num]->pmat;
    edge->nni_rec = full->edges[edge->num]->nni_rec;
  }
  // The edges of the two trees differ, but both have a side for each slot of each node.
  for (const Node* lender : full->nodes) {
    // A tip is expected at the right end of its edge, and has only slot 0.
    if (Is_Tip(lender) && lender->b[0]->rght != lender) Internal_Error({"utilities", 2531});
    const Node* borrower = replicate->nodes[lender->num];
    for (int slot = 0; slot < (Is_Tip(lender) ? 1 : N_SLOTS); ++slot) {
      Lend_Side(Side_At(lender->b[slot], lender), Side_At(borrower->b[slot], borrower));
    }
  }
}
