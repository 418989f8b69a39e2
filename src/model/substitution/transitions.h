// Transition probabilities over a branch, for all rate classes at once.
#pragma once

#include <span>

#include "core/tree/tree.h"

// [class][mode] = exp(decay * time) - 1, where a class's time is its rate times `length`, kept
// within the bounds of a branch length. A negative length stands for no time at all.
// The result lives in the model until the next call.
std::span<double> Decay_Factors(double length, Model* mod);

// Fills one matrix [from][to] for each set of such factors. No entry is below PMAT_FLOOR.
void PMats_From_Factors(std::span<const double> factors, const Spectrum& spectrum, double* pmat);

// Fills pmat[class][from][to] for a branch of that length.
void Class_PMats(double length, Model* mod, double* pmat);

// Stands for everything but the length that transition probabilities depend on.
Stamp Model_Stamp(Model* mod);

// Brings the edge's length within its bounds, and returns it, or -1 if the edge is collapsed.
inline double Effective_Length(Edge* edge) {
  edge->length = Clamp_Length(edge->length);
  return edge->collapsed ? LEN_UNSET : edge->length;
}

// The stamp that the edge's pmat has when it is current.
inline Stamp PMat_Stamp(Edge* edge, Stamp model_stamp) {
  return Digest_Real(model_stamp, Effective_Length(edge));
}

// Makes the edge's pmat current. The likelihood routines do so for every edge that they cross, so
// a search need only set the length.
void Update_PMat_At_Given_Edge(Edge* edge, Tree* tree);

// The same for a caller that has the model's stamp at hand. Returns the matrices.
const double* Current_PMat(Edge* edge, Model* mod, Stamp model_stamp);
