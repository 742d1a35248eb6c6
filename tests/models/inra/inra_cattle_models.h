// The cattle animals the INRA model tests share (other fields at the dialogs' defaults).
#pragma once

#include "models/inra/beef_cow.h"
#include "models/inra/cull_cow.h"
#include "models/inra/dairy_cow.h"
#include "models/inra/grow_finish.h"

namespace zelk::inra::test {

// 650 kg, 30 kg of milk, lactation week 20, inseminated in week 13, 40 months, "More than one".
inline DairyCowInputs example_dairy_cow() {
  DairyCowInputs in;
  in.live_weight = 650, in.milk_yield = 30, in.lactation_week = 20, in.insemination_week = 13;
  return in;
}

// Today 15/05/2026, calved 15/02/2026: 650 kg, gain 0, milk 8, "More than one", at pasture, open.
inline BeefCowInputs beef_example1() {
  BeefCowInputs in;
  in.breed = "Other breed", in.live_weight = 650, in.milk = 8, in.activity = "In the pasture";
  in.today = {2026, 5, 15}, in.calving = {2026, 2, 15};
  return in;
}

// The same day, calved 15/09/2025: 600 kg, gain 0.5, score 3, dry, first calver, housed, 200 days.
inline BeefCowInputs beef_example2() {
  BeefCowInputs in;
  in.breed = "Limousin", in.live_weight = 600, in.gain = 0.5, in.bcs = 3.0, in.parity = "First birth";
  in.pregnancy_days = 200, in.today = {2026, 5, 15}, in.calving = {2025, 9, 15};
  return in;
}

inline CullCowInputs cull_cow(bool dairy, double weight, double gain, double score, double age, const char* size,
                              double energy) {
  return {dairy ? "Dairy breed" : "Beef breed", weight, gain, score, age, size, energy};
}

inline GrowFinishInputs growing(int type, double weight, double gain, double age = 14) {
  return {type, age, weight, gain, reference_type(type).caption};
}

}  // namespace zelk::inra::test
