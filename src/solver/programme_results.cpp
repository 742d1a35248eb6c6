/*
 * Connects a built MixProgramme to the simplex core and to the active problem's cells.
 * solve_under_progress runs a solve or reuses the last one. last_point and the multiplier helpers
 * read what a solve gave. The read and write helpers move ratio and group data between problem
 * rows and MixInputs. One static LastSolve remembers the last programme whose solve came to an
 * end, so an unchanged programme with the same tolerances gets its earlier result back without a
 * progress window. Side vectors of problem-row indices carry results back to the rows they came
 * from.
 */
#include "solver/programme_results.h"

#include <cctype>
#include <chrono>
#include <ctime>

#include "core/messages.h"
#include "core/number_cells.h"
#include "core/problem/problem_text.h"
#include "solver/ky_optimizer_text.h"
#include "solver/result_cells.h"
#include "solver/simplex_core.h"

namespace zelk {

using namespace ky_text;

std::string limit_mark(const MixReportRow& row, bool optimal, double level, double limit, int decimals) {
  // An optimal solve never marks a row. Otherwise, level and limit both go through MROUND at the
  // shown decimals before they are compared.
  if (optimal) return kB7;
  const double l = MROUND(level, decimals);
  const double v = MROUND(limit, decimals);
  switch (row.kind) {
    // Fix marks any difference, Lower a level below the limit, Upper a level above it; None never
    // marks.
    case MixRowKind::Fix: return l != v ? kMark : kB7;
    case MixRowKind::Lower: return l < v ? kMark : kB7;
    case MixRowKind::Upper: return l > v ? kMark : kB7;
    case MixRowKind::None: break;
  }
  return kB7;
}

std::optional<double> row_multiplier(const MixProgramme&, const SimplexResult& result, const MixReportRow& row) {
  // There is no multiplier when the solve gave no solution, or when the row has no programme row
  // because it has no limit.
  if (!result.solution || !row.lp_row) return std::nullopt;
  return result.solution->shadow_price[*row.lp_row];
}

std::optional<double> unused_reduced_cost(const MixProgramme& programme, const SimplexResult& result,
                                          std::size_t column) {
  if (!result.solution) return std::nullopt;
  // Starts from the column's reduced cost and subtracts the multiplier of the feed's lower-0 row
  // (the one the builder adds), so the value does not include that row. The result goes through
  // MROUND2 with 10.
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
    // Each product goes through MROUND before it is added, and zero amounts or coefficients are
    // skipped.
    if (x[j] != 0.0 && a[j] != 0.0) s += MROUND(a[j] * factor * x[j], decimals);
  }
  return s;
}

void widen(CellRow& row, std::size_t width) {
  // Only ever grows the row, filling new cells with 11 blanks; a longer row is left as it is.
  if (row.size() < width) row.resize(width, kB11);
}

void write_differences(CellRow& row, std::size_t current, std::size_t previous, std::size_t diff_previous,
                       std::size_t saved, std::size_t diff_saved, bool has_saved) {
  const int count = active_problem().NCOZSAY;
  // There is nothing to compare when has_saved is false and NCOZSAY is below 2.
  if (!has_saved && count < 2) return;
  const double cur = result_value(row[current]);
  // Both cells are read back through result_value, so a leading "*" or blanks do not change the
  // difference.
  auto diff = [&](std::size_t other) { return difference_cell(cur, result_value(row[other])); };
  if (count >= 2) row[diff_previous] = diff(previous);
  if (has_saved) row[diff_saved] = diff(saved);
}

std::optional<double> cell_number(const CellRow& row, std::size_t column) {
  // A missing or blank cell becomes an empty optional, which the builder treats as no limit.
  if (column >= row.size() || problem_text::is_blank(row[column])) return std::nullopt;
  return problem_text::val(row[column]);
}

MixLimits limits_at(const CellRow& row, std::size_t first) {
  // The three limit cells sit side by side starting at first: fixed, lower, upper.
  return {cell_number(row, first), cell_number(row, first + 1), cell_number(row, first + 2)};
}

std::string at_or_empty(const std::vector<std::string>& list, std::size_t i) {
  return i < list.size() ? list[i] : std::string();
}

std::string joined_lines(std::initializer_list<std::string> lines) {
  std::string text;
  for (const std::string& line : lines) {
    // The newline goes only between lines, so the text has no trailing newline.
    if (!text.empty()) text += "\n";
    text += line;
  }
  return text;
}

