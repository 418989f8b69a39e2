// Every walk over a tree follows a caterpillar, which is as deep as it has tips, on the least stack
// that a thread can have. A recursion with a frame for each level would overflow it.
#include <gmock/gmock.h>

#include <functional>
#include <string>

#include "core/base/console.h"
#include "core/tree/newick_writer.h"
#include "support/console.h"
#include "support/small_stack.h"
#include "support/trees.h"

// The least that a thread can have, but where the address sanitizer makes every frame larger.
#ifdef __SANITIZE_ADDRESS__
constexpr size_t STACK_BYTES = SMALL_STACK_BYTES;
#else
constexpr size_t STACK_BYTES = 16 * 1024;
#endif
// Deep enough for that stack, and small enough for the lists of the tips on each side, which take
// room in proportion to the square of the number of taxa.
constexpr int N_TAXA = 1000;
constexpr double LENGTH = 0.125;

// Ladder_Newick with every branch LENGTH long, as the writer puts it. The deepest tips are t0 and
// t1, and the last tip hangs from the node that the writer starts from.
static std::string Ladder_With_Lengths(int n_taxa) {
  std::string text;
  for (char character : Ladder_Newick(n_taxa)) {
    if (character == ',' || character == ')') text += Format(":%.10f", LENGTH);
    text += character;
  }
  return text;
}

struct DeepWalk {
  const char* routines;
  std::function<std::string(Tree*)> walk;  // on the ladder, on the small stack
  std::string expected;
  bool leaves_tree_whole = true;
};

TEST(DeepTree, EveryWalkGoesAsDeepAsTheTree) {
  const DeepWalk walks[] = {{"Write_Tree", Write_Tree, Ladder_With_Lengths(N_TAXA)}};
  for (const DeepWalk& deep : walks) {
    const OwnedTree tree = Tree_From(Ladder_With_Lengths(N_TAXA));
    std::string result;
    Console_Output([&] { On_Small_Stack([&] { result = deep.walk(tree.get()); }, STACK_BYTES); });
    EXPECT_EQ(result, deep.expected) << deep.routines;
    if (deep.leaves_tree_whole) Expect_Well_Formed(tree.get());
  }
}
