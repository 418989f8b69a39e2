/*
 * Projects an edge's sides once, then scores any number of lengths by rewriting the factors and
 * summing the same terms again. Other work in the tree's workspace between the two steps would
 * spoil the curve.
 */
#include "model/likelihood/length_curve.h"

#include "model/likelihood/edge_sum.h"
#include "model/substitution/spectrum.h"
#include "model/substitution/transitions.h"

LengthCurve Project_Edge(Edge* edge, Tree* tree) {
  LkWorkspace* work = tree->lk_workspace;
  const Spectrum& spectrum = Spectrum_Of(tree->mod);
  const SideData near = Data_Of(Left_Side(edge)), far = Data_Of(Rght_Side(edge));
  // Borrows the factors' room for this kernel call; Lk_At_Length writes over it.
  double* class_weights = &work->factors[1];
  for (int c = 0; c < tree->mod->nclasses; ++c) class_weights[c] = Class_Weight(tree->mod, c);
  Best_Kernels().mode_terms(work->layout, near, far, spectrum.freqs.data(),
                            spectrum.projector.data(), class_weights, work->terms);
  // Settled once only, as doing so for each length would add the invariable class again and again.
  return {tree, edge, Settle_Terms_Of(work->terms, tree)};
}

double Lk_At_Length(const LengthCurve& curve, double length) {
  Tree* tree = curve.tree;
  Model* mod = tree->mod;
  ++tree->n_edge_lk_calls;
  const double* decayed =
      Decay_Factors(curve.edge->collapsed ? LEN_UNSET : Clamp_Length(length), mod).data();
  double* factor = &tree->lk_workspace->factors[1];
  for (int c = 0; c < mod->nclasses; ++c) {
    const double weight = Class_Weight(mod, c);
    // Mode 0 has no factor here, so 4 states and 4 classes fill 12 entries, class by class.
    for (int mode = 1; mode < mod->n_states; ++mode) *factor++ = weight * *decayed++;
  }
  return curve.scales + Sum_Terms(tree->lk_workspace->terms, tree);
}
