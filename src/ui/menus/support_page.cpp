/*
 * Lets the user choose how branches are supported: by bootstrap, by an approximate likelihood
 * ratio test, or not at all. The two exclude each other, so Step_Alrt_Kind sets the replicates to
 * zero and Switch_Bootstrap clears the test before it asks for a number. Zero replicates means
 * that the bootstrap is off.
 */
#include "ui/menus/support_page.h"

#include "core/base/console.h"
#include "core/base/fatal.h"
#include "ui/menus/page.h"
#include "ui/menus/prompts.h"

constexpr PageTitle TITLE = {.text = "Menu : Branch Support", .indent = 35, .width = 99};

// 0 gives "no", 1 gives "yes (1 replicate)" and 100 gives "yes (100 replicates)".
static std::string Replicates_Text(int replicates) {
  if (replicates < 1) return "no";
  return Format("yes (%d replicate%s)", replicates, replicates == 1 ? "" : "s");
}

static void Print_Page(const Input* io) {
  constexpr const char* TESTS[] = {"no", "yes / aLRT statistics", "yes / Chi2-based supports",
                                   "yes / min of SH-like & Chi2-based supports",
                                   "yes / SH-like supports"};
  Begin_Screen();
  Print_Page_Head(TITLE);
  Print_Item("[B] ................ Non parametric bootstrap analysis",
             Replicates_Text(io->mod->bootstrap));
  Print_Item("[A] ................ Approximate likelihood ratio test", TESTS[io->alrt_kind]);
}

// The minimum of the SH-like and the chi-square support is offered on the command line only.
static void Step_Alrt_Kind(Input* io) {
  constexpr AlrtKind NEXT[] = {ALRT_STAT, ALRT_CHI2, ALRT_SH_LIKE, ALRT_SH_LIKE, ALRT_NONE};
  io->mod->bootstrap = 0;
  // A kind set to the minimum of both supports still has an entry, and steps on to the SH-like
  // supports.
  io->alrt_kind = NEXT[io->alrt_kind];
}

// The files are left alone until the run starts: they may hold the results of an earlier one.
static void Ask_For_Boot_Files(Input* io) {
  const char key = Read_Key(Format("\n. Print bootstrap trees (and statistics) ? (%s) > ",
                                   io->write_boot_files ? "Y/n" : "y/N"));
  // Any other key keeps the present choice, which the prompt shows as the capital letter.
  if (key == 'Y' || key == 'N') io->write_boot_files = key == 'Y';
}

static void Switch_Bootstrap(Input* io) {
  constexpr Refusal REFUSAL = {"\n. The number of replicates must be a positive integer",
                               "\n. Err : the number of replicates must be a positive integer\n"};
  if (io->mod->bootstrap > 0) {
    io->mod->bootstrap = 0;
    return;
  }
  io->alrt_kind = ALRT_NONE;
  // Tested only when the bootstrap is being turned on; turning it off has returned above.
  if (io->multiple > 1)
    Warn_And_Exit("\n. Bootstrap option is not allowed with multiple data sets.\n");
  io->mod->bootstrap = Ask_Positive_Integer("\n. Number of replicates > ", REFUSAL);
  Ask_For_Boot_Files(io);
}

void Launch_Interface_Branch_Support(Input* io) {
  Print_Page(io);
  // The pages form a ring: '+' leads from here back to the data page.
  switch (Ask_Page_Key(io, MENU_SEARCH, MENU_DATA, "\n")) {
    case 'A': Step_Alrt_Kind(io); break;
    case 'B': Switch_Bootstrap(io); break;
  }
}
