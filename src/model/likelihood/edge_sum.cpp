/*
 * Turns the two sides of an edge into a log-likelihood. A kernel fills the workspace with a term
 * for each column and rate class, settling then adds the invariable class and draws out the
 * scales, and a last pass weighs the terms by the factors and sums their logarithms. Terms and
 * factors are shared by the whole tree, so the next computation overwrites them.
 */
#include "model/likelihood/edge_sum.h"

#include "core/base/fatal.h"
#include "model/substitution/transitions.h"

Edge* Scoring_Edge(const Tree* tree) {
  const Node* tip = tree->nodes[0];
  // The left end must be internal for Class_Terms_From, so the tip has to be on the right.
  if (tip->b[0]->rght != tip) Internal_Error({"lk", 325});
  return tip->b[0];
}

Terms Room_For_Class_Terms(const Tree* tree) {
  LkWorkspace* work = tree->lk_workspace;
  // The classes start at 1, and entry 0 is left as it is; hence one more term than there are
  // classes.
  for (int c = 0; c < tree->mod->nclasses; ++c) work->factors[1 + c] = Class_Weight(tree->mod, c);
  return {work->terms.values, 1 + work->layout.n_classes, work->terms.log_scale};
}

static Terms Class_Terms_From(SideData near, SideData far, Edge* edge, Tree* tree) {
  if (Is_Tip(edge->left)) Internal_Error({"lk", 352}, "");
  Update_PMat_At_Given_Edge(edge, tree);
  const Terms terms = Room_For_Class_Terms(tree);
  // Only the far side is multiplied by the edge's matrices, which is why they are updated first.
  Best_Kernels().class_terms(tree->lk_workspace->layout, near, {far, edge->pmat->values.data()},
                             tree->mod->spectrum.freqs.data(), terms);
  return terms;
}

Terms Class_Terms_At(Edge* edge, Tree* tree) {
  return Class_Terms_From(Data_Of(Left_Side(edge)), Data_Of(Rght_Side(edge)), edge, tree);
}

Terms Unscaled_Class_Terms_At(Edge* edge, Tree* tree) {
  SideData near = Data_Of(Left_Side(edge)), far = Data_Of(Rght_Side(edge));
  // Clears the local copies only; the edge keeps its scales.
  near.scale = far.scale = nullptr;
  return Class_Terms_From(near, far, edge, tree);
}

double Class_Weight(const Model* mod, int rate_class) {
  // With a class probability of 0.25 and pinv 0.2, the weight is 0.25 * 0.8 = 0.2.
  return mod->rr_prob[rate_class] * (mod->use_invar ? 1 - mod->pinv : 1);
}

double Invariable_Share(const Model* mod, int state) {
  double freq = 0;
  // A model may have several copies of the alphabet: with 8 states over 4 letters, state 1 adds
  // frequencies 1 and 5.
  for (int s = state; s < mod->n_states; s += States_Of(mod->datatype)) freq += mod->eq_freqs[s];
  return mod->pinv * freq;
}

double Settle_Terms_Of(Terms terms, const Tree* tree) {
  const LkWorkspace* work = tree->lk_workspace;
  const Model* mod = tree->mod;
  double shares[CODE_SLOTS] = {};
  Invariants invariants = {nullptr, shares};
  if (mod->use_invar) {
    invariants.states = work->invar_states.data();
    for (int s = 0; s < States_Of(mod->datatype); ++s) shares[s] = Invariable_Share(mod, s);
  }
  return Best_Kernels().settle_terms(work->layout, invariants, terms);
}

double Sum_Terms(Terms terms, const Tree* tree) {
  const LkWorkspace* work = tree->lk_workspace;
  return Best_Kernels().log_likelihood(work->layout, terms, work->factors.data());
}

double Score_Terms(Terms terms, const Tree* tree) {
  // A statement of its own, because settling changes the terms that Sum_Terms reads, and a single
  // sum would not fix which call runs first.
  const double scales = Settle_Terms_Of(terms, tree);
  return scales + Sum_Terms(terms, tree);
}
