/*
 * Converts the alignment to letter indices once, then tallies every pair of taxa into a table of
 * letter pairs and passes that table to the caller's `measure`. The three values it returns go
 * into both halves of a new matrix. Looking the characters up beforehand keeps the work of each
 * pair to one addition per pattern.
 */
#include "search/start/pair_counts.h"

#include <cstdint>
#include <vector>

#include "core/alignment/states.h"

// The states come first and in model order, so an index below the number of states is also a state
// number. Amino acids match only as a prefix, because B and Z follow the 20 states.
static_assert(Comparable_Letters(DATATYPE_NT) == NT_ORDER);
static_assert(Comparable_Letters(DATATYPE_AA).starts_with(AA_ORDER));

// The patterns of positive weight, with each character as its index in a PairCounts.
struct IndexedAlignment {
  int n_letters = 0;
  std::vector<int> weights;
  std::vector<std::vector<uint8_t>> rows;
};

static uint8_t Letter_Index(char character, Datatype datatype) {
  const size_t index = Comparable_Letters(datatype).find(character);
  return index == std::string_view::npos ? PairCounts::NOT_COMPARABLE : index;
}

static IndexedAlignment Index_Letters(const Cseq* cseq, Datatype datatype) {
  IndexedAlignment indexed;
  indexed.n_letters = static_cast<int>(Comparable_Letters(datatype).size());
  indexed.rows.resize(cseq->n_taxa);
  for (int pattern = 0; pattern < cseq->n_patterns; ++pattern) {
    // Weights and rows skip the same patterns, so a position here counts kept patterns and is no
    // index into cseq.
    if (cseq->weights[pattern] <= 0) continue;
    indexed.weights.push_back(cseq->weights[pattern]);
    for (int taxon = 0; taxon < cseq->n_taxa; ++taxon) {
      indexed.rows[taxon].push_back(Letter_Index(cseq->seqs[taxon].chars[pattern], datatype));
    }
  }
  return indexed;
}

static PairCounts Count_Pair(const IndexedAlignment& indexed, int i, int j) {
  const std::span<const int> weights = indexed.weights;
  const std::span<const uint8_t> first = indexed.rows[i], second = indexed.rows[j];
  PairCounts counts = {.n_letters = indexed.n_letters};
  for (size_t pattern = 0; pattern < weights.size(); ++pattern) {
    // Incomparable characters have index 22 for nucleotides too: a pattern of weight 3 with A
    // facing a gap adds 3 to sites[0][22], which the sum below leaves out.
    counts.sites[first[pattern]][second[pattern]] += weights[pattern];
  }
  for (int a = 0; a < counts.n_letters; ++a) {
    for (int b = 0; b < counts.n_letters; ++b) counts.n_comparable += counts.sites[a][b];
  }
  return counts;
}

Mat* Measure_Pairs(const Cseq* cseq, Datatype datatype,
                   const std::function<PairDistance(const PairCounts&)>& measure) {
  const IndexedAlignment indexed = Index_Letters(cseq, datatype);
  Mat* mat = Make_Mat(cseq->n_taxa);
  Init_Mat(mat, cseq);
  for (int i = 0; i < cseq->n_taxa; ++i) {
    for (int j = i + 1; j < cseq->n_taxa; ++j) {
      const PairDistance pair = measure(Count_Pair(indexed, i, j));
      mat->distances[i][j] = mat->distances[j][i] = pair.distance;
      mat->diff_prop[i][j] = mat->diff_prop[j][i] = pair.diff_prop;
      mat->tv_prop[i][j] = mat->tv_prop[j][i] = pair.tv_prop;
    }
  }
  return mat;
}