std::string breached_limit(const MixProgramme& programme, const SimplexBreach& breach) {
  // A breach without a row means a column came out negative; an index out of range gives an empty
  // feed name.
  if (!breach.row) {
    const std::string feed = breach.index < programme.feed_names.size() ? programme.feed_names[breach.index] : "";
    return "the amount of " + problem_text::trim(feed) + " came out below zero";
  }
  // Each programme row belongs to exactly one report row. Its kind is lowercased for the sentence,
  // so "Lower" reads "lower".
  for (const MixReportRow& row : programme.rows) {
    if (row.lp_row && *row.lp_row == breach.index) {
      std::string kind = mix_row_kind_text(row.kind);
      for (char& c : kind) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      return "the " + kind + " limit of " + problem_text::trim(row.name) + " is not met";
    }
  }
  return "a limit is not met";
}

namespace {

// The last programme that came to an end and what it gave; the same programme gives the same result.
struct LastSolve {
  // An empty lp means nothing is remembered.
  std::optional<LpProblem> lp;
  SimplexTolerances tolerances{};
  SimplexResult result;
};

LastSolve& last_solve() {
  // One function-local static, created on first use and shared by every caller.
  static LastSolve last;
  return last;
}

}  // namespace

void forget_last_solve() { last_solve() = LastSolve{}; }

bool solve_under_progress(WindowHandle owner, const MixProgramme& programme, const SimplexTolerances& tolerances,
                          SimplexResult& result) {
  const LpProblem& lp = programme.lp;
  LastSolve& last = last_solve();
  // Reuse needs equal tolerances and a member-wise equal programme, every matrix entry included.
  if (last.lp && last.tolerances == tolerances && *last.lp == lp) {
    result = last.result;
  } else {
    std::unique_ptr<ProgressWindow> alert = user_channel().open_progress(owner);
    alert->show();
    SimplexControl control;
    control.progress = alert.get();
    result = solve_lp(lp, tolerances, control);
    alert->hide();
    alert.reset();
    // Only Optimal, Infeasible and Unbounded are remembered. Any other status clears the cache, so
    // the next call solves again.
    const bool came_to_an_end = result.status == SimplexStatus::Optimal ||
                                result.status == SimplexStatus::Infeasible ||
                                result.status == SimplexStatus::Unbounded;
    if (came_to_an_end) {
      last = LastSolve{lp, tolerances, result};
    } else {
      forget_last_solve();
    }
  }
  // Returns true when there is a result to show: Optimal, Infeasible, and Unbounded after its
  // message. Every other status returns false; the failures first beep and show an error.
  switch (result.status) {
    case SimplexStatus::Optimal:
    case SimplexStatus::Infeasible:
      return true;
    case SimplexStatus::Unbounded:
      MESS("Unbounded solution...");
      return true;
    case SimplexStatus::Stopped:
      return false;
    case SimplexStatus::IterationLimit:
      ERRBEEP();
      ERRMESS(owner, "No solution was found: the calculation reached its iteration limit...\r\n\r\n"
                     "Check the limits and possibilities...");
      return false;
    case SimplexStatus::NumericalFailure:
      ERRBEEP();
      ERRMESS(owner, "The solution could not be calculated exactly: in the amounts found, " +
                         (result.breach ? breached_limit(programme, *result.breach) : std::string("a limit is not met")) +
                         "...\r\n\r\nCheck the limits and possibilities...");
      return false;
    case SimplexStatus::Failed:
      ERRBEEP();
      ERRMESS(owner, "The solution could not be calculated...\r\n\r\nCheck the limits and possibilities...");
      return false;
  }
  return false;
}

void last_point(const SimplexResult& result, std::size_t columns, std::vector<double>& x, std::vector<bool>& basic) {
  x.assign(columns, 0.0);
  basic.assign(columns, false);
  const std::vector<double>* values = nullptr;
  const std::vector<bool>* in_basis = nullptr;
  // Uses the solution when there is one, otherwise the point where solving stopped; with neither,
  // every amount is 0 and no column is basic.
  if (result.solution) {
    values = &result.solution->x;
    in_basis = &result.solution->basic;
  } else if (result.unsolved_point) {
    values = &result.unsolved_point->x;
    in_basis = &result.unsolved_point->basic;
  }
  if (values == nullptr) return;
  // Only basic columns take their value; nonbasic ones stay at 0.
  for (std::size_t j = 0; j < columns && j < values->size() && j < in_basis->size(); ++j) {
    basic[j] = (*in_basis)[j];
    x[j] = basic[j] ? (*values)[j] : 0.0;
  }
}

