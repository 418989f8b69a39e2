/*
 * Joins the tips and internal nodes of a tree at random, then attaches the edges and directions to
 * the new topology.
 */
#include "search/start/random_tree.h"

#include "core/base/console.h"
#include "core/tree/construction.h"
#include "core/tree/directions.h"
#include "numeric/random.h"

static Node* Take_At_Random(std::vector<Node*>& nodes) {
  const auto drawn = nodes.begin() + Rand_Int(0, static_cast<int>(nodes.size()) - 1);
  Node* node = *drawn;
  nodes.erase(drawn);
  return node;
}

static void Link_At_Random(Tree* tree) {
  std::vector<Node*> unjoined(Tips(tree).begin(), Tips(tree).end());
  // Each internal node takes two subtrees out of the list and enters it as one. Five tips and
  // three internal nodes go 5, 4, 3, 2, and the last two are joined through slot 0.
  for (Node* parent : Internal_Nodes(tree)) {
    for (int slot : Other_Slots(0)) {
      Node* child = Take_At_Random(unjoined);
      parent->v[slot] = child;
      child->v[0] = parent;
    }
    unjoined.push_back(parent);
  }
  unjoined[0]->v[0] = unjoined[1];
  unjoined[1]->v[0] = unjoined[0];
}

void Random_Tree(Tree* tree) {
  Tazro_Printf("\n. Randomising the tree...\n");
  Link_At_Random(tree);
  tree->next_edge = 0;
  Connect_Edges_To_Nodes_Recur(tree->nodes[0], tree->nodes[0]->v[0], tree);
  Fill_Dir_Table(tree);
  Update_Dirs(tree);
}
