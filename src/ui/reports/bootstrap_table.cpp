/*
 * Formats one table row for each bootstrap replicate, with cells that end in tabs.
 * Print_Fp_Out_Lines joins the cells in the order in which Column_Heads lists the columns, and
 * puts the preamble and heads before replicate 1. Heads and cells are built apart but must test
 * the same conditions: several rate classes, a ratio column, nucleotide data, relative rates. A
 * column added in one place needs its counterpart in the other, and a blank cell in
 * Rate_Matrix_Cell if it stands before the matrix.
 */
#include "ui/reports/bootstrap_table.h"

#include <array>
#include <string>

#include "core/base/console.h"
#include "ui/reports/wording.h"

// The table has a column for the ratio even under JC69 and F81, which do not use it.
static bool Has_Ratio_Column(const Model* mod) { return mod->model_code <= MODEL_TN93; }

static std::string Preamble(const Model* mod, const Input* io) {
  return Format(
      ". Sequence file : [%s]\n\n"
      ". Model of %s substitution : %s\n\n"
      ". Initial tree : [%s]\n\n\n",
      Basename(io->input).c_str(), Residues_Name(mod->datatype), io->mod->model_name.c_str(),
      Start_Tree_Name(io->start_tree_kind, io->inputtree).c_str());
}

static std::string Column_Heads(const Model* mod) {
  // An entry with two strings leaves its third line empty and so adds nothing there, not even a
  // tab.
  const struct {
    bool shown;
    std::array<std::string, 3> lines;
  } columns[] = {
      {true, {". Data\t", "  set\t", "    \t"}},
      {true, {"Nb of \t", "taxa\t", "      \t"}},
      {true, {"Likelihood\t", "loglk     \t", "          \t"}},
      {true, {"Discrete   \t", "gamma model\t", "           \t"}},
      {mod->nclasses > 1, {"Number of \t", "categories\t", "         \t"}},
      {mod->nclasses > 1, {"Gamma shape\t", "parameter  \t", "         \t"}},
      {true, {"Proportion of\t", "invariant    \t", "             \t"}},
      {Has_Ratio_Column(mod), {"Transition/ \t", "transversion\t", "purines pyrimid.\t"}},
      {mod->datatype == DATATYPE_NT,
       {"Nucleotides frequencies               \t", "f(A)      f(C)      f(G)      f(T)    \t"}},
      {Has_Relative_Rates(mod->model_code),
       {"Instantaneous rate matrix              \t", Format("%s\t", RATE_MATRIX_HEAD)}},
  };
  // Only TN93 needs the third line, which names the separate purine and pyrimidine ratios that
  // Ratio_Cell prints.
  const int n_lines = mod->model_code == MODEL_TN93 ? 3 : 2;
  std::string heads;
  for (int line = 0; line < n_lines; ++line) {
    for (const auto& column : columns) {
      if (column.shown) heads += column.lines[line];
    }
    heads += "\n";
  }
  return heads + "\n";
}

static std::string Site_Rate_Cells(const Model* mod) {
  // A single class fills just the yes/no cell, since the heads for the count and the shape are
  // left out too. Four classes with alpha 0.5 give "Yes", 4 and 0.500.
  const std::string gamma =
      mod->nclasses > 1 ? Format("Yes        \t%d        \t%.3f    \t", mod->nclasses, mod->alpha)
                        : "No         \t";
  return gamma + Format("%.3f    \t", mod->pinv);
}

static std::string Ratio_Cell(const Model* mod) {
  if (mod->model_code != MODEL_TN93) return Format("%.3f     \t", mod->ts_tv_ratio);
  return Format("%.3Lf   %.3Lf\t", Purine_Ratio(mod), Pyrimidine_Ratio(mod));
}

static std::string Frequency_Cell(const Model* mod) {
  const std::vector<double>& freqs = Observable_Freqs(mod);
  // The order must be that of the column head: A, C, G, T.
  return Format("%8.5f  %8.5f  %8.5f  %8.5f\t", freqs[0], freqs[1], freqs[2], freqs[3]);
}

// Takes four lines. Blank cells carry the last three to their column.
static std::string Rate_Matrix_Cell(const Model* mod) {
  // The blank cells stand for data set, taxa, likelihood and the gamma answer, then count and
  // shape if there are several classes, then invariant sites and frequencies.
  std::string next_line = "\n      \t     \t          \t           \t";
  if (mod->nclasses > 1) next_line += "          \t           \t";
  next_line += "             \t                                      \t";
  std::string cell = Rate_Matrix_Row(mod, 0);
  for (int from = 1; from < N_NUCLEOTIDES; ++from) cell += next_line + Rate_Matrix_Row(mod, from);
  return cell;
}

void Print_Fp_Out_Lines(FILE* stream, const Tree* tree, const Input* io, int replicate) {
  const Model* mod = tree->mod;
  // Later rows rely on the heads written here, so the conditions that choose the columns must hold
  // unchanged through all replicates.
  std::string text = replicate == 1 ? Preamble(mod, io) + Column_Heads(mod) : "";
  text += Format("  #%d\t%d   \t%.5f\t", replicate, tree->n_taxa, tree->c_lnL);
  text += Site_Rate_Cells(mod);
  if (Has_Ratio_Column(mod)) text += Ratio_Cell(mod);
  if (mod->datatype == DATATYPE_NT) text += Frequency_Cell(mod);
  if (Has_Relative_Rates(mod->model_code)) text += Rate_Matrix_Cell(mod);
  Tazro_Fprintf(stream, "%s\n\n", text.c_str());
}
