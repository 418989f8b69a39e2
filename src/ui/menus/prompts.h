// Questions at the console. The end of the input ends the program at any of them.
#pragma once

#include <functional>
#include <limits>
#include <string>

// How many wrong answers a question puts up with.
constexpr int MAX_REFUSALS = 10;

// What a prompt says to an answer that it cannot use.
struct Refusal {
  const char* notice;  // before asking again
  const char* error;   // on giving up
};

// `answer` if it is acceptable and fits an answer field, or else the first new answer that does.
std::string Insist_On(std::string answer, const Refusal& refusal,
                      const std::function<bool(const std::string&)>& acceptable);

// As Insist_On, for a number from `lowest` to `highest`.
double Insist_On_Real(const std::string& answer, const Refusal& refusal, double lowest,
                      double highest = std::numeric_limits<double>::max());

int Ask_Positive_Integer(const char* prompt, const Refusal& refusal,
                         int highest = std::numeric_limits<int>::max());

// Asks whether `parameter` is to be optimised. A bare line end reverses the present choice.
bool Ask_To_Optimise(const char* parameter, bool optimised_now);
