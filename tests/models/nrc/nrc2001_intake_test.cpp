// The ambient-temperature factor on a heifer's dry-matter intake, which the NRC 2001 requirement model
// and the NRC 2001 ration evaluation both take: each band from its lower edge, night cooling only in
// the hot band.
#include "models/nrc/nrc2001_equations.h"

#include <gtest/gtest.h>

#include "support/row_name.h"

namespace zelk::nrc {
namespace {

struct TemperatureCase {
  const char* name;
  double temperature;
  bool night_cooling;
  double factor;
};

constexpr TemperatureCase kTemperatures[] = {
    {"minus_20", -20, false, 1.16},
    {"minus_15_starts_its_band", -15, false, 1.07},
    {"minus_5_starts_its_band", -5, false, 1.05},
    {"zero", 0, false, 1.05},
    {"five", 5, false, 1.03},
    {"fifteen_is_neutral", 15, false, 1.0},
    {"just_below_25", 24.9, false, 1.0},
    {"twenty_five", 25, false, 0.9},
    {"warm_band_ignores_night_cooling", 30, true, 0.9},
    {"thirty_five_hot_nights", 35, false, 0.65},
    {"thirty_five_cool_nights", 35, true, 0.9},
    {"forty_hot_nights", 40, false, 0.65},
};

class DmiTemperature : public ::testing::TestWithParam<TemperatureCase> {};

TEST_P(DmiTemperature, FactorOfItsBand) {
  const TemperatureCase& c = GetParam();
  EXPECT_DOUBLE_EQ(dmi_temperature_factor(c.temperature, c.night_cooling), c.factor);
}

INSTANTIATE_TEST_SUITE_P(Cases, DmiTemperature, ::testing::ValuesIn(kTemperatures), test::RowName());

}  // namespace
}  // namespace zelk::nrc
