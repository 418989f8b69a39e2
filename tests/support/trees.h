// Trees for tests: from text, at random, and checked against the conventions of the records.
#pragma once

#include <memory>
#include <random>
#include <string>
#include <string_view>

#include "core/tree/construction.h"

struct ReleaseTree {
  void operator()(Tree* tree) const { Free_Tree(tree); }
};
using OwnedTree = std::unique_ptr<Tree, ReleaseTree>;

// Reads a tree, dropping what the reader prints.
OwnedTree Tree_From(std::string_view newick);

// An unrooted tree over t0, t1, ... whose lengths are multiples of 1/64, so that sums are exact.
std::string Random_Newick(int n_taxa, std::mt19937& random);

// The tree (((t0,t1),t2),t3) ..., as deep as it can be.
std::string Ladder_Newick(int n_taxa);

Node* Tip_Named(const Tree* tree, std::string_view name);

// Expects numbers, slots and edge ends to agree with each other, and the tree to be connected.
void Expect_Well_Formed(const Tree* tree);
