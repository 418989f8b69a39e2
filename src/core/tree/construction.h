// Making, connecting, copying and releasing trees.
//
// A topology is built in two steps: the nodes are given their neighbours in `v`, then edges are
// connected between them, which fills `b` and the ends, slots and length of each edge.
#pragma once

#include "core/tree/tree.h"

// Put a record back to its defaults, without releasing what it pointed to.
void Init_Tree(Tree* tree, int n_taxa);
void Init_Node_Light(Node* node, int num);
void Init_Edge_Light(Edge* edge, int num);
void Init_NNI(NniRecord* nni);

// A tree without nodes or edges.
Tree* Make_Tree(int n_taxa);

Node* Make_Node_Light(int num);

// The edge between two neighbours, set up as by Connect_One_Edge_To_Two_Nodes, or an unconnected
// edge when `a` is null.
Edge* Make_Edge_Light(Node* a, Node* d, int num);

// A record that belongs to no edge, and the record of `edge`. The caller deletes either.
NniRecord* Make_NNI();
void Make_Edge_NNI(Edge* edge);

// A tree with all its nodes and edges, none of them connected. Given an alignment, the tree is
// linked to it and the tips are named after its sequences.
Tree* Make_Tree_From_Scratch(int n_taxa, Cseq* cseq);

// The steps of Make_Tree_From_Scratch.
void Make_All_Tree_Nodes(Tree* tree);
void Make_All_Tree_Edges(Tree* tree);
void Make_Tree_Path(Tree* tree);

// Name node i after sequence i. The second also makes it tip number i.
void Copy_Seq_Names_To_Tip_Labels(Tree* tree, const Cseq* cseq);
void Copy_Tax_Names_To_Tip_Labels(Tree* tree, const Cseq* cseq);

// Makes each node the neighbour in slot 0 of the other.
void Connect_Two_Nodes(Node* a, Node* d);

// Enters `edge` in the slots of its ends, `left` and `rght`, which already hold each other, and
// records those slots in the edge. The two other slots of each end come in ascending order.
void Make_Edge_Dirs(Edge* edge, Node* left, Node* rght);

// Makes `edge` join two neighbours, with `a` on the left unless it is a tip. Its length is the
// branch_len of `a` toward `d`, clamped, and its number is next_edge, which the caller advances.
void Connect_One_Edge_To_Two_Nodes(Node* a, Node* d, Edge* edge, Tree* tree);

// Connects `a` to `d` and then, depth first, everything beyond `d`, advancing next_edge.
void Connect_Edges_To_Nodes_Recur(Node* a, Node* d, Tree* tree);

// Empties every slot of every node.
void Clean_Tree_Connections(Tree* tree);

// Gives `target`, a tree of the same size, the topology, lengths and tip names of `source`.
// Its saved lengths, its arrays and its direction table stay as they were.
void Copy_Tree(const Tree* source, Tree* target);

void Free_Node(Node* node);
void Free_Edge(Edge* edge);

// Release the records, and leave null entries in their place.
void Free_All_Nodes_Light(Tree* tree);
void Free_All_Edges_Light(Tree* tree);

// Releases the tree with its nodes, edges, root and drawing. What the layers above have attached
// (side arrays, NNI records, move lists, the distance matrix) must have been released before.
void Free_Tree(Tree* tree);
