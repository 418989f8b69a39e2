/*
 * Fills in the custom nucleotide model from typed answers. The rates come in two stages: a string
 * of six digits sorts the nucleotide pairs into classes, then one rate is asked for each class.
 * The frequencies are asked one by one and normalised together at the end. Answers that do not fit
 * are asked for again, up to a limit that ends the run.
 */
#include "ui/menus/custom_model.h"

#include "core/alignment/states.h"
#include "core/base/console.h"
#include "core/base/fatal.h"
#include "core/settings/choices.h"
#include "ui/menus/prompts.h"
#include "ui/reports/wording.h"

constexpr Refusal NOT_POSITIVE = {
    "\n. The value of this parameter must be a positive number\n",
    "\n. Err : the value of this parameter must be a positive number\n"};
// A lower bound above zero keeps each nucleotide possible under the model.
constexpr double SMALLEST_FREQ = 0.0001;
// Beside a much larger value, the other rates or frequencies would be lost in rounding.
constexpr double LARGEST_VALUE = 1e9;

static std::string Ask_Custom_String() {
  constexpr char PROMPT[] = "\n. Enter a new custom model > ";
  std::string answer = Getstring_Stdin(PROMPT);
  // Both kinds of refusal share this count, so alternating between them does not extend the limit.
  for (int refusal = 1;; ++refusal) {
    // The length is checked first, so the test for digits sees just strings of six characters.
    if (answer.size() != N_PAIRS) {
      Tazro_Printf("\n. The string should be of length 6\n");
      if (refusal >= MAX_REFUSALS) Exit("");
      answer = Getstring_Stdin(PROMPT);
    } else if (answer.find_first_not_of("0123456789") != std::string::npos) {
      if (refusal > MAX_REFUSALS) Exit("\n. Err : this string is not valid !\n");
      answer = Getstring_Stdin("\n. This string is not valid\n\n. Enter a new model > ");
    } else {
      return answer;
    }
  }
}

static std::string Pairs_Of_Class(const Model* mod, int rate_class) {
  std::string pairs;
  for (int pair = 0; pair < N_PAIRS; ++pair) {
    if (mod->pair_class[pair] != rate_class) continue;
    // The separator goes in before all but the first pair: a class holding A<->G and C<->T reads
    // "A<->G = C<->T".
    if (!pairs.empty()) pairs += " = ";
    pairs += Format("%c<->%c", PAIR_LETTERS[pair][0], PAIR_LETTERS[pair][1]);
  }
  return pairs;
}

void Ask_Custom_Rates(Model* mod) {
  mod->optim->est_rel_rates = true;
  mod->custom_string = Ask_Custom_String();
  // The loop below takes the number of classes and the class of each pair from the model, so the
  // string has to be translated before it.
  Translate_Custom_Mod_String(mod);
  Tazro_Printf("\n. Set the relative rate values\n");
  for (int rate_class = 0; rate_class < mod->n_rr_param; ++rate_class) {
    // A reference, so the answer goes straight into the model, and an empty answer keeps the
    // current rate.
    double& rate = mod->rr_param[rate_class];
    const std::string answer = Getstring_Stdin(
        Format("\n. [%s]  (current=%.2f) > ", Pairs_Of_Class(mod, rate_class).c_str(), rate));
    if (!answer.empty()) rate = Insist_On_Real(answer, NOT_POSITIVE, 0.0, LARGEST_VALUE);
  }
}

void Ask_User_Freqs(Model* mod) {
  auto& freqs = mod->user_freqs;
  Tazro_Printf("\n. Set nucleotide frequencies \n");
  for (int state = 0; state < N_NUCLEOTIDES; ++state) {
    const std::string answer = Getstring_Stdin(Format(". f(%c)> ", NT_ORDER[state]));
    // Unlike the rates, an empty answer is not a way to keep the old value; it goes to the same
    // check as any other.
    freqs[state] = Insist_On_Real(answer, NOT_POSITIVE, SMALLEST_FREQ, LARGEST_VALUE);
  }
  // Four answers of 1 become 0.25 each. Since freqs refers to the model's own values, the notice
  // shows them as they are after normalising.
  if (Normalise_User_Freqs(mod) == 1.0) return;
  Read_Character(
      Format("\n. The nucleotide frequencies have to be normalised in order to sum to 1.0.\n"
             "\n. The frequencies are now : f(A)=%f, f(C)=%f, f(G)=%f, f(T)=%f.\n"
             "\n. Enter any key to continue.\n",
             freqs[0], freqs[1], freqs[2], freqs[3]));
}
