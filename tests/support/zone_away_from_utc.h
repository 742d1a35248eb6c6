// Puts the process in a time zone whose date differs from the UTC date at this moment, for as long as
// the object lives: 12 hours behind UTC before noon UTC, 14 hours ahead after it. POSIX zone strings,
// so no zone database is needed; the zone the process had is restored.
#pragma once

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace zelk::test {

class ZoneAwayFromUtc {
 public:
  ZoneAwayFromUtc() {
    if (const char* tz = std::getenv("TZ")) saved_ = tz;
    using namespace std::chrono;
    const auto now = system_clock::now();
    const bool morning = now - floor<days>(now) < hours(12);
    offset_ = morning ? hours(-12) : hours(14);
    ::setenv("TZ", morning ? "<-12>12" : "<+14>-14", 1);
    ::tzset();
  }
  ~ZoneAwayFromUtc() {
    if (saved_) ::setenv("TZ", saved_->c_str(), 1);
    else ::unsetenv("TZ");
    ::tzset();
  }
  ZoneAwayFromUtc(const ZoneAwayFromUtc&) = delete;
  ZoneAwayFromUtc& operator=(const ZoneAwayFromUtc&) = delete;

  // The date on the zone's clocks, and the UTC date, which is always another.
  std::chrono::sys_days local_date() const {
    return std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now() + offset_);
  }
  static std::chrono::sys_days utc_date() {
    return std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
  }

 private:
  std::optional<std::string> saved_;
  std::chrono::hours offset_{0};
};

}  // namespace zelk::test
