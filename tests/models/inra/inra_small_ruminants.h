// The sheep and goats the INRA model tests share (other fields at the dialogs' defaults).
#pragma once

#include "models/inra/dairy_goat.h"
#include "models/inra/ewe.h"
#include "models/inra/lamb.h"
#include "models/inra/young_goat.h"

namespace zelk::inra::test {

// 70 kg (adult 75), 2.0 l of milk, day 28 of lactation, 20 weeks before lambing, litter gaining 0.5 kg.
inline EweInputs suckling_ewe() {
  EweInputs in;
  in.live_weight = 70, in.adult_weight = 75, in.milk_yield = 2.0, in.lactation_days = 28;
  in.weeks_to_lambing = 20, in.litter_gain = 0.5;
  return in;
}

// The same ewe 4 weeks before lambing, dry, grazing "0<-<5 km".
inline EweInputs ewe_before_lambing() {
  EweInputs in = suckling_ewe();
  in.milk_yield = 0, in.lactation_days = 0, in.litter_gain = 0, in.weeks_to_lambing = 4, in.distance = "0<-<5 km";
  return in;
}

// Alpine, 36 months, 60 kg, 3.0 kg of milk at 38/34, week 10, 2 pregnancies, 0.8 kg concentrate, CP 160.
inline DairyGoatInputs lactating_goat() {
  DairyGoatInputs in;
  in.age_months = 36, in.live_weight = 60, in.milk_yield = 3.0, in.lactation_week = 10, in.pregnancies = 2;
  in.concentrate = 0.8, in.ration_cp = 160;
  return in;
}

// Saanen, 30 months, 70 kg, dry, 120 days of gestation with 2 kids, 1 pregnancy so far.
inline DairyGoatInputs dry_saanen() {
  DairyGoatInputs in;
  in.breed = "Saanen", in.age_months = 30, in.live_weight = 70, in.gestation_days = 120, in.kids = 2;
  in.pregnancies = 1;
  return in;
}

// A male kid of 4 months, 20 kg, gaining 0.15 kg/day, adult weight 60.
inline YoungGoatInputs example_kid(const char* breed = "Alpine") {
  YoungGoatInputs in;
  in.age_months = 4, in.live_weight = 20, in.gain = 0.15, in.adult_weight = 60, in.breed = breed;
  return in;
}

}  // namespace zelk::inra::test
