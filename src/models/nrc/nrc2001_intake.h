// What the NRC 2001 requirement model and the NRC 2001 ration evaluation share in the dry-matter
// intake, so that the two never disagree on it.
#pragma once

namespace zelk::nrc {

// The factor on a heifer's dry-matter intake at the ambient `temperature` (degrees C). Each band starts
// at its lower edge, so 35 degrees belongs to the hot band, where cooling at night keeps the intake at
// 0.9 instead of 0.65.
double dmi_temperature_factor(double temperature, bool night_cooling);

}  // namespace zelk::nrc
