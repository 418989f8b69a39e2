/*
 * Turns the text of each model option into settings of the Model and Optimiz records that hang
 * from the Input. Most functions follow one pattern: the word for an estimate hands over to a
 * Choose_Estimated function, and otherwise the text is parsed, checked against its range and
 * handed to a Choose_Fixed one. A refusal ends the program, which is why an optional is read
 * without a further test after its check. Frequencies and the ts/tv ratio look at the model code
 * or data type already stored, so these must be chosen first.
 */
#include "run/options/model_options.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>
#include <vector>

#include "core/base/console.h"
#include "core/base/fatal.h"
#include "core/base/numbers.h"
#include "core/settings/choices.h"
#include "model/substitution/model_table.h"
#include "numeric/gamma.h"

// An empty string gives false, since text[0] is then the null character. The cast is needed
// because isalpha is undefined for negative char values.
static bool Starts_With_Letter(const std::string& text) {
  return std::isalpha(static_cast<unsigned char>(text[0]));
}

static bool Asks_For_Estimate(const std::string& word) {
  return word == "e" || word == "E" || word == "estimated" || word == "ESTIMATED";
}

// Takes one character for each of the N_PAIRS pairs. The string must be stored before
// Translate_Custom_Mod_String, which is given only the model to work from. The relative rates are
// then estimated, and kappa is not.
static void Choose_Custom_Model(Model* mod, const std::string& classes) {
  if (classes.size() != N_PAIRS) Warn_And_Exit("\n. The string should be of length 6.\n");
  mod->custom_string = classes;
  Translate_Custom_Mod_String(mod);
  Select_Model(mod, MODEL_CUSTOM_NT);
  mod->optim->est_kappa = false;
  mod->optim->est_rel_rates = true;
  mod->optim->est_any_param = true;
}

static void Choose_Named_Model(Model* mod, ModelCode code) {
  Select_Model(mod, code);
  // Clears the estimate of kappa only for nucleotide models without a ts/tv ratio; with amino
  // acids the flag stays as it was.
  if (mod->datatype == DATATYPE_NT && !Has_Ts_Tv_Ratio(code)) mod->optim->est_kappa = false;
  Imply_Estimates(mod);
}

// The numbers of a list separated by blanks or commas. One that is not finite becomes NAN.
static std::vector<double> Parse_List(std::string list) {
  std::ranges::replace(list, ',', ' ');
  std::istringstream words(list);
  std::vector<double> numbers;
  // A bad word keeps its place as NAN instead of being dropped, so "0.3,x,0.2,0.5" still counts as
  // four numbers and is refused for its content.
  for (std::string word; words >> word;) numbers.push_back(Parse_Real(word).value_or(NAN));
  return numbers;
}

// False unless the list gives a share from 0 to 1 to each of the four nucleotides.
static bool Read_User_Freqs(Model* mod, const std::string& list) {
  const std::vector<double> numbers = Parse_List(list);
  if (numbers.size() != mod->user_freqs.size()) return false;
  std::ranges::copy(numbers, mod->user_freqs.begin());
  // The range is tested on the normalised values, and a NAN fails it because its comparisons are
  // false. The frequencies in the model are overwritten even when the answer is false, which the
  // caller follows by ending the program.
  return std::isfinite(Normalise_User_Freqs(mod)) &&
         std::ranges::all_of(mod->user_freqs, [](double freq) { return freq >= 0 && freq <= 1; });
}

// Text that is no integer becomes 0 and gets the caller's refusal, while a count above
// MAX_GAMMA_CLASSES gets a message shared by both callers.
static int Class_Count_Or_Refuse(const std::string& value, const char* refusal) {
  const int count = Parse_Integer(value).value_or(0);
  if (count < 1) Warn_And_Exit(refusal);
  if (count > MAX_GAMMA_CLASSES) {
    Warn_And_Exit(Format("\n. The number of classes must not exceed %d.\n", MAX_GAMMA_CLASSES));
  }
  return count;
}

void Option_Model(Input* io, const std::string& value) {
  if (!Starts_With_Letter(value)) {
    Choose_Custom_Model(io->mod, value);
  } else if (const ModelInfo* model = Find_Model(value)) {
    Choose_Named_Model(io->mod, model->code);
  }
}

void Option_Datatype(Input* io, const std::string& value) {
  if (value != "nt" && value != "aa") {
    Warn_And_Exit(
        "\n. Unknown argument to -d option: please use `nt' for DNA or `aa' for Amino-Acids\n");
  }
  Select_Datatype(io->mod, value == "nt" ? DATATYPE_NT : DATATYPE_AA);
}

// The words e and m set the same flag in opposite ways: e makes it true for amino acids, m for
// nucleotides. Any other value that starts with a letter changes nothing, and the rest is read as
// a list of frequencies.
void Option_Frequencies(Input* io, const std::string& value) {
  Model* mod = io->mod;
  if (value == "e") {
    if (Has_Equal_Freqs(mod->model_code))
      Warn_And_Exit("\n. Invalid model settings (option '-f').\n");
    mod->optim->non_default_freq = mod->datatype == DATATYPE_AA;
  } else if (value == "m") {
    mod->optim->non_default_freq = mod->datatype == DATATYPE_NT;
  } else if (!Starts_With_Letter(value)) {
    if (!Read_User_Freqs(mod, value)) Warn_And_Exit("\n. Invalid base frequencies.\n");
    mod->optim->non_default_freq = false;
    mod->optim->freq_given = true;
  }
}

void Option_Ts_Tv(Input* io, const std::string& value) {
  const ModelCode code = io->mod->model_code;
  // For these models the option returns before it reads the value, which is then neither stored
  // nor checked.
  if (code == MODEL_JC69 || code == MODEL_F81 || code == MODEL_GTR) return;
  if (Asks_For_Estimate(value)) return Choose_Estimated_Ts_Tv(io->mod);
  const std::optional<double> ratio = Parse_Real(value);
  if (!ratio || *ratio <= 0) Warn_And_Exit("\n. The ts/tv ratio must be a positive number\n");
  Choose_Fixed_Ts_Tv(io->mod, *ratio);
}

void Option_Pinv(Input* io, const std::string& value) {
  if (Asks_For_Estimate(value)) return Choose_Estimated_Pinv(io->mod);
  const std::optional<double> pinv = Parse_Real(value);
  if (!pinv || *pinv < 0 || *pinv > 1) {
    Warn_And_Exit("\n. The proportion of invariable site must be a number between 0.0 and 1.0\n",
                  "");
  }
  Choose_Fixed_Pinv(io->mod, *pinv);
}

void Option_Alpha(Input* io, const std::string& value) {
  if (Asks_For_Estimate(value)) return Choose_Estimated_Alpha(io->mod);
  const std::optional<double> alpha = Parse_Real(value);
  if (!alpha || *alpha < SMALLEST_GIVEN_ALPHA) Warn_And_Exit("\n. Alpha must be > 1.E-10.\n");
  Choose_Fixed_Alpha(io->mod, *alpha);
}

void Option_Classes(Input* io, const std::string& value) {
  io->mod->nclasses = Class_Count_Or_Refuse(value,
                                            "\n. Unknown argument to -c option: the number of rate "
                                            "categories must be a positive integer\n");
  // With a single class there is no variation of rates among classes for alpha to shape, so there
  // is nothing to estimate.
  if (io->mod->nclasses == 1) io->mod->optim->est_alpha = false;
}

void Option_Branch_Classes(Input* io, const std::string& value) {
  io->mod->n_rr_branch = Class_Count_Or_Refuse(
      value, "\n. The number of classes must be an integer greater than 0.\n");
}
