/*
 * Two cubic polynomials of metabolisable energy; me = 2 gives 1.152 for maintenance and 0.5916 for
 * gain.
 */
#include "core/net_energy.h"

namespace zelk {

double net_energy_maintenance(double me) { return 1.37 * me - 0.138 * me * me + 0.0105 * me * me * me - 1.12; }

double net_energy_gain(double me) { return 1.42 * me - 0.174 * me * me + 0.0122 * me * me * me - 1.65; }

}  // namespace zelk
