/*
 * Scores the tree from small tables of subtree profiles, without the sides of its edges. Total_Lk
 * brings the cached profiles up to date, joins the subtrees round the plan's central node into
 * terms, and turns these into c_lnL. The cache lives in the workspace under two stamps: that of
 * the topology and tips decides whether the plan is made anew, that of the model and lengths
 * whether its steps are run again.
 */
#include "model/likelihood/total_lk.h"

#include <cmath>

#include "model/likelihood/edge_sum.h"
#include "model/likelihood/likelihood.h"
#include "model/substitution/transitions.h"

static Stamp Topology_Stamp(const Tree* tree) {
  Stamp stamp = NO_STAMP;
  for (Edge* edge : Edges(tree)) {
    // A tip here enters by the stamp of its data, because the plan numbers profiles by what the
    // columns show and is useless once they change.
    const Stamp far_end = Is_Tip(edge->rght) ? Stamp_Of(Rght_Side(edge)) : edge->rght->num;
    stamp += Digest(Digest(edge->num, edge->left->num), far_end);
  }
  return stamp;
}

static Stamp Lengths_Stamp(const Tree* tree) {
  Stamp stamp = NO_STAMP;
  // The edge number goes into each digest, so two edges that exchange their lengths still change
  // the sum.
  for (Edge* edge : Edges(tree)) stamp += Digest_Real(edge->num, Effective_Length(edge));
  return stamp;
}

static void Fill_Code_Store(const Layout& layout, double* values) {
  for (size_t code = 0; code < CODE_SLOTS; ++code) {
    // Classes lie side by side in groups. If a group held 4 classes and there were 4 states, entry
    // 17 would belong to state 0 of the second group.
    for (size_t entry = 0; entry < Grouped_Classes(layout.n_classes) * layout.n_states; ++entry) {
      *values++ = layout.code_table[entry / CLASS_GROUP % layout.n_states * CODE_SLOTS + code];
    }
  }
}

static ProfileCache Make_Profile_Cache(const Tree* tree) {
  const Layout& layout = tree->lk_workspace->layout;
  ProfileCache cache;
  cache.plan = Make_Profile_Plan(tree);
  for (size_t n_profiles : cache.plan.store_sizes) {
    const size_t n_scales = n_profiles * Grouped_Classes(layout.n_classes);
    cache.stores.push_back({Take_Array<double>(cache.memory, n_scales * layout.n_states).data(),
                            Take_Array<int32_t>(cache.memory, n_scales).data()});
  }
  Fill_Code_Store(layout, cache.stores[CODE_STORE].values);
  return cache;
}

static void Run_Steps(const ProfileCache& cache, Tree* tree, Stamp model_stamp) {
  // Stores are used again once read, so the steps must run in the plan's order. A single changed
  // length reruns them all, since earlier results may have been overwritten.
  for (const ProfileStep& step : cache.plan.steps) {
    const ProfileJoin join = {cache.stores[step.first_store], cache.stores[step.second_store],
                              cache.stores[step.joined_store], step.sources.data(),
                              step.sources.size()};
    Best_Kernels().join_profiles(tree->lk_workspace->layout, join,
                                 Current_PMat(tree->edges[step.edge], tree->mod, model_stamp));
  }
}

static const ProfileCache& Current_Profiles(Tree* tree) {
  ProfileCache& cache = tree->lk_workspace->profiles;
  const Stamp topology = Topology_Stamp(tree), model = Model_Stamp(tree->mod);
  // Replacing the whole cache also drops the old values stamp, which spoke of stores that are
  // gone.
  if (cache.plan_stamp != topology) cache = Make_Profile_Cache(tree);
  const Stamp stamp = Digest(model, Lengths_Stamp(tree));
  if (cache.values_stamp != stamp) Run_Steps(cache, tree, model);
  cache.plan_stamp = topology;
  cache.values_stamp = stamp;
  return cache;
}

double Total_Lk(Tree* tree) {
  Begin_Evaluation(tree);
  const ProfileCache& cache = Current_Profiles(tree);
  ProfileColumns branches[N_SLOTS];
  for (int slot = 0; slot < N_SLOTS; ++slot) {
    const SubtreeProfiles& branch = cache.plan.branches[slot];
    branches[slot] = {cache.stores[branch.store], branch.profile_of_column.data()};
  }
  const Terms terms = Room_For_Class_Terms(tree);
  Best_Kernels().profile_terms(tree->lk_workspace->layout, branches,
                               tree->mod->spectrum.freqs.data(), terms);
  return tree->c_lnL = Score_Terms(terms, tree);
}

double Return_Abs_Lk(Tree* tree) { return std::abs(Total_Lk(tree)); }
