// The inner loops of the likelihood and of parsimony. They take raw arrays and know nothing of
// trees. They are compiled once for each instruction set, and the best one that the processor can
// run is picked when the program starts.
//
// Site patterns are laid out as columns, in blocks of BLOCK. The values of one block for one rate
// class and state lie side by side, so every step is the same operation on all columns of a block.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int BLOCK = 16;

// Room for the character codes of either data type.
constexpr int CODE_SLOTS = 2 * BLOCK;

// Partials of a class are scaled up once the largest of them falls below this. The product of three
// such must still be far from underflowing.
constexpr double RESCALE_BELOW = 1e-70;

// The least likelihood that a site is given.
constexpr double SITE_LK_FLOOR = 1e-300;

// What all sides of a tree have in common.
struct Layout {
  size_t n_states;  // a multiple of 4
  size_t n_classes;
  size_t n_blocks;
  size_t n_weighted_blocks;  // all columns of the later blocks have weight 1
  const double* weights;     // [column]
  const double* code_table;  // [state][CODE_SLOTS]: 1 where the code allows the state, else 0
  double* scratch;           // Scratch_Size values
  int32_t* block_scale;      // room for the scales of one block
};

// One side of an edge: either partials or, for a tip, character codes.
struct SideData {
  const double* partials;  // [block][class][state][BLOCK]
  const int32_t*
      scale;  // [block][class][BLOCK]: partials are to be multiplied by 2^scale. May be null.
  const uint8_t* codes;  // [column]
};

// A side, and the transition matrices [class][from][to] that lead to it.
struct Branch {
  SideData side;
  const double* pmat;
};

// The likelihood of each column, as exp(log_scale[column]) times the sum over the terms t of
// factor[t] * values[block][t][BLOCK]. The first term is the constant one, with factor 1.
struct Terms {
  double* values;
  size_t count;
  double* log_scale;
};

// The invariable class: each column gains shares[states[column]].
struct Invariants {
  const uint8_t* states;  // [column], or null when there is no such class
  const double* shares;   // [CODE_SLOTS]
};

// The arrays of a Spectrum that make transition matrices.
struct ModeData {
  size_t n_states;
  const double* products;
  const double* identity;
  const double* target_freqs;
};

// A profile is one column's partials by themselves, laid out [group][state][CLASS_GROUP].
constexpr size_t CLASS_GROUP = 4;
static constexpr size_t Grouped_Classes(size_t n_classes) {
  return (n_classes + CLASS_GROUP - 1) / CLASS_GROUP * CLASS_GROUP;
}

// Enough for the tables of two tips, or for one set of matrices with grouped classes.
static constexpr size_t Scratch_Size(size_t n_states, size_t n_classes) {
  return Grouped_Classes(n_classes) * n_states * (size_t{2} * CODE_SLOTS + n_states);
}

struct Profiles {
  double* values;
  int32_t* scale;  // [profile][group][CLASS_GROUP]
};

struct ProfileSources {
  uint32_t first, second;
};

// Profile k of `joined` is made from the two that sources[k] names.
struct ProfileJoin {
  Profiles first, second, joined;
  const ProfileSources* sources;
  size_t count;
};

struct ProfileColumns {
  Profiles profiles;
  const uint32_t* profile_of_column;
};

struct FitchData {
  uint32_t* sets;
  int* steps;
};

struct Kernels {
  const char* name;

  // The side at a node, from the two branches beyond it.
  void (*join)(const Layout&, const Branch& first, const Branch& second, double* partials,
               int32_t* scale);

  // Terms for an edge of known length: 0, then the likelihood under each rate class.
  // The `near` side has partials, here and below.
  void (*class_terms)(const Layout&, const SideData& near, const Branch& far, const double* freqs,
                      Terms terms);

  // Terms for an edge of any length: the likelihood at length 0, then for each class and mode the
  // product of the two sides' projections. `projector` has a row for each mode and one of zeros.
  void (*mode_terms)(const Layout&, const SideData& near, const SideData& far, const double* freqs,
                     const double* projector, const double* class_weights, Terms terms);

  // Adds the invariable class to the terms, and returns what their scale then adds to the
  // log-likelihood.
  double (*settle_terms)(const Layout&, const Invariants&, Terms terms);

  // The weighted sum over the columns of the logarithm of their terms' sum.
  double (*log_likelihood)(const Layout&, Terms terms, const double* factors);

  // sums[class][i][j] = the weighted sum over the columns of near[i] * far[j] / likelihood.
  // Needs the class terms of the two sides, and overwrites them.
  void (*pair_sums)(const Layout&, const SideData& near, const SideData& far, Terms terms,
                    const double* factors, double* sums);

  // Multiplies the two sources of each profile, and carries the product over a branch.
  void (*join_profiles)(const Layout&, const ProfileJoin&, const double* pmat);

  // The class terms, from the three branches of a node.
  void (*profile_terms)(const Layout&, const ProfileColumns (&branches)[3], const double* freqs,
                        Terms terms);

  // Replaces each x, none above 0, by exp(x) - 1. Needs room for a whole number of blocks.
  void (*exp_minus_one)(double* values, size_t count);

  // One transition matrix for each class, from factors[class][mode] = exp(decay * time) - 1.
  void (*transition_matrices)(const ModeData&, size_t n_classes, const double* factors,
                              double* pmat);

  // The sum of weights[k] * log(values[k]), over a whole number of blocks of positive values.
  double (*weighted_log_sum)(const double* weights, const double* values, size_t count);

  // Fitch's step at a node, and the weighted score at an edge, which also fills `scores`.
  void (*fitch_join)(int count, FitchData first, FitchData second, FitchData joined);
  int (*fitch_score)(int count, FitchData first, FitchData second, const int* weights, int* scores);
};

// The variants that this processor can run, fastest first, ending with null.
const Kernels* const* Usable_Kernels();

const Kernels& Best_Kernels();

// In a large tree the slow rate classes fade into denormal numbers. They add nothing to a
// likelihood, but stall many x86 processors. On those, this makes every such result 0 from here on,
// in all of the program's arithmetic. The kernels are right without it.
void Flush_Denormals_To_Zero();
