#include <gmock/gmock.h>

#include <algorithm>

#include "support/data_set.h"
#include "support/program.h"
#include "support/trees.h"

constexpr int N_TAXA = 150;
// Far less than the program is given by default, and less than a walk that recursed once for each
// level of the ladder would need; but twice what a run needs besides. The sanitizers' frames are
// larger.
#if defined(__SANITIZE_ADDRESS__)
constexpr char SMALL_STACK[] = "ulimit -s 128";
#else
constexpr char SMALL_STACK[] = "ulimit -s 32";
#endif
constexpr char TREE_FILE[] = "a_tazro_tree.txt";

// The ladder (((t0,t1),t2),t3) ..., and an alignment with one site for each of its internal edges,
// which sets the tips below the edge against those above it. No search can better the ladder, so
// every job walks it at its full depth, to the end.
static Files Ladder_Files() {
  std::vector<std::string> rows;
  for (int taxon = 0; taxon < N_TAXA; ++taxon) {
    std::string row;
    for (int below = 1; below < N_TAXA - 2; ++below) row += taxon <= below ? 'A' : 'C';
    rows.push_back(row);
  }
  return {{"a", Phylip(rows)}, {"ladder.nwk", Ladder_Newick(N_TAXA) + "\n"}};
}

TEST(DeepTrees, EveryJobFollowsATreeDeeperThanTheStackCouldRecurse) {
  const Files files = Ladder_Files();
  for (const char* options :
       {"-o n", "-o lr -b 2", "-o lr --print_site_lnl", "-o tlr -s NNI --print_trace",
        "-o tlr -s SPR -p", "-o tlr -s BEST"}) {
    const std::string arguments = std::string("-i a -u ladder.nwk --r_seed 1 --quiet ") + options;
    const Outcome deep = Run_Program(arguments, files, "", SMALL_STACK);
    const Outcome usual = Run_Program(arguments, files);
    ASSERT_EQ(deep.status, 0) << options << deep.console;
    const std::string& tree = deep.files.at(TREE_FILE);
    EXPECT_EQ(std::ranges::count(tree, ','), N_TAXA - 1) << options;
    EXPECT_EQ(tree, usual.files.at(TREE_FILE)) << options;
  }
}
