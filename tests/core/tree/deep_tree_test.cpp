// Every walk over a tree follows a caterpillar, which is as deep as it has tips, on the least stack
// that a thread can have. A recursion with a frame for each level would overflow it.
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/base/console.h"
#include "core/tree/bipartitions.h"
#include "core/tree/direction_checks.h"
#include "core/tree/directions.h"
#include "core/tree/newick_reader.h"
#include "core/tree/newick_writer.h"
#include "core/tree/reachable_tips.h"
#include "core/tree/rooted_view.h"
#include "core/tree/sides.h"
#include "core/tree/walks.h"
#include "support/console.h"
#include "support/small_stack.h"
#include "support/trees.h"

// The least that a thread can have, but where the address sanitizer makes every frame larger.
#ifdef __SANITIZE_ADDRESS__
constexpr size_t STACK_BYTES = SMALL_STACK_BYTES;
#else
constexpr size_t STACK_BYTES = 16 * 1024;
#endif
// Deep enough for that stack, and small enough for the lists of the tips on each side, which take
// room in proportion to the square of the number of taxa.
constexpr int N_TAXA = 1000;
constexpr double LENGTH = 0.125;

// Ladder_Newick with every branch LENGTH long, as the writer puts it. The deepest tips are t0 and
// t1, and the last tip hangs from the node that the writer starts from.
static std::string Ladder_With_Lengths(int n_taxa) {
  std::string text;
  for (char character : Ladder_Newick(n_taxa)) {
    if (character == ',' || character == ')') text += Format(":%.10f", LENGTH);
    text += character;
  }
  return text;
}

static std::string Names_Of(std::span<Node* const> nodes) {
  std::string names;
  for (const Node* node : nodes) names += node->name + ' ';
  return names;
}

// "t0 t1 ... " up to the tip `last`.
static std::string Names_Up_To(int last) {
  std::string names;
  for (int taxon = 0; taxon <= last; ++taxon) names += Format("t%d ", taxon);
  return names;
}

static Node* Last_Tip(const Tree* tree) { return tree->nodes[tree->n_taxa - 1]; }

static const char* Found(bool found) { return found ? "found" : "missing"; }

struct DeepWalk {
  const char* routines;
  std::function<std::string(Tree*)> walk;  // on the ladder, on the small stack
  std::string expected;
  bool leaves_tree_whole = true;
};

static std::string Connect_Again(Tree* tree) {
  for (Node* node : tree->nodes) node->b.fill(nullptr);
  tree->next_edge = 0;
  Node* tip = tree->nodes[0];
  Connect_Edges_To_Nodes_Recur(tip, tip->v[0], tree);
  return Write_Tree(tree);
}

static std::string Renumber_From_Last_Tip(Tree* tree) {
  Node* tip = Last_Tip(tree);
  int next_edge = 0, next_tip = 0, next_inner = tree->n_taxa;
  Reassign_Edge_Nums(tip, tip->v[0], next_edge, tree);
  Reassign_Node_Nums(tip, tip->v[0], next_tip, next_inner, tree);
  return Format("%s first, %d edges, %d internal nodes", tree->nodes[0]->name.c_str(), next_edge,
                next_inner - tree->n_taxa);
}

static std::string Search_Both_Ways(Tree* tree) {
  const Node* deepest = tree->nodes[0]->v[0];
  const Node* tip = Last_Tip(tree);
  return Format("%s, %s", Found(Found_In_Subtree(tip, tip->v[0], deepest)),
                Found(Found_In_Subtree(deepest, deepest->v[0], deepest)));
}

static std::string Border_Of_Whole_Polytomy(Tree* tree) {
  for (Edge* edge : Edges(tree)) Detect_Polytomies(edge, 2 * LENGTH);
  std::vector<Node*> border;
  const Node* tip = Last_Tip(tree);
  Get_List_Of_Nodes_In_Polytomy(tip, tip->v[0], border);
  return Names_Of(border);
}

// The records of the tree that have not been released.
static int Count_Left(const auto& records) {
  return static_cast<int>(std::ranges::count_if(records, [](auto* record) { return record; }));
}

static std::string Free_All_But_The_Top(Tree* tree) {
  Node* top = Last_Tip(tree)->v[0];
  Free_SubTree(top, top->v[0], tree);
  return Format("%d nodes, %d edges left", Count_Left(tree->nodes), Count_Left(tree->edges));
}

static std::string Root_On_Last_Tip(Tree* tree) {
  Add_Root(Last_Tip(tree)->b[0], tree);
  Dist_To_Root(tree);
  int n_steps = 0;
  for (const Node* node = tree->nodes[0]; node != tree->root_node; node = node->ancestor) {
    ++n_steps;
  }
  return Format("%d steps, %.4f", n_steps, tree->nodes[0]->root_dist);
}

