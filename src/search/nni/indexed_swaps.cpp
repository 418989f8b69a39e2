/*
 * Adapts the stored swaps of a round to callers that address edges by index range. Single swaps
 * and their undoing go one entry at a time in either direction, while Make_N_Swap hands over the
 * range as a whole.
 */
#include "search/nni/indexed_swaps.h"

#include <algorithm>
#include <vector>

#include "search/nni/stored_swaps.h"

void Select_Edges_To_Swap(const Tree* tree, std::span<Edge*> edges, int* count) {
  const std::vector<Edge*> selected = Select_Edges_To_Swap(tree);
  std::ranges::copy(selected, edges.begin());
  *count = static_cast<int>(selected.size());
}

using SwapAll = void (*)(Tree*, std::span<Edge* const>);

// The order matters: each stored swap exchanges whatever its two slots hold by then.
static void Each_Entry_Between(Tree* tree, std::span<Edge* const> edges, int beg, int end,
                               SwapAll make) {
  const auto entry = [&](int i) { return edges.subspan(static_cast<size_t>(i), 1); };
  if (beg < end) {
    for (int i = beg; i < end; ++i) make(tree, entry(i));
  } else {
    // From 3 down to 0 this visits entries 2, 1 and 0, so Unswap_N_Branch with (3, 0) runs through
    // the swaps of (0, 3) in reverse.
    for (int i = beg - 1; i >= end; --i) make(tree, entry(i));
  }
}

void Swap_N_Branch(Tree* tree, std::span<Edge* const> edges, int beg, int end) {
  Each_Entry_Between(tree, edges, beg, end, Swap_N_Branch);
}

void Unswap_N_Branch(Tree* tree, std::span<Edge* const> edges, int beg, int end) {
  Each_Entry_Between(tree, edges, beg, end, Unswap_N_Branch);
}

void Make_N_Swap(Tree* tree, std::span<Edge* const> edges, int beg, int end) {
  // A reversed range becomes an empty one; a negative count would turn into a huge size.
  Make_N_Swap(tree,
              edges.subspan(static_cast<size_t>(beg), static_cast<size_t>(std::max(end - beg, 0))));
}
