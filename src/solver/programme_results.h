// What every optimiser reads off a solved programme and how it writes a result into a problem row.
// The compound feed and the ration differ in their units and columns, not in these rules.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/problem/active_problem.h"
#include "platform/channel/user_channel.h"
#include "solver/mix_lp_builder.h"
#include "solver/simplex_result.h"
#include "solver/simplex_tolerances.h"
#include "solver/solver_globals.h"

namespace zelk {

// "      *" when the solve ended without an optimum and the level, rounded to `decimals`, breaks the
// row's limit of `limit`; seven blanks otherwise.
std::string limit_mark(const MixReportRow& row, bool optimal, double level, double limit, int decimals);

// The multiplier of a report row; none without an optimum or for a row without a limit.
std::optional<double> row_multiplier(const MixProgramme& programme, const SimplexResult& result,
                                     const MixReportRow& row);

// The reduced cost of an unused feed column against its own x >= 0 row; none without an optimum.
// With the feed basic at 0, or its artificial still basic, that row's multiplier holds the whole of
// what keeps the feed out and the column's reduced cost says 0: measured against the bound alone it
// is d_j - π(own row), the break-even figure.
std::optional<double> unused_reduced_cost(const MixProgramme& programme, const SimplexResult& result,
                                          std::size_t column);

// The sum over the columns where both are not 0 of a_j · factor · x_j, each term rounded half up to
// `decimals`.
double level_sum(const std::vector<double>& a, const std::vector<double>& x, double factor, int decimals);

// Pads a problem row with blank cells up to `width` cells.
void widen(CellRow& row, std::size_t width);

// Diff-I against the previous solution (from the second solve on) and Diff-II against the saved one
// (when there is one); each blank when both amounts are 0.
void write_differences(CellRow& row, std::size_t current, std::size_t previous, std::size_t diff_previous,
                       std::size_t saved, std::size_t diff_saved, bool has_saved);

// A number cell of a problem row: none when blank or missing.
std::optional<double> cell_number(const CellRow& row, std::size_t column);
// The fixed, lower and upper limits in the three cells from `first` on.
MixLimits limits_at(const CellRow& row, std::size_t first);
std::string at_or_empty(const std::vector<std::string>& list, std::size_t i);
// The lines joined by line feeds, as the program's multi-line boxes are written.
std::string joined_lines(std::initializer_list<std::string> lines);

// Solves the programme under the progress window. TRUE when the solve produces results (an optimum,
// or an infeasible or unbounded end, after the "Unbounded solution..." notice); FALSE when it was
// stopped (silently) or could not finish (after its error box, which names the limit an inexact
// end breaks).
// A programme equal to the last one that ended optimal, infeasible or unbounded, under the same
// tolerances, is not solved again: its result is taken as it was, without the progress window (the
// report command after a window solve of an unchanged problem).
bool solve_under_progress(WindowHandle owner, const MixProgramme& programme, const SimplexTolerances& tolerances,
                          SimplexResult& result);
// Forgets the last solved programme, so that the next solve runs in full.
void forget_last_solve();
// How a numerical failure's breach reads in its box: "the lower limit of CP is not met", "the amount
// of Barley came out below zero".
std::string breached_limit(const MixProgramme& programme, const SimplexBreach& breach);
// The values of the last basis per caller column (0.0 where not basic), optimal or not.
void last_point(const SimplexResult& result, std::size_t columns, std::vector<double>& x, std::vector<bool>& basic);

// For every row of a problem list (ratios or groups), its own result among `results`, which hold one
// entry per report row of `section` in order; null for a row that took part in no report row. The
// split-off upper halves belong to no problem row.
std::vector<const SolveResultRow*> results_by_problem_row(const MixProgramme& programme, MixRowSection section,
                                                          const std::vector<std::size_t>& problem_rows,
                                                          const SolveResultList& results, std::size_t row_count);

// The problem's ratio rows that name both nutrients, and its groups with a name (none without a
// membership matrix: they have nothing to limit), with the problem rows each came from. Membership
// is read over the problem's feed rows `feed_rows`, a missing cell as 0.0.
void read_ratios(const ActiveProblem& p, MixInputs& in, std::vector<std::size_t>& rows);
void read_groups(const ActiveProblem& p, const std::vector<std::size_t>& feed_rows, MixInputs& in,
                 std::vector<std::size_t>& rows);

// Writes the ratio results into the problem's ratio rows (value, shadow price, previous value and
// the differences); a row without a result of its own gets blank cells. Sets LBMOCHG.
void write_ratio_results(const MixProgramme& programme, const std::vector<std::size_t>& ratio_rows,
                         const SolveResultList& results);

// "dd/mm/yyyy" and "hh:mm:ss" of a report: the given ones, or the clock's when `date` is empty.
std::pair<std::string, std::string> report_stamp(const std::string& date, const std::string& time);

}  // namespace zelk
