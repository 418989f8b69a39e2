#include "run/memory_estimate.h"

#include "core/base/console.h"
#include "core/base/fatal.h"

constexpr double ASK_ABOVE_MB = 256;
constexpr double WARN_ABOVE_MB = 100;

static double Estimated_Megabytes(const Tree* tree) {
  const int64_t n = tree->n_taxa, patterns = tree->n_patterns;
  const int64_t states = tree->mod->n_states, classes = tree->mod->nclasses;
  const int64_t edges = 2 * n - 3, sides = 2 * edges, internal_sides = 3 * (n - 2);
  const int64_t matrices = 8 * states * states * classes * edges;
  const int64_t parsimony = 16 * patterns * edges + 6 * states * patterns * sides;
  const int64_t partials = 8 * patterns * internal_sides * (1 + states * classes);
  return static_cast<double>(matrices + parsimony + partials) / 1e6;
}

static void Ask_To_Continue() {
  if (Read_Key("\n. Do you really want to continue ? [Y/n] ", 'Y') == 'N') Warn_And_Exit("\n\n");
}

void Check_Memory_Amount(const Tree* tree) {
  const double megabytes = Estimated_Megabytes(tree);
  const bool quiet = tree->options->quiet;
  if (megabytes > ASK_ABOVE_MB) {
    Tazro_Printf("\n. WARNING: this analysis requires at least %.0f Mo of memory space.\n",
                 megabytes);
    if (!quiet) Ask_To_Continue();
  } else if (quiet) {
    return;
  } else if (megabytes > WARN_ABOVE_MB) {
    Tazro_Printf("\n. WARNING: this analysis will use at least %.0f Mo of memory space...\n",
                 megabytes);
  } else {
    Tazro_Printf("\n. This analysis requires at least %.0f Mo of memory space.\n", megabytes);
  }
}
