#include <gmock/gmock.h>

#include <algorithm>

#include "support/program.h"

using testing::HasSubstr;
using testing::StartsWith;

constexpr char TREE[] = "a_tazro_tree.txt", REPORT[] = "a_tazro_stats.txt";

// From the first page: no search, the user's tree with its lengths, no supports; then its file.
static const std::string SCORE_TREE = "- a - o u u l y t ";

static Files Inputs(const std::string& name = "primates") {
  return {{"a", Example(name + ".phy")}, {"t", Example(name + ".nwk")}};
}

// A blank in `answers` stands for a line end, the next of `line_ends` in turn.
static Outcome Converse(const std::string& answers, const Files& files = Inputs(),
                        const std::vector<std::string>& line_ends = {"\n"}) {
  std::string typed;
  size_t blanks = 0;
  for (char character : answers) {
    typed += character == ' ' ? line_ends[blanks++ % line_ends.size()] : std::string(1, character);
  }
  return Run_Program("", files, typed);
}

static std::string Untimed(const std::string& report) {
  return report.substr(0, report.find(". Time used"));
}

static std::string Settings_Screen(const std::string& console) {
  const size_t start = console.find("CURRENT SETTINGS");
  return console.substr(start, console.find("\n\n ooo", start) - start);
}

struct Dialogue_Case {
  const char *data, *answers, *options;
};

// Each goes through every page, the value prompts and the questions of yes or no.
static const Dialogue_Case CASES[] = {
    {"primates", "a - a y ", "-b 0"},
    {"primates", "a + m m t n 3 v y a n 0.5 c 3 g + o u u + a a y t ",
     "-m TN93 -t 3 -v e -a 0.5 -c 3 --use_median -o lr -u t -b -1"},
    {"primates", "a + m m m m k 010020    e 1 2 3 4  r + u s + a y ",
     "-m 010020 -f 1,2,3,4 -c 1 -p -s spr -b 0"},
    {"primates", "a - a - o u u l y t ", "-o n -t e -u t -b 0"},
    {"primates", "a - a - s r o y ", "-o l -b 0"},
    {"plastid", "a d + m f a n 2 + o u u l + a y t ", "-d aa -m WAG -f e -a 2 -o n -u t -b 0"},
    {"primates", "a - a - - r y ", "-c 1 -b 0"},
    {"primates", "a - a - o l o y ", "-b 0"},
};

static void Expect_Same_Run(Outcome& run, Outcome& expected) {
  ASSERT_EQ(run.status, 0) << run.console;
  EXPECT_EQ(run.files[TREE], expected.files[TREE]);
  EXPECT_EQ(Untimed(run.files[REPORT]), Untimed(expected.files[REPORT]));
  EXPECT_EQ(Settings_Screen(run.console), Settings_Screen(expected.console));
}

TEST(Menus, GiveTheSameResultsAsTheCommandLine) {
  for (const auto& [data, answers, options] : CASES) {
    SCOPED_TRACE(options);
    Outcome menus = Converse(answers, Inputs(data));
    Outcome line = Run_Program(std::string("-i a ") + options, Inputs(data));
    Expect_Same_Run(menus, line);
  }
}

