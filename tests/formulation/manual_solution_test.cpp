/*
 * Checks the manual ration calculation. grids() builds a feed table and a three-row result table.
 * MAN_HESAP then fills each in-stock row's intake cell, the totals, the differences from the
 * requirements and the LHESAPLANDI mark. set_manual_amount and toggle_manual_stock clear that
 * mark, so MAN_HESAP must run again after them. A refused calculation leaves both tables untouched
 * and shows a message box, which the recording channel captures.
 */
#include "formulation/manual_solution.h"

#include <gtest/gtest.h>

#include "core/number_cells.h"
#include "core/problem/problem_text.h"
#include "support/recording_channel.h"
#include "support/row_name.h"

namespace zelk {
namespace {

using test::recorder;

// Gives the 11-character, four-decimal cell the calculation itself writes; an empty text stands
// for a blank cell.
std::string cell(const char* v) { return *v ? problem_text::str_num(std::stod(v), 11, 4) : kBlankCell; }
// Calculated cells are padded, so comparisons use the trimmed text.
std::string trimmed(const std::string& s) { return problem_text::trim(s); }

// Feed rows: name, amount, price, DM %, DMI, CP (per kg DM). Requirements: DMI 1.5, CP 0.2.
struct Feed {
  const char* amount;
  const char* price;
  const char* dm;
  const char* cp;
  // False marks the row out of stock, which keeps its amount out of the sums.
  bool stock = true;
};

// Result row 1 holds the requirements (DMI 1.5, CP 0.2), row 0 receives the totals and row 2 the
// differences; each feed row's DMI cell starts blank for MAN_HESAP to fill.
ManualSolutionGrids grids(const std::vector<Feed>& feeds) {
  ManualSolutionGrids g;
  g.feed_headings = {"Feed", "Amount", "Price", "DM (%)", "DMI", "CP"};
  for (const Feed& f : feeds) {
    g.feed_rows.push_back({problem_text::pad_right("FEED", 15), cell(f.amount), cell(f.price), cell(f.dm),
                           kBlankCell, cell(f.cp)});
    g.in_stock.push_back(f.stock);
  }
  g.result_rows = {CellRow(6, kBlankCell), CellRow(6, kBlankCell), CellRow(6, kBlankCell)};
  g.result_rows[1][3] = cell("50");  // the lower limit of "DM": shown, but never given a difference
  g.result_rows[1][4] = cell("1.5");
  g.result_rows[1][5] = cell("0.2");
  return g;
}

struct CalcCase {
  const char* name;
  std::vector<Feed> feeds;
  std::vector<std::string> intakes;  // per row, trimmed
  // Expected trimmed texts: total amount, cost, ration DM %, DMI, CP, then the DMI and CP
  // differences.
  std::string total, cost, dm, intake, cp, dmi_diff, cp_diff;
};

class ManualCalculation : public ::testing::TestWithParam<CalcCase> {};

TEST_P(ManualCalculation, FillsIntakesTotalsAndDifferences) {
  const CalcCase& c = GetParam();
  ManualSolutionGrids g = grids(c.feeds);
  ASSERT_TRUE(MAN_HESAP(WindowHandle{}, g));
  EXPECT_TRUE(g.LHESAPLANDI);
  for (std::size_t i = 0; i < c.intakes.size(); ++i) EXPECT_EQ(trimmed(g.feed_rows[i][4]), c.intakes[i]) << i;
  const CellRow& r = g.result_rows[0];
  // The total keeps its full padded width rather than being trimmed.
  EXPECT_EQ(r[1].size(), 11u);
  EXPECT_EQ(trimmed(r[1]), c.total);
  EXPECT_EQ(trimmed(r[2]), c.cost);
  EXPECT_EQ(trimmed(r[3]), c.dm);
  EXPECT_EQ(trimmed(r[4]), c.intake);
  EXPECT_EQ(trimmed(r[5]), c.cp);
  EXPECT_EQ(g.result_rows[2][3], kBlankCell) << "the ration's DM has no difference";
  EXPECT_EQ(trimmed(g.result_rows[2][4]), c.dmi_diff);
  EXPECT_EQ(trimmed(g.result_rows[2][5]), c.cp_diff);
}

// In TwoFeeds the intake is amount × DM / 100, so 0.88 and 0.35; the cost is 1 × 2 + 1 × 3 = 5;
// the DM is the amount-weighted (88 + 35) / 2 = 61.5; the CP is 0.88 × 0.1 + 0.35 × 0.2 = 0.158;
// the differences are 1.23 − 1.5 and 0.158 − 0.2. In BlankDmCountsAmountAndCost the blank DM
// counts as 0, giving (0 × 2 + 80) / 3 = 26.6667.
INSTANTIATE_TEST_SUITE_P(
    Cases, ManualCalculation,
    ::testing::Values(
        CalcCase{"TwoFeeds",
                 {{"1", "2", "88", "0.1"}, {"1", "3", "35", "0.2"}},
                 {"0.8800", "0.3500"}, "2.0000", "5.0000", "61.5000", "1.2300", "0.1580", "-0.2700", "-0.0420"},
        CalcCase{"OnlyOutOfStockAmounts",
                 {{"1", "2", "88", "0.1", false}, {"", "3", "35", "0.2"}},
                 {"", "0.0000"}, "0.0000", "0.0000", "0.0000", "0.0000", "0.0000", "-1.5000", "-0.2000"},
        CalcCase{"BlankDmCountsAmountAndCost",
                 {{"2", "1.5", "", "0.3"}, {"1", "1", "80", "0.1"}},
                 {"0.0000", "0.8000"}, "3.0000", "4.0000", "26.6667", "0.8000", "0.0800", "-0.7000", "-0.1200"}),
    test::RowName());

// The recalculation keeps row 1's old intake of 0.35 but sums only row 0, giving a total of 1, an
// intake of 0.88 and a DM of 88.
TEST(ManualCalculation, OutOfStockRowKeepsItsLastIntakeAndLeavesTheSums) {
  ManualSolutionGrids g = grids({{"1", "2", "88", "0.1"}, {"1", "3", "35", "0.2"}});
  ASSERT_TRUE(MAN_HESAP(WindowHandle{}, g));
  toggle_manual_stock(g, 1);
  EXPECT_FALSE(g.LHESAPLANDI);
  ASSERT_TRUE(MAN_HESAP(WindowHandle{}, g));
  EXPECT_EQ(trimmed(g.feed_rows[1][4]), "0.3500");
  EXPECT_EQ(trimmed(g.result_rows[0][1]), "1.0000");
  EXPECT_EQ(trimmed(g.result_rows[0][4]), "0.8800");
  EXPECT_EQ(trimmed(g.result_rows[0][3]), "88.0000");
}

TEST(ManualCalculation, RefusalsShowTheirBoxAndChangeNothing) {
  ManualSolutionGrids none = grids({{"", "2", "88", "0.1"}, {"", "3", "35", "0.2", false}});
  const ManualSolutionGrids before = none;
  recorder().expect("Feed ingredient amounts were not entered...");
  EXPECT_FALSE(MAN_HESAP(WindowHandle{}, none));
  EXPECT_EQ(recorder().boxes().back().caption, "Warning...");
  EXPECT_EQ(none.result_rows, before.result_rows);
  EXPECT_EQ(none.feed_rows, before.feed_rows);

  ManualSolutionGrids no_dm = grids({{"1", "2", "88", "0.1"}});
  // Without a heading named exactly like the DM column, the calculation stops with a Stop-icon
  // error, and the cleared mark stays cleared.
  no_dm.feed_headings[3] = "Dry matter";
  no_dm.feed_headings[4] = "Intake";
  no_dm.LHESAPLANDI = false;
  const ManualSolutionGrids before_dm = no_dm;
  recorder().expect("No DM (%) entry...\n\nTry again by entering the required data!");
  EXPECT_FALSE(MAN_HESAP(WindowHandle{}, no_dm));
  EXPECT_EQ(recorder().boxes().back().caption, "Error...");
  EXPECT_EQ(recorder().boxes().back().icon, BoxIcon::Stop);
  EXPECT_EQ(no_dm.result_rows, before_dm.result_rows);
  EXPECT_EQ(no_dm.feed_rows, before_dm.feed_rows);
  EXPECT_FALSE(no_dm.LHESAPLANDI);
}

// Positions are 1-based and 0 means no match; lower-case "dm" is not matched.
TEST(ManualCalculation, FindsTheFirstColumnHeadedDm) {
  EXPECT_EQ(FINDKMONUM({"Feed", "Amount", "Price", "DM (%)", "DMI"}), 4);
  EXPECT_EQ(FINDKMONUM({"Feed", "dm", "Price"}), 0);
  EXPECT_EQ(FINDKMONUM({}), 0);
}

TEST(ManualCalculation, EveryAmountChangeClearsTheCalculatedMark) {
  ManualSolutionGrids g = grids({{"1", "2", "88", "0.1"}});
  ASSERT_TRUE(MAN_HESAP(WindowHandle{}, g));
  // The comma reads as the decimal point, and the amount is rewritten with three decimals.
  set_manual_amount(g, 0, "12,5");
  EXPECT_FALSE(g.LHESAPLANDI);
  EXPECT_EQ(g.feed_rows[0][1], "     12.500");
  // Results recomputed after the change match a calculation from scratch on the same amounts.
  ASSERT_TRUE(MAN_HESAP(WindowHandle{}, g));
  // 12.5 × 88 / 100 = 11.0.
  EXPECT_EQ(trimmed(g.result_rows[0][1]), "12.5000");
  EXPECT_EQ(trimmed(g.result_rows[0][4]), "11.0000");
}

}  // namespace
}  // namespace zelk
