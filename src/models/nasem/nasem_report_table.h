// The NASEM model's report tables: rows of ready-made text cells, one fixed width per column. A rule
// row joined without separators is as long as a data row joined with one blank between cells, because
// every rule cell after the first carries one extra underscore.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zelk::nasem {

using ReportRow = std::vector<std::string>;
using ReportTable = std::vector<ReportRow>;

namespace cell {

// The text padded with blanks on the right to `width`, cut to `width` when longer.
std::string label(std::string_view text, int width);
// The text centred in `width` (an odd blank on the right).
std::string centred(std::string_view text, int width);
// The text padded with blanks on the left to `width`.
std::string right(std::string_view text, int width);
// A number right-aligned in `width` with `decimals`; too wide, it loses decimals, never shows stars.
std::string number(double value, int width, int decimals);
std::string blank(int width);
// Underscores: `width` in the first cell of a row, `width` + 1 in every further cell.
std::string rule(int width, bool first);

}  // namespace cell

// A rule row over columns of these widths.
ReportRow rule_row(const std::vector<int>& widths);

}  // namespace zelk::nasem
