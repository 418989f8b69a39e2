#include "search/spr/candidates/distance_walk.h"

#include <cmath>
#include <utility>

#include "core/tree/subtree_walk.h"
#include "search/spr/candidates/ranking.h"
#include "search/spr/candidates/subtree_distances.h"

// The two neighbours of an internal node other than `parent`, in one order and then in the other.
static std::array<std::pair<Node*, Node*>, 2> Ways_On(const Node* node, const Node* parent) {
  const auto [first, second] = Slots_Away_From(node, parent);
  return {{{node->v[first], node->v[second]}, {node->v[second], node->v[first]}}};
}

// The table holds for the tree before pruning, where the subtree is still part of what lies behind.
// Its share there, halved at every step, goes to the neighbour that it leaves.
static double Sibling_To_Behind(const SprCand& cand, const Node* left_behind,
                                const CandidateSearch* search) {
  const auto to = [&](const Node* node) { return Subtree_Dist(search, cand.sibling, node); };
  if (cand.depth == 1) return to(left_behind);
  const double share = std::ldexp(1.0, -cand.depth);
  return to(cand.path_nodes[cand.depth - 1]) - share * to(cand.subtree_root) +
         share * to(left_behind);
}

// The regraft on the last edge of the search's path.
static SprCand Scored_Regraft(const DistanceWalk& walk, Node* sibling, CandidateSearch* search) {
  const std::vector<Node*>& path = search->path;
  const int depth = static_cast<int>(path.size()) - 2;
  Node *root = Other_End(walk.prune_edge, path[0]), *near = path[depth], *far = path[depth + 1];
  SprCand cand = {.prune_node = path[0],
                  .subtree_root = root,
                  .target_near = near,
                  .target_far = far,
                  .sibling = sibling,
                  .path_nodes = path,
                  .prune_edge = walk.prune_edge,
                  .target_edge = Edge_Between(near, far),
                  .depth = depth};
  cand.dist_path = Sibling_To_Behind(cand, walk.left_behind, search);
  cand.dist_half_sum = (walk.dist_behind + Subtree_Dist(search, root, sibling)) / 2;
  const double shortening = (walk.dist_behind + Subtree_Dist(search, sibling, far) -
                             cand.dist_path - Subtree_Dist(search, root, far)) /
                            4;
  cand.dist_score = shortening + walk.score_two_back;
  ++search->nr_d_L;
  return cand;
}

void Calc_Tree_Length(Edge* edge, Node* prune_node, CandidateSearch* search) {
  const Node* root = Other_End(edge, prune_node);
  search->rgrft_cand.clear();
  for (const auto& [ahead, behind] : Ways_On(prune_node, root)) {
    search->path = {prune_node, ahead};
    Tree_Length({.prune_edge = edge,
                 .left_behind = behind,
                 .dist_behind = Subtree_Dist(search, root, behind),
                 .score_two_back = Subtree_Width(search, prune_node, root),
                 .score_one_back = 0.0},
                search);
  }
}

// The neighbour of `node` other than `parent` and `child`.
static Node* Sibling_Of(const Node* child, const Node* node, const Node* parent) {
  const auto [first, second] = Slots_Away_From(node, parent);
  return node->v[first] == child ? node->v[second] : node->v[first];
}

// What the walk carries beyond the target of `cand`.
static DistanceWalk Walk_Beyond(const DistanceWalk& walk, const SprCand& cand) {
  return {.prune_edge = walk.prune_edge,
          .left_behind = walk.left_behind,
          .dist_behind = cand.dist_half_sum,
          .score_two_back = walk.score_one_back,
          .score_one_back = cand.dist_score};
}

void Tree_Length(const DistanceWalk& walk, CandidateSearch* search) {
  std::vector<Node*>& path = search->path;
  std::vector<DistanceWalk> walks = {walk};  // for each depth on the way
  Walk_Subtree(
      path[path.size() - 2], path.back(),
      [&](Node* node, Node* far) {
        Node* sibling = Sibling_Of(far, node, path[path.size() - 2]);
        path.push_back(far);
        const SprCand cand = Scored_Regraft(walks.back(), sibling, search);
        Offer(cand, search->rgrft_cand, search->n_rgrft, &SprCand::dist_score);
        walks.push_back(Walk_Beyond(walks.back(), cand));
        return cand.depth < search->max_dist;
      },
      [&](Node*, Node*) {
        walks.pop_back();
        path.pop_back();
      });
}
