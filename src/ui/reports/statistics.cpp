/*
 * Writes the text section that describes one finished tree search. Print_Fp_Out calls the static
 * helpers in the order in which their parts appear: origin, method, scores, parameters, kind of
 * branch support and time used. Most items open with their own line breaks and bullet instead of
 * ending with them, so a new item should do the same to stay separated. Two helpers change what
 * they report on before printing it: Print_Scores refreshes the unconstrained likelihood of the
 * tree, and Print_Relative_Rates refreshes the rates of the model, which is why they take
 * non-const pointers.
 */
#include "ui/reports/statistics.h"

#include <string>

#include "core/alignment/states.h"
#include "core/base/console.h"
#include "model/likelihood/likelihood.h"
#include "model/substitution/rate_matrices.h"
#include "ui/reports/banners.h"
#include "ui/reports/wording.h"

static void Print_Origin(FILE* stream, const Input* io, int data_set, int start_index,
                         int tree_index) {
  Tazro_Fprintf(stream, "\n\n. Sequence filename: \t\t\t%s", Basename(io->input).c_str());
  Tazro_Fprintf(stream, "\n\n. Data set: \t\t\t\t#%d", data_set);
  // Random starts take precedence over user trees, and the two are numbered by different indices.
  // Both count from 0 and are shown from 1, so start_index 0 prints as "#1". A single start from
  // one tree gets neither line.
  if (io->mod->optim->rand_start) {
    Tazro_Fprintf(stream, "\n\n. Random init tree: \t\t\t#%d", start_index + 1);
  } else if (io->n_user_trees > 1) {
    Tazro_Fprintf(stream, "\n\n. Starting tree number: \t\t\t#%d", tree_index + 1);
  }
}

static void Print_Method(FILE* stream, const Tree* tree, const Input* io) {
  const Optimiz* optim = io->mod->optim;
  if (optim->est_topology) {
    Tazro_Fprintf(stream, "\n\n. Tree topology search : \t\t%s", Search_Name(optim->search_kind));
  } else {
    Tazro_Fprintf(stream, "\n\n. Tree topology: \t\t\tfixed");
  }
  // A start from a user tree is reported by its file even when rand_start is set; the setting
  // alone does not make the tree count as random.
  const bool random = optim->rand_start && io->start_tree_kind != START_TREE_USER;
  Tazro_Fprintf(
      stream, "\n\n. Initial tree: \t\t\t%s",
      random ? "random tree" : Start_Tree_Name(io->start_tree_kind, io->inputtree).c_str());
  // The residue type is read from the model of the tree, and the model name from the model of the
  // input settings, so both records must describe the same analysis.
  Tazro_Fprintf(stream, "\n\n. Model of %s substitution: \t%s", Residues_Name(tree->mod->datatype),
                io->mod->model_name.c_str());
}

static void Print_Scores(FILE* stream, Tree* tree) {
  // Has to come before the prints, since it fills in the unconstrained_lnL shown below. The other
  // scores are printed as the tree holds them and are not recomputed here.
  Unconstraint_Lk(tree);
  Tazro_Fprintf(stream, "\n\n. Number of taxa: \t\t\t%d", tree->n_taxa);
  Tazro_Fprintf(stream, "\n\n. Log-likelihood: \t\t\t%.5f", tree->c_lnL);
  Tazro_Fprintf(stream, "\n\n. Unconstrained likelihood: \t\t%.5f", tree->unconstrained_lnL);
  Tazro_Fprintf(stream, "\n\n. Parsimony: \t\t\t\t%d", tree->c_pars);
  Tazro_Fprintf(stream, "\n\n. Tree size: \t\t\t\t%.5f", tree->tree_size);
}

static void Print_Site_Rates(FILE* stream, const Model* mod) {
  Tazro_Fprintf(stream, "\n\n. Discrete gamma model: \t\t%s", mod->nclasses > 1 ? "Yes" : "No");
  // With a single class the gamma line says "No" and the shape parameter is left out, because one
  // class has no spread of rates for it to describe.
  if (mod->nclasses > 1) {
    Tazro_Fprintf(stream, "\n  - Number of categories: \t\t%d", mod->nclasses);
    Tazro_Fprintf(stream, "\n  - Gamma shape parameter: \t\t%.3f", mod->alpha);
  }
  if (mod->use_invar) Tazro_Fprintf(stream, "\n\n. Proportion of invariant: \t\t%.3f", mod->pinv);
}

