/*
 * Checks the tick gate of JSTIMEDMETHOD. While ONOFF is on, ISTIMETOSEND reports a tick due once
 * every TIMERFREQUENCY calls, and a frequency of 0 or 1 makes every call due. COUNTDOWN shows how
 * many calls are left. Once ONOFF is off, no call is due and the countdown reads zero.
 */
#include "controls/misc/timed_method.h"

#include <gtest/gtest.h>

namespace zelk {
namespace {

// Which of the first six ticks are due, as a string of 0 and 1.
std::string due_ticks(JSTIMEDMETHOD& entry) {
  std::string out;
  // Each call moves the entry's countdown on, so reading the ticks changes the entry, and the
  // string records six calls in a row.
  for (int i = 0; i < 6; ++i) out += entry.ISTIMETOSEND() ? '1' : '0';
  return out;
}

TEST(JsTimedMethod, FrequencyIsEveryNthTick) {
  struct Row {
    double frequency;
    const char* due;
  };
  // Frequency 3 gives 001001: the countdown starts at 3, so the first two calls are not due and
  // the third is.
  for (const Row& r : {Row{0, "111111"}, Row{1, "111111"}, Row{2, "010101"}, Row{3, "001001"}}) {
    JSTIMEDMETHOD entry;
    entry.TIMERFREQUENCY = r.frequency;
    EXPECT_EQ(due_ticks(entry), r.due) << r.frequency;
  }
}

TEST(JsTimedMethod, OffIsNeverDueAndCountsDownNothing) {
  JSTIMEDMETHOD entry;
  entry.TIMERFREQUENCY = 3;
  EXPECT_DOUBLE_EQ(entry.COUNTDOWN(), 3);
  entry.ISTIMETOSEND();
  EXPECT_DOUBLE_EQ(entry.COUNTDOWN(), 2);
  entry.ONOFF = false;
  EXPECT_DOUBLE_EQ(entry.COUNTDOWN(), 0);
  EXPECT_EQ(due_ticks(entry), "000000");
  JSTIMEDMETHOD every;
  every.TIMERFREQUENCY = 0;
  every.ISTIMETOSEND();
  EXPECT_LE(every.COUNTDOWN(), 0);
  EXPECT_EQ(every.METHODNAME, "JSTIMEREVENT");
}

}  // namespace
}  // namespace zelk
