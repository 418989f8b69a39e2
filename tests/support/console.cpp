/*
 * Swaps the standard streams for temporary files by replacing descriptors, while the FILE objects
 * stay in use.
 */
#include "support/console.h"

#include <unistd.h>

FILE* Stream_Holding(const std::string& text) {
  FILE* stream = std::tmpfile();
  std::fwrite(text.data(), 1, text.size(), stream);
  std::rewind(stream);
  return stream;
}

std::string Take_Text(FILE* stream) {
  std::rewind(stream);
  std::string text;
  // An int keeps the byte 0xFF distinct from EOF.
  for (int character; (character = std::fgetc(stream)) != EOF;) {
    text += static_cast<char>(character);
  }
  std::fclose(stream);
  return text;
}

void Type_At_Console(const std::string& text) {
  ASSERT_TRUE(std::freopen("/dev/null", "r", stdin));  // drops what was read ahead
  FILE* stream = Stream_Holding(text);
  dup2(fileno(stream), fileno(stdin));
  // Standard input holds its own duplicate of the descriptor, so the file stays open.
  std::fclose(stream);
}

void Prepare_For_Exit() {
  // Text still buffered would otherwise come out on standard error.
  std::fflush(stdout);
  dup2(STDERR_FILENO, STDOUT_FILENO);
  Type_At_Console("");
}
