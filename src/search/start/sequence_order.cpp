/*
 * Shuffles the sequences in place; one that draws its own index stays put.
 */
#include "search/start/sequence_order.h"

#include <utility>

#include "numeric/random.h"

void Randomize_Sequence_Order(Cseq* cseq) {
  for (Seq& seq : cseq->seqs) {
    Seq& other = cseq->seqs[Rand_Index(cseq->n_taxa)];
    if (&other != &seq) std::swap(seq, other);
  }
}
