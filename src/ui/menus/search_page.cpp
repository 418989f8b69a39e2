/*
 * Shows the tree search settings and changes them by one key at a time. The est_topology switch
 * decides between two lists of items: those of a search, or those of a tree whose topology stays
 * fixed. Launch_Interface_Topo_Search prints the page, lets Ask_Page_Key handle navigation, and
 * edits the Input and its Optimiz directly. The name tables and the NEXT tables are indexed by the
 * enum values, so a new or moved value needs all of them changed together.
 */
#include "ui/menus/search_page.h"

#include "ui/menus/page.h"
#include "ui/menus/prompts.h"
#include "ui/reports/wording.h"

constexpr PageTitle TITLE = {
    .text = "Menu : Tree Searching", .indent = 36, .width = 97, .dots_width = 95};
constexpr const char* START_TREES[] = {"BioNJ", "parsimony", "user tree"};

static void Print_Search_Items(const Input* io) {
  constexpr const char* SEARCHES[] = {"NNI moves (fast, approximate)", "SPR moves (slow, accurate)",
                                      "Best of NNI and SPR "};
  const Optimiz* optim = io->mod->optim;
  Print_Item("[U] ........ Starting tree (BioNJ/parsimony/user tree)",
             START_TREES[io->start_tree_kind]);
  Print_Item("[S] .................. Tree topology search operations",
             SEARCHES[optim->search_kind]);
  // Step_Search turns random starts off at each step, so a search by NNI has none to list.
  if (optim->search_kind == SEARCH_NNI) return;
  Print_Item("[R] ........................ Add random starting trees",
             Yes_Or_No(optim->rand_start));
  if (!optim->rand_start) return;
  Print_Item("[N] .................. Number of random starting trees",
             std::to_string(optim->n_rand_starts));
}

static void Print_Fixed_Topology_Items(const Input* io) {
  Print_Item("[U] ..................... Input tree (BioNJ/user tree)",
             START_TREES[io->start_tree_kind]);
  Print_Item("[L] .......................... Optimise branch lengths",
             Yes_Or_No(io->mod->optim->est_br_len));
}

static void Print_Page(const Input* io) {
  const bool searching = io->mod->optim->est_topology;
  Begin_Screen();
  Print_Page_Head(TITLE);
  Print_Item("[O] ........................... Optimise tree topology", Yes_Or_No(searching));
  if (searching) {
    Print_Search_Items(io);
  } else {
    Print_Fixed_Topology_Items(io);
  }
}

static void Step_Start_Tree(Input* io) {
  // Each entry is the kind that follows its index: BioNJ, parsimony, user tree, then BioNJ again.
  constexpr StartTreeKind NEXT[] = {START_TREE_PARS, START_TREE_USER, START_TREE_BIONJ};
  io->start_tree_kind = NEXT[io->start_tree_kind];
}

static void Step_Search(Optimiz* optim) {
  constexpr SearchKind NEXT[] = {SEARCH_SPR, SEARCH_BEST, SEARCH_NNI};
  optim->search_kind = NEXT[optim->search_kind];
  // Random starts do not carry over to the next kind of search: five starts chosen under SPR are
  // dropped on the step to the best of both.
  optim->n_rand_starts = 1;
  optim->rand_start = false;
  optim->double_tip_lk = false;
}

static void Switch_Random_Starts(Input* io) {
  constexpr int USUAL_STARTS = 5;
  Optimiz* optim = io->mod->optim;
  optim->rand_start = !optim->rand_start;
  if (!optim->rand_start) return;
  // Turning random starts on sets 5 again, even if 'N' gave another number before. It also closes
  // the user tree file and sets the count of user trees to one.
  optim->n_rand_starts = USUAL_STARTS;
  Close_File(io->user_tree_stream);
  io->n_user_trees = 1;
}

static void Ask_Random_Start_Count(Input* io) {
  constexpr Refusal REFUSAL = {
      "\n. The number of starting trees must be a positive integer\n",
      "\n. Err : the number of starting trees must be a positive integer\n"};
  io->mod->optim->n_rand_starts =
      Ask_Positive_Integer("\n. Enter your number of starting trees > ", REFUSAL);
  io->n_user_trees = 1;
}

static void Switch_Branch_Lengths(Optimiz* optim) {
  // Has effect only while the topology is fixed, which is when the page lists 'L'.
  if (!optim->est_topology) optim->est_br_len = !optim->est_br_len;
}

void Launch_Interface_Topo_Search(Input* io) {
  Optimiz* optim = io->mod->optim;
  Print_Page(io);
  switch (Ask_Page_Key(io, MENU_MODEL, MENU_SUPPORT)) {
    case 'O': optim->est_topology = !optim->est_topology; break;
    case 'U': Step_Start_Tree(io); break;
    case 'S': Step_Search(optim); break;
    case 'R': Switch_Random_Starts(io); break;
    case 'N': Ask_Random_Start_Count(io); break;
    case 'L': Switch_Branch_Lengths(optim); break;
  }
}
