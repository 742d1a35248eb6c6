/*
 * Drives the ration optimiser GR_OPTIMIZER on a typical four-feed ration and on small variants of
 * it, and checks what it writes back into the active problem's cells and the shared result
 * globals. The reference optimum comes from GLPK on typical_lp(): its x, column duals and row
 * duals give the expected amounts, maximum prices and shadow prices. Each fixture test loads a
 * ration, constructs the optimiser, which does the solve, and then reads p(), GA_YM_COZUM,
 * GA_BM_COZUM and totals such as NTOTDM. Parametrised suites cover the loading conversions, the
 * pre-checks that refuse a ration with one message box, and a stop pressed during the solve. A few
 * plain tests call the rounding helpers, the simplex core's starting basis and the breach text
 * directly.
 */
#include "solver/ration_optimizer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "formulation/grid_globals.h"
#include "core/number_cells.h"
#include "formulation/solve_design.h"
#include "glpk_peer.h"
#include "gr_test_problem.h"
#include "inra_test_problem.h"
#include "ration_test_support.h"
#include "solver/ration_optimizer_state.h"
#include "solver/programme_results.h"
#include "solver/simplex_core.h"
#include "support/recording_channel.h"

namespace zelk::test {
namespace {

namespace fc = feed_col;
namespace nc = nutrient_col;
using problem_text::trim;
using problem_text::val;

// Every test of this fixture starts from the ration typical_ration describes, already loaded. A
// test that needs a variant edits a RationSetup copy and calls load_ration again.
class GrOptimizer : public LoadedRation<typical_ration> {};

// The optimiser must reach the optimum GLPK finds on typical_lp(), and every cell it fills is
// recomputed here from GLPK's x and duals.
TEST_F(GrOptimizer, SolvesTheTypicalRationAsGlpkDoes) {
  const GR_OPTIMIZER opt(WindowHandle{}, true);
  ASSERT_EQ(opt.RESULT(), 1);
  ASSERT_TRUE(opt.LOPTI);
  const LpProblem lp = typical_lp();
  const GlpkOutcome g = solve_with_glpk(lp);
  ASSERT_EQ(g.status, GLP_OPT);

  // The daily cost is the prices per kg DM times the kg DM.
  EXPECT_NEAR(p().NCOZMALIYET, g.objective, 0.0005);
  // Amounts are kg of dry matter, and as fed is x · 100 / DM: for example, 2 kg DM of corn silage
  // at DM 35 is 5.714 kg as fed.
  double dm_total = 0.0;
  double as_fed = 0.0;
  const double dm[4] = {88, 35, 88, 90};
  const double price[4] = {1.20, 0.45, 3.50, 4.00};
  for (std::size_t j = 0; j < 4; ++j) {
    const CellRow& row = p().AAKTYM[j];
    dm_total += g.x[j];
    as_fed += g.x[j] * 100.0 / dm[j];
    // A feed counts as used above 1e-9. Below that, a blank amount cell marks an unused feed, and
    // a written one marks a feed that is basic at zero.
    if (g.x[j] > 1e-9) {
      EXPECT_NEAR(val(row[fc::YMACOZUM]), g.x[j], 0.0006) << j;
      EXPECT_NEAR(val(row[fc::g::YMGVERMIK]), g.x[j] * 100.0 / dm[j], 0.0006) << j;
      EXPECT_EQ(row[fc::g::YMAZFIAT], kBlankCell) << j;
    } else if (problem_text::is_blank(row[fc::YMACOZUM])) {
      // Unused: the price as fed at which it would enter, from the reduced cost per kg DM against
      // the feed's own bound.
      const double m = price[j] - std::fabs(g.column_dual[j] + g.row_dual[kFeed0 + j]) * dm[j] / 100.0;
      // The feed's own bound row carries part of the reduced cost, so both duals are summed. A sum
      // of 0.5 per kg DM at DM 88 lowers the price as fed by 0.44.
      EXPECT_NEAR(val(row[fc::g::YMAZFIAT]), m, 0.0006) << j;
    } else {
      // Basic at 0 (a degenerate optimum): an amount of 0.000 and no max price.
      EXPECT_EQ(row[fc::YMACOZUM], "      0.000") << j;
      EXPECT_EQ(row[fc::g::YMAZFIAT], kBlankCell) << j;
    }
  }
  // The totals are sums over all four feeds. NTOTDMPERC, a share of the whole, must come to 100
  // within 0.02.
  EXPECT_NEAR(p().NTOTDM, dm_total, 0.0005);
  EXPECT_NEAR(NTOTASFED, as_fed, 0.0005);
  EXPECT_NEAR(NTOTDMPERC, 100.0, 0.02);

  // Levels in the unit entered: CP as the sum of the percentages times kg DM.
  const double cp[4] = {18, 8, 12, 49};
  double cp_level = 0.0;
  for (int j = 0; j < 4; ++j) cp_level += cp[j] * g.x[j];
  // Row 3 is CP, and its level is the sum of percent times kg DM, not the per-100 figure the
  // programme uses. For example, 18 % on 2 kg of alfalfa hay adds 36.
  EXPECT_NEAR(val(p().AAKTBM[3][nc::BMACOZUM]), cp_level, 0.002);
  // Row 0 is DM, reported as a percent of the ration as fed: total kg DM over total kg as fed,
  // times 100.
  EXPECT_NEAR(val(p().AAKTBM[0][nc::BMACOZUM]), dm_total / as_fed * 100.0, 0.002) << "DM % of the ration";
  // Ratio row 0 is CP over DMI, so its level is the CP level divided by the total kg DM.
  EXPECT_NEAR(val(p().AAKTBMO[0][ratio_col::BMOACOZUM]), cp_level / dm_total, 0.002);

  // Shadow prices: π = -y of GLPK, the multiplier of each row's own programme row (the CP row's in its
  // scaled unit).
  expect_shadow(p().AAKTBM[1][nc::BMSPRICE], -g.row_dual[kDmiLow], "DMI");
  expect_shadow(p().AAKTBM[2][nc::BMSPRICE], -g.row_dual[kNel], "NEL");
  expect_shadow(p().AAKTBM[3][nc::BMSPRICE], -g.row_dual[kCp], "CP");
  expect_shadow(p().AAKTBM[4][nc::BMSPRICE], -g.row_dual[kCa], "CA");
  ASSERT_EQ(GA_BM_COZUM.size(), 6u) << "five nutrients and DMI's upper half at the end";
  // DMI has both a lower and an upper programme row. Only the lower one's price goes into DMI's
  // own cell; the upper one's is read from the row appended to GA_BM_COZUM.
  expect_shadow(GA_BM_COZUM[5][1], -g.row_dual[kDmiHigh], "DMI upper");
  expect_shadow(p().AAKTBMO[0][ratio_col::BMOSPRICE], -g.row_dual[kProteinShare], "CP/DMI");
  expect_shadow(p().AAKTGRP[0][group_col::g::YMGGFIAT], -g.row_dual[kRoughage], "roughage");
  expect_shadow(p().AAKTGRP[1][group_col::g::YMGGFIAT], -g.row_dual[kConcentrate], "concentrate");
  EXPECT_EQ(p().AAKTBM[0][nc::BMSPRICE], kBlankCell) << "DM has no limit";

  // Activity-group shares, and no marks on an optimum.
  EXPECT_NEAR(NROUGHPERC + NCONCPERC, 100.0, 0.02);
  // Feeds 0 and 1, alfalfa hay and corn silage, make up the roughage share of the total dry
  // matter.
  EXPECT_NEAR(NROUGHPERC, (g.x[0] + g.x[1]) / dm_total * 100.0, 0.01);
  for (const auto& r : GA_YM_COZUM) {
    ASSERT_EQ(r.size(), 4u);
    // A '*' in column 0 marks an amount that breaks its limits, as the infeasible test reads it.
    // An optimum must show none.
    EXPECT_EQ(r[0].find('*'), std::string::npos);
  }
  EXPECT_TRUE(p().LYMCHG && p().LBMCHG && p().LBMOCHG && p().LGRPCHG && p().LPARMCHG);
}

// The loading rules, each on its own small change of the typical ration.
struct LoadCase {
  const char* label;
  // These are plain function pointers, so the captureless lambdas in the case list convert to
  // them. change edits the setup before it is loaded, and check reads only the optimiser's state,
  // not the cells.
  void (*change)(RationSetup&);
  void (*check)(const GR_OPTIMIZER::State&);
};

// Searches the loaded nutrients by name. A missing name records a failure and returns a static
// empty MixNutrient, so the returned reference stays valid and the case's remaining checks still
// run.
const MixNutrient& nutrient(const GR_OPTIMIZER::State& s, const std::string& name) {
  for (const MixNutrient& n : s.inputs.nutrients) {
    if (n.name == name) return n;
  }
  static const MixNutrient none;
  ADD_FAILURE() << name << " not loaded";
  return none;
}

// Derives from the fixture as well as from WithParamInterface, so each case starts with the
// typical ration loaded and then loads its own variant over it.
class GrLoading : public GrOptimizer, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(GrLoading, ConvertsAsTheRationNeeds) {
  RationSetup ration = typical_ration();
  // The change must come before load_ration, because the optimiser reads only the loaded cells.
  GetParam().change(ration);
  load_ration(ration);
  const GR_OPTIMIZER opt(WindowHandle{}, true);
  GetParam().check(opt.state());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GrLoading,
    ::testing::Values(
        LoadCase{"DmiWithoutLimitsIsZeroToThirty",
                 [](RationSetup& s) { s.nutrients[1].lower.reset(); },
                 [](const GR_OPTIMIZER::State& s) {
                   const MixLimits& l = nutrient(s, "DMI").limits;
                   EXPECT_EQ(l.lower, 0.0);
                   EXPECT_EQ(l.upper, 30.0);
                   EXPECT_FALSE(l.fix);
                 }},
        LoadCase{"DmiWithALowerLimitOnlyGetsThirtyAbove",
                 [](RationSetup& s) { s.nutrients[1].lower = 18.5; },
                 [](const GR_OPTIMIZER::State& s) {
                   // A lower limit alone keeps its value and still gets the 30 kg ceiling. An
                   // upper limit alone, in the next case, gets no default lower limit.
                   EXPECT_EQ(nutrient(s, "DMI").limits.lower, 18.5);
                   EXPECT_EQ(nutrient(s, "DMI").limits.upper, 30.0);
                 }},
        LoadCase{"DmiWithAnUpperLimitStaysAsEntered",
                 [](RationSetup& s) {
                   s.nutrients[1].lower.reset();
                   s.nutrients[1].upper = 24.0;
                 },
                 [](const GR_OPTIMIZER::State& s) {
                   EXPECT_FALSE(nutrient(s, "DMI").limits.lower);
                   EXPECT_EQ(nutrient(s, "DMI").limits.upper, 24.0);
                 }},
        LoadCase{"VitaminsAndProteinAreScaledToFourDecimals",
                 [](RationSetup& s) {
                   s.nutrients.push_back({"VIT-A", "IU/KG", std::nullopt, 900.0, std::nullopt, {450, 0, 0, 0}});
                   s.nutrients.push_back({"VIT-D", "IU/KG", std::nullopt, std::nullopt, std::nullopt, {1, 0.44, 0.46, 0}});
                 },
                 [](const GR_OPTIMIZER::State& s) {
                   // These units are read per 1000: 900 becomes 0.9 and 450 becomes 0.45. VIT-D's
                   // 1, 0.44 and 0.46 become 0.001, 0.00044 and 0.00046, and rounding to four
                   // decimals gives 0.001, 0.0004 and 0.0005.
                   EXPECT_DOUBLE_EQ(*nutrient(s, "VIT-A").limits.lower, 0.9);
                   const std::size_t a = s.inputs.nutrients.size() - 2;
                   EXPECT_DOUBLE_EQ(s.inputs.matrix[a][0], 0.45);
                   EXPECT_DOUBLE_EQ(s.inputs.matrix[a + 1][0], 0.001);
                   EXPECT_DOUBLE_EQ(s.inputs.matrix[a + 1][1], 0.0004);
                   EXPECT_DOUBLE_EQ(s.inputs.matrix[a + 1][2], 0.0005);
                   // CP is divided by 100, so a feed's 18 % is held as 0.18.
                   EXPECT_DOUBLE_EQ(s.inputs.matrix[3][0], 0.18) << "CP 18";
                   EXPECT_DOUBLE_EQ(*nutrient(s, "CP").limits.lower, 3.3);
                 }},
        LoadCase{"AirDryLimitsBecomeDryMatterAndPricesCostPerKgDm",
                 [](RationSetup& s) {
                   s.entry_basis = 1;
                   s.feeds[0].upper = 5.0;
                   s.feeds[2].price = 2.20;
                 },
                 [](const GR_OPTIMIZER::State& s) {
                   // Entry basis 1 turns kg as fed into kg DM: 5 × 88 / 100 = 4.4. A price becomes
                   // a cost per kg DM: 2.20 / 88 × 100 = 2.5.
                   EXPECT_NEAR(*s.inputs.feeds[0].limits.upper, 4.4, 1e-12) << "5 kg as fed at DM 88";
                   EXPECT_NEAR(*s.inputs.feeds[2].cost, 2.5, 1e-12) << "2.20 at DM 88";
                   EXPECT_EQ(s.inputs.feeds[1].limits.lower, 0.0) << "no fixed or lower limit: 0";
                   // Group limits are kilograms of dry matter under either basis.
                   EXPECT_EQ(s.inputs.groups[0].limits.lower, 10.0);
                 }},
        LoadCase{"ZeroPriceIsAPrice",
                 [](RationSetup& s) { s.feeds[1].price = 0.0; },
                 [](const GR_OPTIMIZER::State& s) {
                   // A price of 0 keeps the feed as one of the four columns, with cost 0. Only a
                   // missing price drops the feed, as the next case shows.
                   EXPECT_EQ(s.programme.feed_source.size(), 4u);
                   EXPECT_EQ(s.programme.feed_costs[1], 0.0);
                 }},
        LoadCase{"UnpricedFeedIsLeftOutAndTheOthersKeepTheirOrder",
                 [](RationSetup& s) { s.feeds[1].price.reset(); },
                 [](const GR_OPTIMIZER::State& s) {
                   // Dropping the unpriced corn silage shrinks every list, the group matrix's
                   // columns included, and the remaining feeds keep their order.
                   EXPECT_EQ(s.programme.feed_names,
                             (std::vector<std::string>{"Alfalfa hay", "Barley", "Soybean meal"}));
                   EXPECT_EQ(s.programme.group_matrix[0], (std::vector<double>{1, 0, 0}));
                 }}),
    [](const auto& info) { return info.param.label; });

// A ration with a nutrient row the feed rows reach by name only (blank name rows take no place).
TEST_F(GrOptimizer, BlankNamedRowsKeepEveryListInStep) {
  RationSetup ration = typical_ration();
  load_ration(ration);
  ActiveProblem& q = p();
  // A blank feed row and a blank nutrient row in the middle of their lists.
  q.AAKTYM.insert(q.AAKTYM.begin() + 1, CellRow(fc::g::kWidth, kBlankCell));
  q.AAKTYMADI.insert(q.AAKTYMADI.begin() + 1, "");
  q.AAKTYMSTOK.insert(q.AAKTYMSTOK.begin() + 1, true);
  for (CellRow& row : q.AAKTMAT) row.insert(row.begin() + 1, kBlankCell);
  for (CellRow& row : q.AAKTGMAT) row.insert(row.begin() + 1, kBlankCell);
  // The blank nutrient goes into the rows, names and units at index 2. Its matrix row has 5 cells,
  // one per feed, the blank feed included.
  q.AAKTBM.insert(q.AAKTBM.begin() + 2, CellRow(nc::g::kWidth, kBlankCell));
  q.AAKTBMADI.insert(q.AAKTBMADI.begin() + 2, "");
  q.AAKTBMBIRIM.insert(q.AAKTBMBIRIM.begin() + 2, "");
  q.AAKTMAT.insert(q.AAKTMAT.begin() + 2, CellRow(5, kBlankCell));
  const GR_OPTIMIZER opt(WindowHandle{}, true);
  ASSERT_TRUE(opt.LOPTI);
  const GlpkOutcome g = solve_with_glpk(typical_lp());
  EXPECT_NEAR(q.NCOZMALIYET, g.objective, 0.0005) << "the same ration as without the blank rows";
  EXPECT_EQ(q.AAKTYM[1][fc::YMACOZUM], kBlankCell);
  EXPECT_EQ(q.AAKTBM[2][nc::BMACOZUM], kBlankCell);
  // After the insert, corn silage sits at index 2 but is still GLPK's column 1, because the blank
  // row adds no column.
  EXPECT_NEAR(val(q.AAKTYM[2][fc::YMACOZUM]), g.x[1], 0.0006) << "corn silage keeps its own result";
}

TEST_F(GrOptimizer, PricedFeedWithoutDryMatterIsLeftOutWithOneWarning) {
  RationSetup ration = typical_ration();
  ration.nutrients[0].values[2] = std::nullopt;  // barley: no DM %
  ration.nutrients[0].values[3] = 0.0;           // soybean meal: DM 0
  load_ration(ration);
  // Both feeds have a price but no usable DM to turn it into a cost per kg DM. One box names them
  // both.
  recorder().expect("left out of the solution");
  const GR_OPTIMIZER opt(WindowHandle{}, true);
  ASSERT_EQ(recorder().boxes().size(), 1u);
  EXPECT_NE(recorder().boxes()[0].text.find("Barley"), std::string::npos);
  EXPECT_NE(recorder().boxes()[0].text.find("Soybean meal"), std::string::npos);
  EXPECT_EQ(opt.state().programme.feed_names, (std::vector<std::string>{"Alfalfa hay", "Corn silage"}));
  EXPECT_EQ(p().AAKTYM[2][fc::YMACOZUM], kBlankCell) << "left out: no amount, not a free one";
}

TEST_F(GrOptimizer, FeedCostingExactlyOnePerKgDmEndsOptimal) {
  RationSetup ration = typical_ration();
  // 0.35 / 35 × 100 is exactly 1.0. The solve must still end optimal and match GLPK with cost[1]
  // set to 1.0.
  ration.feeds[1].price = 0.35;  // DM 35: 1.0 per kg of dry matter
  load_ration(ration);
  const GR_OPTIMIZER opt(WindowHandle{}, true);
  EXPECT_TRUE(opt.LOPTI);
  EXPECT_EQ(opt.state().programme.feed_costs[1], 1.0);
  LpProblem lp = typical_lp();
  lp.cost[1] = 1.0;
  EXPECT_NEAR(p().NCOZMALIYET, solve_with_glpk(lp).objective, 0.0005);
}

TEST_F(GrOptimizer, WithoutNutrientLimitsTheFeedLimitsDecide) {
  RationSetup ration = typical_ration();
  for (RationNutrient& n : ration.nutrients) n.lower.reset();
  ration.nutrients.erase(ration.nutrients.begin() + 1);  // no DMI: nothing gets default bounds
  ration.ratios.clear();
  ration.groups.clear();
  ration.feeds[1].lower = 8.0;
  load_ration(ration);
  const GR_OPTIMIZER opt(WindowHandle{}, true);
  ASSERT_TRUE(opt.LOPTI);
  // With no other limit, the cheapest ration takes exactly feed 1's lower limit of 8 kg DM and
  // none of feed 0. That costs 8 × 0.45 / 35 × 100 ≈ 10.286.
  EXPECT_NEAR(val(p().AAKTYM[1][fc::YMACOZUM]), 8.0, 1e-9);
  EXPECT_EQ(val(p().AAKTYM[0][fc::YMACOZUM]), 0.0);
  EXPECT_NEAR(p().NCOZMALIYET, 8.0 * 0.45 / 35 * 100, 0.0005);
}

// No nutrient rows at all: nothing to count them from, and nothing asks for any amount.
TEST_F(GrOptimizer, WithoutAnyNutrientRowEveryAmountIsZero) {
  RationSetup ration = typical_ration();
  ration.nutrients.clear();
  ration.ratios.clear();
  ration.groups.clear();
  load_ration(ration);
  // The missing DM row raises its box, yet the solve goes on: RESULT is 1, and every amount and
  // the cost come out 0.
  recorder().expect("There is no Dry Matter (DM, %) in the Nutrient List...");
  const GR_OPTIMIZER opt(WindowHandle{}, true);
  ASSERT_EQ(opt.RESULT(), 1);
  EXPECT_TRUE(opt.LOPTI);
  for (const CellRow& row : p().AAKTYM) EXPECT_EQ(val(row[fc::YMACOZUM]), 0.0);
  EXPECT_EQ(p().NCOZMALIYET, 0.0);
}

// The activity groups are found by their two spellings, the mixed-case one first; a vitamin limit is
// compared and shown in the unit it was typed in.
TEST_F(GrOptimizer, CapitalRoughageGroupAndVitaminScale) {
  RationSetup ration = typical_ration();
  // Only the group's name changes, to the upper-case spelling, and the roughage share must still
  // be found from that group.
  ration.groups[0].name = "ROUGHAGE ACT.";
  ration.nutrients.push_back({"VIT-A", "IU", std::nullopt, 4500.0, std::nullopt, {300, 250, 50, 10}});
  load_ration(ration);
  const GR_OPTIMIZER opt(WindowHandle{}, true);
  ASSERT_TRUE(opt.LOPTI);
  EXPECT_NEAR(NROUGHPERC, val(p().AAKTGRP[0][group_col::g::YMGYZDKMT]), 1e-9);
  EXPECT_GT(NROUGHPERC, 0.0);
  double vit_a = 0.0;
  const double per_kg[4] = {300, 250, 50, 10};
  for (int j = 0; j < 4; ++j) vit_a += per_kg[j] * val(p().AAKTYM[j][fc::YMACOZUM]);
  // The level must be the sum of IU per kg times the amounts, in the unit typed. Read at 1/1000,
  // it would fall far short of the 4500 limit checked next.
  EXPECT_NEAR(val(p().AAKTBM[5][nc::BMACOZUM]), vit_a, 0.01 * 20) << "on the scale typed in, not 1/1000";
  EXPECT_GE(val(p().AAKTBM[5][nc::BMACOZUM]), 4500.0 - 0.01);
}

TEST_F(GrOptimizer, WithoutDmRowThePricesAsEnteredAreTheCosts) {
  RationSetup ration = typical_ration();
  // Erasing row 0 removes DM. Nothing can then convert, so prices and limits pass through as
  // entered, such as feed 0's upper limit of 6.0.
  ration.nutrients.erase(ration.nutrients.begin());
  ration.entry_basis = 1;
  load_ration(ration);
  recorder().expect("There is no Dry Matter (DM, %) in the Nutrient List...");
  const GR_OPTIMIZER opt(WindowHandle{}, true);
  ASSERT_EQ(opt.RESULT(), 1);
  EXPECT_EQ(opt.state().programme.feed_costs, (std::vector<double>{1.20, 0.45, 3.50, 4.00}));
  EXPECT_EQ(*opt.state().inputs.feeds[0].limits.upper, 6.0) << "limits as entered, as the prices";
  for (const auto& r : GA_YM_COZUM) {
    if (!problem_text::is_blank(r[0])) {
      EXPECT_EQ(r[2], "      0.000") << "no as-fed amount without DM";
    }
  }
  EXPECT_EQ(NTOTASFED, 0.0);
}

TEST_F(GrOptimizer, InfeasibleRationIsMarkedAndCostsWhatItsAmountsCost) {
  RationSetup ration = typical_ration();
  ration.nutrients[2].lower = 90.0;  // NEL 90 Mcal cannot fit into 30 kg of dry matter
  load_ration(ration);
  const GR_OPTIMIZER opt(WindowHandle{}, true);
  ASSERT_EQ(opt.RESULT(), 1);
  EXPECT_FALSE(opt.LOPTI);
  EXPECT_EQ(opt.status(), SimplexStatus::Infeasible);
  EXPECT_EQ(p().AAKTBM[2][nc::BMACOZUM].find('*') != std::string::npos, true) << p().AAKTBM[2][nc::BMACOZUM];
  double cost = 0.0;
  const double dm[4] = {88, 35, 88, 90};
  const double price[4] = {1.20, 0.45, 3.50, 4.00};
  // Amounts are read back from column 0 of GA_YM_COZUM, skipping a leading '*' mark, and priced
  // per kg DM as price / DM × 100.
  for (int j = 0; j < 4; ++j) cost += val(problem_text::trim(GA_YM_COZUM[j][0]).substr(
                                          GA_YM_COZUM[j][0].find('*') == std::string::npos ? 0 : 1)) *
                                      price[j] / dm[j] * 100.0;
  EXPECT_NEAR(p().NCOZMALIYET, cost, 0.01) << "priced amounts, never the phase-1 figure 0";
  EXPECT_GT(p().NCOZMALIYET, 0.0);
  for (const auto& r : GA_BM_COZUM) EXPECT_EQ(r[1], kBlankCell) << "no shadow price without an optimum";
}

TEST_F(GrOptimizer, FormulationWindowsFindItForAnNrcRation) {
  // The problem's kind selects the NRC ration entry in the registry the formulation windows use.
  // Running that entry must solve the ration and fill four feed rows.
  ASSERT_EQ(optimizer_kind(p()), OptimizerKind::NrcRation);
  const OptimizerEntry* entry = window_optimizers().find(OptimizerKind::NrcRation);
  ASSERT_NE(entry, nullptr);
  const OptimizerRun run = (*entry)(WindowHandle{}, true);
  EXPECT_EQ(run.result, 1);
  EXPECT_TRUE(run.optimum);
  EXPECT_EQ(GA_YM_COZUM.size(), 4u);
}

// Stop, with either system's optimiser: nothing produced, the rows as they were, no box.
class RationStop : public GrOptimizer, public ::testing::WithParamInterface<int> {};

TEST_P(RationStop, ProducesNothingSilently) {
  // Parameter 2 loads the INRA ration and 1 the NRC one, and the same number is passed to
  // solve_ration.
  load_ration(GetParam() == 2 ? typical_inra_ration() : typical_ration());
  // The sentinel results list, the copy of the rows and the solve count of 1 show afterwards that
  // the stop wrote nothing.
  GA_YM_COZUM = {{"keep", "me"}};
  const RowList before = p().AAKTYM;
  p().NCOZSAY = 1;
  recorder().press_stop_after(1);
  const std::unique_ptr<RationOptimizer> opt = solve_ration(GetParam(), true);
  EXPECT_EQ(opt->status(), SimplexStatus::Stopped);
  EXPECT_EQ(opt->RESULT(), 0);
  EXPECT_FALSE(opt->LOPTI);
  EXPECT_EQ(G_COZUM_DURUM, "H");
  EXPECT_EQ(GA_YM_COZUM, (SolveResultList{{"keep", "me"}}));
  EXPECT_EQ(p().AAKTYM, before);
  EXPECT_EQ(p().NCOZSAY, 1);
  EXPECT_TRUE(recorder().boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(Systems, RationStop, ::testing::Values(1, 2),
                         [](const auto& info) { return info.param == 2 ? "Inra" : "Nrc"; });

struct PreCheckCase {
  const char* label;
  void (*change)(RationSetup&);
  const char* message;
  int system = 1;  // 2: the INRA ration and its texts
};

class GrPreChecks : public GrOptimizer, public ::testing::WithParamInterface<PreCheckCase> {};

// A refused ration opens no progress window and shows exactly one box, captioned "Hata...". The
// feed rows stay as they were.
TEST_P(GrPreChecks, StopWithTheirMessage) {
  RationSetup ration = GetParam().system == 2 ? typical_inra_ration() : typical_ration();
  GetParam().change(ration);
  load_ration(ration);
  const RowList before = p().AAKTYM;
  recorder().expect(GetParam().message);
  const std::unique_ptr<RationOptimizer> opt = solve_ration(GetParam().system, true);
  EXPECT_EQ(opt->RESULT(), 0);
  EXPECT_FALSE(opt->LOPTI);
  EXPECT_EQ(G_COZUM_DURUM, "H");
  EXPECT_EQ(p().AAKTYM, before);
  EXPECT_EQ(recorder().progress_windows_opened(), 0u);
  ASSERT_EQ(recorder().boxes().size(), 1u);
  EXPECT_EQ(recorder().boxes()[0].caption, "Hata...");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GrPreChecks,
    ::testing::Values(
        PreCheckCase{"TwoOfThreeOutOfStock",
                     [](RationSetup& s) {
                       // Removing the last feed leaves three feeds, and two of them out of stock
                       // leaves one in stock, under the minimum of two.
                       s.feeds.pop_back();
                       s.feeds[0].in_stock = s.feeds[1].in_stock = false;
                     },
                     "For the solution, at least two feed items must be in stock!"},
        // The stock check runs first: one priced feed in stock never reaches the price message.
        PreCheckCase{"TwoPricedOfWhichOneOutOfStock",
                     [](RationSetup& s) {
                       s.feeds[1].in_stock = false;
                       s.feeds[2].price.reset();
                       s.feeds[2].in_stock = false;
                       s.feeds[3].price.reset();
                       s.feeds[3].in_stock = false;
                     },
                     "For the solution, at least two feed items must be in stock!"},
        PreCheckCase{"OnePriced",
                     [](RationSetup& s) {
                       // Only feed 0 keeps a price.
                       for (std::size_t j = 1; j < s.feeds.size(); ++j) s.feeds[j].price.reset();
                     },
                     "Prices were not given for a sufficient number of feed materials..."},
        PreCheckCase{"InraTwoOfThreeOutOfStock",
                     [](RationSetup& s) {
                       // The INRA variant is cut to three feeds, and the nutrient values and group
                       // members are cut with it, so each list keeps one entry per feed.
                       s.feeds.resize(3);
                       for (RationNutrient& n : s.nutrients) n.values.resize(3);
                       for (RationGroup& g : s.groups) g.members.resize(3);
                       s.feeds[0].in_stock = s.feeds[2].in_stock = false;
                     },
                     "At least two feed items must be in stock for the solution!", 2},
        PreCheckCase{"InraOnePriced",
                     [](RationSetup& s) {
                       for (std::size_t j = 1; j < s.feeds.size(); ++j) s.feeds[j].price.reset();
                     },
                     "Prices were not given for feed items...\n\nNOTE: ZELK_TmR 2.7D are caried out the solutions "
                     "at the Lowest\nCost.",
                     2}),
    [](const auto& info) { return info.param.label; });

TEST_F(GrOptimizer, SecondSolveKeepsThePreviousSolutionAndItsDifferences) {
  // NCOZSAY counts the solves: starting from 0, the two solves below leave it at 2.
  p().NCOZSAY = 0;
  ASSERT_EQ(GR_OPTIMIZER(WindowHandle{}, true).RESULT(), 1);
  const std::string first = p().AAKTYM[1][fc::YMACOZUM];
  const double first_cost = p().NCOZMALIYET;
  const double first_dm = p().NTOTDM;
  EXPECT_EQ(p().AAKTYM[1][fc::g::YMOCOZUM], kBlankCell);
  // Capping feed 0 at 3 gives the second solve a reason to differ from the first.
  p().AAKTYM[0][fc::YMULIMIT] = rcell(3.0);
  // The ration currently fed: two rows with an amount as fed.
  p().AAKTYM[0][fc::g::YMMCOZUM] = rcell(5.0);
  p().AAKTYM[1][fc::g::YMMCOZUM] = rcell(30.0);
  ASSERT_EQ(GR_OPTIMIZER(WindowHandle{}, true).RESULT(), 1);
  EXPECT_EQ(p().NCOZSAY, 2);
  // The first solve's amount moves to YMOCOZUM, and YMCFARKI holds the new amount minus it,
  // rounded to three decimals.
  EXPECT_EQ(p().AAKTYM[1][fc::g::YMOCOZUM], first);
  EXPECT_EQ(p().AAKTYM[1][fc::g::YMCFARKI], rcell(val(p().AAKTYM[1][fc::YMACOZUM]) - val(first), 3));
  EXPECT_EQ(NONCMALIYET, first_cost);
  EXPECT_EQ(NPREVTOTDM, first_dm);
  EXPECT_TRUE(LFEDRATION);
  // NFEDTOT sums the as-fed amounts of the ration currently fed: 5 + 30 = 35.
  EXPECT_DOUBLE_EQ(NFEDTOT, 35.0);
  const double given = val(p().AAKTYM[0][fc::g::YMGVERMIK]);
  // The difference to the fed ration is rounded with MROUND2, which rounds halves away from zero.
  EXPECT_EQ(p().AAKTYM[0][fc::g::YMMCFARKI], rcell(MROUND2(given - 5.0, 3), 3));
}

// The water of a ration is what its dry matter leaves of the amount as fed; the columns of a saved
// solution take each row's difference to it, feeds and nutrients alike.
TEST_F(GrOptimizer, WaterLevelAndDifferencesToTheSavedSolution) {
  RationSetup s = typical_ration();
  s.nutrients.push_back({"WATER", "%", std::nullopt, std::nullopt, std::nullopt, {12, 65, 12, 10}});
  load_ration(s);
  // The saved-solution flags are set, and every feed row is seeded with 2.5 and every nutrient row
  // with 7.0, so each difference column has a known value to subtract.
  LKCOZYM = LKCOZBM = true;
  for (CellRow& row : p().AAKTYM) row[fc::g::YMKCOZUM] = rcell(2.5);
  for (CellRow& row : p().AAKTBM) row[nc::g::BMKCOZUM] = rcell(7.0);
  ASSERT_EQ(GR_OPTIMIZER(WindowHandle{}, true).RESULT(), 1);
  double dm = 0.0, as_fed = 0.0;
  for (const CellRow& row : p().AAKTYM) {
    dm += val(row[fc::YMACOZUM]);
    as_fed += val(row[fc::g::YMGVERMIK]);
    EXPECT_EQ(row[fc::g::YMKCFARKI], rcell(val(row[fc::YMACOZUM]) - 2.5, 3)) << trim(row[0]);
  }
  ASSERT_GT(as_fed, dm);
  const CellRow& water = p().AAKTBM.back();
  // Water is 100 minus the DM percent. For example, 20 kg DM in 40 kg as fed gives 50 % water.
  EXPECT_NEAR(val(water[nc::BMACOZUM]), 100.0 - dm / as_fed * 100.0, 0.002);
  EXPECT_NEAR(val(water[nc::BMACOZUM]) + val(p().AAKTBM[0][nc::BMACOZUM]), 100.0, 0.0002) << "water and DM";
  for (const CellRow& row : p().AAKTBM)
    EXPECT_EQ(row[nc::g::BMKCFARKI], rcell(val(row[nc::BMACOZUM]) - 7.0, 3)) << trim(row[0]);
}

// The difference to the ration fed is rounded half away from zero, negative values included.
TEST(GrRounding, FedDifferenceRoundsHalvesAwayFromZero) {
  // To three decimals, −0.0455 gives −0.046: the half goes away from zero on the negative side
  // too.
  EXPECT_EQ(MROUND2(-0.0455, 3), -0.046);
  // At −0.0456 the two rounding helpers give different results.
  EXPECT_NE(MROUND(-0.0456, 3), MROUND2(-0.0456, 3)) << "the cut the windows do not use";
}

// The standard form of a ration programme: rows Fix, Lower, Upper over two feeds.
TEST(GrProgramme, ColumnsAndStartingBasisOfFixLowerUpper) {
  // Two feeds cost 2 and 3, and the kind of each row decides its extra columns. The fixed row gets
  // an artificial, the lower row a surplus and an artificial, and the upper row a slack.
  LpProblem lp({2.0, 3.0});
  lp.add_row({1, 1}, LpRowKind::Fixed, 10.0);
  lp.add_row({1, 0}, LpRowKind::Lower, 2.0);
  lp.add_row({0, 1}, LpRowKind::Upper, 9.0);
  const SimplexCore core(lp, kRationTolerances);
  // feed 1, feed 2, surplus of row 2, artificials of rows 1 and 2, slack of row 3 (from 0).
  EXPECT_EQ(core.basis(), (std::vector<std::size_t>{3, 4, 5}));
  EXPECT_EQ(core.column_costs(), (std::vector<double>{0, 0, 0, 1, 1, 0}));
  EXPECT_TRUE(core.is_artificial(3) && core.is_artificial(4));
  EXPECT_FALSE(core.is_artificial(2) || core.is_artificial(5));
}

}  // namespace
}  // namespace zelk::test

namespace zelk::test {
namespace {

// A numerical failure's box names what the amounts found break: the row's kind and name, or the feed.
TEST(GrNumericalFailure, TheBoxNamesTheBrokenLimit) {
  MixInputs in;
  in.limit_divisor = 1.0;
  in.feeds.resize(2);
  in.feeds[0].name = "Barley ";
  in.feeds[0].price = 0.2;
  in.feeds[1].name = "Soybean meal";
  in.feeds[1].price = 0.5;
  in.feeds[1].limits.lower = 1.0;
  in.nutrients = {{"DMI", {std::nullopt, 18.0, 30.0}}, {" CP", {std::nullopt, 2.5, std::nullopt}, 100.0}};
  in.matrix = {{1.0, 1.0}, {0.12, 0.48}};
  const MixProgramme programme = build_mix_programme(in);
  ASSERT_EQ(programme.status, MixBuildStatus::Ok);
  // Finds the programme row behind a report row by trimmed name and kind. Only report rows with an
  // lp_row count, and a miss records a failure and yields row 0.
  auto row_of = [&](const std::string& name, MixRowKind kind) {
    for (const MixReportRow& row : programme.rows) {
      if (trim(row.name) == name && row.kind == kind && row.lp_row) return *row.lp_row;
    }
    ADD_FAILURE() << name;
    return std::size_t{0};
  };
  // A breach flagged true points at a programme row and one flagged false at a feed's amount, and
  // each carries how far off it is. The expected texts read the names trimmed, so "Barley " and "
  // CP" appear without their spaces.
  const struct {
    SimplexBreach breach;
    const char* text;
  } cases[] = {
      {{true, row_of("DMI", MixRowKind::Lower), -1e-4}, "the lower limit of DMI is not met"},
      {{true, row_of("DMI", MixRowKind::Upper), 2e-4}, "the upper limit of DMI is not met"},
      {{true, row_of("CP", MixRowKind::Lower), -3e-6}, "the lower limit of CP is not met"},
      {{true, row_of("Soybean meal", MixRowKind::Lower), -1e-6}, "the lower limit of Soybean meal is not met"},
      {{false, 0, -6.5e-5}, "the amount of Barley came out below zero"},
  };
  for (const auto& c : cases) EXPECT_EQ(breached_limit(programme, c.breach), c.text);
}

}  // namespace
}  // namespace zelk::test
