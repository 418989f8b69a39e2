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
  Tazro_Printf(
      "\n. Err: model incompatible with the data type. Please use JC69, K80, F81, HKY, F84, TN93 "
      "or GTR\n"
      "\n. Type any key to exit.\n");
  if (std::getchar() == EOF) Exit("\n");
  Warn_And_Exit("\n");
}

void Check_Settings(Input* io) {
  Optimiz* optim = io->mod->optim;
  Check_Random_Starts(optim);
  Check_Model_Suits_Data(io->mod);
  if (!io->covarion_allowed)
    optim->est_switch_rate = optim->est_cov_alpha = optim->cov_free = false;
}
