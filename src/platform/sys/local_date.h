// Today's date on the user's own calendar: the local date, which in Turkey runs three hours ahead of
// the UTC date a plain clock reading gives.
#pragma once

#include <chrono>
#include <optional>

namespace zelk {

std::chrono::sys_days local_today();

// The instant "today" is read at: the system clock, unless a test fixed one so that the date it
// expects and the date the program takes come from one reading, whatever the time of day.
std::chrono::sys_seconds wall_clock_now();
// Fixes the instant wall_clock_now() gives (nullopt: the system clock again); returns the setting it
// replaced.
std::optional<std::chrono::sys_seconds> fix_wall_clock(std::optional<std::chrono::sys_seconds> instant);

}  // namespace zelk
