// An alignment, a model and a prepared tree, set up as a run would do it.
#pragma once

#include <string>

#include "core/tree/tree.h"
#include "support/data_set.h"

struct Analysis : DataSet {
  Tree* tree = nullptr;

  // From the text of an alignment and of a tree, and options as on the command line.
  // Without a tree, the BioNJ tree is built. No likelihood has been computed yet.
  Analysis(const std::string& alignment, const std::string& newick, const std::string& options);
  ~Analysis();
};

// The tree of Ladder_Newick, as deep as a tree of n_taxa can be, with every length at 0.1, and a
// few sites at which neighbouring tips differ. No likelihood has been computed yet.
struct Ladder : Analysis {
  explicit Ladder(int n_taxa, const std::string& options = "");
};

// The alignment and the tree of that name in examples/.
Analysis Load(const std::string& name, const std::string& options = "");

// The scores of a copy of the tree that has arrays of its own, so that nothing is taken over.
double Fresh_Lk(const Tree* tree);
int Fresh_Pars(const Tree* tree);
