#include <gmock/gmock.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "support/program.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Key;
using testing::Not;

static const std::string SCORE = "-i a -u t -o n -b 0 ";

static Files Primates() { return {{"a", Example("primates.phy")}, {"t", Example("primates.nwk")}}; }

// The primates, with p, four proteins of eight sites, and m, a matrix of equal exchangeabilities
// and frequencies for the custom model.
static Files With_Proteins() {
  std::string matrix;
  for (int pair = 0; pair < 190; ++pair) matrix += "1 ";
  for (int state = 0; state < 20; ++state) matrix += "0.05 ";
  Files files = Primates();
  files["p"] = "4 8\nA ARNDCQEG\nB ARHILKMF\nC PSTWYVEG\nD ARNDCV-X\n";
  files["m"] = matrix;
  return files;
}

TEST(Usage, IsShownForOneArgumentAndHighlightedUnlessOsIsSet) {
  unsetenv("OS");
  const Outcome styled = Run_Program("anything");
  EXPECT_EQ(styled.status, 1);
  EXPECT_THAT(styled.console,
              HasSubstr("\033[00;01m\n\t-b (or --bootstrap) \033[00;04mint\033[00;00m\n"));

  setenv("OS", "", true);
  const Outcome plain = Run_Program("--quiet -h");
  unsetenv("OS");
  EXPECT_EQ(plain.status, 1);
  EXPECT_THAT(plain.console, testing::StartsWith("\nNAME\n\t- Tazro v3.0 - \n"));
  EXPECT_EQ(plain.console.find_first_of("\033{"), std::string::npos);
}

// Whatever the console holds back at the start, a console that cannot take it is reported, from
// the usage text, the command line and the menus alike.
TEST(Console, ThatCannotBeWrittenEndsTheRunWithTheReason) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP();
  for (const char* arguments : {"anything", "-i a -h", "-i a -b 0", ""}) {
    SCOPED_TRACE(arguments);
    const Outcome run = Run_Program(arguments, Primates(), "a\n", "", ">/dev/full");
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.console, HasSubstr("the output could not be written (No space left"));
  }
}

TEST(OutputFiles, LieBesideTheSequenceFileAndCarryTheRunId) {
  const Outcome run = Run_Program(
      "-i d/a -m JC69 -c 1 -s spr --n_rand_starts 2 -b 1 --print_trace --print_site_lnl --run_id "
      "A1",
      {{"d/a", Example("primates.phy")}});
  EXPECT_EQ(run.status, 0) << run.console;
  EXPECT_THAT(run.files, ElementsAre(Key("d/a"), Key("d/a_tazro_boot_stats_A1.txt"),
                                     Key("d/a_tazro_boot_trees_A1.txt"), Key("d/a_tazro_lk_A1.txt"),
                                     Key("d/a_tazro_stats_A1.txt"), Key("d/a_tazro_trace_A1.txt"),
                                     Key("d/a_tazro_tree_A1.txt"), Key("d/a_tazro_trees_A1.txt")));
  EXPECT_THAT(run.files, testing::Each(testing::Pair(testing::_, Not(IsEmpty()))));
}

TEST(OutputFiles, AreReplacedUnlessAppendIsGiven) {
  Files files = Primates();
  files["a_tazro_tree.txt"] = files["a_tazro_stats.txt"] = "earlier\n";
  Outcome replaced = Run_Program(SCORE, files);
  EXPECT_EQ(replaced.files["a_tazro_tree.txt"].find("earlier"), std::string::npos);
  EXPECT_THAT(replaced.files["a_tazro_stats.txt"], testing::StartsWith("\n ooo"));
  // What is appended begins a line of its own.
  const std::pair<const char*, const char*> cases[] = {
      {"earlier\n", ""}, {"earlier\r\n", ""}, {"earlier\r", ""}, {"earlier", "\n"}, {"", ""}};
  for (const auto& [earlier, line_end] : cases) {
    files["a_tazro_tree.txt"] = files["a_tazro_stats.txt"] = earlier;
    Outcome appended = Run_Program(SCORE + "--append", files);
    const std::string kept = earlier + std::string(line_end);
    EXPECT_EQ(appended.files["a_tazro_tree.txt"], kept + replaced.files["a_tazro_tree.txt"]);
    EXPECT_THAT(appended.files["a_tazro_stats.txt"], testing::StartsWith(kept + "\n ooo"));
  }
}

