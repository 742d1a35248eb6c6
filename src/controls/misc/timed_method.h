// One registration of the timed-method container: the method to call, every how many ticks, and
// whether it takes part at all. The counter grows by one per tick; an entry is due when it reaches the
// frequency (so frequency n calls every n-th tick, and 0 or 1 every tick) and then starts again at 0.
#pragma once

#include <string>

namespace zelk {

class JSTIMEDMETHOD {
 public:
  std::string METHODNAME = "JSTIMEREVENT";
  double TIMERFREQUENCY = 1.0;
  bool ONOFF = true;

  // One tick: whether the entry is due now.
  bool ISTIMETOSEND();
  double COUNTDOWN() const { return ONOFF ? TIMERFREQUENCY - counter_ : 0.0; }

 private:
  double counter_ = 0.0;
};

}  // namespace zelk
