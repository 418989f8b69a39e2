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

// What a further sequence of the type may hold, as the reader would take it. A protein may hold any
// character of the alphabet, U (read as T) and O (refused once the data are compressed) among them.
// Nucleotides are not taken to hold the letters of proteins, which a note in words would have.
static bool Is_Sequence_Char(int character, Datatype datatype) {
  const char upper = Uppercase(static_cast<char>(character));
  if (datatype == DATATYPE_AA) return SEQ_ALPHABET.find(upper) != std::string_view::npos;
  return upper == '.' || State_Set_Of_Char(upper, datatype) != 0;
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

static bool Read_Taxon(FILE* stream, size_t n_sites, Datatype datatype) {
  // A line of just n_sites characters has no name: it belongs to a later block, or is one more
  // block. It comes after a first block that lacks the blank line after it, or whose header claims
  // more taxa than there are, so that the reader took lines of characters for names.
  const auto is_line_of_characters = [&] {
    return Measure_Sequence_Line(stream, datatype) == n_sites;
  };
  if (Look_Ahead(stream, is_line_of_characters)) return false;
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

bool Further_Taxon_Follows(FILE* stream, size_t n_sites, Datatype datatype) {
  return Look_Ahead(stream, [&] { return Read_Taxon(stream, n_sites, datatype); });
}

bool Further_Block_Follows(FILE* stream, size_t n_taxa, Datatype datatype) {
  return Look_Ahead(stream, [&] { return Read_Blocks(stream, n_taxa, datatype); });
}
