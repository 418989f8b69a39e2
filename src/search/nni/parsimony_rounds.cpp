/*
 * Searches by rounds of interchanges, using the parsimony score instead of the likelihood. Each
 * round scores the arrangements at every internal edge, picks edges and makes their swaps
 * together. The next pass of the loop in Simu_Pars rescores the tree and either accepts the round
 * or takes swaps back.
 */
#include "search/nni/parsimony_rounds.h"

#include <algorithm>

#include "core/base/console.h"
#include "core/tree/directions.h"
#include "core/tree/lengths.h"
#include "model/parsimony/parsimony.h"
#include "search/nni/quartet.h"
#include "ui/reports/progress.h"

static std::vector<Edge*> Run_Round(Tree* tree) {
  Fill_Dir_Table(tree);
  Record_Br_Len(tree);
  for (Edge* edge : Edges(tree)) {
    if (Is_Internal(edge)) NNI_Pars(tree, edge);
  }
  std::vector<Edge*> applied = Edges_For_This_Round(tree);
  Make_N_Swap(tree, applied);
  return applied;
}

void NNI_Pars(Tree* tree, Edge* edge) {
  const int pars_init = tree->c_pars;
  const Quartet quartet = Quartet_At(edge, {"utilities", 3620});
  ConfigValues merit = {};  // higher is better
  // The present topology comes last, so that c_pars ends as its score and can be compared with
  // pars_init.
  for (NniConfig config : {NNI_CONF_V2_V3, NNI_CONF_V2_V4, NNI_CONF_KEEP}) {
    Enter_Config(quartet, config);
    // Fewer steps are better, hence the sign. Scores of 210, 208 and 209 give merits of -210, -208
    // and -209, a score of -2, and NNI_CONF_V2_V3 as best.
    merit[config] = -Update_Pars_At_Given_Edge(edge, tree);
    Leave_Config(quartet, config);
  }
  if (tree->c_pars != pars_init) {
    Tazro_Printf("\n. pars_init = %d; pars0 = %d\n", pars_init, tree->c_pars);
    Warn_And_Exit("\n. Err. in NNI (3)\n");
  }
  edge->nni_rec->score = merit[0] - std::max(merit[1], merit[2]);
  edge->nni_rec->best_len = edge->length;  // parsimony has no view on lengths
  Record_Best_Config(quartet, merit);
}

void Simu_Pars(Tree* tree, int n_rounds) {
  Update_Dirs(tree);
  Announce(tree, "\n. Starting simultaneous NNI moves (parsimony criterion)...\n");
  std::vector<Edge*> applied;
  int before = 0;
  for (int round = 0; round < n_rounds; ++round) {
    tree->two_pass = true;
    Pars(tree);
    if (Shows_Progress(tree)) {
      Print_Pars(tree);
      if (round > 0) Tazro_Printf("[%4d NNI%c]", tree->n_swap, tree->n_swap > 1 ? 's' : ' ');
    }
    if (tree->c_pars == before) break;
    // In round 0 `before` is still its initial 0 and not a score, so there is nothing to go back
    // to.
    if (tree->c_pars > before && round > 0) {
      Announce(tree, "\n\n. Moving backward (topology) \n");
      // The next pass settles the matter: a score level with `before` ends the search, and a lower
      // one leads to a new round.
      Require_Retreat(Mov_Backward_Topo_Pars(tree, applied, before));
      tree->two_pass = true;
      Pars(tree);
    } else {
      before = tree->c_pars;
      applied = Run_Round(tree);
    }
  }
}

Retreat Mov_Backward_Topo_Pars(Tree* tree, std::span<Edge* const> applied, int before) {
  Retreat_From_Round(
      tree, applied, [](int) {}, [&] { return Pars(tree) <= before; });
  if (tree->c_pars < before) return RETREAT_GAINED;
  return tree->c_pars == before ? RETREAT_LEVEL : RETREAT_FAILED;
}
