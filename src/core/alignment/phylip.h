// The reader of alignments in the PHYLIP format.
//
// A file holds one or more data sets, each a header (the numbers of taxa and of sites) followed by
// names and characters. The header is not trusted: memory grows with what is really in the file.
#pragma once

#include <cstdio>
#include <string_view>
#include <vector>

#include "core/alignment/cseq.h"
#include "core/settings/input.h"

// The characters of a sequence, in either case. A "." repeats the first sequence at that site.
constexpr std::string_view SEQ_ALPHABET = "ABCDEFGHIKLMNOPQRSTUVWXYZ?-.";

// The next data set of seq_stream, or an empty list when none is left. Refuses a malformed one,
// nucleotides with a letter of no data type, and one that plainly has more taxa or sites than its
// header says. The sequences are of one length and in upper case, with T for U and UNKNOWN_CHAR
// for every gap or undetermined state. Sets the model's n_taxa.
std::vector<Seq> Get_Seq(Input* io);

// The two layouts, with the characters in upper case but otherwise as they were written.
std::vector<Seq> Read_Seq_Sequential(FILE* stream);
std::vector<Seq> Read_Seq_Interleaved(FILE* stream);

// The same two, leaving the number of sequences read in `n_taxa`: 0 when no data set is left.
inline std::vector<Seq> Read_Seq_Sequential(FILE* stream, int* n_taxa) {
  std::vector<Seq> seqs = Read_Seq_Sequential(stream);
  *n_taxa = static_cast<int>(seqs.size());
  return seqs;
}
inline std::vector<Seq> Read_Seq_Interleaved(FILE* stream, int* n_taxa) {
  std::vector<Seq> seqs = Read_Seq_Interleaved(stream);
  *n_taxa = static_cast<int>(seqs.size());
  return seqs;
}

// Appends the next line that holds any characters to sequence `index`; the last line of the file
// may end without a line end. False when the file ended before any such line.
bool Read_One_Line_Seq(std::vector<Seq>& seqs, size_t index, FILE* stream);
