// Lists of the edges that a subtree could be regrafted on, and how far off they are.
// The walks cover the edges beyond `d`, seen from its neighbour `a`, each before those beyond it.
#pragma once

#include <span>
#include <vector>

#include "core/tree/tree.h"

struct Target {
  Node* node;  // the far end
  Edge* edge;
};

// Both append to their list.
void Get_List_Of_Adjacent_Targets(const Node* a, Node* d, std::vector<Target>& targets);
void Get_List_Of_Target_Edges(const Node* a, Node* d, std::vector<Edge*>& edges);

// Sets topo_dist and len_dist, counting on from the values on the edge between a and d.
// Each edge adds 1 to the first, and half its length to the second.
void Get_Dist_Btw_Edges(const Node* a, const Node* d);

// By ascending topo_dist.
void Sort_List_Of_Adjacent_Targets(std::span<Edge*> edges);
