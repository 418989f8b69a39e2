// The one search that callers who name a tree work on, and the routines that find it for them.

#include <utility>

#include "core/base/console.h"
#include "core/base/fatal.h"
#include "search/spr/candidates/distance_walk.h"
#include "search/spr/candidates/local_likelihood.h"
#include "search/spr/candidates/moves.h"
#include "search/spr/candidates/passes.h"
#include "search/spr/candidates/state.h"
#include "search/spr/candidates/subtree_distances.h"
#include "search/spr/candidates/trials.h"

static CandidateSearch* live_search = nullptr;  // made by Init_SPR, released by Clean_SPR

// A record that is gone, or that belongs to another tree, is never handed on.
static CandidateSearch* Search_Of(const Tree* tree) {
  if (!live_search) {
    Tazro_Printf("\n. No candidate search has been started.");
    Internal_Error({"spr", 2010});
  }
  if (live_search->tree != tree) {
    Tazro_Printf("\n. The candidate search was started for another tree.");
    Internal_Error({"spr", 2020});
  }
  return live_search;
}

// A search started again begins afresh, in the record that its holders already have.
CandidateSearch* Init_SPR(Tree* tree) {
  CandidateSearch* fresh = Make_Candidate_Search(tree);
  if (!live_search) return live_search = fresh;
  *live_search = std::move(*fresh);
  Free_Candidate_Search(fresh);
  return live_search;
}

void Clean_SPR(Tree* tree) {
  if (!live_search) return;
  Free_Candidate_Search(Search_Of(tree));
  live_search = nullptr;
}

bool Optim_SPR(Tree* tree, int size_bound, SprMethod method) {
  return Optim_SPR(Search_Of(tree), size_bound, method);
}

bool Perform_SPR_Moves(Tree* tree, int size_bound) {
  return Perform_SPR_Moves(Search_Of(tree), size_bound);
}

bool Perform_One_SPR(Tree* tree, int size_bound) {
  return Perform_One_SPR(Search_Of(tree), size_bound);
}

bool Perform_Best_SPR(Tree* tree, int size_bound) {
  return Perform_Best_SPR(Search_Of(tree), size_bound);
}

void Calc_Tree_Length(Edge* edge, Node* prune_node, Tree* tree) {
  Calc_Tree_Length(edge, prune_node, Search_Of(tree));
}

// The subtree that the list was made for, when it holds anything to say so.
static CandidateSearch* Listed_For(const Edge* edge, const Node* prune_node, const Tree* tree) {
  CandidateSearch* search = Search_Of(tree);
  const std::vector<SprCand>& list = search->rgrft_cand;
  if (!list.empty() && (list[0].prune_edge != edge || list[0].prune_node != prune_node)) {
    Tazro_Printf("\n. The regrafts listed are those of another subtree.");
    Internal_Error({"spr", 2030});
  }
  return search;
}

CandIndex Est_Lk_Change(Edge* edge, Node* prune_node, Tree* tree) {
  return Est_Lk_Change(Listed_For(edge, prune_node, tree));
}

CandIndex Best_Lk_Change(Edge* edge, Node* prune_node, Tree* tree) {
  return Best_Lk_Change(Listed_For(edge, prune_node, tree));
}

CandIndex Find_Optim_Local(Tree* tree) { return Find_Optim_Local(Search_Of(tree)); }

CandIndex Find_Optim_Globl(Tree* tree) { return Find_Optim_Globl(Search_Of(tree)); }

void Make_Move(const SprCand& cand, MoveMode mode, Tree* tree) {
  Make_Move(cand, mode, Search_Of(tree));
}

void PostOrder_v(Tree* tree, const Node* a, const Edge* b) { PostOrder_v(Search_Of(tree), a, b); }

void PostOrder_w(Tree* tree, const Node* a, const Edge* b, const Node* d, const Edge* e) {
  PostOrder_w(Search_Of(tree), a, b, d, e);
}
