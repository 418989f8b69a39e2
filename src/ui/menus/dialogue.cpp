/*
 * Runs the whole question-and-answer setup. The sequence file comes first, because the output
 * names are derived once it is known; then pages are shown one after another, with io->menu_page
 * saying which is next and io->menu_ready ending the loop. What depends on the final choices is
 * done after the loop: the tree file, the checks and the naming of the outputs.
 */
#include "ui/menus/dialogue.h"

#include "core/base/console.h"
#include "core/base/fatal.h"
#include "core/settings/choices.h"
#include "core/settings/final_checks.h"
#include "core/settings/run_files.h"
#include "ui/menus/data_page.h"
#include "ui/menus/model_page.h"
#include "ui/menus/page.h"
#include "ui/menus/prompts.h"
#include "ui/menus/search_page.h"
#include "ui/menus/support_page.h"

static OpenMode Ask_Replace_Or_Append(const std::string& name) {
  Tazro_Printf("\n\n. A file '%s' already exists\n. Do you want to Replace it or Append to it ? ",
               name.c_str());
  for (int refused = 0;; ++refused) {
    const char key = Read_Key("\n. Please type R or A > ", 'R');
    // The limit keeps an input that never yields R or A from holding the loop for ever.
    if (refused == MAX_REFUSALS) Exit("\n");
    if (key == 'R') return OPEN_WRITE;
    if (key == 'A') return OPEN_APPEND;
  }
}

static OpenMode Choose_Open_Mode(const std::string& name) {
  return Filexists(name) ? Ask_Replace_Or_Append(name) : OPEN_WRITE;
}

static void Visit_Page(Input* io) {
  switch (io->menu_page) {
    case MENU_DATA: Launch_Interface_Data_Type(io); break;
    // No page is shown here; the next turn of the loop opens the model page.
    case MENU_MULTIGENE: io->menu_page = MENU_MODEL; break;
    case MENU_MODEL: Launch_Interface_Model(io); break;
    case MENU_SEARCH: Launch_Interface_Topo_Search(io); break;
    case MENU_SUPPORT: Launch_Interface_Branch_Support(io); break;
    default: Internal_Exit({"interface", 59});
  }
}

void Launch_Interface(Input* io) {
  Launch_Interface_Input(io);
  // Cleared first, so that at least one page is shown.
  io->menu_ready = false;
  while (!io->menu_ready) Visit_Page(io);
  // The outputs have their names now; no more goes to a console stream that is one of them.
  Keep_Console_Off_Outputs(io);
  // The kind of starting tree can change while the pages are open, so the file name is asked for
  // once they are closed.
  if (io->start_tree_kind == START_TREE_USER) {
    io->inputtree = Getstring_Stdin("\n. Enter the name of the input tree file > ");
    Open_User_Tree_File(io);
  }
  Check_Settings(io);
  // Worked out after the checks, so that the flag reflects the settings the run will use.
  io->mod->optim->est_any_param = Estimates_A_Parameter(io->mod->optim);
  Name_Output_Files(io);
}

void Launch_Interface_Input(Input* io) {
  Begin_Screen();
  io->input = Getstring_Stdin("\n. Enter the sequence file name > ");
  Open_Sequence_File(io);
  // Just the mode is chosen here, for a file that may hold earlier results; a name not yet in use
  // needs no question.
  io->stats_open_mode = Choose_Open_Mode(Output_Name(io, STATS_SUFFIX));
  io->best_tree_open_mode = Choose_Open_Mode(Output_Name(io, BEST_TREE_SUFFIX));
}

void Launch_Interface_Multigene() {}
