/*
 * Supports the nutrient-ratio rows of a problem: the format of typed limits, the nutrients offered
 * for a new ratio, the duplicate check and the creation of a blank row. fed_ratio computes the
 * ratio of the ration currently fed from the active problem's nutrient names (AAKTBMADI), matrix
 * (AAKTMAT) and fed amounts (AAKTYM). write_fed_ratios runs it for each row and writes the value
 * and its difference from the solution.
 */
#include "formulation/ratio_rules.h"

#include <algorithm>

#include "core/number_cells.h"
#include "core/problem/problem_text.h"
#include "core/turkish_text.h"
#include "solver/result_cells.h"

namespace zelk {
namespace {

using problem_text::is_blank;
using problem_text::trim;

std::string key_part(std::string_view name) { return TRUPPERQV(trim(name)); }

// Returns a reference to the shared blank cell for a short row, so callers never index past its
// end.
const std::string& cell_or_blank(const CellRow& row, std::size_t i) { return i < row.size() ? row[i] : kBlankCell; }

}  // namespace

CellFormatter ratio_cell_format(char problem_type) {
  // Type 'G' gets 3 decimals; every other type gets 4.
  return CellFormatter{CellFormat::Sdaya, problem_type == 'G' ? 3 : 4};
}

std::vector<std::string> ratio_candidates(const std::vector<std::string>& nutrient_names, char problem_type) {
  std::vector<std::string> out;
  out.reserve(nutrient_names.size());
  for (const std::string& name : nutrient_names) {
    // Only the exact trimmed name "WEIGHT" is dropped; all names come back trimmed.
    if (problem_type == 'K' && trim(name) == "WEIGHT") continue;
    out.push_back(trim(name));
  }
  return out;
}

bool ISBMOEXIST(const RowList& ratio_rows, std::string_view numerator, std::string_view denominator) {
  const std::string num = key_part(numerator);
  const std::string den = key_part(denominator);
  return std::any_of(ratio_rows.begin(), ratio_rows.end(), [&](const CellRow& row) {
    return key_part(cell_or_blank(row, ratio_col::BMONAME1)) == num &&
           key_part(cell_or_blank(row, ratio_col::BMONAME2)) == den;
  });
}

CellRow new_ratio_row(std::string_view numerator, std::string_view denominator, std::size_t width) {
  // The row is made wide enough for both name cells even when `width` is smaller, including 0.
  CellRow row(std::max<std::size_t>(width, ratio_col::BMONAME2 + 1), kBlankCell);
  row[ratio_col::BMONAME1] = problem_text::pad_right(trim(numerator), 15);
  row[ratio_col::BMONAME2] = problem_text::pad_right(trim(denominator), 15);
  return row;
}

double fed_ratio(const ActiveProblem& problem, std::string_view numerator, std::string_view denominator,
                 const FedRatioRounding& rounding) {
  const auto position = [&](std::string_view name) { return exact_position(problem.AAKTBMADI, trim(name)); };
  // DM is required because each term is weighted by the dry matter fed; without it the ratio is 0.
  const auto dm = position("DM");
  const auto num = position(numerator);
  const auto den = position(denominator);
  if (!dm || !num || !den) return 0.0;
  const auto matrix = [&](std::size_t row, std::size_t feed) {
    // A matrix cell outside the matrix counts as 0 instead of failing.
    if (row >= problem.AAKTMAT.size() || feed >= problem.AAKTMAT[row].size()) return 0.0;
    return cell_value(problem.AAKTMAT[row][feed]);
  };
  const auto rounded = [](double v, const std::optional<int>& decimals) {
    return decimals ? MROUND(v, *decimals) : v;
  };
  double num_sum = 0.0;
  double den_sum = 0.0;
  const std::size_t feeds = std::min(problem.AAKTYM.size(), problem.AAKTYMADI.size());
  for (std::size_t j = 0; j < feeds; ++j) {
    const std::string& fed = cell_or_blank(problem.AAKTYM[j], feed_col::g::YMMCOZUM);
    if (is_blank(fed)) continue;
    // With DM 88 and 10 kg fed, 88 / 100 x 10 gives 8.8 kg of dry matter; a numerator value of 20
    // then adds 176.
    const double dm_fed = matrix(*dm, j) / 100.0 * cell_value(fed);
    num_sum += rounded(matrix(*num, j) * dm_fed, rounding.numerator_term);
    den_sum += rounded(matrix(*den, j) * dm_fed, rounding.denominator_term);
  }
  // A denominator sum of 0 or below gives 0, which avoids dividing by zero.
  return den_sum > 0.0 ? MROUND(num_sum / den_sum, rounding.ratio) : 0.0;
}

void write_fed_ratios(RowList& ratio_rows, const ActiveProblem& problem, const FedRatioRounding& rounding) {
  for (CellRow& row : ratio_rows) {
    // Rows are widened so the written result and difference cells exist.
    if (row.size() < ratio_col::kWidth + 2) row.resize(ratio_col::kWidth + 2, kBlankCell);
    const double r = fed_ratio(problem, row[ratio_col::BMONAME1], row[ratio_col::BMONAME2], rounding);
    row[ratio_col::BMOMCOZUM] = number_cell(r, rounding.shown);
    // A marked solution ("*" first) reads 0 here on purpose: a ratio outside its limits gets no Diff-III.
    const double s = cell_value(row[ratio_col::BMOACOZUM]);
    // With a solution of 0.5 and a fed ratio of 0.4213, the cell gets 0.079 after rounding to 3
    // decimals.
    if (s != 0.0) row[ratio_col::BMOMCFARKI] = result_cell(s - r, 3);
  }
}

}  // namespace zelk
