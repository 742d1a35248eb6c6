/*
 * Builds the rows of the solution viewers from the active problem's tables. AAKTMAT is indexed
 * [nutrient][feed], and both lists look their row up by exact name. feed_content_rows walks every
 * nutrient for one feed and fills both bases. contribution_rows walks every feed and sets its
 * solution amount times its matrix value against the nutrient's total. ModelChoice keeps the
 * ticked box until ok or cancel writes ISTYPE.
 */
#include "formulation/content_viewers.h"

#include "core/number_cells.h"
#include "core/problem/problem_text.h"
#include "formulation/cell_rules.h"
#include "solver/result_cells.h"

namespace zelk {
namespace {

using problem_text::pad_right;
using problem_text::str_num;
using problem_text::trim;

std::string matrix_cell(const ActiveProblem& p, std::optional<std::size_t> nutrient, std::optional<std::size_t> feed) {
  // Unknown names and short rows give an empty text instead of an out-of-range read.
  if (!nutrient || !feed || *nutrient >= p.AAKTMAT.size() || *feed >= p.AAKTMAT[*nutrient].size()) return {};
  return p.AAKTMAT[*nutrient][*feed];
}

std::string number2(std::size_t n) { return str_num(static_cast<double>(n), 2, 0); }
std::string zero4() { return str_num(0.0, 11, 4); }

std::string replace_all(std::string text, std::string_view from, std::string_view to) {
  // The search resumes after the inserted text, so text inserted by a replacement is never scanned
  // again: "DayDay" becomes "KgKg".
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

}  // namespace

std::vector<FeedContentRow> feed_content_rows(std::string_view feed_name, const ActiveProblem& p) {
  const auto f = exact_position(p.AAKTYMADI, feed_name);
  const auto d = exact_position(p.AAKTBMADI, "DM");
  const double dm = problem_text::val(matrix_cell(p, d, f));
  const bool ration = p.is_ration();
  std::vector<FeedContentRow> rows;
  for (std::size_t i = 0; i < p.AAKTBMADI.size(); ++i) {
    const std::string& name = p.AAKTBMADI[i];
    // The intake row is skipped before numbering, which counts kept rows, so the numbers stay
    // consecutive.
    if (name == (ration ? "DMI" : "WEIGHT")) continue;
    const std::string cell = matrix_cell(p, i, f);
    const double value = problem_text::val(cell);
    double converted = 0.0;
    if (name == "DM") {
      converted = dm;
    } else if (dm > 0.0) {
      // Example: a ration value of 20 with DM 88 gives 17.6 air-dry; a compound value of 17.6 with
      // DM 88 gives 20. A feed without DM shows zero.
      converted = ration ? MROUND(value * dm / 100.0, 4) : value / (dm / 100.0);
    }
    const std::string stored = problem_text::is_blank(cell) ? zero4() : cell;
    const std::string other = converted == 0.0 ? zero4() : result_cell(converted, 4);
    std::string unit = i < p.AAKTBMBIRIM.size() ? p.AAKTBMBIRIM[i] : std::string();
    if (ration) unit = replace_all(unit, "Day", "Kg");
    FeedContentRow row{number2(rows.size() + 1), pad_right(name, 15), pad_right(unit, 11), "", ""};
    // A ration's stored values are dry-matter, so they go to the last column and the converted
    // ones to the air-dry column.
    row[3] = ration ? other : stored;
    row[4] = ration ? stored : other;
    rows.push_back(row);
  }
  return rows;
}

std::vector<ContributionRow> contribution_rows(std::string_view nutrient_name, std::string_view solution_text,
                                               const ActiveProblem& p) {
  // Asterisks are dropped before the level is read.
  std::string level;
  for (char c : solution_text) {
    if (c != '*') level += c;
  }
  if (trim(level).empty()) return {};
  const double total = problem_text::val(trim(level));
  const auto b = exact_position(p.AAKTBMADI, trim(nutrient_name));
  std::vector<ContributionRow> rows;
  for (std::size_t i = 0; i < p.AAKTYM.size(); ++i) {
    const CellRow& feed = p.AAKTYM[i];
    const std::string stored = feed.size() > feed_col::YMACOZUM ? feed[feed_col::YMACOZUM] : std::string();
    std::string amount;
    for (char c : trim(stored)) {
      if (c != '*') amount += c;
    }
    // Feeds outside the solution are skipped but keep their own row number in the No column.
    if (amount.empty()) continue;
    double contribution = problem_text::val(matrix_cell(p, b, i)) * problem_text::val(amount);
    // Example: matrix 20 times amount 50 gives 10 for a compound feed; against a total of 16 that
    // is a share of 62.50.
    if (!p.is_ration()) contribution /= 100.0;
    // A total of 0 gives shares of 0 rather than dividing by zero.
    const double share = total == 0.0 ? 0.0 : MROUND(contribution / total * 100.0, 2);
    rows.push_back({number2(i + 1), feed.empty() ? std::string() : feed[feed_col::YMNAME], stored, str_num(share, 8, 2)});
  }
  return rows;
}

void ModelChoice::click(int box) { ticked_ = ticked_ == box ? 0 : box; }

int ModelChoice::ok() {
  // OK with no box ticked keeps the earlier ISTYPE.
  if (ticked_ != 0) ISTYPE = ticked_;
  return ISTYPE;
}

int ModelChoice::cancel() {
  ISTYPE = 0;
  return ISTYPE;
}

}  // namespace zelk
