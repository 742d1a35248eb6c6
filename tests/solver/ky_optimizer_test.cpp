#include "solver/ky_optimizer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "formulation/grid_globals.h"
#include "core/number_cells.h"
#include "glpk_peer.h"
#include "ky_test_problem.h"
#include "support/recording_channel.h"

namespace zelk::test {
namespace {

namespace fc = feed_col;
namespace nc = nutrient_col;
using problem_text::trim;
using problem_text::val;

class KyOptimizer : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_solve_state();
    load_compound_feed();
  }
  ActiveProblem& p() { return active_problem(); }
};

// What the grids show for a multiplier π: its value when positive, "< 0.0000" below 0.
void expect_shadow(const std::string& text, double pi, const std::string& what) {
  if (pi > 1e-7) {
    EXPECT_NEAR(val(text), pi, 1e-4) << what << ": " << text;
  } else if (pi < -1e-7) {
    EXPECT_EQ(trim(text), "< 0.0000") << what;
  } else {
    EXPECT_EQ(trim(text), "0.0000") << what;
  }
}

double level(const std::vector<double>& coefficients, const std::vector<double>& x) {
  double s = 0.0;
  for (std::size_t j = 0; j < x.size(); ++j) s += coefficients[j] * x[j];
  return s;
}

TEST_F(KyOptimizer, SolvesTheExampleAsGlpkDoes) {
  make_solvable();
  const KY_OPTIMIZER opt(WindowHandle{}, true);
  ASSERT_EQ(opt.RESULT(), 1);
  ASSERT_TRUE(opt.LOPTI);

  const LpProblem lp = solvable_lp();
  const GlpkOutcome g = solve_with_glpk(lp);
  ASSERT_EQ(g.status, GLP_OPT);
  EXPECT_NEAR(p().NCOZMALIYET, g.objective, 0.0005);
  EXPECT_NEAR(NCOZTOPLAM, 100.0, 0.0005);

  // Amounts, and for every unused feed the price at which it would enter: its price less its
  // reduced cost against the bound x >= 0 (GLPK's column dual).
  bool some_unused = false;
  for (std::size_t j = 0; j < 5; ++j) {
    const CellRow& row = p().AAKTYM[j];
    if (g.x[j] > 1e-9) {
      EXPECT_NEAR(val(row[fc::YMACOZUM]), g.x[j] * 100.0, 0.0006) << j;
      EXPECT_EQ(row[fc::k::YMAZFIAT], kBlankCell) << j;
    } else {
      some_unused = true;
      EXPECT_EQ(val(row[fc::YMACOZUM]), 0.0) << j;
      EXPECT_NEAR(val(row[fc::k::YMAZFIAT]), kPrices[j] - std::fabs(g.column_dual[j]), 0.0006) << j;
    }
  }
  EXPECT_TRUE(some_unused) << "the example should leave a feed out";

  // Levels of the nutrients and of the ratio and group.
  auto row_of = [&](int r) {
    return std::vector<double>(lp.matrix.begin() + r * 5, lp.matrix.begin() + (r + 1) * 5);
  };
  EXPECT_NEAR(val(p().AAKTBM[0][nc::BMACOZUM]), level(row_of(kWeight), g.x), 1e-4);
  EXPECT_NEAR(val(p().AAKTBM[1][nc::BMACOZUM]), level(row_of(kCpLow), g.x), 1e-4);
  EXPECT_NEAR(val(p().AAKTBM[2][nc::BMACOZUM]), level(row_of(kCalcium), g.x), 1e-4);
  const double ratio = level(row_of(kCalcium), g.x) / level(row_of(kCpLow), g.x);
  EXPECT_NEAR(val(p().AAKTBMO[0][ratio_col::BMOACOZUM]), ratio, 1e-4);
  EXPECT_NEAR(val(p().AAKTGRP[0][group_col::YMGACOZUM]), (g.x[0] + g.x[1]) * 100.0, 0.0006);

  // Shadow prices: ours are π = -y of GLPK. CP's upper half has no row of its own in the problem;
  // it is the fourth nutrient entry of the result array.
  expect_shadow(p().AAKTBM[0][nc::BMSPRICE], -g.row_dual[kWeight], "WEIGHT");
  expect_shadow(p().AAKTBM[1][nc::BMSPRICE], -g.row_dual[kCpLow], "CP lower");
  expect_shadow(p().AAKTBM[2][nc::BMSPRICE], -g.row_dual[kCalcium], "CALCIUM");
  ASSERT_EQ(GA_BM_COZUM.size(), 4u);
  expect_shadow(GA_BM_COZUM[3][1], -g.row_dual[kCpHigh], "CP upper");
  expect_shadow(p().AAKTBMO[0][ratio_col::BMOSPRICE], -g.row_dual[kRatio], "CALCIUM/CP");
  expect_shadow(p().AAKTGRP[0][group_col::k::YMGGFIAT], -g.row_dual[kCereals], "Tahıllar");
  EXPECT_EQ(p().AAKTGRP[1][group_col::k::YMGGFIAT], kBlankCell) << "a group without limit has no price";

  // The arrays the formulation windows read, and the composition of the mix.
  EXPECT_EQ(GA_YM_COZUM.size(), 5u);
  EXPECT_EQ(GA_BMO_COZUM.size(), 1u);
  EXPECT_EQ(GA_YMG_COZUM.size(), 2u);
  ASSERT_EQ(opt.AKMM_DATA.size(), 3u) << "CP's upper half is no nutrient of its own";
  EXPECT_EQ(opt.AKMM_DATA[1].first, "CP");
  EXPECT_EQ(opt.AKMM_DATA[1].second, p().AAKTBM[1][nc::BMACOZUM]);
  EXPECT_EQ(p().AAKTBM[1][nc::k::BMKMYYUZ], "     0.0000") << "no DM nutrient";
  EXPECT_TRUE(p().LYMCHG && p().LBMCHG && p().LBMOCHG && p().LGRPCHG && p().LPARMCHG);
  for (const auto& r : GA_YM_COZUM) EXPECT_EQ(r[0].find('*'), std::string::npos) << "optimal: no marks";
}

