#include "run/command_line.h"

#include <getopt.h>
#include <unistd.h>

#include <cctype>
#include <optional>
#include <vector>

#include "core/base/console.h"
#include "core/base/fatal.h"
#include "core/settings/final_checks.h"
#include "core/settings/run_files.h"
#include "run/options/file_options.h"
#include "run/options/model_options.h"
#include "run/options/plain_options.h"
#include "run/options/search_options.h"
#include "ui/usage.h"

struct Option {
  const char* name;  // null when there is only a letter
  bool takes_value;
  void (*apply)(Input* io, const std::string& value);
  char letter = '\0';
};

constexpr bool VALUE = true, FLAG = false;

// A long option is known to getopt_long by its place in this table.
constexpr Option OPTIONS[] = {
    {"n_rgrft", VALUE, Store_Integer<&Optimiz::n_rgrft>},
    {"n_globl", VALUE, Store_Integer<&Optimiz::n_globl>},
    {"max_dist", VALUE, Store_Integer<&Optimiz::max_dist>},
    {"n_optim", VALUE, Store_Integer<&Optimiz::n_optim>},
    {"n_best", VALUE, Store_Integer<&Optimiz::n_best>},
    {"model", VALUE, Option_Model, 'm'},
    {"search", VALUE, Option_Search, 's'},
    {"datatype", VALUE, Option_Datatype, 'd'},
    {"multiple", VALUE, Option_Multiple, 'n'},
    {"input", VALUE, Option_Input, 'i'},
    {"bootstrap", VALUE, Option_Bootstrap, 'b'},
    {"ts/tv", VALUE, Option_Ts_Tv, 't'},
    {"nclasses", VALUE, Option_Classes, 'c'},
    {"pinv", VALUE, Option_Pinv, 'v'},
    {"alpha", VALUE, Option_Alpha, 'a'},
    {"inputtree", VALUE, Option_Input_Tree, 'u'},
    {"min_diff_lk_local", VALUE, Option_Local_Tolerance},
    {"min_diff_lk_global", VALUE, Option_Global_Tolerance},
    {"varek_spr", FLAG, Option_Varek_Spr},
    {"brent_it_max", VALUE, Store_Integer<&Optimiz::brent_it_max>},
    {"rand_start", FLAG, Store<&Optimiz::rand_start, true>},
    {"n_rand_starts", VALUE, Option_Random_Starts},
    {"sequential", FLAG, Store<&Input::seq_interleaved, SEQ_SEQUENTIAL>, 'q'},
    {"inside_opt", FLAG, Store<&Optimiz::inside_opt, true>},
    {"p_moves", VALUE, Store_Real<&Optimiz::p_moves>},
    {"fast_nni", FLAG, Store<&Optimiz::fast_nni, true>},
    {"g_pars", FLAG, Store<&Optimiz::g_pars, true>},
    {"r_seed", VALUE, Store_Integer<&Input::r_seed>},
    {"collapse_boot", VALUE, Store_Integer<&Input::collapse_boot>},
    {"random_boot", VALUE, Store_Integer<&Input::random_boot>},
    {"print_trace", FLAG, Store<&Input::print_trace, true>},
    {"print_site_lnl", FLAG, Store<&Input::print_site_lnl, true>},
    {"cov", FLAG, Ignore},
    {"cov_delta", VALUE, Ignore},
    {"cov_alpha", VALUE, Ignore},
    {"cov_ncats", VALUE, Ignore},
    {"ps", FLAG, Ignore},
    {"cov_free", FLAG, Store<&Optimiz::cov_free, true>},
    {"no_gap", FLAG, Store<&Input::no_gap, true>},
    {"n_rr_branch", VALUE, Option_Branch_Classes},
    {"append", FLAG, Option_Append},
    {"no_five_branch", FLAG, Store<&Optimiz::five_branch_check, false>},
    {"pars_thresh", VALUE, Store_Integer<&Optimiz::pars_thresh>},
    {"min_diff_lk_move", VALUE, Option_Move_Tolerance},
    {"hybrid", FLAG, Store<&Optimiz::hybrid, 0>},
    {"use_median", FLAG, Store<&Model::use_median, GAMMA_MEDIAN>},
    {"run_id", VALUE, Option_Run_Id},
    {"pars", FLAG, Option_Parsimony_Start, 'p'},
    {"quiet", FLAG, Store<&Input::quiet, true>},
    {nullptr, VALUE, Option_Frequencies, 'f'},
    {nullptr, VALUE, Option_Optimise, 'o'},
};
static_assert(std::size(OPTIONS) < '?', "a place in the table would be taken for a character");

