// What the tests of the searches share: data with a known answer, and ways of comparing trees.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/analysis.h"

// The names on the side of an edge that does not hold the first name of the tree.
using Split = std::set<std::string>;

Split Split_At(const Edge* edge);
std::map<Split, double> Lengths_By_Split(const Tree* tree);
std::set<Split> Topology(const Tree* tree);
std::set<Split> Topology(const std::string& newick);

// The edge that has these names on one of its sides, or null.
Edge* Edge_Around(const Tree* tree, const Split& names);

// Eight taxa; the same after one interchange, which joins t0 and t2; and a tree that has no split
// in common with it.
inline const std::string TRUE_TREE = "((t0,t1),t2,((t3,t4),(t5,(t6,t7))));";
inline const std::string NEAR_TREE = "((t0,t2),t1,((t3,t4),(t5,(t6,t7))));";
inline const std::string FAR_TREE = "((t0,t7),t3,((t1,t5),(t6,(t2,t4))));";

// An alignment in which every branch of TRUE_TREE is marked by several sites, and none conflicts.
std::string Clear_Alignment();

// That alignment on the given topology, with every length at 0.05 and everything current.
struct ClearData : Analysis {
  explicit ClearData(const std::string& newick, const std::string& options = "");
};

// Computes both scores with all their sides, and makes them the ones that a move must beat.
void Make_Current(Tree* tree);

// Expect the tree's score, and the score at each edge from the sides as they stand, to be that of a
// computation from scratch.
void Expect_Lk_Current(Tree* tree);
void Expect_Pars_Current(Tree* tree);
