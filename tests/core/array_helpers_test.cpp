/*
 * Fixes how the array helpers behave on nested vectors, spans, empty input and scalars: positions
 * are 1-based, 0 means no position, ties go to the first element, and the value lookups give 0
 * when there is nothing to pick.
 */
#include "core/array_helpers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zelk {
namespace {

using Sizes = std::vector<std::size_t>;

TEST(Adimens, MeasuresThePathOfFirstElements) {
  EXPECT_EQ(ADIMENS(std::vector<std::vector<double>>{{1, 2, 3}, {4, 5, 6}}), (Sizes{2, 3}));
  EXPECT_EQ(ADIMENS(std::vector<double>{1, 2}), (Sizes{2}));
  EXPECT_EQ(ADIMENS(std::vector<double>{}), Sizes{});
  // Empty rows still add a 0 dimension, but a wholly empty vector gives no dimensions at all.
  EXPECT_EQ(ADIMENS(std::vector<std::vector<double>>{{}, {}}), (Sizes{2, 0}));
  // Only the first row counts, however long the others are.
  EXPECT_EQ(ADIMENS(std::vector<std::vector<std::vector<int>>>{{{1, 2}}, {{1}, {2}, {3}}}), (Sizes{2, 1, 2}));
}

TEST(Akill, CopiesWithoutTheElement) {
  const std::vector<double> given{5, 6, 7};
  EXPECT_EQ(AKILL(given, 2), (std::vector<double>{5, 7}));
  EXPECT_EQ(given.size(), 3u);
  std::vector<std::vector<std::string>> rows{{"a", "b"}, {"c"}, {"d"}};
  // Position 1 drops the first row, so copy[0] is {"c"}; changing it leaves rows untouched, which
  // shows the rows were copied and not shared.
  auto copy = AKILL(rows, 1);
  copy[0][0] = "changed";
  EXPECT_EQ(rows[1][0], "c");
  EXPECT_EQ(rows.size(), 3u);
  EXPECT_EQ(AKILL(std::vector<int>{1, 2, 3}, 3), (std::vector<int>{1, 2}));
}

TEST(Amax, FirstOfEqualMaximaWins) {
  EXPECT_EQ(AMAX(std::vector<double>{3, 9, 9, 1}), 2u);
  EXPECT_EQ(AMAX(std::vector<double>{5}), 1u);
  EXPECT_EQ(AMAX(std::vector<double>{}), 0u);
  // A scalar yields position 0, the same as an empty vector.
  EXPECT_EQ(AMAX(42.0), 0u);
  EXPECT_EQ(AMAX(std::vector<double>{-3, -1, -2}), 2u);
  const double row[] = {0, 4, 1, 4};
  // Positions count within the span: the subspan {1, 4} has its maximum at 2.
  EXPECT_EQ(AMAX(std::span<const double>(row).subspan(2)), 2u);
}

TEST(Amin, FirstOfEqualMinimaWins) {
  EXPECT_EQ(AMIN(std::vector<double>{4, 1, 7, 1}), 2u);
  EXPECT_EQ(AMIN(std::vector<double>{5}), 1u);
  EXPECT_EQ(AMIN(std::vector<double>{}), 0u);
  EXPECT_EQ(AMIN(7), 0u);
}

TEST(Amaxval, GivesTheElementOrZero) {
  EXPECT_EQ(AMAXVAL(std::vector<double>{3, 9, 9, 1}), 9.0);
  EXPECT_EQ(AMINVAL(std::vector<double>{3, -9, 9, 1}), -9.0);
  EXPECT_EQ(AMINVAL(std::vector<double>{}), 0.0);
  EXPECT_EQ(AMAXVAL(3.5), 0.0);
}

}  // namespace
}  // namespace zelk
