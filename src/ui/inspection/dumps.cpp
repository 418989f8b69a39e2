/*
 * Formats matrices, models, trees, alignments and likelihoods as text for reading by eye, changing
 * none of them. Most of the functions are independent of one another; Print_Node alone works
 * through a helper, Print_Link, which it applies to the first link and then to those the walk
 * meets. Records stored by pattern are spread out again by weight where sites are wanted.
 */
#include "ui/inspection/dumps.h"

#include <string>

#include "core/alignment/states.h"
#include "core/base/console.h"
#include "core/tree/subtree_walk.h"

constexpr int ASSIGNMENTS_PER_LINE = 4;

void Print_Square_Matrix_Generic(int n, std::span<const double> matrix) {
  std::string text = "\n";
  for (int row = 0; row < n; ++row) {
    // The span must hold n * n entries. The cast makes the offset a size_t product, so it cannot
    // overflow an int.
    for (double entry : matrix.subspan(static_cast<size_t>(row) * n, n))
      text += Format("%.3f ", entry);
    text += '\n';
  }
  Tazro_Printf("%s\n", text.c_str());
}

void Print_Qmat_AA(std::span<const double> exchangeabilities, std::span<const double> freqs) {
  int n_printed = 0;
  for (int i = 0; i < N_AMINO_ACIDS; ++i) {
    for (int j = 0; j < i; ++j) {
      // The text is C source for a 20 x 20 array: i = 2, j = 1 prints an assignment to daa[ 2*20+
      // 1] from entry 41. The loop printed afterwards mirrors the lower triangle into the upper
      // one.
      Tazro_Printf("daa[%2d*20+%2d] = %10f;  ", i, j, exchangeabilities[i * N_AMINO_ACIDS + j]);
      // The 190 entries fill 47 lines of four and leave two on the last.
      if (++n_printed % ASSIGNMENTS_PER_LINE == 0) Tazro_Printf("\n");
    }
  }
  Tazro_Printf("\n\nfor (i=0; i<naa; i++)  for (j=0; j<i; j++)  daa[j*naa+i] = daa[i*naa+j];\n\n");
  for (int i = 0; i < N_AMINO_ACIDS; ++i) Tazro_Printf("pi[%d] = %f; ", i, freqs[i]);
  Tazro_Printf(
      "\nAla\tArg\tAsn\tAsp\tCys\tGln\tGlu\tGly\tHis\tIle"
      "\tLeu\tLys\tMet\tPhe\tPro\tSer\tThr\tTrp\tTyr\tVal\n");
}

void Print_Freq(const Tree* tree) {
  const Model* mod = tree->mod;
  for (int state = 0; state < States_Of(mod->datatype); ++state) {
    Tazro_Printf("%c : %f\n", Reciproc_Assign_State(state, mod->datatype), mod->eq_freqs[state]);
  }
}

static void Print_Link(const Node* a, const Node* d) {
  const int slot = Slot_Of(a, d);
  Tazro_Printf("Node nums = %3d %3d  (dir=%d);Node names = '%s' '%s' ; ", a->num, d->num, slot,
               a->name.c_str(), d->name.c_str());
  // The two nodes may not be neighbours; then there is no edge to describe, and the line ends
  // after the names.
  if (slot != NO_SLOT) {
    const Edge* edge = a->b[slot];
    Tazro_Printf("Branch num = %3d (%d %d) %f%s", edge->num, edge->left->num, edge->rght->num,
                 edge->length, Is_Tip(edge->left) ? " WARNING LEFT->TAX!" : "");
  }
  Tazro_Printf("\n");
}

void Print_Node(const Node* a, const Node* d) {
  // The walk reports links beyond d, so the one from a to d is printed first.
  Print_Link(a, d);
  Walk_Subtree(
      a, d,
      [](const Node* from, const Node* to) {
        // Print_Link reads both nodes, so an empty slot has to be turned away before it is called.
        if (!to) return false;  // a slot not yet filled, in a tree being built
        Print_Link(from, to);
        return true;
      },
      [](const Node*, const Node*) {});
}

void Print_Dist(const Mat* mat) {
  for (int row = 0; row < mat->n_taxa; ++row) {
    std::string line;
    for (double distance : mat->distances[row]) line += Format("%9.6f ", distance);
    Tazro_Printf("%s %s\n", mat->names[row].c_str(), line.c_str());
  }
}

void Print_Mat(const Mat* mat) {
  Tazro_Printf("%d\n", mat->n_taxa);
  for (int row = 0; row < mat->n_taxa; ++row) {
    std::string line;
    for (double distance : mat->distances[row]) {
      // A missing distance is a marker value stored exactly, which is why it is compared with ==.
      line += distance == DIST_MISSING ? "   -     " : Format("%7.8f  ", distance);
    }
    // Names are padded or cut to 13 characters, so that the columns line up.
    Tazro_Printf("%-13.13s%s\n", mat->names[row].c_str(), line.c_str());
  }
}

void Print_Site(std::span<const Seq> seqs, int position, const char* separator, int width) {
  for (const Seq& seq : seqs) {
    // The precision is an upper limit: a sequence that ends before width characters prints what it
    // has. The position must lie within the sequence.
    Tazro_Printf("%s   %.*s%s", seq.name.c_str(), width, &seq.chars[position], separator);
  }
  Tazro_Fprintf(stderr, "%s", separator);
}

void Print_Seq(std::span<const Seq> seqs) {
  // The length comes from the first sequence, so the span must not be empty.
  Tazro_Printf("%zu\t%zu\n", seqs.size(), seqs[0].chars.size());
  for (const Seq& seq : seqs) Tazro_Printf("%-20.20s%s\n", seq.name.c_str(), seq.chars.c_str());
}

void Print_CSeq(FILE* stream, const Cseq* cseq) {
  Tazro_Fprintf(stream, "%d\t%d\n", cseq->n_taxa, cseq->n_sites);
  for (const Seq& seq : cseq->seqs) {
    std::string sites;
    for (int pattern = 0; pattern < cseq->n_patterns; ++pattern) {
      // Patterns A, C, G with weights 2, 1, 3 come out as AACGGG. Equal sites therefore stand
      // together, not in their order in the alignment.
      sites.append(cseq->weights[pattern], seq.chars[pattern]);
    }
    Tazro_Fprintf(stream, "%-50.50s%s\n", seq.name.c_str(), sites.c_str());
  }
  Tazro_Fprintf(stream, "\n");
}

void JF(const Tree* tree) {
  // The product is cut to a whole number: 101 patterns at a fraction of 0.5 list 50.
  const int n_listed = static_cast<int>(tree->n_patterns * tree->pattern_fraction);
  std::string lines;
  double sum = 0.0;
  for (int pattern = 0; pattern < n_listed; ++pattern) {
    const int weight = tree->cseq->weights[pattern];
    for (int site = 0; site < weight; ++site) {
      // pattern_lnL covers all sites of a pattern: -12 at weight 3 gives three lines of -4. A
      // weight of 0 never reaches the division, because the loop does not run.
      const double site_lnL = tree->pattern_lnL[pattern] / weight;
      lines += Format("%f\n", site_lnL);
      sum += site_lnL;
    }
  }
  Tazro_Printf("\n\nSITES LKS:\n%s\n\nsum=%f\n\n", lines.c_str(), sum);
  for (const Edge* edge : Edges(tree)) {
    if (!Is_Internal(edge)) continue;
    Tazro_Printf("%3d %f %f %f\n", edge->boot_count, edge->alrt_stat, edge->support, edge->length);
  }
}
