/*
 * Moves the sequences into a map keyed by name, then takes one out for each tip and stores it at
 * the tip's number.
 */
#include "core/tree/tip_order.h"

#include <string>
#include <unordered_map>
#include <utility>

#include "core/base/console.h"
#include "core/base/fatal.h"

void Order_Tree_CSeq(const Tree* tree, Cseq* cseq) { Order_Tree_Seq(tree, cseq->seqs); }

void Order_Tree_Seq(const Tree* tree, std::vector<Seq>& seqs) {
  if (std::ssize(seqs) != tree->n_taxa) {
    Warn_And_Exit(
        "\n. The number of tips in the tree is not the same as the number of sequences\n");
  }
  std::unordered_map<std::string, Seq> unplaced;
  for (Seq& seq : seqs) {
    std::string name = seq.name;
    unplaced.emplace(std::move(name), std::move(seq));
  }
  for (const Node* tip : Tips(tree)) {
    // Taking the entry out lets a name serve one tip only, so a name repeated in the tree or the
    // data ends in the error below.
    const auto entry = unplaced.extract(tip->name);
    if (!entry) {
      Warn_And_Exit(Format("\n. Err: %s is not found in sequence data set\n", tip->name.c_str()));
    }
    seqs[tip->num] = std::move(entry.mapped());
  }
}
