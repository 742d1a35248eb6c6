// Requirement rows that the animal models hand to the nutrient limits, and the cells they are made of.
//
// A row is {name padded to 15, unit padded to 11, fixed, lower, upper}; a cell is 11 blanks (no limit)
// or an 11-character number cell. Every model writes a value first at a field width and a number of
// decimals and then normalises that text with SDAYA, so its cells agree with typed ones. A value that
// does not fit its field loses decimals until it does: a cell never ends blank or full of asterisks
// for a number the model computed (several hundred g/day of fat in a 5-wide field, for instance).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/problem/active_problem.h"

namespace zelk {

// `value` rounded half up (ties away from zero) to `decimals` and right-aligned in `width`; when the
// text is wider than `width`, decimals are dropped one at a time, and a whole number wider than the
// field is written whole.
std::string fixed_width_number(double value, int width, int decimals);

// The number cell of a computed value: fixed_width_number(value, width, decimals) through
// SDAYA(…, cell_decimals).
std::string requirement_cell(double value, int width, int decimals, int cell_decimals = 3);

// A description value: fixed_width_number with its blanks removed.
std::string description_number(double value, int width, int decimals);

// One requirement row; an empty optional cell is 11 blanks.
CellRow requirement_row(std::string_view name, std::string_view unit, const std::optional<std::string>& fixed,
                        const std::optional<std::string>& lower, const std::optional<std::string>& upper);

// A kept input array (texts from the problem file) checked against its layout before a dialog refills
// its page from it. Each element is either one of a list's items (1-based item numbers as text), a flag
// ".T."/".F.", or free text (numbers). Anything else, or a wrong element count, means the page opens
// with its defaults: the reader returns nothing.
struct KeptElement {
  enum class Kind { Text, Flag, Item } kind = Kind::Text;
  int items = 0;              // for Kind::Item: the list's length
  bool may_be_empty = false;  // an element written only for some animals
};
std::optional<std::vector<std::string>> read_kept_array(const std::vector<std::string>& kept,
                                                        const std::vector<KeptElement>& layout);

}  // namespace zelk
