/*
 * Checks that check_optimal and check_result catch bad figures. Each parameterised case starts
 * from the known optimum of small_lp, spoils one figure, and expects the report to fail and to
 * name that fault in its text. A second case gives a non-optimal result that still carries a
 * solution and a feasible point.
 */
#include "solver/simplex_check.h"

#include <gtest/gtest.h>

#include "solver/lp_rows_fixture.h"
#include "solver/simplex_core.h"
#include "support/row_name.h"

namespace zelk::test {
namespace {

// min x1 + 2 x2, x1 + x2 >= 2, x1 <= 1: optimum x = (1, 1), π = (-2, 1).
LpProblem small_lp() { return make_lp({1, 2}, {{{1, 1}, kGe, 2}, {{1, 0}, kLe, 1}}); }

// The known optimum of small_lp, from which every spoil starts: cost 1·1 + 2·1 = 3, both columns
// basic, zero reduced costs.
SimplexSolution right_answer() {
  SimplexSolution s;
  s.objective = 3.0;
  s.x = {1, 1};
  s.basic = {true, true};
  s.reduced_cost = {0, 0};
  s.shadow_price = {-2, 1};
  return s;
}

// A name for the test listing, a function that spoils one figure, and a phrase the report text
// must contain.
struct Spoil {
  std::string name;
  void (*spoil)(SimplexSolution&);
  std::string fault;
};

void PrintTo(const Spoil& s, std::ostream* os) { *os << s.name; }

class SimplexCheckFinds : public ::testing::TestWithParam<Spoil> {};

TEST_P(SimplexCheckFinds, TheSpoiltFigure) {
  SimplexSolution s = right_answer();
  // The unspoilt answer must pass first, so any failure after the spoil comes from the spoil
  // alone.
  ASSERT_TRUE(check_optimal(small_lp(), s, 1e-9).ok());
  GetParam().spoil(s);
  const SimplexCheckReport report = check_optimal(small_lp(), s, 1e-9);
  ASSERT_FALSE(report.ok());
  EXPECT_NE(report.text().find(GetParam().fault), std::string::npos) << report.text();
}

// For example, x = (1, 0.5) gives x1 + x2 = 1.5 < 2, which breaks the first row.
INSTANTIATE_TEST_SUITE_P(
    Faults, SimplexCheckFinds,
    ::testing::Values(
        Spoil{"BrokenRow", [](SimplexSolution& s) { s.x = {1, 0.5}; }, "row broken"},
        Spoil{"NegativeAmount", [](SimplexSolution& s) { s.x = {-1, 3}; }, "negative value"},
        Spoil{"WrongSignOnLowerRow", [](SimplexSolution& s) { s.shadow_price = {2, 1}; }, "lower row"},
        Spoil{"DualObjectiveOff", [](SimplexSolution& s) { s.shadow_price = {-1, 0}; }, "primal minus dual"},
        Spoil{"ObjectiveMisreported", [](SimplexSolution& s) { s.objective = 2.0; }, "reported objective"},
        Spoil{"ReducedCostMisreported", [](SimplexSolution& s) { s.reduced_cost = {0, 0.5}; }, "reported reduced"}),
    test::RowName());

TEST(SimplexCheck, ResultsThatAreNotOptimalMustNotCarryASolution) {
  SimplexResult r;
  r.status = SimplexStatus::Infeasible;
  r.solution = right_answer();
  // The point (1, 1) meets both rows, so the report must also flag the Infeasible status.
  r.unsolved_point = UnsolvedPoint{{1, 1}, {true, true}};
  const SimplexCheckReport report = check_result(small_lp(), r, 1e-9);
  EXPECT_NE(report.text().find("carries a solution"), std::string::npos);
  // An "infeasible" end whose point meets every row is itself a fault.
  EXPECT_NE(report.text().find("meets every row"), std::string::npos);
}

}  // namespace
}  // namespace zelk::test
