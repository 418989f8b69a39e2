/*
 * Turns branch lengths into transition matrices: decay factors come from the spectrum and the
 * class rates, and a kernel then builds one matrix per class from them. An edge's matrices are
 * refilled only when the stamp stored beside them differs from one digested from the spectrum's
 * stamp, the class rates and the clamped length.
 */
#include "model/substitution/transitions.h"

#include "model/kernels/kernels.h"
#include "model/substitution/spectrum.h"

std::span<double> Decay_Factors(double length, Model* mod) {
  const std::vector<double>& decay = Spectrum_Of(mod).decay;
  const size_t count = mod->nclasses * decay.size();
  // Room is rounded up to whole blocks, while the result covers only `count` entries: with a BLOCK
  // of 4, ten factors would get room for twelve.
  mod->decay_factors.resize((count + BLOCK - 1) / BLOCK * BLOCK);
  double* exponent = mod->decay_factors.data();
  for (int c = 0; c < mod->nclasses; ++c) {
    const double time = length < 0 ? 0 : Clamp_Length(length * mod->rr[c]);
    for (double rate : decay) *exponent++ = rate * time;
  }
  Best_Kernels().exp_minus_one(mod->decay_factors.data(), count);
  return std::span(mod->decay_factors).first(count);
}

void PMats_From_Factors(std::span<const double> factors, const Spectrum& spectrum, double* pmat) {
  const ModeData modes = {spectrum.freqs.size(), spectrum.products.data(), spectrum.identity.data(),
                          spectrum.target_freqs.data()};
  Best_Kernels().transition_matrices(modes, factors.size() / spectrum.decay.size(), factors.data(),
                                     pmat);
}

void Class_PMats(double length, Model* mod, double* pmat) {
  // The spectrum goes by reference, so its contents are read after Decay_Factors has called
  // Spectrum_Of, whichever argument is evaluated first.
  PMats_From_Factors(Decay_Factors(length, mod), mod->spectrum, pmat);
}

Stamp Model_Stamp(Model* mod) { return Digest_Reals(Spectrum_Of(mod).stamp, mod->rr); }

void Update_PMat_At_Given_Edge(Edge* edge, Tree* tree) {
  Current_PMat(edge, tree->mod, Model_Stamp(tree->mod));
}

const double* Current_PMat(Edge* edge, Model* mod, Stamp model_stamp) {
  const Stamp stamp = PMat_Stamp(edge, model_stamp);
  if (edge->pmat->stamp != stamp)
    Class_PMats(Effective_Length(edge), mod, edge->pmat->values.data());
  edge->pmat->stamp = stamp;
  return edge->pmat->values.data();
}
