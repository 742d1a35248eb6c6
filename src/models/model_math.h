// The guarded arithmetic of the requirement models. Animal descriptions read from files can hold a
// weight of 0 or an impossible conceptus: a power of a base that is not positive is 0 and a division by
// 0 is 0, so no result becomes NaN or infinite.
#pragma once

#include <cmath>

namespace zelk {

inline double pw(double base, double exponent) { return base > 0.0 ? std::pow(base, exponent) : 0.0; }
inline double dv(double a, double b) { return b != 0.0 ? a / b : 0.0; }

}  // namespace zelk
