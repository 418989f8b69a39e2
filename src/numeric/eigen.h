// Eigenvalues and right eigenvectors of a real matrix that need not be symmetric.
#pragma once

#include <span>

enum EigenStatus { EIGEN_NO_CONVERGENCE = -1, EIGEN_OK, EIGEN_COMPLEX };

// Decomposes the n x n matrix `a`, which it destroys; it keeps a copy to check the vectors of
// repeated roots against. `work` has n entries or more. The eigenvalues come in decreasing order of
// their real parts. Column k of evec_re and evec_im belongs to eigenvalue k, and has no particular
// length; without `vectors_wanted` these two are not touched.
//
// EIGEN_OK: no imaginary part exceeds 1.35e-6, and evec_re alone holds the vectors, with as many
// independent ones for a repeated eigenvalue as the matrix has. Where it has too few, columns are
// parallel.
// EIGEN_NO_CONVERGENCE, which is also the answer to entries that are not finite, and to a repeated
// root that gets no true eigenvector: no usable result.
EigenStatus Eigen(bool vectors_wanted, std::span<double> a, int n, std::span<double> eval_re,
                  std::span<double> eval_im, std::span<double> evec_re, std::span<double> evec_im,
                  std::span<double> work);
