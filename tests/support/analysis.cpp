/*
 * Builds a whole analysis in the order that its parts depend on each other: options, model,
 * compressed alignment, then a tree linked to them. The base class DataSet supplies the settings
 * and releases all but the tree. The scores from scratch are taken on a temporary copy that shares
 * the alignment, model and options of the tree but not its arrays.
 */
#include "support/analysis.h"

#include <iterator>
#include <sstream>

#include "core/alignment/patterns.h"
#include "core/alignment/states.h"
#include "core/tree/construction.h"
#include "model/likelihood/likelihood.h"
#include "model/parsimony/parsimony.h"
#include "model/substitution/model_setup.h"
#include "run/command_line.h"
#include "search/start/prepared_tree.h"
#include "search/start/start_tree.h"
#include "support/program.h"
#include "support/trees.h"

static void Apply_Options(Input* io, const std::string& options) {
  std::istringstream text("tazro " + options);
  std::vector<std::string> words(std::istream_iterator<std::string>(text), {});
  std::vector<char*> argv;
  // These pointers lead into the strings of `words`, which must therefore stay as it is until the
  // options are parsed.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  Parse_Options(io, static_cast<int>(words.size()), argv.data());
}

// The first copy gives Prepare_Tree_For_Lk a topology to work on, and the second puts back the
// lengths that it changed. The score is returned by value, so it outlives the copy.
template <typename Score>
static auto Score_A_Copy(const Tree* tree, const Score& score) {
  Tree* copy = Make_Tree_From_Scratch(tree->n_taxa, tree->cseq);
  Copy_Tree(tree, copy);
  Link_Tree(copy, tree->cseq, tree->mod, tree->options);
  Prepare_Tree_For_Lk(copy);
  Copy_Tree(tree, copy);  // its lengths were working lengths already
  const auto result = score(copy);
  Free_Prepared_Tree(copy);
  return result;
}

Analysis::Analysis(const std::string& alignment, const std::string& newick,
                   const std::string& options) {
  Model* mod = io->mod;
  Apply_Options(io, options);
  Make_Model_Complete(mod);
  cseq = Compact_Seq(Read(alignment), io);
  Check_Ambiguities(cseq, mod->datatype);
  Init_Model(cseq, mod, nullptr);
  if (newick.empty()) {
    tree = Silent_BioNJ(cseq, mod);
    Link_Tree(tree, cseq, mod, io);
    Prepare_Tree_For_Lk(tree);
  } else {
    tree = Prepared_Tree_From(newick, cseq, mod, io);
  }
}

// Runs before the destructor of DataSet, so the alignment and model that the tree is linked to
// still exist here.
Analysis::~Analysis() { Free_Prepared_Tree(tree); }

static std::string Ladder_Alignment(int n_taxa) {
  std::vector<std::string> rows;
  for (int taxon = 0; taxon < n_taxa; ++taxon) {
    // The first three letters are the base-4 digits of the number, lowest first: taxon 27 gives
    // TGCA. Rows repeat from taxon 64 on.
    rows.push_back({"ACGT"[taxon % 4], "ACGT"[taxon / 4 % 4], "ACGT"[taxon / 16 % 4], 'A'});
  }
  return Phylip(rows);
}

Ladder::Ladder(int n_taxa, const std::string& options)
    : Analysis(Ladder_Alignment(n_taxa), Ladder_Newick(n_taxa), options) {
  for (Edge* edge : Edges(tree)) edge->length = 0.1;
}

Analysis Load(const std::string& name, const std::string& options) {
  // The braces construct the result in place, which is needed because DataSet cannot be copied.
  return {Example(name + ".phy"), Example(name + ".nwk"), options};
}

double Fresh_Lk(const Tree* tree) { return Score_A_Copy(tree, Return_Lk); }

int Fresh_Pars(const Tree* tree) { return Score_A_Copy(tree, Pars); }
