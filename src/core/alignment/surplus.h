// Telling whether a data set goes on past the point where its header ends it.
//
// Notes, trees and further data sets may follow an alignment, so only what has the very shape of
// more taxa or more sites is taken for them. The stream must be one that can be rewound.
#pragma once

#include <cstdio>

#include "core/settings/model.h"

// True when the next word is followed by whole lines with just `n_sites` characters of the type.
// Where the lines are those of a block, `block_width` is the width of one: a next line of just as
// many characters holds no name, but belongs to another block. 0 means that no block is being read.
// Leaves the stream where it was.
bool Further_Taxon_Follows(FILE* stream, size_t n_sites, Datatype datatype, size_t block_width);

// True when the next lines, dealt out to the taxa in turn, give all of them as many more
// characters. Leaves the stream where it was.
bool Further_Block_Follows(FILE* stream, size_t n_taxa, Datatype datatype);
