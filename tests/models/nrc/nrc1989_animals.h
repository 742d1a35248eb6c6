// The worked animals of the NRC 1989 tests.
#pragma once

#include "models/nrc/nrc1989_model.h"

namespace zelk::nrc::worked {

// A cow of 600 kg giving 30 kg of milk at 3.5 % fat, third pregnancy, open, fed as estimated.
inline Nrc1989Inputs cow() {
  Nrc1989Inputs in;
  in.type = 2, in.live_weight = 600, in.energy = 1.00, in.milk = 30, in.milk_fat = 3.5;
  in.days_pregnant = 0, in.pregnancies = 3, in.feed_status = 1, in.nel_ratio = 0, in.weight_change = 0;
  return in;
}

// A growing female of a large breed, 300 kg, gaining 700 g/day.
inline Nrc1989Inputs heifer() {
  Nrc1989Inputs in;
  in.type = 1, in.live_weight = 300, in.energy = 1.00, in.gain = 700, in.size_class = 1;
  return in;
}

inline Nrc1989Inputs bull() {
  Nrc1989Inputs in;
  in.type = 3, in.live_weight = 800, in.energy = 1.00;
  return in;
}

}  // namespace zelk::nrc::worked
