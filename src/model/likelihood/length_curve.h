// The log-likelihood as a function of the length of one edge.
//
// A length search asks for many values while both sides stay the same. Once the sides have been
// projected on the modes of the model, a value costs one short sum for each pattern.
#pragma once

#include "core/tree/tree.h"

// Holds until the next likelihood computation on the tree.
struct LengthCurve {
  Tree* tree;
  const Edge* edge;
  double scales;  // the part that does not depend on the length
};

// Needs both sides of the edge to be current.
LengthCurve Project_Edge(Edge* edge, Tree* tree);

// What Lk_At_Given_Edge would return with that length. Changes neither the edge nor c_lnL.
double Lk_At_Length(const LengthCurve& curve, double length);
