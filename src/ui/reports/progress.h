// What a search tells the user as it goes: lines on the console, and the trace file.
#pragma once

#include "core/tree/tree.h"

// The print routines do not ask this themselves.
inline bool Shows_Progress(const Tree* tree) {
  return tree->mod->optim->show_progress && !tree->options->quiet;
}

constexpr const char* LABEL_LENGTHS = "[Branch lengths     ]";
constexpr const char* LABEL_TOPOLOGY = "[Topology           ]";

// One line each, starting with the seconds since the tree's start_time.
void Print_Lk(Tree* tree, const char* label);
void Print_Pars(Tree* tree);
void Print_Lk_And_Pars(Tree* tree);

// The text, or the line of Print_Lk, if progress is shown.
void Announce(const Tree* tree, const char* text);
void Announce_Lk(Tree* tree, const char* label);

// If a trace was asked for: adds the tree to it, in the lengths of the tree file, and,
// `with_sites`, its site likelihoods to their file if that was asked for too.
void Trace_Tree(Tree* tree, bool with_sites);
