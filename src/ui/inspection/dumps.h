// Records in plain text, for debugging. All go to standard output unless they take a stream.
#pragma once

#include <cstdio>
#include <span>

#include "core/tree/distance_matrix.h"
#include "core/tree/tree.h"

// An n x n matrix given row by row.
void Print_Square_Matrix_Generic(int n, std::span<const double> matrix);

// The lower triangle of 20 x 20 exchangeabilities, and 20 frequencies, as assignments.
void Print_Qmat_AA(std::span<const double> exchangeabilities, std::span<const double> freqs);

// The equilibrium frequencies of the tree's model.
void Print_Freq(const Tree* tree);

// The link from `a` to `d`, and every link beyond `d`.
void Print_Node(const Node* a, const Node* d);

// The same, given the depth of `a` in the walk, which the dump does not show.
inline void Print_Node(const Node* a, const Node* d, int) { Print_Node(a, d); }

// The distances, bare or as a table with its size, aligned names and a dash for a missing one.
void Print_Dist(const Mat* mat);
void Print_Mat(const Mat* mat);

// `width` characters of each sequence, from `position`. A last separator goes to standard error.
void Print_Site(std::span<const Seq> seqs, int position, const char* separator, int width);

// The same for the first `count` sequences.
inline void Print_Site(std::span<const Seq> seqs, int position, int count, const char* separator,
                       int width) {
  Print_Site(seqs.first(count), position, separator, width);
}

// An alignment. That of a Cseq has each pattern as many times as its weight.
void Print_Seq(std::span<const Seq> seqs);
void Print_CSeq(FILE* stream, const Cseq* cseq);

// The first `count` sequences of an alignment.
inline void Print_Seq(std::span<const Seq> seqs, int count) { Print_Seq(seqs.first(count)); }

// The log-likelihood of every site of the first pattern_fraction of the patterns, their sum, and
// the supports and length of every internal edge. Needs pattern_lnL to be current.
void JF(const Tree* tree);