TEST(OutputFiles, AreLeftAloneByARunThatIsRefused) {
  const std::string folder = std::string(240, 'd') + "/" + std::string(240, 'd') + "/";
  Files files = Primates();
  files["a_tazro_tree.txt"] = files["a_tazro_tree_x.txt"] = files["t"];
  files["a_tazro_stats_x.txt/"] = files["a_tazro_stats_y.txt/"] = "";
  files["three"] = "(A,B,C);";
  files[folder + "abc"] = files[folder + "ab"] = files["a"];
  files["hash"] = files["a"];
  files["hash"].replace(files["hash"].find("\nPan "), 4, "\nP#n");
  const std::pair<std::string, const char*> cases[] = {
      {"-b 0 --quiet", "no sequence file"},
      {"-i a --print_trace --rand_start", "only compatible with SPR"},
      {"-i a --print_trace -u ./a_tazro_tree.txt", "also an output of this run"},
      {"-i " + folder + "abc", "abc' is too long"},
      {"-i " + folder + "ab", "ab_tazro_stats.txt' is too long"},
      {"-i a --run_id no/folder", "could not be created"},
      {"-i a --run_id x", "could not be created"},
      {"-i a --run_id y -b 2 --print_trace", "could not be created"},
      {"-i a -u a_tazro_tree.txt -p", "also an output of this run"},
      {"-i a -q", "bad symbol"},
      {"-i hash -b 0", "'P#n' holds a '#', which cannot be written in a tree file"},
      {"-i a -u three", "number of tips"},
      {"-i a -m custom", "no answer to \"Enter the rate matrix file name\""},
  };
  Files unchanged = files;
  unchanged.erase("a_tazro_stats_x.txt/");
  unchanged.erase("a_tazro_stats_y.txt/");
  for (const auto& [options, message] : cases) {
    const Outcome run = Run_Program(options, files);
    EXPECT_EQ(run.status, 1) << options;
    EXPECT_THAT(run.console, HasSubstr(message));
    EXPECT_TRUE(run.files == unchanged) << options;
  }
}

// The file that a link names is the one made, and the one to take away; the links stay as they
// were.
TEST(OutputFiles, ThatARefusedRunMadeThroughALinkGoAndTheLinkStays) {
  Files files = Primates();
  files["d/"] = files["a_tazro_stats.txt/"] = "";
  const std::pair<const char*, Files> cases[] = {
      {"ln -s d/made a_tazro_tree.txt", {{"a_tazro_tree.txt", "d/made"}}},
      {"ln -s ../d/made d/link && ln -s d/link a_tazro_tree.txt",
       {{"a_tazro_tree.txt", "d/link"}, {"d/link", "../d/made"}}},
  };
  for (const auto& [prepare, links] : cases) {
    const Outcome run = Run_Program("-i a", files, "", prepare);
    EXPECT_EQ(run.status, 1) << prepare;
    EXPECT_THAT(run.console, HasSubstr("'a_tazro_stats.txt' could not be created"));
    EXPECT_EQ(run.links, links) << prepare;
    EXPECT_EQ(run.files.count("d/made"), 0u) << prepare;
  }
}

static std::vector<std::string> In_Tmpdir(const Files& files) {
  std::vector<std::string> names;
  for (const auto& [name, text] : files) {
    if (name.starts_with("tmp/")) names.push_back(name);
  }
  return names;
}

// Named pipes that a shell feeds, and a TMPDIR of the test's own, which must stay empty while the
// run waits at a question after the copies are made, and after it.
TEST(PipedInputs, LeaveNoCopyInTmpdir) {
  Files files = Primates();
  files["tmp/"] = "";
  const std::string prepare =
      "export TMPDIR=\"$PWD/tmp\" && mkfifo p q && (cat a >p 2>/dev/null &) && "
      "(cat t >q 2>/dev/null &)";
  const Dialogue dialogue = Run_Dialogue("-i p -u q -o n -b 0 -m custom -d aa", files,
                                         {{"Enter the rate matrix file name > ", ""}}, prepare);
  ASSERT_EQ(dialogue.files_at_questions.size(), 1u);
  EXPECT_THAT(In_Tmpdir(dialogue.files_at_questions[0]), IsEmpty());
  EXPECT_THAT(dialogue.outcome.console, HasSubstr("413 patterns found"));
  EXPECT_THAT(In_Tmpdir(dialogue.outcome.files), IsEmpty());
}

