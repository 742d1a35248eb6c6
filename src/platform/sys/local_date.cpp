/*
 * wall_clock_now gives the system time to the second, or the instant a test fixed through
 * fix_wall_clock; local_today turns that instant into the local calendar date.
 */
#include "platform/sys/local_date.h"

#include <ctime>

namespace zelk {
namespace {

// Shared by every caller of wall_clock_now; changed only through fix_wall_clock.
std::optional<std::chrono::sys_seconds> g_fixed_instant;

}  // namespace

std::chrono::sys_seconds wall_clock_now() {
  using namespace std::chrono;
  return g_fixed_instant ? *g_fixed_instant : floor<seconds>(system_clock::now());
}

std::optional<std::chrono::sys_seconds> fix_wall_clock(std::optional<std::chrono::sys_seconds> instant) {
  const auto previous = g_fixed_instant;
  g_fixed_instant = instant;
  return previous;
}

std::chrono::sys_days local_today() {
  using namespace std::chrono;
  const std::time_t now = system_clock::to_time_t(wall_clock_now());
  std::tm local{};
  tzset();  // the zone as the environment names it now
  localtime_r(&now, &local);
  // tm_year counts from 1900 and tm_mon from 0, hence the two offsets.
  return sys_days(year(local.tm_year + 1900) / month(static_cast<unsigned>(local.tm_mon + 1)) /
                  day(static_cast<unsigned>(local.tm_mday)));
}

}  // namespace zelk
