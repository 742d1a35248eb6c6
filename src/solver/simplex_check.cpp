/*
 * Recomputes every check from the programme's own matrix, limits, row kinds and costs, taking the
 * reported figures only as input. check_result sorts a result by its status: an optimum goes to
 * check_optimal, which runs check_primal_feasible first and then the dual checks, so one report
 * collects faults of both kinds. Faults pile up rather than stopping at the first. Only a count
 * mismatch returns early, because the loops after it index by row and by column.
 */
#include "solver/simplex_check.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "solver/simplex_tolerances.h"

namespace zelk {
namespace {

double row_activity(const LpProblem& lp, std::size_t row, const std::vector<double>& x) {
  double s = 0.0;
  for (std::size_t j = 0; j < lp.num_columns; ++j) s += lp.at(row, j) * x[j];
  return s;
}

// The row's size at these values (simplex_tolerances.h), so a row of big coefficients gets a
// proportionate tolerance and a row of tiny ones is held to its own scale.
double row_scale(const LpProblem& lp, std::size_t row, const std::vector<double>& x) {
  // The largest single term |a_ij·x_j|, not their sum, goes to row_size along with the limit.
  double largest = 0.0;
  for (std::size_t j = 0; j < lp.num_columns; ++j) largest = std::max(largest, std::fabs(lp.at(row, j) * x[j]));
  return row_size(lp.rhs[row], largest);
}

void fault(SimplexCheckReport& report, const std::string& what, std::size_t index, double value) {
  std::ostringstream text;
  // A fault line reads, for example, "row broken by 3: -0.002".
  text << what << " " << index << ": " << value;
  report.faults.push_back(text.str());
}

}  // namespace

std::string SimplexCheckReport::text() const {
  std::string out;
  for (const std::string& f : faults) out += f + "\n";
  return out;
}

SimplexCheckReport check_primal_feasible(const LpProblem& lp, const std::vector<double>& x, double tolerance) {
  SimplexCheckReport report;
  if (x.size() != lp.num_columns) {
    report.faults.push_back("value count differs from the column count");
    return report;
  }
  for (std::size_t j = 0; j < x.size(); ++j) {
    // Column signs are tested against the tolerance as it stands, not scaled by any row.
    if (x[j] < -tolerance) fault(report, "negative value of column", j, x[j]);
  }
  for (std::size_t i = 0; i < lp.num_rows(); ++i) {
    const double level = row_activity(lp, i, x);
    const double tol = tolerance * row_scale(lp, i, x);
    const double gap = level - lp.rhs[i];
    // Example: a Lower row with limit 10, level 9.99 and tol 0.001 has a gap of -0.01 and breaks.
    // At a level of 10.5 it holds, since a surplus above a lower limit is allowed.
    const bool broken = (lp.kind[i] == LpRowKind::Fixed && std::fabs(gap) > tol) ||
                        (lp.kind[i] == LpRowKind::Lower && gap < -tol) ||
                        (lp.kind[i] == LpRowKind::Upper && gap > tol);
    if (broken) fault(report, "row broken by", i, gap);
  }
  return report;
}

SimplexCheckReport check_optimal(const LpProblem& lp, const SimplexSolution& solution, double tolerance) {
  SimplexCheckReport report = check_primal_feasible(lp, solution.x, tolerance);
  // Primal faults already found stay in the report returned here.
  if (solution.shadow_price.size() != lp.num_rows() || solution.reduced_cost.size() != lp.num_columns) {
    report.faults.push_back("shadow price or reduced cost count differs from the programme");
    return report;
  }
  const std::vector<double>& pi = solution.shadow_price;
  const std::vector<double>& x = solution.x;

  // Shadow-price signs: a lower limit can only hold the cost up (π <= 0), an upper one down (π >= 0).
  for (std::size_t i = 0; i < lp.num_rows(); ++i) {
    if (lp.kind[i] == LpRowKind::Lower && pi[i] > tolerance) fault(report, "lower row with shadow price", i, pi[i]);
    if (lp.kind[i] == LpRowKind::Upper && pi[i] < -tolerance) fault(report, "upper row with shadow price", i, pi[i]);
    // A row with slack must carry no price. For π = -3 and a gap of 2 the product -6 is a fault
    // unless tolerance times scale reaches 6.
    const double gap = row_activity(lp, i, x) - lp.rhs[i];
    // A price times a slack is a share of the objective, not of the row: at least 1 here.
    const double scale = std::max(1.0, row_scale(lp, i, x)) * std::max(1.0, std::fabs(pi[i]));
    if (std::fabs(pi[i] * gap) > tolerance * scale) fault(report, "slack row with shadow price, row", i, pi[i] * gap);
  }
  // Reduced costs recomputed from π: d_j = c_j + π·a_j >= 0, and 0 where the column is used.
  double price_scale = 1.0;
  for (double c : lp.cost) price_scale = std::max(price_scale, std::fabs(c));
  for (std::size_t j = 0; j < lp.num_columns; ++j) {
    double d = lp.cost[j];
    double scale = std::max(1.0, std::fabs(lp.cost[j]));
    for (std::size_t i = 0; i < lp.num_rows(); ++i) {
      d += pi[i] * lp.at(i, j);
      // The scale is the largest of |c_j| and each |π_i·a_ij|, so a sum that cancels large terms
      // is judged against those terms.
      scale = std::max(scale, std::fabs(pi[i] * lp.at(i, j)));
    }
    if (d < -tolerance * scale) fault(report, "negative reduced cost of column", j, d);
    // The fault shows the reported value minus the recomputed one.
    if (std::fabs(d - solution.reduced_cost[j]) > tolerance * scale) {
      fault(report, "reported reduced cost differs, column", j, solution.reduced_cost[j] - d);
    }
    // For |x_j| above 1 the bound grows with |x_j|, so this amounts to testing |d_j| against
    // tolerance times scale.
    if (std::fabs(x[j] * d) > tolerance * scale * std::max(1.0, std::fabs(x[j]))) {
      fault(report, "used column with reduced cost", j, x[j] * d);
    }
  }
  // Strong duality: c·x = b·y with y = -π.
  double primal = 0.0;
  double dual = 0.0;
  double scale = 1.0;
  for (std::size_t j = 0; j < lp.num_columns; ++j) {
    primal += lp.cost[j] * x[j];
    scale = std::max(scale, std::fabs(lp.cost[j] * x[j]));
  }
  for (std::size_t i = 0; i < lp.num_rows(); ++i) {
    // π is minus the dual y, hence the subtraction.
    dual -= pi[i] * lp.rhs[i];
    scale = std::max(scale, std::fabs(pi[i] * lp.rhs[i]));
  }
  if (std::fabs(primal - dual) > tolerance * scale) fault(report, "primal minus dual objective", 0, primal - dual);
  // The fault shows the reported objective minus c·x.
  if (std::fabs(primal - solution.objective) > tolerance * scale) {
    fault(report, "reported objective differs from c.x by", 0, solution.objective - primal);
  }
  return report;
}

SimplexCheckReport check_result(const LpProblem& lp, const SimplexResult& result, double tolerance) {
  SimplexCheckReport report;
  if (result.status == SimplexStatus::Optimal) {
    if (!result.solution) {
      report.faults.push_back("optimal result without a solution");
      return report;
    }
    // An optimum's report is check_optimal's alone; the status checks below apply only to the
    // other ends.
    return check_optimal(lp, *result.solution, tolerance);
  }
  if (result.solution) report.faults.push_back("a result that is not optimal carries a solution");
  const bool has_point = result.status == SimplexStatus::Infeasible || result.status == SimplexStatus::Unbounded;
  // Infeasible and unbounded ends must carry the last-basis point, and every other non-optimal end
  // must not.
  if (has_point != result.unsolved_point.has_value()) {
    report.faults.push_back("last-basis values present on the wrong kind of end");
  }
  // The 1e-9 here is fixed, not the caller's tolerance: a point that meets every row that closely
  // contradicts the infeasible verdict.
  if (result.status == SimplexStatus::Infeasible && result.unsolved_point &&
      check_primal_feasible(lp, result.unsolved_point->x, 1e-9).ok()) {
    report.faults.push_back("declared infeasible, yet the last basis meets every row");
  }
  return report;
}

}  // namespace zelk