// Maize, the cheaper cereal, is fixed at 0 %: it enters the basis at 0 and stays there. A
// basic feed has no price at which it would enter, however small its amount; the max price is
// decided by the basis, not by the amount being 0.
TEST_F(KyOptimizer, FeedBasicAtZeroHasNoMaxPrice) {
  make_solvable();
  p().AAKTYM[1][fc::YMFIX] = cell3(0.0);
  const KY_OPTIMIZER opt(WindowHandle{}, true);
  ASSERT_TRUE(opt.LOPTI);
  const CellRow& maize = p().AAKTYM[1];
  EXPECT_EQ(maize[fc::YMACOZUM], "      0.000") << "basic at 0: an amount, not a blank";
  EXPECT_EQ(maize[fc::k::YMAZFIAT], kBlankCell);
  bool unused_beside_it = false;
  for (std::size_t j = 0; j < 5; ++j) {
    if (p().AAKTYM[j][fc::YMACOZUM] != kBlankCell) continue;
    unused_beside_it = true;
    EXPECT_NE(p().AAKTYM[j][fc::k::YMAZFIAT], kBlankCell) << "a non-basic feed has its max price";
  }
  EXPECT_TRUE(unused_beside_it);
}

// With a DM nutrient every level is also given on a 100 % dry-matter basis: DM keeps its own level,
// WEIGHT reads 1, every other nutrient is its level over the DM level, times 100.
TEST_F(KyOptimizer, DryMatterBasisColumnFollowsTheDmLevel) {
  make_solvable();
  const double dm[5] = {88.0, 87.0, 89.0, 90.0, 99.0};
  p().AAKTBMADI.push_back("DM");
  p().AAKTBMBIRIM.push_back("%");
  CellRow row{"DM", "%", kBlankCell, kBlankCell, kBlankCell};
  row.resize(nc::k::kWidth, kBlankCell);
  p().AAKTBM.push_back(row);
  CellRow cells;
  for (double v : dm) cells.push_back(problem_text::str_num(v, 11, 4));
  p().AAKTMAT.push_back(cells);
  ASSERT_TRUE(KY_OPTIMIZER(WindowHandle{}, true).LOPTI);

  const std::size_t d = p().AAKTBM.size() - 1;
  const double dm_level = val(p().AAKTBM[d][nc::BMACOZUM]);
  ASSERT_GT(dm_level, 80.0);
  EXPECT_EQ(p().AAKTBM[d][nc::k::BMKMYYUZ], p().AAKTBM[d][nc::BMACOZUM]);
  EXPECT_EQ(trim(p().AAKTBM[0][nc::BMNAME]), "WEIGHT");
  EXPECT_EQ(p().AAKTBM[0][nc::k::BMKMYYUZ], "     1.0000");
  for (std::size_t i = 1; i < d; ++i) {
    const double expected = MROUND(val(p().AAKTBM[i][nc::BMACOZUM]) / dm_level * 100.0, 4);
    EXPECT_EQ(p().AAKTBM[i][nc::k::BMKMYYUZ], problem_text::str_num(expected, 11, 4)) << p().AAKTBM[i][nc::BMNAME];
    EXPECT_GT(val(p().AAKTBM[i][nc::k::BMKMYYUZ]), val(p().AAKTBM[i][nc::BMACOZUM])) << "DM below 100 % raises it";
  }
}

