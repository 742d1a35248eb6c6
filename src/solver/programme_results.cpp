#include "solver/programme_results.h"

#include "core/number_cells.h"
#include "solver/ky_optimizer_text.h"
#include "solver/result_cells.h"

namespace zelk {

using namespace ky_text;

std::string limit_mark(const MixReportRow& row, bool optimal, double level, double limit, int decimals) {
  if (optimal) return kB7;
  const double l = MROUND(level, decimals);
  const double v = MROUND(limit, decimals);
  switch (row.kind) {
    case MixRowKind::Fix: return l != v ? kMark : kB7;
    case MixRowKind::Lower: return l < v ? kMark : kB7;
    case MixRowKind::Upper: return l > v ? kMark : kB7;
    case MixRowKind::None: break;
  }
  return kB7;
}

std::optional<double> row_multiplier(const MixProgramme&, const SimplexResult& result, const MixReportRow& row) {
  if (!result.solution || !row.lp_row) return std::nullopt;
  return result.solution->shadow_price[*row.lp_row];
}

std::optional<double> unused_reduced_cost(const MixProgramme& programme, const SimplexResult& result,
                                          std::size_t column) {
  if (!result.solution) return std::nullopt;
  double d = result.solution->reduced_cost[column];
  for (const MixReportRow& row : programme.rows) {
    if (row.section == MixRowSection::Feed && row.source == column && row.kind == MixRowKind::Lower &&
        row.limit && *row.limit == 0.0 && row.lp_row) {
      d -= result.solution->shadow_price[*row.lp_row];
    }
  }
  return MROUND2(d, 10);
}

double level_sum(const std::vector<double>& a, const std::vector<double>& x, double factor, int decimals) {
  double s = 0.0;
  for (std::size_t j = 0; j < x.size() && j < a.size(); ++j) {
    if (x[j] != 0.0 && a[j] != 0.0) s += MROUND(a[j] * factor * x[j], decimals);
  }
  return s;
}

void widen(CellRow& row, std::size_t width) {
  if (row.size() < width) row.resize(width, kB11);
}

void write_differences(CellRow& row, std::size_t current, std::size_t previous, std::size_t diff_previous,
                       std::size_t saved, std::size_t diff_saved, bool has_saved) {
  const int count = active_problem().NCOZSAY;
  if (!has_saved && count < 2) return;
  const double cur = result_value(row[current]);
  auto diff = [&](std::size_t other) { return difference_cell(cur, result_value(row[other])); };
  if (count >= 2) row[diff_previous] = diff(previous);
  if (has_saved) row[diff_saved] = diff(saved);
}

}  // namespace zelk
