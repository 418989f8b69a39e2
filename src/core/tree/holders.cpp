/*
 * Creates and releases the records that own trees.
 */
#include "core/tree/holders.h"

#include "core/base/memory.h"
#include "core/tree/construction.h"

Treelist* Make_Treelist(int n_trees) { return new Treelist{std::vector<Tree*>(n_trees)}; }

void Free_Treelist(Treelist* list) {
  for (Tree* tree : list->trees) {
    if (tree) Free_Tree(tree);
  }
  delete list;
}

void Free_St(St* holder) {
  // Free_Tree deletes the edges but not their NNI records, so these go first, while the edges can
  // still be read.
  for (Edge* edge : Edges(holder->tree)) delete edge->nni_rec;
  for (void* buffer : holder->buffers) Free(buffer);
  Free_Tree(holder->tree);
  delete holder;
}

void Free_All(std::vector<Seq>& seqs, Cseq* cseq, Tree* tree) {
  Free_Cseq(cseq);
  Free_Seq(seqs);
  Free_Tree(tree);
}
