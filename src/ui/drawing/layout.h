// Placing the nodes of a tree on a page: x by the distance from the root, the tips evenly in y.
#pragma once

#include "core/tree/tree.h"

// A zero-filled record with room for every node. As the `drawing` of a tree, it is released with
// it.
Tdraw* DR_Make_Tdraw_Struct(const Tree* tree);

// Sets the size of the page.
void DR_Init_Tdraw_Struct(Tdraw* drawing);

// Fills the tree's drawing, making it if need be. A tree without a root gets one on edge 0.
void DR_Get_Tree_Coord(Tree* tree);

// The steps of DR_Get_Tree_Coord. Those after the first need a root and the distances to it.

// Sets box_w, and returns it. If the longest name would leave it no room, the tree takes a quarter
// of the page, and the name may be cut off at the margin.
int DR_Get_Tree_Box_Width(Tdraw* drawing, const Tree* tree);

// The distance of the farthest tip, at least 0.
double DR_Get_Max_Dist_To_Root(const Tree* tree);

// Set x of every node, or of the subtree of `d` seen from `a`. Need box_w and max_root_dist.
// A tree of depth 0 has every x at 0.
void DR_Get_X_Coord(Tdraw* drawing, const Tree* tree);
void DR_Get_X_Coord_Pre(const Node* a, const Node* d, Tdraw* drawing, const Tree* tree);

// The same, for callers that also pass the edge from a to d.
inline void DR_Get_X_Coord_Pre(const Node* a, const Node* d, const Edge*, Tdraw* drawing,
                               const Tree* tree) {
  DR_Get_X_Coord_Pre(a, d, drawing, tree);
}

// Likewise for y. `height_used` is what the tips placed so far take up, from the bottom.
void DR_Get_Y_Coord(Tdraw* drawing, const Tree* tree);
void DR_Get_Y_Coord_Post(const Node* a, const Node* d, int& height_used, Tdraw* drawing,
                         const Tree* tree);

// The same, for callers that also pass the edge from a to d.
inline void DR_Get_Y_Coord_Post(const Node* a, const Node* d, const Edge*, int& height_used,
                                Tdraw* drawing, const Tree* tree) {
  DR_Get_Y_Coord_Post(a, d, height_used, drawing, tree);
}
