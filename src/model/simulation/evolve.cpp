/*
 * Draws an alignment one site at a time, starting at tip 0 and moving outwards along the edges.
 * The transition matrices are worked out once per edge for all rate classes, because they do not
 * depend on the site. A Simulation carries them through the walk with the present site and class.
 * States at inner nodes exist only on the walk's stack; those at tips go into the sequences.
 */
#include "model/simulation/evolve.h"

#include <span>

#include "core/alignment/states.h"
#include "core/tree/subtree_walk.h"
#include "model/substitution/parameters.h"
#include "model/substitution/transitions.h"
#include "numeric/random.h"

// The sequences must have their full length before the draws, which write characters by index.
static void Give_Each_Site_A_Pattern(Cseq* cseq) {
  const int n_sites = cseq->n_patterns = cseq->n_sites;
  cseq->weights.assign(n_sites, 1);
  cseq->invar_state.assign(n_sites, NO_STATE);
  cseq->has_ambiguity.assign(n_sites, false);
  for (Seq& seq : cseq->seqs) {
    seq.chars.resize(n_sites);
    seq.ambig_flags.assign(n_sites, false);
  }
}

// Indexed by edge number, so the numbers must run from 0 without gaps.
static std::vector<std::vector<double>> PMats_By_Edge(Model* mod, const Tree* tree) {
  std::vector<std::vector<double>> pmats(Edges(tree).size());
  for (Edge* edge : Edges(tree)) {
    pmats[edge->num].resize(mod->pmat_scratch.size());
    Class_PMats(Effective_Length(edge), mod, pmats[edge->num].data());
  }
  return pmats;
}

static void Write_State(const Node* tip, int state, const Simulation& simulation) {
  simulation.cseq->seqs[tip->num].chars[simulation.site] =
      Reciproc_Assign_State(state, simulation.mod->datatype);
}

// A state number combines hidden class and observable state: with 4 observable states, state 6 is
// in class 1. A multiplier of exactly 1 counts as slower.
static void Label_Hidden_Class(Edge* edge, int state, const M4mod* covarion) {
  const double multiplier = covarion->multipl[state / covarion->n_observable];
  edge->labels.emplace_back(multiplier > 1 ? "FASTER" : "SLOWER");
}

void Evolve(Cseq* cseq, Model* mod, Tree* tree) {
  if (mod->m4mod_active) tree->write_labels = true;
  // Must precede the matrices and the first draw, which read the parameters.
  Set_Model_Parameters(mod);
  Give_Each_Site_A_Pattern(cseq);

  // The process is reversible, so any node will do for a root.
  const Node* root = tree->nodes[0];
  Simulation simulation = {cseq, mod, PMats_By_Edge(mod, tree)};
  for (; simulation.site < cseq->n_sites; ++simulation.site) {
    const int state = Pick_State(mod->eq_freqs);
    // The walk writes only the nodes it arrives at, so the tip it starts from is written here.
    Write_State(root, state, simulation);
    simulation.rate_class = Pick_State(mod->rr_prob);
    Evolve_Recur(root, root->v[0], state, simulation);
  }
}

// Draws the state at `far` from that at its neighbour `near`, and returns it.
static int Draw_State(const Node* near, const Node* far, int state_at_near,
                      const Simulation& simulation) {
  const Model* mod = simulation.mod;
  Edge* edge = Edge_Between(near, far);
  // With 4 states, class 2 and state 3 select row 11, which is cells 44 to 47.
  const size_t n_states = mod->n_states, row = simulation.rate_class * n_states + state_at_near;
  const int state =
      Pick_State(std::span(simulation.pmats[edge->num]).subspan(row * n_states, n_states));
  if (mod->m4mod_active) Label_Hidden_Class(edge, state, mod->m4mod);
  if (Is_Tip(far)) Write_State(far, state, simulation);
  return state;
}

void Evolve_Recur(const Node* a, const Node* d, int state_at_a, const Simulation& simulation) {
  // The last entry is the state at the node being left. Popping on the way back lets a sibling
  // subtree start from its own parent's state.
  std::vector<int> states = {Draw_State(a, d, state_at_a, simulation)};  // on the way down
  Walk_Subtree(
      a, d,
      [&](const Node* from, const Node* to) {
        states.push_back(Draw_State(from, to, states.back(), simulation));
        return true;
      },
      [&](const Node*, const Node*) { states.pop_back(); });
}

// Works out the matrices of all edges on each call, which Evolve does once for all sites.
void Evolve_Recur(const Node* a, const Node* d, const Edge*, int state_at_a, int rate_class,
                  int site, Cseq* cseq, Model* mod, Tree* tree) {
  Evolve_Recur(a, d, state_at_a, {cseq, mod, PMats_By_Edge(mod, tree), site, rate_class});
}
