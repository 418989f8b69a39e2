/*
 * Checks where the nodes of a rooted tree are placed on a page and which PostScript comes from
 * those places. DR_Get_Tree_Coord puts a root on a tree that has none and fills node_x and node_y,
 * from which the branches are drawn. Small trees are checked by exact numbers. A tree of 3000 tips
 * goes through the same steps on a small stack and is held against a plain recursion.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <span>

#include "core/base/console.h"
#include "core/tree/rooted_view.h"
#include "support/console.h"
#include "support/small_stack.h"
#include "support/trees.h"
#include "ui/drawing/layout.h"
#include "ui/drawing/postscript.h"

using testing::ElementsAre;

TEST(Drawing, PlacesNodesByDepthAndTipsEvenly) {
  const OwnedTree tree = Tree_From("((A:1,B:2):2,C:1,Twelve_chars:4);");
  EXPECT_THAT(Console_Output([&] { DR_Get_Tree_Coord(tree.get()); }),
              testing::StartsWith("\n. Adding root before rendering the tree.\n. Add root on"));
  // The root halves the inner edge of length 2, so both inner nodes are 1 away from it, and the
  // four tips 2, 3, 2 and 5. The farthest tip is at 405, which makes 81 a unit.
  EXPECT_THAT(tree->drawing->node_x, ElementsAre(162, 243, 162, 405, 81, 81));
  // Four tips 192 apart start at 96, half a step up. The inner nodes take the middle of their
  // pairs: (96 + 288) / 2 = 192 and (480 + 672) / 2 = 576.
  EXPECT_THAT(tree->drawing->node_y, ElementsAre(96, 288, 480, 672, 576, 192));

  // Again part by part: each side of the root in x, and in y each end of the root edge in turn.
  Tdraw* drawing = tree->drawing;
  const std::vector<int> x = drawing->node_x, y = drawing->node_y;
  // No place is negative, so a -1 that is left shows a node that the calls below miss.
  std::ranges::fill(drawing->node_x, -1);
  std::ranges::fill(drawing->node_y, -1);
  for (const Node* child : Root_Children(tree.get())) {
    DR_Get_X_Coord_Pre(tree->root_node, child, nullptr, drawing, tree.get());
  }
  const Edge* root_edge = tree->root_edge;
  // The same variable goes through both calls, so the tips beyond the second end go on above those
  // of the first.
  int height_used = 0;
  DR_Get_Y_Coord_Post(root_edge->left, root_edge->rght, root_edge, height_used, drawing,
                      tree.get());
  DR_Get_Y_Coord_Post(root_edge->rght, root_edge->left, root_edge, height_used, drawing,
                      tree.get());
  EXPECT_EQ(drawing->node_x, x);
  EXPECT_EQ(drawing->node_y, y);

  // A long name leaves less width for the tree: 127 for the distance 5, so that 2 gives 50.8, cut
  // to 50.
  tree->nodes[0]->name = std::string(59, 'n');
  DR_Get_Tree_Coord(tree.get());
  EXPECT_THAT(tree->drawing->node_x, ElementsAre(50, 76, 50, 127, 25, 25));

  // The greatest distance is now 0, and x has to be 0 rather than a quotient of zeros. The root is
  // already there, so nothing is printed.
  for (Edge* edge : Edges(tree.get())) edge->length = 0;
  EXPECT_EQ(Console_Output([&] { DR_Get_Tree_Coord(tree.get()); }), "");
  EXPECT_THAT(tree->drawing->node_x, testing::Each(0));
}

TEST(Drawing, WritesAPageThatNoNameCanBreak) {
  const OwnedTree tree = Tree_From("(A:2,B:1,C:3);");
  // Both names hold characters that have a meaning inside a PostScript string, and each must come
  // out with a backslash before it.
  tree->nodes[0]->name = "a)";
  tree->nodes[2]->name = "(c\\";
  FILE* stream = Stream_Holding("");
  DR_Print_Postscript_Header(2, stream);
  Console_Output([&] { DR_Print_Tree_Postscript(1, stream, tree.get()); });
  DR_Print_Postscript_EOF(stream);
  const std::string text = Take_Text(stream);
  EXPECT_THAT(text, testing::StartsWith("%!PS-Adobe-3.0\n%%DocumentFonts"));
  EXPECT_THAT(text, testing::HasSubstr("%%EndComments\n%%Pages: 2\n/lt"));
  // The root halves A's edge. With 483 for the greatest distance 4, the distance 1 falls at 120, 2
  // at 241 and 4 at 483.
  EXPECT_EQ(text.substr(text.find("setfont")),
            "setfont\n%%Page: 1 1\nclipbox\nstroke\n50 50 translate\nnewpath\n"
            "120 512 mt\n0 512 lt\n0 128 lt\n120 128 lt\nstroke\n120 512 mt\n"
            "gsave\n120 512 mt\n120 384 lt\n241 384 lt\n(B) show \nstroke\ngrestore\n"
            "gsave\n120 512 mt\n120 640 lt\n483 640 lt\n(\\(c\\\\) show \nstroke\ngrestore\n"
            "120 128 mt\n(a\\)) show\nclosepath\nstroke\nshowpage\n%%Trailer\n%%EOF\n");
  FILE* branch = Stream_Holding("");  // drawn alone as on the page
  const Node* b = Tip_Named(tree.get(), "B");
  DR_Print_Tree_Postscript_Pre(b->v[0], b, branch, tree->drawing, tree.get());
  EXPECT_THAT(text, testing::HasSubstr(Take_Text(branch)));
  EXPECT_FATAL(DR_Print_Postscript_Header(1, nullptr), "Failed to open the postscript file");
}

// The places and the branches that the recursion gives, on the usual stack.
TEST(Drawing, PlacesAndDrawsATreeDeeperThanTheStack) {
  constexpr int N_TAXA = 3000;
  constexpr int TIP_ROOM = 4;
  const OwnedTree owner = Tree_From(Cherry_Ladder_Newick(N_TAXA));
  Tree* tree = owner.get();
  // The text has no lengths, so each edge gets one from 1/8 to 5/8 by its number.
  for (Edge* edge : Edges(tree)) edge->length = (1 + edge->num % 5) / 8.0;
  FILE* stream = Stream_Holding("");
  On_Small_Stack([&] {
    Console_Output([&] { DR_Get_Tree_Coord(tree); });
    Tdraw* drawing = tree->drawing;
    // At 768, the height in the first test, 3000 tips would have about a quarter of a unit each.
    drawing->page_h = TIP_ROOM * N_TAXA;  // room for each tip of its own
    std::ranges::fill(drawing->node_x, -1);
    std::ranges::fill(drawing->node_y, -1);
    DR_Get_X_Coord(drawing, tree);
    DR_Get_Y_Coord(drawing, tree);
    for (const Node* child : Root_Children(tree)) {
      For_Each_Child(tree->root_node, child, tree, [&](const Node* next) {
        DR_Print_Tree_Postscript_Pre(child, next, stream, tree);
      });
    }
  });
  const Tdraw* drawing = tree->drawing;
  const auto x = [&](const Node* node) { return drawing->node_x[node->num]; };
  const auto y = [&](const Node* node) { return drawing->node_y[node->num]; };

  // x goes with the distance from the root. The tips take their places up the page as the walk
  // meets them, from one end of the root edge and then from the other, and an internal node lies
  // midway between the two beyond it.
  for (const Node* node : tree->nodes) {
    EXPECT_EQ(x(node), static_cast<int>(drawing->box_w * node->root_dist / drawing->max_root_dist));
  }
  const Edge* root_edge = tree->root_edge;
  int tips_placed = 0;
  for (const Step& end :
       {Step{root_edge->left, root_edge->rght}, {root_edge->rght, root_edge->left}}) {
    for (const auto& [from, to] : Recursive_Steps(end.first, end.second, tree)) {
      if (Is_Tip(to)) {
        // The places run 2, 6, 10 and so on, through both ends of the root edge without a break.
        EXPECT_EQ(y(to), TIP_ROOM * tips_placed++ + TIP_ROOM / 2) << to->num;
      } else {
        const auto [first, second] = Slots_Away_From(to, from);
        EXPECT_EQ(y(to), (y(to->v[first]) + y(to->v[second])) / 2) << to->num;
      }
    }
  }
  EXPECT_EQ(tips_placed, N_TAXA);

  // Each branch, before those beyond it, from the place of its end nearer the root to the other.
  std::vector<std::array<int, 4>> drawn, expected;
  const std::string branches = Take_Text(stream);
  for (size_t at = branches.find("gsave"); at != std::string::npos;
       at = branches.find("gsave", at + 1)) {
    int from_x, from_y, corner_x, corner_y, to_x, to_y;
    // The corner is read only to get past it and is not compared.
    EXPECT_EQ(std::sscanf(branches.c_str() + at, "gsave\n%d %d mt\n%d %d lt\n%d %d lt", &from_x,
                          &from_y, &corner_x, &corner_y, &to_x, &to_y),
              6);
    drawn.push_back({from_x, from_y, to_x, to_y});
  }
  for (const Node* child : Root_Children(tree)) {
    const std::vector<Step> steps = Recursive_Steps(tree->root_node, child, tree);
    // The first step, from the root to its child, was not drawn above.
    for (const auto& [from, to] : std::span(steps).subspan(1)) {
      expected.push_back({x(from), y(from), x(to), y(to)});
    }
  }
  EXPECT_EQ(drawn, expected);
}
