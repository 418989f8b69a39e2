/*
 * Lets sequences evolve along a tree and writes them as a line of counts, then one name and
 * sequence per line.
 */
#include "support/simulation.h"

#include <cstdlib>
#include <vector>

#include "core/base/console.h"
#include "model/simulation/evolve.h"

std::string Simulated_Alignment(Tree* tree, int n_sites) {
  std::vector<std::string> names;
  for (const Node* tip : Tips(tree)) names.push_back(tip->name);
  Cseq* cseq = Make_Cseq(0, n_sites, names);
  // Each call restarts rand(), whatever was drawn before.
  std::srand(1);
  Evolve(cseq, tree->mod, tree);
  std::string text = Format("%d %d\n", tree->n_taxa, n_sites);
  for (const Seq& seq : cseq->seqs) text += seq.name + " " + seq.chars + "\n";
  Free_Cseq(cseq);
  return text;
}
