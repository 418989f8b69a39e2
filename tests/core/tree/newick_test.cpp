/*
 * Checks the path from Newick text to a tree and back, and the matching of tips to sequences. Most
 * cases read a text, write the tree again and compare; others expect a fatal error that names its
 * cause. The steps of the reader are also called one by one, where the caller has to split the
 * text into subtrees, bring them down to three and supply the counters. Branch labels and lengths
 * are then looked up in the full text, so that text has to accompany each step.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "core/base/console.h"
#include "core/tree/newick_reader.h"
#include "core/tree/newick_steps.h"
#include "core/tree/newick_writer.h"
#include "core/tree/tip_order.h"
#include "support/console.h"
#include "support/trees.h"

using testing::ElementsAre;

// The text of a tree with its numbers cut to six decimals and without trailing zeros.
static std::string Short_Text(Tree* tree) {
  const std::string whole = Write_Tree(tree);
  std::string text;
  for (size_t position = 0; position < whole.size(); ++position) {
    if (whole[position] != '.') {
      text += whole[position];
      continue;
    }
    // The point and six of the ten decimals are kept, and `last` is 0 when only zeros follow the
    // point, which is then dropped too. So 0.1000000000 becomes 0.1, and the least length
    // 0.0000000001 becomes 0.
    const std::string decimals = whole.substr(position, 7);
    const size_t last = decimals.find_last_not_of('0');
    if (last > 0) text += decimals.substr(0, last + 1);
    // Moves to the last of the ten decimals; the loop's own increment steps past it.
    position += 10;
  }
  return text;
}

static std::string Star(int n_taxa) {
  std::string text = "(t0";
  for (int taxon = 1; taxon < n_taxa; ++taxon) text += Format(",t%d", taxon);
  return text + ");";
}

TEST(Newick, NumbersAndSlotsFollowTheText) {
  const OwnedTree tree = Tree_From("(BA:0.1,(C:-1,D:250):0.05,A:0.2);");
  Expect_Well_Formed(tree.get());
  const std::vector<Node*>& node = tree->nodes;
  const std::vector<Edge*>& edge = tree->edges;
  // Tips are numbered as they appear (BA, C, D, A are 0 to 3), then internal nodes from the
  // outermost inward. An inner node keeps the way back to its parent in slot 0.
  EXPECT_THAT(node[4]->v, ElementsAre(node[0], node[5], node[3]));
  EXPECT_THAT(node[5]->v, ElementsAre(node[4], node[1], node[2]));
  EXPECT_THAT(node[4]->b, ElementsAre(edge[0], edge[1], edge[4]));
  // The nodes keep the lengths as read, -1 and 250, while the written edges show them limited to
  // 0.0000000001 and 100.
  EXPECT_THAT(node[5]->branch_len, ElementsAre(0.05, -1, 250));
  EXPECT_EQ(Write_Tree(tree.get()),
            "(BA:0.1000000000,(C:0.0000000001,D:100.0000000000):0.0500000000,A:0.2000000000);");
  EXPECT_TRUE(tree->has_lengths);
  // A number after a parenthesis without a colon is not a length.
  EXPECT_FALSE(Tree_From("(A,B,(C,D)0.9);")->has_lengths);
}

TEST(Newick, EveryShapeBecomesUnrootedAndBinary) {
  // A root with two children is removed and its two lengths are added, as in .3 + .6 = 0.9. A node
  // with too many children has its first two joined by an edge of least length until it is binary,
  // so (a,b,c,d,e) first joins a and b, then that pair and c.
  const std::pair<const char*, const char*> cases[] = {
      {"((A:.1,B:.2):.3,(C:.4,D:.5):.6);", "(A:0.1,B:0.2,(C:0.4,D:0.5):0.9);"},
      {"(A:.1,(B:.2,C:.3,D:.4):.5);", "((B:0.2,C:0.3):0,D:0.4,A:0.6);"},
      {"((A,B):.3,C)", "(A:0,B:0,C:0.3);"},
      {"(a,b,c,d,e);", "(((a:0,b:0):0,c:0):0,d:0,e:0);"},
      {"(x,(a,b,c,d):.5,y);", "(x:0,(((a:0,b:0):0,c:0):0,d:0):0.5,y:0);"},
      {"((A,B)0.95:1e-1,C:.2[note],D)top:0.0;(E,F)", "((A:0,B:0):0.1,C:0.2,D:0);"},
      {"((A#p,B)7#x#y:.1,C,D);", "((A#p:0,B:0)#x#y:0.1,C:0,D:0);"}};
  for (const auto& [given, written] : cases) {
    const OwnedTree tree = Tree_From(given);
    Expect_Well_Formed(tree.get());
    EXPECT_EQ(Short_Text(tree.get()), written) << given;
  }
  // Fifty children are the most that are accepted; a star of 51 is refused further down.
  Expect_Well_Formed(Tree_From(Star(50)).get());
}

TEST(Newick, SaysWhatItFinds) {
  // The edge numbers are those after the root is gone: the edge above (A,B) is 0, A and B take 1
  // and 2, and C takes 3.
  EXPECT_EQ(Console_Output([] { Free_Tree(Read_Tree("(((A,B)#x#y:0.1,C#z),D);")); }),
            "\n. Removing the root...\n"
            "\n. Found labels 'x' 'y' on edge   0."
            "\n. Found label 'z' on edge   3.");
}

TEST(Newick, WritesWhatItRead) {
  std::mt19937 random(1);
  for (int n_taxa : {3, 4, 17, 400}) {
    const std::string text = Random_Newick(n_taxa, random);
    FILE* stream = Stream_Holding("");
    Print_Tree(stream, Tree_From(text).get());
    EXPECT_EQ(Take_Text(stream), text + "\n");
  }
}

TEST(Newick, WritesSupportsAndLabelsOnRequest) {
  const OwnedTree tree = Tree_From("((A,B)#x,C,D);");
  Edge* inner = tree->edges[0];
  inner->boot_count = 87;
  inner->support = 0.25;
  tree->write_support = true;
  EXPECT_EQ(Short_Text(tree.get()), "((A:0,B:0)0.25#x:0,C:0,D:0);");
  // The count takes the place of the support when both are asked for.
  tree->write_boot = true;
  // x stays and 149 copies of y follow. So many labels are written as their number, and reading
  // that text back gives one label, not 150.
  inner->labels.resize(150, "y");
  EXPECT_EQ(Short_Text(tree.get()), "((A:0,B:0)87#150_labels:0,C:0,D:0);");
  EXPECT_THAT(Tree_From(Write_Tree(tree.get()))->edges[0]->labels, ElementsAre("150_labels"));
  tree->write_labels = false;
  // An unset length is left out with its colon, unlike a length of zero.
  tree->nodes[2]->b[0]->length = LEN_UNSET;
  EXPECT_EQ(Short_Text(tree.get()), "((A:0,B:0)87:0,C,D:0);");
}

TEST(Newick, ReadsAFileTreeByTreeWhateverItsSpacing) {
  // Blanks inside names, tabs and line ends are dropped, and so is the bracketed note. The second
  // tree has no semicolon and ends with the stream.
  FILE* stream = Stream_Holding("[&U] (Homo sapiens:.1,\r\n\tB\t:.2,C\r\n)\r\n;\r\n(D,E,F)\n");
  for (const char* text : {"(Homosapiens:0.1,B:0.2,C:0);", "(D:0,E:0,F:0);"}) {
    EXPECT_EQ(Short_Text(OwnedTree(Read_Tree_File(stream)).get()), text);
  }
  // At the end of the stream the reader returns null rather than failing, and the stream is still
  // the caller's to close.
  EXPECT_EQ(Read_Tree_File(stream), nullptr);
  std::fclose(stream);
}

TEST(Newick, RefusesMalformedTextByItsCause) {
  // The causes are patterns, so a dot in one also matches a bracket. The texts with 300000
  // parentheses must be refused for their form and not exhaust the stack. The text with a NUL is
  // given its length of 9, as it would otherwise end at that character.
  const std::pair<std::string, const char*> cases[] = {
      {"", "does not start"},
      {"(A, B,C);", "must not contain a ' '"},
      {"((A,B,C);", "never closed"},
      {std::string(300000, '('), "never closed"},
      {"(A,B,C));", "goes on after"},
      {"(A,B),C;", "goes on after"},
      {"(A,B(C,D));", "',' is missing"},
      {"(A,B);", "fewer than three"},
      {"(A,,C);", "no name"},
      {"(A,B,(),C);", "no name"},
      {"(A,B,(C));", "one child"},
      {std::string(300000, '(') + "A,B,C" + std::string(300000, ')'), "one child"},
      {"(A,B,(C,A));", "'A' is used twice"},
      {"(A,B," + std::string(500, 'n') + ");", "more than 499"},
      {"(A,B,C#0123456789);", "more than 9"},
      {"(A,B,C:nan);", "not a finite"},
      {"(A,B,C:);", "length ':' is not"},
      {"(A,B:NA,C);", "length ':NA' is not"},
      {"(A,B,C:0.O5);", "length ':0.O5' is not"},
      {"(A,B,C:[&rate=1]0.05);", "rate=1.0.05' is not"},
      {"((A,B):1e999,C);", "not a finite"},
      {std::string("(A,B,C\0);", 9), "NUL"},
      {Star(51), "Subtree 50 : t49\n\n. The degree of a node cannot be greater than 50"}};
  for (const auto& [text, cause] : cases) EXPECT_FATAL(Read_Tree(text), cause);
}

TEST(Newick, ReadsATreeOfAnyDepth) {
  const OwnedTree tree = Tree_From(Ladder_Newick(100000));
  EXPECT_EQ(tree->next_edge, Edge_Count(100000));
  // t0 is the deepest tip and inner nodes are numbered inward, so its neighbour has the last
  // number.
  EXPECT_EQ(tree->nodes[0]->v[0], tree->nodes.back());
}

// Reads the tree node by node, as code outside the reader does, from the subtrees of its outermost
// node.
static std::string Text_Read_By_Steps(const std::string& text,
                                      const std::vector<Subtree>& subtrees) {
  // Holds only while a comma separates subtrees and nothing else, so the texts given here must
  // have none in names or notes.
  const int n_taxa = static_cast<int>(std::ranges::count(text, ',')) + 1;
  const OwnedTree tree(Make_Tree_From_Scratch(n_taxa, nullptr));
  int n_inner = 0;
  int n_tips = 0;
  Console_Output([&] {
    for (const Subtree& subtree : subtrees) {
      // Every subtree is hung from the same outermost node, the first after the tips. The counters
      // run on from one call to the next, since they number the nodes still to be used.
      R_rtree(text, subtree, tree->nodes[n_taxa], tree.get(), &n_inner, &n_tips);
    }
  });
  // The outermost node is given and not counted, so n - 2 internal nodes leave n - 3.
  EXPECT_EQ(n_inner, n_taxa - 3);
  EXPECT_EQ(n_tips, n_taxa);
  return Short_Text(tree.get());
}

TEST(NewickSteps, BuildTheTreeThatTheReaderReads) {
  const std::string text = "(BA:0.1,A#p:0.2,(C:0.3,D:0.4)#x:0.05,E:0.5);";
  int count = 0;
  std::vector<Subtree> top = Sub_Trees(text, &count);
  ASSERT_EQ(count, 4);
  // Four subtrees are one too many for an unrooted binary node, so the first two are joined into
  // one.
  Clean_Multifurcation(top, count, 3);
  const std::string read = Short_Text(Tree_From(text).get());
  EXPECT_EQ(Text_Read_By_Steps(text, top), read);
  // The two that were joined, written out: a text that the tree's text does not hold.
  const std::string joined = "(BA,A)";
  top[0] = Subtree{.core = joined, .labels = {}, .length = {}, .joined = {}};
  // The text (BA,A) has no lengths or labels, yet the result is the same, because 0.1, 0.2 and p
  // are found in the full text by the names of the tips.
  EXPECT_EQ(Text_Read_By_Steps(text, top), read);

  // Unrooted by steps, the subtree that is left keeps its own length.
  const std::string rooted = "((A:.1,B:.2,C:.3):.4,(D:.5,E:.6):.7);";
  std::vector<Subtree> halves = Sub_Trees(rooted, &count);
  Console_Output([&] { Unroot_Tree(halves); });
  // The reader would add the .4 of the opened half to this .7; by steps that sum is not made.
  EXPECT_EQ(halves[2].length, 0.7);
  EXPECT_EQ(Text_Read_By_Steps(rooted, halves), "((A:0.1,B:0.2):0,C:0.3,(D:0.5,E:0.6):0.7);");

  const OwnedTree tree(Make_Tree_From_Scratch(3, nullptr));
  int n_inner = 0;
  int n_tips = 0;
  EXPECT_FATAL(R_rtree("(A,B,C);", "", tree->nodes[3], tree.get(), &n_inner, &n_tips), "no name");
}

TEST(NewickSteps, ReadWhatIsWrittenAfterTheirNode) {
  const std::string text = "(BA#q:0.1,A#p:0.2,(C,D):0.3);";
  const OwnedTree tree(Make_Tree_From_Scratch(4, nullptr));
  // The calls below work on the edge that is next in line. They do not advance the counter, so
  // this one edge is read again and again.
  Edge* edge = tree->edges[tree->next_edge];
  // The name has to match as a whole: the A that ends BA comes first in the text, but its q is not
  // taken. Each call replaces the earlier label.
  Console_Output([&] { Read_Branch_Label("A", text, edge); });
  EXPECT_THAT(edge->labels, ElementsAre("p"));
  Console_Output([&] { Read_Branch_Label(std::string_view(text).substr(1, 2), text, edge); });
  EXPECT_THAT(edge->labels, ElementsAre("q"));
  // A view of the end of BA is the text "A" all the same.
  Console_Output([&] { Read_Branch_Label(std::string_view(text).substr(2, 1), text, edge); });
  EXPECT_THAT(edge->labels, ElementsAre("p"));
  for (const auto& [node_text, length] :
       {std::pair<const char*, double>{"A", 0.2}, {"(C,D)", 0.3}, {"(A,C)", 0.3}}) {
    // The order of the cases matters: (A,C) is not in the text, and the 0.3 expected for it is
    // what the case before left on the edge.
    Read_Branch_Length(node_text, text, tree.get());
    EXPECT_EQ(edge->length, length) << node_text;
  }
  Read_Node_Name(tree->nodes[0], "BA#q", tree.get());
  EXPECT_EQ(tree->nodes[0]->name, "BA");

  int count = 0;
  // A tip has no subtrees to return, yet it counts as one.
  EXPECT_TRUE(Sub_Trees("A", &count).empty());
  EXPECT_EQ(count, 1);
  std::vector<Subtree> halves = Sub_Trees("((A,B):.3,(C,D):.6);", &count);
  Console_Output([&] { Unroot_Tree(halves); });
  std::vector<std::string_view> cores;
  cores.reserve(halves.size());
  for (const Subtree& subtree : halves) cores.push_back(subtree.core);
  EXPECT_THAT(cores, ElementsAre("A", "B", "(C,D)"));

  // Position 18 holds the parenthesis that opens (C,D) and 22 the one that closes it. Position 19
  // holds C, which opens nothing.
  EXPECT_EQ(Next_Par(text, 18), 22);
  EXPECT_EQ(Next_Par(text, 19), std::string_view::npos);
}

TEST(TipOrder, GivesEachTipItsSequenceOrRefuses) {
  Cseq cseq;
  cseq.seqs = {{"C", "c", {}}, {"A", "a", {}}, {"D", "d", {}}, {"B", "b", {}}};
  Order_Tree_CSeq(Tree_From("(A,B,(C,D));").get(), &cseq);
  std::string order;
  for (const Seq& seq : cseq.seqs) order += seq.name + seq.chars;
  // Names and characters must move together: the sequences start as C, A, D, B and end in the
  // order of the tips.
  EXPECT_EQ(order, "AaBbCcDd");
  EXPECT_FATAL(Order_Tree_CSeq(Read_Tree("(A,B,C);"), &cseq), "number of tips");
  EXPECT_FATAL(Order_Tree_CSeq(Read_Tree("(A,B,(C,E));"), &cseq), "E is not found");
}
