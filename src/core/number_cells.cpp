#include "core/number_cells.h"

#include <cmath>

namespace zelk {

double MROUND(double n, int decimals) {
  if (n == 0.0) return 0.0;
  const double p = std::pow(10.0, decimals);
  const double x = n * p;
  const double i = std::trunc(x);
  const double f = x - i;
  double rounded = i;
  if (f - 0.5 > 0.0 || std::fabs(f - 0.5) < 1e-10) rounded += 1.0;
  return rounded / p;
}

double MROUND2(double n, int decimals) {
  if (n == 0.0) return 0.0;
  const double p = std::pow(10.0, decimals);
  double x = n * p;
  x = x >= 0.0 ? std::floor(x + 0.5) : std::ceil(x - 0.5);
  return x / p;
}

}  // namespace zelk