TEST_F(KyOptimizer, SecondSolveKeepsThePreviousSolutionAndItsDifference) {
  make_solvable();
  p().NCOZSAY = 0;
  ASSERT_EQ(KY_OPTIMIZER(WindowHandle{}, true).RESULT(), 1);
  EXPECT_EQ(p().AAKTYM[2][fc::k::YMOCOZUM], kBlankCell) << "first solve: no previous solution";
  EXPECT_EQ(p().AAKTYM[2][fc::k::YMCFARKI], kBlankCell);
  const std::string first = p().AAKTYM[2][fc::YMACOZUM];
  const double first_cost = p().NCOZMALIYET;

  p().AAKTYM[2][fc::YMULIMIT] = cell3(50.0);  // wheat bran down to at most half
  ASSERT_EQ(KY_OPTIMIZER(WindowHandle{}, true).RESULT(), 1);
  EXPECT_EQ(p().NCOZSAY, 2);
  EXPECT_EQ(p().AAKTYM[2][fc::k::YMOCOZUM], first);
  EXPECT_EQ(p().AAKTYM[2][fc::k::YMCFARKI], cell3(val(p().AAKTYM[2][fc::YMACOZUM]) - val(first)));
  EXPECT_EQ(NONCMALIYET, first_cost);
  // A feed unused both times has a blank difference, not 0.000.
  for (std::size_t j = 0; j < 5; ++j) {
    const CellRow& row = p().AAKTYM[j];
    if (val(row[fc::YMACOZUM]) == 0.0 && val(row[fc::k::YMOCOZUM]) == 0.0) {
      EXPECT_EQ(row[fc::k::YMCFARKI], kBlankCell);
    }
  }
}

TEST_F(KyOptimizer, InfeasibleProblemShowsMarksAndNoPhaseOneFigures) {
  // The stored example: no mix meets CP >= 16 and CALCIUM >= 0.9.
  p().NCOZMALIYET = 7.5;
  const KY_OPTIMIZER opt(WindowHandle{}, true);
  ASSERT_EQ(opt.RESULT(), 1);
  EXPECT_FALSE(opt.LOPTI);
  EXPECT_EQ(opt.status(), SimplexStatus::Infeasible);
  EXPECT_EQ(p().NCOZMALIYET, 7.5) << "no cost for a mix that does not exist";
  for (const auto& r : opt.feed_results()) EXPECT_EQ(r[1], kBlankCell) << "no max price";
  for (const auto& r : opt.nutrient_results()) EXPECT_EQ(r[1], kBlankCell) << "no shadow price";
  bool marked = false;
  for (const auto& r : opt.nutrient_results()) marked = marked || r[0].find('*') != std::string::npos;
  EXPECT_TRUE(marked) << "a nutrient limit the mix breaks is marked";
  // The out-of-stock feed takes no part: blank amount and price.
  EXPECT_EQ(p().AAKTYM[3][fc::YMACOZUM], kBlankCell);
}

TEST_F(KyOptimizer, UnboundedProgrammeSaysSoAndMarks) {
  // Without the WEIGHT row the amount of the mix is free, and a feed with a negative price makes the
  // cost fall without end (limestone keeps up the calcium ratio, unbounded too).
  make_solvable();
  p().AAKTBM[0][nc::BMFIX] = kBlankCell;
  p().AAKTBM[1][nc::BMULIMIT] = kBlankCell;
  p().AAKTYM[3][fc::YMPRICE] = cell3(-1.0);
  p().AAKTYM[4][fc::YMULIMIT] = kBlankCell;
  recorder().expect("Unbounded solution...");
  const KY_OPTIMIZER opt(WindowHandle{}, true);
  EXPECT_EQ(opt.RESULT(), 1);
  EXPECT_FALSE(opt.LOPTI);
  EXPECT_EQ(opt.status(), SimplexStatus::Unbounded);
}

