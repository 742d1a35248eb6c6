/*
 * Finds the nutrient row named DMI and derives values from it: a DMI value read from the active
 * problem, a group limit as a percent of a DMI, and a lower and an upper limit built from a safety
 * margin. dmi_position does the lookup by trimmed name for both ACTKMTDEGERI and KMTEMNIPAYS, and
 * cell_at reads a column the row does not reach as 0. KMTEMNIPAYS edits the caller's rows in place
 * and reports each refusal through notice_box.
 */
#include "formulation/dmi_limits.h"

#include <algorithm>

#include "core/messages.h"
#include "core/number_cells.h"
#include "core/problem/problem_text.h"

namespace zelk {
namespace {

using problem_text::is_blank;
using problem_text::str_num;
using problem_text::trim;

// Returns the first position whose trimmed name is exactly "DMI", or -1; callers treat -1 as no
// DMI row.
int dmi_position(const std::vector<std::string>& names) {
  for (std::size_t j = 0; j < names.size(); ++j) {
    if (trim(names[j]) == "DMI") return static_cast<int>(j);
  }
  return -1;
}

// A column the row does not reach reads as 0, the same as a cell whose value is 0, so callers
// cannot tell the two apart.
double cell_at(const CellRow& row, int column) {
  return static_cast<std::size_t>(column) < row.size() ? cell_value(row[static_cast<std::size_t>(column)]) : 0.0;
}

}  // namespace

double ACTKMTDEGERI() {
  const ActiveProblem& p = active_problem();
  const int j = dmi_position(p.AAKTBMADI);
  // Also returns 0 when DMI is named at a position the nutrient rows do not reach.
  if (j < 0 || static_cast<std::size_t>(j) >= p.AAKTBM.size()) return 0.0;
  const CellRow& row = p.AAKTBM[static_cast<std::size_t>(j)];
  // The saved solution sits in another column in a ration row than in a compound-feed row.
  const int saved = p.is_ration() ? nutrient_col::g::BMKCOZUM : nutrient_col::k::BMKCOZUM;
  // The first non-zero of fixed value, lower limit and saved solution wins, and a cell holding 0
  // counts as empty. For example, fix 0 and lower 18.5 return 18.5 without the saved column being
  // read.
  for (int column : {nutrient_col::BMFIX, nutrient_col::BMLLIMIT, saved}) {
    if (const double v = cell_at(row, column); v != 0.0) return v;
  }
  // The solution column is read only when NCOZSAY is above 0.
  if (p.NCOZSAY > 0) return cell_at(row, nutrient_col::BMACOZUM);
  return 0.0;
}

GroupPercentValue group_percent_value(const std::string& rate_text, const std::string& dmi_text) {
  GroupPercentValue result;
  // The value is computed from the normalised rate, not from rate_text, so both cells agree. For
  // example, rate 12.5 and DMI 20 give MROUND(0.125 x 20, 3) = 2.5.
  result.rate = SDAYA(rate_text, 2);
  const double rate = cell_value(result.rate);
  // A negative rate is only flagged; its value is still computed and returned.
  result.negative = rate < 0.0;
  const double value = MROUND(rate / 100.0 * cell_value(dmi_text), 3);
  result.value = str_num(value, 11, 3);
  return result;
}

bool KMTEMNIPAYS(WindowHandle owner, RowList& rows, const std::vector<std::string>& names,
                 const std::string& evalue, int requirement_system, DmiMissingWording wording, int* dmi_row) {
  // A blank margin is refused before anything is looked up, so `rows` and `dmi_row` stay
  // untouched.
  if (is_blank(evalue)) {
    notice_box(owner, "Warning...", "No valid safety margin has been entered...");
    return false;
  }
  const double margin = cell_value(evalue);
  if (margin < 0.0) {
    notice_box(owner, "Warning...", kNegativeMarginText);
    return false;
  }
  // Turns the margin into a factor; for example, a margin of 10 gives f = 1.1.
  const double f = 1.0 + margin / 100.0;
  const int j = dmi_position(names);
  // A missing DMI row returns false without a message, unlike the other refusals.
  if (j < 0 || static_cast<std::size_t>(j) >= rows.size()) return false;
  // Written as soon as the row is found, even when the call later fails on a missing DMI value.
  if (dmi_row) *dmi_row = j;
  CellRow& row = rows[static_cast<std::size_t>(j)];
  // Widening first makes the three cells readable by index in a short row. The references below
  // stay valid because no later line resizes the row.
  row.resize(std::max<std::size_t>(row.size(), nutrient_col::BMULIMIT + 1), kBlankCell);
  const std::string& fixed = row[nutrient_col::BMFIX];
  const std::string& lower = row[nutrient_col::BMLLIMIT];
  const std::string& upper = row[nutrient_col::BMULIMIT];
  double d = 0.0;
  // The fixed value wins. Failing that, both limits give their mean, and a lower limit alone is
  // used only when requirement_system is 2. Any other case leaves d at 0.
  if (!is_blank(fixed)) {
    d = cell_value(fixed);
  } else if (!is_blank(lower) && !is_blank(upper)) {
    d = MROUND((cell_value(lower) + cell_value(upper)) / 2.0, 3);
  } else if (requirement_system == 2 && !is_blank(lower)) {
    d = cell_value(lower);
  }
  // A d of 0, whether unset or read as 0, counts as a missing DMI value.
  if (d == 0.0) {
    notice_box(owner, "Warning...",
               wording == DmiMissingWording::MustRun
                   ? "DMI value not available!\r\n\r\nFor this application, you must run a new nutrient estimation process."
                   : "DMI value not available!\r\n\r\nFor this application, you ran a new nutrient estimation process.");
    return false;
  }
  // Worked case: d 20 and margin 10 give upper MROUND(22, 3) = 22 and lower MROUND(20 / 1.1, 3) =
  // 18.182. The fixed value is blanked so the two limits take its place.
  row[nutrient_col::BMULIMIT] = str_num(MROUND(d * f, 3), 11, 3);
  row[nutrient_col::BMLLIMIT] = str_num(MROUND(d / f, 3), 11, 3);
  row[nutrient_col::BMFIX] = kBlankCell;
  return true;
}

}  // namespace zelk
