/*
 * Shows the settings of the substitution model and changes them by one key at a time.
 * Launch_Interface_Model prints the page, has Ask_Page_Key read the key and handle navigation,
 * then hands the key to a helper that edits the Model or its Optimiz in place. Nothing is printed
 * again after a change, so the new values appear when the function is next called. The items
 * listed depend on the data type, the model code and the number of rate classes, and some helpers
 * end the program on a key that does not suit the model.
 */
#include "ui/menus/model_page.h"

#include "core/base/console.h"
#include "core/base/fatal.h"
#include "core/settings/choices.h"
#include "model/substitution/model_table.h"
#include "numeric/gamma.h"
#include "ui/menus/custom_model.h"
#include "ui/menus/page.h"
#include "ui/menus/prompts.h"
#include "ui/reports/banners.h"
#include "ui/reports/wording.h"

constexpr PageTitle TITLE = {.text = "Menu : Substitution Model", .indent = 33, .width = 97};

// The value shows only when it is fixed, to two decimals: "alpha" with 0.5 gives "fixed (alpha =
// 0.50)".
static std::string Estimated_Or_Fixed(bool estimated, const char* name, double value) {
  return estimated ? "estimated" : Format("fixed (%s = %3.2f)", name, value);
}

static void Print_Amino_Acid_Items(const Model* mod) {
  Print_Item("[M] ................ Model of amino-acids substitution", mod->model_name);
  Print_Item("[F] . Amino acid frequencies (empirical/model defined)",
             Amino_Acid_Freqs_Name(mod->optim));
}

static void Print_Nucleotide_Items(const Model* mod) {
  const Optimiz* optim = mod->optim;
  Print_Item("[M] ................. Model of nucleotide substitution", mod->model_name);
  // Switch_Frequencies exits on 'F' for models with equal frequencies, so both places must use the
  // same test.
  if (!Has_Equal_Freqs(mod->model_code)) {
    Print_Item("[F] ................. Optimise equilibrium frequencies",
               Yes_Or_No(optim->non_default_freq));
  }
  if (mod->model_code != MODEL_CUSTOM_NT) return;
  // Listed only while 'F' is off, because Switch_User_Freqs exits if user frequencies are turned
  // on while the frequencies are being optimised.
  if (!optim->non_default_freq) {
    Print_Item("[E] ......... Equilibrium frequencies (empirical/user)",
               optim->freq_given ? "user defined" : "empirical");
  }
  Print_Item("[K] ............................. Current custom model", mod->custom_string);
  Print_Item("[O] ................ Optimise relative rate parameters",
             Yes_Or_No(optim->est_rel_rates));
}

static void Print_Parameter_Items(const Model* mod) {
  const Optimiz* optim = mod->optim;
  if (Has_Ts_Tv_Ratio(mod->model_code)) {
    Print_Item("[T] .................... Ts/tv ratio (fixed/estimated)",
               Estimated_Or_Fixed(optim->est_kappa, "ts/tv", mod->ts_tv_ratio));
  }
  Print_Item("[V] . Proportion of invariable sites (fixed/estimated)",
             Estimated_Or_Fixed(optim->est_pinv, "p-invar", mod->pinv));
  Print_Item("[R] ....... One category of substitution rate (yes/no)",
             Yes_Or_No(mod->nclasses == 1));
  // The items below describe how rates differ between classes, so a single class ends the list
  // here.
  if (mod->nclasses == 1) return;
  Print_Item("[C] ........... Number of substitution rate categories",
             std::to_string(mod->nclasses));
  Print_Item("[A] ... Gamma distribution parameter (fixed/estimated)",
             Estimated_Or_Fixed(optim->est_alpha, "alpha", mod->alpha));
  Print_Item("[G] .........'Middle' of each rate class (mean/median)",
             Gamma_Middle_Name(mod->use_median));
}

static void Print_Page(const Input* io) {
  Begin_Screen();
  if (io->data_set_menu) Print_Data_Set_Number(io, stdout);
  Print_Page_Head(TITLE);
  // Data that is neither amino acids nor named "nucleotides" gets no model items, only the
  // parameters.
  if (io->mod->datatype == DATATYPE_AA) {
    Print_Amino_Acid_Items(io->mod);
  } else if (io->datatype_name == "nucleotides") {
    Print_Nucleotide_Items(io->mod);
  }
  Print_Parameter_Items(io->mod);
}

static void Step_Model(Model* mod) {
  const ModelInfo& next = Next_Model(mod->model_code);
  mod->model_code = next.code;
  mod->model_name = next.menu_name;
  if (mod->datatype == DATATYPE_AA) return;
  // A ratio that was estimated under the previous model must not stay switched on under one that
  // has no ratio.
  if (!Has_Ts_Tv_Ratio(next.code)) mod->optim->est_kappa = mod->optim->est_lambda = false;
  Imply_Estimates(mod);
}

