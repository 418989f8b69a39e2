#include <cstdlib>

#include "core/base/console.h"
#include "core/base/memory.h"
#include "core/settings/run_files.h"
#include "model/kernels/kernels.h"
#include "run/data_sets.h"
#include "run/start_up.h"
#include "ui/reports/banners.h"

static void Seed_Generator(int seed) {
  std::srand(static_cast<unsigned>(seed < 0 ? std::time(nullptr) : seed));
  std::rand();  // the first draws of nearby seeds can be alike
}

int main(int argc, char** argv) {
  Install_Low_Memory_Handler();
  Hold_Console();  // till the run knows that the console is none of its files
  Input* io = Get_Input(argc, argv);
  Flush_Denormals_To_Zero();
  Seed_Generator(io->r_seed);
  Make_Model_Complete(io->mod);

  Run run;
  run.io = io;
  Analyse_Data_Sets(run);
  if (io->mod->optim->n_rand_starts > 1) {
    Tazro_Printf("\n\n. Best log likelihood : %f\n", run.best.lnL);
  }

  Close_Files(io);
  Free_Model(io->mod);
  Free_Input(io);
  Print_Time_Info(run.start_time, std::time(nullptr));
}