TEST_F(KyOptimizer, StopEndsTheSolveWithoutResults) {
  make_solvable();
  const CellRow before = p().AAKTYM[2];
  GA_YM_COZUM = {{"keep", "me"}};
  p().NCOZSAY = 1;
  recorder().press_stop_after(1);
  const KY_OPTIMIZER opt(WindowHandle{}, true);
  EXPECT_EQ(opt.status(), SimplexStatus::Stopped);
  EXPECT_EQ(opt.RESULT(), 0);
  EXPECT_FALSE(opt.LOPTI);
  EXPECT_EQ(G_COZUM_DURUM, "H");
  EXPECT_EQ(p().AAKTYM[2], before);
  EXPECT_EQ(p().NCOZSAY, 1);
  EXPECT_EQ(GA_YM_COZUM, (SolveResultList{{"keep", "me"}}));
  EXPECT_EQ(recorder().progress_windows_opened(), 1u);
}

// A limited ratio of a nutrient the problem lacks cannot be held: the solve goes on without it and says so.
TEST_F(KyOptimizer, RatioOfAMissingNutrientIsNamedNotDroppedQuietly) {
  make_solvable();
  CellRow ratio(ratio_col::kWidth, kBlankCell);
  ratio[ratio_col::BMONAME1] = "CP";
  ratio[ratio_col::BMONAME2] = "ZINC";
  ratio[ratio_col::BMOLLIMIT] = problem_text::str_num(2.0, 11, 4);
  p().AAKTBMO.push_back(ratio);
  recorder().expect("These nutrient ratios name a nutrient that is not in the problem");
  const KY_OPTIMIZER opt(WindowHandle{}, true);
  EXPECT_EQ(opt.RESULT(), 1);
  ASSERT_EQ(recorder().boxes().size(), 1u);
  EXPECT_NE(recorder().boxes().back().text.find("CP/ZINC"), std::string::npos);
}

// A programme that has an optimum never ends with the "iteration limit" box: the cap leaves the
// solve in doubt, the programme is settled in long double and the iterations end at its optimum.
TEST_F(KyOptimizer, IterationCapStillEndsAtTheOptimum) {
  make_solvable();
  KyOptions options;
  options.tolerances.iterations_per_dimension = 0;
  options.tolerances.iteration_allowance = 2;
  const KY_OPTIMIZER opt(WindowHandle{}, true, options);
  EXPECT_EQ(opt.status(), SimplexStatus::Optimal);
  EXPECT_EQ(opt.RESULT(), 1);
  const GlpkOutcome g = solve_with_glpk(solvable_lp());
  EXPECT_NEAR(p().NCOZMALIYET, g.objective, 0.0005);
  for (const auto& box : recorder().boxes()) EXPECT_EQ(box.text.find("iteration limit"), std::string::npos) << box.text;
}

// Where the settling step's own cap is spent too, the solve ends as not solved and says so: the
// "iteration limit" box, no figures.
TEST_F(KyOptimizer, BothCapsSpentEndWithTheIterationLimitBox) {
  make_solvable();
  SimplexTolerances settle = kSettleTolerances;
  settle.iterations_per_dimension = 0;
  settle.iteration_allowance = 0;
  KyOptions options;
  options.tolerances.iterations_per_dimension = 0;
  options.tolerances.iteration_allowance = 2;
  options.tolerances.settle = &settle;
  recorder().expect("No solution was found: the calculation reached its iteration limit");
  const KY_OPTIMIZER opt(WindowHandle{}, true, options);
  EXPECT_EQ(opt.status(), SimplexStatus::IterationLimit);
  EXPECT_EQ(opt.RESULT(), 0);
  ASSERT_EQ(recorder().boxes().size(), 1u);
  EXPECT_NE(recorder().boxes().back().text.find("iteration limit"), std::string::npos);
}