TEST(SettingsScreen, SaysThatModelParametersAreOptimisedExactlyWhereOneIsFree) {
  // The menus' answers, each above the options that ask for the same, where there are such.
  const struct {
    const char* data;
    bool menus;
    const char* typed_or_options;
    bool free;
  } cases[] = {
      {"primates", true, "a y ", true},
      {"primates", false, "", true},
      // A custom model of one rate class has no rate to fit.
      {"primates", true, "a + m m m m k 000000  a n 0.5 + o y ", false},
      {"primates", false, "-m 000000 -a 0.5 -v 0 -o lr", false},
      {"primates", true, "a + m m m m k 010020    a n 0.5 + o y ", true},
      {"primates", false, "-m 010020 -a 0.5 -v 0 -o lr", true},
      {"primates", true, "a + m m m a n 0.5 + o y ", true},
      {"primates", false, "-m GTR -a 0.5 -o lr", true},
      // The rates of GTR are not those of a model chosen after it.
      {"primates", true, "a + m m m m m m m m t n 4 a n 0.5 + o y ", false},
      {"primates", false, "-m GTR -m HKY85 -t 4 -a 0.5 -o lr", false},
      {"primates", true, "a + m m m m m a n 0.5 + o y ", false},
      {"primates", false, "-m GTR -m JC69 -a 0.5 -o lr", false},
      {"primates", true, "a + m m m m m m t n 4 r y ", false},
      {"primates", false, "-m GTR -m K80 -t 4 -c 1", false},
      {"primates", true, "a + m m t n 4 a n 0.5 + o y ", false},
      {"primates", false, "-m TN93 -t 4 -a 0.5 -o lr", false},
      // Frequencies to be estimated are free where they differ from one another.
      {"primates", true, "a + m m m m m m m f a n 0.5 + o y ", true},
      {"primates", false, "-m F81 -f m -a 0.5 -o lr", true},
      {"plastid", true, "a d + f a n 0.5 + o y ", false},
      {"plastid", false, "-d aa -f e -a 0.5 -o lr", false},
      // A fixed tree of fixed lengths has its model fitted only where a front end marks a parameter
      // for estimation. The menus mark any on their page but the frequencies, and the rates of GTR
      // stay marked after it.
      {"primates", true, "a + f t n 4 a n 0.5 + o l y ", false},
      {"primates", true, "a + m m m m m m m f a n 0.5 + o l y ", true},
      {"primates", false, "-m F81 -f m -a 0.5 -o n", false},
  };
  for (const auto& [data, menus, typed_or_options, free] : cases) {
    SCOPED_TRACE(typed_or_options);
    const Outcome run = menus ? Converse(typed_or_options, Inputs(data))
                              : Run_Program(std::string("-i a ") + typed_or_options, Inputs(data));
    EXPECT_EQ(run.status, 0) << run.console;
    EXPECT_THAT(Settings_Screen(run.console),
                HasSubstr(std::string("model parameters : \t ") + (free ? "yes\n" : "no\n")));
  }
}

// Answers kept in a file made on any system: a CR never follows a CR that ends a line alone, since
// the two would make one CR LF.
TEST(Menus, ReadAnswersAlikeWhateverEndsTheirLines) {
  const std::vector<std::string> line_ends[] = {{"\r"}, {"\r\n"}, {"\r", "\r\n", "\n"}};
  for (const auto& [data, answers, options] : CASES) {
    SCOPED_TRACE(options);
    Outcome lf = Converse(answers, Inputs(data));
    for (const std::vector<std::string>& ends : line_ends) {
      Outcome run = Converse(answers, Inputs(data), ends);
      Expect_Same_Run(run, lf);
    }
  }
}

// A program that drives this one types each answer once its question is there, and may end it
// with a CR alone, or send the LF of a CR LF only with the next answer.
TEST(Menus, TakeAnAnswerAtItsCrWithoutWaitingForMore) {
  Files files = Inputs();
  files[REPORT] = files[TREE] = "earlier\n";
  constexpr char PAGE[] = "Are these settings correct ?";
  std::vector<Turn> turns = {{"Enter the sequence file name > ", "a\r"},
                             {"Please type R or A > ", "\na\r"},
                             {"Please type R or A > ", "\r"}};
  for (const char* key : {"-\r", "\na\r", "-\r", "\no\r", "u\r", "u\r", "l\r", "\ny\r"}) {
    turns.push_back({PAGE, key});
  }
  turns.push_back({"Enter the name of the input tree file > ", "\nt\r"});
  Outcome run = Run_Dialogue("", files, turns).outcome;
  Outcome expected = Converse("a a r " + SCORE_TREE, files);
  Expect_Same_Run(run, expected);
  EXPECT_THAT(run.files[REPORT], StartsWith("earlier\n\n ooo"));
}

