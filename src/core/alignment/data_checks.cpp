#include "core/alignment/data_checks.h"

#include <string_view>
#include <unordered_set>

#include "core/base/console.h"
#include "core/base/fatal.h"

constexpr size_t FEWEST_SEQUENCES = 3;

// Read back from a tree file, a name would end at any of these, or be taken for the tree's shape:
// "#" opens a label. Every tree that a run writes must read back as it was written.
constexpr const char* NEWICK_MARKS = "(),:;#";

static void Refuse_Any_Of(const char* characters, const std::string& name, const char* reason) {
  const size_t position = name.find_first_of(characters);
  if (position == std::string::npos) return;
  Warn_And_Exit(Format("\n. Err: the taxon name '%s' holds a '%c', %s.\n", name.c_str(),
                       name[position], reason));
}

void Check_Data_Set(const std::vector<Seq>& seqs) {
  if (seqs.size() < FEWEST_SEQUENCES) {
    Warn_And_Exit(
        Format("\n. Err: a tree needs at least three taxa; the data set has %zu.\n", seqs.size()));
  }
  std::unordered_set<std::string_view> names;
  for (const Seq& seq : seqs) {
    if (!names.insert(seq.name).second) {
      Warn_And_Exit(Format("\n. Err: the taxon name '%s' is used twice.\n", seq.name.c_str()));
    }
    Refuse_Any_Of(NEWICK_MARKS, seq.name, "which cannot be written in a tree file");
  }
}