// Beale's example, on which the plain most-negative rule cycles for ever: as a compound feed its
// two nutrient rows are "at most 0" and the third feed is limited to 100 %.
TEST_F(KyOptimizer, CyclingExampleEndsAtTheOptimum) {
  ActiveProblem& q = active_problem();
  q.reset();
  q.AAKTPARM = new_problem_header('K', "1000.00", "TL", "Kg", 1);
  const double price[4] = {-0.75, 20.0, -0.5, 6.0};
  for (int j = 0; j < 4; ++j) {
    const std::string name = "Feed " + std::to_string(j + 1);
    q.AAKTYMADI.push_back(name);
    q.AAKTYMSTOK.push_back(true);
    CellRow row{name, cell3(price[j]), kBlankCell, kBlankCell, j == 2 ? cell3(100.0) : kBlankCell};
    row.resize(fc::k::kWidth, kBlankCell);
    q.AAKTYM.push_back(row);
  }
  for (const char* name : {"N1", "N2"}) {
    q.AAKTBMADI.push_back(name);
    q.AAKTBMBIRIM.push_back("%");
    CellRow row{name, "%", kBlankCell, kBlankCell, cell3(0.0)};
    row.resize(nc::k::kWidth, kBlankCell);
    q.AAKTBM.push_back(row);
  }
  auto c4 = [](double v) { return problem_text::str_num(v, 11, 4); };
  q.AAKTMAT = {{c4(0.25), c4(-8), c4(-1), c4(9)}, {c4(0.5), c4(-12), c4(-0.5), c4(3)}};

  LpProblem lp({price[0], price[1], price[2], price[3]});
  lp.add_row({0.25, -8, -1, 9}, LpRowKind::Upper, 0.0);
  lp.add_row({0.5, -12, -0.5, 3}, LpRowKind::Upper, 0.0);
  lp.add_row({0, 0, 1, 0}, LpRowKind::Upper, 1.0);
  const GlpkOutcome g = solve_with_glpk(lp);
  ASSERT_EQ(g.status, GLP_OPT);

  const KY_OPTIMIZER opt(WindowHandle{}, true);
  ASSERT_EQ(opt.status(), SimplexStatus::Optimal);
  EXPECT_NEAR(q.NCOZMALIYET, g.objective, 0.0005);
}

// The checks before the programme is built: each stops the solve with its own message and touches
// no row.
struct PreCheckCase {
  const char* label;
  void (*change)(ActiveProblem&);
  const char* message;
  const char* caption;
  bool tone;
};

class KyOptimizerPreChecks : public KyOptimizer, public ::testing::WithParamInterface<PreCheckCase> {};

TEST_P(KyOptimizerPreChecks, StopWithTheirMessage) {
  const PreCheckCase& c = GetParam();
  c.change(p());
  const RowList before = p().AAKTYM;
  recorder().expect(c.message);
  const KY_OPTIMIZER opt(WindowHandle{}, true);
  EXPECT_EQ(opt.RESULT(), 0);
  EXPECT_EQ(G_COZUM_DURUM, "H");
  EXPECT_EQ(p().AAKTYM, before);
  EXPECT_EQ(recorder().progress_windows_opened(), 0u);
  ASSERT_EQ(recorder().boxes().size(), 1u);
  EXPECT_EQ(recorder().boxes()[0].caption, c.caption);
  EXPECT_EQ(recorder().tones().size(), c.tone ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KyOptimizerPreChecks,
    ::testing::Values(
        PreCheckCase{"OneFeedInStock",
                     [](ActiveProblem& q) { q.AAKTYMSTOK = {true, false, false, false, false}; },
                     "At least two feed items must be in stock for the solution!", "Hata...", false},
        // Two in stock pass the stock check; one of them has no price, so the price check fails.
        PreCheckCase{"OutOfStockAndUnpricedTogether",
                     [](ActiveProblem& q) {
                       q.AAKTYMSTOK = {true, true, false, false, false};
                       q.AAKTYM[1][fc::YMPRICE] = kBlankCell;
                     },
                     "No prices were given for feed ingredients...", "Hata...", true},
        PreCheckCase{"NoPriceAtAll",
                     [](ActiveProblem& q) {
                       for (CellRow& r : q.AAKTYM) r[fc::YMPRICE] = kBlankCell;
                     },
                     "at least two feed items must be priced", "Hata...", true}),
    [](const auto& info) { return info.param.label; });

TEST_F(KyOptimizer, FeedPricedZeroStaysAndCostsNothing) {
  make_solvable();
  p().AAKTYM[2][fc::YMPRICE] = cell3(0.0);
  const KY_OPTIMIZER opt(WindowHandle{}, true);
  ASSERT_TRUE(opt.LOPTI);
  LpProblem lp = solvable_lp();
  lp.cost[2] = 0.0;
  const GlpkOutcome g = solve_with_glpk(lp);
  EXPECT_NEAR(p().NCOZMALIYET, g.objective, 0.0005);
  EXPECT_GT(val(p().AAKTYM[2][fc::YMACOZUM]), 0.0);
}

}  // namespace
}  // namespace zelk::test
