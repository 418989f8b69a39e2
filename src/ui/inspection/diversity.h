// Site diversity: for each side of each edge, how many sites show one, two, three... states there.
#pragma once

#include <cstdio>

#include "core/tree/tree.h"

// Fills left_diversity and rght_diversity of every edge. An ambiguous character counts as all the
// states that it allows. Needs the parsimony arrays, and overwrites their internal Fitch sets.
void Site_Diversity(Tree* tree);

// Makes the sets of the side of `edge` at `node` the unions of those of the two sides that feed it.
void Subtree_Union(const Node* node, Edge* edge, const Tree* tree);

// Apply it from `d` onward: to the sides that face away from `a`, then to those that hold `a`.
void Site_Diversity_Post(const Node* a, Node* d, const Tree* tree);
void Site_Diversity_Pre(const Node* a, Node* d, const Tree* tree);

void Print_Diversity_Header(FILE* stream);

// Writes the counts of every side that holds two tips or more, but not the first tip.
void Print_Diversity(FILE* stream, const Tree* tree);

// The same for the side at `d` of its edge to `a`, and for the sides inside it.
void Print_Diversity_Pre(const Node* a, const Node* d, FILE* stream);

// The same, for callers that also pass the edge from a to d and the tree.
inline void Print_Diversity_Pre(const Node* a, const Node* d, const Edge*, FILE* stream,
                                const Tree*) {
  Print_Diversity_Pre(a, d, stream);
}
