// Records that own trees, and releasing a tree together with what goes with it.
#pragma once

#include <vector>

#include "core/tree/tree.h"

struct Treelist {
  std::vector<Tree*> trees;  // owned; null where none has been put
};

// One tree with the NNI records of its edges, and work buffers from mCalloc. All are owned.
struct St {
  Tree* tree = nullptr;
  std::vector<void*> buffers;
};

Treelist* Make_Treelist(int n_trees);
void Free_Treelist(Treelist* list);

void Free_St(St* holder);

// Releases a data set in both its forms, and its tree.
void Free_All(std::vector<Seq>& seqs, Cseq* cseq, Tree* tree);
