/*
 * Checks how a model gets its starting values: from options, from the alignment or from a matrix
 * file. Init_Model resets estimated parameters, Set_Model_Parameters turns raw frequencies into
 * usable ones, and PMat may still correct an F84 ratio when it is first used. The file tests write
 * a temporary matrix and read it by each route, with Read_Qmat on a stream, GetDaa on a name and
 * Init_Model on a name typed at the console.
 */
#include "model/substitution/model_setup.h"

#include <gmock/gmock.h>

#include <fstream>

#include "core/base/console.h"
#include "model/substitution/matrix_file.h"
#include "model/substitution/parameters.h"
#include "model/substitution/single_pmat.h"
#include "support/analysis.h"
#include "support/console.h"

using testing::DoubleNear;
using testing::Each;
using testing::Pointwise;

TEST(ModelSetup, RestartsWhatIsEstimatedAndKeepsWhatIsFixed) {
  // Estimated parameters restart from 4, 1 and 0.2. Fixed ones keep what the model holds at the
  // call, 9, 8 and 0.7, and are not read again from the options 2, 3 and 0.1.
  for (const auto& [options, expected] : {std::pair("-t e -a e -v e", std::array{4.0, 1.0, 0.2}),
                                          {"-t 2 -a 3 -v 0.1", {9, 8, 0.7}}}) {
    const Analysis analysis = Load("primates", options);
    Model* mod = analysis.io->mod;
    mod->ts_tv_ratio = 9;
    mod->alpha = 8;
    mod->pinv = 0.7;
    Init_Model(analysis.cseq, mod, nullptr);
    EXPECT_EQ((std::array{mod->ts_tv_ratio, mod->alpha, mod->pinv}), expected);
  }
}

TEST(ModelSetup, GivesUserFrequenciesToTheCustomModelAlone) {
  const auto freqs = [](const char* options) {
    // The frequencies are returned by value, because the Analysis is a temporary that ends with
    // this statement.
    return Load("primates", options).io->mod->eq_freqs;
  };
  EXPECT_THAT(freqs("-m 010010 -f 0.1,0.2,0.3,0.4"),
              Pointwise(DoubleNear(1e-12), {0.1, 0.2, 0.3, 0.4}));
  EXPECT_EQ(freqs("-m GTR -f 0.1,0.2,0.3,0.4"), freqs("-m GTR"));
}

TEST(ModelSetup, KeepsEstimatedFrequenciesAwayFromZero) {
  const Analysis analysis = Load("primates", "-f m");
  Model* mod = analysis.io->mod;
  mod->eq_freqs_raw = {1, -1, 1, -1000};
  Set_Model_Parameters(mod);
  // The signs drop out, leaving shares of 1/1003 and 1000/1003. The figures are those of limiting
  // to 0.01 and 0.99 and rescaling, twice over: first 0.01/1.02 = 0.0098039 and 0.99/1.02 =
  // 0.9705882, then 0.01/1.0005882 = 0.0099941 and 0.9705882/1.0005882 = 0.9700176. The result can
  // thus lie slightly below 0.01.
  EXPECT_THAT(mod->eq_freqs,
              Pointwise(DoubleNear(1e-7), {0.0099941, 0.0099941, 0.0099941, 0.9700176}));
}

TEST(ModelSetup, RaisesAnF84RatioThatTheFrequenciesCannotCarry) {
  const std::string warning =
      "\n. WARNING: This transition/transversion ratio\n"
      "  is impossible with these base frequencies!\n  The ratio is now set to 0.390\n";
  for (bool estimated : {false, true}) {
    const Analysis analysis = Load("primates", estimated ? "-m F84" : "-m F84 -t 1");
    Model* mod = analysis.io->mod;
    mod->eq_freqs = {0.4, 0.1, 0.4, 0.1};
    mod->ts_tv_ratio = 0.2;
    std::array<double, 16> p = {};
    // PMat changes the ratio in the model as a side effect. The warning appears only when -t fixed
    // the ratio; otherwise the value is raised silently.
    EXPECT_EQ(Console_Output([&] { PMat(0.1, mod, p); }), estimated ? "" : warning);
    EXPECT_NEAR(mod->ts_tv_ratio, 0.38974, 1e-5);
  }
}

