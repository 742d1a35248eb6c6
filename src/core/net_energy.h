// Net energy of a feed or a diet from its metabolisable energy (Mcal/kg DM), by Garrett's equations
// as the NRC models give them: the library's estimates, the solved feed's transfer and the
// requirement and evaluation models all take them from here.
#pragma once

namespace zelk {

double net_energy_maintenance(double me);
double net_energy_gain(double me);

}  // namespace zelk
