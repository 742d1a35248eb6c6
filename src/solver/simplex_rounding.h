// The roundings of a simplex iteration: MROUND2 and MROUND of number_cells with the power of ten taken
// once. They run for every entry an exchange touches, where a pow() per call would cost more than the
// exchange itself; the tests hold them equal to the originals.
//
// They are written without branches and without library calls (floor, ceil and trunc are library
// calls without SSE4.1), and whole arrays are rounded two entries at a time (simplex_lanes.h). The
// results are the originals' bit for bit, except that a zero is always +0.0.
#pragma once

#include <cmath>
#include <cstddef>

#include "solver/simplex_lanes.h"
#include "solver/simplex_tolerances.h"

namespace zelk {

// floor(y) for y >= 0. Adding and taking away 2^52 leaves the nearest whole number (every double
// from 2^52 on is whole already); one step down where that overshot.
inline constexpr double kTwoTo52 = 4503599627370496.0;

inline double floor_nonnegative(double y) {
  const double nearest = (y + kTwoTo52) - kTwoTo52;
  const double floored = nearest - lanes::keep_if(nearest > y, 1.0);
  return y < kTwoTo52 ? floored : y;
}

inline lanes::Vec floor_nonnegative(lanes::Vec y) {
  const lanes::Vec big = lanes::splat(kTwoTo52);
  const lanes::Vec nearest = (y + big) - big;
  const lanes::Vec floored = nearest - lanes::keep(nearest > y, lanes::splat(1.0));
  return lanes::select(y < big, floored, y);
}

// MROUND2 on x = value · 10^decimals: floor(x + 0.5) for x >= 0 and ceil(x - 0.5) below, which is
// the floor of |x| + 0.5 with the sign of x. The + 0.0 turns a -0.0 into 0.0.
inline double round_half_away_scaled(double x, double scale) {
  return std::copysign(floor_nonnegative(std::fabs(x) + 0.5), x) / scale + 0.0;
}

inline lanes::Vec round_half_away_scaled(lanes::Vec x, lanes::Vec scale) {
  const lanes::Vec f = floor_nonnegative(lanes::abs(x) + lanes::splat(0.5));
  const lanes::Vec signed_f = reinterpret_cast<lanes::Vec>(reinterpret_cast<lanes::Mask>(f) | lanes::sign_of(x));
  return signed_f / scale + lanes::splat(0.0);
}

// MROUND on x = value · 10^decimals: the whole part (cut toward zero) raised by one when the fraction
// is above one half or within 1e-10 of it.
inline double round_half_up_cut_scaled(double x, double scale) {
  const double whole = std::copysign(floor_nonnegative(std::fabs(x)), x);
  const double fraction = x - whole;
  const bool up = (fraction - 0.5 > 0.0) | (std::fabs(fraction - 0.5) < 1e-10);
  return (whole + lanes::keep_if(up, 1.0)) / scale;
}

inline lanes::Vec round_half_up_cut_scaled(lanes::Vec x, lanes::Vec scale) {
  const lanes::Vec floored = floor_nonnegative(lanes::abs(x));
  const lanes::Vec whole = reinterpret_cast<lanes::Vec>(reinterpret_cast<lanes::Mask>(floored) | lanes::sign_of(x));
  const lanes::Vec fraction = x - whole;
  const lanes::Vec half = lanes::splat(0.5);
  const lanes::Mask up = (fraction - half > lanes::splat(0.0)) | (lanes::abs(fraction - half) < lanes::splat(1e-10));
  return (whole + lanes::keep(up, lanes::splat(1.0))) / scale;
}

class QuantityRounder {
 public:
  explicit QuantityRounder(const SimplexTolerances& tolerances)
      : scale_(std::pow(10.0, tolerances.decimals)), zero_(tolerances.zero_tolerance) {}


  double round(SimplexRounding rounding, double value) const {
    if (rounding == SimplexRounding::None) return value;
    return rounding == SimplexRounding::HalfAwayFromZero ? round_half_away_scaled(value * scale_, scale_)
                                                         : round_half_up_cut_scaled(value * scale_, scale_);
  }

  // CLEANZERO: 0.0 for magnitudes strictly below the zero tolerance.
  double clean(double value) const { return lanes::keep_if(!(std::fabs(value) < zero_), value); }

  double operator()(QuantityRule rule, double value) const {
    const double rounded = round(rule.rounding, value);
    return rule.clean_zero ? clean(rounded) : rounded;
  }

  // The settling step's arithmetic: long double, never rounded, cleaned only where its rule says so.
  long double clean(long double value) const { return std::fabs(value) < zero_ ? 0.0L : value; }
  long double operator()(QuantityRule rule, long double value) const {
    const long double kept = rule.rounding == SimplexRounding::None
                                 ? value
                                 : static_cast<long double>(round(rule.rounding, static_cast<double>(value)));
    return rule.clean_zero ? clean(kept) : kept;
  }
  void round_all(QuantityRule rule, long double* values, std::size_t count) const {
    for (std::size_t i = 0; i < count; ++i) values[i] = (*this)(rule, values[i]);
  }

  // The rule applied to every element of values[0 .. count), chosen once for the whole array.
  void round_all(QuantityRule rule, double* values, std::size_t count) const {
    if (rule.rounding == SimplexRounding::None) {
      if (rule.clean_zero) {
        for (std::size_t i = 0; i < count; ++i) values[i] = clean(values[i]);
      }
      return;
    }
    if (rule.rounding == SimplexRounding::HalfAwayFromZero) {
      if (rule.clean_zero) {
        round_loop<true, true>(values, count);
      } else {
        round_loop<true, false>(values, count);
      }
    } else if (rule.clean_zero) {
      round_loop<false, true>(values, count);
    } else {
      round_loop<false, false>(values, count);
    }
  }

 private:
  template <bool kHalfAway, bool kClean>
  void round_loop(double* values, std::size_t count) const {
    const lanes::Vec scale = lanes::splat(scale_);
    const lanes::Vec zero = lanes::splat(zero_);
    std::size_t i = 0;
    for (; i + lanes::kWidth <= count; i += lanes::kWidth) {
      const lanes::Vec x = lanes::load(values + i) * scale;
      lanes::Vec r = kHalfAway ? round_half_away_scaled(x, scale) : round_half_up_cut_scaled(x, scale);
      if constexpr (kClean) r = lanes::keep(~(lanes::abs(r) < zero), r);
      lanes::store(values + i, r);
    }
    for (; i < count; ++i) {
      const double x = values[i] * scale_;
      const double r = kHalfAway ? round_half_away_scaled(x, scale_) : round_half_up_cut_scaled(x, scale_);
      values[i] = kClean ? clean(r) : r;
    }
  }

  double scale_;
  double zero_;
};

}  // namespace zelk
