/*
 * Tests the grid layout builders for the feed, group, nutrient and ratio panes, along with the
 * helpers that sort feed rows, convert them between bases and write them back into the problem.
 * Each test starts from an ActiveProblem built by `problem`; its type letter, "K" for a compound
 * feed or "G" for a ration, decides which columns a layout has. The layout tests compare captions
 * (icon columns shown as "<icon>"), field counts, editable counts and colours. The sort test sets
 * the global LKCOZYM and must clear it again at its end, because other tests read the same global.
 */
#include "formulation/grid_layouts.h"

#include <gtest/gtest.h>

#include "core/problem/problem_text.h"
#include "solver/solver_globals.h"
#include "support/row_name.h"

namespace zelk {
namespace {

// Blank filler for every cell a row does not set; rows built with it differ from the expected rows
// only in the cells a case fills.
const std::string B = kBlankCell;
// Formats a number the way solution and limit cells are held: 11 wide with 3 decimals, e.g.
// n3(8.8) gives "      8.800" as in the basis cases.
std::string n3(double v) { return problem_text::str_num(v, 11, 3); }

std::vector<std::string> captions(const GridLayout& layout) {
  std::vector<std::string> out;
  // Replacing an icon column's caption with a marker lets the expected lists fix where the icon
  // sits without spelling out its caption.
  for (const ColumnDesc& c : layout.columns) out.push_back(c.icon ? "<icon>" : c.caption);
  return out;
}

// The header's first entry is the type letter and its last two are the currency and quantity
// units, which appear in captions such as "Price,\r\nKrş/Kg". `basis` feeds the "Kg DM"/"Kg"
// wording and `system` the name field's width.
ActiveProblem problem(const char* type, int basis = 2, int system = 1) {
  ActiveProblem p;
  p.AAKTPARM = {type, "1000.00", "Krş", "Kg"};
  p.NRASYONBAZ = basis;
  p.NREQSYSTEM = system;
  return p;
}

TEST(FeedGridLayout, CompoundFeedPaneHasTwelveColumnsWithItsWordings) {
  const GridLayout layout = feed_layout(kSubForm1Layout, problem("K"));
  // In every layout tested here the field list has one entry fewer than the column list (11
  // against 12 here).
  EXPECT_EQ(layout.fields.size(), 11u);
  EXPECT_EQ(captions(layout),
            (std::vector<std::string>{"Feed Ingredient\r\nName", "Price,\r\nKrş/Kg", "Fix,\r\n %", "Lower\r\n Limit, %",
                                      "Upper\r\nLimit, %", "<icon>", "Solution,\r\n %", "Max Price\r\nKrş/Kg",
                                      "Previous\r\nSolution, %", "Diff-I,\r\n %", "Saved\r\nSolution, %",
                                      "Diff-II,\r\n %"}));
  // Counts the editable columns by adding up the bools.
  int editable = 0;
  for (const ColumnDesc& c : layout.columns) editable += c.editable;
  EXPECT_EQ(editable, 4);
  // The window variant of the same pane puts the line break before "Fix" instead of after it.
  EXPECT_EQ(feed_layout(kBymGirWinLayout, problem("K")).columns[2].caption, "\r\nFix, %");
}

TEST(FeedGridLayout, RationPaneHasSixteenColumnsAndTheBasisInItsUnits) {
  // Basis 2 puts "Kg DM" in the captions and basis 1 plain "Kg". The window variant words basis 2
  // as "Kg KM".
  const GridLayout dm = feed_layout(kSubForm1Layout, problem("G", 2));
  ASSERT_EQ(dm.columns.size(), 16u);
  EXPECT_EQ(dm.columns[2].caption, "Sabit,\r\nKg DM");
  EXPECT_EQ(dm.columns[4].caption, "Upper\r\nLimit, Kg DM");
  EXPECT_EQ(dm.columns[14].field, "YMMCOZUM");
  EXPECT_TRUE(dm.columns[14].editable);
  EXPECT_EQ(dm.columns[15].field, "YMMCFARKI");
  EXPECT_EQ(feed_layout(kBymGirWinLayout, problem("G", 2)).columns[4].caption, "Upper\r\nLimit, Kg KM");
  EXPECT_EQ(feed_layout(kSubForm1Layout, problem("G", 1)).columns[3].caption, "Lower\r\nLimit, Kg");
  // The name field's width follows the requirement system: 38 for system 2 and 30 for system 1.
  EXPECT_EQ(feed_fields(problem("G", 1, 2))[0].length, 38);
  EXPECT_EQ(feed_fields(problem("G", 1, 1))[0].length, 30);
}

TEST(FeedGridLayout, CaptionTooltipsOnlyInTheRationLayout) {
  // The compound feed layout has no caption tooltips at all, so the list is empty instead of
  // holding blank texts.
  EXPECT_TRUE(GETCOLUMDESC(kSubForm1Layout, problem("K")).empty());
  const auto tips = GETCOLUMDESC(kSubForm1Layout, problem("G"));
  // Each tooltip pairs a field name with its text, and the list is indexed like the columns, so
  // tips[12] belongs to the difference column.
  EXPECT_EQ(tips[12], (std::pair<std::string, std::string>{"YMKCFARKI", "Solution-saved solution difference, Kg DM"}));
  EXPECT_EQ(tips[11].second, "Saved solution, Kg DM");
  EXPECT_EQ(GETCOLUMDESC(kBymGirWinLayout, problem("G"))[11].second, "Registered solution, Kg DM");
  // COLUMCAPS gives (field, caption) pairs whose wording follows the basis, as the captions of the
  // layout do.
  EXPECT_EQ(COLUMCAPS(problem("G", 2))[1].second, "Lower Limit,\r\nKg DM");
}

TEST(GroupGridLayout, ElevenColumnsForACompoundFeedFourteenForARationTheIconFifth) {
  const GridLayout k = group_layout(problem("K"));
  const GridLayout g = group_layout(problem("G"));
  EXPECT_EQ(k.fields.size(), 10u);
  EXPECT_EQ(g.fields.size(), 13u);
  // The group name field is 20 wide, narrower than the 30 of a feed name under system 1.
  EXPECT_EQ(k.fields[0].length, 20);
  EXPECT_EQ(captions(k), (std::vector<std::string>{"Feed Ingredient\r\nGroup Name", "Fix,\r\n %", "Lower\r\nLimit, %",
                                                   "Upper\r\nLimit, %", "<icon>", "Solution,\r\n %", "Shadow\r\nPrice",
                                                   "Previous\r\nSolution, %", "Diff-I,\r\n %",
                                                   "Saved\r\nSolution, %", "Diff-II,\r\n%"}));
  ASSERT_EQ(g.columns.size(), 14u);
  EXPECT_TRUE(g.columns[4].icon);
  EXPECT_EQ(g.columns[6].field, "YMGYZDKMT");
  EXPECT_EQ(g.columns[13].caption, "Diff-III,\r\nKg KM");
  // The name is typed in a compound feed only; fix and limits in both.
  EXPECT_TRUE(k.columns[0].editable);
  EXPECT_FALSE(g.columns[0].editable);
  for (const GridLayout* layout : {&k, &g}) {
    int editable = 0;
    for (const ColumnDesc& c : layout->columns) editable += c.editable;
    // Four editable columns in a compound feed (name, fix and the two limits) and three in a
    // ration, where only the name loses its editability.
    EXPECT_EQ(editable, layout == &k ? 4 : 3);
  }
}

TEST(NutrientGridLayout, ThirteenColumnsForACompoundFeedFourteenForARation) {
  const GridLayout k = nutrient_layout(problem("K"));
  EXPECT_EQ(k.fields.size(), 12u);
  ASSERT_EQ(k.columns.size(), 13u);
  // The icon sits at index 5 here, as it does in the compound feed pane.
  EXPECT_TRUE(k.columns[5].icon);
  EXPECT_EQ(k.columns[8].caption, "% 100\r\nin DM");
  const GridLayout g = nutrient_layout(problem("G"));
  EXPECT_EQ(g.fields.size(), 13u);
  ASSERT_EQ(g.columns.size(), 14u);
  EXPECT_EQ(g.columns[13].caption, "\r\nDiff-III");
}

// Builds a feed row of the compound feed width: name padded to 30, working solution in YMACOZUM
// and saved solution in YMKCOZUM, every other cell blank, so the sort can only key on those two
// cells.
CellRow feed(const std::string& name, const std::string& solution, const std::string& saved) {
  CellRow row(feed_col::k::kWidth, B);
  row[feed_col::YMNAME] = problem_text::pad_right(name, 30);
  row[feed_col::YMACOZUM] = solution;
  row[feed_col::k::YMKCOZUM] = saved;
  return row;
}

// `solves` goes into NCOZSAY and `saved` into LKCOZYM; `order` is the expected name order after
// sorting and `stock` the stock flags in that same order.
struct SortCase {
  const char* name;
  int solves;
  bool saved;
  std::vector<std::string> order;
  std::vector<bool> stock;
};

class FeedSort : public ::testing::TestWithParam<SortCase> {};

TEST_P(FeedSort, OrdersTheWorkingRowsOnly) {
  const SortCase& c = GetParam();
  ActiveProblem p = problem("K");
  p.NCOZSAY = c.solves;
  // LKCOZYM is a global, not a problem field, so it is reset at the end of the test.
  LKCOZYM = c.saved;
  p.AAKTYMADI = {"Arpa", "Mısır", "Soya"};
  // The stock flags line up with AAKTYMADI (Arpa, Mısır, Soya). The returned flags must move with
  // their rows.
  p.AAKTYMSTOK = {true, false, true};
  p.AAKTYM = {feed("Arpa", n3(20), n3(50)), feed("Mısır", n3(60), B), feed("Soya", B, n3(10))};
  // SORTYMGIR reorders this copy in place and returns the stock flags in the new order.
  RowList rows = p.AAKTYM;
  const std::vector<bool> stock = SORTYMGIR(rows, p);
  std::vector<std::string> order;
  for (const CellRow& r : rows) order.push_back(problem_text::trim(r[0]));
  EXPECT_EQ(order, c.order);
  EXPECT_EQ(stock, c.stock);
  LKCOZYM = false;
}

// After a solve the rows sort by solution, largest first: Mısır 60, Arpa 20, then Soya with a
// blank cell, giving flags false, true, true. Before any solve, with a saved solution, they sort
// by saved values: Arpa 50, Soya 10, Mısır blank. With neither, the order and flags stay as given.
INSTANTIATE_TEST_SUITE_P(
    Cases, FeedSort,
    ::testing::Values(SortCase{"after_a_solve_by_solution", 1, true, {"Mısır", "Arpa", "Soya"}, {false, true, true}},
                      SortCase{"before_by_saved_solution", 0, true, {"Arpa", "Soya", "Mısır"}, {true, true, false}},
                      SortCase{"nothing_to_sort_by", 0, false, {"Arpa", "Mısır", "Soya"}, {true, false, true}}),
    test::RowName());

// `dm_row` picks whether a nutrient named exactly "DM" exists. `dm` is that nutrient's cell for
// the feed, `fix` the cell before conversion, `result` the cell after it, and `zero_cells` the
// expected count of feeds whose DM is zero or blank.
struct BasisCase {
  const char* name;
  bool to_dry_matter;
  bool dm_row;
  const char* dm;  // the feed's DM cell
  const char* fix;
  const char* result;
  int zero_cells;
};

class FeedBasis : public ::testing::TestWithParam<BasisCase> {};

TEST_P(FeedBasis, ConvertsFixedValuesAndLimitsByTheFeedsDryMatter) {
  const BasisCase& c = GetParam();
  ActiveProblem p = problem("G", 1, 2);
  p.AAKTYMADI = {"FV0123"};
  // Without a "DM" row the nutrient is spelled "dm", so the case also shows that the name match is
  // case-sensitive.
  p.AAKTBMADI = c.dm_row ? std::vector<std::string>{"DMI", "DM"} : std::vector<std::string>{"DMI", "dm"};
  // AAKTMAT holds one row per nutrient with one cell per feed, so the DM value is the single cell
  // of the second row.
  p.AAKTMAT = {{n3(1)}, {c.dm}};
  // A 15-cell row whose name starts with the code held in AAKTYMADI, which is how the conversion
  // finds the feed's DM cell.
  RowList rows{CellRow(15, B)};
  rows[0][0] = "FV0123-Çayır otu";
  rows[0][feed_col::YMFIX] = c.fix;
  rows[0][feed_col::YMPRICE] = n3(4);
  // To dry matter the cell is multiplied by DM/100 and back it is divided: 10 × 0.88 = 8.8 and 8.8
  // / 0.88 = 10; 1 × 0.333333 rounds to 0.333. A blank DM is counted as a zero cell and leaves the
  // value as it was.
  const BasisConversion out = convert_feed_basis(rows, c.to_dry_matter, p);
  EXPECT_EQ(out.no_dm_row, !c.dm_row);
  EXPECT_EQ(out.zero_dm_cells, c.zero_cells);
  EXPECT_EQ(rows[0][feed_col::YMFIX], c.result);
  EXPECT_EQ(rows[0][feed_col::YMPRICE], n3(4));  // prices stay
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FeedBasis,
    ::testing::Values(BasisCase{"as_fed_to_dry_matter", true, true, "    88.0000", "     10.000", "      8.800", 0},
                      BasisCase{"dry_matter_to_as_fed", false, true, "    88.0000", "      8.800", "     10.000", 0},
                      BasisCase{"rounded_half_up", true, true, "    33.3333", "      1.000", "      0.333", 0},
                      BasisCase{"zero_dry_matter_keeps_the_cell", true, true, "           ", "     10.000",
                                "     10.000", 1},
                      BasisCase{"no_dm_nutrient", true, false, "    88.0000", "     10.000", "     10.000", 0}),
    test::RowName());

// The rows come in a different order than AAKTYM. CE0100 lands in slot 1 and FV0123 in slot 0,
// matched by code. XX9999 matches no slot and changes nothing. Each row's stock flag goes to its
// matched slot, so CE0100's false reaches AAKTYMSTOK[1], while the names list stays as it was.
TEST(FeedWriteBack, PutsEveryRowBackByNameInAnInraRationByCode) {
  ActiveProblem p = problem("G", 1, 2);
  p.AAKTYMADI = {"FV0123", "CE0100"};
  p.AAKTYMSTOK = {true, true};
  p.AAKTYM = {CellRow(15, B), CellRow(15, B)};
  RowList rows{CellRow(15, B), CellRow(15, B), CellRow(15, B)};
  rows[0][0] = "CE0100-Arpa tanesi";
  rows[0][feed_col::YMFIX] = n3(1.5);
  rows[1][0] = "FV0123-Çayır otu";
  rows[2][0] = "XX9999-Yok";
  feed_write_back(rows, {false, true, true}, p);
  EXPECT_EQ(p.AAKTYM[1][feed_col::YMFIX], n3(1.5));
  EXPECT_EQ(p.AAKTYM[0][0], "FV0123-Çayır otu");
  EXPECT_EQ(p.AAKTYMSTOK, (std::vector<bool>{true, false}));
  EXPECT_EQ(p.AAKTYMADI, (std::vector<std::string>{"FV0123", "CE0100"}));
}

// The family's two members differ in the name captions, the icon column's name, the blue limits of a
// compound feed and whether a ration's available solution takes typing.
struct RatioLayoutCase {
  // `variant` picks the family member. `numerator` and `denominator` are its first two captions,
  // `icon` the field name of column 5, `compound_limits` the colour of column 2 in a compound
  // feed, and `ration_editable` the editable field names in ration column order.
  const char* name;
  const RatioGridVariant* variant;
  const char* numerator;
  const char* denominator;
  const char* icon;
  ColumnColour compound_limits;
  std::vector<std::string> ration_editable;
};

class RatioGridLayout : public ::testing::TestWithParam<RatioLayoutCase> {};

TEST_P(RatioGridLayout, CompoundFeedHasTwelveColumnsAndRationFourteen) {
  const RatioLayoutCase& c = GetParam();
  // The twelve captions both members share in a compound feed; a ration appends two more after
  // them.
  const std::vector<std::string> common{c.numerator,          c.denominator,         " \r\nFix",
                                        "Lower\r\nLimit",     "Upper\r\nLimit",      "<icon>",
                                        " \r\nSolution",       "Shadow\r\nPrice",     "Previous\r\nSolution",
                                        " \r\nDiff-I",         "Saved\r\nSolution",   " \r\nDiff-II"};
  const GridLayout k = ratio_layout(*c.variant, problem("K"));
  EXPECT_EQ(captions(k), common);
  EXPECT_EQ(k.fields.size(), 11u);
  // One frozen column in a compound feed against two in a ration.
  EXPECT_EQ(k.frozen_columns, 1);
  EXPECT_EQ(k.columns[2].colour, c.compound_limits);
  EXPECT_EQ(k.columns[5].field, c.icon);
  const GridLayout g = ratio_layout(*c.variant, problem("G"));
  std::vector<std::string> ration = common;
  ration.push_back("Available\r\nSolution");
  ration.push_back("\r\nDiff-III");
  EXPECT_EQ(captions(g), ration);
  EXPECT_EQ(g.fields.size(), 13u);
  EXPECT_EQ(g.frozen_columns, 2);
  EXPECT_EQ(g.columns[3].colour, ColumnColour::Blue);
  std::vector<std::string> editable;
  for (const ColumnDesc& col : g.columns)
    if (col.editable) editable.push_back(col.field);
  EXPECT_EQ(editable, c.ration_editable);
}

// The window keeps BMOMCOZUM, the available solution, editable in a ration; the pane leaves it
// read-only and colours the compound feed's limits blue.
INSTANTIATE_TEST_SUITE_P(
    Members, RatioGridLayout,
    ::testing::Values(RatioLayoutCase{"ratio_window", &kBbmoGirWinLayout, "Nutrient\r\nName-Numerator",
                                      "Nutrient\r\nName-Denominator", "YMICON", ColumnColour::Plain,
                                      {"BMOFIX", "BMOLLIMIT", "BMOULIMIT", "BMOMCOZUM"}},
                      RatioLayoutCase{"ratio_pane", &kSubFormBmoLayout, "Nutrient Name\r\nNumerator",
                                      "Nutrient Name\r\nDenominator", "BMICON", ColumnColour::Blue,
                                      {"BMOFIX", "BMOLLIMIT", "BMOULIMIT"}}),
    test::RowName());

}  // namespace
}  // namespace zelk