TEST(Menus, ReplaceOrAppendToEachEarlierFile) {
  Files files = Inputs();
  files[REPORT] = files[TREE] = "earlier\n";
  Outcome run = Converse("a x a  " + SCORE_TREE, files);
  EXPECT_THAT(run.files[REPORT], StartsWith("earlier\n\n ooo"));
  EXPECT_THAT(run.files[TREE], StartsWith("("));

  // Answers whose lines end in CR LF, or in CR alone, read the same.
  for (const char* line_end : {"\n", "\r\n", "\r"}) {
    run = Converse("a R A " + SCORE_TREE, files, {line_end});
    EXPECT_THAT(run.files[REPORT], StartsWith("\n ooo"));
    EXPECT_THAT(run.files[TREE], StartsWith("earlier\n(")) << run.console;
  }

  // What is appended begins a line of its own.
  files[REPORT] = files[TREE] = "earlier";
  run = Converse("a a a " + SCORE_TREE, files);
  EXPECT_THAT(run.files[REPORT], StartsWith("earlier\n\n ooo"));
  EXPECT_THAT(run.files[TREE], StartsWith("earlier\n("));
  files[REPORT] = files[TREE] = "earlier\n";

  // Too many wrong answers, a dialogue given up, and the earlier tree as the one to start from.
  for (const std::string& answers :
       {"a x x x x x x x x x x r r " + SCORE_TREE, std::string("a r r + "),
        std::string("a r r + + u u y a_tazro_tree.txt ")}) {
    run = Converse(answers, files);
    EXPECT_EQ(run.status, 1) << answers;
    EXPECT_TRUE(run.files == files) << answers;
  }
}

TEST(Menus, RefuseAnOutputThatIsAnotherFileOfTheRun) {
  Files files = Inputs();
  files[REPORT] = "earlier\n";
  // The program's console is the file ../console, and its answers come from ../typed.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"ln a_tazro_stats.txt a_tazro_tree.txt", "a r a y ", "are one file"},
      {"ln -s a_tazro_stats_x.txt a_tazro_tree_x.txt", "a a r x y ", "are one file"},
      // Both streams of the console are the output, so the refusal says nothing.
      {"ln -s ../console a_tazro_tree.txt", "a r r y ", nullptr},
      {"ln ../typed a_tazro_tree.txt", "a r r y ", "the file that standard input comes from"},
      {"ln -sf t a_tazro_stats.txt", "a a + + u u y t ", "input tree file 't' is also an output"},
  };
  for (const auto& [prepare, answers, message] : cases) {
    std::string typed = answers;
    std::ranges::replace(typed, ' ', '\n');
    const Files before = Prepared_Files(files, prepare, typed);
    const Outcome run = Run_Program("", files, typed, prepare);
    EXPECT_EQ(run.status, 1) << prepare;
    if (message) {
      EXPECT_THAT(run.console, HasSubstr(message)) << prepare;
    } else {
      EXPECT_THAT(run.console, testing::EndsWith("for one to change)  ")) << prepare;
    }
    for (const auto& [name, text] : before) {
      if (run.files.at(name) != run.console) {
        EXPECT_EQ(run.files.at(name), text) << name;
      }
    }
    EXPECT_EQ(run.files.size(), before.size()) << prepare;
  }
}