TEST(OutputFiles, NeverTakeThePlaceOfAnInput) {
  Files files = With_Proteins();
  files["u"] = "((A,B),C,D);\n((A,C),B,D);\n";
  // The matrix file is asked for at every start and replicate; the second here is an output by
  // then.
  const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
      {"-i a", "ln -s a a_tazro_stats.txt", "", "sequence file 'a'"},
      {"-i a --append", "ln a a_tazro_tree.txt", "", "sequence file 'a'"},
      {"-i a -u t", "ln t a_tazro_tree.txt", "", "input tree file 't'"},
      {"-i a -u t --append", "ln t a_tazro_stats.txt", "", "input tree file 't'"},
      {"-i p -d aa -m custom", "ln -s m p_tazro_lk.txt", "m\n", "rate matrix file 'm'"},
      {"-i p -d aa -m custom -u u -b 0", "ln -s p_tazro_stats.txt n", "m\nn\n",
       "rate matrix file 'n'"},
      {"-i p -d aa -m custom -b 1", "ln -s p_tazro_lk.txt n", "m\nn\n", "rate matrix file 'n'"},
  };
  for (const auto& [options, prepare, typed, input] : cases) {
    const Outcome run =
        Run_Program(options + std::string(" --print_site_lnl"), files, typed, prepare);
    EXPECT_EQ(run.status, 1) << options;
    EXPECT_THAT(run.console, HasSubstr(std::string(input) + " is also an output")) << options;
    for (const auto& [name, text] : files) EXPECT_EQ(run.files.at(name), text) << name;
  }
  // But a run may add its tree to the file of trees that it starts from.
  files["a_tazro_tree.txt"] = files["t"];
  const Outcome rerun = Run_Program("-i a -u a_tazro_tree.txt -o n -b 0 --append", files);
  EXPECT_EQ(rerun.status, 0) << rerun.console;
  EXPECT_THAT(rerun.files.at("a_tazro_tree.txt"), testing::StartsWith(files["t"] + "("));
}

TEST(OutputFiles, AreNeverOneFile) {
  Files files = Primates();
  files["a_tazro_stats.txt"] = "earlier\n";
  const std::pair<const char*, const char*> cases[] = {
      {"-o n", "ln a_tazro_stats.txt a_tazro_tree.txt"},
      {"-o n --append", "ln -s ./a_tazro_stats.txt a_tazro_tree.txt"},
      {"-b 1", "ln -s a_tazro_boot_stats.txt a_tazro_boot_trees.txt"},
      {"--print_trace --print_site_lnl", "ln -s x a_tazro_trace.txt && ln -s ./x a_tazro_lk.txt"},
      {"-s spr --n_rand_starts 2 --run_id r", "ln -s a_tazro_tree_r.txt a_tazro_trees_r.txt"},
      {"-b 0 -u t --append", "ln -s a_tazro_tree.txt y && ln -s y a_tazro_lk.txt"},
  };
  for (const auto& [options, prepare] : cases) {
    const Files before = Prepared_Files(files, prepare);
    const Outcome run =
        Run_Program("-i a --print_site_lnl " + std::string(options), files, "", prepare);
    EXPECT_EQ(run.status, 1) << options;
    EXPECT_THAT(run.console, HasSubstr("of this run are one file")) << options;
    EXPECT_TRUE(run.files == before) << options;
  }
  // Devices keep what each output writes.
  const Outcome run =
      Run_Program("-i a -o n --print_trace --print_site_lnl", files, "",
                  "ln -s /dev/null a_tazro_trace.txt && ln -s /dev/null a_tazro_lk.txt");
  EXPECT_EQ(run.status, 0) << run.console;
}

