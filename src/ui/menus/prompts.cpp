/*
 * Repeats console questions until an answer is usable, and ends the program after too many
 * refusals.
 */
#include "ui/menus/prompts.h"

#include "core/base/console.h"
#include "core/base/fatal.h"
#include "core/base/limits.h"
#include "core/base/numbers.h"

std::string Insist_On(std::string answer, const Refusal& refusal,
                      const std::function<bool(const std::string&)>& acceptable) {
  // The length is tested first, so an overlong answer never reaches the parser. With MAX_REFUSALS
  // at 10, the first answer and ten new ones may fail before the exit.
  for (int refused = 0; answer.size() >= RUN_ID_BUF_LEN || !acceptable(answer); ++refused) {
    if (refused == MAX_REFUSALS) Exit(refusal.error);
    answer = Getstring_Stdin(Format("%s\n. Enter a new value > ", refusal.notice));
  }
  return answer;
}

double Insist_On_Real(const std::string& answer, const Refusal& refusal, double lowest,
                      double highest) {
  std::optional<double> number;
  Insist_On(answer, refusal, [&](const std::string& text) {
    number = Parse_Real(text);
    return number && *number >= lowest && *number <= highest;
  });
  // Insist_On returns only once the test has passed, so the last parse holds a number.
  return *number;
}

int Ask_Positive_Integer(const char* prompt, const Refusal& refusal, int highest) {
  int number = 0;
  Insist_On(Getstring_Stdin(prompt), refusal, [&](const std::string& text) {
    // Text that does not parse becomes 0, which the next test refuses.
    number = Parse_Integer(text).value_or(0);
    return number > 0 && number <= highest;
  });
  return number;
}

bool Ask_To_Optimise(const char* parameter, bool optimised_now) {
  for (int refused = 0; refused <= MAX_REFUSALS; ++refused) {
    // After a wrong answer the default is 'N'.
    const bool yes_by_default = !optimised_now && refused == 0;
    const char key =
        Read_Key(Format("\n. Optimise %s ? [%s] ", parameter, yes_by_default ? "Y/n" : "N/y"),
                 yes_by_default ? 'Y' : 'N');
    if (key == 'Y' || key == 'N') return key == 'Y';
  }
  Exit("\n. Err : wrong answers !");
}
