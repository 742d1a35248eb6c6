// The roundings of a simplex iteration: MROUND2 and MROUND of number_cells with the power of ten taken
// once. They run for every entry an exchange touches, where a pow() per call would cost more than the
// exchange itself; the tests hold them equal to the originals.
#pragma once

#include <cmath>

#include "solver/simplex_tolerances.h"

namespace zelk {

// floor, ceil and trunc through the integer conversion: without SSE4.1 the library calls cost more
// than the rest of the rounding. Same results (up to the sign of a zero) wherever |y| < 2^62; any
// larger double is a whole number already.
inline double whole_part(double y) {
  return std::fabs(y) < 4.0e18 ? static_cast<double>(static_cast<long long>(y)) : y;
}
inline double floor_of(double y) {
  const double t = whole_part(y);
  return t > y ? t - 1.0 : t;
}
inline double ceil_of(double y) {
  const double t = whole_part(y);
  return t < y ? t + 1.0 : t;
}

class QuantityRounder {
 public:
  explicit QuantityRounder(const SimplexTolerances& tolerances)
      : scale_(std::pow(10.0, tolerances.decimals)), zero_(tolerances.zero_tolerance) {}

  double round(SimplexRounding rounding, double value) const {
    if (value == 0.0) return 0.0;
    const double x = value * scale_;
    if (rounding == SimplexRounding::HalfAwayFromZero) {
      return (x >= 0.0 ? floor_of(x + 0.5) : ceil_of(x - 0.5)) / scale_;
    }
    const double whole = whole_part(x);
    const double fraction = x - whole;
    double rounded = whole;
    if (fraction - 0.5 > 0.0 || std::fabs(fraction - 0.5) < 1e-10) rounded += 1.0;
    return rounded / scale_;
  }

  // CLEANZERO: 0.0 for magnitudes strictly below the zero tolerance.
  double clean(double value) const { return std::fabs(value) < zero_ ? 0.0 : value; }

  double operator()(QuantityRule rule, double value) const {
    const double rounded = round(rule.rounding, value);
    return rule.clean_zero ? clean(rounded) : rounded;
  }

 private:
  double scale_;
  double zero_;
};

}  // namespace zelk
