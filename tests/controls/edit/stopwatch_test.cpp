#include "controls/edit/stopwatch.h"

#include <gtest/gtest.h>

namespace zelk {
namespace {

using namespace std::chrono_literals;
using Clock = Stopwatch::Clock;

const Clock::time_point kT0{};

TEST(Stopwatch, GathersWholeSecondsOfRuns) {
  Stopwatch watch;
  watch.start(kT0);
  watch.stop(kT0 + 3s);
  watch.start(kT0 + 10s);
  EXPECT_EQ(stopwatch_text(1, watch, kT0 + 12s, 0s), "5");
  watch.stop(kT0 + 12s + 900ms);  // the run's part second is cut
  EXPECT_EQ(stopwatch_text(1, watch, kT0 + 20s, 0s), "5");
  watch.reset();
  EXPECT_EQ(stopwatch_text(1, watch, kT0 + 30s, 0s), "0");
}

TEST(Stopwatch, StylesShowMinutesAndTime) {
  Stopwatch watch;
  watch.start(kT0);
  watch.start(kT0 + 5s);  // a second start changes nothing
  EXPECT_EQ(stopwatch_text(2, watch, kT0 + 59s, 0s), "0");
  EXPECT_EQ(stopwatch_text(2, watch, kT0 + 60s, 0s), "1");
  EXPECT_EQ(stopwatch_text(3, watch, kT0 + 30s, 0s), "0.50");
  EXPECT_EQ(stopwatch_text(0, watch, kT0, 13h + 5min + 9s), "13:05:09");
  EXPECT_EQ(stopwatch_text(7, watch, kT0, 0s), "");
}

// Runs span midnight and pass the 16-bit limit of seconds: the clock is monotonic and the count wide.
TEST(Stopwatch, LongRunsKeepCounting) {
  Stopwatch watch;
  watch.start(kT0);
  watch.stop(kT0 + 70000s);
  EXPECT_EQ(watch.whole_seconds(kT0 + 80000s), 70000);
}

}  // namespace
}  // namespace zelk
