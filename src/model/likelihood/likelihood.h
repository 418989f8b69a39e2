// The log-likelihood of a tree. Every routine that computes it also leaves it in c_lnL.
// All models are reversible, so it is the same at every edge whose two sides are current.
#pragma once

#include "core/tree/tree.h"

// Derives the model from its parameters and brings everything up to date: the site arrays, the
// side of every edge that lies away from tip 0 and, with two_pass set, the other side as well.
void Lk(Tree* tree);
double Return_Lk(Tree* tree);

// Sets two_pass first, so that afterwards every side is current.
double Lk_With_All_Sides(Tree* tree);

// Does no more than it takes to score the tree at the edge of one tip: derives the model, and makes
// current the side of every edge that lies away from that tip.
double Lk_From_Tip(Tree* tree, int tip);

// Needs both sides of the edge to be current, and its left end to be internal.
// Leaves the site arrays alone: see Fill_Site_Lk.
double Lk_At_Given_Edge(Edge* edge, Tree* tree);

// First recomputes the sides of the edge, from the current sides beyond its ends.
// The side at `excluded` is taken as it is.
double Update_Lk_At_Given_Edge(Edge* edge, Tree* tree);
double Update_Lk_At_Given_Edge_Excluding(Edge* edge, Tree* tree, const Node* excluded);

// Sets unconstrained_lnL: the log-likelihood when each pattern has its observed frequency.
void Unconstraint_Lk(Tree* tree);

// What a whole-tree evaluation starts with: derives the model, and follows any change in the
// pattern weights.
void Begin_Evaluation(Tree* tree);
