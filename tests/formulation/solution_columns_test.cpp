/*
 * Tests the passes that copy solver results into grid rows: nutrient_solution_pass for nutrient
 * rows of compound feeds and rations, group_solution_pass for feed-group rows and
 * ratio_solution_pass for ratio rows, plus feed_footers for the feed grid's footer texts. Each
 * test resets the active problem and the solve state, builds a few rows with padded names, sets
 * the solve count NCOZSAY and reads back single cells. Results are consumed in order by rows that
 * carry names, and unnamed rows take none. Expected cells are built with the same str_num and
 * pad_right formatting, so any mismatch shows as a text difference.
 */
#include "formulation/solution_columns.h"

#include <gtest/gtest.h>

#include "formulation/grid_globals.h"
#include "core/problem/problem_text.h"
#include "support/row_name.h"

namespace zelk {
namespace {

namespace nc = nutrient_col;
const std::string B = kBlankCell;
// Result cells are 11 characters wide with three or four decimals, so expectations are built the
// same way.
std::string n3(double v) { return problem_text::str_num(v, 11, 3); }
std::string n4(double v) { return problem_text::str_num(v, 11, 4); }
std::string pad15(const std::string& s) { return problem_text::pad_right(s, 15); }

// Working nutrient rows of a compound feed: name, unit, limits, then the result cells.
CellRow k_row(const std::string& name) {
  // The row starts at the compound-feed width with every cell blank, so any cell the pass leaves
  // alone still compares equal to B.
  CellRow row(nc::k::kWidth, B);
  // An empty name becomes 15 spaces, the form of an unnamed row that the pass passes over.
  row[nc::BMNAME] = name.empty() ? std::string(15, ' ') : pad15(name);
  return row;
}

class SolutionColumns : public ::testing::Test {
 protected:
  void SetUp() override {
    // The problem and the solve state are reset before each test, because the tests below set
    // globals such as LKCOZBM, LFEDRATION and NTOTDM directly.
    active_problem().reset();
    // 'K' makes a compound-feed problem; the ration tests set 'G' instead.
    active_problem().AAKTPARM = {"K", "1000.00", "TL", "Kg"};
    reset_solve_state();
  }
};

TEST_F(SolutionColumns, FirstSolveFillsOnlyLevelPriceAndDryMatterBasis) {
  RowList rows{k_row("DM"), k_row("WEIGHT"), k_row("CP")};
  rows[2][nc::k::BMOCOZUM] = "   untouched";
  // NCOZSAY 1 is a first solve, so the previous-level and difference columns are left as they
  // were.
  active_problem().NCOZSAY = 1;
  // Each result pairs a level with a price cell, and the DM row supplies the dry-matter basis:
  // CP's basis is 44 / 88 × 100 = 50.
  const SolveResultList results{{n4(88), B}, {n4(1), n4(12.5)}, {n4(44), n4(0.25)}};
  const NutrientPassResult r = nutrient_solution_pass(rows, kADDSOLUTION1, active_problem(), results);
  EXPECT_FALSE(r.no_dm);
  EXPECT_EQ(rows[2][nc::BMACOZUM], n4(44));
  EXPECT_EQ(rows[2][nc::BMSPRICE], n4(0.25));
  EXPECT_EQ(rows[0][nc::k::BMKMYYUZ], n4(88));  // DM shows its own level
  EXPECT_EQ(rows[1][nc::k::BMKMYYUZ], n4(1));   // WEIGHT shows 1
  EXPECT_EQ(rows[2][nc::k::BMKMYYUZ], n4(50));  // 44 on DM 88
  EXPECT_EQ(rows[2][nc::k::BMOCOZUM], "   untouched");
  EXPECT_EQ(rows[2][nc::k::BMCFARKI], B);
  EXPECT_EQ(rows[2][nc::k::BMKCFARKI], B);
}

TEST_F(SolutionColumns, SecondSolveKeepsThePreviousLevelAndItsDifference) {
  RowList rows{k_row("CP"), k_row("CA")};
  rows[0][nc::BMACOZUM] = n4(16);
  rows[1][nc::BMACOZUM] = n4(0);
  // NCOZSAY 2 moves the current level into the previous-level column before the new result is
  // written.
  active_problem().NCOZSAY = 2;
  nutrient_solution_pass(rows, kADDSOLUTION1, active_problem(), {{"   *17.5000", B}, {n4(0), B}});
  // 16 moves to BMOCOZUM and the difference 17.5 − 16 = 1.5 is written with three decimals.
  EXPECT_EQ(rows[0][nc::k::BMOCOZUM], n4(16));
  EXPECT_EQ(rows[0][nc::BMACOZUM], "   *17.5000");  // the mark stays in the level
  EXPECT_EQ(rows[0][nc::k::BMCFARKI], n3(1.5));     // and counts without it
  EXPECT_EQ(rows[1][nc::k::BMCFARKI], B);           // 0 against 0 is blank, not 0.000
}

TEST_F(SolutionColumns, WithoutDryMatterEveryBasisIsZeroAndTheStatusBarSaysWhy) {
  RowList rows{k_row("CP")};
  active_problem().NCOZSAY = 1;
  // With no DM row among the rows the pass reports no_dm and writes 0 in the basis column instead
  // of dividing.
  EXPECT_TRUE(nutrient_solution_pass(rows, kADDSOLUTION1, active_problem(), {{n4(16), B}}).no_dm);
  EXPECT_EQ(rows[0][nc::k::BMKMYYUZ], n4(0));
}

TEST_F(SolutionColumns, UnnamedRowsTakeNoResultRow) {
  RowList rows{k_row("CP"), k_row(""), k_row("CA")};
  // The unnamed row starts with a level so that the test can show the pass blanks it.
  rows[1][nc::BMACOZUM] = n4(3);
  active_problem().NCOZSAY = 1;
  nutrient_solution_pass(rows, kADDSOLUTION1, active_problem(), {{n4(16), B}, {n4(0.9), B}});
  EXPECT_EQ(rows[1][nc::BMACOZUM], B);
  // CA takes the second result, 0.9, because the unnamed row consumed none.
  EXPECT_EQ(rows[2][nc::BMACOZUM], n4(0.9));
}

TEST_F(SolutionColumns, RationDifferencesRoundHalvesAwayFromZero) {
  ActiveProblem& p = active_problem();
  p.AAKTPARM = {"G", "1", "TL", "Kg"};
  p.NCOZSAY = 2;
  // With LKCOZBM set, the second difference column BMKCFARKI is written too; the first test leaves
  // it blank.
  LKCOZBM = true;
  // The row is one cell longer than the last ration column index so that every written cell
  // exists.
  CellRow row(nc::g::BMMCFARKI + 1, B);
  row[nc::BMNAME] = pad15("CP");
  row[nc::BMACOZUM] = "     1.0456";
  // The saved level equals the previous one, so both differences are 1.0 − 1.0456 = −0.0456.
  row[nc::g::BMKCOZUM] = "     1.0456";
  RowList rows{row};
  nutrient_solution_pass(rows, kADDSOLUTION2, p, {{"     1.0000", B}});
  // MROUND would cut -0.0456 to -0.045; the result writer gives -0.046.
  EXPECT_EQ(rows[0][nc::g::BMCFARKI], "     -0.046");
  EXPECT_EQ(rows[0][nc::g::BMKCFARKI], "     -0.046");
}

TEST_F(SolutionColumns, RationTakesTheCurrentlyFedColumnsOnlyWithAFedRation) {
  ActiveProblem& p = active_problem();
  p.AAKTPARM = {"G", "1", "TL", "Kg"};
  p.NCOZSAY = 1;
  // The currently fed ration sits in AAKTBM; its level and difference are copied into the solved
  // row only while LFEDRATION is set.
  CellRow fed(nc::g::BMMCFARKI + 1, B);
  fed[nc::g::BMMCOZUM] = n3(21);
  fed[nc::g::BMMCFARKI] = n3(-0.5);
  p.AAKTBM = {fed};
  CellRow row(nc::g::kWidth, B);  // as loaded: 11 cells
  row[nc::BMNAME] = pad15("DMI");
  RowList rows{row};
  nutrient_solution_pass(rows, kADDSOLUTION2, p, {{n3(20.5), B}});
  // The pass widens the 11-cell loaded row to 13 cells even without a fed ration.
  ASSERT_EQ(rows[0].size(), 13u);
  EXPECT_EQ(rows[0][nc::g::BMMCOZUM], B);
  LFEDRATION = true;
  nutrient_solution_pass(rows, kADDSOLUTION2, p, {{n3(20.5), B}});
  EXPECT_EQ(rows[0][nc::g::BMMCOZUM], n3(21));
  EXPECT_EQ(rows[0][nc::g::BMMCFARKI], n3(-0.5));
}

TEST_F(SolutionColumns, GroupShareOfDryMatterIsZeroWithoutATotal) {
  ActiveProblem& p = active_problem();
  p.AAKTPARM = {"G", "1", "TL", "Kg"};
  p.AAKTGRPADI = {"Roughage Act.", "Concentrate Act."};
  p.NCOZSAY = 1;
  // Three group rows, of which the middle one has no name.
  RowList rows(3, CellRow(group_col::g::kWidth, B));
  rows[0][group_col::YMGNAME] = "Roughage Act.";
  rows[2][group_col::YMGNAME] = "Concentrate Act.";
  // Each result is a level and a price; the first goes to Roughage Act. and the second to
  // Concentrate Act.
  group_solution_pass(rows, p, {{n3(9), n4(0.1)}, {n3(11), B}});
  EXPECT_EQ(rows[2][group_col::YMGACOZUM], n3(11));  // the blank row took no result
  EXPECT_EQ(rows[0][group_col::g::YMGYZDKMT], "       0.00");
  EXPECT_EQ(rows[0][group_col::g::YMGGFIAT], n4(0.1));
  // With a total of 20 the share becomes 9 / 20 × 100 = 45.00.
  p.NTOTDM = 20;
  group_solution_pass(rows, p, {{n3(9), n4(0.1)}, {n3(11), B}});
  EXPECT_EQ(rows[0][group_col::g::YMGYZDKMT], "      45.00");
}

TEST_F(SolutionColumns, FeedFootersFollowTheSolveCount) {
  ActiveProblem& p = active_problem();
  auto footer = [](const char* field) {
    for (const FooterText& f : feed_footers()) {
      if (std::string(f.field) == field) return f.text;
    }
    return std::string("<none>");
  };
  // With no solve the level footer is empty, while the price and icon footers hold only the
  // marker.
  p.NCOZSAY = 0;
  EXPECT_EQ(footer("YMACOZUM"), "");
  EXPECT_EQ(footer("YMPRICE"), "# ");
  EXPECT_EQ(footer("YMICON"), "# ");
  p.NCOZSAY = 1;
  // NCOZTOPLAM 100 shows in the level footer, and the previous-level footer stays empty on a first
  // solve.
  NCOZTOPLAM = 100;
  EXPECT_EQ(footer("YMACOZUM"), "# 100.000");
  EXPECT_EQ(footer("YMOCOZUM"), "");
  p.NCOZSAY = 2;
  // On the second solve the previous total 99.5 shows, and the difference footer holds 100 − 99.5
  // = 0.5.
  NONCTOPLAM = 99.5;
  EXPECT_EQ(footer("YMOCOZUM"), "# 99.500");
  EXPECT_EQ(footer("YMCFARKI"), "# 0.500");
}

}  // namespace
}  // namespace zelk

