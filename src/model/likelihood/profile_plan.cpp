#include "model/likelihood/profile_plan.h"

#include <algorithm>
#include <bit>

#include "core/alignment/states.h"
#include "model/likelihood/workspace.h"

struct Planner {
  const Tree* tree;
  ProfilePlan plan;
  std::vector<int> tips_beyond;  // by node, looking away from tip 0
  std::vector<int> free_stores;
};

static int Count_Tips(const Node* parent, const Node* node, std::vector<int>& tips_beyond) {
  if (Is_Tip(node)) return tips_beyond[node->num] = 1;
  const auto [one, other] = Slots_Away_From(node, parent);
  return tips_beyond[node->num] = Count_Tips(node, node->v[one], tips_beyond) +
                                  Count_Tips(node, node->v[other], tips_beyond);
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

// Taking the larger branch first keeps the stores in use to the logarithm of the tips.
static SubtreeProfiles Plan_Subtree(Planner& planner, const Node* parent, const Node* node) {
  if (Is_Tip(node)) return Plan_Tip(planner, node);
  auto [larger, smaller] = Slots_Away_From(node, parent);
  if (Tips_Through(planner, node, larger) < Tips_Through(planner, node, smaller)) {
    std::swap(larger, smaller);
  }
  SubtreeProfiles first = Plan_Subtree(planner, node, node->v[larger]);
  const SubtreeProfiles second = Plan_Subtree(planner, node, node->v[smaller]);
  return Add_Step(planner, Edge_Between(node, parent), std::move(first), second);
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
