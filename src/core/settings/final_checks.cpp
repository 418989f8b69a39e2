/*
 * Refuses contradictory settings first, then clears switches that have no meaning for the chosen
 * model or search. The refusals never return, so the clearing sees only settings that passed.
 */
#include "core/settings/final_checks.h"

#include "core/base/console.h"
#include "core/base/fatal.h"

static void Check_Random_Starts(const Optimiz* optim) {
  if (optim->rand_start && optim->search_kind == SEARCH_NNI && optim->n_rand_starts != 0) {
    Warn_And_Exit(
        "\n. The random starting tree option is only compatible with SPR based search options.\n");
  }
}

static void Check_Model_Suits_Data(const Model* mod) {
  if (Datatype_Of(mod->model_code) == mod->datatype) return;
  if (mod->datatype == DATATYPE_AA) {
    Warn_And_Exit(
        "\n. Err: model incompatible with the data type. Please use LG, Dayhoff, JTT, MtREV, WAG, "
        "DCMut, RtREV, CpREV, VT, Blosum62, MtMam, MtArt, HIVw or HIVb.\n");
  }
  // Reached for data other than amino acids. A key press leads on to Warn_And_Exit, while an
  // unseen console or the end of the input ends the run at once, as no key can come.
  Tazro_Printf(
      "\n. Err: model incompatible with the data type. Please use JC69, K80, F81, HKY, F84, TN93 "
      "or GTR\n"
      "\n. Type any key to exit.\n");
  if (!Console_Is_Seen() || Read_Any_Key() == EOF) Exit("\n");
  Warn_And_Exit("\n");
}

static void Switch_Off_What_Does_Not_Apply(Input* io) {
  Optimiz* optim = io->mod->optim;
  if (!optim->est_topology) optim->rand_start = false;
  if (!Has_Ts_Tv_Ratio(io->mod->model_code)) optim->est_kappa = false;
  if (io->mod->model_code != MODEL_TN93) optim->est_lambda = false;
  if (!io->covarion_allowed)
    optim->est_switch_rate = optim->est_cov_alpha = optim->cov_free = false;
}

// The order matters: random starts with NNI are refused even when the topology is fixed, because
// rand_start is cleared only afterwards.
void Check_Settings(Input* io) {
  Check_Random_Starts(io->mod->optim);
  Check_Model_Suits_Data(io->mod);
  Switch_Off_What_Does_Not_Apply(io);
}
