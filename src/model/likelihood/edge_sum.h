// Summing the likelihood over the columns at one edge. For the files of this folder only.
#pragma once

#include "model/likelihood/workspace.h"

// The edge of tip 0, at which a whole tree is scored.
Edge* Scoring_Edge(const Tree* tree);

// Room for the likelihood of each column under each rate class. Makes the weights of the classes
// the workspace's factors.
Terms Room_For_Class_Terms(const Tree* tree);

// The same, filled for an edge whose sides are current.
Terms Class_Terms_At(Edge* edge, Tree* tree);

// The same as if the sides had no scales, which the caller applies class by class.
Terms Unscaled_Class_Terms_At(Edge* edge, Tree* tree);

// The share of the sites that each rate class holds, the invariable ones set aside.
double Class_Weight(const Model* mod, int rate_class);

// The likelihood that the invariable class gives a site which shows `state` throughout.
double Invariable_Share(const Model* mod, int state);

// Adds the invariable class to the terms, and returns what the scales add to the log-likelihood.
double Settle_Terms_Of(Terms terms, const Tree* tree);

// The log-likelihood from settled terms and the workspace's factors, without the scales.
double Sum_Terms(Terms terms, const Tree* tree);

// Both steps in one.
double Score_Terms(Terms terms, const Tree* tree);
