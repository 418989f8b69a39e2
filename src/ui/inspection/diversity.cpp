/*
 * Counts, for the two sides of an edge, how many different states the tips there show at each
 * site. State sets are bit masks, one per pattern, kept in the parsimony arrays. A post-order pass
 * and then a pre-order pass fill them with plain unions, after which the bits are counted into
 * vectors on the edges. Printing reads those vectors alone, so Site_Diversity has to run first.
 */
#include "ui/inspection/diversity.h"

#include <bit>
#include <string>

#include "core/base/console.h"
#include "core/tree/sides.h"
#include "core/tree/subtree_walk.h"

void Subtree_Union(const Node* node, Edge* edge, const Tree* tree) {
  // The node must be internal, with two slots besides the one that leads to the edge.
  const auto [first_slot, second_slot] = Slots_Away_From(node, Other_End(edge, node));
  const std::span<uint32_t> first = Side_Beyond(node, first_slot).ui->values;
  const std::span<uint32_t> second = Side_Beyond(node, second_slot).ui->values;
  Stamped<uint32_t>* sets = Side_At(edge, node).ui;
  for (int pattern = 0; pattern < tree->n_patterns; ++pattern) {
    // A union keeps all states seen, even where the sides share one: 0001 and 0101 give 0101.
    sets->values[pattern] = first[pattern] | second[pattern];
  }
  // The values are no longer Fitch sets, so they must not keep a stamp that says they are.
  sets->stamp = NO_STAMP;
}

void Site_Diversity_Post(const Node* a, Node* d, const Tree* tree) {
  Post_Order_Sides(a, d, [&](Edge* edge, const Node* end) { Subtree_Union(end, edge, tree); });
}

void Site_Diversity_Pre(const Node* a, Node* d, const Tree* tree) {
  Pre_Order_Sides(a, d, [&](Edge* edge, const Node* end) { Subtree_Union(end, edge, tree); });
}

static std::vector<int> Count_Sites_By_Diversity(const Side& side, const Tree* tree) {
  std::vector<int> counts(States_Of(tree->mod->datatype));
  for (int pattern = 0; pattern < tree->n_patterns; ++pattern) {
    // Entry 0 stands for one state. A set 0101 has two bits, so a pattern of weight 3 adds 3 to
    // entry 1. Each set needs at least one bit, or the index would be -1.
    counts[std::popcount(side.ui->values[pattern]) - 1] += tree->cseq->weights[pattern];
  }
  return counts;
}

void Site_Diversity(Tree* tree) {
  const Node* start = tree->nodes[0];
  // The post-order pass has to come first: a side that holds the start is built from the side
  // before it and from a sibling side that faces away.
  Site_Diversity_Post(start, start->v[0], tree);
  Site_Diversity_Pre(start, start->v[0], tree);
  for (Edge* edge : Edges(tree)) {
    edge->left_diversity = Count_Sites_By_Diversity(Left_Side(edge), tree);
    edge->rght_diversity = Count_Sites_By_Diversity(Rght_Side(edge), tree);
  }
}

void Print_Diversity_Header(FILE* stream) { Tazro_Fprintf(stream, "edge side diversity count\n"); }

void Print_Diversity(FILE* stream, const Tree* tree) {
  Print_Diversity_Pre(tree->nodes[0], tree->nodes[0]->v[0], stream);
}

// The counts of the side at `d` of its edge to `a`.
static void Print_Side_Diversity(const Node* a, const Node* d, FILE* stream) {
  const Edge* edge = Edge_Between(a, d);
  const bool on_right = d == edge->rght;
  const std::vector<int>& counts = on_right ? edge->rght_diversity : edge->left_diversity;
  std::string lines;
  for (size_t entry = 0; entry < counts.size(); ++entry) {
    // The third column is the index, one less than the number of states; the second is 1 for the
    // right side and 0 for the left.
    lines += Format("%4d %d %2zu %4d\n", edge->num, on_right, entry, counts[entry]);
  }
  Tazro_Fprintf(stream, "%s", lines.c_str());
}

void Print_Diversity_Pre(const Node* a, const Node* d, FILE* stream) {
  // A tip has no subtree to report. The walk starts beyond d, so d is tested and printed here.
  if (Is_Tip(d)) return;
  Print_Side_Diversity(a, d, stream);
  Pre_Order_Steps(a, d, [&](const Node* from, const Node* to) {
    if (!Is_Tip(to)) Print_Side_Diversity(from, to, stream);
  });
}
