#include "core/alignment/data_checks.h"

#include <string_view>
#include <unordered_set>

#include "core/base/console.h"
#include "core/base/fatal.h"

constexpr size_t FEWEST_SEQUENCES = 3;

static void Refuse_Any_Of(const char* characters, const std::string& name, const char* reason) {
  const size_t position = name.find_first_of(characters);
  if (position == std::string::npos) return;
  Warn_And_Exit(Format("\n. Err: the taxon name '%s' holds a '%c', %s.\n", name.c_str(),
                       name[position], reason));
}

void Check_Data_Set(const std::vector<Seq>& seqs, const Input* io) {
  if (seqs.size() < FEWEST_SEQUENCES) {
    Warn_And_Exit(
        Format("\n. Err: a tree needs at least three taxa; the data set has %zu.\n", seqs.size()));
  }
  const bool wants_supports = io->mod->bootstrap > 0 || io->alrt_kind != ALRT_NONE;
  std::unordered_set<std::string_view> names;
  for (const Seq& seq : seqs) {
    if (!names.insert(seq.name).second) {
      Warn_And_Exit(Format("\n. Err: the taxon name '%s' is used twice.\n", seq.name.c_str()));
    }
    Refuse_Any_Of("(),:;", seq.name, "which cannot be written in a tree file");
    if (wants_supports) Refuse_Any_Of("#", seq.name, "which is not allowed with branch supports");
  }
}
