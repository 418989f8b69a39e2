#include "core/alignment/phylip.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <optional>

#include "core/alignment/states.h"
#include "core/alignment/surplus.h"
#include "core/base/console.h"
#include "core/base/fatal.h"
#include "core/base/limits.h"
#include "core/base/memory.h"

struct Header {
  size_t n_taxa;
  size_t n_sites;
};

static bool Is_Blank(int character) { return character == ' ' || character == '\t'; }
static bool Is_Line_End(int character) { return character == '\n' || character == '\r'; }

// A read that fails must not pass for the end of the data.
static int Read_Char(FILE* stream) {
  const int character = std::getc(stream);
  if (character == EOF && std::ferror(stream)) {
    Warn_And_Exit("\n. Err: the sequence file could not be read\n");
  }
  return character;
}

// The next word, or nothing at the end of the file. Also consumes the character that ends it.
// Gives up on a word once it has NAME_BUF_LEN characters, which is too long for any use.
static std::string Read_Token(FILE* stream) {
  int character = Read_Char(stream);
  while (std::isspace(character)) character = Read_Char(stream);
  std::string token;
  while (character != EOF && !std::isspace(character) && token.size() < NAME_BUF_LEN) {
    token += static_cast<char>(character);
    character = Read_Char(stream);
  }
  return token;
}

// The number that a token begins with; 0 when there is none, or none that an int can hold.
static int Count_In(const std::string& token) {
  const long long count = std::strtoll(token.c_str(), nullptr, 10);
  const bool fits = token.size() < NAME_BUF_LEN && count >= INT_MIN && count <= INT_MAX;
  return fits ? static_cast<int>(count) : 0;
}

static std::optional<Header> Read_Header(FILE* stream, SeqLayout layout) {
  const std::string first_token = Read_Token(stream);
  if (first_token.empty()) return std::nullopt;
  const int n_taxa = Count_In(first_token);
  if (n_taxa < 0 && layout == SEQ_INTERLEAVED) Exit_On_Low_Memory();
  const int n_sites = Count_In(Read_Token(stream));
  if (n_taxa <= 0 || n_sites <= 0 || std::feof(stream)) {
    Warn_And_Exit("\n. Problem with sequence format\n");
  }
  return Header{static_cast<size_t>(n_taxa), static_cast<size_t>(n_sites)};
}

[[noreturn]] static void Refuse_Short_File(size_t n_taxa_read, Header header) {
  Warn_And_Exit(
      Format("\n. Err: the file ended after %zu of the %zu taxa.\n", n_taxa_read, header.n_taxa));
}

// Reads a name, and adds an empty sequence under it.
static void Begin_Sequence(std::vector<Seq>& seqs, Header header, FILE* stream) {
  const std::string& name = seqs.emplace_back().name = Read_Token(stream);
  if (name.empty()) Refuse_Short_File(seqs.size() - 1, header);
  if (name.find('\0') != std::string::npos) {
    Warn_And_Exit(Format("\n. Err: the name of sequence %zu holds a null byte\n", seqs.size()));
  }
  if (name.size() >= NAME_BUF_LEN) {
    Warn_And_Exit(Format("\n. Err: the name of sequence %zu is longer than %zu characters\n",
                         seqs.size(), NAME_BUF_LEN - 1));
  }
}

// What `symbol` stands for as the next character of sequence `index`.
static char Resolve_Symbol(char symbol, const std::vector<Seq>& seqs, size_t index) {
  const char* name = seqs[index].name.c_str();
  const size_t position = seqs[index].chars.size();
  if (SEQ_ALPHABET.find(symbol) == std::string_view::npos) {
    Warn_And_Exit(Format("\n. Err: bad symbol: \"%c\" at position %zu of species %s\n", symbol,
                         position, name));
  }
  if (symbol != '.') return symbol;
  if (index == 0) Warn_And_Exit("\n. Err: Symbol \".\" should not appear in the first sequence\n");
  if (position >= seqs.front().chars.size()) {
    Warn_And_Exit(
        Format("\n. Err: Symbol \".\" at position %zu of species %s is past the end of the first "
               "sequence\n",
               position, name));
  }
  return seqs.front().chars[position];
}

