// What the ration optimiser tests share: a fixture over a loaded ration, the grids' text of a multiplier,
// and a solve by the optimiser of either requirement system.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/problem/active_problem.h"
#include "core/problem/problem_text.h"
#include "formulation/grid_globals.h"
#include "gr_test_problem.h"
#include "solver/ration_optimizer.h"

namespace zelk::test {

// Every case starts from a fresh solve state with the ration `ration()` as the active problem.
template <RationSetup (*ration)()>
class LoadedRation : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_solve_state();
    load_ration(ration());
  }
  ActiveProblem& p() { return active_problem(); }
};

// What the grids show for a multiplier π: its value when positive, "< 0.000" below 0, "0.000" at 0.
inline void expect_shadow(const std::string& text, double pi, const std::string& what) {
  if (pi > 1e-6) {
    EXPECT_NEAR(problem_text::val(text), pi, 2e-3) << what << ": " << text;
  } else if (pi < -1e-6) {
    EXPECT_EQ(problem_text::trim(text), "< 0.000") << what;
  } else {
    EXPECT_EQ(problem_text::trim(text), "0.000") << what;
  }
}

// One solve of the active ration by the optimiser of `system`: GR_OPTIMIZER (1, NRC) or
// ZTMR_OPTIMIZER_INR (2, INRA).
inline std::unique_ptr<RationOptimizer> solve_ration(int system, bool to_grid, GrOptions options = {}) {
  if (system == 2) return std::make_unique<ZTMR_OPTIMIZER_INR>(WindowHandle{}, to_grid, std::move(options));
  return std::make_unique<GR_OPTIMIZER>(WindowHandle{}, to_grid, std::move(options));
}

}  // namespace zelk::test
