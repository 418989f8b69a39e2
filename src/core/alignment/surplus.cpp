#include "core/alignment/surplus.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "core/alignment/phylip.h"
#include "core/alignment/states.h"
#include "core/base/console.h"

static void Skip_Word(FILE* stream) {
  int character = std::getc(stream);
  while (std::isspace(character)) character = std::getc(stream);
  while (character != EOF && !std::isspace(character)) character = std::getc(stream);
}

// What a further sequence of the type may hold, as the reader would take it: any character of the
// alphabet, U (read as T) and O (refused once it is read) among them. Nucleotides are not taken to
// hold the letters that only proteins have, which a note in words would have.
static bool Is_Sequence_Char(int character, Datatype datatype) {
  const char upper = Uppercase(static_cast<char>(character));
  if (SEQ_ALPHABET.find(upper) == std::string_view::npos) return false;
  const bool of_proteins_only =
      State_Set_Of_Char(upper, DATATYPE_NT) == 0 && State_Set_Of_Char(upper, DATATYPE_AA) != 0;
  return datatype == DATATYPE_AA || !of_proteins_only;
}

// The number of characters on the next line that holds any; 0 unless all can stand in a sequence.
static size_t Measure_Sequence_Line(FILE* stream, Datatype datatype) {
  size_t length = 0;
  for (int character = std::getc(stream); character != EOF; character = std::getc(stream)) {
    if (length > 0 && (character == '\n' || character == '\r')) break;
    if (std::isspace(character)) continue;
    if (!Is_Sequence_Char(character, datatype)) return 0;
    ++length;
  }
  return length;
}

template <typename Reading>
static bool Look_Ahead(FILE* stream, const Reading& reading) {
  const long position = std::ftell(stream);
  const bool found = reading();
  std::fseek(stream, position, SEEK_SET);
  return found;
}

static bool Read_Taxon(FILE* stream, size_t n_sites, Datatype datatype, size_t block_width) {
  const auto is_line_of_a_block = [&] {
    return Measure_Sequence_Line(stream, datatype) == block_width;
  };
  if (block_width > 0 && Look_Ahead(stream, is_line_of_a_block)) return false;
  Skip_Word(stream);
  size_t length = 0;
  while (length < n_sites) {
    const size_t line = Measure_Sequence_Line(stream, datatype);
    if (line == 0) return false;
    length += line;
  }
  return length == n_sites;
}

static bool Read_Blocks(FILE* stream, size_t n_taxa, Datatype datatype) {
  std::vector<size_t> lengths(n_taxa);
  do {
    for (size_t& length : lengths) {
      const size_t line = Measure_Sequence_Line(stream, datatype);
      if (line == 0) return false;
      length += line;
    }
  } while (std::ranges::min(lengths) != std::ranges::max(lengths));
  return true;
}

bool Further_Taxon_Follows(FILE* stream, size_t n_sites, Datatype datatype, size_t block_width) {
  return Look_Ahead(stream, [&] { return Read_Taxon(stream, n_sites, datatype, block_width); });
}

bool Further_Block_Follows(FILE* stream, size_t n_taxa, Datatype datatype) {
  return Look_Ahead(stream, [&] { return Read_Blocks(stream, n_taxa, datatype); });
}
