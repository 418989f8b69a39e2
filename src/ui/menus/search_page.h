// The Tree Searching page: the starting trees, the kind of search, and what is optimised.
#pragma once

#include "core/settings/input.h"

// Shows the page once and acts on one answer.
void Launch_Interface_Topo_Search(Input* io);
