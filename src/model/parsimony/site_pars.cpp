/*
 * Looks at single patterns by scoring all of them with the whole-tree routines.
 */
#include "model/parsimony/site_pars.h"

#include <utility>

#include "core/base/console.h"
#include "model/parsimony/parsimony.h"

void Get_All_Partial_Pars(Tree* tree, Edge* edge, Node* node) {
  if (!Is_Tip(node)) Update_P_Pars(tree, edge, node);
}

int Pars_Core(Edge* edge, Tree* tree) {
  const int c_pars = tree->c_pars;
  Pars_At_Given_Edge(edge, tree);
  tree->c_pars = c_pars;
  return tree->pattern_pars[tree->cur_pattern];
}

int Site_Pars(Tree* tree) { return Pars_Core(tree->nodes[0]->b[0], tree); }

bool One_Pars_Step(Edge* edge, Tree* tree) {
  // Pars refreshes the Fitch sets only while g_pars is off.
  const bool g_pars = std::exchange(tree->mod->optim->g_pars, false);
  // The test below reads both sides of an edge, and one pass refreshes only one.
  tree->two_pass = true;
  Pars(tree);
  tree->mod->optim->g_pars = g_pars;

  for (int pattern = 0; pattern < tree->n_patterns; ++pattern) {
    // Sets 0101 and 0110 share a state; 0101 and 0010 do not, which forces a change.
    if (edge->left_ui->values[pattern] & edge->rght_ui->values[pattern]) continue;
    Tazro_Printf("\n. One parsimony step ocurred at site %4d", pattern);
    return true;
  }
  return false;
}
