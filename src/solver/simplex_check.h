// Self-checks of a simplex result against its programme, computed from the programme's own data and
// not from the engine's work arrays: the values meet every row, the reduced costs and shadow prices
// have the signs an optimum needs, complementary slackness holds and the primal objective equals the
// dual one. The tests run them on every solve they make.
#pragma once

#include <string>
#include <vector>

#include "solver/lp_problem.h"
#include "solver/simplex_result.h"

namespace zelk {

struct SimplexCheckReport {
  std::vector<std::string> faults;  // empty when every check passed
  bool ok() const { return faults.empty(); }
  std::string text() const;
};

// Tolerances are relative: a row's level may miss its limit by the tolerance times the row's size
// (row_size in simplex_tolerances.h); prices and objectives compare as |a - b| <= tolerance · max(1,
// scale of the compared quantities).
SimplexCheckReport check_primal_feasible(const LpProblem& lp, const std::vector<double>& x, double tolerance);
// The checks of an optimal result: feasibility, dual signs, complementary slackness, objectives.
SimplexCheckReport check_optimal(const LpProblem& lp, const SimplexSolution& solution, double tolerance);
// Any result: an optimum must pass check_optimal; the other ends must not carry a solution.
SimplexCheckReport check_result(const LpProblem& lp, const SimplexResult& result, double tolerance);

}  // namespace zelk
