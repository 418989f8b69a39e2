// BioNJ: a tree, or the lengths of a given one, from a matrix of distances.
//
// The matrix must be complete and fresh, with three or more slots, and is used up. Lengths are
// stored as they come out, negative ones included: the likelihood clamps them.
#pragma once

#include "core/tree/distance_matrix.h"
#include "search/start/agglomeration.h"

// Connects nj_tree, which comes from Make_Tree_From_Scratch, by joining the best pair each time.
void Bionj(Mat* mat);

// Hangs the nodes of the two joined slots from the next internal node, which takes slot x.
void Update_Tree(Mat* mat, const Join& join);

// Joins the three slots that are left around the last internal node.
void Finish(Mat* mat);

// Sets every length of nj_tree, whose tips are numbered as the slots, by joining along its edges.
void Bionj_Br_Length(Mat* mat);

// Does so beyond `node`, seen from its neighbour `from`, and returns the slot that then stands for
// that subtree. It takes the row sums of the active slots afresh, so the matrix may come straight
// from the distances.
int Bionj_Br_Length_Post(const Node* from, Node* node, Mat* mat);
