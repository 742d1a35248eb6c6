// The update of the inverse adds to a row's columns two at a time; every lane, and the odd column at
// the end, must land on its own column with the scalar rule's value.
#include "solver/simplex_lanes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <vector>

namespace zelk::test {
namespace {

template <typename Real>
void check_add_cleaned() {
  const Real hair = std::ldexp(Real{1}, -40);  // far below the tolerance
  std::vector<Real> row = {1.0, 5.0, 0.5, -0.25, 0.0, 2.0, 0.0, -0.5, 3.0};
  const std::size_t index[] = {0, 2, 3, 5, 7, 8};
  const Real addend[] = {
      0.25,                    // column 0: an ordinary sum
      -0.5 + hair,             // column 2: a sum of a hair, stored as 0.0
      std::ldexp(Real{1}, -31),  // column 3: an addend below the tolerance, skipped
      -3.0,                    // column 5
      0.5 - hair,              // column 7: a hair below zero, stored as +0.0
      std::ldexp(Real{1}, -20),  // column 8: the odd one at the end
  };
  lanes::add_cleaned(row.data(), index, addend, 6, Real{1e-9});
  const std::vector<Real> expected = {1.25, 5.0, 0.0, -0.25, 0.0, -1.0, 0.0, 0.0, 3.0 + std::ldexp(Real{1}, -20)};
  for (std::size_t j = 0; j < row.size(); ++j) {
    EXPECT_EQ(row[j], expected[j]) << "column " << j;
    EXPECT_FALSE(std::signbit(row[j]) && row[j] == 0) << "column " << j;
  }
}

TEST(SimplexLanes, AddCleanedPutsEveryLaneOnItsOwnColumn) {
  check_add_cleaned<double>();
  check_add_cleaned<long double>();
}

}  // namespace
}  // namespace zelk::test
