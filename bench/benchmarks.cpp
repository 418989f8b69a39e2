// The cost of the inner steps for one pattern, and how whole passes grow with the number of taxa.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>

#include "core/alignment/patterns.h"
#include "core/base/console.h"
#include "core/tree/directions.h"
#include "core/tree/newick_reader.h"
#include "core/tree/sides.h"
#include "model/kernels/kernels.h"
#include "model/likelihood/likelihood.h"
#include "model/likelihood/partials.h"
#include "model/likelihood/total_lk.h"
#include "model/parsimony/parsimony.h"
#include "model/simulation/evolve.h"
#include "model/substitution/model_setup.h"
#include "model/substitution/model_table.h"
#include "numeric/random.h"
#include "search/optimise/branch_passes.h"
#include "search/start/prepared_tree.h"

// Passed to Make_Cseq as both length and site count, so the simulated alignment starts with one
// pattern for each site. Compact_Seq may then merge equal columns, which is why per_pattern
// divides by n_patterns and not by this number.
constexpr int N_SITES = 1000;
constexpr int TAXA_FOR_ONE_STEP = 50;

// A random subtree over the names.
static std::string Random_Subtree(std::span<const std::string> names) {
  // The fixed 0.01 keeps a draw of 0 from giving a branch of length zero; a draw of 0.5 gives
  // 0.06.
  const std::string length = Format(":%f", 0.01 + 0.1 * Uni());
  if (names.size() == 1) return names[0] + length;
  // Both parts must hold at least one name, or the recursion would reach an empty span and read
  // names[0] from it. With two names both bounds are 1.
  const size_t split = Rand_Int(1, static_cast<int>(names.size()) - 1);
  return Format("(%s,%s)%s", Random_Subtree(names.first(split)).c_str(),
                Random_Subtree(names.subspan(split)).c_str(), length.c_str());
}

// A random tree, prepared on an alignment that was simulated on it, with all its sides current.
struct Simulated {
  Input* io = Make_Input();
  Tree* tree = nullptr;

  Simulated(int64_t n_taxa, int64_t n_states) {
    // Seeded again for each object, so that whatever draws on std::rand repeats from one run to
    // the next.
    std::srand(1);
    std::vector<std::string> names;
    for (int taxon = 0; taxon < n_taxa; ++taxon) names.push_back(Format("t%d", taxon));
    // The first two taxa hang directly from the outer node and the others form its third branch,
    // so n_taxa must be at least 3. With 50 taxa, 48 go into the random subtree.
    tree = Read_Tree(
        Format("(t0:0.1,t1:0.1,%s);", Random_Subtree(std::span(names).subspan(2)).c_str()));

    Model* mod = io->mod;
    io->quiet = true;
    mod->n_taxa = tree->n_taxa;
    Select_Model(mod, n_states == N_NUCLEOTIDES ? MODEL_HKY85 : MODEL_LG);
    Make_Model_Complete(mod);
    Cseq* sites = Make_Cseq(N_SITES, N_SITES, names);
    // The vector has room for amino acids whatever the data type, and only its first n_states
    // entries add up to 1: four times 0.25 for nucleotides.
    sites->obs_freqs.assign(N_AMINO_ACIDS, 1.0 / mod->n_states);
    Init_Model(sites, mod, nullptr);
    Evolve(sites, mod, tree);
    // Compact_Seq builds an alignment of its own, so the simulated one can be freed right after.
    // The compressed one stays with the tree until the destructor.
    Link_Tree(tree, Compact_Seq(sites->seqs, io), mod, io);
    Free_Cseq(sites);
    Prepare_Tree_For_Lk(tree);
    Lk_With_All_Sides(tree);
    Pars(tree);
  }

  // A copy would hold the same pointers, and both destructors would free them.
  Simulated(const Simulated&) = delete;

