/*
 * Lays a tree out in whole points, in passes that pass their results on through the tree's Tdraw.
 * The page size and the longest name give the box width, the root gives the distances, and the
 * farthest tip gives the scale for x. The y pass stacks the tips and centres the internal nodes on
 * their children. Coordinates are indexed by node number.
 */
#include "ui/drawing/layout.h"

#include <algorithm>

#include "core/base/console.h"
#include "core/tree/rooted_view.h"
#include "core/tree/subtree_walk.h"

// In points: an A4 page less its margins, and the room allowed for one letter of a name.
constexpr int PAGE_WIDTH = 510;
constexpr int PAGE_HEIGHT = 770;
constexpr double LETTER_WIDTH = 8.66667;

Tdraw* DR_Make_Tdraw_Struct(const Tree* tree) {
  Tdraw* drawing = new Tdraw;
  drawing->node_x.resize(Node_Count(tree->n_taxa));
  drawing->node_y.resize(Node_Count(tree->n_taxa));
  return drawing;
}

void DR_Init_Tdraw_Struct(Tdraw* drawing) {
  drawing->page_w = PAGE_WIDTH;
  drawing->page_h = PAGE_HEIGHT;
}

static void Measure_From_Root(Tree* tree) {
  // Distances are measured from the root, so its position has to be settled before Dist_To_Root
  // runs.
  if (tree->root_node) {
    Update_Root_Pos(tree);
  } else {
    Tazro_Printf("\n. Adding root before rendering the tree.");
    Add_Root(tree->edges[0], tree);
  }
  Dist_To_Root(tree);
}

void DR_Get_Tree_Coord(Tree* tree) {
  if (!tree->drawing) tree->drawing = DR_Make_Tdraw_Struct(tree);
  Tdraw* drawing = tree->drawing;
  DR_Init_Tdraw_Struct(drawing);
  // The order matters: the width needs page_w, and x needs both box_w and max_root_dist.
  DR_Get_Tree_Box_Width(drawing, tree);
  Measure_From_Root(tree);
  drawing->max_root_dist = DR_Get_Max_Dist_To_Root(tree);
  DR_Get_X_Coord(drawing, tree);
  DR_Get_Y_Coord(drawing, tree);
}

int DR_Get_Tree_Box_Width(Tdraw* drawing, const Tree* tree) {
  size_t longest = 0;
  for (const Node* tip : Tips(tree)) longest = std::max(longest, tip->name.size());
  const int room = static_cast<int>(drawing->page_w - LETTER_WIDTH * static_cast<double>(longest));
  // A longest name of 20 letters leaves 510 - 173.33, cut to 336. One of 59 letters would leave
  // less than nothing, so the box becomes 510 / 4 = 127.
  drawing->box_w = room > 0 ? room : drawing->page_w / 4;
  return drawing->box_w;
}

double DR_Get_Max_Dist_To_Root(const Tree* tree) {
  double farthest = 0.0;
  for (const Node* tip : Tips(tree)) farthest = std::max(farthest, tip->root_dist);
  return farthest;
}

void DR_Get_X_Coord(Tdraw* drawing, const Tree* tree) {
  for (const Node* child : Root_Children(tree)) {
    DR_Get_X_Coord_Pre(tree->root_node, child, drawing, tree);
  }
}

void DR_Get_X_Coord_Pre(const Node* a, const Node* d, Tdraw* drawing, const Tree* tree) {
  const double depth = drawing->max_root_dist;
  const auto place = [&](const Node* node) {
    // With a box of 336 and a depth of 2.0, a node at distance 0.5 gets x = 84. The test on depth
    // avoids dividing by zero when all tips sit on the root.
    drawing->node_x[node->num] =
        depth > 0.0 ? static_cast<int>(drawing->box_w * node->root_dist / depth) : 0;
  };
  place(d);
  Pre_Order_Steps(
      a, d, [&](const Node*, const Node* child) { place(child); }, tree->root_edge);
}

void DR_Get_Y_Coord(Tdraw* drawing, const Tree* tree) {
  const Edge* edge = tree->root_edge;
  // One running height serves both calls, so the tips on the second side of the root edge start
  // where those on the first side ended.
  int height_used = 0;
  DR_Get_Y_Coord_Post(edge->left, edge->rght, height_used, drawing, tree);
  DR_Get_Y_Coord_Post(edge->rght, edge->left, height_used, drawing, tree);
}

void DR_Get_Y_Coord_Post(const Node* a, const Node* d, int& height_used, Tdraw* drawing,
                         const Tree* tree) {
  // A tip takes the next place up, and an internal node, whose children are placed, the middle.
  const auto place = [&](const Node* parent, const Node* node) {
    if (Is_Tip(node)) {
      // With 4 taxa the step is 770 / 4 = 192, and the tips land at 96, 288, 480 and 672, each in
      // the middle of its strip.
      const int step = drawing->page_h / tree->n_taxa;
      drawing->node_y[node->num] = height_used + step / 2;
      height_used += step;
      return;
    }
    int sum = 0;
    for (int slot : Slots_Away_From(node, parent)) sum += drawing->node_y[node->v[slot]->num];
    // Halving the sum assumes two children: tips at 96 and 288 put their parent at 192.
    drawing->node_y[node->num] = sum / 2;
  };
  Post_Order_Steps(a, d, place);
  // The walk covers what lies beyond d, so d itself is placed last, once its children have their
  // y.
  place(a, d);
}
