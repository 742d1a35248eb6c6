// Fixes the clock "today" is read from and puts the process in a time zone whose date at that instant
// differs from the UTC date, for as long as the object lives: at 05:00 UTC on 1 March 2025 it is still
// 28 February 12 hours behind UTC, so a date taken from UTC is wrong in its day and its month. Fixing
// the clock keeps the expected date and the program's on one reading; two readings of a running clock
// fall on different dates when midnight or noon UTC passes between them. POSIX zone strings, so no zone
// database is needed; the zone and the clock the process had are restored.
#pragma once

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "platform/sys/local_date.h"

namespace zelk::test {

class ZoneAwayFromUtc {
 public:
  ZoneAwayFromUtc() : previous_clock_(fix_wall_clock(std::chrono::sys_days(kUtcDate) + std::chrono::hours(5))) {
    if (const char* tz = std::getenv("TZ")) saved_ = tz;
    ::setenv("TZ", "<-12>12", 1);
    ::tzset();
  }
  ~ZoneAwayFromUtc() {
    if (saved_) ::setenv("TZ", saved_->c_str(), 1);
    else ::unsetenv("TZ");
    ::tzset();
    fix_wall_clock(previous_clock_);
  }
  ZoneAwayFromUtc(const ZoneAwayFromUtc&) = delete;
  ZoneAwayFromUtc& operator=(const ZoneAwayFromUtc&) = delete;

  // The date on the zone's clocks, and the UTC date, which is another.
  std::chrono::sys_days local_date() const { return std::chrono::sys_days(kLocalDate); }
  static std::chrono::sys_days utc_date() { return std::chrono::sys_days(kUtcDate); }

 private:
  static constexpr std::chrono::year_month_day kUtcDate{std::chrono::year(2025), std::chrono::March,
                                                       std::chrono::day(1)};
  static constexpr std::chrono::year_month_day kLocalDate{std::chrono::year(2025), std::chrono::February,
                                                         std::chrono::day(28)};
  std::optional<std::chrono::sys_seconds> previous_clock_;
  std::optional<std::string> saved_;
};

}  // namespace zelk::test