// The outputs have their names once the user launches the analysis; from then on the menus write no
// more to a console stream that is one of them, and ask nothing more. The refusal says why on the
// other stream, or nowhere when both go to outputs.
TEST(Menus, WriteNoMoreToAnOutputOnceItHasItsName) {
  Files files = Inputs();
  files[REPORT] = files[TREE] = "earlier\n";
  constexpr char BOOT[] = "a_tazro_boot_stats.txt";
  const std::string replace = "a r r ";
  // Standard output is `into`, unless only standard error goes there.
  const struct {
    std::string answers;
    const char *redirection, *into;
    bool output;
    const char* said;
  } cases[] = {
      {replace + SCORE_TREE, ">>a_tazro_tree.txt", TREE, true, "file that standard output goes to"},
      {replace + SCORE_TREE, "2>>a_tazro_stats.txt", REPORT, false,
       "file that standard error goes"},
      {replace + SCORE_TREE, ">>a_tazro_stats.txt 2>&1", REPORT, true, nullptr},
      {replace + SCORE_TREE, ">>a_tazro_stats.txt 2>>a_tazro_tree.txt", REPORT, true, nullptr},
      {replace + "r x " + SCORE_TREE, ">a_tazro_tree_x.txt", "a_tazro_tree_x.txt", true,
       "file that standard output goes to"},
      {replace + "- b 1 y y ", ">>a_tazro_boot_stats.txt", BOOT, true, "file that standard output"},
  };
  for (const auto& [answers, redirection, into, output, said] : cases) {
    SCOPED_TRACE(answers + redirection);
    std::string typed = answers;
    std::ranges::replace(typed, ' ', '\n');
    Files expected = Prepared_Files(files, "", typed);
    const Outcome run = Run_Program("", files, typed, "", redirection);
    const std::string gained = Gain_Of_Refused_Run(run, expected, into, said);
    if (output) {
      EXPECT_THAT(gained, testing::EndsWith("for one to change)  "));
    } else {
      EXPECT_EQ(gained, "");
    }
    expected[into] = run.files.at(into);
    EXPECT_TRUE(run.files == expected);
  }
  // Random starts that a run without a search of the topology never makes have no file.
  const Outcome run =
      Run_Program("", files, "a\nr\nr\n+\n+\ns\nr\no\ny\n", "", ">a_tazro_trees.txt");
  EXPECT_EQ(run.status, 0) << run.console;
  EXPECT_THAT(run.files.at("a_tazro_trees.txt"), HasSubstr("Log likelihood of the current tree"));
}

TEST(Menus, TouchTheBootstrapFilesOnlyToWriteThem) {
  constexpr char REPLICATES[] = "a_tazro_boot_trees.txt";
  Files files = Inputs();
  files[REPLICATES] = "earlier\n";
  for (const char* answers : {"a - b 1 y b y ", "a - b 1 n y ", "a r x - b 1 y y "}) {
    Outcome run = Converse(answers, files);
    EXPECT_EQ(run.status, 0) << answers;
    EXPECT_EQ(run.files[REPLICATES], "earlier\n") << answers;
  }
  EXPECT_THAT(Converse("a - b 1  y ", files).files[REPLICATES], StartsWith("("));
}

TEST(Menus, AskAgainForAMissingFileAndNameTheOutputsByTheRunId) {
  Files files = Inputs();
  files[TREE] = files["t"];
  Outcome run = Converse(std::string("b a r r x - a - o u u l y ") + TREE + " ", files);
  EXPECT_THAT(run.console, HasSubstr("Can't open file 'b'"));
  EXPECT_THAT(run.files["a_tazro_tree_x.txt"], StartsWith("("));
  EXPECT_EQ(run.files[TREE], files[TREE]);
}

TEST(Menus, EndWithStatusOneWhenTheRunCannotStart) {
  Files files = Inputs();
  files["b"] = files["a"];
  files["b_tazro_tree_x.txt/"] = "";
  const std::pair<const char*, const char*> cases[] = {
      {"", "> \n. Err: the input ended with no answer to \"Enter the sequence file name\".\n$"},
      {"c ", "no answer to \"Can't open file 'c', enter a new name\""},
      {"a + ", "no answer to \"Are these settings correct \\? \\(type '\\+', '-', 'Y' or"},
      {"a + t ", "no answer to \"Optimise ts/tv ratio \\? \\[N/y\\]\""},
      {"a m ", "no answer to \"How many data sets\""},
      {"a - b 1 ", "no answer to \"Print bootstrap trees \\(and statistics\\) \\? \\(Y/n\\)\""},
      {"a m x x x x x x x x x x x 1 y ", "Err : The number of data sets"},
      {"0 1 2 3 4 5 6 7 8 9 y ", "'9' could not be opened"},
      {"a + + u u y . ", "is a directory"},
      {"a + + r y ", "only compatible with SPR"},
      {"b r x y ", "could not be created"},
  };
  for (const auto& [answers, message] : cases) {
    const Outcome run = Converse(answers, files);
    EXPECT_EQ(run.status, 1) << answers;
    EXPECT_THAT(run.console, testing::ContainsRegex(message));
  }
}