  // The alignment is reached through the tree and the model through io, so each goes before its
  // holder.
  ~Simulated() {
    Free_Cseq(tree->cseq);
    Free_Prepared_Tree(tree);
    Free_Model(io->mod);
    Free_Input(io);
  }
};

// Times step(tree, node) at a node whose three neighbours are internal.
template <typename Step>
static void Per_Pattern(benchmark::State& state, Step step) {
  const Simulated data(TAXA_FOR_ONE_STEP, state.range());
  // The result is dereferenced unchecked, so the tree must have such a node. A tree in which every
  // internal node touches a tip has none; keep this in mind when changing the seed, the shape or
  // TAXA_FOR_ONE_STEP.
  Node* node = *std::ranges::find_if(Internal_Nodes(data.tree), [](const Node* candidate) {
    return std::ranges::none_of(candidate->v, Is_Tip);
  });
  for ([[maybe_unused]] auto repeat : state) step(data.tree, node);
  using benchmark::Counter;
  // The library multiplies the count by the iterations, divides by the time and inverts the rate,
  // leaving seconds per pattern. With 500 patterns, 1000 iterations in one second give 2
  // microseconds.
  state.counters["per_pattern"] =
      Counter(data.tree->n_patterns, Counter::kIsIterationInvariantRate | Counter::kInvert);
}

template <typename Pass>
static void By_Taxa(benchmark::State& state, Pass pass) {
  const Simulated data(state.range(), N_NUCLEOTIDES);
  for ([[maybe_unused]] auto repeat : state) {
    data.tree->mod->alpha += 1e-6;  // so that nothing can be taken over from the last time
    pass(data.tree);
  }
  state.SetComplexityN(state.range());
}

static void Side_Update(Tree* tree, Node* node) {
  // The constructor left this side current, so its stamp is cleared to make every repeat do the
  // update again.
  Side_At(node->b[0], node).partials->stamp = NO_STAMP;
  Update_P_Lk(tree, node->b[0], node);
}

static void Edge_Likelihood(Tree* tree, Node* node) { Lk_At_Given_Edge(node->b[0], tree); }

static void Parsimony_Update(Tree* tree, Node* node) {
  Side_At(node->b[0], node).ui->stamp = NO_STAMP;
  Update_P_Pars(tree, node->b[0], node);
}

static void Branch_Pass(Tree* tree) { Optimize_All_Lengths(tree); }

static void States(benchmark::internal::Benchmark* run) {
  run->ArgName("states")->Arg(N_NUCLEOTIDES)->Arg(N_AMINO_ACIDS);
}

static void Taxa(benchmark::internal::Benchmark* run) {
  // Runs 100, 200, 400, 800 and 1600 taxa. Complexity() fits a growth curve to these times, using
  // the size that By_Taxa hands to SetComplexityN.
  for (int n_taxa = 100; n_taxa <= 1600; n_taxa *= 2) run->Arg(n_taxa);
  run->ArgName("taxa")->Unit(benchmark::kMillisecond)->Complexity();
}

BENCHMARK_CAPTURE(Per_Pattern, side_update, Side_Update)->Apply(States);
BENCHMARK_CAPTURE(Per_Pattern, edge_likelihood, Edge_Likelihood)->Apply(States);
BENCHMARK_CAPTURE(Per_Pattern, parsimony_update, Parsimony_Update)->Apply(States);
BENCHMARK_CAPTURE(By_Taxa, whole_tree_likelihood, Lk_With_All_Sides)->Apply(Taxa);
BENCHMARK_CAPTURE(By_Taxa, total_likelihood, Total_Lk)->Apply(Taxa);
BENCHMARK_CAPTURE(By_Taxa, branch_pass, Branch_Pass)->Apply(Taxa);
BENCHMARK_CAPTURE(By_Taxa, direction_table, Fill_Dir_Table)->Apply(Taxa);

int main(int argc, char** argv) {
  // Comes before any timing, since arithmetic on denormal numbers can be much slower and would
  // distort the results.
  Flush_Denormals_To_Zero();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
