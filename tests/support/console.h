// Standing in for the user at the console.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

// A temporary stream that holds `text`, positioned at its start. The caller closes it.
FILE* Stream_Holding(const std::string& text);

// Everything that has been written to a temporary stream, which is then closed.
std::string Take_Text(FILE* stream);

// Makes `text` the whole of standard input.
void Type_At_Console(const std::string& text);

// What `action` prints on standard output.
template <typename Action>
std::string Console_Output(const Action& action) {
  testing::internal::CaptureStdout();
  action();
  return testing::internal::GetCapturedStdout();
}

// Sends standard output to standard error, where a death test looks, and empties standard input.
void Prepare_For_Exit();

// Expects `statement` to end the program with status 1 and a message that matches `pattern`.
#define EXPECT_FATAL(statement, pattern) \
  EXPECT_EXIT(                           \
      {                                  \
        Prepare_For_Exit();              \
        statement;                       \
      },                                 \
      testing::ExitedWithCode(1), pattern)
