// The places at which a tree could take a pruned subtree are found as they are needed, not stored.
#pragma once

#include "core/tree/tree.h"

// There is therefore nothing to release.
void Free_Tree_Ins_Tar(Tree* tree);
