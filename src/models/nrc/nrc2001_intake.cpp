/*
 * The bands are tested from the coldest up, so the first upper edge above the temperature decides
 * the factor. For example, 20 degrees gives 1.0, and 40 degrees gives 0.65 without night cooling.
 */
#include "models/nrc/nrc2001_intake.h"

namespace zelk::nrc {

double dmi_temperature_factor(double temperature, bool night_cooling) {
  if (temperature < -15) return 1.16;
  if (temperature < -5) return 1.07;
  if (temperature < 5) return 1.05;
  if (temperature < 15) return 1.03;
  if (temperature < 25) return 1.0;
  if (temperature < 35) return 0.9;
  return night_cooling ? 0.9 : 0.65;
}

}  // namespace zelk::nrc
