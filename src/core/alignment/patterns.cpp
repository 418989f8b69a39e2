/*
 * Turns raw sequences into weighted patterns, site by site. Each column is checked for foreign
 * letters, dropped if no_gap asks for it, and otherwise looked up in a prefix tree that gives
 * equal columns the same number. Once all sites are in, the invariant share and the state
 * frequencies are computed from the weights, so those steps must come last.
 */
#include "core/alignment/patterns.h"

#include <algorithm>
#include <numeric>
#include <string_view>

#include "core/alignment/columns.h"
#include "core/alignment/frequencies.h"
#include "core/alignment/prefix_tree.h"
#include "core/alignment/states.h"
#include "core/base/console.h"
#include "core/base/fatal.h"

static bool Has_Ambiguous_Char(std::string_view column, Datatype datatype) {
  return std::any_of(column.begin(), column.end(),
                     [datatype](char character) { return Is_Ambigu(character, datatype); });
}

static void Add_Site(Cseq* cseq, std::string_view column, Pnode* root, const Input* io) {
  const Datatype datatype = io->mod->datatype;
  // The next free number means a new pattern. Without merging it is never replaced, so each site
  // gets a pattern of its own.
  int pattern = cseq->n_patterns;
  if (io->merge_patterns) {
    pattern = Traverse_Prefix_Tree(root, column, datatype, cseq->n_patterns);
  } else {
    Tazro_Printf("\n. WARNING: sequences are not compressed !");
  }
  // Appending must come before the weight is raised, as it creates the entry with weight 0. With
  // merging, the columns AAG, AAT, AAG get patterns 0, 1, 0 and the weights become 2 and 1.
  if (pattern == cseq->n_patterns) Append_Pattern(cseq, column, datatype);
  ++cseq->weights[pattern];
  // Positions here count kept sites only: once no_gap has dropped a column, they no longer match
  // positions in the raw sequences.
  cseq->site_to_pattern.push_back(pattern);
  ++cseq->n_sites;
}

// The walk of the prefix tree would refuse the letter as a code, with no word on where it stands.
// Here its taxon and its site are known, and no_gap has not yet dropped a column for a gap beside
// it.
static void Refuse_Foreign_Letters(const std::vector<Seq>& seqs, std::string_view column,
                                   size_t site, const CharFlags& foreign) {
  for (size_t taxon = 0; taxon < column.size(); ++taxon) {
    if (!foreign[static_cast<unsigned char>(column[taxon])]) continue;
    Tazro_Printf("\n. Unknown character state : %c at position %zu of species %s\n", column[taxon],
                 site, seqs[taxon].name.c_str());
    Warn_And_Exit("\n. Init failed (check the data type)\n");
  }
}

static Cseq* Collect_Patterns(const std::vector<Seq>& seqs, const Input* io) {
  Cseq* cseq = Make_Empty_Cseq(seqs);
  Pnode* root = Create_Pnode();
  const CharFlags& foreign = Foreign_Chars(io->mod->datatype);
  for (size_t site = 0; site < seqs.front().chars.size(); ++site) {
    const std::string column = Column_At(seqs, site);
    Refuse_Foreign_Letters(seqs, column, site, foreign);
    if (io->no_gap && Has_Ambiguous_Char(column, io->mod->datatype)) continue;
    Add_Site(cseq, column, root, io);
  }
  // The tree serves only to find equal columns; the alignment keeps plain pattern numbers.
  Free_Prefix_Tree(root);
  return cseq;
}

static int Count_Invariant_Sites(const Cseq* cseq) {
  int count = 0;
  for (int pattern = 0; pattern < cseq->n_patterns; ++pattern) {
    // Counts sites, not patterns: one invariant pattern of weight 3 adds 3.
    if (cseq->invar_state[pattern] != NO_STATE) count += cseq->weights[pattern];
  }
  return count;
}

static void Report_Compression(const Cseq* cseq, int n_removed, int n_invariant, bool quiet) {
  if (!quiet) {
    Tazro_Printf("\n. %d patterns found. (out of a total of %d sites) \n", cseq->n_patterns,
                 cseq->n_sites);
  }
  // Reported even in quiet mode, unlike the other two messages.
  if (n_removed > 0) {
    Tazro_Printf(
        "\n. Removed %d columns of the alignment as the contain ambiguous characters "
        "(e.g., gaps) \n",
        n_removed);
  }
  if (!quiet) {
    Tazro_Printf("\n. %d sites without polymorphism (%.2f%%).\n", n_invariant,
                 100.0 * n_invariant / cseq->n_sites);
  }
}

Cseq* Compact_Seq(const std::vector<Seq>& seqs, const Input* io) {
  // Needs at least one sequence, and all of the same length, since the first one sets the range of
  // sites for every taxon.
  const int length = static_cast<int>(seqs.front().chars.size());
  if (length % io->mod->chars_per_state != 0) {
    Warn_And_Exit(
        Format("\n. Sequence length is not a multiple of %d\n", io->mod->chars_per_state));
  }
  Cseq* cseq = Collect_Patterns(seqs, io);
  // Stops before the report and the invariant share, which both divide by n_sites.
  if (cseq->n_sites == 0) {
    Warn_And_Exit("\n. Err: no site is left once those with ambiguous characters are removed.\n");
  }

  const int n_invariant = Count_Invariant_Sites(cseq);
  Report_Compression(cseq, length - cseq->n_sites, n_invariant, io->quiet);
  cseq->obs_invar_prop = static_cast<double>(n_invariant) / cseq->n_sites;
  // Add_Site raises one weight and n_sites together, so the two totals must agree.
  if (std::accumulate(cseq->weights.begin(), cseq->weights.end(), 0) != cseq->n_sites) {
    Internal_Error({"utilities", 4102});
  }
  Get_Freqs(cseq, io->mod->datatype);
  return cseq;
}