// Where the console is a file of the run, the refusal says why on the other stream of the console,
// or nowhere when both are on such files, and leaves every file as it was (the shell empties one
// that > sends the console to). Run_Program leaves the rest of the console in ../console.
TEST(OutputFiles, AreNotWhereTheConsoleGoes) {
  Files files = Primates();
  files["a_tazro_tree.txt"] = files["a_tazro_stats.txt"] = files["a_tazro_lk.txt"] = "earlier\n";
  constexpr char OUTPUT[] = "is the file that standard output goes to";
  constexpr char ERROR[] = "is the file that standard error goes to";
  constexpr char LINKS[] = "ln -s a_tazro_stats.txt n && ln -s n m && ln -s a_tazro_tree.txt l";
  const struct {
    const char *options, *prepare, *redirection, *left_empty, *said;
  } cases[] = {
      {"-i a", "", ">>a_tazro_tree.txt", nullptr, OUTPUT},
      {"-i a", "", ">a_tazro_lk.txt", "a_tazro_lk.txt", OUTPUT},
      {"-i a", "", "2>>a_tazro_stats.txt", nullptr, ERROR},
      {"-i a", "", "2>a_tazro_tree.txt", "a_tazro_tree.txt", ERROR},
      {"-i a", "", ">>a_tazro_tree.txt 2>&1", nullptr, nullptr},
      {"-i a", "", ">>a_tazro_tree.txt 2>>a_tazro_stats.txt", nullptr, nullptr},
      {"-i a", "", ">>a_tazro_lk.txt 2>/dev/null", nullptr, nullptr},
      {"-i a", "", "<>a_tazro_boot_trees.txt", "a_tazro_boot_trees.txt",
       "standard input comes from"},
      {"-i a", LINKS, ">>l 2>>m", nullptr, nullptr},
      {"-i a", LINKS, "2>>m", nullptr, ERROR},
      // Refusals that come before the outputs are known, from options before and after -i.
      {"-v 2 -i a", "", ">>a_tazro_tree.txt", nullptr, "proportion of invariable site"},
      {"-i a -v 2", "", "2>>a_tazro_tree.txt", nullptr, "proportion of invariable site"},
      {"-v 2 -i a", LINKS, ">>l 2>&1", nullptr, nullptr},
      {"-i a -Z", "", "2>>a_tazro_stats.txt", nullptr, "Unknown option `-Z'"},
      {"-i a --rand_start", "", ">>a_tazro_trees.txt", "a_tazro_trees.txt",
       "only compatible with SPR"},
  };
  for (const auto& [options, prepare, redirection, left_empty, said] : cases) {
    SCOPED_TRACE(std::string(options) + " " + redirection);
    Files expected = Prepared_Files(files, prepare);
    if (left_empty) expected[left_empty] = "";
    const Outcome run = Run_Program(std::string(options) + " -b 1 --print_site_lnl", files, "",
                                    prepare, redirection);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.files == expected);
    if (said) {
      EXPECT_THAT(run.console, HasSubstr(said));
    } else {
      EXPECT_EQ(run.console, "");
    }
  }
  // Once all options are read, a file that the run could write, but does not, is no file of the
  // run: a refusal goes there, and not nowhere or to the other stream.
  for (const auto& [options, said] : {std::pair{"-i a -b 0", "the file that standard error goes"},
                                      {"-i a -b 0 --rand_start", "only compatible with SPR"}}) {
    SCOPED_TRACE(options);
    Files expected = files;
    Outcome run = Run_Program(options, files, "", "", ">a_tazro_trace.txt 2>>a_tazro_tree.txt");
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.files["a_tazro_trace.txt"], HasSubstr(said));
    expected["a_tazro_trace.txt"] = run.files["a_tazro_trace.txt"];
    EXPECT_TRUE(run.files == expected);
  }
  // A file that the run could write, but does not, takes the whole console as any other would.
  const Outcome plain = Run_Program("-i a -o n -b 0 --r_seed 1", Primates());
  Outcome redirected =
      Run_Program("-i a -o n -b 0 --r_seed 1", Primates(), "", "", ">a_tazro_lk.txt 2>&1");
  EXPECT_EQ(redirected.status, 0);
  const std::string console = redirected.files["a_tazro_lk.txt"];
  EXPECT_EQ(console.substr(0, console.find("Time used")),
            plain.console.substr(0, plain.console.find("Time used")));
}

