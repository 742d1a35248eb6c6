#include "platform/sys/local_date.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <ostream>

#include "support/row_name.h"
#include "support/zone_away_from_utc.h"

namespace zelk {
namespace {

using namespace std::chrono_literals;
using std::chrono::sys_days;
using std::chrono::sys_seconds;

struct TodayCase {
  const char* name;
  const char* zone;  // POSIX zone strings: no zone database needed
  sys_seconds instant;
  sys_days today;
};
void PrintTo(const TodayCase& c, std::ostream* os) { *os << c.name; }
class LocalToday : public ::testing::TestWithParam<TodayCase> {};

// Today is the date on the clocks of the zone the environment names at the time of the call.
TEST_P(LocalToday, IsTheDateOnTheZonesClocks) {
  test::FixedZoneAndClock fixed(GetParam().zone, GetParam().instant);
  EXPECT_EQ(local_today(), GetParam().today);
}

INSTANTIATE_TEST_SUITE_P(
    Zones, LocalToday,
    ::testing::Values(TodayCase{"BehindUtc", "<-12>12", sys_days(2025y / 3 / 1) + 5h, sys_days(2025y / 2 / 28)},
                      TodayCase{"AheadIntoANewYear", "<+14>-14", sys_days(2025y / 12 / 31) + 12h,
                                sys_days(2026y / 1 / 1)},
                      TodayCase{"TurkeyOnALeapDay", "<+03>-3", sys_days(2024y / 2 / 28) + 21h,
                                sys_days(2024y / 2 / 29)},
                      TodayCase{"Utc", "UTC0", sys_days(2024y / 2 / 28) + 21h, sys_days(2024y / 2 / 28)}),
    test::RowName());

// The clock runs unless a test fixes it, and runs again once released.
TEST(WallClock, RunsUnlessFixed) {
  const auto before = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
  const sys_seconds fixed = sys_days(2025y / 3 / 1) + 5h;
  EXPECT_EQ(fix_wall_clock(fixed), std::nullopt);
  EXPECT_EQ(wall_clock_now(), fixed);
  EXPECT_EQ(fix_wall_clock(std::nullopt), fixed);
  const auto now = wall_clock_now();
  EXPECT_LE(before, now);
  EXPECT_LE(now, std::chrono::system_clock::now());
}

}  // namespace
}  // namespace zelk
