/*
 * Prints the summary of the settings, section by section in the order of Print_Settings. The lines
 * of settings go through Print_Setting, which begins a line and leaves it open, so the next output
 * has to start with a line break. A switch that is on does not by itself mean "estimated": the
 * parameter lines also ask Fits_Free_Parameters, and show the value in use if the run fits
 * nothing. The tabs that end the labels line up the values, so a label of another length may need
 * a different number of them.
 */
#include "ui/reports/settings.h"

#include "core/base/console.h"
#include "core/settings/choices.h"
#include "model/substitution/parameters.h"
#include "ui/reports/banners.h"
#include "ui/reports/wording.h"

static void Print_Setting(const char* label, const std::string& value) {
  Tazro_Printf("\n%s. %s %s", ITEM_MARGIN, label, value.c_str());
}

// A bool would also be taken by this overload and print as 0 or 1, so switches are passed through
// Yes_Or_No first.
static void Print_Setting(const char* label, int value) {
  Print_Setting(label, std::to_string(value));
}

// A fixed value shows six decimals, as in 0.500000 for 0.5.
static void Print_Parameter(const char* label, bool estimated, double value) {
  Print_Setting(label, estimated ? "estimated" : Format("%f", value));
}

// One rate class leaves the shape without effect, and so unestimated.
static bool Estimates_Shape(const Model* mod) {
  return Fits_Free_Parameters(mod->optim) && mod->optim->est_alpha && mod->nclasses > 1;
}

// Whether the run fits the model, and that changes a parameter: a switch that is on for a parameter
// that the model lacks, or that has no effect, frees nothing.
static bool Fits_A_Free_Parameter(const Model* mod) {
  return Fits_Free_Parameters(mod->optim) && Has_Free_Parameter(mod);
}

// Frequencies that are to be estimated stay those of the data where the run estimates nothing, and
// given frequencies serve a six-digit model only.
static const char* Nucleotide_Freqs_Name(const Model* mod) {
  const Optimiz* optim = mod->optim;
  // Tested first, so optimising wins over given frequencies: a custom model with both switches on
  // shows "ML" if the run fits parameters, and "empirical" if not.
  if (optim->non_default_freq) return Fits_Free_Parameters(optim) ? "ML" : "empirical";
  return mod->model_code == MODEL_CUSTOM_NT && optim->freq_given ? "user defined" : "empirical";
}

static void Print_Heading() {
  // The dots already end in a line break, so the format adds none after them. Dots and title both
  // fill 97 columns: 33 + 26 + 38, and one blank before 29 + 32 + 35.
  const std::string dots = Padded_Line(33, std::string(26, '.'), 38);
  const std::string title =
      std::string(29, 'o') + "        CURRENT SETTINGS        " + std::string(35, 'o');
  Tazro_Printf("\n\n\n\n\n%s %s\n%s", dots.c_str(), title.c_str(), dots.c_str());
}

static void Print_Data_Settings(const Input* io) {
  Print_Setting("Sequence filename : \t\t\t\t", Basename(io->input));
  Print_Setting("Data type :             \t\t\t", io->mod->datatype == DATATYPE_AA ? "aa" : "dna");
  Print_Setting("Sequence format : \t\t\t\t", Layout_Name(io->seq_interleaved));
  Print_Setting("Number of data sets : \t\t\t", io->multiple);
}

static void Print_Support_Settings(const Input* io) {
  // Indexed by the kind of test, with ALRT_NONE first.
  constexpr const char* TESTS[] = {
      "no", "yes (aLRT statistics)", "yes (Chi2-based parametric branch supports)",
      "yes (Minimum of SH-like and Chi2-based branch supports)", "yes (SH-like branch supports)"};
  const int replicates = io->mod->bootstrap;
  Print_Setting("Nb of bootstrapped data sets : \t\t", replicates);
  // With a bootstrap the line always reads "no", whatever kind of test is set. Without one, it
  // names the test, or is left out if there is none.
  if (replicates > 0 || io->alrt_kind != ALRT_NONE) {
    Print_Setting("Compute approximate likelihood ratio test : \t",
                  TESTS[replicates > 0 ? ALRT_NONE : io->alrt_kind]);
  }
}

// Where the run estimates nothing, the screen shows the values that it uses.
static void Print_Model_Settings(const Model* mod) {
  const Optimiz* optim = mod->optim;
  const bool fits = Fits_Free_Parameters(optim);
  Print_Setting("Model name : \t\t\t\t\t", mod->model_name);
  if (Has_Ts_Tv_Ratio(mod->model_code)) {
    Print_Parameter("Ts/tv ratio : \t\t\t\t", fits && optim->est_kappa, mod->ts_tv_ratio);
  }
  Print_Parameter("Proportion of invariable sites :\t\t", fits && optim->est_pinv, mod->pinv);
  Print_Setting("Number of subst. rate categs : \t\t", mod->nclasses);
  // With one class this prints the value of alpha even if its switch is on, because
  // Estimates_Shape is then false.
  Print_Parameter("Gamma distribution parameter : \t\t", Estimates_Shape(mod), mod->alpha);
  if (mod->nclasses > 1) {
    Print_Setting("'Middle' of each rate class  : \t\t", Gamma_Middle_Name(mod->use_median));
  }
  if (mod->datatype == DATATYPE_AA) {
    Print_Setting("Amino acid equilibrium frequencies : \t\t", Amino_Acid_Freqs_Name(optim));
  } else if (mod->model_code > MODEL_F81) {
    // Reached only by model codes above MODEL_F81, so it depends on the order of the codes; the
    // lower ones get no line for frequencies.
    Print_Setting("Nucleotide equilibrium frequencies : \t\t", Nucleotide_Freqs_Name(mod));
  }
}

static void Print_Search_Settings(const Input* io) {
  const Optimiz* optim = io->mod->optim;
  const std::string start_tree = Start_Tree_Name(io->start_tree_kind, Basename(io->inputtree));
  Print_Setting("Optimise tree topology : \t\t\t", Yes_Or_No(optim->est_topology));
  if (optim->est_topology) {
    Print_Setting("Tree topology search : \t\t\t", Search_Name(optim->search_kind));
    Print_Setting("Starting tree : \t\t\t\t", start_tree);
    Print_Setting("Add random input tree : \t\t\t", Yes_Or_No(optim->rand_start));
    // The number has a meaning only while random starts are on; it may keep an old value when they
    // are off.
    if (optim->rand_start)
      Print_Setting("Number of random starting trees : \t\t", optim->n_rand_starts);
  } else {
    Print_Setting("Evaluted tree : \t\t\t\t", "file \"" + start_tree + "\"");
  }
  // A search fits the lengths of every tree that it tries.
  Print_Setting("Optimise branch lengths : \t\t\t",
                Yes_Or_No(optim->est_topology || optim->est_br_len));
  Print_Setting("Optimise substitution model parameters : \t",
                Yes_Or_No(Fits_A_Free_Parameter(io->mod)));
}

void Print_Settings(const Input* io) {
  Print_Heading();
  Print_Data_Settings(io);
  Print_Support_Settings(io);
  Print_Model_Settings(io->mod);
  Print_Search_Settings(io);
  Print_Setting("Run ID : \t\t\t\t\t", io->has_run_id ? io->run_id : "none");
  // Rule_Line brings its own line break. The first break here closes the line that the run ID left
  // open.
  Tazro_Printf("\n\n%s\n\n", Rule_Line().c_str());
}
