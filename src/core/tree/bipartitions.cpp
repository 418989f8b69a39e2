#include "core/tree/bipartitions.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "core/tree/subtree_walk.h"

constexpr size_t MIN_SPLIT_SIDE = 2;  // every tree splits off a single tip

int Sort_String(const char* first, const char* second) { return std::strcmp(first, second); }

static bool Comes_Before(const char* first, const char* second) {
  return Sort_String(first, second) < 0;
}

bool Same_Names(NameList first, NameList second) {
  return std::ranges::equal(first, second,
                            [](const char* x, const char* y) { return Sort_String(x, y) == 0; });
}

void Alloc_Bip(Tree* tree) {
  tree->has_bip = true;
  for (Node* node : tree->nodes) {
    node->side_tips = {};
    node->side_tip_names = {};
  }
}

// The tips are sorted once; every other list is merged from sorted lists or picked from this one.
struct TipOrders {
  std::span<Node* const> by_number;
  std::vector<Node*> by_name;
};

// Lists, in `slot` of `node`, the tips whose numbers are marked.
static void List_Marked_Tips(Node* node, int slot, const std::vector<uint8_t>& marked,
                             const TipOrders& orders) {
  std::vector<Node*> tips;
  std::vector<const char*> names;
  const size_t size = std::ranges::count(marked, true);
  tips.reserve(size);
  names.reserve(size);
  for (Node* tip : orders.by_number) {
    if (marked[tip->num]) tips.push_back(tip);
  }
  for (const Node* tip : orders.by_name) {
    if (marked[tip->num]) names.push_back(tip->name.c_str());
  }
  node->side_tips[slot] = std::move(tips);
  node->side_tip_names[slot] = std::move(names);
}

// Lists the side of `a` as the complement of the side of `d`.
static void List_Near_Side(Node* a, const Node* d, const TipOrders& orders) {
  // The edge of a tip is set against all the other tips, unless the tip itself is left out.
  std::vector<uint8_t> marked(orders.by_number.size());
  for (const Node* tip : orders.by_number) marked[tip->num] = (Is_Tip(d) ? d : tip)->is_common;
  for (const Node* tip : d->side_tips[Slot_Of(d, a)]) marked[tip->num] = false;
  List_Marked_Tips(a, Slot_Of(a, d), marked, orders);
}

// Lists the side of the internal node `d` from those of its two children.
static void List_Far_Side(const Node* a, Node* d) {
  std::vector<Node*> tips;
  std::vector<const char*> names;
  for (int slot : Slots_Away_From(d, a)) {
    const Node* child = d->v[slot];
    const int up = Slot_Of(child, d);
    tips.insert(tips.end(), child->side_tips[up].begin(), child->side_tips[up].end());
    const NameList more = child->side_tip_names[up];
    const auto middle = names.insert(names.end(), more.begin(), more.end());
    std::inplace_merge(names.begin(), middle, names.end(), Comes_Before);
  }
  // Copied rather than moved, so that the lists keep no spare room.
  d->side_tips[Slot_Of(d, a)] = tips;
  d->side_tip_names[Slot_Of(d, a)] = names;
}

// Lists both sides of the edge a - d, once the sides beyond `d` are listed.
static void List_Edge_Sides(Node* a, Node* d, const TipOrders& orders) {
  if (Is_Tip(d)) {
    d->side_tips[0].assign(d->is_common ? 1 : 0, d);
    d->side_tip_names[0].assign(d->side_tips[0].size(), d->name.c_str());
  } else {
    List_Far_Side(a, d);
  }
  List_Near_Side(a, d, orders);
}

static void List_Sides(Node* a, Node* d, const TipOrders& orders) {
  Post_Order_Steps(a, d, [&](Node* from, Node* to) { List_Edge_Sides(from, to, orders); });
  List_Edge_Sides(a, d, orders);
}

void Get_Bip(Node* a, Node* d, Tree* tree) {
  TipOrders orders = {Tips(tree), {Tips(tree).begin(), Tips(tree).end()}};
  std::ranges::sort(orders.by_name, Comes_Before,
                    [](const Node* tip) { return tip->name.c_str(); });
  List_Sides(a, d, orders);
}

// The side that stands for the split: the smaller one or, of two equal ones, that of the first
// name.
static NameList Key_Side(const Edge* edge) {
  const NameList left = Left_Names(edge), rght = Rght_Names(edge);
  if (left.size() != rght.size()) return left.size() < rght.size() ? left : rght;
  return left.empty() || Comes_Before(left[0], rght[0]) ? left : rght;
}

int Count_Shared_Splits(std::span<Edge* const> edges, std::span<Edge* const> others) {
  std::vector<NameList> other_keys(others.size());
  std::ranges::transform(others, other_keys.begin(), Key_Side);
  int n_shared = 0;
  for (Edge* edge : edges) {
    const NameList key = Key_Side(edge);
    if (key.size() < MIN_SPLIT_SIDE) continue;
    const auto match =
        std::ranges::find_if(other_keys, [&](NameList other) { return Same_Names(key, other); });
    if (match == other_keys.end()) continue;
    ++edge->boot_count;
    ++others[match - other_keys.begin()]->boot_count;
    ++n_shared;
  }
  return n_shared;
}

void Compare_Bip(Tree* first, Tree* second) { Count_Shared_Splits(Edges(first), Edges(second)); }
