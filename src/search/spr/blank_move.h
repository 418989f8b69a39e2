// A move record for callers that fill in every field themselves. No option leads here.
#pragma once

#include "core/tree/tree.h"
#include "search/spr/move_list.h"

// A record whose every number is 0, with a null node in its path for each taxon of the tree.
// Free_One_Spr releases it. Kept apart from move_list.h, where Make_Spr_List hands Make_One_Spr to
// an algorithm by name, which a second form there would make ambiguous.
SprMove* Make_One_Spr(const Tree* tree);
