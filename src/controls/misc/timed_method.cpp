/*
 * Counts ticks for an enabled entry and reports when its frequency is reached.
 */
#include "controls/misc/timed_method.h"

namespace zelk {

bool JSTIMEDMETHOD::ISTIMETOSEND() {
  if (!ONOFF) return false;
  counter_ += 1.0;
  if (counter_ < TIMERFREQUENCY) return false;
  counter_ = 0.0;
  return true;
}

}  // namespace zelk
