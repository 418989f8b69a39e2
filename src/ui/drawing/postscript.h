// Drawing trees in PostScript: the header once, a page for each tree, then the trailer.
#pragma once

#include <cstdio>

#include "core/tree/tree.h"

// Refuses a stream that is not open.
void DR_Print_Postscript_Header(int n_pages, FILE* stream);

// Lays the tree out, which roots it if need be, and draws it on one page.
void DR_Print_Tree_Postscript(int page, FILE* stream, Tree* tree);

// Draws the branch from `a` to `d` and all beyond it, where the tree's drawing has them.
void DR_Print_Tree_Postscript_Pre(const Node* a, const Node* d, FILE* stream, const Tree* tree);

// The same, for callers that also pass the drawing, which must be the tree's.
inline void DR_Print_Tree_Postscript_Pre(const Node* a, const Node* d, FILE* stream, const Tdraw*,
                                         const Tree* tree) {
  DR_Print_Tree_Postscript_Pre(a, d, stream, tree);
}

void DR_Print_Postscript_EOF(FILE* stream);
