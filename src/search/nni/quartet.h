// An internal edge with its four neighbours, and the three ways of arranging them.
#pragma once

#include "core/base/fatal.h"
#include "core/tree/tree.h"

// As they stand in NNI_CONF_KEEP: v1 and v2 at the left end, v3 and v4 at the right.
struct Quartet {
  Edge* edge;
  Node *v1, *v2, *v3, *v4;
};

// Fails with `disorder` unless the edge's slots are in the order of Update_Dirs.
Quartet Quartet_At(Edge* edge, ErrorCode disorder);

// From the present topology to `config`, and back again.
void Enter_Config(const Quartet& quartet, NniConfig config);
void Leave_Config(const Quartet& quartet, NniConfig config);

using ConfigValues = std::array<double, N_NNI_CONFIGS>;

// The configuration whose value is strictly the highest, or N_NNI_CONFIGS when two share the top.
NniConfig Strictly_Best(const ConfigValues& values);

// Enters three log-likelihoods and their score in the edge's NNI record. When the better
// alternative is within `tol` of the present topology, all three are entered as equal.
void Record_Log_Likelihoods(Edge* edge, const ConfigValues& lnL, double tol);

inline ConfigValues Recorded_Log_Likelihoods(const Edge* edge) {
  return {edge->nni_rec->lk0, edge->nni_rec->lk1, edge->nni_rec->lk2};
}

// The score of an edge at which nothing is to be done.
constexpr double NO_SWAP_SCORE = 1.0;

// Enters the strictly best configuration, and the swap that makes it, in the edge's NNI record.
// Without one the topology is kept, and the score becomes NO_SWAP_SCORE.
void Record_Best_Config(const Quartet& quartet, const ConfigValues& values);
