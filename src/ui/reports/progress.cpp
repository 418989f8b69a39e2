#include "ui/reports/progress.h"

#include <string>
#include <vector>

#include "core/base/console.h"
#include "core/tree/lengths.h"
#include "core/tree/newick_writer.h"
#include "ui/reports/site_likelihoods.h"

static int Seconds_So_Far(Tree* tree) {
  tree->progress_time = std::time(nullptr);
  return static_cast<int>(tree->progress_time - tree->start_time);
}

void Print_Lk(Tree* tree, const char* label) {
  Tazro_Printf("\n. (%5d sec) [%15.4f] %s", Seconds_So_Far(tree), tree->c_lnL, label);
}

void Print_Pars(Tree* tree) {
  Tazro_Printf("\n. (%5d sec) [%5d]", Seconds_So_Far(tree), tree->c_pars);
}

void Print_Lk_And_Pars(Tree* tree) {
  Tazro_Printf("\n. (%5d sec) [%15.4f] [%5d]", Seconds_So_Far(tree), tree->c_lnL, tree->c_pars);
}

void Announce(const Tree* tree, const char* text) {
  if (Shows_Progress(tree)) Tazro_Printf("%s", text);
}

void Announce_Lk(Tree* tree, const char* label) {
  if (Shows_Progress(tree)) Print_Lk(tree, label);
}

// In the lengths of the tree file, so that a traced tree scores to the value beside it. The search
// goes on from the working lengths exactly as they were.
static std::string Written_Newick(Tree* tree) {
  std::vector<double> working;
  Record_Br_Len(working, tree);
  Br_Len_Involving_Invar(tree);
  std::string newick = Write_Tree(tree);
  Restore_Br_Len(working, tree);
  return newick;
}

void Trace_Tree(Tree* tree, bool with_sites) {
  const Input* io = tree->options;
  if (!io->print_trace) return;
  Tazro_Fprintf(io->trace_stream, "[%f]%s\n", tree->c_lnL, Written_Newick(tree).c_str());
  if (with_sites && io->print_site_lnl) Print_Site_Lk(tree, io->site_lk_stream);
}
