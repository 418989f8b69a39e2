/*
 * Checks the texts that a run reports: likelihoods by site, the bootstrap table, the statistics,
 * the settings screen and the banners. Results fills the records by hand, so that the expected
 * figures can be worked out on paper, and its helpers print to a temporary file and give the text
 * back. The statistics use an example data set instead, with likelihood, parsimony and tree size
 * computed before printing.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "core/tree/lengths.h"
#include "model/likelihood/likelihood.h"
#include "model/parsimony/parsimony.h"
#include "support/analysis.h"
#include "support/console.h"
#include "support/settings.h"
#include "ui/reports/banners.h"
#include "ui/reports/bootstrap_table.h"
#include "ui/reports/settings.h"
#include "ui/reports/site_likelihoods.h"
#include "ui/reports/statistics.h"

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

// Made-up results for three sites in two patterns, under two rate classes.
struct Results : Settings {
  // The caller's options come last, so a -c 1 among them overrides the -c 2.
  explicit Results(const std::string& options) : Settings("-c 2 " + options) {
    mod->eq_freqs = {0.1, 0.2, 0.3, 0.4};
    mod->rr = {0.5, 1.5};
    mod->rr_prob = {0.5, 0.5};
    // Each row sums to 0, as in any rate matrix, and no two rows are alike, so a mixed-up row
    // shows.
    mod->rate_matrix = {-6, 1, 2, 3, 1, -5, 2, 2, 1, 1, -3, 1, 4, 1, 2, -7};
    cseq.n_sites = 3;
    cseq.n_patterns = 2;
    // Sites 1 and 3 share pattern 0 and so get equal rows.
    cseq.site_to_pattern = {0, 1, 0};
    // Pattern 0 can be constant in state 2, whose frequency 0.3 is its likelihood at rate 0. The
    // -1 means no such state, and gives 0.
    cseq.invar_state = {2, -1};
    tree.mod = mod;
    // The tree points into the object itself, which cannot be copied, as Settings deletes its copy
    // constructor.
    tree.cseq = &cseq;
    tree.options = io;
    tree.n_taxa = 5;
    tree.c_lnL = -12.5;
    // The second pattern is beyond the range of a double, and impossible in the slow class.
    const double tiny = -1000 * std::log(10.0);
    // These agree with the class values below: the mean of 0.3 and 0.1 is 0.2, and that of 0 and
    // 2e-1000 is 1e-1000.
    tree.log_site_lk = {std::log(0.2), tiny};
    tree.class_log_site_lk = {{std::log(0.3), -HUGE_VAL}, {std::log(0.1), tiny + std::log(2.0)}};
  }

  std::string Site_File() const {
    FILE* stream = std::tmpfile();
    Print_Site_Lk(&tree, stream);
    return Take_Text(stream);
  }

  std::string Table_Lines(int replicate) const {
    FILE* stream = std::tmpfile();
    Print_Fp_Out_Lines(stream, 0, 0, &tree, io, replicate);
    return Take_Text(stream);
  }

  Cseq cseq;
  Tree tree;
};

// The posterior mean weighs the rates by the class likelihoods: (0.3 * 0.5 + 0.1 * 1.5) / (0.3 +
// 0.1) = 0.75. Where the slow class is impossible, the other rate, 1.5, is left.
TEST(SiteLikelihoods, SurviveUnderflow) {
  // clang-format off
  EXPECT_THAT(Results("--print_site_lnl -v 0.1").Site_File(), EndsWith(
      "P(x) x P(D|M,rr[x]).\n\n\n"
      "Site   P(D|M)          P(D|M,rr[1]=0.5000)   P(D|M,rr[2]=1.5000)   Posterior mean        P(D|M,rr[0]=0)  \n"
      "1      0.2             0.3                   0.1                   0.75                  0.3             \n"
      "2      1e-1000         0                     2e-1000               1.5                   0               \n"
      "3      0.2             0.3                   0.1                   0.75                  0.3             \n"));
  // clang-format on

  Results beyond_any_type("--print_site_lnl -c 1");
  // 1e-9000 is out of reach even for an 80-bit long double, so the digits have to come from the
  // logarithm. The second value lies just under 1e-400 and must round to that, not to 10e-401.
  beyond_any_type.tree.log_site_lk = {std::log(2.5) - 9000 * std::log(10.0),
                                      -1e-8 - 400 * std::log(10.0)};
  EXPECT_THAT(beyond_any_type.Site_File(), HasSubstr("1      2.5e-9000       \n2      1e-400 "));
}

TEST(SiteLikelihoods, TakeTheFormThatTheOptionsAskFor) {
  EXPECT_THAT(
      Results("--print_site_lnl -c 1").Site_File(),
      HasSubstr("site likelihood)\n\n\nSite   P(D|M)          \n1      0.2             \n"));
  // The trace form is one line of natural logarithms in the order of the sites: ln 0.2 is -1.61.
  EXPECT_EQ(Results("--print_site_lnl --print_trace").Site_File(), "-1.61\t-2302.59\t-1.61\t\n");
  EXPECT_FATAL(Results("").Site_File(), "utilities at line 2082");
}

TEST(SiteLikelihoods, HaveARowForEverySiteOfALongAlignment) {
  Results results("--print_site_lnl -c 1");
  results.cseq.n_sites = 1000000;
  // The new entries are 0, so the added sites have pattern 0.
  results.cseq.site_to_pattern.resize(1000000);
  const std::string text = results.Site_File();
  // Four line ends come before the rows: three after the description and one after the heads.
  EXPECT_EQ(std::ranges::count(text, '\n'), 4 + 1000000);
  // A number that fills its seven columns still has a blank after it.
  EXPECT_TRUE(text.ends_with("\n999999 0.2             \n1000000 0.2             \n"));
}

TEST(BootstrapTable, HasItsHeadsOnceAndTheColumnsOfTheModel) {
  Results tn93("-m TN93 -t 3 -p");
  tn93.io->input = "data/a.phy";
  // With -t 3 and a lambda of 2, purines get 3 * 2 * 2 / (1 + 2) = 4 and pyrimidines 3 * 2 / (1 +
  // 2) = 2.
  tn93.mod->lambda = 2;
  const std::string row =
      "5   \t-12.50000\tYes        \t2        \t1.000    \t0.000    \t4.000   2.000\t"
      " 0.10000   0.20000   0.30000   0.40000\t\n\n";
  EXPECT_EQ(tn93.Table_Lines(1),
            ". Sequence file : [a.phy]\n\n"
            ". Model of nucleotides substitution : TN93\n\n"
            ". Initial tree : [parsimony]\n\n\n"
            ". Data\tNb of \tLikelihood\tDiscrete   \tNumber of \tGamma shape\tProportion of\t"
            "Transition/ \tNucleotides frequencies               \t\n"
            "  set\ttaxa\tloglk     \tgamma model\tcategories\tparameter  \tinvariant    \t"
            "transversion\tf(A)      f(C)      f(G)      f(T)    \t\n"
            "    \t      \t          \t           \t         \t         \t             \t"
            "purines pyrimid.\t\n\n"
            "  #1\t" +
                row);
  EXPECT_EQ(tn93.Table_Lines(2), "  #2\t" + row);

  EXPECT_EQ(Results("-m WAG -c 1").Table_Lines(2),
            "  #2\t5   \t-12.50000\tNo         \t0.000    \t\n\n");
  // The first row of the rate matrix ends the line of results; the next goes below it, after
  // blanks that keep it in its column.
  EXPECT_THAT(Results("-m GTR -c 1").Table_Lines(2),
              HasSubstr("0.40000\t-6.00000   1.00000   2.00000   3.00000  \n"
                        "      \t     \t          \t           \t             \t" +
                        std::string(38, ' ') + "\t 1.00000  -5.00000"));
  // Doubling 1e308 passes the largest double, about 1.8e308, so the order of the multiplications
  // matters.
  EXPECT_THAT(Results("-m TN93 -t 1e308").Table_Lines(2), Not(HasSubstr("inf")));
}

TEST(StatisticsReport, NamesEachStartByOneIndexUnderTheBannerOfTheFirst) {
  const Analysis analysis = Load("primates");
  Tree* tree = analysis.tree;
  Lk(tree);
  Pars(tree);
  Get_Tree_Size(tree);
  const auto section = [&](int start_index) {
    FILE* stream = std::tmpfile();
    Print_Fp_Out(stream, 0, 0, tree, analysis.io, 1, start_index);
    return Take_Text(stream);
  };
  // With two user trees the report numbers its starts, from 1 where the index is from 0.
  analysis.io->n_user_trees = 2;
  const std::string first = section(0), second = section(1);
  EXPECT_THAT(first, HasSubstr("Tazro"));
  EXPECT_THAT(first, HasSubstr("\n\n. Starting tree number: \t\t\t#1\n\n"));
  EXPECT_THAT(second, Not(HasSubstr("Tazro")));
  EXPECT_THAT(second, HasSubstr("\n\n. Starting tree number: \t\t\t#2\n\n"));
  analysis.io->mod->optim->rand_start = true;
  EXPECT_THAT(section(2), HasSubstr("\n\n. Random init tree: \t\t\t#3\n\n"));
}

TEST(SettingsScreen, ShowsOnlyWhatApplies) {
  // Each case has a text that must be there and one that must not. Under -o n the value in use is
  // shown, such as 4 for ts/tv, but -t e asks for an estimate outright and keeps it. With a single
  // rate class, -a e has no effect and 1 is shown.
  const struct {
    const char *options, *shown, *hidden;
  } cases[] = {
      {"", "ratio test : \t yes (SH-like branch supports)\n", "Evaluted"},
      {"-b 3", "ratio test : \t no\n", "yes (SH"},
      {"-b 0", "data sets : \t\t 0\n", "ratio test"},
      {"-m K80 -t 2", "Ts/tv ratio : \t\t\t\t 2.000000\n", "equilibrium"},
      {"-m GTR -f m", "frequencies : \t\t ML\n", "Ts/tv"},
      {"-d aa -c 1", "model parameters : \t no\n", "'Middle'"},
      {"-s spr --n_rand_starts 3", "random starting trees : \t\t 3\n", "NNIs"},
      {"-o n -u \"" TAZRO_EXAMPLES "/primates.nwk\"", "file \"user tree (primates.nwk)\"\n",
       "search"},
      // What is to be estimated, but is not, is shown with the value that the run uses.
      {"-o n", "Ts/tv ratio : \t\t\t\t 4.000000\n", "estimated"},
      {"-o n -f m", "parameter : \t\t 1.000000\n", "ML"},
      {"-o n", "model parameters : \t no\n", "yes\n"},
      {"-o n -t e", "parameter : \t\t estimated\n", "model parameters : \t no"},
      {"-c 1 -a e", "parameter : \t\t 1.000000\n", "parameter : \t\t estimated"},
      {"-m 010020 -f 0.3,0.3,0.2,0.2", "frequencies : \t\t user defined\n", "empirical"},
  };
  for (const auto& [options, shown, hidden] : cases) {
    const Settings settings(options);
    const std::string screen = Console_Output([&] { Print_Settings(settings.io); });
    EXPECT_THAT(screen, HasSubstr(shown)) << options;
    EXPECT_THAT(screen, Not(HasSubstr(hidden))) << options;
  }
}

TEST(Banners, TheDataSetNumberCountsFromOne) {
  const Settings settings;
  EXPECT_THAT(Console_Output([&] { Print_Data_Set_Number(settings.io, stdout); }),
              HasSubstr("\n" + std::string(33, ' ') + "[ Data set number   1 ]"));
}

TEST(Banners, TheTimeLineCountsHoursPastADay) {
  // The difference is 90125 seconds, which is 25 hours, 2 minutes and 5 seconds; the start at 100
  // must cancel out.
  EXPECT_EQ(Console_Output([] { Print_Time_Info(100, 100 + 25 * 3600 + 2 * 60 + 5); }),
            "\n\n. Time used 25h2m5s\n\n" + std::string(96, 'o') + "\n");
}