static void Switch_Frequencies(Model* mod) {
  if (Has_Equal_Freqs(mod->model_code)) {
    Warn_And_Exit("\n. 'F' is not a valid choice with these model settings.\n");
  }
  mod->optim->non_default_freq = !mod->optim->non_default_freq;
}

static void Switch_User_Freqs(Model* mod) {
  Optimiz* optim = mod->optim;
  // Flipped first, so the tests below see the new state: turning it off asks nothing, and turning
  // it on goes on to ask for the frequencies.
  optim->freq_given = !optim->freq_given;
  if (!optim->freq_given) return;
  if (optim->non_default_freq) {
    Warn_And_Exit("\n. 'E' is not a valid option with these model settings.\n");
  }
  Ask_User_Freqs(mod);
}

static void Ask_Ts_Tv(Model* mod) {
  constexpr Refusal REFUSAL = {"\n. The ratio must be a positive number",
                               "\n. Err : the ts/tv ratio must be a positive number\n"};
  // Insist_On_Real accepts its lower bound, so the smallest positive double expresses "greater
  // than zero": 0 is refused and 0.001 passes.
  constexpr double ABOVE_ZERO = std::numeric_limits<double>::denorm_min();
  if (!Has_Ts_Tv_Ratio(mod->model_code)) Warn_And_Exit("");
  if (Ask_To_Optimise("ts/tv ratio", mod->optim->est_kappa)) return Choose_Estimated_Ts_Tv(mod);
  const std::string answer = Getstring_Stdin("\n. Enter your value of the ts/tv ratio > ");
  Choose_Fixed_Ts_Tv(mod, Insist_On_Real(answer, REFUSAL, ABOVE_ZERO));
}

static void Ask_Pinv(Model* mod) {
  constexpr Refusal REFUSAL = {
      "\n. The proportion must be a positive number between 0.0 and 1.0\n",
      "\n. Err : the proportion of invariable sites must be a positive number between 0.0 and 1.0"};
  if (Ask_To_Optimise("p-invar", mod->optim->est_pinv)) {
    Choose_Estimated_Pinv(mod);
    // Comes after the call so that this starting value is the one that stands, whatever p-invar
    // was fixed at before.
    mod->pinv = START_PINV;
    return;
  }
  const std::string answer = Getstring_Stdin("\n. Enter your value of p-invar > ");
  // Both bounds are accepted, so 0 and 1 are valid answers.
  Choose_Fixed_Pinv(mod, Insist_On_Real(answer, REFUSAL, 0.0, 1.0));
}

static void Ask_Alpha(Model* mod) {
  constexpr Refusal REFUSAL = {"", "\n. Err : alpha must be > 1.E-10\n"};
  if (Ask_To_Optimise("alpha", mod->optim->est_alpha)) return Choose_Estimated_Alpha(mod);
  const std::string answer = Getstring_Stdin("\n. Enter your value of alpha > ");
  Choose_Fixed_Alpha(mod, Insist_On_Real(answer, REFUSAL, SMALLEST_GIVEN_ALPHA));
}

static void Ask_Class_Count(Model* mod) {
  constexpr Refusal REFUSAL = {"\n. The number of categories must be a positive integer\n",
                               "\n. Err : the number of categories must be a positive integer\n"};
  mod->nclasses =
      Ask_Positive_Integer("\n. Enter your number of categories > ", REFUSAL, MAX_GAMMA_CLASSES);
}

void Launch_Interface_Model(Input* io) {
  constexpr int USUAL_CLASSES = 4;
  Model* mod = io->mod;
  Optimiz* optim = mod->optim;
  Print_Page(io);
  // While the menus are set for one data set among several, '+' and '-' both lead to the data
  // page. Otherwise '+' goes on to the tree search.
  const char key = Ask_Page_Key(io, MENU_DATA, io->data_set_menu ? MENU_DATA : MENU_SEARCH);
  switch (key) {
    case 'M': Step_Model(mod); break;
    case 'F': Switch_Frequencies(mod); break;
    case 'O': optim->est_rel_rates = !optim->est_rel_rates; break;
    case 'T': Ask_Ts_Tv(mod); break;
    case 'V': Ask_Pinv(mod); break;
    // The former count is not remembered: 6 classes become 1, and the next 'R' gives 4.
    case 'R': mod->nclasses = mod->nclasses == 1 ? USUAL_CLASSES : 1; break;
    case 'C': Ask_Class_Count(mod); break;
    case 'A': Ask_Alpha(mod); break;
    case 'G': mod->use_median = mod->use_median == GAMMA_MEAN ? GAMMA_MEDIAN : GAMMA_MEAN; break;
  }
  // The custom model alone has these two keys; under other models they change nothing. The test
  // follows the switch, but an 'M' that has just reached the custom model matches neither key.
  if (mod->model_code == MODEL_CUSTOM_NT) {
    if (key == 'E') Switch_User_Freqs(mod);
    if (key == 'K') Ask_Custom_Rates(mod);
  }
}