// Compares the splits with those of the same tree where t1 and t2 have changed places, which
// changes the split of the deepest cherry alone.
static std::string Compare_With_Swapped_Tips(Tree* tree) {
  const OwnedTree other(Read_Tree(Ladder_With_Lengths(tree->n_taxa)));
  std::swap(Tip_Named(other.get(), "t1")->name, Tip_Named(other.get(), "t2")->name);
  for (Tree* each : {tree, other.get()}) {
    Alloc_Bip(each);
    Get_Bip(each->nodes[0], each->nodes[0]->v[0], each);
  }
  return Format("%d shared", Count_Shared_Splits(Edges(tree), Edges(other.get())));
}

static std::string Tips_Beyond_Last_Tip(Tree* tree) {
  Get_List_Of_Reachable_Tips(tree);
  return Names_Of((*Last_Tip(tree)->reach_tips)[0]);
}

// Counts the tips of every side from the two sides beyond it, in the two passes that make sides
// current, and says how many edges have the tips of the tree on their two sides. A side counted
// before those beyond it would be short.
static std::string Count_The_Tips_Of_Every_Side(Tree* tree) {
  std::vector<int> counts(2 * tree->edges.size());
  const auto tips_at = [&](const Edge* edge, const Node* end) {
    return Is_Tip(end) ? 1 : counts[2 * edge->num + (end == edge->rght)];
  };
  const auto count = [&](const Edge* edge, const Node* end) {
    int tips = 0;
    for (int slot : Slots_Away_From(end, Other_End(edge, end))) {
      tips += tips_at(end->b[slot], end->v[slot]);
    }
    counts[2 * edge->num + (end == edge->rght)] = tips;
  };
  Node* tip = tree->nodes[0];
  Post_Order_Sides(tip, tip->v[0], count);
  Pre_Order_Sides(tip, tip->v[0], count);
  const auto splits_all = [&](const Edge* edge) {
    return tips_at(edge, edge->left) + tips_at(edge, edge->rght) == tree->n_taxa;
  };
  const auto n_edges = static_cast<int>(std::ranges::count_if(Edges(tree), splits_all));
  return Format("%d edges split all the tips", n_edges);
}

TEST(DeepTree, EveryWalkGoesAsDeepAsTheTree) {
  const DeepWalk walks[] = {
      {"Write_Tree", Write_Tree, Ladder_With_Lengths(N_TAXA)},
      {"Connect_Edges_To_Nodes_Recur", Connect_Again, Ladder_With_Lengths(N_TAXA)},
      {"Reassign_Edge_Nums, Reassign_Node_Nums", Renumber_From_Last_Tip,
       Format("t%d first, %d edges, %d internal nodes", N_TAXA - 1, Edge_Count(N_TAXA),
              N_TAXA - 2)},
      {"Get_Subtree_Size",
       [](Tree* tree) {
         const Node* tip = Last_Tip(tree);
         return std::to_string(Get_Subtree_Size(tip, tip->v[0]));
       },
       std::to_string(N_TAXA - 1)},
      {"Found_In_Subtree", Search_Both_Ways, "found, missing"},
      {"Get_List_Of_Nodes_In_Polytomy", Border_Of_Whole_Polytomy, Names_Up_To(N_TAXA - 2)},
      {"Free_SubTree", Free_All_But_The_Top, "4 nodes, 3 edges left", false},
      {"Update_Ancestors, Dist_To_Root_Pre", Root_On_Last_Tip,
       Format("%d steps, %.4f", N_TAXA - 1, LENGTH / 2 + (N_TAXA - 2) * LENGTH)},
      {"Get_Bip", Compare_With_Swapped_Tips, Format("%d shared", N_TAXA - 4)},
      {"Get_List_Of_Reachable_Tips_Post, _Pre", Tips_Beyond_Last_Tip, Names_Up_To(N_TAXA - 2)},
      {"Post_Order_Sides, Pre_Order_Sides", Count_The_Tips_Of_Every_Side,
       Format("%d edges split all the tips", Edge_Count(N_TAXA))}};
  for (const DeepWalk& deep : walks) {
    const OwnedTree tree = Tree_From(Ladder_With_Lengths(N_TAXA));
    std::string result;
    Console_Output([&] { On_Small_Stack([&] { result = deep.walk(tree.get()); }, STACK_BYTES); });
    EXPECT_EQ(result, deep.expected) << deep.routines;
    if (deep.leaves_tree_whole) Expect_Well_Formed(tree.get());
  }
}

TEST(DeepTree, ThePathBetweenItsEndsIsFollowed) {
  // A recursion along the path would take only a small frame for each node, so the path is longer.
  // A recursion that ends in its call may be made a loop by the optimiser, so it is caught only
  // where the calls are kept, as in the build with the sanitizers.
  constexpr int n_taxa = 3 * N_TAXA;
  const OwnedTree tree = Tree_From(Ladder_Newick(n_taxa));
  Fill_Dir_Table(tree.get());
  const std::string printed = Console_Output([&] {
    On_Small_Stack([&] { Check_Path(tree->nodes[0], Last_Tip(tree.get()), tree.get()); },
                   STACK_BYTES);
  });
  // Both tips, and every internal node.
  EXPECT_EQ(std::ranges::count(printed, '\n'), n_taxa);
}
