// The likelihood of each site pattern by itself.
#pragma once

#include "core/tree/tree.h"

// Fills log_site_lk, pattern_lnL and class_log_site_lk from an edge whose sides are current.
// A pattern of weight 0 is not scored: it gets 0 in the first, and the mark 1 in the second.
void Fill_Site_Lk(Edge* edge, Tree* tree);

// As Fill_Site_Lk, at the given edge or at that of tip 0, returning the entry of cur_pattern.
double Lk_Core(Edge* edge, Tree* tree);
double Site_Lk(Tree* tree);
