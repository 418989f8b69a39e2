/*
 * Shows the current data settings and applies one keystroke to them. The page keeps nothing of its
 * own: values are read from the Input and written back to it, and Launch_Interface calls again for
 * as long as the menu stays open, which redraws the page with the change. Moving to another page
 * goes through Ask_Page_Key, which is given both neighbours.
 */
#include "ui/menus/data_page.h"

#include "core/base/console.h"
#include "core/base/fatal.h"
#include "model/substitution/model_table.h"
#include "ui/menus/page.h"
#include "ui/menus/prompts.h"
#include "ui/reports/banners.h"
#include "ui/reports/wording.h"

constexpr PageTitle TITLE = {.text = "Menu : Input Data", .indent = 36, .width = 100};

static void Print_Page(const Input* io) {
  Begin_Screen();
  // The number matters when the menu is shown for one data set among several.
  if (io->data_set_menu) Print_Data_Set_Number(io, stdout);
  Print_Page_Head(TITLE);
  // Any data type other than amino acids is shown as DNA.
  Print_Item("[D] ............................... Data type (DNA/AA)",
             io->mod->datatype == DATATYPE_AA ? "AA" : "DNA");
  Print_Item("[I] ...... Input sequences interleaved (or sequential)",
             Layout_Name(io->seq_interleaved));
  Print_Item("[M] ....................... Analyze multiple data sets",
             io->multiple > 1 ? Format("yes (%d sets)", io->multiple) : "no");
  Print_Item("[R] ........................................... Run ID",
             io->has_run_id ? io->run_id : "none");
}

static void Switch_Datatype(Model* mod) {
  // Anything that is not nucleotide switches to nucleotide, so repeated presses alternate between
  // the two.
  Select_Datatype(mod, mod->datatype == DATATYPE_NT ? DATATYPE_AA : DATATYPE_NT);
}

static void Switch_Layout(Input* io) {
  io->seq_interleaved = io->seq_interleaved == SEQ_INTERLEAVED ? SEQ_SEQUENTIAL : SEQ_INTERLEAVED;
}

static void Ask_Data_Set_Count(Input* io) {
  constexpr Refusal REFUSAL = {"\n. The number of data sets must be a positive integer",
                               "\n. Err : The number of data sets must be a positive integer"};
  io->multiple = Ask_Positive_Integer("\n. How many data sets > ", REFUSAL);
  // The conflict ends the run instead of asking again. It needs both counts above 1, so a single
  // data set goes with any number of bootstrap replicates.
  if (io->mod->bootstrap > 1 && io->multiple > 1) {
    Warn_And_Exit("\n. Bootstrap option is not allowed with multiple data sets !\n", "");
  }
}

static void Switch_Run_Id(Input* io) {
  constexpr Refusal REFUSAL = {"\n. The run ID is too long\n",
                               "\n. Err : the run ID is too long\n"};
  io->has_run_id = !io->has_run_id;
  io->run_id = Insist_On(Getstring_Stdin("\n. Enter a run ID (any string of characters) > "),
                         REFUSAL, [](const std::string&) { return true; });
}

void Launch_Interface_Data_Type(Input* io) {
  Print_Page(io);
  const MenuPage previous = io->data_set_menu ? MENU_MODEL : MENU_SUPPORT;
  // The multigene page has no settings, and Visit_Page sends it straight on to the model page, so
  // both choices end there.
  const MenuPage next = io->multigene_menu ? MENU_MULTIGENE : MENU_MODEL;
  // A key without a case here leaves the settings as they are.
  switch (Ask_Page_Key(io, previous, next)) {
    case 'D': Switch_Datatype(io->mod); break;
    case 'I': Switch_Layout(io); break;
    case 'M': Ask_Data_Set_Count(io); break;
    case 'R': Switch_Run_Id(io); break;
  }
}
