// The "#" labels that a Newick text attaches to edges.
#pragma once

#include <string_view>

#include "core/tree/tree.h"

constexpr size_t LABEL_BLOCK = 100;

// Makes room for LABEL_BLOCK labels more than the edge has.
void Make_New_Edge_Label(Edge* edge);

// Releases the labels and their room.
void Free_Edge_Labels(Edge* edge);

// The lowest-numbered edge that carries `label`, or null.
Edge* Find_Edge_With_Label(std::string_view label, const Tree* tree);
