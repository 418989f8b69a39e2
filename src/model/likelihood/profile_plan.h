// Finding the columns that agree on all tips of a subtree. Such columns show one profile there, and
// have the same partial likelihoods. In real data a subtree has some three to twelve times fewer
// profiles than there are columns. For the files of this folder only.
#pragma once

#include <array>
#include <vector>

#include "core/tree/tree.h"
#include "model/kernels/kernels.h"

// Profiles are kept in a few numbered stores, which are used again as soon as they have been read.
// The first holds a profile for each character code, and is never written.
constexpr int CODE_STORE = 0;

// Computes the profiles of a subtree, as seen across its edge, from those of its two branches.
struct ProfileStep {
  int edge;
  int first_store, second_store, joined_store;
  std::vector<ProfileSources> sources;  // by profile
};

// Where the profiles of a subtree are to be found.
struct SubtreeProfiles {
  int store;
  std::vector<uint32_t> profile_of_column;
};

// How to score one topology, whatever its lengths and its model.
struct ProfilePlan {
  std::vector<ProfileStep> steps;
  std::array<SubtreeProfiles, N_SLOTS> branches;  // of the central node, after the steps
  std::vector<size_t> store_sizes;                // in profiles
};

ProfilePlan Make_Profile_Plan(const Tree* tree);
