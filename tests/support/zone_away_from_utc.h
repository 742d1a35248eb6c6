// Fixing the zone and the clock that "today" is read from. POSIX zone strings, so no zone database is
// needed; the zone and the clock the process had are restored.
#pragma once

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "platform/sys/local_date.h"

namespace zelk::test {

// The process in zone `zone` with its wall clock standing at `instant`, for as long as the object lives.
class FixedZoneAndClock {
 public:
  FixedZoneAndClock(const char* zone, std::chrono::sys_seconds instant) : previous_clock_(fix_wall_clock(instant)) {
    if (const char* tz = std::getenv("TZ")) saved_ = tz;
    ::setenv("TZ", zone, 1);
    ::tzset();
  }
  ~FixedZoneAndClock() {
    if (saved_) ::setenv("TZ", saved_->c_str(), 1);
    else ::unsetenv("TZ");
    ::tzset();
    fix_wall_clock(previous_clock_);
  }
  FixedZoneAndClock(const FixedZoneAndClock&) = delete;
  FixedZoneAndClock& operator=(const FixedZoneAndClock&) = delete;

 private:
  std::optional<std::chrono::sys_seconds> previous_clock_;
  std::optional<std::string> saved_;
};

// A zone whose date differs from the UTC date: at 05:00 UTC on 1 March 2025 it is still 17:00 on
// 28 February 12 hours behind UTC, so a date taken from UTC is wrong in its day and its month. The
// clock stands still: two readings of a running one fall on different dates when midnight or noon
// UTC passes between them.
class ZoneAwayFromUtc : public FixedZoneAndClock {
 public:
  ZoneAwayFromUtc() : FixedZoneAndClock("<-12>12", std::chrono::sys_days(kUtcDate) + std::chrono::hours(5)) {}

  // The date on the zone's clocks, and the UTC date, which is another.
  std::chrono::sys_days local_date() const { return std::chrono::sys_days(kLocalDate); }
  static std::chrono::sys_days utc_date() { return std::chrono::sys_days(kUtcDate); }

 private:
  static constexpr std::chrono::year_month_day kUtcDate{std::chrono::year(2025), std::chrono::March,
                                                       std::chrono::day(1)};
  static constexpr std::chrono::year_month_day kLocalDate{std::chrono::year(2025), std::chrono::February,
                                                         std::chrono::day(28)};
};

}  // namespace zelk::test
