// Trees for tests: from text, at random, and checked against the conventions of the records.
#pragma once

#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

// The tree ((((t0,t1),(t2,t3)),(t4,t5)),(t6,t7)) ... of an even number of tips: a ladder with a
// cherry on every rung, so that the order of a walk shows among the internal nodes too.
std::string Cherry_Ladder_Newick(int n_taxa);

Node* Tip_Named(const Tree* tree, std::string_view name);

// A step of a walk over a tree: from a node to one of its neighbours.
using Step = std::pair<const Node*, const Node*>;

// The step from `parent` to `node`, and then the steps beyond `node` as far as the root edge, each
// before those beyond it, in the order of a plain recursion over the slots. It recurses once for
// each level, and so stands on the usual stack for the walks that keep a stack of their own.
std::vector<Step> Recursive_Steps(const Node* parent, const Node* node, const Tree* tree);

// Expects numbers, slots and edge ends to agree with each other, and the tree to be connected.
void Expect_Well_Formed(const Tree* tree);
