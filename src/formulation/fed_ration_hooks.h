// The calculations of the ration currently fed that the formulation windows run after a ration solve:
// the nutrient, ratio and group supply of the fed amounts and its cost. The slots start filled with the
// calculations of fed_ration.h; a test may empty or replace one, and an empty slot is skipped.
#pragma once

#include <functional>

namespace zelk {

struct FedRationHooks {
  std::function<void()> MC_BMHESABI;        // nutrient supply of the fed ration into AAKTBM cells 12, 13
  std::function<void()> MC_BMOHESABI;       // ratio values of the fed ration
  std::function<void()> MC_GRPHESABI;       // group totals of the fed ration
  std::function<void()> MC_MEVRASMALIYETI;  // cost of the fed ration into NMCOZUMMAL
};

FedRationHooks& fed_ration_hooks();

inline void run_hook(const std::function<void()>& hook) {
  if (hook) hook();
}

}  // namespace zelk
