#include <gmock/gmock.h>

#include "core/base/console.h"
#include "core/tree/rooted_view.h"
#include "support/console.h"
#include "support/small_stack.h"
#include "support/text_digest.h"
#include "support/trees.h"
#include "ui/drawing/layout.h"
#include "ui/drawing/postscript.h"

using testing::ElementsAre;

TEST(Drawing, PlacesNodesByDepthAndTipsEvenly) {
  const OwnedTree tree = Tree_From("((A:1,B:2):2,C:1,Twelve_chars:4);");
  EXPECT_THAT(Console_Output([&] { DR_Get_Tree_Coord(tree.get()); }),
              testing::StartsWith("\n. Adding root before rendering the tree.\n. Add root on"));
  EXPECT_THAT(tree->drawing->node_x, ElementsAre(162, 243, 162, 405, 81, 81));
  EXPECT_THAT(tree->drawing->node_y, ElementsAre(96, 288, 480, 672, 576, 192));

  tree->nodes[0]->name = std::string(59, 'n');
  DR_Get_Tree_Coord(tree.get());
  EXPECT_THAT(tree->drawing->node_x, ElementsAre(50, 76, 50, 127, 25, 25));

  for (Edge* edge : Edges(tree.get())) edge->length = 0;
  EXPECT_EQ(Console_Output([&] { DR_Get_Tree_Coord(tree.get()); }), "");
  EXPECT_THAT(tree->drawing->node_x, testing::Each(0));
}

TEST(Drawing, WritesAPageThatNoNameCanBreak) {
  const OwnedTree tree = Tree_From("(A:2,B:1,C:3);");
  tree->nodes[0]->name = "a)";
  tree->nodes[2]->name = "(c\\";
  FILE* stream = Stream_Holding("");
  DR_Print_Postscript_Header(2, stream);
  Console_Output([&] { DR_Print_Tree_Postscript(1, stream, tree.get()); });
  DR_Print_Postscript_EOF(stream);
  const std::string text = Take_Text(stream);
  EXPECT_THAT(text, testing::StartsWith("%!PS-Adobe-3.0\n%%DocumentFonts"));
  EXPECT_THAT(text, testing::HasSubstr("%%EndComments\n%%Pages: 2\n/lt"));
  EXPECT_EQ(text.substr(text.find("setfont")),
            "setfont\n%%Page: 1 1\nclipbox\nstroke\n50 50 translate\nnewpath\n"
            "120 512 mt\n0 512 lt\n0 128 lt\n120 128 lt\nstroke\n120 512 mt\n"
            "gsave\n120 512 mt\n120 384 lt\n241 384 lt\n(B) show \nstroke\ngrestore\n"
            "gsave\n120 512 mt\n120 640 lt\n483 640 lt\n(\\(c\\\\) show \nstroke\ngrestore\n"
            "120 128 mt\n(a\\)) show\nclosepath\nstroke\nshowpage\n%%Trailer\n%%EOF\n");
  EXPECT_FATAL(DR_Print_Postscript_Header(1, nullptr), "Failed to open the postscript file");
}

TEST(Drawing, PlacesAndDrawsATreeDeeperThanTheStack) {
  constexpr int N_TAXA = 3000;
  const OwnedTree owner = Tree_From(Ladder_Newick(N_TAXA));
  Tree* tree = owner.get();
  for (Edge* edge : Edges(tree)) edge->length = (1 + edge->num % 5) / 8.0;
  FILE* stream = Stream_Holding("");
  On_Small_Stack([&] {
    Console_Output([&] { DR_Get_Tree_Coord(tree); });
    Tdraw* drawing = tree->drawing;
    drawing->page_h = 4 * N_TAXA;  // room for each tip of its own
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
  std::string places;
  for (int num = 0; num < Node_Count(N_TAXA); ++num) {
    places += Format("%d %d\n", drawing->node_x[num], drawing->node_y[num]);
  }
  const std::string branches = Take_Text(stream);
  // What the recursive walks gave for this tree.
  EXPECT_EQ(Text_Digest(places), 16627957969711576054u);
  EXPECT_EQ(Text_Digest(branches), 5081302019421508041u);
}
