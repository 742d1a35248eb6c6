#include "solver/simplex_core.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/number_cells.h"
#include "solver/hard_programme_fixture.h"
#include "solver/lp_rows_fixture.h"
#include "solver/mix_lp_builder.h"
#include "solver/tight_problem_fixture.h"
#include "solver/simplex_check.h"
#include "support/recording_channel.h"
#include "support/row_name.h"
#include "support/test_env.h"

namespace zelk::test {
namespace {

struct Variant {
  const char* name;
  const SimplexTolerances* tolerances;
};
const Variant kVariants[] = {
    {"mix feed", &kMixFeedTolerances},
    {"ration", &kRationTolerances},
    {"INRA ration", &kInraRationTolerances},
};

constexpr double kCheckTolerance = 1e-7;

struct KnownAnswer {
  std::string name;
  LpProblem lp;
  SimplexStatus status;
  double objective = 0.0;
  std::vector<double> x = {};
  std::vector<double> shadow = {};  // empty: not pinned (a degenerate optimum)
};

void PrintTo(const KnownAnswer& k, std::ostream* os) { *os << k.name; }

std::vector<KnownAnswer> known_answers() {
  return {
      {"LowerAndUpperBind",
       make_lp({1, 2}, {{{1, 1}, kGe, 2}, {{1, 0}, kLe, 1}}),
       SimplexStatus::Optimal, 3.0, {1, 1}, {-2, 1}},
      // The old end-of-phase-2 test took a basic cost of 1.0 for a leftover artificial column.
      {"FeedPricedExactlyOne",
       make_lp({1.0, 3.0}, {{{1, 1}, kEq, 1}, {{1, 0}, kLe, 0.6}}),
       SimplexStatus::Optimal, 1.8, {0.6, 0.4}, {-3, 2}},
      // A negative lower limit (a cation-anion balance, say) once ended "unbounded".
      {"NegativeLowerLimit",
       make_lp({2, 1}, {{{1, 1}, kEq, 1}, {{1, -3}, kGe, -1}}),
       SimplexStatus::Optimal, 1.5, {0.5, 0.5}, {-1.75, -0.25}},
      {"NegativeFixedAndUpperLimits",
       make_lp({1, 1, 0.5}, {{{1, 1, 1}, kEq, 1}, {{1, -1, 0}, kEq, -0.2}, {{0, -1, 1}, kLe, -0.1}}),
       SimplexStatus::Optimal, 5.0 / 6.0, {7.0 / 30.0, 13.0 / 30.0, 1.0 / 3.0}, {}},
      {"OnlyUpperLimitsNoArtificial",
       make_lp({-1, -1}, {{{1, 0}, kLe, 1}, {{0, 1}, kLe, 2}}),
       SimplexStatus::Optimal, -3.0, {1, 2}, {1, 1}},
      {"DuplicateFixedRowStaysBasicAtZero",
       make_lp({2, 1}, {{{1, 1}, kEq, 1}, {{1, 1}, kEq, 1}, {{1, 0}, kGe, 0.3}}),
       SimplexStatus::Optimal, 1.3, {0.3, 0.7}, {}},
      {"Infeasible",
       make_lp({1, 1}, {{{1, 1}, kEq, 1}, {{1, 0}, kGe, 2}}),
       SimplexStatus::Infeasible},
      {"Unbounded",
       make_lp({-1, 0}, {{{1, -1}, kGe, 0}, {{0, 1}, kGe, 1}}),
       SimplexStatus::Unbounded},
      {"ZeroPriceFeedCostsNothing",
       make_lp({0.0, 2.0}, {{{1, 1}, kEq, 1}, {{1, 0}, kLe, 0.25}}),
       SimplexStatus::Optimal, 1.5, {0.25, 0.75}, {-2, 2}},
  };
}

class SimplexKnownAnswer : public ::testing::TestWithParam<KnownAnswer> {};

TEST_P(SimplexKnownAnswer, EveryVariantFindsTheAnswer) {
  const KnownAnswer& k = GetParam();
  for (const Variant& v : kVariants) {
    SCOPED_TRACE(v.name);
    const SimplexResult r = solve_lp(k.lp, *v.tolerances);
    ASSERT_EQ(r.status, k.status);
    const SimplexCheckReport check = check_result(k.lp, r, kCheckTolerance);
    EXPECT_TRUE(check.ok()) << check.text();
    if (k.status != SimplexStatus::Optimal) continue;
    EXPECT_NEAR(r.solution->objective, k.objective, 1e-9);
    for (std::size_t j = 0; j < k.x.size(); ++j) EXPECT_NEAR(r.solution->x[j], k.x[j], 1e-9) << "column " << j;
    for (std::size_t i = 0; i < k.shadow.size(); ++i) {
      EXPECT_NEAR(r.solution->shadow_price[i], k.shadow[i], 1e-9) << "row " << i;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Lps, SimplexKnownAnswer, ::testing::ValuesIn(known_answers()),
                         test::RowName());

// Programmes built to tie, where the tie's winner shows in the final basis.
struct TieCase {
  std::string name;
  LpProblem lp;
  std::vector<double> x;
  std::vector<bool> basic;
};

void PrintTo(const TieCase& t, std::ostream* os) { *os << t.name; }

std::vector<TieCase> tie_cases() {
  return {
      // Equal reduced costs -1, -1: the lower column, x1, enters and the optimum is x1 = 1.
      {"EqualReducedCostsLowestColumnEnters",
       make_lp({-1, -1}, {{{1, 1}, kLe, 1}}), {1, 0}, {true, false}},
      // Equal reduced costs behind a dearer first column: x2 enters, not x3.
      {"EqualReducedCostsPastACostlierColumn",
       make_lp({1, -1, -1}, {{{1, 1, 1}, kLe, 1}}), {0, 1, 0}, {false, true, false}},
      // x1 enters with ratio 1 on both rows; the slack of row 1 is the lower basic column and leaves.
      // The slack of row 2 stays basic at 0, so x2 then enters at 0 and ends basic.
      {"EqualRatiosLowestBasicColumnLeaves",
       make_lp({-2, -1}, {{{1, 0}, kLe, 1}, {{1, 1}, kLe, 1}}), {1, 0}, {true, true}},
      // x2 enters first and stands on row 2; then x3 ties on ratio 2 between the slack of row 1 and
      // x2 on the later row 2. x2 is the lower column and leaves, so it ends non-basic.
      {"EqualRatiosLowestBasicColumnLeavesFromALaterRow",
       make_lp({0, -3, -2}, {{{1, 0, 1}, kLe, 2}, {{0, 1, 0.5}, kLe, 1}}), {0, 0, 2}, {false, false, true}},
  };
}

class SimplexTies : public ::testing::TestWithParam<TieCase> {};

TEST_P(SimplexTies, EveryVariantBreaksTiesAlike) {
  const TieCase& t = GetParam();
  for (const Variant& v : kVariants) {
    SCOPED_TRACE(v.name);
    const SimplexResult r = solve_lp(t.lp, *v.tolerances);
    ASSERT_EQ(r.status, SimplexStatus::Optimal);
    for (std::size_t j = 0; j < t.x.size(); ++j) EXPECT_NEAR(r.solution->x[j], t.x[j], 1e-9) << "column " << j;
    EXPECT_EQ(r.solution->basic, t.basic);
  }
}

INSTANTIATE_TEST_SUITE_P(Lps, SimplexTies, ::testing::ValuesIn(tie_cases()),
                         test::RowName());

// Beale's programme cycles under the largest-coefficient rule: its optimum is -1/20 at x1 = 1/25, x3 = 1.
LpProblem beale() {
  return make_lp({-0.75, 150, -0.02, 6},
                 {{{0.25, -60, -0.04, 9}, kLe, 0}, {{0.5, -90, -0.02, 3}, kLe, 0}, {{0, 0, 1, 0}, kLe, 1}});
}

TEST(SimplexCore, CyclingProgrammeEndsWithinTheCap) {
  for (const Variant& v : kVariants) {
    SCOPED_TRACE(v.name);
    SimplexCore core(beale(), *v.tolerances);
    const SimplexResult r = core.solve();
    ASSERT_EQ(r.status, SimplexStatus::Optimal);
    EXPECT_LT(r.iterations, core.iteration_cap());
    // The ration roundings cut toward zero and drift by a few 1e-9 over the cycled exchanges.
    EXPECT_NEAR(r.solution->objective, -0.05, 1e-7);
    EXPECT_NEAR(r.solution->x[0], 0.04, 1e-7);
    EXPECT_NEAR(r.solution->x[2], 1.0, 1e-7);
    EXPECT_TRUE(check_result(beale(), r, kCheckTolerance).ok());
  }
}

// Without the rule on runs of degenerate steps, the basis that comes round again still turns on
// Bland's rule; and a cap too small for the programme ends in doubt, so the programme is settled in
// long double and the iterations end at the optimum from the settled basis.
TEST(SimplexCore, WithoutTheDegenerateRuleARepeatedBasisStillEndsTheCycle) {
  SimplexTolerances never_bland = kMixFeedTolerances;
  never_bland.min_degenerate_run = 1 << 30;
  never_bland.iterations_per_dimension = 0;
  never_bland.iteration_allowance = 500;
  const SimplexResult r = solve_lp(beale(), never_bland);
  ASSERT_EQ(r.status, SimplexStatus::Optimal);
  EXPECT_LT(r.iterations, 50u);
  EXPECT_NEAR(r.solution->objective, -0.05, 1e-7);

  never_bland.iteration_allowance = 4;
  SimplexCore alone(beale(), never_bland);
  const SimplexResult cut = alone.solve();
  EXPECT_EQ(cut.status, SimplexStatus::IterationLimit);
  EXPECT_EQ(cut.iterations, 4u);
  EXPECT_FALSE(cut.solution.has_value());
  EXPECT_FALSE(cut.unsolved_point.has_value());
  const SimplexResult capped = solve_lp(beale(), never_bland);
  ASSERT_EQ(capped.status, SimplexStatus::Optimal);
  EXPECT_GT(capped.iterations, 4u);
  EXPECT_NEAR(capped.solution->objective, -0.05, 1e-7);
}

TEST(SimplexCore, StopCallbackIsPolledEveryIteration) {
  SimplexTolerances never_bland = kMixFeedTolerances;
  never_bland.min_degenerate_run = 1 << 30;
  int polls = 0;
  SimplexControl control;
  control.stop_requested = [&] { return ++polls > 7; };
  const SimplexResult r = solve_lp(beale(), never_bland, control);
  EXPECT_EQ(r.status, SimplexStatus::Stopped);
  EXPECT_EQ(r.iterations, 7u);
  EXPECT_EQ(polls, 8);
  EXPECT_FALSE(r.solution.has_value());
  EXPECT_FALSE(r.unsolved_point.has_value());
}

TEST(SimplexCore, StopButtonOfTheProgressWindowEndsTheSolve) {
  SimplexTolerances never_bland = kMixFeedTolerances;
  never_bland.min_degenerate_run = 1 << 30;
  recorder().press_stop_after(3);
  auto window = user_channel().open_progress(WindowHandle{});
  window->show();
  SimplexControl control;
  control.progress = window.get();
  const SimplexResult r = solve_lp(beale(), never_bland, control);
  EXPECT_EQ(r.status, SimplexStatus::Stopped);
  EXPECT_EQ(window->count(), 3u);
  // The counter moves every second iteration (the tick runs on across solves, so allow one more).
  EXPECT_GE(r.iterations, 5u);
  EXPECT_LE(r.iterations, 6u);
}

// The settling step runs the same loop: Stop is heard there as in the rounded iterations, and a
// stop there ends the solve with nothing produced.
TEST(SimplexCore, StopIsHeardWhileAnEndInDoubtIsSettled) {
  const MixProgramme p = build_mix_programme(generate_edge_problem(5, TightVariant::Ration, MixShape{85, 79, 10, 4}));
  ASSERT_EQ(p.status, MixBuildStatus::Ok);
  SimplexCore alone(p.lp, kRationTolerances);
  const std::size_t rounded = alone.solve().iterations;
  std::size_t polls = 0;
  SimplexControl count;
  count.stop_requested = [&] { return ++polls == 0; };
  const SimplexResult whole = solve_lp(p.lp, kRationTolerances, count);
  ASSERT_TRUE(whole.settled);
  ASSERT_GT(polls, rounded + 1) << "the settling step polled";
  SimplexControl stop;
  std::size_t heard = 0;
  stop.stop_requested = [&] { return ++heard > rounded + 1; };
  const SimplexResult stopped = solve_lp(p.lp, kRationTolerances, stop);
  EXPECT_EQ(stopped.status, SimplexStatus::Stopped);
  EXPECT_EQ(heard, rounded + 2);
  EXPECT_FALSE(stopped.solution.has_value());
  EXPECT_FALSE(stopped.unsolved_point.has_value());
}

// A phase that stands still ends in doubt long before the cap, and the settling step decides it: this
// full-size edge ration went through 26,000 exchanges of phase 1 at one infeasibility, 15 s, before
// the cap ended it.
TEST(SimplexCore, AStalledPhaseIsSettledInsteadOfRunningToTheCap) {
  const MixProgramme p = build_mix_programme(generate_edge_problem(5, TightVariant::Ration, MixShape{85, 79, 10, 4}));
  ASSERT_EQ(p.status, MixBuildStatus::Ok);
  SimplexCore alone(p.lp, kRationTolerances);
  const SimplexResult rounded = alone.solve();
  EXPECT_EQ(rounded.status, SimplexStatus::IterationLimit);
  EXPECT_LT(rounded.iterations * 20, alone.iteration_cap());
  const SimplexResult whole = solve_lp(p.lp, kRationTolerances);
  EXPECT_EQ(whole.status, SimplexStatus::Infeasible);
  EXPECT_TRUE(whole.settled);
  EXPECT_EQ(glpk_end(solve_with_glpk(p.lp, true).status), SimplexStatus::Infeasible);
}

// An optimum in doubt whose settling from the rounded basis finds no verdict (its long double
// optimum broke a row) is settled from the starting basis: the rounded iterations' 420.707 is 15 %
// dearer than the exact optimum.
TEST(SimplexCore, AnUndecidedSettlingStartsAgainFromTheStartingBasis) {
  const MixProgramme p = build_mix_programme(generate_edge_problem(7757, TightVariant::Ration));
  ASSERT_EQ(p.status, MixBuildStatus::Ok);
  const SimplexResult r = solve_lp(p.lp, kRationTolerances);
  ASSERT_EQ(r.status, SimplexStatus::Optimal);
  EXPECT_TRUE(r.settled);
  const GlpkOutcome exact = solve_with_glpk(p.lp, true);
  EXPECT_NEAR(r.solution->objective, exact.objective, 1e-7 * exact.objective);
  EXPECT_TRUE(check_primal_feasible(p.lp, r.solution->x, 1e-7).ok());
}

// A settled optimum once came back with the prices of phase 1: every shadow price 0 or ±1 and unused
// feeds at a reduced cost of 0. Its prices are those of its own basis in phase 2; the figures were
// decided by GLPK's exact simplex, and only those that no other optimal basis shares are pinned.
enum class Price { ReducedCost, ShadowPrice };

struct SettledFigure {
  std::string name;
  LpProblem (*programme)();
  Price figure;
  std::size_t index;  // column for a reduced cost, row for a shadow price
  double exact;
};

void PrintTo(const SettledFigure& f, std::ostream* os) { *os << f.name; }

LpProblem edge_7757() { return build_mix_programme(generate_edge_problem(7757, TightVariant::Ration)).lp; }
LpProblem hard_file(const char* file) {
  return read_hex_programme((fixture("solver/hard") / (std::string(file) + ".txt")).string());
}
LpProblem scaled_20193() { return hard_file("scaled_20193"); }
LpProblem unbounded_80022() { return hard_file("unbounded_80022"); }

const SettledFigure kSettledFigures[] = {
    {"Edge7757Column4", edge_7757, Price::ReducedCost, 4, 19.50810918},
    {"Edge7757Column5", edge_7757, Price::ReducedCost, 5, 67.90163267},
    {"Edge7757Column9", edge_7757, Price::ReducedCost, 9, 9.995565524},
    {"Edge7757Column12", edge_7757, Price::ReducedCost, 12, 18.79331638},
    {"Edge7757Row0", edge_7757, Price::ShadowPrice, 0, -11.85050044},
    {"Edge7757Row2", edge_7757, Price::ShadowPrice, 2, -0.01565688727},
    {"Edge7757Row11", edge_7757, Price::ShadowPrice, 11, 13.47924236},
    {"Edge7757Row24", edge_7757, Price::ShadowPrice, 24, -16.70909738},
    {"Scaled20193Column3", scaled_20193, Price::ReducedCost, 3, 0.9872537890},
    {"Scaled20193Column17", scaled_20193, Price::ReducedCost, 17, 2.694475844},
    {"Scaled20193Row1", scaled_20193, Price::ShadowPrice, 1, -0.5528566580},
    {"Scaled20193Row7", scaled_20193, Price::ShadowPrice, 7, 867.4175510},
    {"Unbounded80022Column14", unbounded_80022, Price::ReducedCost, 14, 0.2688434219},
    {"Unbounded80022Column39", unbounded_80022, Price::ReducedCost, 39, 0.2794623220},
    {"Unbounded80022Row0", unbounded_80022, Price::ShadowPrice, 0, -18.38809742},
    {"Unbounded80022Row37", unbounded_80022, Price::ShadowPrice, 37, -1.102289055},
};

class SettledOptima : public ::testing::TestWithParam<SettledFigure> {};

TEST_P(SettledOptima, CarryThePricesOfTheirOwnBasis) {
  const SettledFigure& f = GetParam();
  const LpProblem lp = f.programme();
  const SimplexResult r = solve_lp(lp, kRationTolerances);
  ASSERT_EQ(r.status, SimplexStatus::Optimal);
  EXPECT_TRUE(r.settled) << "the programme no longer tries the settled path";
  const SimplexCheckReport check = check_optimal(lp, *r.solution, 1e-6);
  EXPECT_TRUE(check.ok()) << check.text();
  const double got = f.figure == Price::ReducedCost ? r.solution->reduced_cost.at(f.index)
                                                    : r.solution->shadow_price.at(f.index);
  EXPECT_NEAR(got, f.exact, 1e-7 * std::fabs(f.exact));
}

INSTANTIATE_TEST_SUITE_P(Lps, SettledOptima, ::testing::ValuesIn(kSettledFigures), test::RowName());

// Optima the rounded iterations find rightly are not solved again: on typical rations the basis
// holds every sign against the size of its row and its column's cost.
TEST(SimplexCore, TypicalRationOptimaAreNotSettled) {
  int optima = 0;
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    const MixProgramme p = build_mix_programme(typical_ration_problem(seed, MixShape{25, 20, 2, 2}));
    if (p.status != MixBuildStatus::Ok) continue;
    const SimplexResult r = solve_lp(p.lp, kRationTolerances);
    if (!r.optimal()) continue;
    ++optima;
    EXPECT_FALSE(r.settled) << "seed " << seed;
  }
  EXPECT_GE(optima, 30);
}

TEST(SimplexCore, InfeasibleEndExposesNoPhaseOneFigures) {
  const LpProblem lp = make_lp({5, 7}, {{{1, 1}, kEq, 1}, {{1, 0}, kGe, 2}});
  const SimplexResult r = solve_lp(lp, kMixFeedTolerances);
  ASSERT_EQ(r.status, SimplexStatus::Infeasible);
  EXPECT_FALSE(r.solution.has_value());
  ASSERT_TRUE(r.unsolved_point.has_value());
  EXPECT_FALSE(check_primal_feasible(lp, r.unsolved_point->x, 1e-9).ok());
}

TEST(SimplexCore, MalformedProgrammeFailsWithoutThrowing) {
  LpProblem lp = make_lp({1, 1}, {{{1, 1}, kGe, 1}});
  lp.matrix.pop_back();
  EXPECT_EQ(solve_lp(lp, kMixFeedTolerances).status, SimplexStatus::Failed);
  LpProblem nan_cost = make_lp({std::nan(""), 1}, {{{1, 1}, kGe, 1}});
  EXPECT_EQ(solve_lp(nan_cost, kMixFeedTolerances).status, SimplexStatus::Failed);
}

TEST(SimplexCore, EmptyProgrammeIsOptimalAtZero) {
  const LpProblem lp = make_lp({1, 2}, {});
  const SimplexResult r = solve_lp(lp, kMixFeedTolerances);
  ASSERT_EQ(r.status, SimplexStatus::Optimal);
  EXPECT_EQ(r.solution->objective, 0.0);
}

// The iteration's roundings are the program's MROUND2 and MROUND, only faster.
TEST(QuantityRounder, AgreesWithTheProgramRoundings) {
  const QuantityRounder rounder(kMixFeedTolerances);
  const double samples[] = {0.0, 1e-9, -1e-9, 5e-11, -5e-11, 0.12345678905, -0.12345678905, 2.675,
                            1.00000000005, -1.00000000005, 123456.7890123456, -3.3333333333333, 1e-10,
                            0.99999999995, -0.99999999995, 7.0 / 3.0, -7.0 / 3.0, 1e6 / 7.0,
                            // around 2^52 / 10^10, where the scaled value stops having a fraction
                            450359.96273704955, -450359.96273704965, 450359.9627370497, 3.0e7 / 7.0};
  std::vector<double> all;
  for (double v : samples) {
    for (double scale : {1.0, 1e-3, 1e3}) {
      const double x = v * scale;
      all.push_back(x);
      EXPECT_EQ(rounder.round(SimplexRounding::HalfAwayFromZero, x), MROUND2(x, 10)) << x;
      EXPECT_EQ(rounder.round(SimplexRounding::HalfUpCutNegative, x), MROUND(x, 10)) << x;
    }
  }
  // Whole arrays are rounded two at a time: every lane and the odd one at the end agree too.
  all.push_back(-2.675);
  ASSERT_EQ(all.size() % 2, 1u);
  for (const QuantityRule rule : {kRationTolerances.eta, kRationTolerances.reduced_cost, kMixFeedTolerances.eta}) {
    std::vector<double> rounded = all;
    rounder.round_all(rule, rounded.data(), rounded.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
      const double one = rule.rounding == SimplexRounding::HalfAwayFromZero ? MROUND2(all[i], 10) : MROUND(all[i], 10);
      EXPECT_EQ(rounded[i], rule.clean_zero && std::fabs(one) < 1e-9 ? 0.0 : one) << all[i];
      EXPECT_FALSE(std::signbit(rounded[i]) && rounded[i] == 0.0) << all[i];
    }
  }
  EXPECT_EQ(rounder.clean(1e-9), 1e-9);  // only magnitudes strictly below the tolerance vanish
  EXPECT_EQ(rounder.clean(-9.99e-10), 0.0);
}

}  // namespace
}  // namespace zelk::test
