// The cells of solve results, written one way for every optimiser and every window that shows them:
// levels, amounts and differences are rounded half away from zero (so -0.0456 shows as -0.046, never
// cut toward zero), and a result text is read with its "*" mark ignored.
#pragma once

#include <string>
#include <string_view>

namespace zelk {

// The number of a result text: "*" marks and blanks ignored, empty reads 0.
double result_value(std::string_view text);
// A result as an 11-character cell with `decimals` decimals, rounded half away from zero.
std::string result_cell(double value, int decimals);
// The difference of a result to another one (previous, saved): 11 blanks when both are 0, otherwise
// current - other with 3 decimals.
std::string difference_cell(double current, double other);

}  // namespace zelk
