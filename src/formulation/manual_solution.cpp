/*
 * Computes the manual-solution window's results from the amounts typed in the feed grid. MAN_HESAP
 * first refuses a grid with no amounts or no "DM" heading, then makes sure the three result rows
 * exist. write_intakes sets each in-stock feed's intake, and sum_fields totals the in-stock rows
 * field by field: amount, cost as price × amount, intake, and each nutrient as content × intake.
 * write_results writes those totals, the differences wherever a requirement is present, and
 * finally the ration's dry-matter percentage. set_manual_amount and toggle_manual_stock change the
 * inputs and clear LHESAPLANDI until the next MAN_HESAP.
 */
#include "formulation/manual_solution.h"

#include <algorithm>

#include "core/messages.h"
#include "core/number_cells.h"
#include "core/problem/problem_text.h"

namespace zelk {
namespace {

constexpr std::size_t kAmount = 2, kPrice = 3, kDmPercent = 4, kIntake = 5, kFirstNutrient = 6;
// Result rows are indexed from 0, unlike the 1-based fields.
constexpr std::size_t kResultsRow = 0, kRequirementsRow = 1, kDifferencesRow = 2;

// Field j (1-based) of a row; a missing field reads as blank.
std::string_view field(const CellRow& row, std::size_t j) {
  // The view points into the row's string and is valid only while that cell is unchanged.
  return j >= 1 && j <= row.size() ? std::string_view(row[j - 1]) : std::string_view();
}
double field_value(const CellRow& row, std::size_t j) { return cell_value(field(row, j)); }

void set_field(CellRow& row, std::size_t j, double value) {
  // A field beyond the row's end is ignored rather than added.
  if (j >= 1 && j <= row.size()) row[j - 1] = problem_text::str_num(MROUND(value, 4), kCellWidth, 4);
}

// Rows past the end of in_stock count as out of stock.
bool stocked(const ManualSolutionGrids& g, std::size_t i) { return i < g.in_stock.size() && g.in_stock[i]; }

void write_intakes(ManualSolutionGrids& g) {
  for (std::size_t i = 0; i < g.feed_rows.size(); ++i) {
    if (!stocked(g, i)) continue;  // an out-of-stock row keeps the intake of its last calculation
    CellRow& r = g.feed_rows[i];
    // DM % / 100 × amount: 88 % of 5 kg gives 4.4000.
    set_field(r, kIntake, field_value(r, kDmPercent) / 100.0 * field_value(r, kAmount));
  }
}

// Totals per field; the intake is read back from its cell so the sums use the four decimals shown.
std::vector<double> sum_fields(const ManualSolutionGrids& g, std::size_t width) {
  // One slot more than width so totals are indexed by the 1-based field number; slots 0, 1 and 4
  // stay 0.
  std::vector<double> total(width + 1, 0.0);
  for (std::size_t i = 0; i < g.feed_rows.size(); ++i) {
    if (!stocked(g, i)) continue;
    const CellRow& r = g.feed_rows[i];
    const double amount = field_value(r, kAmount), intake = field_value(r, kIntake);
    // Limited by the shorter of the result width and this row. Field 4 is never summed, since the
    // ration's DM % is derived in write_results.
    for (std::size_t j = kAmount; j <= std::min(width, r.size()); ++j) {
      if (j == kAmount) total[j] += amount;
      else if (j == kPrice) total[j] += field_value(r, kPrice) * amount;
      else if (j == kIntake) total[j] += intake;
      else if (j >= kFirstNutrient) total[j] += field_value(r, j) * intake;
    }
  }
  return total;
}

// d is the 1-based DM column found by heading; it is skipped in both loops, and field 4 is set
// last from the totals.
void write_results(ManualSolutionGrids& g, const std::vector<double>& total, std::size_t d) {
  CellRow& results = g.result_rows[kResultsRow];
  const std::size_t width = results.size();
  for (std::size_t j = kAmount; j <= width; ++j)
    if (j != d) set_field(results, j, j < total.size() ? total[j] : 0.0);
  for (std::size_t j = kDmPercent; j <= width; ++j) {
    if (j == d) continue;
    const std::string_view requirement = field(g.result_rows[kRequirementsRow], j);
    // Only fields with a requirement get a difference; the other difference cells keep what they
    // held.
    if (problem_text::trim(requirement).empty()) continue;
    // Supply minus requirement: 12.5 against 11 gives 1.5.
    set_field(g.result_rows[kDifferencesRow], j, field_value(results, j) - cell_value(requirement));
  }
  // The ration's dry matter comes from the totals, never from a sum of percentages.
  const double amount = field_value(results, kAmount), intake = field_value(results, kIntake);
  // Intake over amount: 18 kg dry matter in 24 kg as fed gives 75.
  set_field(results, kDmPercent, amount == 0.0 ? 0.0 : intake / amount * 100.0);
}

}  // namespace

// An empty grid also counts as having no amounts.
bool YMMIKSBOSMU(const RowList& feed_rows) {
  return std::all_of(feed_rows.begin(), feed_rows.end(),
                     [](const CellRow& r) { return problem_text::trim(field(r, kAmount)).empty(); });
}

int FINDKMONUM(const std::vector<std::string>& headings) {
  for (std::size_t i = 0; i < headings.size(); ++i)
    if (headings[i].starts_with("DM")) return static_cast<int>(i) + 1;
  return 0;
}

bool MAN_HESAP(WindowHandle owner, ManualSolutionGrids& grids) {
  if (YMMIKSBOSMU(grids.feed_rows)) {
    notice_box(owner, kNoAmountsCaption, kNoAmountsText);
    return false;
  }
  const int d = FINDKMONUM(grids.feed_headings);
  if (d == 0) {
    ERRMESS(owner, std::string(kNoDmColumnCaption), kNoDmColumnText);
    return false;
  }
  // Added rows are empty, and set_field writes nothing into a row without cells.
  if (grids.result_rows.size() < 3) grids.result_rows.resize(3);
  write_intakes(grids);
  const std::size_t width = grids.result_rows[kResultsRow].size();
  write_results(grids, sum_fields(grids, width), static_cast<std::size_t>(d));
  grids.LHESAPLANDI = true;
  return true;
}

void set_manual_amount(ManualSolutionGrids& grids, std::size_t row, std::string_view typed) {
  if (row >= grids.feed_rows.size() || grids.feed_rows[row].size() < kAmount) return;
  // Rows with fewer than two fields are left alone.
  grids.feed_rows[row][kAmount - 1] = SDAYA(typed, 3);
  grids.LHESAPLANDI = false;
}

void toggle_manual_stock(ManualSolutionGrids& grids, std::size_t row) {
  if (row >= grids.in_stock.size()) return;
  // An index beyond in_stock is ignored and leaves LHESAPLANDI as it was.
  grids.in_stock[row] = !grids.in_stock[row];
  grids.LHESAPLANDI = false;
}

}  // namespace zelk
