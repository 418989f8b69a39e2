/*
 * Sets the search strategy, what is optimised, the starting trees, the tolerances and the branch
 * supports. Most of it goes to the Optimiz record, while the start tree and the kind of aLRT
 * belong to the Input and the number of replicates to the Model. Several options touch the same
 * fields, so the order in which they are applied can matter.
 */
#include "run/options/search_options.h"

#include <algorithm>

#include "core/base/console.h"
#include "core/base/fatal.h"
#include "core/base/numbers.h"

// Below this, rounding alone would pass for a gain or a loss of likelihood: loops would run on and
// the consistency checks would fail.
constexpr double FINEST_GLOBAL_TOLERANCE = 1e-8;

// The local one also compares sums taken at different edges. Where the model all but forbids a
// change that the data show, those agree to fewer digits.
constexpr double FINEST_LOCAL_TOLERANCE = 1e-5;

// Derives double_tip_lk from no_varek_spr. Option_Varek_Spr sets both fields in the same relation,
// so its choice holds whether it comes before or after the search option.
static void Choose_Spr_Based_Search(Optimiz* optim, SearchKind kind) {
  optim->search_kind = kind;
  optim->double_tip_lk = !optim->no_varek_spr;
}

// Text that does not parse counts as 0 and is refused. A positive value below the finest is raised
// without a message: a global tolerance of 1e-12 becomes 1e-8.
static double Tolerance_Or_Refuse(const std::string& value, const char* name, double finest) {
  const double tolerance = Parse_Real(value).value_or(0);
  if (tolerance <= 0) Warn_And_Exit(Format("\n. %s must be a double greater than 0.\n", name));
  return std::max(tolerance, finest);
}

void Option_Search(Input* io, const std::string& value) {
  Optimiz* optim = io->mod->optim;
  if (value == "spr" || value == "SPR") {
    Choose_Spr_Based_Search(optim, SEARCH_SPR);
  } else if (value == "best" || value == "BEST") {
    Choose_Spr_Based_Search(optim, SEARCH_BEST);
  } else if (value == "nni" || value == "NNI") {
    optim->search_kind = SEARCH_NNI;
    // Choosing NNI cancels random starts asked for earlier.
    optim->rand_start = false;
  }
}

void Option_Optimise(Input* io, const std::string& value) {
  // Optimising the topology implies optimising the lengths: "tl" sets both flags, "l" only the
  // lengths, and "r" or "n" neither. A lone "t" has a refusal of its own.
  const bool topology = value == "tlr" || value == "tl";
  const bool lengths = topology || value == "lr" || value == "l";
  if (value == "t") {
    Warn_And_Exit("\n. You can't optimize the topology without adjusting branch length too...\n");
  }
  if (!lengths && value != "r" && value != "n" && value != "none") {
    Warn_And_Exit(
        "\n. The optimization parameter must be 'tlr' or 'tl' or 'lr' or 'l' or 'r' or ''.");
  }
  io->mod->optim->est_topology = topology;
  io->mod->optim->est_br_len = lengths;
}

void Option_Parsimony_Start(Input* io, const std::string&) {
  if (io->start_tree_kind != START_TREE_USER) io->start_tree_kind = START_TREE_PARS;
}

void Option_Random_Starts(Input* io, const std::string& value) {
  Optimiz* optim = io->mod->optim;
  optim->rand_start = true;
  optim->n_rand_starts = Parse_Integer(value).value_or(0);
  if (optim->n_rand_starts < 1) Exit("\n. Nunmber of random starting trees must be > 0.\n\n");
}

void Option_Varek_Spr(Input* io, const std::string&) {
  io->mod->optim->no_varek_spr = false;
  io->mod->optim->double_tip_lk = true;
}

void Option_Local_Tolerance(Input* io, const std::string& value) {
  io->mod->optim->min_diff_lk_local =
      Tolerance_Or_Refuse(value, "Min_diff_lk_local", FINEST_LOCAL_TOLERANCE);
}

void Option_Global_Tolerance(Input* io, const std::string& value) {
  io->mod->optim->min_diff_lk_global =
      Tolerance_Or_Refuse(value, "Min_diff_lk_global", FINEST_GLOBAL_TOLERANCE);
}

void Option_Move_Tolerance(Input* io, const std::string& value) {
  const std::optional<double> gain = Parse_Real(value);
  if (!gain || *gain < 0) Warn_And_Exit("\n. Min_diff_lk_move must be a double greater than 0.\n");
  io->mod->optim->min_diff_lk_move = *gain;
}

void Option_Bootstrap(Input* io, const std::string& value) {
  const std::optional<int> number = Parse_Integer(value);
  if (!number || *number < -ALRT_SH_LIKE) {
    Warn_And_Exit(
        "\n. Branch test value must be a positive integer for bootstrap, or between -1 and -4 for "
        "aLRT branch test\n");
  }
  // One number carries two settings, split by its sign: 100 gives 100 replicates and an alrt_kind
  // of 0, while -2 gives no replicates and an alrt_kind of 2. At most one of them is ever above 0.
  io->mod->bootstrap = std::max(*number, 0);
  io->alrt_kind = static_cast<AlrtKind>(std::max(-*number, 0));
  // Without replicates the bootstrap files are not asked for, and several data sets are no
  // obstacle.
  if (io->mod->bootstrap == 0) return;
  if (io->multiple > 1)
    Warn_And_Exit("\n. Bootstrap option is not allowed with multiple data sets\n");
  io->write_boot_files = true;
}
