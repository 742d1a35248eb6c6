// Ration problem files on the edge of what can be fed, opened as the shell opens them and solved by
// both ration optimisers: each must end as exact arithmetic does on the programme the file gives.
//  - dear_optimum.ZVD: a fixed DMI, a fixed TDN and a two-sided ratio at one value (coefficients
//    from 30 to 2,700) with three feeds fixed at 0. The iterations stopped at a basis 3.4 % dearer
//    than the optimum (316.843 for 306.523), its reduced costs clear of zero only by their rounding.
//  - infeasible_by_a_hair.ZVD: three equations (a mineral, NE_M and a ratio pinned at one value)
//    with the fourth feed fixed at 0 leave one ration, and it falls short of the IRON minimum by
//    3.6e-7. GLPK's exact simplex called it feasible (140.2328) because it takes each coefficient as
//    the simplest fraction within 1e-10; on the numbers as they are it is infeasible, as we say.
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
  const GlpkOutcome exact = solve_with_glpk(lp, true);
  ASSERT_EQ(glpk_end(exact.status), c.end);
  ASSERT_EQ(opt->status(), c.end);
  EXPECT_EQ(opt->LOPTI, c.end == SimplexStatus::Optimal);
  if (c.end != SimplexStatus::Optimal) return;
  const SimplexSolution& x = *s.result.solution;
  EXPECT_NEAR(x.objective, exact.objective, 1e-7 * exact.objective);
  const SimplexCheckReport rows = check_primal_feasible(lp, x.x, 1e-7);
  EXPECT_TRUE(rows.ok()) << rows.text();
  // The windows show the cost of the amounts reported.
  EXPECT_NEAR(active_problem().NCOZMALIYET, exact.objective, 5e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Files, BoundaryRationFile,
    ::testing::Values(BoundaryFile{"DearOptimumNrc", "dear_optimum.ZVD", 1, SimplexStatus::Optimal},
                      BoundaryFile{"DearOptimumInra", "dear_optimum.ZVD", 2, SimplexStatus::Optimal},
                      BoundaryFile{"InfeasibleByAHairNrc", "infeasible_by_a_hair.ZVD", 1, SimplexStatus::Infeasible},
                      BoundaryFile{"InfeasibleByAHairInra", "infeasible_by_a_hair.ZVD", 2, SimplexStatus::Infeasible}),
    test::RowName());

}  // namespace
}  // namespace zelk::test
