// The stopwatch behind the stopwatch edit: whole seconds gathered by earlier runs plus the running
// one, measured on a monotonic clock so a run may span midnight and last any length.
#pragma once

#include <chrono>
#include <string>

namespace zelk {

class Stopwatch {
 public:
  using Clock = std::chrono::steady_clock;

  bool running() const { return running_; }
  // A second start while running changes nothing.
  void start(Clock::time_point now);
  // Adds the run's whole seconds (cut); a stop while stopped does nothing.
  void stop(Clock::time_point now);
  void reset();
  // Seconds of all runs so far, the running one included (as a real number).
  double seconds(Clock::time_point now) const;
  long long whole_seconds(Clock::time_point now) const;

 private:
  bool running_ = false;
  long long elapsed_ = 0;
  Clock::time_point started_{};
};

// The display of a style: 0 the time of day hh:mm:ss, 1 whole seconds, 2 whole minutes, 3 minutes with
// two decimals. Any other style shows nothing new (an empty text).
std::string stopwatch_text(int style, const Stopwatch& watch, Stopwatch::Clock::time_point now,
                           std::chrono::seconds time_of_day);

}  // namespace zelk
