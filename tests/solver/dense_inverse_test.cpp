// The elimination behind every fresh basis inverse, in the core's double and the settling step's
// long double: the largest entry pivots, rows are swapped for it, and a singular block is refused.
#include "solver/dense_inverse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

namespace zelk::test {
namespace {

struct EliminationCase {
  const char* name;
  std::size_t k;
  std::vector<double> a;  // row-major
  bool invertible;
};

void PrintTo(const EliminationCase& c, std::ostream* os) { *os << c.name; }

// A dense block whose inverse fills in as it is pivoted on, with entries from 1e-3 to 1e3.
std::vector<double> dense_block(std::size_t k) {
  std::vector<double> a(k * k);
  unsigned state = 12345;
  for (double& v : a) {
    state = state * 1103515245u + 12345u;
    v = (static_cast<double>(state >> 8 & 0xffff) - 32768.0) / 64.0 * std::pow(10.0, static_cast<int>(state % 3) - 1);
  }
  return a;
}

std::vector<EliminationCase> elimination_cases() {
  return {
      {"Unit", 3, {1, 0, 0, 0, 1, 0, 0, 0, 1}, true},
      // Every column's pivot lies in another row: each step swaps, and the inverse's rows hold their
      // entries in columns other than their own.
      {"ReversedDiagonal", 4, {0, 0, 0, 2, 0, 0, 3, 0, 0, 5, 0, 0, 7, 0, 0, 0}, true},
      {"ZeroFirstPivot", 3, {0, 2, 1, 1, 0, 3, 4, 1, 0}, true},
      // Two independent blocks, interleaved: whole rows of the inverse stay 0.0 in the other's columns.
      {"InterleavedBlocks", 4, {2, 0, 1, 0, 0, 3, 0, -1, 1, 0, 4, 0, 0, 1, 0, 5}, true},
      {"Dense", 7, dense_block(7), true},
      {"TwinRows", 3, {1, 2, 3, 2, 4, 6, 1, 0, 1}, false},
      {"ZeroColumn", 2, {0, 1, 0, 2}, false},
  };
}

class DenseInverse : public ::testing::TestWithParam<EliminationCase> {
 protected:
  // a · inverse is the unit matrix to within `within`, or the block is refused as singular.
  template <typename Real>
  void check(Real within) {
    const EliminationCase& c = GetParam();
    const std::size_t k = c.k;
    std::vector<Real> a(c.a.begin(), c.a.end());
    std::vector<Real> work = a;
    std::vector<Real> inverse(k * k, Real{-7});  // whatever the array held before
    const bool inverted = gauss_jordan_inverse(work.data(), inverse.data(), k, Real{1e-12});
    ASSERT_EQ(inverted, c.invertible);
    if (!inverted) return;
    for (std::size_t i = 0; i < k; ++i) {
      for (std::size_t j = 0; j < k; ++j) {
        Real product = 0;
        for (std::size_t l = 0; l < k; ++l) product += a[i * k + l] * inverse[l * k + j];
        EXPECT_NEAR(static_cast<double>(product), i == j ? 1.0 : 0.0, static_cast<double>(within))
            << "row " << i << ", column " << j;
      }
    }
  }
};

TEST_P(DenseInverse, InvertsInBothNumberTypesOrRefusesASingularBlock) {
  check<double>(1e-12);
  check<long double>(1e-15L);
}

INSTANTIATE_TEST_SUITE_P(Blocks, DenseInverse, ::testing::ValuesIn(elimination_cases()),
                         [](const ::testing::TestParamInfo<EliminationCase>& info) { return std::string(info.param.name); });

// The engine's zeroed arrays read as +0.0 however large, and a fresh one forgets what the old held.
TEST(DenseInverse, FreshZeroedArraysReadAsPositiveZero) {
  ZeroedArray<long double> values;
  make_fresh(values, 5);
  values[3] = -1.5L;
  make_fresh(values, 300 * 300);
  ASSERT_EQ(values.size(), 300u * 300u);
  for (const long double v : values) ASSERT_TRUE(v == 0.0L && !std::signbit(v));
  clear_all(values.data(), 0);  // an empty range touches nothing
}

}  // namespace
}  // namespace zelk::test