// A line ends with "\r\n" as well, which must not count as two ends.
static void Finish_Line(int line_end, FILE* stream) {
  if (line_end != '\r') return;
  const int next = Read_Char(stream);
  if (next != '\n' && next != EOF) std::ungetc(next, stream);
}

bool Read_One_Line_Seq(std::vector<Seq>& seqs, size_t index, FILE* stream) {
  std::string& chars = seqs[index].chars;
  const size_t old_length = chars.size();
  for (int character = Read_Char(stream); character != EOF; character = Read_Char(stream)) {
    if (Is_Line_End(character)) {
      if (chars.size() == old_length) continue;
      Finish_Line(character, stream);
      return true;
    } else if (!Is_Blank(character)) {
      chars += Resolve_Symbol(Uppercase(static_cast<char>(character)), seqs, index);
    }
  }
  return chars.size() > old_length;
}

[[noreturn]] static void Refuse_Sequence(const Seq& seq, const char* advice = "") {
  Warn_And_Exit(
      Format("\n. Err: Problem with species %s's sequence%s\n", seq.name.c_str(), advice));
}

std::vector<Seq> Read_Seq_Sequential(FILE* stream) {
  const std::optional<Header> header = Read_Header(stream, SEQ_SEQUENTIAL);
  if (!header) return {};
  std::vector<Seq> seqs;
  for (size_t index = 0; index < header->n_taxa; ++index) {
    Begin_Sequence(seqs, *header, stream);
    const Seq& seq = seqs.back();
    while (seq.chars.size() < header->n_sites) {
      if (!Read_One_Line_Seq(seqs, index, stream)) break;
    }
    if (seq.chars.size() != header->n_sites) Refuse_Sequence(seq, " (check the format)");
  }
  return seqs;
}

// One line for each taxon; in the first block, after its name. Only the last line may end the file.
static void Read_Block(std::vector<Seq>& seqs, Header header, FILE* stream) {
  for (size_t index = 0; index < header.n_taxa; ++index) {
    if (index == seqs.size()) Begin_Sequence(seqs, header, stream);
    const Seq& seq = seqs[index];
    if (seq.chars.size() > header.n_sites) {
      Tazro_Printf("\n. Observed length=%zu expected length=%zu\n", seq.chars.size(),
                   header.n_sites);
      Refuse_Sequence(seq);
    }
    if (!Read_One_Line_Seq(seqs, index, stream) && index + 1 < header.n_taxa) {
      // Taxa still unnamed: the file ended within the first block.
      if (seqs.size() < header.n_taxa) Refuse_Short_File(seqs.size(), header);
      Refuse_Sequence(seq);
    }
  }
}

// The first sequence that has not the announced length, or null.
static const Seq* Of_Wrong_Length(const std::vector<Seq>& seqs, Header header) {
  for (const Seq& seq : seqs) {
    if (seq.chars.size() != header.n_sites) return &seq;
  }
  return nullptr;
}

static std::string Surplus_Message(Header header) {
  return Format(
      "\n. Err: the data set goes on after %zu taxa and %zu sites. The numbers in its header are "
      "probably too small.\n",
      header.n_taxa, header.n_sites);
}

// The stream stands at the line that should have been empty.
[[noreturn]] static void Refuse_Long_Block(const std::vector<Seq>& seqs, Header header,
                                           size_t block, FILE* stream) {
  // The alphabet of proteins takes in that of nucleotides. Where the header claims too many taxa,
  // or the blank line is missing, the lines of the next block are what follows, and they have no
  // names: each is as wide as a line of the first sequence.
  const bool more_taxa =
      block == 1 && Further_Taxon_Follows(stream, seqs.back().chars.size(), DATATYPE_AA,
                                          seqs.front().chars.size());
  Warn_And_Exit(Format("\n. One or more missing sequences in block %zu\n", block) +
                (more_taxa ? Surplus_Message(header) : ""));
}

