// Finding the way in a tree: the direction table, and the order of the slots around an edge.
#pragma once

#include "core/tree/tree.h"

// Fills dir_table for the present topology of a connected tree, in one walk. Edits do not keep the
// table up to date.
void Fill_Dir_Table(Tree* tree);

// The neighbour of `from` in the slot that led toward `to` when the table was last filled.
inline Node* Neighbour_Toward(const Node* from, const Node* to, const Tree* tree) {
  return from->v[tree->dir_table.Slot(from->num, to->num)];
}

// At each internal end of the edge, puts the slot of the higher-numbered neighbour first: in dir_v1
// and in dir_v3. This fixes which interchange at the edge is the first and which the second.
void Update_Edge_Dirs(Edge* edge);

// The same for every edge.
void Update_Dirs(Tree* tree);
