/*
 * Implements the stopwatch and its display. start and stop bracket a run, and each stop adds the
 * run's whole seconds to elapsed_. The readers add the part of the running run measured up to now.
 * stopwatch_text picks a display style, and only style 0 ignores the stopwatch.
 */
#include "controls/edit/stopwatch.h"

#include <cmath>
#include <cstdio>

namespace zelk {

void Stopwatch::start(Clock::time_point now) {
  if (running_) return;
  running_ = true;
  started_ = now;
}

void Stopwatch::stop(Clock::time_point now) {
  if (!running_) return;
  running_ = false;
  // Seconds are cut per run, so a run of 2.9 s adds 2.
  elapsed_ += std::chrono::duration_cast<std::chrono::seconds>(now - started_).count();
}

void Stopwatch::reset() {
  running_ = false;
  elapsed_ = 0;
}

double Stopwatch::seconds(Clock::time_point now) const {
  // Unlike whole_seconds, the running run counts here with its fraction of a second.
  const double run = running_ ? std::chrono::duration<double>(now - started_).count() : 0.0;
  return static_cast<double>(elapsed_) + run;
}

long long Stopwatch::whole_seconds(Clock::time_point now) const {
  const long long run = running_ ? std::chrono::duration_cast<std::chrono::seconds>(now - started_).count() : 0;
  return elapsed_ + run;
}

std::string stopwatch_text(int style, const Stopwatch& watch, Stopwatch::Clock::time_point now,
                           std::chrono::seconds time_of_day) {
  char out[32];
  switch (style) {
    case 0: {
      // Taken modulo a day, so a time of day past 24 hours still shows as hh:mm:ss.
      const long long s = time_of_day.count() % 86400;
      std::snprintf(out, sizeof out, "%02lld:%02lld:%02lld", s / 3600, s / 60 % 60, s % 60);
      return out;
    }
    case 1:
      return std::to_string(watch.whole_seconds(now));
    case 2:
      return std::to_string(watch.whole_seconds(now) / 60);
    case 3: {
      // Rounded to hundredths of a minute; example: 90 s shows "1.50".
      const double minutes = std::round(watch.seconds(now) / 60.0 * 100.0) / 100.0;
      std::snprintf(out, sizeof out, "%.2f", minutes);
      return out;
    }
    default:
      return {};
  }
}

}  // namespace zelk