std::vector<const SolveResultRow*> results_by_problem_row(const MixProgramme& programme, MixRowSection section,
                                                          const std::vector<std::size_t>& problem_rows,
                                                          const SolveResultList& results, std::size_t row_count) {
  // of_row[problem row] points to that row's result, or is nullptr when there is none.
  std::vector<const SolveResultRow*> of_row(row_count, nullptr);
  std::size_t k = 0;
  // Results are taken in the order of this section's report rows, split halves included. k
  // advances on every row, so a half uses up a result but is never mapped. With rows A, B,
  // A-upper, results 0 and 1 go to A and B and result 2 is skipped.
  for (std::size_t i = programme.nutrient_rows; i < programme.rows.size(); ++i) {
    const MixReportRow& row = programme.rows[i];
    if (row.section != section) continue;
    if (!row.upper_half && row.source < problem_rows.size() && k < results.size()) {
      of_row[problem_rows[row.source]] = &results[k];
    }
    ++k;
  }
  return of_row;
}

void read_ratios(const ActiveProblem& p, MixInputs& in, std::vector<std::size_t>& rows) {
  for (std::size_t i = 0; i < p.AAKTBMO.size(); ++i) {
    const CellRow& row = p.AAKTBMO[i];
    // A row with either name blank is skipped and adds nothing to rows, so rows[k] stays the
    // problem row of in.ratios[k].
    if (row.size() < 2 || problem_text::is_blank(row[ratio_col::BMONAME1]) ||
        problem_text::is_blank(row[ratio_col::BMONAME2])) {
      continue;
    }
    in.ratios.push_back({row[ratio_col::BMONAME1], row[ratio_col::BMONAME2], limits_at(row, ratio_col::BMOFIX)});
    rows.push_back(i);
  }
}

void read_groups(const ActiveProblem& p, const std::vector<std::size_t>& feed_rows, MixInputs& in,
                 std::vector<std::size_t>& rows) {
  // Without a membership matrix, no group is read at all.
  if (p.AAKTGMAT.empty()) return;
  for (std::size_t g = 0; g < p.AAKTGRP.size(); ++g) {
    const CellRow& row = p.AAKTGRP[g];
    if (row.empty() || problem_text::is_blank(row[group_col::YMGNAME])) continue;
    MixGroup group;
    group.name = at_or_empty(p.AAKTGRPADI, g);
    group.limits = limits_at(row, group_col::YMGFIX);
    // A group with no row in the matrix gets empty membership, which the builder reads as all
    // zeros.
    if (g < p.AAKTGMAT.size()) {
      for (std::size_t j : feed_rows) {
        // Membership follows the order of feed_rows: one entry per feed that is read.
        group.membership.push_back(j < p.AAKTGMAT[g].size() ? problem_text::val(p.AAKTGMAT[g][j]) : 0.0);
      }
    }
    in.groups.push_back(std::move(group));
    rows.push_back(g);
  }
}

void write_ratio_results(const MixProgramme& programme, const std::vector<std::size_t>& ratio_rows,
                         const SolveResultList& results) {
  if (results.empty()) return;
  namespace rc = ratio_col;
  ActiveProblem& p = active_problem();
  const std::vector<const SolveResultRow*> of_row =
      results_by_problem_row(programme, MixRowSection::Ratio, ratio_rows, results, p.AAKTBMO.size());
  // Every problem row is rewritten. A row without a result has its current-result and multiplier
  // cells blanked.
  for (std::size_t i = 0; i < p.AAKTBMO.size(); ++i) {
    CellRow& row = p.AAKTBMO[i];
    widen(row, rc::kWidth);
    if (of_row[i] == nullptr) {
      row[rc::BMOACOZUM] = kB11;
      row[rc::BMOSPRICE] = kB11;
      continue;
    }
    // With NCOZSAY at 2 or more, the current result moves to the previous-result column before it
    // is overwritten.
    if (p.NCOZSAY >= 2) row[rc::BMOOCOZUM] = row[rc::BMOACOZUM];
    row[rc::BMOACOZUM] = (*of_row[i])[0];
    row[rc::BMOSPRICE] = (*of_row[i])[1];
    write_differences(row, rc::BMOACOZUM, rc::BMOOCOZUM, rc::BMOCFARKI, rc::BMOKCOZUM, rc::BMOKCFARKI, LKCOZBMO);
  }
  // This is set whenever there were results, even if no row received one.
  p.LBMOCHG = true;
}

std::pair<std::string, std::string> report_stamp(const std::string& date, const std::string& time) {
  // A given date comes back with the given time unchanged; only an empty date reads the local
  // clock.
  if (!date.empty()) return {date, time};
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  // localtime_r fills the caller's own struct instead of a shared static one. The 16-byte buffers
  // hold "dd/mm/yyyy" and "HH:MM:SS" with room to spare.
  localtime_r(&now, &local);
  char day[16];
  char clock[16];
  std::strftime(day, sizeof day, "%d/%m/%Y", &local);
  std::strftime(clock, sizeof clock, "%H:%M:%S", &local);
  return {day, clock};
}

}  // namespace zelk
