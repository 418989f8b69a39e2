// Summing the likelihood over the columns at one edge. For the files of this folder only.
#pragma once

#include "model/likelihood/workspace.h"

// Fills the workspace's terms with the likelihood of each column under each rate class, and its
// factors with the weights of the classes. `near` has partials.
Terms Class_Terms_Of(const SideData& near, const Branch& far, const Tree* tree);

// The same for an edge whose sides are current.
Terms Class_Terms_At(Edge* edge, Tree* tree);

// The share of the sites that each rate class holds, the invariable ones set aside.
double Class_Weight(const Model* mod, int rate_class);

// The likelihood that the invariable class gives a site which shows `state` throughout.
double Invariable_Share(const Model* mod, int state);

// Adds the invariable class to the terms, and returns what the scales add to the log-likelihood.
double Settle_Terms_Of(const SideData& near, const SideData& far, Terms terms, const Tree* tree);

// The log-likelihood from settled terms and the workspace's factors, without the scales.
double Sum_Terms(Terms terms, const Tree* tree);
