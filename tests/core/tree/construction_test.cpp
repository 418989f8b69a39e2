/*
 * Builds small trees by hand or from short Newick texts and compares their edges, labels, lengths
 * and copies with values worked out beforehand. Ownership runs through the cases: a tree released
 * from its smart pointer passes to a holder, whose own release function then has to free it.
 */
#include "core/tree/construction.h"

#include <gmock/gmock.h>

#include "core/base/memory.h"
#include "core/tree/direction_checks.h"
#include "core/tree/directions.h"
#include "core/tree/distance_matrix.h"
#include "core/tree/holders.h"
#include "core/tree/labels.h"
#include "core/tree/lengths.h"
#include "core/tree/newick_writer.h"
#include "support/console.h"
#include "support/trees.h"

TEST(Construction, AnEdgeHasItsTipOnTheRightAndTheLengthOfItsFirstEnd) {
  const std::string names[] = {"A", "B", "C", "unused"};
  Cseq* cseq = Make_Cseq(3, 1, 1, names);
  EXPECT_EQ(cseq->n_taxa, 3);
  Tree* tree = Make_Tree_From_Scratch(3, cseq);
  const std::vector<Node*>& node = tree->nodes;
  Connect_Two_Nodes(node[2], node[3]);
  // Slot order decides the order of the text: the inner node lists C, A, B, and so does the
  // written tree. The walk starts from tip A, so A's edge gets number 0 although it sits in slot
  // 1.
  node[3]->v = {node[2], node[0], node[1]};
  node[0]->v[0] = node[1]->v[0] = node[3];
  // Edge 0 takes the 0.5 of tip A, where the walk starts, and not the 7 on the inner node. The 250
  // is cut to 100 and the -1 is raised to 0.0000000001.
  node[3]->branch_len = {250, 7, -1};
  node[0]->branch_len[0] = 0.5;
  Connect_Edges_To_Nodes_Recur(node[0], node[3], tree);
  Expect_Well_Formed(tree);
  EXPECT_THAT(node[3]->b, testing::ElementsAre(tree->edges[1], tree->edges[0], tree->edges[2]));
  EXPECT_EQ(Write_Tree(tree), "(C:100.0000000000,A:0.5000000000,B:0.0000000001);");

  EXPECT_FATAL(Make_Edge_Dirs(tree->edges[0], node[0], node[3]), "a->num =   0 ; d->num =   3");
  Clean_Tree_Connections(tree);
  EXPECT_FATAL(Make_Edge_Light(node[0], node[3], 0), "Err in file utilities");
  std::vector<Seq> seqs(3);
  Free_All(seqs, cseq, tree);
}

TEST(Construction, ACopyOutlivesItsSource) {
  std::mt19937 random(4);
  const std::string text = Random_Newick(15, random);
  OwnedTree source = Tree_From(text);
  const OwnedTree target = Tree_From(Ladder_Newick(15));
  // Only the source gets its directions, so Check_Dirs can pass on the target only if the copy
  // carries them over.
  Update_Dirs(source.get());
  Copy_Tree(source.get(), target.get());
  source.reset();
  Expect_Well_Formed(target.get());
  Check_Dirs(target.get());
  EXPECT_EQ(Write_Tree(target.get()), text);
  EXPECT_EQ(target->edges[0]->saved_length, BL_MIN);
}

// What is released shows under the leak checker.
TEST(Construction, HoldersOwnTheirTrees) {
  St* holder = new St{Tree_From("(A,B,C);").release(), {mCalloc(1, 8)}};
  Edge* edge = holder->tree->edges[1];
  Make_Edge_NNI(edge);
  EXPECT_EQ(edge->nni_rec->rght, holder->tree->nodes[1]);
  Free_St(holder);

  Treelist* list = Make_Treelist(2);
  // Slot 0 gets no tree, so the release also has to cope with a partly filled list.
  list->trees[1] = Tree_From("(A,B,C);").release();
  Free_Treelist(list);
}

TEST(Labels, FindTheFirstEdgeThatCarriesThem) {
  const OwnedTree tree = Tree_From("(A#x,B#x#y,C#y);");
  Make_New_Edge_Label(tree->edges[1]);
  EXPECT_EQ(Find_Edge_With_Label("y", tree.get()), tree->edges[1]);
  Free_Edge_Labels(tree->edges[1]);
  EXPECT_EQ(Find_Edge_With_Label("y", tree.get()), tree->edges[2]);
  EXPECT_EQ(Find_Edge_With_Label("", tree.get()), nullptr);
}

TEST(Lengths, AreScaledAndRestored) {
  const OwnedTree owner = Tree_From("(A:1,B:2,C:3);");
  Tree* tree = owner.get();
  Model mod;
  // The factor is 1 - 0.75 = 0.25, so the total 6 becomes 24 and then 6 again. With nullptr the
  // lengths are kept on the tree itself, apart from those in `written`.
  mod.pinv = 0.75;
  tree->mod = &mod;
  std::vector<double> written;
  Record_Br_Len(written, tree);
  Br_Len_Not_Involving_Invar(tree);
  Record_Br_Len(nullptr, tree);
  Br_Len_Involving_Invar(tree);
  EXPECT_EQ(Get_Tree_Size(tree), 6);
  Restore_Br_Len(nullptr, tree);
  EXPECT_EQ(Get_Tree_Size(tree), 24);
  Restore_Br_Len(written, tree);
  EXPECT_EQ(tree->edges[1]->length, 2);
}

TEST(DistanceMatrix, IsCopiedUpToTheGivenSize) {
  SquareMatrix to(3, std::vector<double>(3));
  Copy_Dist(to, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}, 2);
  EXPECT_EQ(to, (SquareMatrix{{1, 2, 0}, {4, 5, 0}, {0, 0, 0}}));
}
