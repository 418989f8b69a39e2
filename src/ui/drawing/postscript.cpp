/*
 * Writes PostScript text for trees that layout.cpp has placed. The header defines the short
 * operators and the clip box that the pages rely on, so it has to come first in the stream. A page
 * lays the tree out, draws the bracket that joins the two children of the root, then walks outward
 * from each child and draws branches as right-angled elbows. Names are written where the path
 * stands when a tip is reached.
 */
#include "ui/drawing/postscript.h"

#include <string>

#include "core/base/console.h"
#include "core/base/fatal.h"
#include "core/tree/rooted_view.h"
#include "core/tree/subtree_walk.h"
#include "ui/drawing/layout.h"

constexpr char DOCUMENT_COMMENTS[] = R"(%!PS-Adobe-3.0
%%DocumentFonts: Times-Roman Times-Roman
%%Creator: Varek Oszlan
%%Title: tree
%%BeginFeature: *PageSize
a4
%%EndFeature
%%EndComments
)";

// The clip box fits the layout: a page shifts the origin by 50, so the 510 by 770 area ends at
// 560, 820, the far corner here. Names running past x = 560 are cut off.
constexpr char DEFINITIONS[] = R"(/lt {lineto} bind def
/mt {moveto} bind def
/sc {setrgbcolor} bind def
/clipbox
{
newpath
40 40 moveto
560 40 lineto
560 820 lineto
40 820 lineto
40 40 lineto
closepath
clip
} bind def
/Times-Roman findfont
12 scalefont
setfont
)";

struct PagePoint {
  int x, y;
};

static PagePoint Place_Of(const Node* node, const Tree* tree) {
  // Reads the tree's drawing, which must already be laid out.
  return {tree->drawing->node_x[node->num], tree->drawing->node_y[node->num]};
}

// A string literal that no name can break out of.
static std::string Quoted(const std::string& name) {
  std::string literal = "(";
  for (char character : name) {
    // Parentheses and backslashes are special inside a PostScript string, so A(1) is written as
    // (A\(1\)).
    if (character == '(' || character == ')' || character == '\\') literal += '\\';
    literal += character;
  }
  return literal + ')';
}

void DR_Print_Postscript_Header(int n_pages, FILE* stream) {
  if (!stream) {
    Tazro_Printf("\n. Failed to open the postscript file.\n. Did you forget the '--ps' option ?.");
    Warn_And_Exit("\n");
  }
  // The two texts go in as arguments, so their percent signs are not read as conversions. In the
  // format itself a doubled percent sign gives one.
  Tazro_Fprintf(stream, "%s%%%%Pages: %d\n%s", DOCUMENT_COMMENTS, n_pages, DEFINITIONS);
}

static void Draw_Branch(const Node* a, const Node* d, FILE* stream, const Tree* tree) {
  const PagePoint from = Place_Of(a, tree), to = Place_Of(d, tree);
  // The path starts at the parent, runs along the parent's x to the height of the child, then
  // across to the child. That leaves the current point at the tip, where show writes the name.
  Tazro_Fprintf(stream, "gsave\n%d %d mt\n%d %d lt\n%d %d lt\n", from.x, from.y, from.x, to.y, to.x,
                to.y);
  if (Is_Tip(d)) Tazro_Fprintf(stream, "%s show \n", Quoted(d->name).c_str());
  Tazro_Fprintf(stream, "stroke\ngrestore\n");
}

// Each branch beyond `d`, seen from `a`, before those beyond it, as far as the root edge.
static void Draw_Branches_Beyond(const Node* a, const Node* d, FILE* stream, const Tree* tree) {
  // Passing the root edge lets the walk treat the tree as rooted there.
  Pre_Order_Steps(
      a, d, [&](const Node* from, const Node* to) { Draw_Branch(from, to, stream, tree); },
      tree->root_edge);
}

static void Draw_Root_Bracket(FILE* stream, const Tree* tree) {
  const PagePoint first = Place_Of(Root_Children(tree)[0], tree);
  const PagePoint second = Place_Of(Root_Children(tree)[1], tree);
  // From the first child back to x = 0, along that line to the height of the second child, and out
  // to it.
  Tazro_Fprintf(stream, "%d %d mt\n0 %d lt\n0 %d lt\n%d %d lt\nstroke\n", first.x, first.y, first.y,
                second.y, second.x, second.y);
}

void DR_Print_Tree_Postscript(int page, FILE* stream, Tree* tree) {
  DR_Get_Tree_Coord(tree);
  // The clip is set before the origin moves, since its corners are in page coordinates. In
  // PostScript, clip keeps the current path, so the stroke draws the box as a frame and clears it.
  // showpage resets both clip and origin, which is why each page sets them again.
  Tazro_Fprintf(stream, "%%%%Page: %d %d\nclipbox\nstroke\n50 50 translate\nnewpath\n", page, page);
  Draw_Root_Bracket(stream, tree);
  for (const Node* child : Root_Children(tree)) {
    const PagePoint place = Place_Of(child, tree);
    // The bracket has already drawn the line to this child, so it takes just a move to its place,
    // from which a tip's name is shown.
    Tazro_Fprintf(stream, "%d %d mt\n", place.x, place.y);
    if (Is_Tip(child)) Tazro_Fprintf(stream, "%s show\n", Quoted(child->name).c_str());
    Draw_Branches_Beyond(tree->root_node, child, stream, tree);
  }
  Tazro_Fprintf(stream, "closepath\nstroke\nshowpage\n");
}

void DR_Print_Tree_Postscript_Pre(const Node* a, const Node* d, FILE* stream, const Tree* tree) {
  Draw_Branch(a, d, stream, tree);
  Draw_Branches_Beyond(a, d, stream, tree);
}

void DR_Print_Postscript_EOF(FILE* stream) { Tazro_Fprintf(stream, "%%%%Trailer\n%%%%EOF\n"); }
