#include "numeric/sorting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <random>
#include <vector>

#include "numeric/array_sorting.h"
#include "support/small_stack.h"

using Values = std::vector<double>;

TEST(Sorting, OrdersARangeAndKeepsEachCompanionBesideItsValue) {
  std::mt19937 random(1);
  for (int n : {2, 3, 6, 300}) {
    Values original(n);
    for (double& value : original) value = random() % 20;
    Values values = original, expected = original;
    std::vector<void*> companion;
    for (double& value : original) companion.push_back(&value);

    Qksort(values, companion, 1, n - 2);
    std::sort(expected.begin() + 1, expected.end() - 1);
    EXPECT_EQ(values, expected);
    for (int i = 0; i < n; ++i) EXPECT_EQ(*static_cast<double*>(companion[i]), values[i]);
    Qksort(values, nullptr, 0, n - 1);
    EXPECT_TRUE(std::ranges::is_sorted(values));
  }
}

TEST(Sorting, NeedsLittleStackWhereMostPivotsAreTheLargestKeys) {
  // The keys fall toward the middle, where each pivot is taken, and rise again. The first pivot is
  // the smallest key; from then on, two pivots in every three are the largest of their range, and
  // leave all of it but their own two keys below them.
  constexpr int N_VALUES = 10000;
  Values values(N_VALUES);
  for (int i = 0; i < N_VALUES; ++i) values[i] = -std::min(i, N_VALUES - 1 - i);
  Values expected = values;
  std::ranges::sort(expected);
  On_Small_Stack([&] { Qksort(values, {}, 0, N_VALUES - 1); });
  EXPECT_EQ(values, expected);
}

TEST(Sorting, MovesWholeRowsAndLeavesTiesInAFixedOrder) {
  double table[][2] = {{0, 3}, {1, 1}, {2, 2}, {3, 1}};
  std::array<double*, 4> rows = {table[0], table[1], table[2], table[3]};
  Qksort_Matrix(rows, 1, 0, 3);
  EXPECT_EQ(rows, (std::array<double*, 4>{table[3], table[1], table[2], table[0]}));
  Qksort_Matrix({}, 0, 0, -1);
}

TEST(Sorting, ComparatorsServeQsort) {
  Values values = {1, 3, 2, 3};
  std::qsort(values.data(), values.size(), sizeof(double), Sort_Phydbl_Decrease);
  EXPECT_EQ(values, (Values{3, 3, 2, 1}));
  std::qsort(values.data(), values.size(), sizeof(double), Sort_Phydbl_Increase);
  EXPECT_EQ(values, (Values{1, 2, 3, 3}));
}
