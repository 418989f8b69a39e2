#include <gmock/gmock.h>

#include "support/console.h"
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
