/*
 * Checks the regrafting search from its parts up to whole runs. Calc_Tree_Length lists the
 * regrafts of one subtree by a distance score, the likelihood routines score that list and collect
 * the best, and the trial and move routines act on the collection. The tests compare each stage
 * with a slow, direct computation on the moved tree. They depend on current likelihoods and
 * subtree distances, which must be refreshed after the tree is changed by hand. The last tests
 * drive the same search through its record and through its tree.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>

#include "core/base/console.h"
#include "core/tree/lengths.h"
#include "model/likelihood/likelihood.h"
#include "search/optimise/model_parameters.h"
#include "search/spr/candidates/distance_walk.h"
#include "search/spr/candidates/local_likelihood.h"
#include "search/spr/candidates/moves.h"
#include "search/spr/candidates/passes.h"
#include "search/spr/candidates/subtree_distances.h"
#include "search/spr/candidates/trials.h"
#include "search/start/distances.h"
#include "support/analysis.h"
#include "support/console.h"
#include "support/program.h"
#include "support/small_stack.h"
#include "support/trees.h"

// Limits far above what twelve tips can need, so that neither cuts the list. The leading space
// lets it be appended to other options.
constexpr const char* LIST_EVERYTHING = " --n_rgrft 1000 --max_dist 1000";

constexpr const char* WRONG_PRIMATES =
    "((Homo_sapiens:0.1,M_mulatta:0.1):0.1,(Pan:0.1,Lemur_catta:0.1):0.1,((Gorilla:0.1,"
    "(M_sylvanus:0.1,Pongo:0.1):0.1):0.1,((Hylobates:0.1,Macaca_fuscata:0.1):0.1,"
    "(Saimiri_sciureus:0.1,(Tarsius_syrichta:0.1,M_fascicularis:0.1):0.1):0.1):0.1):0.1);";

// An analysis with a search on it, and everything current.
struct Searching : Analysis {
  // The base class is built first, so the tree exists when this initialiser uses it.
  CandidateSearch* search = Make_Candidate_Search(tree);

  Searching(const std::string& name, const std::string& newick, const std::string& options)
      : Analysis(Example(name + ".phy"), newick, options) {
    io->mod->optim->show_progress = false;
    Refresh();
  }
  // Runs before the base class is destroyed, so the search is released while its tree still
  // exists.
  ~Searching() { Free_Candidate_Search(search); }

  // Must be called after any change to the tree or its distances. The value in cur_lk is the
  // baseline from which gains are measured.
  void Refresh() {
    search->cur_lk = Lk_With_All_Sides(tree);
    Refresh_Subtree_Distances(search);
  }

  // Lists the regrafts of every subtree, and calls `check` on each list.
  template <typename Check>
  void For_Each_List(const Check& check) {
    for (Edge* edge : Edges(tree)) {
      for (Node* end : {edge->left, edge->rght}) {
        // The end is the node that would be pruned along with the subtree. It needs two further
        // neighbours to join up behind it, which a tip lacks.
        if (Is_Tip(end)) continue;
        Calc_Tree_Length(edge, end, search);
        check();
      }
    }
  }
};

// Calls visit(first tip, second tip, edges between them, length of those) for all ordered pairs.
template <typename Visit>
static void For_Each_Path(const Tree* tree, const Visit& visit) {
  for (const Node* tip : Tips(tree)) {
    // A lambda cannot name itself, so it receives itself as the first argument. The slot says
    // which way to leave the node.
    const auto walk = [&](auto& self, const Node* from, int slot, int steps, double sum) -> void {
      const Node* node = from->v[slot];
      sum += from->b[slot]->length;
      if (Is_Tip(node)) return visit(tip->num, node->num, steps, sum);
      for (int next : Slots_Away_From(node, from)) self(self, node, next, steps + 1, sum);
    };
    walk(walk, tip, 0, 1, 0.0);
  }
}

// Every edge between two tips halves the weight of their distance.
static double Balanced_Length(const Tree* tree) {
  // Two tips joined by two edges at distance 0.4 add 0.4 / 4 = 0.1 in each order, 0.2 in all.
  double total = 0;
  For_Each_Path(tree, [&](int x, int y, int steps, double) {
    total += std::ldexp(tree->dist_mat->distances[x][y], -steps);
  });
  return total;
}

// Makes the move, scores the tree and undoes the move, so the candidates still in the list stay
// valid for the next call.
template <typename Score>
static double Score_After(const SprCand& cand, Tree* tree, const Score& score) {
  // The seat must be noted before the move, since it tells where the subtree has to return.
  const Seat seat = Seat_Of(cand.prune_node, tree);
  const PrunePoint gap = Apply_Candidate(cand);
  const double result = score(tree);
  // The subtree is first cut from its new place, and only then can it go back to the noted seat
  // with the gap of the first cut.
  Prune(cand.prune_edge, cand.prune_node);
  Return_To_Seat(seat, gap, tree);
  return result;
}

// Ends, slots and lengths of all edges.
static std::string Layout(const Tree* tree) {
  // The %a format writes a double in hexadecimal without rounding, so equal texts mean equal
  // lengths to the last bit.
  std::string text;
  for (const Edge* edge : Edges(tree)) {
    text += Format("%d:%d %d:%d %a\n", edge->left->num, edge->left_dir, edge->rght->num,
                   edge->rght_dir, edge->length);
  }
  return text;
}

TEST(CandidateSearch, DoesNotTakeTheDistancesThatBioNJHasUsedUp) {
  Searching run("primates", "", "");
  Mat* fresh = ML_Dist(run.cseq, run.io->mod);
  // Compared exactly with distances computed anew from the sequences. Had tree building
  // overwritten the ones the search holds, they would differ.
  EXPECT_EQ(run.search->seq_dist->distances, fresh->distances);
  Free_Mat(fresh);
}

TEST(CandidateSearch, ScoresAddUpEveryOtherStepOfTheChangeInBalancedLength) {
  Searching run("primates", WRONG_PRIMATES, LIST_EVERYTHING);
  // For twelve tips the expected total is 306 + 54 = 360.
  size_t n_listed = 0;
  run.For_Each_List([&] {
    const std::vector<SprCand>& list = run.search->rgrft_cand;
    EXPECT_TRUE(std::ranges::is_sorted(list, std::greater(), &SprCand::dist_score));
    n_listed += list.size();
    for (const SprCand& cand : list) {
      // Finds the candidate that lies at a smaller depth on the same path. The result of the
      // lookup is used unchecked, which needs a list with nothing cut from it.
      const auto at = [&](int depth) {
        return *std::ranges::find(list, cand.path_nodes[depth + 1], &SprCand::target_far);
      };
      // Depth 0 is the tree as it stands, with no move made.
      const auto length_at = [&](int depth) {
        return depth ? Score_After(at(depth), run.tree, Balanced_Length)
                     : Balanced_Length(run.tree);
      };
      const double width = Subtree_Width(run.search, cand.prune_node, cand.subtree_root);
      // A score builds on the one two steps nearer. With L for the balanced length at a depth,
      // depth 4 scores (L1 - L2) + (L3 - L4), and depth 3 scores width + (L0 - L1) + (L2 - L3).
      const double carried = cand.depth > 2    ? at(cand.depth - 2).dist_score
                             : cand.depth == 1 ? width
                                               : 0;
      EXPECT_NEAR(cand.dist_score - carried, length_at(cand.depth - 1) - length_at(cand.depth),
                  1e-12);
    }
  });
  // 2(n - 3)(2n - 7) trees are one move away, and each of the 2(n - 3) interchanges is four moves.
  EXPECT_EQ(n_listed, 2 * 9 * 17 + 3 * 2 * 9);
}

TEST(CandidateSearch, ListsOnlyTheBestRegraftsWithinReach) {
  Searching all("primates", WRONG_PRIMATES, LIST_EVERYTHING), few("primates", WRONG_PRIMATES, "");
  const auto scores = [](Searching& run) {
    Node* tip = Tip_Named(run.tree, "Gorilla");
    Calc_Tree_Length(tip->b[0], tip->v[0], run.search);
    std::vector<double> found;
    for (const SprCand& cand : run.search->rgrft_cand) {
      // The full list is cut to three steps here. A list made with max_dist 3 goes in whole, so
      // that a deeper entry in it would show up as a difference.
      if (cand.depth <= 3 || run.search->max_dist == 3) found.push_back(cand.dist_score);
    }
    return found;
  };
  std::vector<double> expected = scores(all);
  // There must be more than five, or the limit on the count would have nothing to drop.
  ASSERT_GT(expected.size(), 5u);
  // The lists are sorted with the greatest score first, so the first five are the best.
  expected.resize(5);
  EXPECT_EQ(scores(few), expected);
}

TEST(CandidateSearch, RecoversTheLengthsOfAMisplacedSubtreeFromExactDistances) {
  Searching run("primates", Example("primates.nwk"), LIST_EVERYTHING);
  Node* root = Tip_Named(run.tree, "M_mulatta")->v[0];
  Node* node = Tip_Named(run.tree, "M_fascicularis")->v[0];
  Edge* edge = Edge_Between(node, root);
  // The two other branches at the node get 0.25 each, so taking the node out must leave one branch
  // of 0.5.
  for (int slot : Slots_Away_From(node, root)) node->b[slot]->length = 0.25;
  // With the path lengths themselves as distances, the estimates have no noise to smooth and must
  // come out exact.
  For_Each_Path(run.tree, [&](int x, int y, int, double length) {
    run.tree->dist_mat->distances[x][y] = length;
  });
  run.Refresh();
  Calc_Tree_Length(edge, node, run.search);
  Est_Lk_Change(run.search);
  EXPECT_NEAR(run.search->rgrft_cand[0].joined_len, 0.5, 1e-12);

  const PrunePoint gap = Prune(edge, node);
  // The subtree is now misplaced, but the distance matrix still describes the tree before the
  // move.
  Regraft(Tip_Named(run.tree, "Pongo")->b[0], node, gap.residual, run.tree);
  run.Refresh();
  Calc_Tree_Length(edge, node, run.search);
  Est_Lk_Change(run.search);
  // The branch that closed the gap is where the subtree came from, so the regraft there must give
  // back the lengths it had.
  const SprCand back =
      *std::ranges::find(run.search->rgrft_cand, gap.joined, &SprCand::target_edge);
  EXPECT_NEAR(back.star_len_subtree, edge->length, 1e-12);
  EXPECT_NEAR(back.star_len_near, 0.25, 1e-12);
  EXPECT_NEAR(back.star_len_far, 0.25, 1e-12);
}

TEST(CandidateSearch, LocalLikelihoodsAreThoseOfTheMovedTreesAndLeaveNoTrace) {
  for (const std::string options : {"-m GTR -v 0.2", "-s SPR --varek_spr"}) {
    Searching run("primates", WRONG_PRIMATES, options + LIST_EVERYTHING);
    // Taken once before any scoring, so a change left by any list shows up in the lists after it.
    const std::string layout = Layout(run.tree);
    run.For_Each_List([&] {
      const CandIndex found = Est_Lk_Change(run.search);
      ASSERT_EQ(Layout(run.tree), layout);
      // Equal links and lengths are not enough. The partial likelihoods must also be restored, so
      // the likelihood is checked at every edge.
      for (Edge* edge : Edges(run.tree))
        ASSERT_NEAR(Lk_At_Given_Edge(edge, run.tree), run.search->cur_lk, 1e-7);
      for (size_t rank = 0; const SprCand& cand : run.search->rgrft_cand) {
        const double gain = Score_After(cand, run.tree, Fresh_Lk) - run.search->cur_lk;
        EXPECT_NEAR(cand.lk_delta, gain, 1e-7);
        // The result is the first rank that gains more than 1e-5. If it is 2, ranks 0 and 1 must
        // not gain and rank 2 must, while later ones are left unchecked. With no result, none may
        // gain.
        if (!found || rank <= *found) {
          EXPECT_EQ(gain > 1e-5, found == rank);
        }
        ++rank;
      }
    });
    Expect_Well_Formed(run.tree);
    // Many more regrafts than this are scored, so the collection is full and has had to drop the
    // rest.
    EXPECT_EQ(run.search->optim_cand.size(), 100u);
    EXPECT_TRUE(std::ranges::is_sorted(run.search->optim_cand, std::greater(), &SprCand::lk_delta));
  }
}

TEST(CandidateSearch, ATrialGainsWhatItsMoveThenDelivers) {
  for (const MoveMode mode : {MOVE_AFTER_LOCAL_TRIAL, MOVE_AFTER_GLOBAL_TRIAL}) {
    Searching run("primates", WRONG_PRIMATES, "");
    // Scoring all lists fills optim_cand, from which the trials below pick.
    run.For_Each_List([&] { Best_Lk_Change(run.search); });
    const double before = run.search->cur_lk, estimated = run.search->optim_cand[0].lk_delta;
    const std::string layout = Layout(run.tree);

    using Find = CandIndex (*)(CandidateSearch*);
    // These routines are overloaded for a search and for a tree, and the cast picks the one for a
    // search.
    const Find find =
        mode == MOVE_AFTER_LOCAL_TRIAL ? Find(Find_Optim_Local) : Find(Find_Optim_Globl);
    ASSERT_EQ(find(run.search), 0u);
    EXPECT_EQ(Layout(run.tree), layout);
    // This refers into the list and is read again after the move, so the last check relies on
    // Make_Move leaving the entry as it is.
    const SprCand& winner = run.search->optim_cand[0];
    // The trial must improve on the earlier estimate by more than one log unit, or it would prove
    // little.
    EXPECT_GT(winner.lk_delta, estimated + 1);
    Make_Move(winner, mode, run.search);
    EXPECT_NEAR(Fresh_Lk(run.tree), before + winner.lk_delta, 1e-7);
  }
}

// The example tree with four of its tips in each other's places.
static std::string Wrong_Plastids() {
  std::string newick = Example("plastid.nwk");
  for (const auto& [first, second] : {std::pair("Odont", "Trico"), std::pair("Porph", "Gloeo")}) {
    // Both places are found before either name is replaced. All four names have five letters, so
    // the first replacement does not shift the second place.
    const size_t at_first = newick.find(first), at_second = newick.find(second);
    newick.replace(at_first, 5, second).replace(at_second, 5, first);
  }
  return newick;
}

TEST(CandidateSearch, EveryMethodImprovesAWrongTopology) {
  const struct {
    std::string name, newick, options;
  } cases[] = {
      {"primates", WRONG_PRIMATES, "-m HKY85"},
      {"primates", WRONG_PRIMATES, "-m TN93 -v 0.2 -s SPR --varek_spr"},
      {"plastid", Wrong_Plastids(), "-m WAG -c 2 -a 0.5 --n_optim 10"},
      {"plastid", Wrong_Plastids(), "-m LG -c 1 --n_optim 10 -s SPR --varek_spr"},
  };
  for (const auto& [name, newick, options] : cases) {
    SCOPED_TRACE(options);
    // The fitted wrong and right trees give the marks by which the methods are judged.
    Analysis wrong(Example(name + ".phy"), newick, options), right = Load(name, options);
    Fit_Fixed_Topology(wrong.tree);
    Fit_Fixed_Topology(right.tree);
    for (const SprMethod method : {SPR_ALL_MOVES, SPR_BEST_MOVE, SPR_ONE_MOVE}) {
      // Built anew for each method, so that all three start from the same wrong tree.
      Searching run(name, newick, options);
      // Only the moves of the search count, not the interchange of the last check.
      run.io->mod->optim->est_topology = false;
      Optim_SPR(run.search, 0, method);
      Expect_Well_Formed(run.tree);
      EXPECT_NEAR(run.tree->c_lnL, Fresh_Lk(run.tree), 1e-7) << method;
      // Making all moves must come within 0.1 of the right tree. The other two need only beat the
      // fitted wrong tree by 0.1.
      const double to_beat =
          method == SPR_ALL_MOVES ? right.tree->c_lnL - 0.1 : wrong.tree->c_lnL + 0.1;
      EXPECT_GT(run.tree->c_lnL, to_beat) << method;
    }
  }
}

TEST(CandidateSearch, MakesNoMoveWhereNoneIsAllowed) {
  // Any one of these counts set to zero is enough to prevent a move.
  for (const char* options : {"--n_rgrft 0", "--n_best 0", "--n_optim 0"}) {
    Searching run("primates", WRONG_PRIMATES, options);
    EXPECT_FALSE(Perform_Best_SPR(run.search, 0)) << options;
  }
  Searching run("primates", WRONG_PRIMATES, "");
  // Every side claims to hold three tips, so a limit of 2 rules out all subtrees and a limit of 3
  // lets them through.
  for (Edge* edge : Edges(run.tree)) edge->left_side_count = edge->rght_side_count = 3;
  EXPECT_FALSE(Perform_SPR_Moves(run.search, 2));
  EXPECT_TRUE(Perform_SPR_Moves(run.search, 3));
}

TEST(CandidateSearch, ReportsItsProgressAndItsFailures) {
  Searching run("primates", WRONG_PRIMATES, "");
  run.For_Each_List([&] { Est_Lk_Change(run.search); });
  // A false baseline no longer agrees with the likelihood after the move, and Make_Move must stop
  // on that.
  run.search->cur_lk = 0;
  EXPECT_FATAL(Make_Move(run.search->optim_cand[0], MOVE_AS_ESTIMATED, run.search),
               "cur_lk = 0.000000\n. Err in file spr");
  // The value 4 belongs to no known method.
  EXPECT_FATAL(Optim_SPR(run.search, 0, SprMethod{4}), "Unknown SPR optimization method");

  run.io->mod->optim->show_progress = true;
  // The pattern wants exactly three progress lines and then the count of a single move.
  EXPECT_THAT(Console_Output([&] { Optim_SPR(run.search, 0, SPR_ONE_MOVE); }),
              testing::MatchesRegex("\n\n. Starting SPR moves...\n(\n[^\n]*] topology){3}"
                                    "\n\n. Number of SPR moves: 1\n"));
}

// Distances that grow by 1/64 from one tip of the ladder to the next, so that the balanced average
// from its last tip, where each tip counts half as much as the one after it, is exact.
TEST(CandidateSearch, ListsTheRegraftsOfATreeDeeperThanTheStack) {
  constexpr int N_TAXA = 1500;
  const OwnedTree tree = Tree_From(Ladder_Newick(N_TAXA));
  // Node numbers need not follow the order of the taxa, so the distances below are entered through
  // this table.
  std::vector<Node*> tip;  // by taxon
  for (int k = 0; k < N_TAXA; ++k) tip.push_back(Tip_Named(tree.get(), Format("t%d", k)));
  Mat seq_dist;
  seq_dist.distances.assign(N_TAXA, std::vector<double>(N_TAXA));
  for (int k = 0; k < N_TAXA; ++k) {
    for (int j = 0; j < N_TAXA; ++j)
      seq_dist.distances[tip[k]->num][tip[j]->num] = std::abs(k - j) / 64.0;
  }
  // Filled by hand with distances of its own in place of sequences. The record only points at the
  // local matrix and tree, which must outlive it.
  CandidateSearch search;
  search.tree = tree.get();
  // One place per edge, and below a reach of as many steps as there are tips, so nothing is cut
  // from the list.
  search.n_rgrft = Edge_Count(N_TAXA);
  search.max_dist = N_TAXA;
  search.seq_dist = &seq_dist;
  search.subtree_dist.assign(tree->nodes.size(), std::vector<double>(tree->nodes.size()));
  // A walk that called itself once per level would run out of stack on a ladder of 1500 tips.
  On_Small_Stack([&] {
    Refresh_Subtree_Distances(&search);
    Calc_Tree_Length(tip[0]->b[0], tip[0]->v[0], &search);
  });
  // Past t1, the walk from the neighbour of t0 takes every edge of the ladder but the three at t0.
  EXPECT_EQ(search.rgrft_cand.size(), Edge_Count(N_TAXA) - 3);
  EXPECT_EQ(std::ranges::max(search.rgrft_cand, {}, &SprCand::depth).depth, N_TAXA - 3);

  double balanced = 0;
  for (int k = 0; k < N_TAXA - 1; ++k) {
    // The tip next to the last has weight 1/2, the one before it 1/4, and so on. Tips 0 and 1 hang
    // from the same node and share one weight, hence the maximum.
    balanced += std::ldexp((N_TAXA - 1 - k) / 64.0, -(N_TAXA - 1 - std::max(k, 1)));
  }
  const Node* last = tip[N_TAXA - 1];
  EXPECT_EQ(Subtree_Dist(&search, last, last->v[0]), balanced);
}

// The search that Init_SPR keeps for a tree, released however the test ends.
struct SearchOfTree {
  Tree* tree;
  // Uses the member above, so the order of the two matters.
  CandidateSearch* search = Init_SPR(tree);
  ~SearchOfTree() { Clean_SPR(tree); }
};

// The scoring of a list, called with the record or with the tree.
static CandIndex Estimate(CandidateSearch* search, Edge*, Node*) { return Est_Lk_Change(search); }
// The tree form must be told the subtree, and refuses one other than that last listed. The record
// form above ignores both arguments.
static CandIndex Estimate(Tree* tree, Edge* edge, Node* end) {
  return Est_Lk_Change(edge, end, tree);
}
static CandIndex Best(CandidateSearch* search, Edge*, Node*) { return Best_Lk_Change(search); }
static CandIndex Best(Tree* tree, Edge* edge, Node* end) { return Best_Lk_Change(edge, end, tree); }

// An index of 0 is a real result, so finding nothing is told as -1.
static int Told(CandIndex found) { return found ? static_cast<int>(*found) : -1; }
static int Told(bool moved) { return moved; }

// Takes `search` through each of its routines, called with `on`: the search itself, or its tree.
// Tells what every step returned, and what it left in the tree and in the search.
template <typename On>
static std::string Drive(On* on, CandidateSearch* search, Tree* tree) {
  std::string trace;
  // Everything is written in hexadecimal doubles, so two traces agree only if each number does so
  // exactly.
  const auto note = [&](const char* step, auto result) {
    trace += Format("%s %d: %a %a\n", step, Told(result), tree->c_lnL, search->cur_lk);
    for (const std::vector<SprCand>* list : {&search->rgrft_cand, &search->optim_cand}) {
      for (const SprCand& cand : *list) trace += Format("%a %a; ", cand.dist_score, cand.lk_delta);
      trace += "\n";
    }
    for (const std::vector<double>& row : search->subtree_dist) {
      for (double distance : row) trace += Format("%a ", distance);
    }
    trace += "\n" + Layout(tree);
  };
  // The collection is emptied first, so that what the trials choose from comes from this pass
  // alone. Each subtree is listed before it is scored.
  const auto list_all = [&](const auto& score) {
    search->optim_cand.clear();
    for (Edge* edge : Edges(tree)) {
      for (Node* end : {edge->left, edge->rght}) {
        if (Is_Tip(end)) continue;
        Calc_Tree_Length(edge, end, on);
        note("listed", score(on, edge, end));
      }
    }
  };

  // A move made by hand, after which the distances between subtrees are entered anew: all of them,
  // and then once more those from tip 0.
  Node* moved = Tip_Named(tree, "Gorilla");
  Edge *joined = nullptr, *residual = nullptr;
  Prune(moved->b[0], moved->v[0], tree, &joined, &residual);
  Regraft(Tip_Named(tree, "Homo_sapiens")->b[0], moved->v[0], residual, tree);
  // The likelihoods of the new tree come first, and cur_lk must match it before any gain is
  // measured.
  search->cur_lk = Lk_With_All_Sides(tree);
  const Node* first = tree->nodes[0];
  PostOrder_v(on, first->v[0], first->b[0]);
  // The row and column of tip 0 are wiped, so that PostOrder_w has to restore them. If one form
  // failed to, the traces would differ.
  for (std::vector<double>& row : search->subtree_dist) row[0] = 0;
  std::ranges::fill(search->subtree_dist[0], 0);
  PostOrder_w(on, first, first->b[0], first->v[0], first->b[0]);
  note("by hand", joined != nullptr);

  // An overloaded function cannot be passed by name alone, so a generic lambda chooses the
  // overload for whichever of the two it is given.
  list_all([](auto* with, Edge* edge, Node* end) { return Estimate(with, edge, end); });
  const CandIndex local = Find_Optim_Local(on);
  note("local", local);
  EXPECT_TRUE(local.has_value());
  // The guard keeps a failed expectation from going on to use an empty index.
  if (local) Make_Move(search->optim_cand[*local], MOVE_AFTER_LOCAL_TRIAL, on);
  note("moved", true);

  list_all([](auto* with, Edge* edge, Node* end) { return Best(with, edge, end); });
  const CandIndex global = Find_Optim_Globl(on);
  note("global", global);
  if (global) Make_Move(search->optim_cand[*global], MOVE_AFTER_GLOBAL_TRIAL, on);
  note("moved", true);

  // Each routine goes on from the tree the one before it left, so an early difference carries
  // through to the end of the trace.
  note("every move", Perform_SPR_Moves(on, 0));
  note("one move", Perform_One_SPR(on, 0));
  note("best move", Perform_Best_SPR(on, 0));
  note("search", Optim_SPR(on, 0, SPR_ALL_MOVES));
  return trace;
}

TEST(CandidateSearch, OfATreeMovesAsTheSameSearchGivenByItsRecord) {
  // Two equal analyses, since both runs change their trees.
  Analysis by_tree(Example("primates.phy"), WRONG_PRIMATES, "-m HKY85");
  Analysis by_record(Example("primates.phy"), WRONG_PRIMATES, "-m HKY85");
  by_tree.io->mod->optim->show_progress = by_record.io->mod->optim->show_progress = false;

  CandidateSearch* record = Make_Candidate_Search(by_record.tree);
  const std::string expected = Drive(record, record, by_record.tree);
  Free_Candidate_Search(record);
  const SearchOfTree kept = {by_tree.tree};
  // The calls go through the tree, while the kept search is only passed along to be read and to
  // have its fields set.
  EXPECT_EQ(Drive(by_tree.tree, kept.search, by_tree.tree), expected);
}

TEST(CandidateSearch, OfATreeIsOneAtATimeAndStartsAfresh) {
  Analysis one(Example("primates.phy"), WRONG_PRIMATES, ""), other = Load("primates");
  one.io->mod->optim->show_progress = false;
  Edge* edge = Tip_Named(one.tree, "Gorilla")->b[0];
  // A fresh search has empty lists, an unset likelihood, a zero count and nothing but zeros among
  // its distances.
  const auto expect_fresh = [](const CandidateSearch* search, const Tree* tree) {
    EXPECT_EQ(search->tree, tree);
    EXPECT_TRUE(search->rgrft_cand.empty());
    EXPECT_TRUE(search->optim_cand.empty());
    EXPECT_EQ(search->cur_lk, LNL_UNSET);
    EXPECT_EQ(search->nr_d_lk, 0);
    for (const std::vector<double>& row : search->subtree_dist)
      EXPECT_EQ(std::ranges::count(row, 0.0), ssize(row));
  };
  EXPECT_FATAL(Perform_One_SPR(one.tree, 0), "\n. No candidate search has been started.\n. Err");
  {
    const SearchOfTree first = {one.tree};
    Perform_Best_SPR(one.tree, 0);
    // This makes the subtree at edge->left the listed one, so the call below that names its
    // neighbour instead must be refused.
    Calc_Tree_Length(edge, edge->left, one.tree);
    EXPECT_FALSE(first.search->optim_cand.empty());
    const struct {
      std::function<void()> call;
      const char* message;
    } refused[] = {
        {[&] { Find_Optim_Local(other.tree); },
         "for another tree.\n. Err in file spr at line 2020"},
        {[&] { Clean_SPR(other.tree); }, "for another tree.\n. Err in file spr at line 2020"},
        {[&] { Est_Lk_Change(edge, edge->left->v[0], one.tree); }, "of another subtree.\n. Err"},
    };
    for (const auto& [call, message] : refused) EXPECT_FATAL(call(), message);

    // Started again, and for another tree, it is the same record with nothing left in it.
    EXPECT_EQ(Init_SPR(other.tree), first.search);
    expect_fresh(first.search, other.tree);
    // The record now belongs to the other tree, so the first one is turned away although it had a
    // search before.
    EXPECT_FATAL(Perform_One_SPR(one.tree, 0), "for another tree");
    Clean_SPR(other.tree);  // and once more, for the first tree, on the way out
  }
  // The block has ended and its search is released, so calls through the tree must fail as they
  // did at the start.
  EXPECT_FATAL(PostOrder_v(one.tree, edge->left, edge), "No candidate search has been started");

  // Starting once more after the release must again give a search with nothing left over.
  const SearchOfTree again = {one.tree};
  expect_fresh(again.search, one.tree);
}
