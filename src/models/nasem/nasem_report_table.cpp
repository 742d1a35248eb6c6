/*
 * Builds the fixed-width text cells of the report tables. Each helper pads, centres, right-aligns
 * or formats one value to a column width counted in characters. rule_row strings rule cells
 * together so that a row of underscores lines up with data rows joined by single blanks.
 */
#include "models/nasem/nasem_report_table.h"

#include "core/turkish_text.h"
#include "models/requirement_rows.h"

namespace zelk::nasem::cell {

// Widths count characters: a feed name may hold Turkish letters.
std::string label(std::string_view text, int width) { return utf8_pad_right(text, static_cast<std::size_t>(width)); }

std::string centred(std::string_view text, int width) {
  const std::size_t length = utf8_length(text);
  // A text as wide as the column or wider goes through label, which cuts it to the width.
  if (length >= static_cast<std::size_t>(width)) return label(text, width);
  // The spare width is halved and rounded down, and label fills the rest on the right: "Value" (5)
  // in 8 gives 1 blank before it and 2 after.
  const std::size_t left = (static_cast<std::size_t>(width) - length) / 2;
  return label(std::string(left, ' ') + std::string(text), width);
}

std::string right(std::string_view text, int width) { return utf8_pad_left(text, static_cast<std::size_t>(width)); }

std::string number(double value, int width, int decimals) { return fixed_width_number(value, width, decimals); }

std::string blank(int width) { return std::string(static_cast<std::size_t>(width), ' '); }

std::string rule(int width, bool first) { return std::string(static_cast<std::size_t>(width + (first ? 0 : 1)), '_'); }

}  // namespace zelk::nasem::cell

namespace zelk::nasem {

ReportRow rule_row(const std::vector<int>& widths) {
  ReportRow row;
  // Only column 0 gets the narrow rule, so widths {37, 8, 8} give 37, 9 and 9 underscores, 55 in
  // all, the same as 37 + 1 + 8 + 1 + 8.
  for (std::size_t i = 0; i < widths.size(); ++i) row.push_back(cell::rule(widths[i], i == 0));
  return row;
}

}  // namespace zelk::nasem