// The exchangeabilities 1 to 190, and twenty times the same frequency.
static std::string Matrix_Text(double freq) {
  std::string text;
  // 190 = 20 * 19 / 2, one value for each pair of amino acids. Twenty frequencies of 0.05 sum to
  // 1, while twenty of 0.1 sum to 2.
  for (int k = 1; k <= 210; ++k) text += Format("%g\n", k <= 190 ? k : freq);
  return text;
}

TEST(MatrixFile, IsReadRowByRowAndItsFrequenciesScaledOrRefused) {
  std::vector<double> table(400), freqs(20), other_table(400), other_freqs(20);
  EXPECT_EQ(Console_Output([&] { Read_Qmat(table, freqs, Stream_Holding(Matrix_Text(0.1))); }),
            "\n. Scaling amino-acid frequencies...\n");
  // The file fills the lower triangle by rows: [1][0] is 1, [2][0] is 2, [2][1] is 3 and the last,
  // [19][18], is 190. Entry 22 is [1][2], the mirror image of [2][1].
  EXPECT_EQ((std::array{table[20], table[40], table[41], table[22], table[398]}),
            (std::array<double, 5>{1, 2, 3, 3, 190}));
  EXPECT_THAT(freqs, Each(DoubleNear(0.05, 1e-15)));

  // The process id keeps tests that run at the same time from sharing a file.
  const std::string name = testing::TempDir() + Format("tazro-matrix-%d", getpid());
  std::ofstream(name) << Matrix_Text(0.05);
  GetDaa(other_table, other_freqs, name);
  EXPECT_EQ(other_table, table);
  EXPECT_THAT(other_freqs, Each(0.05));
  std::ofstream(name) << Matrix_Text(0.1);
  // Where Read_Qmat scales a sum of 2 and goes on, GetDaa ends the program.
  EXPECT_EXIT((Prepare_For_Exit(), GetDaa(table, freqs, name)), testing::ExitedWithCode(255),
              "Sum of freq. = 2.000000 != 1 in aaRateFile");
  std::ofstream(name) << "1 2 3";
  EXPECT_FATAL(GetDaa(table, freqs, name), "err aaRatefile");
  std::remove(name.c_str());
}

TEST(ModelSetup, ReadsTheMatrixFileAlikeInARunAndOutsideOne) {
  const std::string name = testing::TempDir() + Format("tazro-setup-matrix-%d", getpid());
  std::ofstream(name) << Matrix_Text(0.05);
  std::vector<std::vector<double>> matrices;
  for (bool in_a_run : {true, false}) {
    DataSet data({"ARNDCQEGHILKMFPSTWYV", "ARNDCQEGHILKMFPSTWYV"}, DATATYPE_AA);
    Model* mod = data.io->mod;
    mod->model_code = MODEL_CUSTOM_AA;
    Make_Model_Complete(mod);
    // The answer must be waiting before Init_Model asks for the file name.
    Type_At_Console(name + "\n");
    Console_Output(
        [&] { in_a_run ? Init_Model(data.cseq, mod, data.io) : Init_Model(data.cseq, mod); });
    matrices.push_back(mod->rate_matrix);
  }
  std::remove(name.c_str());
  EXPECT_EQ(matrices[0], matrices[1]);
  // Over equal frequencies, the rates stand as the exchangeabilities of the file: R to A 1, N to A
  // 2 and N to R 3.
  const std::vector<double>& q = matrices[1];
  // Dividing by the rate from R to A cancels the overall scaling of the matrix.
  EXPECT_NEAR(q[2 * 20] / q[20], 2, 1e-12);
  EXPECT_NEAR(q[2 * 20 + 1] / q[20], 3, 1e-12);
}
