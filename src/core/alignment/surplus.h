// Telling whether a data set goes on past the point where its header ends it.
//
// Notes, trees and further data sets may follow an alignment, so only what has the very shape of
// more taxa or more sites is taken for them. The stream must be one that can be rewound.
#pragma once

#include <cstdio>

#include "core/settings/model.h"

// True when the next word is followed by whole lines with just `n_sites` characters of the type,
// and is no part of a line that holds just as many by itself. Leaves the stream where it was.
bool Further_Taxon_Follows(FILE* stream, size_t n_sites, Datatype datatype);

// True when the next lines, dealt out to the taxa in turn, give all of them as many more
// characters. Leaves the stream where it was.
bool Further_Block_Follows(FILE* stream, size_t n_taxa, Datatype datatype);
