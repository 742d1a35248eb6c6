/*
 * Checks the fed-ration figures worked out from the amounts fed and the feeds' dry matter.
 * Nutrient supply is written beside each nutrient with the difference from its solution. Ratio
 * cells divide one supply by another, group cells total the fed dry matter of their members, and
 * the cost sums price times amount fed. A shared fixture builds the problem, and the global fed
 * total is set there because the DM percentage divides by it. A last test runs the registered
 * hooks on the active problem.
 */
#include "formulation/fed_ration.h"

#include <gtest/gtest.h>

#include "core/number_cells.h"
#include "formulation/fed_ration_hooks.h"
#include "solver/solver_globals.h"
#include "support/recording_channel.h"

namespace zelk {
namespace {

// A row of the given width, all blank except the listed cells.
CellRow row_of(int width, std::initializer_list<std::pair<int, std::string>> cells) {
  CellRow row(static_cast<std::size_t>(width), kBlankCell);
  for (const auto& [i, text] : cells) row[static_cast<std::size_t>(i)] = text;
  return row;
}

std::string c3(double v) { return number_cell(v, 3); }

// A ration fed 10 kg of a 90 % DM feed and 5 kg of a 50 % DM feed (fed total 15); a third feed is in the
// problem but not fed. CP is 10 and 20 per kg DM, NEL 1.6 and 1.2.
class FedRation : public ::testing::Test {
 protected:
  // Each matrix row holds one nutrient's value for every feed: DMI is 0, DM is a percent and the
  // others are per kg DM. The third feed has no amount fed.
  void SetUp() override {
    ActiveProblem& p = problem;
    p.AAKTPARM = {"G", "1", "TL", "Kg"};
    namespace f = feed_col;
    p.AAKTYMADI = {"HAY", "BARLEY", "SOY"};
    p.AAKTYM = {row_of(f::g::kWidth, {{f::YMNAME, "HAY"}, {f::YMPRICE, c3(2)}, {f::g::YMMCOZUM, c3(10)}}),
                row_of(f::g::kWidth, {{f::YMNAME, "BARLEY"}, {f::YMPRICE, c3(3)}, {f::g::YMMCOZUM, c3(5)}}),
                row_of(f::g::kWidth, {{f::YMNAME, "SOY"}, {f::YMPRICE, c3(9)}})};
    p.AAKTBMADI = {"DMI", "DM", "CP", "NEL", "CA"};
    p.AAKTMAT = {{c3(0), c3(0), c3(0)},
                 {c3(90), c3(50), c3(88)},
                 {c3(10), c3(20), c3(45)},
                 {c3(1.6), c3(1.2), c3(2)},
                 {c3(0), c3(0), c3(3)}};
    namespace n = nutrient_col;
    p.AAKTBM = {row_of(n::g::kWidth, {{n::BMACOZUM, c3(12)}}), row_of(n::g::kWidth, {{n::BMACOZUM, c3(80)}}),
                row_of(n::g::kWidth, {{n::BMACOZUM, c3(150)}}), row_of(n::g::kWidth, {{n::BMACOZUM, "   *17.000"}}),
                row_of(n::g::kWidth, {})};
    // The global fed total, the divisor of the DM percentage.
    NFEDTOT = 15;
  }
  ActiveProblem problem;
  test::RecordingChannel channel;
};

TEST_F(FedRation, SupplyMatchesTheHandCalculation) {
  // Supply is worked out on dry matter: 10 x 0.9 + 5 x 0.5 = 11.5 kg, and each nutrient is its
  // value per kg DM times that feed's DM.
  const std::vector<double> s = MC_MEVRASBESINLERI(problem);
  ASSERT_EQ(s.size(), 5u);
  EXPECT_DOUBLE_EQ(s[0], 11.5);                         // 9 + 2.5 kg DM
  EXPECT_DOUBLE_EQ(s[1], 76.667);                       // 11.5 / 15
  EXPECT_NEAR(s[2], 10 * 9 + 20 * 2.5, 1e-9);           // 140
  EXPECT_NEAR(s[3], 1.6 * 9 + 1.2 * 2.5, 1e-9);         // 17.4
  EXPECT_DOUBLE_EQ(s[4], 0.0);                          // only the unfed feed has it
  // With a fed total of 0, the DM percentage is 0 instead of a division by zero.
  NFEDTOT = 0;
  EXPECT_DOUBLE_EQ(MC_MEVRASBESINLERI(problem)[1], 0.0);
}

TEST_F(FedRation, NutrientCellsAndDifferences) {
  // Widens each nutrient row to 13 cells and writes supply and the solution minus supply: DMI
  // gives 12 - 11.5 = 0.5, and DM gives 80 - 76.667 = 3.333.
  MC_BMHESABI(problem);
  EXPECT_TRUE(problem.LBMCHG);
  namespace n = nutrient_col::g;
  struct Expect {
    const char* supply;
    const char* diff;
  };
  const Expect want[] = {{"     11.500", "      0.500"},
                         {"     76.667", "      3.333"},
                         {"    140.000", "     10.000"},
                         {"     17.400", "    -17.400"},  // a marked level counts as 0
                         {"      0.000", "           "}};  // nothing on either side
  for (std::size_t j = 0; j < 5; ++j) {
    SCOPED_TRACE(problem.AAKTBMADI[j]);
    ASSERT_EQ(problem.AAKTBM[j].size(), 13u);
    EXPECT_EQ(problem.AAKTBM[j][n::BMMCOZUM], want[j].supply);
    EXPECT_EQ(problem.AAKTBM[j][n::BMMCFARKI], want[j].diff);
  }
  // A second run does not widen again.
  MC_BMHESABI(problem);
  EXPECT_EQ(problem.AAKTBM[0].size(), 13u);
}

TEST_F(FedRation, EachFeedsContributionIsRoundedBeforeItIsAdded) {
  // Two feeds at 100 % DM, 1 kg each, 0.12345 per kg DM: 0.1235 twice, not 0.2469.
  problem.AAKTYM[0][feed_col::g::YMMCOZUM] = c3(1);
  problem.AAKTYM[1][feed_col::g::YMMCOZUM] = c3(1);
  problem.AAKTMAT[1] = {c3(100), c3(100), c3(100)};
  problem.AAKTMAT[4] = {"    0.12345", "    0.12345", c3(0)};
  // Each contribution is rounded to 3 decimals first: 0.123 twice gives 0.247.
  EXPECT_DOUBLE_EQ(MC_MEVRASBESINLERI(problem)[4], 0.247);
}

TEST_F(FedRation, RatioCells) {
  namespace r = ratio_col;
  // Names are compared after trimming, so "CP  " matches CP. The ratio is the supply of the first
  // name over the second: 140 / 17.4 = 8.046, and 8 - 8.046 = -0.046.
  problem.AAKTBMO = {row_of(r::kWidth, {{r::BMONAME1, "CP  "}, {r::BMONAME2, "NEL"}, {r::BMOACOZUM, c3(8)}}),
                     row_of(r::kWidth, {{r::BMONAME1, "CP"}, {r::BMONAME2, "CA"}}),
                     row_of(r::kWidth, {{r::BMONAME1, "CP"}, {r::BMONAME2, "NEL"}})};
  // Extra cells let the second row already reach the difference column, so the test can see that a
  // row without a solution keeps its existing text.
  problem.AAKTBMO[1].push_back(kBlankCell);
  problem.AAKTBMO[1].push_back("  old text ");
  MC_BMOHESABI(problem);
  EXPECT_TRUE(problem.LBMOCHG);
  EXPECT_EQ(problem.AAKTBMO[0][r::BMOMCOZUM], "      8.046");  // 140 / 17.4
  EXPECT_EQ(problem.AAKTBMO[0][r::BMOMCFARKI], "     -0.046");
  EXPECT_EQ(problem.AAKTBMO[1][r::BMOMCOZUM], "      0.000");  // denominator supply 0
  EXPECT_EQ(problem.AAKTBMO[1][r::BMOMCFARKI], "  old text ");  // no solution value: kept
  EXPECT_EQ(problem.AAKTBMO[2][r::BMOMCFARKI], kBlankCell);
}

TEST_F(FedRation, GroupTotalsAreFedDryMatterWhateverTheMemberCellsForm) {
  namespace g = group_col;
  problem.AAKTGRPADI = {"BOTH", "UNFED", "EMPTY"};
  problem.AAKTGRP = {row_of(g::g::kWidth, {{g::YMGACOZUM, c3(12)}}), row_of(g::g::kWidth, {}),
                     row_of(g::g::kWidth, {{g::YMGACOZUM, c3(2)}})};
  // Membership is read by value: "1.0" and "    1.0000" both count. The first group's fed DM is
  // 11.5 against a solution of 12. The second holds only the unfed feed and has no solution, so
  // its difference stays blank. The third has no members, so its difference is its whole solution,
  // 2.
  problem.AAKTGMAT = {{"1.0", "    1.0000", "0.0"}, {"0.0000", "0.0000", "1.0000"}, {"0.0", "0.0", "0.0"}};
  MC_GRPHESABI(problem);
  EXPECT_EQ(problem.AAKTGRP[0][g::g::YMGMCOZUM], "     11.500");
  EXPECT_EQ(problem.AAKTGRP[0][g::g::YMGMCFARKI], "      0.500");
  EXPECT_EQ(problem.AAKTGRP[1][g::g::YMGMCOZUM], "      0.000");
  EXPECT_EQ(problem.AAKTGRP[1][g::g::YMGMCFARKI], kBlankCell);
  EXPECT_EQ(problem.AAKTGRP[2][g::g::YMGMCFARKI], "      2.000");
}

TEST_F(FedRation, CostSumsRoundedProductsOfTheFedFeeds) {
  // The cost goes to the global NMCOZUMMAL; each price times amount fed is rounded to 3 decimals
  // before summing, and a blank amount adds nothing.
  MC_MEVRASMALIYETI(problem);
  EXPECT_DOUBLE_EQ(NMCOZUMMAL, 35.0);  // 10 x 2 + 5 x 3; the unfed feed adds nothing
  RowList rows = problem.AAKTYM;
  rows[0][feed_col::YMPRICE] = "    1.23456";
  rows[1][feed_col::g::YMMCOZUM] = kBlankCell;
  EXPECT_DOUBLE_EQ(fed_ration_cost(rows), 12.346);  // 10 x 1.23456 rounded to 3 decimals
}

TEST_F(FedRation, TheHooksRunOnTheActiveProblem) {
  // The hooks work on the active problem, so the fixture's problem is copied in and the saved one
  // put back afterwards.
  ActiveProblem saved = active_problem();
  active_problem() = problem;
  run_hook(fed_ration_hooks().MC_BMHESABI);
  run_hook(fed_ration_hooks().MC_MEVRASMALIYETI);
  EXPECT_EQ(active_problem().AAKTBM[0][nutrient_col::g::BMMCOZUM], "     11.500");
  EXPECT_DOUBLE_EQ(NMCOZUMMAL, 35.0);
  active_problem() = saved;
}

}  // namespace
}  // namespace zelk
