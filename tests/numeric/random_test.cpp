/*
 * Reseeds the C generator to replay its sequence, which shows how many values each helper takes
 * and how it maps them.
 */
#include "numeric/random.h"

#include <cmath>
#include <vector>

#include "support/console.h"

TEST(Random, EachDrawTakesOneValueOfTheGenerator) {
  std::srand(7);
  const int first = std::rand(), second = std::rand(), third = std::rand();
  std::srand(7);
  EXPECT_EQ(Rand_Int(-3, 6), first % 10 - 3);
  // Dividing by 2^31 keeps the index below the bound, while Uni divides by the largest draw and
  // can return 1.
  EXPECT_EQ(Rand_Index(1000000), std::floor(1e6 * second / 0x1p31));
  EXPECT_EQ(Uni(), third / 2147483647.0);
}

TEST(Random, PicksStatesWithTheirProbabilities) {
  std::srand(1);
  const std::vector<double> probs = {0.2, 0, 0.7, 0.1};
  std::vector<double> shares(probs.size());
  for (int draw = 0; draw < 20000; ++draw) shares[Pick_State(probs)] += 1 / 20000.0;
  // The tolerance is a tenth of the probability, hence zero for the second state, which must never
  // be picked.
  for (size_t i = 0; i < probs.size(); ++i) EXPECT_NEAR(shares[i], probs[i], probs[i] / 10);
  EXPECT_EQ(Pick_State(1, probs), 0);
  EXPECT_FATAL(Pick_State(std::vector<double>{0, NAN, -1}), "Err in file numeric");
}

TEST(Random, DrawsInBulkContinueTheSameSequence) {
  std::srand(7);
  std::vector<int> one_by_one(200), in_bulk(200);
  for (int& index : one_by_one) index = Rand_Index(1000000);
  std::srand(7);
  for (size_t start = 0; start < in_bulk.size(); start += 50) {
    in_bulk[start] = Rand_Index(1000000);
    // Each block of 50 mixes one single draw with 49 in bulk.
    Rand_Indices(1000000, std::span(in_bulk).subspan(start + 1, 49));
  }
  EXPECT_EQ(in_bulk, one_by_one);
}
