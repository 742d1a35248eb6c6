// Ration problem files on the edge of what can be fed, opened as the shell opens them and solved by
// both ration optimisers: each must end as exact arithmetic does on the programme the file gives.
// The NRC keys divide VIT-A, VIT-D, CP, RDP and RUP by their scale and round the quotient to 4
// decimals, the INRA keys only CP of these, so the two optimisers build different programmes from one
// file; the NRC verdicts below were decided in rational arithmetic from the file's decimal text, each
// with a certificate, the INRA ones by GLPK's exact simplex.
//  - dear_optimum.ZVD: a fixed DMI, a fixed TDN and a two-sided ratio at one value (coefficients
//    from 30 to 2,700) with three feeds fixed at 0. The iterations stopped at a basis 3.4 % dearer
//    than the optimum (316.843 for 306.523), its reduced costs clear of zero only by their rounding.
//  - infeasible_by_a_hair.ZVD: three equations (a mineral, NE_M and a ratio pinned at one value)
//    with the fourth feed fixed at 0 leave one ration, and it falls short of the IRON minimum by
//    3.6e-7. GLPK's exact simplex called it feasible (140.2328) because it takes each coefficient as
//    the simplest fraction within 1e-10; on the numbers as they are it is infeasible, as we say.
//  - slow_solve.ZVD: 80 feeds, 59 nutrients, 6 ratios and 2 groups, infeasible. The rounded
//    iterations say so in a few hundred steps; doubting that end cost seconds of wider arithmetic,
//    during which Stop went unheard.
//  - small_coefficient_row.ZVD: infeasible by a clear margin (still so with every limit moved 1e-6
//    outward), yet an "optimum" of 68.67 was reported: its amounts miss the equation NE_M, whose
//    coefficients are about 5e-6 and limit 4.5e-5, by 3e-10, nothing absolute but 6.7e-6 of the row.
#include <gtest/gtest.h>

#include <cmath>

#include "core/problem/active_problem.h"
#include "core/problem/problem_load.h"
#include "glpk_peer.h"
#include "platform/dbf/dbf_table.h"
#include "ration_test_support.h"
#include "solver/ration_optimizer_state.h"
#include "solver/simplex_check.h"
#include "support/row_name.h"
#include "support/test_env.h"

namespace zelk::test {
namespace {

struct BoundaryFile {
  const char* name;
  const char* file;
  int system;  // 1 NRC keys, 2 INRA keys
  SimplexStatus end;
  double optimum = 0.0;  // the exact optimum of the programme the optimiser builds, where it has one
  // GLPK's exact simplex confirms the verdict on that programme. Not on slow_solve: it takes one to
  // five minutes there on one core (it confirmed the INRA programme's verdict once, by hand).
  bool refereed = true;
};

void PrintTo(const BoundaryFile& c, std::ostream* os) { *os << c.name; }

class BoundaryRationFile : public ::testing::TestWithParam<BoundaryFile> {
 protected:
  void SetUp() override {
    reset_solve_state();
    active_problem().reset();
    DbfTable table;
    ASSERT_TRUE(table.open((fixture("problems") / GetParam().file).string()));
    ASSERT_EQ(AKTPRODIZOLUSTUR(WindowHandle{}, table).IRET, 1);
    ASSERT_TRUE(active_problem().is_ration());
  }
  void TearDown() override { active_problem().reset(); }
};

TEST_P(BoundaryRationFile, EndsAsExactArithmeticDoes) {
  const BoundaryFile& c = GetParam();
  const auto opt = solve_ration(c.system, true);
  ASSERT_EQ(opt->RESULT(), 1);
  const RationOptimizer::State& s = opt->state();
  const LpProblem& lp = s.programme.lp;
  if (c.refereed) {
    const GlpkOutcome exact = solve_with_glpk(lp, true);
    ASSERT_EQ(glpk_end(exact.status), c.end);
    if (c.end == SimplexStatus::Optimal) {
      EXPECT_NEAR(exact.objective, c.optimum, 1e-12 * c.optimum);
    }
  }
  ASSERT_EQ(opt->status(), c.end) << (s.result.optimal() ? "an optimum of " + std::to_string(s.result.solution->objective)
                                                           : std::string("no optimum"));
  EXPECT_EQ(opt->LOPTI, c.end == SimplexStatus::Optimal);
  if (c.end != SimplexStatus::Optimal) return;
  const SimplexSolution& x = *s.result.solution;
  // The iterations round to 10 decimals: a cost further off than a few hundred of their units is
  // another basis, or the right one evaluated badly.
  EXPECT_NEAR(x.objective, c.optimum, 5e-8);
  const SimplexCheckReport rows = check_primal_feasible(lp, x.x, 1e-7);
  EXPECT_TRUE(rows.ok()) << rows.text();
  // The windows show the cost of the amounts reported.
  EXPECT_NEAR(active_problem().NCOZMALIYET, c.optimum, 5e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Files, BoundaryRationFile,
    ::testing::Values(
        BoundaryFile{"DearOptimumNrc", "dear_optimum.ZVD", 1, SimplexStatus::Optimal, 306.523396421575},
        BoundaryFile{"DearOptimumInra", "dear_optimum.ZVD", 2, SimplexStatus::Optimal, 306.520897185008},
        BoundaryFile{"InfeasibleByAHairNrc", "infeasible_by_a_hair.ZVD", 1, SimplexStatus::Infeasible},
        BoundaryFile{"InfeasibleByAHairInra", "infeasible_by_a_hair.ZVD", 2, SimplexStatus::Infeasible},
        BoundaryFile{"SlowSolveNrc", "slow_solve.ZVD", 1, SimplexStatus::Infeasible, 0.0, false},
        BoundaryFile{"SlowSolveInra", "slow_solve.ZVD", 2, SimplexStatus::Infeasible, 0.0, false},
        BoundaryFile{"SmallCoefficientRowNrc", "small_coefficient_row.ZVD", 1, SimplexStatus::Infeasible},
        BoundaryFile{"SmallCoefficientRowInra", "small_coefficient_row.ZVD", 2, SimplexStatus::Infeasible}),
    test::RowName());

}  // namespace
}  // namespace zelk::test
