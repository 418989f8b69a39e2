// The file of site likelihoods.
#pragma once

#include <cstdio>

#include "core/tree/tree.h"

// Writes a table with a row for each site: its likelihood, its likelihood in each rate class and
// its posterior mean rate. While the search is traced, writes one line of log-likelihoods instead.
// Needs the option print_site_lnl, and log_site_lk and class_log_site_lk to be current.
void Print_Site_Lk(const Tree* tree, FILE* stream);