// An input that the console goes to is refused once its name is known, from either front end (the
// menus when the arguments are empty). Till then it has taken what the console showed, up to the
// question that `asked` ends, or, on the command line, nothing. The refusal says why on the other
// stream of the console, or nowhere when both go to files of the run.
TEST(InputFiles, AreRefusedWhereTheConsoleGoes) {
  const Files files = With_Proteins();
  constexpr char CUSTOM[] = "-i p -d aa -m custom -o n -b 0";
  // The menus' answers for a user tree, and for the matrix of the custom model.
  constexpr char USER_TREE[] = "a - a - o u u l y t ";
  constexpr char CUSTOM_MODEL[] = "p d + m m m m m m m m m m m m m m + o y m ";
  constexpr char SEQUENCE_QUESTION[] = "Enter the sequence file name > ";
  constexpr char TREE_QUESTION[] = "Enter the name of the input tree file > ";
  constexpr char MATRIX_QUESTION[] = "Enter the rate matrix file name > ";
  constexpr char CHAIN[] = "ln -s k l && ln -s a k";
  const struct {
    const char *options, *answers, *prepare, *redirection, *into, *asked, *said;
  } cases[] = {
      {"-i a", "", "", ">>a", "a", nullptr, "sequence file 'a' is the file that standard output"},
      {"-i a", "", "", "2>>a", "a", nullptr, "sequence file 'a' is the file that standard error"},
      {"-i a -i p", "", "", ">>a", "a", nullptr, "sequence file 'a' is the file that standard"},
      {"-i a -u t -u m", "", "", ">>t", "t", nullptr, "input tree file 't' is the file that"},
      {"-i l", "", CHAIN, ">>a 2>&1", "a", nullptr, nullptr},
      {"-u t -i a", "", "", ">>t", "t", nullptr, "input tree file 't' is the file that standard"},
      {"-i a -u l", "", "ln -s t l", "2>>t", "t", nullptr,
       "tree file 'l' is the file that standard"},
      {CUSTOM, "m ", "", ">>m", "m", MATRIX_QUESTION, "matrix file 'm' is the file that standard"},
      {CUSTOM, "m ", "", "2>>m", "m", nullptr, "rate matrix file 'm' is the file that standard"},
      {CUSTOM, "l ", "ln -s m l", ">>m 2>&1", "m", MATRIX_QUESTION, nullptr},
      {"", "a ", "", ">>a", "a", SEQUENCE_QUESTION, "sequence file 'a' is the file that standard"},
      {"", "a ", "", "2>>a", "a", nullptr, "sequence file 'a' is the file that standard error"},
      {"", "l ", CHAIN, ">>a 2>&1", "a", SEQUENCE_QUESTION, nullptr},
      {"", USER_TREE, "", ">>t", "t", TREE_QUESTION, "input tree file 't' is the file that"},
      {"", USER_TREE, "ln -s t l", "2>>l", "t", nullptr, "input tree file 't' is the file that"},
      {"", CUSTOM_MODEL, "", ">>m", "m", MATRIX_QUESTION, "rate matrix file 'm' is the file"},
      {"", CUSTOM_MODEL, "", "2>>m", "m", nullptr, "rate matrix file 'm' is the file that"},
  };
  for (const auto& [options, answers, prepare, redirection, into, asked, said] : cases) {
    for (const char* line_end : {"\n", "\r\n", "\r"}) {
      if (*options && *line_end != '\n') continue;  // the command line reads only the matrix name
      SCOPED_TRACE(std::string(options) + " / " + answers + " / " + redirection + " / " +
                   testing::PrintToString(std::string(line_end)));
      std::string typed;
      for (char character : std::string(answers)) {
        typed += character == ' ' ? std::string(line_end) : std::string(1, character);
      }
      Files expected = Prepared_Files(files, prepare, typed);
      const Outcome run = Run_Program(options, files, typed, prepare, redirection);
      const std::string gained = Gain_Of_Refused_Run(run, expected, into, said);
      if (asked) {
        EXPECT_THAT(gained, testing::EndsWith(asked));
        EXPECT_THAT(gained, Not(HasSubstr("Err")));
      } else {
        EXPECT_EQ(gained, "");
      }
      expected[into] = run.files.at(into);
      for (const auto& [link, target] : run.links)
        expected[link] = expected[into];  // every link leads there
      EXPECT_TRUE(run.files == expected);
    }
  }
}

TEST(Tolerances, FinerThanRoundingDoNotEndTheRun) {
  for (const std::string options :
       {"--min_diff_lk_global 1e-300", "-m 001122 -f 1e-30,1e-30,1e-30,1 -a 1e-10 -b 0"}) {
    const Outcome run = Run_Program("-i a --min_diff_lk_local 1e-300 " + options, Primates());
    EXPECT_EQ(run.status, 0) << run.console;
  }
}
