/*
 * Ignores its argument, so a call leaves the tree unchanged.
 */
#include "search/spr/insertion_targets.h"

void Free_Tree_Ins_Tar(Tree*) {}
