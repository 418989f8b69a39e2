/*
 * Provides the memory and the order of columns that the likelihood kernels work on.
 * Make_Lk_Workspace sizes the shared arrays for the full number of patterns, and Lay_Out_Columns
 * then decides which pattern stands in which column. Codes_Of_Tip reads that order, so the layout
 * must come first. Partials and scales are taken from the same arena, but only when asked for.
 */
#include "model/likelihood/workspace.h"

#include <algorithm>

#include "core/alignment/states.h"

// Selects no state's share of the invariable class.
constexpr uint8_t NOT_INVARIANT = CODE_SLOTS - 1;

// Rounds up: were BLOCK 8, 17 columns would need (17 + 7) / 8 = 3 blocks.
static size_t Blocks_For(size_t n_columns) { return (n_columns + BLOCK - 1) / BLOCK; }

// A covarion state is allowed wherever its observable state is.
static const double* Make_Code_Table(const Model* mod, Arena& memory) {
  const std::span<double> table = Take_Array<double>(memory, size_t{CODE_SLOTS} * mod->n_states);
  for (int code = 0; code <= Unknown_Code(mod->datatype); ++code) {
    const uint32_t allowed = State_Set_Of_Code(code, mod->datatype);
    for (int state = 0; state < mod->n_states; ++state) {
      // The remainder maps a state to its observable one: with 4 of these, state 6 takes bit 2 of
      // the set.
      table[state * CODE_SLOTS + code] = allowed >> state % States_Of(mod->datatype) & 1;
    }
  }
  return table.data();
}

LkWorkspace* Make_Lk_Workspace(const Tree* tree) {
  const size_t n_states = tree->mod->n_states, n_classes = tree->mod->nclasses;
  // One term is shared and each class adds one fewer than its states: 4 classes of 4 states give 1
  // + 4 * 3 = 13.
  const size_t most_terms = 1 + n_classes * (n_states - 1);
  auto* work = new LkWorkspace();
  // Patterns of weight 0 get no column, so no later choice of weights needs more room than this.
  work->capacity = Blocks_For(tree->n_patterns) * BLOCK;
  work->terms = {Take_Array<double>(work->memory, most_terms * work->capacity).data(), most_terms,
                 Take_Array<double>(work->memory, work->capacity).data()};
  work->factors.assign(most_terms, 1.0);
  work->weights = Take_Array<double>(work->memory, work->capacity);
  work->invar_states = Take_Array<uint8_t>(work->memory, work->capacity);
  work->layout.n_states = n_states;
  work->layout.n_classes = n_classes;
  work->layout.weights = work->weights.data();
  work->layout.code_table = Make_Code_Table(tree->mod, work->memory);
  work->layout.scratch = Take_Array<double>(work->memory, Scratch_Size(n_states, n_classes)).data();
  work->layout.block_scale = Take_Array<int32_t>(work->memory, n_classes * BLOCK).data();
  return work;
}

double* Room_For(Stamped<double>* partials, LkWorkspace* work) {
  if (partials->values.empty()) {
    const size_t size = work->capacity * work->layout.n_classes * work->layout.n_states;
    partials->values = Take_Array<double>(work->memory, size);
  }
  return partials->values.data();
}

int32_t* Make_Scale(LkWorkspace* work) {
  return Take_Array<int32_t>(work->memory, work->capacity * work->layout.n_classes).data();
}

void Lay_Out_Columns(Tree* tree) {
  LkWorkspace* work = tree->lk_workspace;
  const Cseq* cseq = tree->cseq;
  std::vector<int> repeated, single;
  for (int pattern = 0; pattern < tree->n_patterns; ++pattern) {
    const int weight = cseq->weights[pattern];
    if (weight > 0) (weight == 1 ? single : repeated).push_back(pattern);
  }

  std::vector<int>& columns = work->pattern_of_column;
  work->layout.n_blocks = Blocks_For(repeated.size() + single.size());
  // Vacant columns come first, then repeated patterns, then single ones, so every block past
  // n_weighted_blocks holds weights of 1 only. Were BLOCK 8, 5 repeated and 14 single patterns
  // would fill 3 blocks with 5 vacant columns; the first 10 columns then make 2 weighted blocks,
  // and the third is all single.
  columns.assign(work->layout.n_blocks * BLOCK - repeated.size() - single.size(), NO_PATTERN);
  columns.insert(columns.end(), repeated.begin(), repeated.end());
  work->layout.n_weighted_blocks = Blocks_For(columns.size());
  columns.insert(columns.end(), single.begin(), single.end());

  for (size_t column = 0; column < columns.size(); ++column) {
    const int pattern = columns[column];
    const int state = pattern == NO_PATTERN ? NO_STATE : cseq->invar_state[pattern];
    work->weights[column] = pattern == NO_PATTERN ? 0 : cseq->weights[pattern];
    work->invar_states[column] = state == NO_STATE ? NOT_INVARIANT : state;
  }
  work->pattern_weights = cseq->weights;
}

std::vector<uint8_t> Codes_Of_Tip(const Tree* tree, const Node* tip) {
  const std::vector<int>& patterns = tree->lk_workspace->pattern_of_column;
  const std::string& chars = tree->cseq->seqs[tip->num].chars;
  const Datatype datatype = tree->mod->datatype;
  std::vector<uint8_t> codes(patterns.size());
  std::ranges::transform(patterns, codes.begin(), [&](int pattern) {
    // A vacant column allows every state at each tip, which keeps its likelihood from being 0,
    // while its weight of 0 keeps it from counting.
    return pattern == NO_PATTERN ? Unknown_Code(datatype)
                                 : Assign_State_With_Ambiguity(chars[pattern], datatype);
  });
  return codes;
}
