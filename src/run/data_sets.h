// The loop over the data sets of the sequence file, and over the input trees of each.
#pragma once

#include "run/run.h"

// Analyses every data set that was asked for and is there, and writes its best tree with supports.
// Refuses a file that holds none.
void Analyse_Data_Sets(Run& run);
