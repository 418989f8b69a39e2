/*
 * Checks the table of substitution models: that each amino acid name leads to its own
 * exchangeabilities and frequencies, and that stepping with Next_Model visits the models of one
 * data type and returns to the start. One exchangeability and one frequency serve as the
 * fingerprint of each table.
 */
#include "model/substitution/model_table.h"

#include <gtest/gtest.h>

#include <numeric>

TEST(ModelTable, EachNameLoadsItsOwnSymmetricTable) {
  const struct {
    const char* name;
    double d_n, freq_r;
  } cases[] = {
      {"LG", 5.076149, 0.055941},  {"WAG", 542.942, 0.043972},    {"Dayhoff", 905, 0.040904},
      {"JTT", 528, 0.051691},      {"Blosum62", 3.1801, 0.052},   {"MtREV", 794.38, 0.019},
      {"RtREV", 384, 0.0453},      {"CpREV", 4435, 0.062},        {"DCMut", 893.1515, 0.040904},
      {"VT", 0.883422, 0.051238},  {"MtMam", 864, 0.0184},        {"MtArt", 500.2, 0.018227},
      {"HIVw", 29.4087, 0.057321}, {"HIVb", 17.6612, 0.066039665}};
  constexpr int N = N_AMINO_ACIDS;
  for (const auto& [name, d_n, freq_r] : cases) {
    SCOPED_TRACE(name);
    // Filled with -1 so that an entry the loader leaves unset shows up, on the diagonal as well,
    // where 0 is expected.
    std::vector<double> matrix(N * N, -1.0), freqs(N);
    Find_Model(name)->loader(matrix, freqs);
    EXPECT_NEAR(matrix[3 * N + 2], d_n, 1e-6);
    EXPECT_EQ(freqs[1], freq_r);
    // The tolerance is wide because published frequencies are rounded and need not sum to exactly
    // 1.
    EXPECT_NEAR(std::accumulate(freqs.begin(), freqs.end(), 0.0), 1.0, 2e-3);
    for (int i = 0; i < N; ++i) {
      EXPECT_EQ(matrix[i * N + i], 0.0);
      for (int j = 0; j < i; ++j) EXPECT_EQ(matrix[i * N + j], matrix[j * N + i]);
    }
  }
}

TEST(ModelTable, CyclesWithinADataType) {
  const auto cycle_from = [](ModelCode start) {
    std::string names;
    ModelCode code = start;
    // The step comes before the name is added, so the starting model is listed last. The loop ends
    // only if the cycle comes back to it.
    do {
      code = Next_Model(code).code;
      names += Model_Info(code).menu_name + std::string(",");
    } while (code != start);
    return names;
  };
  EXPECT_EQ(cycle_from(MODEL_HKY85), "F84,TN93,GTR,custom,JC69,K80,F81,HKY85,");
  EXPECT_EQ(cycle_from(MODEL_LG),
            "WAG,Dayhoff,JTT,Blossum62,MtREV,RtREV,CpREV,DCMut,VT,MtMam,MtART,HIVw,HIVb,"
            "Read from file,LG,");
}
