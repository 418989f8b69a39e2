/*
 * Allocates, sets up and copies the square tables used for joining taxa step by step.
 */
#include "core/tree/distance_matrix.h"

#include <algorithm>

Mat* Make_Mat(int n_taxa) {
  Mat* mat = new Mat;
  mat->n_taxa = n_taxa;
  mat->names.resize(n_taxa);
  for (SquareMatrix* matrix : {&mat->distances, &mat->diff_prop, &mat->tv_prop}) {
    matrix->assign(n_taxa, std::vector<double>(n_taxa));
  }
  mat->slot_node.resize(n_taxa);
  mat->active.resize(n_taxa);
  return mat;
}

// Resizes nothing and leaves the matrices alone, so `mat` must have been made for at least as many
// taxa. With 5 sequences, next_inner_num starts at 5, just above the slots 0 to 4.
void Init_Mat(Mat* mat, const Cseq* cseq) {
  mat->n_taxa = mat->n_active = mat->next_inner_num = cseq->n_taxa;
  mat->use_variance = true;
  for (int slot = 0; slot < cseq->n_taxa; ++slot) {
    mat->names[slot] = cseq->seqs[slot].name;
    mat->active[slot] = true;
  }
}

void Free_Mat(Mat* mat) { delete mat; }

void Copy_Dist(SquareMatrix& to, const SquareMatrix& from, int n) {
  for (int row = 0; row < n; ++row) std::copy_n(from[row].begin(), n, to[row].begin());
}
