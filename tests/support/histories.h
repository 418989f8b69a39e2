// Scoring a tiny tree the slow way: by listing every state that its nodes could have had.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/tree/tree.h"

// Five taxa each, with every ambiguity code, constant sites and repeated ones.
inline const std::vector<std::string> TINY_DNA = {"AAACGTMRWSYKB-AAU", "AAACGAGGTCDHV-RCT",
                                                  "AAGTGTCAAGCTA?ANT", "AAGCTCCATGTGCNAGC",
                                                  "AATCGGAGCCTTGXAGC"};
inline const std::vector<std::string> TINY_PROTEIN = {"AAWBZ-KD", "AAWNQLNE", "AAFDEXKC",
                                                      "AAYNHIRW", "AAWSQMKE"};
inline const std::string TINY_TREE = "((t0:0.1,t1:0.3):0.05,t2:0.7,(t3:0.001,t4:0.2):0.4);";

// Calls `visit` with the state of every node, by number, for each history that agrees with `site`
// of the rows. Row k belongs to the tip named "tk".
void For_Each_History(const Tree* tree, const std::vector<std::string>& rows, size_t site,
                      const std::function<void(const std::vector<int>&)>& visit);
