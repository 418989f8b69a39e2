/*
 * Carves the parsimony arrays of both sides of every edge out of one arena in the tree, and fills
 * those of the tips from the sequences. The arena must be given its full size before the edges
 * take their shares, and the tips can be filled only after that. The Stamped wrappers are
 * allocated one by one outside the arena, so they are deleted edge by edge. A replicate tree can
 * borrow another tree's arrays instead of having its own.
 */
#include "model/parsimony/arrays.h"

#include <algorithm>
#include <utility>

#include "core/alignment/states.h"
#include "core/base/arena.h"
#include "core/base/fatal.h"
#include "core/tree/sides.h"
#include "model/parsimony/weighted.h"

// A tip must be the right end of its edge; otherwise this raises an internal error with the number
// its caller gave.
static Side Tip_Side(const Node* tip, int error_line) {
  if (tip->b[0]->rght != tip) Internal_Error({"pars", error_line}, "\n\n");
  return Rght_Side(tip->b[0]);
}

// One bit per state: a character that allows states 0 and 2 gives 5.
static uint32_t Allowed_States(const Tree* tree, const Node* tip, int pattern) {
  const Datatype datatype = tree->mod->datatype;
  const char character = tree->cseq->seqs[tip->num].chars[pattern];
  return State_Set_Of_Code(Assign_State_With_Ambiguity(character, datatype), datatype);
}

// Made from the characters alone, so refilling a tip with the same sequence keeps its stamp, and
// the joins that depend on it stay current.
static Stamp Tip_Stamp(const Tree* tree, const Node* tip) {
  return std::hash<std::string>()(tree->cseq->seqs[tip->num].chars);
}

// The members of a Side refer to the edge's own pointers, which is why a const Side can be
// assigned through. Only pointers are copied: both edges then write to the same arrays and stamps.
static void Lend_Side(const Side& lender, const Side& borrower) {
  borrower.ui = lender.ui;
  borrower.steps = lender.steps;
  borrower.p_pars = lender.p_pars;
}

// Must count the same arrays that Make_Edge_Pars takes, each rounded separately by Bytes_In_Arena.
size_t Pars_Bytes_Of_A_Side(const Tree* tree) {
  const size_t n_patterns = tree->n_patterns, n_states = States_Of(tree->mod->datatype);
  const size_t weighted_costs =
      tree->mod->optim->g_pars ? Bytes_In_Arena(n_patterns * n_states, sizeof(int)) : 0;
  return Bytes_In_Arena(n_patterns, sizeof(uint32_t)) + Bytes_In_Arena(n_patterns, sizeof(int)) +
         weighted_costs;
}

void Make_Tree_4_Pars(Tree* tree) {
  tree->pattern_pars.assign(tree->n_patterns, 0);
  Make_Room(tree->pars_memory, 2 * Edges(tree).size() * Pars_Bytes_Of_A_Side(tree));
  for (Edge* edge : Edges(tree)) Make_Edge_Pars(edge, tree);
  Init_Ui_Tips(tree);
  Init_P_Pars_Tips(tree);
  Get_Step_Mat(tree);
}

void Free_Tree_Pars(Tree* tree) {
  // Deletes the wrappers, which the arena does not own, before the arena itself is dropped.
  for (Edge* edge : Edges(tree)) Free_Edge_Pars(edge);
  tree->pars_memory = {};
}

void Make_Edge_Pars(Edge* edge, Tree* tree) {
  const size_t n_patterns = tree->n_patterns, n_states = States_Of(tree->mod->datatype);
  Arena& memory = tree->pars_memory;
  for (const Side& side : {Left_Side(edge), Rght_Side(edge)}) {
    side.ui = new Stamped<uint32_t>{Take_Array<uint32_t>(memory, n_patterns)};
    side.steps = Take_Array<int>(memory, n_patterns).data();
    if (tree->mod->optim->g_pars) {
      side.p_pars = new Stamped<int>{Take_Array<int>(memory, n_patterns * n_states)};
    }
  }
}

void Free_Edge_Pars(Edge* edge) {
  for (const Side& side : {Left_Side(edge), Rght_Side(edge)}) {
    // The exchange leaves null behind, so a second call has nothing to delete.
    delete std::exchange(side.ui, nullptr);
    side.steps = nullptr;
    delete std::exchange(side.p_pars, nullptr);
  }
}

void Init_Ui_Tips(Tree* tree) {
  for (const Node* tip : Tips(tree)) {
    const Side side = Tip_Side(tip, 172);
    for (int p = 0; p < tree->n_patterns; ++p) side.ui->values[p] = Allowed_States(tree, tip, p);
    std::fill_n(side.steps, tree->n_patterns, 0);
    side.ui->stamp = Tip_Stamp(tree, tip);
  }
}

void Init_P_Pars_Tips(Tree* tree) {
  if (!tree->mod->optim->g_pars) return;
  for (const Node* tip : Tips(tree)) {
    const Side side = Tip_Side(tip, 136);
    int* cost = side.p_pars->values.data();
    for (int pattern = 0; pattern < tree->n_patterns; ++pattern) {
      // With four states, an allowed set of 5 gives the costs 0, PARS_COST_MAX, 0, PARS_COST_MAX.
      const uint32_t allowed = Allowed_States(tree, tip, pattern);
      for (int state = 0; state < States_Of(tree->mod->datatype); ++state) {
        *cost++ = allowed >> state & 1 ? 0 : PARS_COST_MAX;
      }
    }
    side.p_pars->stamp = Tip_Stamp(tree, tip);
  }
}

// Edges are matched by number, so both trees must number them alike.
void Share_Pars_Struct(const Tree* full, Tree* replicate) {
  replicate->pattern_pars = full->pattern_pars;
  replicate->step_matrix = full->step_matrix;
  for (Edge* edge : Edges(replicate)) {
    Lend_Side(Left_Side(full->edges[edge->num]), Left_Side(edge));
    Lend_Side(Rght_Side(full->edges[edge->num]), Rght_Side(edge));
  }
}
