/*
 * Cuts columns out of a set of sequences, tests whether one state could explain a whole column,
 * and grows an alignment by one pattern at a time. An alignment starts empty, with only the names,
 * and each appended column lengthens all its per-pattern lists together.
 */
#include "core/alignment/columns.h"

#include "core/alignment/states.h"

std::string Column_At(std::span<const Seq> seqs, size_t position) {
  std::string column;
  column.reserve(seqs.size());
  for (const Seq& seq : seqs) column += seq.chars[position];
  return column;
}

bool Is_Invar(std::string_view column, Datatype datatype) {
  // Testing distinct characters keeps the pairs few: 1000 taxa that show only A and G need at most
  // four tests.
  std::string distinct;
  for (char character : column) {
    if (distinct.find(character) == std::string::npos) distinct += character;
  }
  for (char a : distinct) {
    for (char b : distinct) {
      if (!Are_Compatible(a, b, datatype)) return false;
    }
  }
  return true;
}

// A column of ambiguous characters only has no state to be invariant in.
static int Invariant_State(std::string_view column, Datatype datatype) {
  if (!Is_Invar(column, datatype)) return NO_STATE;
  // The characters are already known to be compatible, so the first unambiguous one settles the
  // state: in the nucleotide column "RAA", R is passed over and A decides.
  for (char character : column) {
    const int state = Assign_State(character, datatype);
    if (state != NO_STATE) return state;
  }
  return NO_STATE;
}

Cseq* Make_Empty_Cseq(std::span<const Seq> seqs) {
  std::vector<std::string> names;
  for (const Seq& seq : seqs) names.push_back(seq.name);
  return Make_Cseq(0, 0, names);
}

void Append_Pattern(Cseq* cseq, std::string_view column, Datatype datatype) {
  for (int taxon = 0; taxon < cseq->n_taxa; ++taxon) {
    cseq->seqs[taxon].chars += column[taxon];
    cseq->seqs[taxon].ambig_flags.push_back(false);
  }
  // The caller counts the site itself; starting at 1 would count the first one twice.
  cseq->weights.push_back(0);
  cseq->invar_state.push_back(static_cast<short>(Invariant_State(column, datatype)));
  cseq->has_ambiguity.push_back(false);
  ++cseq->n_patterns;
}
