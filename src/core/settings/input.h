// The settings of one run: its files, their streams, and the options that are not the model's.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "core/base/files.h"
#include "core/settings/model.h"

enum SeqLayout { SEQ_SEQUENTIAL, SEQ_INTERLEAVED };
enum StartTreeKind { START_TREE_BIONJ, START_TREE_PARS, START_TREE_USER };
enum AlrtKind { ALRT_NONE, ALRT_STAT, ALRT_CHI2, ALRT_MIN_SH_CHI2, ALRT_SH_LIKE };
enum MenuPage { MENU_DATA, MENU_MULTIGENE, MENU_MODEL, MENU_SEARCH, MENU_SUPPORT };

// Where the text that the supports and the best tree of an input tree are to replace begins in each
// of their files, as Output_End gave it; -1 where their text follows what is there.
struct ReplacedText {
  long best_tree = -1;
  long boot_trees = -1;
  long boot_stats = -1;
};

struct Input {
  Model* mod = nullptr;  // made with the record, but released by the caller

  // The sequence file.
  std::string input;
  FILE* seq_stream = nullptr;
  SeqLayout seq_interleaved = SEQ_INTERLEAVED;
  int multiple = 1;            // data sets to read
  bool no_gap = false;         // drop the columns that hold an ambiguous character
  bool merge_patterns = true;  // equal columns become one weighted pattern

  // The starting tree.
  StartTreeKind start_tree_kind = START_TREE_BIONJ;
  std::string inputtree;
  FILE* user_tree_stream = nullptr;
  int n_user_trees = 0;
  std::vector<long> user_tree_offsets;  // where the search for the "(" of each tree begins
  int user_tree_index = 0;              // of the tree that the bootstrap replicates start from
  int next_user_tree = 0;               // that Read_User_Tree reads when it is given no index

  // The output files. A stream is null unless its file was asked for and the analysis has begun.
  std::string best_tree_name;
  FILE* best_tree_stream = nullptr;
  OpenMode best_tree_open_mode = OPEN_WRITE;
  std::string stats_name;
  FILE* stats_stream = nullptr;
  OpenMode stats_open_mode = OPEN_WRITE;
  std::string start_trees_name;
  FILE* start_trees_stream = nullptr;
  std::string boot_trees_name;
  FILE* boot_trees_stream = nullptr;
  std::string boot_stats_name;
  FILE* boot_stats_stream = nullptr;
  ReplacedText replaced;  // set while supports are computed whose text replaces what is there
  std::string trace_name;
  FILE* trace_stream = nullptr;
  std::string site_lk_name;
  FILE* site_lk_stream = nullptr;
  bool write_boot_files = true;
  bool print_trace = false;
  bool print_site_lnl = false;
  bool has_run_id = false;
  std::string run_id;

  // Branch supports.
  AlrtKind alrt_kind = ALRT_SH_LIKE;
  bool random_boot = true;  // every replicate shuffles its sequences
  int collapse_boot = 0;    // accepted, without effect

  int r_seed = -1;  // negative: seed from the clock
  bool quiet = false;
  bool covarion_allowed = false;

  // The state of the menus.
  MenuPage menu_page = MENU_DATA;
  bool menu_ready = false;
  bool multigene_menu = false;
  bool data_set_menu = false;
  int menu_data_set = 0;
  std::string datatype_name = "nucleotides";
};

// A new record with a bare model.
Input* Make_Input();

// Also makes nucleotides the data type of the model.
void Set_Defaults_Input(Input* io);

// Neither closes the streams nor releases the model.
void Free_Input(Input* io);
