// Number cells and rounding. Every number of a problem, a feed library or a report table is held as
// an 11-character right-aligned text; these functions round, normalise typed text into cells and read
// cells back.
//
// A cell: blanks on the left, then an optional "-", digits and at most one "." (a "0" stands before the
// point of a number below 1); never a plus sign, a group separator or an exponent. 11 blanks is an
// empty cell and reads as 0.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace zelk {

inline constexpr int kCellWidth = 11;

// Half up with a 1e-10 tolerance for binary representation error (2.675 -> 2.68); a negative number
// never takes the increment and is therefore cut toward zero (-2.567 -> -2.56). The general rounding.
double MROUND(double n, int decimals);
// Half away from zero, without tolerance: the rounding inside the simplex iterations.
double MROUND2(double n, int decimals);

// Reads a cell or any text back into a number: leading blanks are skipped, then the longest leading
// number (optional sign, digits, one point, digits) is read; no number gives 0. "1e5" reads as 1:
// cells never hold exponents.
double cell_value(std::string_view text);

// Writes a number as a cell of 11 characters with `decimals` decimals (0 to 4), rounded half away
// from zero on the number's shortest decimal form, so 2.675 shows as 2.68 and -2.675 as -2.68. When
// the number does not fit, fewer decimals are shown; when even its whole part does not fit, the cell
// is 11 asterisks (which read back as 0, so callers that can meet such numbers must check first).
std::string number_cell(double value, int decimals);

// Typed text to a cell of `decimals` decimals, sign kept, decimals padded or cut (never rounded).
// With 0 decimals a "." or "," followed by exactly three digits is a group separator ("1.200" is 1200);
// any other one is the decimal point and the fraction is cut ("12.5" is 12).
std::string SDAYA(std::string_view text, int decimals);
// Typed text cut to `decimals` decimals, rounded with MROUND and shown with `shown` decimals; SDAYA2
// drops every minus sign, SDAYA3 keeps the sign. Empty or digit-less text gives an empty cell.
std::string SDAYA2(std::string_view text, int decimals, int shown = 4);
std::string SDAYA3(std::string_view text, int decimals, int shown = 4);

// Keystroke filters of numeric fields: the text trimmed, keeping only "-.,0123456789" (CHGALPHA1, for
// fields that may be negative) or ".,0123456789" (CHGALPHA2). Several points or signs may remain;
// SDAYA cleans them up when the field is left.
std::string CHGALPHA1(std::string_view text);
std::string CHGALPHA2(std::string_view text);

// a / b, but 0 when either a or b is 0.
double RDIV(double a, double b);

// Raised by POWER for a zero base with a negative exponent, and for an even root (0 < y < 1 with
// 1/y even) of a negative base. The calculation in progress is abandoned; no value is returned.
class PowerError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// x to the power y: y = 0 gives 1, y = 1 gives x, a zero base gives 0 for y > 0, a negative base with
// 0 < y < 1 and odd 1/y gives the odd root (POWER(-32, 0.2) = -2). Throws PowerError (above).
double POWER(double x, double y);

// TRUE when |a - b|, rounded half up to `decimals` decimals, is below 10^-decimals.
bool FLOATEQUAL(double a, double b, int decimals);

}  // namespace zelk