static void Print_Ratios(FILE* stream, const Model* mod) {
  // TN93 has a separate ratio for each kind of transition, derived from ts_tv_ratio and lambda.
  // Both come back as long double, so the format needs %Lf; a plain %f would read the argument
  // wrongly. The other models print the stored double as it is.
  if (mod->model_code == MODEL_TN93) {
    Tazro_Fprintf(stream,
                  "\n\n. Transition/transversion ratio for purines: \t\t\t%.3Lf"
                  "\n\n. Transition/transversion ratio for pyrimidines: \t\t\t%.3Lf",
                  Purine_Ratio(mod), Pyrimidine_Ratio(mod));
  } else {
    Tazro_Fprintf(stream, "\n\n. Transition/transversion ratio: \t%.3f", mod->ts_tv_ratio);
  }
}

static void Print_Frequencies(FILE* stream, const Model* mod) {
  Tazro_Fprintf(stream, "\n\n. Nucleotides frequencies:\n");
  for (int state = 0; state < N_NUCLEOTIDES; ++state) {
    // The same index picks the letter and the frequency, so NT_ORDER must list the nucleotides in
    // the order in which the model stores its states.
    Tazro_Fprintf(stream, "\n  - f(%c)=%8.5f", NT_ORDER[state], Observable_Freqs(mod)[state]);
  }
}

static void Print_Relative_Rates(FILE* stream, Model* mod) {
  // Runs before both tables, because it refreshes the pair_rr and the rate matrix that they print.
  // While m4mod_active is set the refresh is skipped, and the tables show the values the model
  // already holds.
  if (!mod->m4mod_active) Update_Qmat_GTR(mod);
  Tazro_Fprintf(stream, "\n\n. GTR relative rate parameters : \n\n");
  for (int pair = 0; pair < N_PAIRS; ++pair) {
    // PAIR_LETTERS and pair_rr share one order of pairs. Pair 4, for example, is "CT" and prints
    // as "C <-> T" with pair_rr[4].
    const char* letters = PAIR_LETTERS[pair];
    Tazro_Fprintf(stream, "  %c <-> %c   %8.5f\n", letters[0], letters[1], mod->pair_rr[pair]);
  }
  Tazro_Fprintf(stream, "\n\n. Instantaneous rate matrix : \n\n  %s\n", RATE_MATRIX_HEAD);
  for (int from = 0; from < N_NUCLEOTIDES; ++from) {
    // Each row is indented by the same two blanks as the heading, which keeps the numbers under
    // their letters.
    Tazro_Fprintf(stream, "  %s\n", Rate_Matrix_Row(mod, from).c_str());
  }
  Tazro_Fprintf(stream, "\n");
}

// The tests are independent, so one model can get several blocks. Frequencies depend on the data
// type, while the ratios and the relative rates depend on the model code; the site rates are
// printed for every model.
static void Print_Parameters(FILE* stream, Model* mod) {
  Print_Site_Rates(stream, mod);
  if (Has_Ts_Tv_Ratio(mod->model_code)) Print_Ratios(stream, mod);
  if (mod->datatype == DATATYPE_NT) Print_Frequencies(stream, mod);
  if (Has_Relative_Rates(mod->model_code)) Print_Relative_Rates(stream, mod);
}

// Names the kind of support for two cases. Any other kind, including a run without the test, adds
// no text.
static void Print_Support_Kind(FILE* stream, AlrtKind kind) {
  if (kind == ALRT_STAT) {
    Tazro_Fprintf(stream, ". aLRT statistics to test branches");
  } else if (kind == ALRT_CHI2) {
    Tazro_Fprintf(stream,
                  ". aLRT branch supports (cubic approximation, mixture of Chi2s distribution)");
  }
}

void Print_Fp_Out(FILE* stream, time_t start, time_t end, Tree* tree, const Input* io, int data_set,
                  int start_index, int tree_index) {
  // The banner returns at the first start of each data set: data set 2 with both indices 0 gets
  // one, start 1 of that data set does not. A data set number of 0 gets the banner whatever the
  // indices are.
  if (data_set == 0 || (start_index == 0 && tree_index == 0)) Print_Banner_Small(stream);
  Print_Origin(stream, io, data_set, start_index, tree_index);
  Print_Method(stream, tree, io);
  Print_Scores(stream, tree);
  Print_Parameters(stream, tree->mod);
  Print_Support_Kind(stream, io->alrt_kind);
  // The difference of two time_t values is cast to int because %d expects an int and time_t is
  // usually wider.
  Tazro_Fprintf(stream, "%s\n\n. %d seconds\n\n", Time_Used_Line(start, end).c_str(),
                static_cast<int>(end - start));
}
