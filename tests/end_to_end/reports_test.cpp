/*
 * Runs the whole program on the primates example and reads back the text files it leaves, here the
 * statistics report and the table of site likelihoods. One test fixes the layout of a report with
 * its digits masked, and others look for single phrases, count the numbered starts or add up the
 * table. Score_Primates supplies the common command line, and the test of several starts calls
 * Run_Program itself because it needs other tree files and search options.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <regex>
#include <sstream>

#include "support/program.h"

using testing::HasSubstr;
using testing::Not;

// The caller's options come after the common ones, so a repeated option has to win: the layout
// test passes -b -1 after -b 0 and expects the aLRT line. A bad exit status is reported with the
// console text but does not stop the caller, which still gets the outcome.
static Outcome Score_Primates(const std::string& options) {
  Outcome run = Run_Program("-i a -u t -o n -b 0 " + options,
                            {{"a", Example("primates.phy")}, {"t", Example("primates.nwk")}});
  EXPECT_EQ(run.status, 0) << options << run.console;
  return run;
}

// With every digit as 9, which leaves the layout.
static std::string Layout_Of(const std::string& text) {
  // Digits are replaced one for one, so the width of a number still counts: -5809.88710 becomes
  // -9999.99999, and a value with one digit more would not match.
  return std::regex_replace(text, std::regex("[0-9]"), "9");
}

TEST(Report, HasItsItemsInOrder) {
  const std::string report =
      Score_Primates("-m GTR -v 0.25 -a 0.5 -b -1").files["a_tazro_stats.txt"];
  // Text before the end of the banner is left open. The time lines have room for single digits, so
  // the run has to finish in under ten seconds.
  EXPECT_THAT(Layout_Of(report),
              testing::EndsWith(
                  "ooo\n"
                  "\n\n. Sequence filename: \t\t\ta"
                  "\n\n. Data set: \t\t\t\t#9"
                  "\n\n. Tree topology: \t\t\tfixed"
                  "\n\n. Initial tree: \t\t\tuser tree (t)"
                  "\n\n. Model of nucleotides substitution: \tGTR"
                  "\n\n. Number of taxa: \t\t\t99"
                  "\n\n. Log-likelihood: \t\t\t-9999.99999"
                  "\n\n. Unconstrained likelihood: \t\t-9999.99999"
                  "\n\n. Parsimony: \t\t\t\t9999"
                  "\n\n. Tree size: \t\t\t\t9.99999"
                  "\n\n. Discrete gamma model: \t\tYes"
                  "\n  - Number of categories: \t\t9"
                  "\n  - Gamma shape parameter: \t\t9.999"
                  "\n\n. Proportion of invariant: \t\t9.999"
                  "\n\n. Nucleotides frequencies:\n"
                  "\n  - f(A)= 9.99999\n  - f(C)= 9.99999\n  - f(G)= 9.99999\n  - f(T)= 9.99999"
                  "\n\n. GTR relative rate parameters : \n\n"
                  "  A <-> C    9.99999\n  A <-> G    9.99999\n  A <-> T    9.99999\n"
                  "  C <-> G    9.99999\n  C <-> T    9.99999\n  G <-> T    9.99999\n"
                  "\n\n. Instantaneous rate matrix : \n"
                  "\n  [A---------C---------G---------T------]\n"
                  "  -9.99999   9.99999   9.99999   9.99999  \n"
                  "   9.99999  -9.99999   9.99999   9.99999  \n"
                  "   9.99999   9.99999  -9.99999   9.99999  \n"
                  "   9.99999   9.99999   9.99999  -9.99999  \n"
                  "\n. aLRT statistics to test branches"
                  "\n\n. Time used 9h9m9s\n"
                  "\n\n. 9 seconds\n\n"));
  // The mask hides the values, so the two that were given as options are read back exactly.
  EXPECT_EQ(Number_After("shape parameter:", report), 0.5);
  EXPECT_EQ(Number_After("invariant:", report), 0.25);
}

TEST(Report, ShowsOnlyTheParametersOfTheModel) {
  // Both texts are sought in the whole report, with case. In the row with 1e308, close to the
  // largest double of about 1.8e308, the printed ratio must start with plain digits and the word
  // inf must not appear.
  const struct {
    const char *options, *shown, *hidden;
  } cases[] = {
      {"-m JC69 -c 1", "gamma model: \t\tNo\n\n. Nucleotides", "ratio"},
      {"-m K80 -t 2.5", "ratio: \t2.500\n", "invariant"},
      {"-m TN93 -t 3", "purines: \t\t\t3.000\n", "relative rate"},
      {"-m TN93 -t 1e308", "pyrimidines: \t\t\t1000000", "inf"},
      {"-m WAG", "amino acids substitution: \tWAG\n", "frequencies"},
  };
  for (const auto& [options, shown, hidden] : cases) {
    const std::string report = Score_Primates(options).files["a_tazro_stats.txt"];
    EXPECT_THAT(report, HasSubstr(shown)) << options;
    EXPECT_THAT(report, Not(HasSubstr(hidden))) << options;
  }
}

// The label and number that each section gives its start, in order.
static std::string Origins(const std::string& report) {
  const std::regex origin("\\. (Random init tree|Starting tree number): \t+#([0-9]+)");
  std::string origins;
  for (std::sregex_iterator match(report.begin(), report.end(), origin), end; match != end;
       ++match) {
    // The first letter of the label and the number make the mark: "Random init tree: #2" gives "R2
    // ".
    origins += (*match)[1].str().front() + (*match)[2].str() + " ";
  }
  return origins;
}

TEST(Report, NumbersTheStartsUnderOneBanner) {
  const std::string tree = Example("primates.nwk");
  const struct {
    std::string trees;
    const char *options, *origins;
  } cases[] = {
      {tree + tree, "-o n", "S1 S2 "},
      {tree + tree, "-s SPR --n_rand_starts 2 --r_seed 1", "R1 R2 S1 S2 "},
      {tree, "-s SPR --n_rand_starts 2 --r_seed 1", "R1 R2 "},
  };
  for (const auto& [trees, options, origins] : cases) {
    const std::string report = Run_Program(std::string("-i a -u t -b 0 ") + options,
                                           {{"a", Example("primates.phy")}, {"t", trees}})
                                   .files["a_tazro_stats.txt"];
    EXPECT_EQ(Origins(report), origins) << options;
    // The first and the last place of the name are the same when it occurs no more than once,
    // however many starts the report covers.
    EXPECT_EQ(report.find("Tazro"), report.rfind("Tazro")) << options;
  }
}

TEST(Report, AgreesWithTheSiteLikelihoods) {
  Outcome run = Score_Primates("-c 2 -v 0.25 --print_site_lnl");
  const std::string& table = run.files["a_tazro_lk.txt"];
  // Reading begins at the row of site 1, past any heading, and the loop ends when six more numbers
  // cannot be read.
  std::istringstream rows(table.substr(table.find("\n1 ")));
  double total = 0.0;
  for (double site, lk, slow, fast, mean, invariant;
       rows >> site >> lk >> slow >> fast >> mean >> invariant;) {
    // Invariable sites take 0.25 of the chance and the two classes share the other 0.75 equally.
    // The tolerance is relative to lk, since site likelihoods differ by orders of magnitude.
    EXPECT_NEAR(0.75 * (slow + fast) / 2 + 0.25 * invariant, lk, 2e-5 * lk) << site;
    total += std::log(lk);
  }
  EXPECT_NEAR(total, Number_After("Log-likelihood:", run.files["a_tazro_stats.txt"]), 0.01);
}
