#include "run/data_sets.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/alignment/data_checks.h"
#include "core/alignment/patterns.h"
#include "core/alignment/phylip.h"
#include "core/alignment/states.h"
#include "core/base/console.h"
#include "core/base/fatal.h"
#include "run/starts.h"
#include "search/start/start_tree.h"
#include "search/support/alrt.h"
#include "search/support/bootstrap.h"

// Several data sets and several user trees go in pairs.
static void Count_Input_Trees(Input* io) {
  io->n_user_trees = 1;
  if (io->start_tree_kind == START_TREE_USER) Test_Multiple_Data_Set_Format(io);
  if (io->multiple > 1 && io->n_user_trees > 1) {
    io->multiple = io->n_user_trees = std::min(io->multiple, io->n_user_trees);
  }
}

// Null when the file holds no further data set.
static Cseq* Read_Data_Set(Input* io, int number) {
  std::vector<Seq> seqs = Get_Seq(io);
  if (seqs.empty()) return nullptr;
  Check_Data_Set(seqs);
  if (io->multiple > 1) Tazro_Printf("\n. Data set [#%d]\n", number);
  if (!io->quiet) Tazro_Printf("\n. Compressing sequences...\n");
  Cseq* cseq = Compact_Seq(seqs, io);
  Free_Seq(seqs);
  Check_Ambiguities(cseq, io->mod->datatype);
  return cseq;
}

static void Refuse_Impossible_Data(const Cseq* cseq, const Model* mod) {
  const bool all_invariable = mod->pinv >= 1 && !mod->optim->est_pinv;
  if (!all_invariable || std::ranges::count(cseq->invar_state, NO_STATE) == 0) return;
  Warn_And_Exit("\n. Err: the proportion of invariable sites is 1, but some sites vary.\n");
}

static void Warn_Of_Fixed_Topology(Run& run) {
  if (run.io->start_tree_kind != START_TREE_USER || run.io->mod->optim->est_topology) return;
  if (std::exchange(run.warned_of_fixed_topology, true)) return;
  Tazro_Printf(
      "\n. WARNING: the topology is fixed, so every branch is found in every replicate.\n");
}

static bool Asks_For_Supports(const Input* io) {
  return io->mod->bootstrap != 0 || io->alrt_kind != ALRT_NONE;
}

// The supports take long, and may fail or be stopped; till they are there, the file holds the
// tree of the finished search without them. Only a file that can be cut back gets it, since the
// tree with supports is to take its place. A file that is appended to is never cut: another run
// may have added to it since.
static void Write_Tree_Before_Supports(const Run& run) {
  Input* io = run.io;
  if (!Asks_For_Supports(io) || io->best_tree_open_mode == OPEN_APPEND) return;
  const long start = Output_End(io->best_tree_stream);
  if (start < 0) return;
  Tazro_Fprintf(io->best_tree_stream, "%s\n", run.best.tree.c_str());
  io->replaced.best_tree = start;
}

static void Add_Supports(Run& run, Cseq* cseq) {
  Input* io = run.io;
  BestStart& best = run.best;
  Record_Model(best.mod, io->mod);
  io->user_tree_index = best.user_tree_index;
  if (io->mod->bootstrap != 0) {
    if (!io->quiet) Tazro_Printf("\n. Launch bootstrap analysis on the most likely tree...\n");
    Warn_Of_Fixed_Topology(run);
    best.tree = Bootstrap_From_String(best.tree, cseq, io->mod, io);
  } else if (io->alrt_kind != ALRT_NONE) {
    if (!io->quiet) Tazro_Printf("\n. Compute aLRT branch supports on the most likely tree...\n");
    best.tree = aLRT_From_String(best.tree, cseq, io->mod, io);
  }
}

static void Write_Best_Tree(const Run& run) {
  const Input* io = run.io;
  if (!io->quiet) {
    Tazro_Printf("\n. Printing the most likely tree in file '%s'...\n",
                 Basename(io->best_tree_name).c_str());
  }
  Cut_Output_Back(io->best_tree_stream, io->replaced.best_tree);
  Tazro_Fprintf(io->best_tree_stream, "%s\n", run.best.tree.c_str());
}

// Where the supports and the tree of the first input tree begin. A file that is appended to keeps
// them, and gets those of every later tree after them.
static ReplacedText Support_Starts(const Input* io) {
  if (io->best_tree_open_mode == OPEN_APPEND) return {};
  return {.best_tree = Output_End(io->best_tree_stream),
          .boot_trees = Output_End(io->boot_trees_stream),
          .boot_stats = Output_End(io->boot_stats_stream)};
}

static void Analyse_Data_Set(Run& run, Cseq* cseq) {
  Input* io = run.io;
  const bool paired = io->multiple > 1 && io->n_user_trees > 1;
  const int first = paired ? run.data_set - 1 : 0, end = paired ? first + 1 : io->n_user_trees;
  Refuse_Impossible_Data(cseq, io->mod);
  run.best = {.tree = "", .mod = Copy_Model(io->mod)};
  // The supports and the tree of each later input tree replace those of the one before, in each
  // file only once their first line is ready: a run that ends on the way leaves the earlier whole.
  ReplacedText earlier;
  for (int index = first; index < end; ++index) {
    Run_Starts(run, cseq, index);
    if (index == first && end - first > 1) earlier = Support_Starts(io);
    // A later tree leaves the earlier, with its supports, until its own is ready.
    if (index == first) Write_Tree_Before_Supports(run);
    if (index > first) io->replaced = earlier;
    Add_Supports(run, cseq);
    Write_Best_Tree(run);
  }
  io->replaced = {};
  Free_Model(std::exchange(run.best.mod, nullptr));
}

void Analyse_Data_Sets(Run& run) {
  Input* io = run.io;
  Count_Input_Trees(io);
  while (run.data_set < io->multiple) {
    Cseq* cseq = Read_Data_Set(io, run.data_set + 1);
    if (!cseq) break;
    ++run.data_set;
    Analyse_Data_Set(run, cseq);
    Free_Cseq(cseq);
  }
  if (run.data_set == 0) {
    Warn_And_Exit(Format("\n. Err: the file '%s' holds no data set.\n", io->input.c_str()));
  }
}