// Every block is followed by a line without characters, or by the end of the file.
static void Read_Later_Blocks(std::vector<Seq>& seqs, Header header, FILE* stream) {
  for (size_t block = 1;; ++block) {
    int after_block = Read_Char(stream);
    while (Is_Blank(after_block)) after_block = Read_Char(stream);
    if (after_block == EOF) return;
    if (!Is_Line_End(after_block)) {
      std::ungetc(after_block, stream);
      Refuse_Long_Block(seqs, header, block, stream);
    }
    if (!Of_Wrong_Length(seqs, header)) return;
    Read_Block(seqs, header, stream);
  }
}

std::vector<Seq> Read_Seq_Interleaved(FILE* stream) {
  const std::optional<Header> header = Read_Header(stream, SEQ_INTERLEAVED);
  if (!header) return {};
  std::vector<Seq> seqs;
  Read_Block(seqs, *header, stream);
  if (seqs.front().chars.size() != header->n_sites) Read_Later_Blocks(seqs, *header, stream);
  if (const Seq* seq = Of_Wrong_Length(seqs, *header)) {
    Warn_And_Exit(Format("\n. Check sequence '%s' length...\n", seq->name.c_str()));
  }
  return seqs;
}

static char Normalised(char character, Datatype datatype) {
  if (character == '?' || character == '-') return UNKNOWN_CHAR;
  if (character == 'N' && datatype == DATATYPE_NT) return UNKNOWN_CHAR;
  return character == 'U' ? 'T' : character;
}

static void Report_Undetermined_Sites(const std::vector<Seq>& seqs, Datatype datatype) {
  int count = 0;
  for (size_t site = 0; site < seqs.front().chars.size(); ++site) {
    count += std::all_of(seqs.begin(), seqs.end(),
                         [site](const Seq& seq) { return seq.chars[site] == UNKNOWN_CHAR; });
  }
  if (count == 0) return;
  Tazro_Printf("\n. %d sites are made from completely undetermined states ('X', '-', '?'%s)...\n",
               count, datatype == DATATYPE_NT ? " or 'N'" : "");
}

// In nucleotides a letter that is no base is most likely an amino acid, read with the wrong data
// type, and the compression refuses it with a word on the data type. A letter that is neither (O)
// is refused here, where its taxon and its site are still known.
static void Refuse_Letters_Of_No_Type(const std::vector<Seq>& seqs, Datatype datatype) {
  if (datatype != DATATYPE_NT) return;
  for (const Seq& seq : seqs) {
    for (size_t position = 0; position < seq.chars.size(); ++position) {
      const char character = seq.chars[position];
      if (State_Set_Of_Char(character, DATATYPE_NT) == 0 &&
          State_Set_Of_Char(character, DATATYPE_AA) == 0) {
        Warn_And_Exit(
            Format("\n. Err: \"%c\" at position %zu of species %s stands for no nucleotide\n",
                   character, position, seq.name.c_str()));
      }
    }
  }
}

static void Refuse_Surplus(const std::vector<Seq>& seqs, FILE* stream, Datatype datatype) {
  const Header header = {seqs.size(), seqs.front().chars.size()};
  if (Further_Taxon_Follows(stream, header.n_sites, datatype, 0) ||
      Further_Block_Follows(stream, header.n_taxa, datatype)) {
    Warn_And_Exit(Surplus_Message(header));
  }
}

std::vector<Seq> Get_Seq(Input* io) {
  Make_Rewindable(io->seq_stream, io->input);
  std::vector<Seq> seqs = io->seq_interleaved == SEQ_INTERLEAVED
                              ? Read_Seq_Interleaved(io->seq_stream)
                              : Read_Seq_Sequential(io->seq_stream);
  if (seqs.empty()) return seqs;
  io->mod->n_taxa = static_cast<int>(seqs.size());
  const Datatype datatype = io->mod->datatype;
  Refuse_Letters_Of_No_Type(seqs, datatype);
  Refuse_Surplus(seqs, io->seq_stream, datatype);
  for (Seq& seq : seqs) {
    for (char& character : seq.chars) character = Normalised(character, datatype);
  }
  if (!io->quiet) Report_Undetermined_Sites(seqs, datatype);
  return seqs;
}
