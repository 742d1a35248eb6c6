// The inverse of a small dense block, for the basis factorisations of the simplex core (in double)
// and of its settling step (in long double): one elimination for both number types.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace zelk {

// Gauss-Jordan with partial pivoting on the k x k row-major matrix a, which it overwrites; inverse
// (k x k) receives a^-1. False when a column's largest remaining entry is not above `singular`.
template <typename Real>
bool gauss_jordan_inverse(Real* a, Real* inverse, std::size_t k, Real singular) {
  std::fill(inverse, inverse + k * k, Real{0});
  for (std::size_t i = 0; i < k; ++i) inverse[i * k + i] = Real{1};
  for (std::size_t col = 0; col < k; ++col) {
    std::size_t best = col;
    for (std::size_t g = col + 1; g < k; ++g) {
      if (std::fabs(a[g * k + col]) > std::fabs(a[best * k + col])) best = g;
    }
    if (!(std::fabs(a[best * k + col]) > singular)) return false;
    if (best != col) {
      std::swap_ranges(a + best * k, a + best * k + k, a + col * k);
      std::swap_ranges(inverse + best * k, inverse + best * k + k, inverse + col * k);
    }
    const Real pivot = a[col * k + col];
    for (std::size_t j = 0; j < k; ++j) {
      a[col * k + j] /= pivot;
      inverse[col * k + j] /= pivot;
    }
    for (std::size_t g = 0; g < k; ++g) {
      const Real factor = a[g * k + col];
      if (g == col || factor == Real{0}) continue;
      for (std::size_t j = 0; j < k; ++j) {
        a[g * k + j] -= factor * a[col * k + j];
        inverse[g * k + j] -= factor * inverse[col * k + j];
      }
    }
  }
  return true;
}

}  // namespace zelk
