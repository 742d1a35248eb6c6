// Number cells and rounding. Every number of a problem, a feed library or a report table is held as
// an 11-character right-aligned text; these functions round, normalise typed text into cells and read
// cells back.
#pragma once

namespace zelk {

// Half up with a 1e-10 tolerance for binary representation error (2.675 -> 2.68); a negative number
// never takes the increment and is therefore cut toward zero (-2.567 -> -2.56). The general rounding.
double MROUND(double n, int decimals);
// Half away from zero, without tolerance: the rounding inside the simplex iterations.
double MROUND2(double n, int decimals);

}  // namespace zelk
