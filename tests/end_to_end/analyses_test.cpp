/*
 * Runs the whole program on small sets of input files and judges it by its exit status, its
 * console text and the files it leaves. Runs that must succeed go through one helper that fixes
 * the input name and the seed; runs that may be refused start the program directly. Figures are
 * picked out of the text by the label before them, and trees are read back in to compare their
 * topology or size. Several tests hand the output files of one run to the next, so that what was
 * written is also proved readable.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <sstream>

#include "core/base/console.h"
#include "core/tree/lengths.h"
#include "model/substitution/amino_acid_tables.h"
#include "support/program.h"
#include "support/searching.h"
#include "support/trees.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;

constexpr char TREE_FILE[] = "a_tazro_tree.txt";
constexpr char SCORE[] = "Log likelihood of the current tree: ";

// Of the alignment in the file "a", which must succeed.
static Outcome Analyse(const std::string& options, const Files& files,
                       const std::string& typed = "") {
  // The caller's options come last, so that a later --r_seed overrides the seed 1 given here.
  Outcome run = Run_Program("-i a --r_seed 1 " + options, files, typed);
  // A failure is recorded but does not stop the test, since an ASSERT cannot be used in a function
  // that returns a value. Callers still get the outcome of a failed run.
  EXPECT_EQ(run.status, 0) << options << run.console;
  return run;
}

static std::vector<std::string> Lines_Of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// Gives one entry for each place where the label occurs, in the order of the text, so the size of
// the result also serves to count messages. Each search for a number starts at its own label: two
// reports with "Tree size:" give two sizes.
static std::vector<double> Numbers_After(const std::string& label, const std::string& text) {
  std::vector<double> numbers;
  for (size_t at = text.find(label); at != text.npos; at = text.find(label, at + 1)) {
    numbers.push_back(Number_After(label, text.substr(at)));
  }
  return numbers;
}

// The figures are those of the best trees known.
TEST(Run, FindsAGoodTreeAndWritesItAsItScoredIt) {
  // Each case names the best log likelihood and how far from it the run may end, in either
  // direction. NNI tries only local rearrangements and can stop at a lesser optimum, hence 12.4
  // where SPR gets 1.0 on the same data.
  const std::tuple<const char*, const char*, double, double> cases[] = {
      {"primates.phy", "-m GTR -s NNI", -5719.36, 12.4},
      {"primates.phy", "-m GTR --fast_nni", -5719.36, 12.4},
      {"primates.phy", "-m GTR -p -s SPR", -5719.36, 1.0},
      {"primates.phy", "-m GTR -s BEST", -5719.36, 1.0},
      {"plastid.phy", "-m LG -s NNI", -4773.13, 29.6},
      {"plastid.phy", "-m LG -s SPR", -4773.13, 8.2},
  };
  for (const auto& [name, options, best, slack] : cases) {
    Outcome run = Analyse(std::string("-b 0 ") + options, {{"a", Example(name)}});
    const double lnL = Number_After(SCORE, run.console);
    EXPECT_NEAR(lnL, best, slack) << options;
    EXPECT_THAT(run.console, Not(HasSubstr("SWITCH NEEDED")));
    run.files["t"] = run.files[TREE_FILE];
    // The second run starts from the tree just written and, with neither t nor l in -o, keeps its
    // topology and lengths. It can only reach the same score if the lengths were written in the
    // unit in which they are read.
    const Outcome again = Analyse(Format("%s -u t -o r -a e -b 0", options), run.files);
    EXPECT_NEAR(Number_After(SCORE, again.console), lnL, 0.1) << options;
  }
}

TEST(Run, WritesLengthsPerSiteWhateverTheSupports) {
  const Files files = {{"a", Example("primates.phy")}, {"t", Example("primates-rooted.nwk")}};
  const Files twice = {{"a", files.at("a")}, {"t", files.at("t") + files.at("t")}};
  // The size is taken from the unrooted file while the runs read the rooted one, so the two must
  // add up to the same length.
  const double size = Get_Tree_Size(Tree_From(Example("primates.nwk")).get());
  for (const std::string support : {"0", "-4", "2"}) {
    Outcome run = Analyse("-u t -o n -t 6 -a 0.5 -v 0.25 -b " + support, files);
    EXPECT_NEAR(Number_After(SCORE, run.console), -5791.9213, 0.002);
    // With a quarter of the sites invariable, a length of 0.1 per site is 0.1 / 0.75 = 0.133 per
    // variable site. Nothing is fitted here, so the written tree must have the size of the input,
    // whichever kind of support was computed before the writing.
    EXPECT_NEAR(Get_Tree_Size(Tree_From(run.files[TREE_FILE]).get()), size, 1e-7) << support;
    EXPECT_NEAR(Number_After("Tree size:", run.files["a_tazro_stats.txt"]), size, 1e-5);
  }
  const std::string report = Analyse("-u t -o n -v 0.25 -b 0", twice).files["a_tazro_stats.txt"];
  const auto is_size = testing::DoubleNear(size, 1e-5);
  // The same tree comes twice in one run: a scaling of lengths left over from the first would show
  // in the second size.
  EXPECT_THAT(Numbers_After("Tree size:", report), ElementsAre(is_size, is_size));
}

TEST(Run, IsRepeatedByItsSeed) {
  const auto outputs = [](const std::string& options) {
    Files files = Analyse(options, {{"a", Example("primates.phy")}}).files;
    files.erase("a_tazro_stats.txt");  // it holds the time taken
    return files;
  };
  for (const std::string options : {"-s SPR --n_rand_starts 1 --print_trace", "-b 2"}) {
    const Files first = outputs(options);
    EXPECT_EQ(outputs(options), first);
    // One differing file is enough for this to hold. It guards against a seed that is ignored,
    // with which the check above would pass as well.
    EXPECT_NE(outputs(options + " --r_seed 2"), first);
  }
}

TEST(Run, MakesItsRandomStartsAndThenAnOrdinaryOne) {
  Outcome run = Analyse("-s SPR --n_rand_starts 3 -b 0 -v 0.2", {{"a", Clear_Alignment()}});
  const std::vector<double> scores = Numbers_After(SCORE, run.console);
  const std::vector<std::string> trees = Lines_Of(run.files["a_tazro_trees.txt"]);
  // Three random starts and the ordinary one make four scores, and four lines in the list of
  // trees.
  ASSERT_THAT(scores, SizeIs(4));
  ASSERT_THAT(trees, SizeIs(4));
  EXPECT_THAT(Numbers_After("[Random start", run.console), ElementsAre(1, 2, 3));
  EXPECT_THAT(Numbers_After("Randomising the tree", run.console), SizeIs(3));
  EXPECT_EQ(Number_After("Best log likelihood :", run.console), std::ranges::max(scores));
  // The final tree must equal a line of the list character by character, not only in topology.
  EXPECT_THAT(trees, testing::Contains(Lines_Of(run.files[TREE_FILE])[0]));
  for (const std::string& tree : trees) EXPECT_EQ(Topology(tree), Topology(TRUE_TREE));
  // A single random start lists none, and leaves an earlier list alone.
  run = Analyse("-s SPR --n_rand_starts 1 -b 0",
                {{"a", Clear_Alignment()}, {"a_tazro_trees.txt", "earlier\n"}});
  EXPECT_THAT(Numbers_After(SCORE, run.console), SizeIs(2));
  EXPECT_EQ(run.files["a_tazro_trees.txt"], "earlier\n");
}

TEST(Run, AnalysesEachDataSetThatIsThereByItself) {
  const std::string first = Example("primates.phy"), second = Clear_Alignment();
  // The rows differ in columns 2, 4 and 7 alone, each time between A and G, so this set shows no
  // change between C and T and no transversion.
  const std::string purines = Phylip({"AAGGAGAGCT", "AGGGAGAGCT", "AAGAAGGGCT"});
  const std::tuple<std::string, std::string, std::string> cases[] = {
      {"-m GTR -v e -b -2", first, second}, {"-m F84 -t 0.2 -b -1", purines, first}};
  for (const auto& [options, one, other] : cases) {
    const auto tree_of = [&options = options](const std::string& alignment, const char* count) {
      return Analyse(options + " -n " + count, {{"a", alignment}}).files[TREE_FILE];
    };
    // Five data sets are asked for and two are there: the run has to end after the second without
    // an error. The text must be that of two separate runs joined, so any parameter or frequency
    // carried over from the first set would show.
    EXPECT_EQ(tree_of(one + "\n" + other, "5"), tree_of(one, "1") + tree_of(other, "1")) << options;
  }
}

TEST(Run, ReachesTheSameFitFromLengthsInAnyUnit) {
  const auto score = [](const char* options, const char* length) {
    // Every length with its colon is replaced: ":1" makes them all equal, "$&" puts back what was
    // matched and so keeps the tree as it is, and an empty replacement leaves a tree without
    // lengths.
    const std::string tree =
        std::regex_replace(Example("primates.nwk"), std::regex(":[^,)]+"), length);
    const Files files = {{"a", Example("primates.phy")}, {"t", tree}};
    return Number_After(SCORE, Analyse(Format("-u t -b 0 %s", options), files).console);
  };
  for (const auto& [options, length] : {std::pair("-o lr -c 1", ":1"),
                                        {"-o lr -c 1", ":0"},
                                        {"-m GTR -v e", ":100"},
                                        {"-m GTR -v e -s SPR", ":4"}}) {
    EXPECT_NEAR(score(options, length), score(options, "$&"), 0.1) << options << length;
  }
  // Lengths that are all 0 tell nothing: a fit starts from the distances, as without any.
  for (const char* options : {"-o lr -c 1", "-s SPR"}) {
    // Exact equality is meant, as both runs should take the same path from the same start.
    EXPECT_EQ(score(options, ":0"), score(options, "")) << options;
  }
  // Without a fit the zeros are used as given. Sites that vary are then next to impossible on the
  // tree, which costs far more than 1000 log units.
  EXPECT_LT(score("-o n", ":0"), score("-o n", "") - 1000);
}

TEST(Run, PairsDataSetsWithUserTrees) {
  const std::string alignment = Clear_Alignment() + "\n";
  // Three data sets meet two trees, so only two analyses are made. With -o l the topology is kept,
  // and each output tree therefore shows which user tree its data set was given. One replicate per
  // analysis gives the bootstrap file two lines as well.
  Outcome run = Analyse("-b 1 -n 3 -u t -o l", {{"a", alignment + alignment + alignment},
                                                {"t", FAR_TREE + "\n" + NEAR_TREE + "\n"}});
  for (const char* file : {TREE_FILE, "a_tazro_boot_trees.txt"}) {
    const std::vector<std::string> trees = Lines_Of(run.files[file]);
    ASSERT_THAT(trees, SizeIs(2));
    EXPECT_EQ(Topology(trees[0]), Topology(FAR_TREE));
    EXPECT_EQ(Topology(trees[1]), Topology(NEAR_TREE));
  }
}

TEST(Run, MakesRandomStartsOnlyForASearchAndSpendsNoUserTreeOnThem) {
  const Files files = {{"a", Clear_Alignment()}, {"t", FAR_TREE + "\n" + NEAR_TREE + "\n"}};
  // A search scores the 2 random starts and then both user trees, 4 in all; with the topology
  // fixed, only the 2 user trees are scored.
  for (const auto& [options, n_starts] : {std::pair("-o tl", 4), {"-o l", 2}}) {
    const Outcome run = Analyse(Format("-u t -s SPR --n_rand_starts 2 -b 0 %s", options), files);
    EXPECT_THAT(Numbers_After(SCORE, run.console), SizeIs(n_starts)) << options;
  }
}

TEST(Run, TestsTheBestTreeUnderItsOwnParameters) {
  const auto tested = [](const std::string& trees) {
    Outcome run = Analyse("-u t -o l -m K80 -b -1", {{"a", Clear_Alignment()}, {"t", trees}});
    // The supports stand right after the closing brackets of the tree, so this label collects
    // them.
    return Numbers_After(")", run.files[TREE_FILE]);
  };
  // The poorer tree is analysed last. If the test of branches used the parameters fitted to it,
  // the supports would differ from those of a run with the best tree alone.
  EXPECT_THAT(tested(TRUE_TREE + "\n" + FAR_TREE),
              testing::Pointwise(testing::DoubleNear(1e-3), tested(TRUE_TREE)));
}

// The user's ratio is too low for the frequencies of primates, and so raised.
TEST(Run, BootstrapsFromTheF84RatioOfTheAnalysis) {
  Outcome run = Analyse("-m F84 -t 0.05 -b 3", {{"a", Example("primates.phy")}});
  const double ratio =
      Number_After("Transition/transversion ratio:", run.files["a_tazro_stats.txt"]);
  // The user gave 0.05, so a ratio above 0.1 proves that it was raised; otherwise the checks below
  // would show nothing.
  EXPECT_GT(ratio, 0.1);
  std::vector<double> replicates;
  for (const std::string& line : Lines_Of(run.files["a_tazro_boot_stats.txt"])) {
    std::vector<std::string> cells;
    std::istringstream row(line);
    for (std::string cell; std::getline(row, cell, '\t');) cells.push_back(cell);
    // Only the rows of replicates start this way, and the ratio is in their eighth column. A row
    // that is too short throws at this point instead of being read past its end.
    if (line.starts_with("  #")) replicates.push_back(std::stod(cells.at(7)));
  }
  ASSERT_THAT(replicates, SizeIs(3));
  EXPECT_THAT(replicates, testing::Contains(testing::DoubleNear(ratio, 5e-4)));
  // A replicate draws its own frequencies, which may call for a still higher ratio, but none may
  // fall back to the user's 0.05. The margin is half a unit of the third decimal.
  EXPECT_THAT(replicates, testing::Each(testing::Ge(ratio - 5e-4)));
}

TEST(Run, BootstrapsAFixedUserTreeWithLengthsAndOneWarning) {
  constexpr char WARNING[] =
      "\n. WARNING: the topology is fixed, so every branch is found in every replicate.\n";
  const Files files = {{"a", Clear_Alignment() + Clear_Alignment()}, {"t", TRUE_TREE}};
  Outcome run = Analyse("-u t -o n -b 2 -n 2 --quiet", files);
  // Two data sets with two replicates each could warn up to four times. One warning is wanted, and
  // --quiet must not suppress it.
  EXPECT_THAT(Numbers_After(WARNING, run.console), SizeIs(1));
  const double size = Number_After("Tree size:", run.files["a_tazro_stats.txt"]);
  const std::vector<std::string> replicates = Lines_Of(run.files["a_tazro_boot_trees.txt"]);
  EXPECT_THAT(replicates, SizeIs(4));
  for (const std::string& tree : replicates) {
    // Resampled sites change the lengths somewhat, so the bound is wide. It still catches trees
    // written without lengths, whose size would be far off.
    EXPECT_NEAR(Get_Tree_Size(Tree_From(tree).get()), size, size / 2);
  }
  // Neither run has a fixed user topology: the first searches from the user tree, the second has
  // no user tree and takes its start from the data.
  for (const char* options : {"-u t -b 2", "-o n -b 2"}) {
    EXPECT_THAT(Analyse(options, files).console, Not(HasSubstr(WARNING))) << options;
  }
}

TEST(Run, AppendsATreeOnALineOfItsOwn) {
  std::string tree = Example("primates.nwk");
  tree.pop_back();  // its line end
  // The run starts from the file that it appends its tree to.
  Files files = Analyse("-u a_tazro_tree.txt -o n -b 0 --append",
                        {{"a", Example("primates.phy")}, {TREE_FILE, tree}})
                    .files;
  // The earlier tree lacked its line end, so without one added first the two trees would share a
  // line.
  EXPECT_THAT(Lines_Of(files[TREE_FILE]), SizeIs(2));
  files["t"] = files[TREE_FILE];
  const std::vector<double> scores = Numbers_After(SCORE, Analyse("-u t -o n -b 0", files).console);
  ASSERT_THAT(scores, SizeIs(2));
  EXPECT_NEAR(scores[0], scores[1], 1e-3);  // of one tree, written twice
}

TEST(Run, AnalysesEveryUserTreeAndKeepsTheBest) {
  // The best tree stands in the middle, so that a run has to replace a poorer tree and then also
  // keep the better one against a later one.
  const Files files = {{"a", Clear_Alignment()},
                       {"t", FAR_TREE + "\n" + TRUE_TREE + "\n" + NEAR_TREE + "\n"}};
  const std::vector<double> scores = Numbers_After(SCORE, Analyse("-u t -o l -b 0", files).console);
  ASSERT_THAT(scores, SizeIs(3));
  EXPECT_TRUE(scores[0] < scores[2] && scores[2] < scores[1]);
  // The supports of a better tree, and the tree itself, take the place of the earlier ones, unless
  // the tree file is appended to: then each tree adds its own.
  Files earlier = files;
  earlier[TREE_FILE] = "earlier\n";
  for (const std::string options : {"-b -4", "-b 1", "-b 1 --append"}) {
    Outcome run = Analyse("-u t -o l " + options, earlier);
    EXPECT_THAT(Numbers_After(SCORE, run.console),
                testing::Pointwise(testing::DoubleNear(0.01), scores));
    const bool appended = options.ends_with("append");
    const std::vector<std::string> trees = Lines_Of(run.files[TREE_FILE]);
    // Appending keeps the "earlier" line and adds one for each of the three user trees, 4 in all;
    // otherwise only one tree is left.
    ASSERT_THAT(trees, SizeIs(appended ? 4 : 1)) << options;
    EXPECT_EQ(trees.front() == "earlier", appended);
    // The last line holds the best topology in every case, although the best is only the second of
    // three in the input.
    EXPECT_EQ(Topology(trees.back()), Topology(TRUE_TREE));
    // The supports of -b -4 draw no replicates. With -b 1, appending keeps the replicate of each
    // of the three trees, and replacing keeps that of the best tree alone.
    const size_t replicates = options == "-b -4" ? 0 : appended ? 3 : 1;
    EXPECT_THAT(Lines_Of(run.files["a_tazro_boot_trees.txt"]), SizeIs(replicates));
    EXPECT_THAT(Numbers_After("  #", run.files["a_tazro_boot_stats.txt"]), SizeIs(replicates));
  }
  // A tree file that cannot be cut back, here a device, does not end the run.
  Outcome run =
      Run_Program("-i a -u t -o l -b 1", files, "", std::string("ln -s /dev/null ") + TREE_FILE);
  EXPECT_EQ(run.status, 0) << run.console;
  EXPECT_THAT(Lines_Of(run.files["a_tazro_boot_trees.txt"]), SizeIs(1));
}

TEST(Run, LeavesTheLastWholeTreeWhenSupportsFail) {
  std::string matrix;
  // 20 * 19 / 2 = 190 equal rates, followed by 20 frequencies of 0.05, which add up to 1.
  for (int pair = 0; pair < N_AMINO_ACIDS * (N_AMINO_ACIDS - 1) / 2; ++pair) matrix += "1 ";
  for (int state = 0; state < N_AMINO_ACIDS; ++state) matrix += "0.05 ";
  const std::string first = "((A,B),C,D);";
  const Files files = {{"a", "4 8\nA ARNDCQEG\nB ARHILKMF\nC PSTWYVEG\nD ARNDCV-X\n"},
                       {"t", first + "\n((A,C),B,D);\n"},
                       {"m", matrix}};
  const std::string options = "-i a -u t -o l -d aa -m custom -c 1 ";
  // Every model set-up asks for the matrix file. The replicate of the only tree finds no answer:
  // the tree of its finished search stands, as a run without supports writes it.
  Files one_tree = files;
  one_tree["t"] = first;
  // One answer serves the analysis itself; the replicate then asks again, finds the input ended,
  // and the run stops with status 1.
  Outcome failed = Run_Program(options + "-b 1", one_tree, "m\n");
  Outcome plain = Run_Program(options + "-b 0", one_tree, "m\n");
  EXPECT_EQ(failed.status, 1);
  EXPECT_EQ(plain.status, 0) << plain.console;
  EXPECT_THAT(Lines_Of(plain.files[TREE_FILE]), SizeIs(1));
  EXPECT_EQ(failed.files[TREE_FILE], plain.files[TREE_FILE]);
  // A file that is appended to is never cut back, so it gets only the tree with supports.
  one_tree[TREE_FILE] = "earlier\n";
  EXPECT_EQ(Run_Program(options + "-b 1 --append", one_tree, "m\n").files[TREE_FILE], "earlier\n");
  // The replicate of the second tree finds no answer: the first tree stands with its supports.
  Outcome run = Run_Program(options + "-b 1", files, "m\nm\nm\n");
  EXPECT_EQ(run.status, 1);
  const std::vector<std::string> trees = Lines_Of(run.files[TREE_FILE]);
  ASSERT_THAT(trees, SizeIs(1));
  EXPECT_EQ(Topology(trees[0]), Topology(first));
  EXPECT_THAT(Lines_Of(run.files["a_tazro_boot_trees.txt"]), SizeIs(1));
  // A second number here would mean that the unfinished replicate had left a row behind.
  EXPECT_THAT(Numbers_After("  #", run.files["a_tazro_boot_stats.txt"]), ElementsAre(1));
}

TEST(Run, WritesTheReplicatesOfEveryBootstrapAndTracesTheRest) {
  const Files files = {{"a", Clear_Alignment() + "\n" + Clear_Alignment()}};
  Outcome run = Analyse("-b 2 -n 2 --print_trace --print_site_lnl", files);
  Outcome plain = Analyse("-b 0 -n 2 --print_trace --print_site_lnl", files);
  // The replicates must leave no mark in these two files, which therefore equal those of a run
  // without a bootstrap.
  for (const char* file : {"a_tazro_trace.txt", "a_tazro_lk.txt"}) {
    EXPECT_EQ(run.files[file], plain.files[file]) << file;
  }
  EXPECT_THAT(Lines_Of(run.files["a_tazro_boot_trees.txt"]), SizeIs(4));
  // The numbering starts again at 1 with the second data set.
  EXPECT_THAT(Numbers_After("  #", run.files["a_tazro_boot_stats.txt"]), ElementsAre(1, 2, 1, 2));
}

TEST(Run, TracesTreesWithTheirLikelihoods) {
  // The second model has invariable sites, which bring a scaling of the lengths into play; a trace
  // written in the wrong unit would miss its likelihood.
  for (const std::string model : {"-m JC69 -c 1", "-m JC69 -c 1 -v 0.5"}) {
    Outcome run = Analyse("-u t -s BEST -b 0 --print_trace " + model,
                          {{"a", Clear_Alignment()}, {"t", FAR_TREE}});
    const std::vector<std::string> lines = Lines_Of(run.files["a_tazro_trace.txt"]);
    EXPECT_GT(lines.size(), 3);
    for (const std::string& line : lines) {
      // Each line holds its likelihood after a "[" and its tree from the first "(" on. The
      // likelihood is computed anew from that text alone. A line without a tree throws in substr.
      const Analysis analysis(Clear_Alignment(), line.substr(line.find('(')), model);
      EXPECT_NEAR(Number_After("[", line), Fresh_Lk(analysis.tree), 1e-5) << model;
    }
  }
}

TEST(Run, SurvivesDataThatSayNextToNothing) {
  // The sets are a single constant site, a taxon made up of gaps, and pairs of rows that share no
  // site at all, so that a distance between them has nothing to rest on. A, C, G and T also stand
  // for amino acids, so the same rows serve WAG.
  const std::vector<std::string> alignments[] = {{"A", "A", "A"},
                                                 {"ACCA", "ACCA", "ACCA", "ACCA", "----"},
                                                 {"AC--", "--GT", "CA--", "--TG", "GGAA"}};
  for (const std::vector<std::string>& rows : alignments) {
    for (const char* options :
         {"-m GTR -v e -f m -s BEST", "-m F84 -b 2 -p", "-m WAG -f e -s SPR"}) {
      for (const auto& [name, text] : Analyse(options, {{"a", Phylip(rows)}}).files) {
        // The word boundaries keep words that merely contain these letters, such as "information",
        // from matching.
        EXPECT_FALSE(std::regex_search(text, std::regex(R"(\b(nan|inf)\b)"))) << options << text;
      }
    }
  }
}

TEST(Run, TakesAllSitesAsInvariableOnlyWhenNoneVaries) {
  for (const char* options : {"-m JC69 -v 1", "-m JC69 -v 1 -b 2"}) {
    Outcome run = Analyse(options, {{"a", Phylip({"ACG", "ACG", "AC-", "ACG"})}});
    // When no site can change, each of the three has the JC69 frequency of its base as its
    // likelihood: 3 * ln 0.25 = -4.159. The gap in the third column does not make that site vary.
    EXPECT_NEAR(Number_After(SCORE, run.console), 3 * std::log(0.25), 1e-6);
    EXPECT_NEAR(Get_Tree_Size(Tree_From(run.files[TREE_FILE]).get()), 0, 1e-8) << options;
  }
  const Outcome run = Run_Program("-i a -v 1", {{"a", Clear_Alignment()}});
  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(run.console, HasSubstr("some sites vary"));
}

TEST(Run, RefusesAFrequencyOfZeroOnlyForAStateThatTheDataShow) {
  const std::string options = "-i a -m 012345 -f 1,1,0,1";
  // R means A or G, so it does not show a G by itself, and the zero frequency is accepted. In the
  // next run the same place holds a plain G.
  EXPECT_EQ(Run_Program(options, {{"a", Phylip({"ACTR", "ACTA", "CCTA"})}}).status, 0);
  const Outcome run = Run_Program(options, {{"a", Phylip({"ACTG", "ACTA", "CCTA"})}});
  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(run.console, HasSubstr("'G' is given a frequency of 0"));
}

TEST(Run, RefusesToAnalyseNothing) {
  // Each pair spoils one file and leaves the other good, so the message must name the right cause.
  // The tree of the second pair lacks its closing semicolon.
  for (const auto& [files, cause] :
       {std::pair(Files{{"a", "\n"}, {"t", TRUE_TREE}}, "holds no data set"),
        {Files{{"a", Clear_Alignment()}, {"t", "(t0,t1,t2)\n"}}, "holds no tree"}}) {
    const Outcome run = Run_Program("-i a -u t", files);
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.console, HasSubstr(cause));
  }
}

TEST(Run, ReadsARateMatrixFileAndRefusesABadOne) {
  std::vector<double> table(N_AMINO_ACIDS * N_AMINO_ACIDS), frequencies(N_AMINO_ACIDS);
  Init_Qmat_WAG(table, frequencies);
  std::string rates, no_rates, freqs, no_freqs;
  for (int row = 0; row < N_AMINO_ACIDS; ++row) {
    // Only the part below the diagonal is written, row by row, which gives 190 rates; the 20
    // frequencies follow.
    for (int column = 0; column < row; ++column) {
      rates += Format("%.10g ", table[row * N_AMINO_ACIDS + column]);
      no_rates += "0 ";
    }
    freqs += Format("%.10g\n", frequencies[row]);
    no_freqs += "0\n";
  }
  const auto score = [](const std::string& matrix, const char* typed,
                        const std::string& supports = "-b 0") {
    return Run_Program(
        "-i a -u t -o n -d aa -m custom -a 0.7 " + supports,
        {{"a", Example("plastid.phy")}, {"t", Example("plastid.nwk")}, {"m", matrix}}, typed);
  };
  // The file repeats the WAG tables, with ten digits for each value.
  EXPECT_NEAR(Number_After(SCORE, score(rates + freqs, "m\n").console), -4835.3249, 0.002);
  // Every replicate asks for the file again.
  for (const auto& [typed, unanswered] :
       {std::pair("missing\n", "Can't open file 'missing', enter a new name"),
        {"m\n", "Enter the rate matrix file name"}}) {
    const Outcome run = score(rates + freqs, typed, "-b 1");
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(
        run.console,
        HasSubstr(Format("\n. Err: the input ended with no answer to \"%s\".\n", unanswered)));
  }
  // In turn: no frequencies at all, a rate that is not a number, a negative rate, rates that are
  // all 0 and frequencies that are all 0.
  for (const std::string& matrix :
       {rates, "nan " + rates + freqs, "-1 " + rates + freqs, no_rates + freqs, rates + no_freqs}) {
    const Outcome run = score(matrix, "m\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.console, testing::ContainsRegex("Err: .* of the rate matrix file"));
  }
}

TEST(Run, SurvivesARateMatrixInWhichTwoRatesDwarfTheOthers) {
  std::string matrix;
  // Counted row by row below the diagonal, row r starts at r(r - 1) / 2. Entry 62 is thus row 11,
  // column 7 (55 + 7), and entry 103 row 14, column 12 (91 + 12), so the two large rates share no
  // state.
  for (int k = 0; k < 190; ++k) matrix += k == 62 ? "1e100 " : k == 103 ? "1e90 " : "1 ";
  for (int k = 0; k < N_AMINO_ACIDS; ++k) matrix += "0.05 ";
  // The check is the exit status, which Analyse tests itself. The tree adds lengths of 0 and 100
  // to strain the computation at both ends.
  Analyse("-u t -o l -b 0 -d aa -m custom -c 1",
          {{"a", "4 8\nA ARNDCQEG\nB ARHILKMF\nC PSTWYVEG\nD ARNDCV-X\n"},
           {"t", "((A:0,B:0.2):0.1,C:100,D:0.1);"},
           {"m", matrix}},
          "m\n");
}

TEST(Run, AsksBeforeALargeAnalysisUnlessQuiet) {
  const Files files = {{"a", Example("primates.phy")}};
  // An empty line takes the capital Y as the default, while an input that ends with no line at all
  // counts as a refusal.
  for (const auto& [answer, goes_on] :
       {std::pair("n\n", false), {"N\n", false}, {"", false}, {"\n", true}, {"y\n", true}}) {
    const Outcome run = Run_Program("-i a -c 700 -o n -b 0", files, answer);
    EXPECT_EQ(run.status, goes_on ? 0 : 1) << answer;
    EXPECT_EQ(run.files.contains(TREE_FILE), goes_on) << answer;
    EXPECT_THAT(run.console,
                HasSubstr("\n. WARNING: this analysis requires at least 328 Mo of memory "
                          "space.\n\n. Do you really want to continue ? [Y/n] "));
    // Only the empty answer may bring up this message; a typed "n" stops the run without it.
    EXPECT_EQ(run.console.find("input ended") != std::string::npos, answer[0] == '\0') << answer;
  }
  EXPECT_THAT(Analyse("-c 700 -o n -b 0 --quiet", files).console,
              testing::AllOf(HasSubstr("328 Mo"), Not(HasSubstr("[Y/n]"))));
}

// Rows that share no history.
static std::vector<std::string> Random_Rows(int n_rows, int length, std::mt19937& random) {
  std::vector<std::string> rows(n_rows, std::string(length, ' '));
  // The generator is passed by reference, so each call goes on where the last one stopped and
  // gives new rows. Its range of 2^32 values divides evenly by 4, so the four bases are equally
  // likely.
  for (std::string& row : rows) std::ranges::generate(row, [&] { return "ACGT"[random() % 4]; });
  return rows;
}

// Within a third: for many taxa with few patterns, where the records of the nodes and edges count,
// for a start from distances, whose matrices the tree keeps, for a bootstrap, which lists the
// tips on either side of every edge, for a fit of lengths to a fixed tree, which computes about a
// third of the sides, for a user tree without lengths, whose distances are let go before any
// side is made, and for a fit of a parameter alone to a ladder, which makes no spare for a length
// pass and computes a side at each internal node.
TEST(Run, HoldsAboutTheMemoryThatItEstimates) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer holds memory of its own";
#endif
  // One generator with a fixed seed serves all cases in turn, so changing or reordering a case
  // also changes the data of those after it.
  std::mt19937 random(2);
  enum Start { FROM_DISTANCES, TREE, TREE_WITHOUT_LENGTHS, LADDER };
  for (const auto& [n_taxa, n_sites, start, options] :
       {std::tuple(20000, 5, TREE, "-o n -b 0"), std::tuple(1500, 40, FROM_DISTANCES, "-o n -b 0"),
        std::tuple(2000, 30, TREE_WITHOUT_LENGTHS, "-o n -b 0"),
        std::tuple(2000, 20, TREE, "-o n -b 1"), std::tuple(1500, 60, TREE, "-o lr -b 0"),
        std::tuple(1500, 75, TREE_WITHOUT_LENGTHS, "-o n -b 0"),
        std::tuple(1000, 40, TREE_WITHOUT_LENGTHS, "-o l -b 0"),
        std::tuple(1500, 60, LADDER, "-o n -a e -b 0")}) {
    Files files = {{"a", Phylip(Random_Rows(n_taxa, n_sites, random))}};
    std::string arguments = options;
    if (start != FROM_DISTANCES) {
      // Adds a length after each tip name or closing bracket that a comma or bracket follows:
      // "(t0,(t1,t2));" becomes "(t0:0.1,(t1:0.1,t2:0.1):0.1);". The last bracket stands before
      // the semicolon and gets none.
      files["t"] = start == LADDER
                       ? std::regex_replace(Ladder_Newick(n_taxa),
                                            std::regex("(t[0-9]+|\\))(?=[,)])"), "$1:0.1")
                       : Random_Newick(n_taxa, random);
      if (start == TREE_WITHOUT_LENGTHS)
        files["t"] = std::regex_replace(files["t"], std::regex(":[0-9.]+"), "");
      arguments += " -u t";
    }
    // The typed Y lets a case go on if its estimate is large enough to raise the question.
    const Outcome run = Analyse(arguments, files, "Y\n");
    // The warning gives the estimate in units of a million bytes.
    const double estimate = Number_After("at least ", run.console) * 1e6;
    EXPECT_NEAR(estimate, run.peak_bytes, run.peak_bytes / 3) << n_taxa << " taxa " << arguments;
  }
}