// The letters that are here but not in the table show the usage text.
constexpr char SHORT_OPTIONS[] = "qi:d:m:b:n:t:f:zk:v:c:a:u:ho:s:x:g:l:ep";

static std::vector<option> Long_Options() {
  std::vector<option> table;
  for (int place = 0; OPTIONS[place].name; ++place) {
    const Option& entry = OPTIONS[place];
    table.push_back(
        {entry.name, entry.takes_value ? required_argument : no_argument, nullptr, place});
  }
  table.push_back({});
  return table;
}

[[noreturn]] static void Refuse_Unknown_Option(unsigned char character) {
  Warn_And_Exit(std::isprint(character)
                    ? Format("\n. Unknown option `-%c'.\n", character)
                    : Format("\n. Unknown option character `\\x%x'.\n", character));
}

// The entry for a code from getopt_long, a place in the table or a letter; null for none.
static const Option* Entry_For(int code) {
  if (code >= 0 && code < std::ssize(OPTIONS)) return &OPTIONS[code];
  for (const Option& entry : OPTIONS) {
    if (entry.letter == code) return &entry;
  }
  return nullptr;
}

static const Option& Option_For(int code) {
  if (code == '?') Refuse_Unknown_Option(optopt);
  const Option* entry = Entry_For(code);
  if (!entry) Usage();
  return *entry;
}

// Calls `use` with the code and the value of each option in turn. getopt_long reports an option
// that it does not know on standard error unless `report_unknown` is false.
template <typename Use>
static void For_Each_Option(int argc, char** argv, bool report_unknown, const Use& use) {
  const std::vector<option> long_options = Long_Options();
  optind = 0;  // makes getopt_long forget any earlier command line
  opterr = report_unknown;
  for (int code;
       (code = getopt_long(argc, argv, SHORT_OPTIONS, long_options.data(), nullptr)) != -1;) {
    use(code, optarg ? optarg : "");
  }
}

void Parse_Options(Input* io, int argc, char** argv) {
  For_Each_Option(argc, argv, !Is_Barred(STDERR_FILENO), [&](int code, const std::string& value) {
    const Option& entry = Option_For(code);
    entry.apply(io, entry.takes_value ? value : "");
  });
}

// Which of the files that the options name the run will write is known only once all of them are
// read; a refusal before then keeps off the console where it is any file that the run may read or
// write. The console holds its text till then, unless it is none of them.
static void Guard_Console(int argc, char** argv) {
  std::vector<char*> words(argv, argv + argc);  // which getopt_long reorders
  words.push_back(nullptr);
  // Every file that -i or -u names is opened as its option is read, not only the last one.
  std::vector<std::string> opened;
  std::string input;
  std::optional<std::string> run_id;
  For_Each_Option(argc, words.data(), false, [&](int code, const std::string& value) {
    const Option* entry = Entry_For(code);
    if (!entry) return;
    if (entry->apply == Option_Input || entry->apply == Option_Input_Tree) opened.push_back(value);
    if (entry->apply == Option_Input) input = value;
    if (entry->apply == Option_Run_Id) run_id = value;
  });
  bool on_files = !input.empty() && Bar_Console_On_Outputs_Of(input, run_id);
  for (const std::string& name : opened) on_files = Bar_Console_On(name) || on_files;
  if (!on_files) Release_Console();
}

void Read_Command_Line(Input* io, int argc, char** argv) {
  Guard_Console(argc, argv);
  Parse_Options(io, argc, argv);
  // Every input has been found to be none of the console, and the outputs are known.
  Bar_Console_On_Outputs(io);
  Check_Settings(io);
  if (!io->seq_stream) Warn_And_Exit("\n. Err: no sequence file was given (option '-i').\n");
  Name_Output_Files(io);
}
