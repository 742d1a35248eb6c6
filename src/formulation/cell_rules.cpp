/*
 * Applies the limit-cell rules to one typed value or one row at a time, working only on texts
 * handed in plus the active problem and the global solve state. limit_edit works out the outcome
 * of an edit without touching any cell or window. The caller stores the text and clears the
 * flagged cells, and announce then plays the tones and shows the box. The icon functions share one
 * gate, limit_icons_shown, before they compare a solution with the row's limits. GETAOFDECS and
 * ACTKMTDEGERI3 look rows up by exact name through exact_position.
 */
#include "formulation/cell_rules.h"

#include <cmath>

#include "core/messages.h"
#include "core/number_cells.h"
#include "core/problem/problem_text.h"
#include "solver/solver_globals.h"

namespace zelk {
namespace {

using problem_text::is_blank;
using problem_text::trim;

// Any cell holding more than blanks counts as set, so a cell reading "0" is still set.
bool is_set(const std::string& cell) { return !is_blank(cell); }

}  // namespace

std::string CellFormatter::operator()(std::string_view typed, int row_decimals) const {
  switch (format) {
    case CellFormat::Sdaya2: return SDAYA2(typed, decimals, decimals);
    case CellFormat::Sdaya3: return SDAYA3(typed, row_decimals, decimals);
    case CellFormat::Sdaya: return SDAYA(typed, decimals);
    case CellFormat::Rounded: {
      // Read as SDAYA2 reads it (four decimals kept), then rounded rather than cut.
      const std::string read = SDAYA2(typed, 4, 4);
      // A typed text that reads as blank gives the blank cell rather than a formatted zero.
      if (problem_text::is_blank(read)) return kBlankCell;
      return problem_text::str_num(MROUND(cell_value(read), decimals), kCellWidth, decimals);
    }
  }
  // Reached only for a format outside the four enumerators.
  return kBlankCell;
}

LimitEditOutcome limit_edit(LimitRole role, std::string_view typed, const LimitCells& row,
                            const CellFormatter& format, int row_decimals) {
  LimitEditOutcome out;
  const std::string c = trim(typed);
  // Clearing a cell is never checked against the row, so it never beeps.
  if (c.empty()) {
    out.text = kBlankCell;
    return out;
  }
  // The value that would be stored; the comparisons use it, so "12,5" counts as 12.5.
  std::string value = format(c, row_decimals);
  const double v = cell_value(value);
  // Example: lower 10 typed with upper 10 keeps 10 and clears the upper; lower 12 with upper 10
  // drops the 12; both sound one tone.
  if (role == LimitRole::Lower && is_set(row.upper) && v >= cell_value(row.upper)) {
    ++out.beeps;
    if (v == cell_value(row.upper)) {
      out.clear_upper = true;
    } else {
      value = kBlankCell;
    }
  }
  if (role == LimitRole::Upper && is_set(row.lower) && v <= cell_value(row.lower)) {
    ++out.beeps;
    if (v == cell_value(row.lower)) {
      out.clear_lower = true;
    } else {
      value = kBlankCell;
    }
  }
  // A value already dropped by a crossing is not counted again, so a crossing beside a fixed value
  // gives one tone and no box.
  if ((role == LimitRole::Lower || role == LimitRole::Upper) && is_set(row.fix) && !is_blank(value)) {
    ++out.beeps;
    out.fix_conflict = true;
    value = kBlankCell;
  }
  // Only limits that hold something are flagged, so the caller's clearing never touches blank
  // cells.
  if (role == LimitRole::Fix && !is_blank(value)) {
    out.clear_lower = is_set(row.lower);
    out.clear_upper = is_set(row.upper);
  }
  out.text = value;
  return out;
}

void announce(const LimitEditOutcome& outcome, WindowHandle owner) {
  // The tones sound before the box, which waits for the user.
  for (int i = 0; i < outcome.beeps; ++i) ERRBEEP();
  if (outcome.fix_conflict) notice_box(owner, "Warning...", kFixConflictText);
}

LimitIcon limit_state_icon(const LimitCells& row, double solution, bool single_precision) {
  // Both sides go through the same float conversion, so values that differ only beyond float
  // precision compare equal.
  auto num = [&](const std::string& cell) {
    const double v = cell_value(cell);
    return single_precision ? static_cast<double>(static_cast<float>(v)) : v;
  };
  const double s = single_precision ? static_cast<double>(static_cast<float>(solution)) : solution;
  auto meets = [&](const std::string& cell) { return std::fabs(s - num(cell)) == 0.0; };
  const bool lower = is_set(row.lower);
  const bool upper = is_set(row.upper);
  // A fixed value decides alone; the limits beside it are not looked at.
  if (is_set(row.fix)) return meets(row.fix) ? LimitIcon::ASOK : LimitIcon::None;
  if (lower && !upper) return meets(row.lower) ? LimitIcon::ASOK : LimitIcon::None;
  if (!lower && upper) return meets(row.upper) ? LimitIcon::YUKOK : LimitIcon::None;
  if (lower && upper) {
    if (meets(row.upper)) return LimitIcon::YUKOK;
    if (meets(row.lower)) return LimitIcon::ASOK;
  }
  return LimitIcon::None;
}

bool limit_icons_shown() { return active_problem().NCOZSAY > 0 && G_COZUM_DURUM == "E"; }

LimitIcon nutrient_limit_icon(const LimitCells& row, std::string_view solution_text) {
  if (!limit_icons_shown() || is_blank(solution_text)) return LimitIcon::None;
  return limit_state_icon(row, cell_value(solution_text), true);
}

LimitIcon feed_limit_icon(const LimitCells& row, std::string_view solution_text, std::string_view compared_text,
                          std::string_view max_price_text) {
  if (!limit_icons_shown()) return LimitIcon::None;
  // A feed outside the solution ignores its limits and shows ASOK whenever it has a positive max
  // price.
  if (is_blank(solution_text)) return cell_value(max_price_text) > 0.0 ? LimitIcon::ASOK : LimitIcon::None;
  return limit_state_icon(row, cell_value(compared_text), false);
}

std::vector<int> GETAOFDECS(const std::vector<std::string>& names, const std::vector<NutrientDecimals>& definitions) {
  // Every name starts at 4; definitions are applied in order, so a later duplicate abbreviation
  // overwrites an earlier one.
  std::vector<int> decimals(names.size(), 4);
  for (const NutrientDecimals& d : definitions) {
    // Only the first of duplicate names receives the decimals; the others keep 4.
    if (const auto n = exact_position(names, d.abbreviation)) decimals[*n] = d.decimals;
  }
  return decimals;
}

std::optional<std::size_t> exact_position(const std::vector<std::string>& names, std::string_view name) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) return i;
  }
  return std::nullopt;
}

double ACTKMTDEGERI3(const ActiveProblem& problem) {
  namespace nc = nutrient_col;
  const auto n = exact_position(problem.AAKTBMADI, "DMI");
  // Also guards a limit table shorter than its name list.
  if (!n || *n >= problem.AAKTBM.size()) return 0.0;
  const CellRow& row = problem.AAKTBM[*n];
  // Missing columns read as blank, that is as not set.
  auto cell = [&](int col) { return col < static_cast<int>(row.size()) ? row[col] : kBlankCell; };
  double value = 0.0;
  if (is_set(cell(nc::BMFIX))) value = cell_value(cell(nc::BMFIX));
  const bool lower = is_set(cell(nc::BMLLIMIT));
  const bool upper = is_set(cell(nc::BMULIMIT));
  // Example: fix blank, lower 20, upper blank gives 20; lower 20 and upper 24 give 22. A fix
  // reading "0" falls through to the limits.
  if (value == 0.0 && lower && !upper) value = cell_value(cell(nc::BMLLIMIT));
  if (value == 0.0 && lower && upper) value = (cell_value(cell(nc::BMLLIMIT)) + cell_value(cell(nc::BMULIMIT))) / 2.0;
  return value;
}

}  // namespace zelk
