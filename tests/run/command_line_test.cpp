/*
 * Feeds option strings to Settings and checks the io, mod and optim objects that come out of them.
 * EXPECT_AFTER handles accepted input and builds a new Settings per case, so no case leans on the
 * one before; EXPECT_FATAL handles refused input and the message it gives. The FinalChecks tests
 * pass the parsed objects on to Check_Settings, which changes some of them in place and refuses
 * others.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/settings/final_checks.h"
#include "support/console.h"
#include "support/settings.h"

// The inner quotes keep a path with spaces together as one argument when the option string is
// split into words.
static const std::string TREE_FILE = "\"" TAZRO_EXAMPLES "/primates.nwk\"";

// Expects `fact`, about io, mod and optim, to hold after `options`.
#define EXPECT_AFTER(options, fact)                           \
  {                                                           \
    const Settings settings(options);                         \
    [[maybe_unused]] const auto& [io, mod, optim] = settings; \
    EXPECT_TRUE(fact) << options;                             \
  }

TEST(CommandLine, KeepsTheModelAndTheDataTypeInStep) {
  EXPECT_AFTER("-m WAG", mod->datatype == DATATYPE_AA && mod->n_states == 20);
  EXPECT_AFTER("-d aa", mod->model_code == MODEL_LG && !optim->est_kappa);
  EXPECT_AFTER("-m JTT -d aa", mod->model_name == "JTT");
  // Of two options that disagree, the later wins. Here LG cannot serve nucleotides, so -d nt puts
  // HKY85 in its place with 4 states; in the next case the model comes last, and the data type
  // gives way instead.
  EXPECT_AFTER("-m LG -d nt", mod->model_name == "HKY85" && mod->n_states == 4);
  EXPECT_AFTER("-d aa -m K80", mod->datatype == DATATYPE_NT && mod->n_states == 4);
  EXPECT_AFTER("-m custom", mod->model_code == MODEL_CUSTOM_AA);
  // Each of the six digits puts a relative rate in a class. The classes 0, 1 and 2 occur, which
  // makes 3 rate parameters; they are estimated as rates, so kappa is not.
  EXPECT_AFTER("-m 010020", mod->model_name == "custom" && mod->n_rr_param == 3 &&
                                optim->est_rel_rates && !optim->est_kappa);
  // An unknown model name is not fatal: the model already chosen stays.
  EXPECT_AFTER("-m F84 -m Foo", mod->model_code == MODEL_F84);
}

TEST(CommandLine, AppliesOptionsInTheOrderGiven) {
  // With GTR in place, -t 2 leaves the ratio at 4. In the reverse order the 2 is stored first, and
  // GTR does not take it back.
  EXPECT_AFTER("-m GTR -t 2", mod->ts_tv_ratio == 4 && optim->est_rel_rates);
  EXPECT_AFTER("-t 2 -m GTR", mod->ts_tv_ratio == 2);
  EXPECT_AFTER("-m TN93", optim->est_lambda);
  // A ratio fixed before TN93 keeps both of its ratios from being estimated; the -t e of the next
  // case frees them again and returns the value to 4.
  EXPECT_AFTER("-t 3 -m TN93", !optim->est_lambda && !optim->est_kappa);
  EXPECT_AFTER("-t 3 -m TN93 -t e", optim->est_lambda && mod->ts_tv_ratio == 4);
  EXPECT_AFTER("-f e -m JC69", !optim->non_default_freq);
  EXPECT_AFTER("-d aa -f e", optim->non_default_freq);
  EXPECT_AFTER("-f m", optim->non_default_freq);
  // A positive -b asks for bootstrap replicates and a negative one for a branch test. Each
  // switches the other off, so the last one given decides.
  EXPECT_AFTER("-b 100 -n 2", mod->bootstrap == 100 && io->alrt_kind == ALRT_NONE);
  EXPECT_AFTER("-b 100 -b -2", mod->bootstrap == 0 && io->alrt_kind == ALRT_CHI2);
  // The user tree holds whether -p comes before or after it, an exception to the rule that the
  // last option wins.
  EXPECT_AFTER("-p -u " + TREE_FILE + " -p", io->start_tree_kind == START_TREE_USER);
  EXPECT_AFTER("--rand_start -s nni", !optim->rand_start);
  EXPECT_AFTER("--varek_spr -s BEST -s what",
               optim->double_tip_lk && optim->search_kind == SEARCH_BEST);
}

TEST(CommandLine, FixesOrFreesEachParameter) {
  EXPECT_AFTER("-v 1", mod->pinv == 1 && mod->use_invar && !optim->est_pinv);
  EXPECT_AFTER("-v e -v none", mod->pinv == 0 && !mod->use_invar && !optim->est_pinv);
  EXPECT_AFTER("--pinv=ESTIMATED", mod->use_invar && optim->est_pinv && optim->est_any_param);
  EXPECT_AFTER("-a 1e-10", mod->alpha == 1e-10 && !optim->est_alpha);
  // With a single rate class the rates do not vary among sites, so there is no alpha to estimate.
  EXPECT_AFTER("-c1", mod->nclasses == 1 && !optim->est_alpha);
  EXPECT_AFTER("-o l", !optim->est_topology && optim->est_br_len && optim->est_kappa);
  EXPECT_AFTER("-o r", !optim->est_topology && !optim->est_br_len && !optim->est_any_param);
  // Frequencies are divided by their sum: 1,2,1,4 add up to 8 and give 1/8, 2/8, 1/8 and 4/8. The
  // second form adds up to 1 already, and shows that blanks separate values as commas do.
  for (const char* options : {"-f 1,2,1,4", "-f \"0.125 0.25, 0.125 0.5\""}) {
    EXPECT_THAT(Settings(options).mod->user_freqs, testing::ElementsAre(0.125, 0.25, 0.125, 0.5));
  }
}

TEST(CommandLine, TakesLettersPrefixesAndOptionsWithoutEffect) {
  // -qp is two letters in one word, stray belongs to no option and is passed over, and --r_se is a
  // short form of --r_seed.
  EXPECT_AFTER("-qp stray --r_se 7 --cov --cov_delta 1 --ps --random_boot 0",
               io->seq_interleaved == SEQ_SEQUENTIAL && io->start_tree_kind == START_TREE_PARS &&
                   io->r_seed == 7 && !io->random_boot);
}

TEST(CommandLine, RefusesABadValueAndSaysWhy) {
  // Several values aim at checks that are easy to get past. 4294967297 is 2^32 + 1 and would
  // become 1 if cut to 32 bits; nan makes ordered comparisons false, so a test for values out of
  // range can miss it; 1e308 twice overflows the sum of the frequencies, and four zeros leave
  // nothing to divide by.
  const std::pair<std::string, const char*> cases[] = {
      {"-m 0100", "should be of length 6"},
      {"-d dna", "Unknown argument to -d"},
      {"-n 0", "number of alignments"},
      {"-n 4294967297", "number of alignments"},
      {"-b -5", "Branch test value"},
      {"-b 99999999999999999999", "Branch test value"},
      {"-n 2 -b 100", "not allowed with multiple"},
      {"-t x", "ts/tv ratio must be"},
      {"-t inf", "ts/tv ratio must be"},
      {"-c 0", "rate categories"},
      {"-c 250001", "must not exceed"},
      {"--n_rr_branch 2000000000", "must not exceed"},
      {"-v 1.01", "between 0.0 and 1.0\n\n. Type any key to exit.\n$"},
      {"-v nan", "between 0.0 and 1.0"},
      {"-a 0", "Alpha must be"},
      {"-a nan", "Alpha must be"},
      {"-m K80 -f e", "Invalid model settings"},
      {"-f 0.5,0.5", "Invalid base frequencies"},
      {"-f 0,0,0,0", "Invalid base frequencies"},
      {"-f 1,-1,1,1", "Invalid base frequencies"},
      {"-f 1,nan,1,1", "Invalid base frequencies"},
      {"-f 1e308,1e308,1,1", "Invalid base frequencies"},
      {"-o t", "without adjusting branch length"},
      {"-o rl", "optimization parameter"},
      {"--n_rand_starts 0", "must be > 0.\n\n$"},
      {"--min_diff_lk_local 0", "Min_diff_lk_local must be"},
      {"--min_diff_lk_global nan", "Min_diff_lk_global must be"},
      {"--min_diff_lk_move -1", "Min_diff_lk_move must be"},
      {"--r_seed 99999999999", "out of range"},
      {"--run_id " + std::string(100, 'r'), "run ID"},
      {"-i missing", "'missing' does not exist"},
      {"-u missing", "'missing' doesn't exist"},
      {"-i " + std::string(485, 'n'), "name'n{485}' is too long"},
      {"-i .", "is a directory"},
      {"-u .", "is a directory"},
      {"-w", "Unknown option `-w'"},
      {"--alpha", "Unknown option character `.xe'"},
      {"-k 1", "SYNOPSIS"},
  };
  // The messages are patterns: n{485} stands for that many letters, a dot can match a backslash,
  // and $ ties the text to the end of the output.
  for (const auto& [options, message] : cases) EXPECT_FATAL(Settings{options}, message) << options;
}

// As a shell gives the output of a command: -u <(zcat trees.nwk.gz).
static std::string Piped(const std::string& text) {
  // All the text is written before anyone reads, so it must fit in the buffer of the pipe; a
  // longer text would block here.
  int ends[2];
  EXPECT_EQ(pipe(ends), 0);
  EXPECT_EQ(write(ends[1], text.data(), text.size()), std::ssize(text));
  // A reader meets the end of the file once no writer is left. The read end stays open, because
  // the path returned refers to that descriptor.
  close(ends[1]);
  return "/dev/fd/" + std::to_string(ends[0]);
}

TEST(CommandLine, CopiesAPipedTreeFileWhereTmpdirSays) {
  const std::string trees = "(a,b,c);\n(a,c,b);\n";
  const Settings settings("-u " + Piped(trees));
  // A pipe can be neither rewound nor read twice, so the second reading succeeds only on a copy.
  for (int reading = 0; reading < 2; ++reading) {
    std::rewind(settings.io->user_tree_stream);
    // One byte more than expected, so that surplus text in the copy would show.
    std::string text(trees.size() + 1, '\0');
    text.resize(std::fread(text.data(), 1, text.size(), settings.io->user_tree_stream));
    EXPECT_EQ(text, trees);
  }
  EXPECT_FATAL(setenv("TMPDIR", "/nonexistent", 1);
               Settings{"-u " + Piped(trees)},
               "is a pipe, and could not be copied to a temporary file in '/nonexistent'");
}

TEST(FinalChecks, EstimateOnlyTheRatiosThatTheModelHas) {
  // The second case asks for an estimated ratio after the model has become one for proteins, and
  // must still end with none. The third goes through a protein model and back, and must have kappa
  // again.
  for (const auto& [options, kappa, lambda] : {std::tuple("-m WAG", false, false),
                                               {"-m TN93 -d aa -t e", false, false},
                                               {"-m WAG -m K80", true, false},
                                               {"-m TN93", true, true}}) {
    const Settings settings(options);
    Check_Settings(settings.io);
    EXPECT_EQ(settings.optim->est_kappa, kappa) << options;
    EXPECT_EQ(settings.optim->est_lambda, lambda) << options;
  }
}

TEST(FinalChecks, RefuseSettingsThatContradictEachOther) {
  EXPECT_FATAL(Check_Settings(Settings("--rand_start").io), "only compatible with SPR");

  Settings settings("--rand_start -s spr --cov_free");
  Check_Settings(settings.io);
  EXPECT_FALSE(settings.optim->cov_free);

  // Set behind the parser's back: -m and -d keep model and data type in step, so options would not
  // give this mismatch.
  settings.mod->datatype = DATATYPE_AA;
  EXPECT_FATAL(Check_Settings(settings.io), "incompatible with the data type. Please use LG");
}
