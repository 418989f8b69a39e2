#include "model/likelihood/profile_plan.h"

#include <algorithm>
#include <bit>

#include "core/alignment/states.h"
#include "core/tree/subtree_walk.h"
#include "model/likelihood/workspace.h"

struct Planner {
  const Tree* tree;
  ProfilePlan plan;
  std::vector<int> tips_beyond;  // by node, looking away from tip 0
  std::vector<int> free_stores;
};

static int Count_Tips(const Node* parent, const Node* node, std::vector<int>& tips_beyond) {
  const auto start = [&](const Node* end) { tips_beyond[end->num] = Is_Tip(end) ? 1 : 0; };
  start(node);
  Walk_Subtree(
      parent, node,
      [&](const Node*, const Node* to) {
        start(to);
        return true;
      },
      [&](const Node* from, const Node* to) { tips_beyond[from->num] += tips_beyond[to->num]; });
  return tips_beyond[node->num];
}

// The tips on the far side of the edge in `slot`.
static int Tips_Through(const Planner& planner, const Node* node, int slot) {
  const int here = planner.tips_beyond[node->num], there = planner.tips_beyond[node->v[slot]->num];
  return there < here ? there : planner.tree->n_taxa - here;
}

// Small subtrees have few profiles, so the plan ends at a node that has no large one.
static const Node* Central_Node(const Planner& planner) {
  return *std::ranges::min_element(Internal_Nodes(planner.tree), {}, [&](const Node* node) {
    return std::max({Tips_Through(planner, node, 0), Tips_Through(planner, node, 1),
                     Tips_Through(planner, node, 2)});
  });
}

// Numbers the distinct pairs that the columns show, and replaces `first` by those numbers.
static std::vector<ProfileSources> Number_Pairs(std::vector<uint32_t>& first,
                                                const std::vector<uint32_t>& second) {
  constexpr uint32_t VACANT = UINT32_MAX;
  std::vector<uint32_t> table(std::bit_ceil(2 * first.size()), VACANT);
  std::vector<ProfileSources> pairs;
  for (size_t column = 0; column < first.size(); ++column) {
    const ProfileSources pair = {first[column], second[column]};
    for (size_t probe = Scramble(std::bit_cast<uint64_t>(pair)) >> 32;; ++probe) {
      uint32_t& number = table[probe & (table.size() - 1)];
      if (number == VACANT) {
        number = static_cast<uint32_t>(pairs.size());
        pairs.push_back(pair);
      }
      if (pairs[number].first != pair.first || pairs[number].second != pair.second) continue;
      first[column] = number;
      break;
    }
  }
  return pairs;
}

static int Take_Store(Planner& planner, size_t n_profiles) {
  std::vector<size_t>& sizes = planner.plan.store_sizes;
  if (planner.free_stores.empty()) {
    planner.free_stores.push_back(static_cast<int>(sizes.size()));
    sizes.push_back(0);
  }
  const int store = planner.free_stores.back();
  planner.free_stores.pop_back();
  sizes[store] = std::max(sizes[store], n_profiles);
  return store;
}

static SubtreeProfiles Add_Step(Planner& planner, const Edge* edge, SubtreeProfiles first,
                                const SubtreeProfiles& second) {
  std::vector<ProfileSources> sources =
      Number_Pairs(first.profile_of_column, second.profile_of_column);
  const int store = Take_Store(planner, sources.size());
  planner.plan.steps.push_back({edge->num, first.store, second.store, store, std::move(sources)});
  for (int read : {first.store, second.store}) {
    if (read != CODE_STORE) planner.free_stores.push_back(read);
  }
  return {store, std::move(first.profile_of_column)};
}

// A tip is its characters, joined with a row of characters that allow everything.
static SubtreeProfiles Plan_Tip(Planner& planner, const Node* tip) {
  const std::vector<uint8_t> codes = Codes_Of_Tip(planner.tree, tip);
  const std::vector<uint32_t> unknown(codes.size(), Unknown_Code(planner.tree->mod->datatype));
  return Add_Step(planner, tip->b[0], {CODE_STORE, {codes.begin(), codes.end()}},
                  {CODE_STORE, unknown});
}

// The two branches of `node` away from `parent`, the one with more tips first. Taking it first
// keeps the stores in use to the logarithm of the tips.
static std::array<int, 2> Larger_Branch_First(const Planner& planner, const Node* parent,
                                              const Node* node) {
  auto [larger, smaller] = Slots_Away_From(node, parent);
  if (Tips_Through(planner, node, larger) < Tips_Through(planner, node, smaller)) {
    std::swap(larger, smaller);
  }
  return {larger, smaller};
}

// A node whose branches are being planned, and how many of them have been.
struct PlanLevel {
  const Node* parent;
  const Node* node;
  std::array<int, 2> branches;
  int n_planned;
};

// Plans each subtree after its two branches, keeping the profiles of a branch until its sibling has
// been planned too.
static SubtreeProfiles Plan_Subtree(Planner& planner, const Node* parent, const Node* node) {
  std::vector<PlanLevel> levels;
  std::vector<SubtreeProfiles> planned;
  const auto plan = [&](const Node* from, const Node* to) {
    if (Is_Tip(to)) {
      planned.push_back(Plan_Tip(planner, to));
    } else {
      levels.push_back({from, to, Larger_Branch_First(planner, from, to), 0});
    }
  };
  plan(parent, node);
  while (!levels.empty()) {
    PlanLevel& level = levels.back();
    if (level.n_planned < 2) {
      const Node* branch = level.node->v[level.branches[level.n_planned++]];
      plan(level.node, branch);  // `level` is not used again
      continue;
    }
    const Edge* edge = Edge_Between(level.node, level.parent);
    levels.pop_back();
    const SubtreeProfiles second = std::move(planned.back());
    planned.pop_back();
    SubtreeProfiles first = std::move(planned.back());
    planned.pop_back();
    planned.push_back(Add_Step(planner, edge, std::move(first), second));
  }
  return std::move(planned.back());
}

ProfilePlan Make_Profile_Plan(const Tree* tree) {
  Planner planner = {tree, {}, std::vector<int>(tree->nodes.size(), tree->n_taxa), {}};
  Count_Tips(tree->nodes[0], tree->nodes[0]->v[0], planner.tips_beyond);
  planner.plan.store_sizes = {CODE_SLOTS};
  const Node* centre = Central_Node(planner);
  for (int slot = 0; slot < N_SLOTS; ++slot) {
    planner.plan.branches[slot] = Plan_Subtree(planner, centre, centre->v[slot]);
  }
  return std::move(planner.plan);
}