namespace zelk {
namespace {

namespace rc = ratio_col;

// Ratio rows carry a numerator and a denominator name, each padded to 15; the width depends on the
// problem type.
CellRow ratio_row(const std::string& numerator, const std::string& denominator, std::size_t width) {
  CellRow row(width, kBlankCell);
  row[rc::BMONAME1] = problem_text::pad_right(numerator, 15);
  row[rc::BMONAME2] = problem_text::pad_right(denominator, 15);
  return row;
}

struct RatioPassCase {
  const char* name;
  char type;
};

class RatioSolutionPass : public ::testing::TestWithParam<RatioPassCase> {
 protected:
  void SetUp() override {
    active_problem().reset();
    // Each case runs with its parameter's problem type letter.
    active_problem().AAKTPARM = {std::string(1, GetParam().type), "1", "TL", "Kg"};
    // LKCOZBMO is cleared before and after each test so one case's saved-solution flag does not
    // reach the next.
    LKCOZBMO = false;
  }
  void TearDown() override { LKCOZBMO = false; }
};

// A ratio falling from 0.5456 to 0.5 on the second solve, against a saved 0.5456: both differences
// are -0.046, halves away from zero, in either problem type.
TEST_P(RatioSolutionPass, SecondSolveWritesBothDifferencesAndSkipsRowsWithoutBothNames) {
  ActiveProblem& p = active_problem();
  // Ration ratio rows hold two more cells than compound-feed ones, and the last check shows that
  // the pass keeps that width.
  const std::size_t width = p.is_ration() ? rc::kWidth + 2 : rc::kWidth;
  RowList rows{ratio_row("CA", "P", width), ratio_row("CA", "", width), ratio_row("LYS", "CP", width)};
  rows[0][rc::BMOACOZUM] = "     0.5456";
  rows[0][rc::BMOKCOZUM] = "     0.5456";
  rows[1][rc::BMOACOZUM] = "     9.0000";
  p.NCOZSAY = 2;
  // A second solve with a saved solution: BMOKCFARKI gets the difference against the saved 0.5456.
  LKCOZBMO = true;
  // Only two results serve three rows, because the middle row has no denominator and takes none.
  const SolveResultList results{{"     0.5000", "     1.2000"}, {"    *0.0700", B}};
  ratio_solution_pass(rows, p, results);
  EXPECT_EQ(rows[0][rc::BMOOCOZUM], "     0.5456");
  EXPECT_EQ(rows[0][rc::BMOCFARKI], "     -0.046");
  EXPECT_EQ(rows[0][rc::BMOKCFARKI], "     -0.046");
  EXPECT_EQ(rows[0][rc::BMOACOZUM], "     0.5000");
  EXPECT_EQ(rows[0][rc::BMOSPRICE], "     1.2000");
  EXPECT_EQ(rows[1][rc::BMOACOZUM], "     9.0000");  // one name empty: passed over unchanged
  EXPECT_EQ(rows[2][rc::BMOACOZUM], "    *0.0700");  // took the second result
  // The marked level *0.0700 counts as 0.07 against the blank previous level.
  EXPECT_EQ(rows[2][rc::BMOCFARKI], "      0.070");
  EXPECT_EQ(rows[0].size(), width);
}

TEST_P(RatioSolutionPass, FirstSolveWithoutSavedSolutionWritesNoDifference) {
  ActiveProblem& p = active_problem();
  RowList rows{ratio_row("CA", "P", rc::kWidth)};
  p.NCOZSAY = 1;
  // NCOZSAY 1 without the saved-solution flag leaves the previous level and both difference
  // columns blank.
  ratio_solution_pass(rows, p, SolveResultList{{"     0.5000", B}});
  EXPECT_EQ(rows[0][rc::BMOOCOZUM], kBlankCell);
  EXPECT_EQ(rows[0][rc::BMOCFARKI], kBlankCell);
  EXPECT_EQ(rows[0][rc::BMOKCFARKI], kBlankCell);
  EXPECT_EQ(rows[0][rc::BMOACOZUM], "     0.5000");
}

// Looked up, a row whose numerator is no longer a nutrient of the problem takes no result: the next
// row with known names takes the first one.
TEST_P(RatioSolutionPass, LookedUpNamesPassOverARowOfAnUnknownNutrient) {
  ActiveProblem& p = active_problem();
  // AAKTBMADI lists the problem's nutrients, and LYS is not among them.
  p.AAKTBMADI = {"CA", "P", "CP"};
  RowList rows{ratio_row("LYS", "CP", rc::kWidth), ratio_row("CA", "P", rc::kWidth)};
  p.NCOZSAY = 1;
  const SolveResultList results{{"     0.5000", B}};
  // A copy of the rows runs the same pass without the lookup for comparison.
  RowList plain = rows;
  ratio_solution_pass(rows, p, results, true);
  EXPECT_EQ(rows[0][rc::BMOACOZUM], kBlankCell);
  EXPECT_EQ(rows[1][rc::BMOACOZUM], "     0.5000");
  // Without the lookup the LYS row is taken as it stands and consumes the only result, which
  // leaves the CA/P row blank.
  ratio_solution_pass(plain, p, results, false);
  EXPECT_EQ(plain[0][rc::BMOACOZUM], "     0.5000");
  EXPECT_EQ(plain[1][rc::BMOACOZUM], kBlankCell);
}

// Every ratio test runs once as a compound feed and once as a ration.
INSTANTIATE_TEST_SUITE_P(Types, RatioSolutionPass,
                         ::testing::Values(RatioPassCase{"compound_feed", 'K'}, RatioPassCase{"ration", 'G'}),
                         test::RowName());

}  // namespace
}  // namespace zelk
