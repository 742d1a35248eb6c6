/*
 * Tests two list dialogs over the same ten nutrient names. BCHOICE allows at most one check and
 * returns its 1-based position, or 0 when nothing is checked. BMARKTOPBOT checks any number of
 * rows and returns their positions in list order. Both show the names in a grid with a tick
 * column, a number column and a name column, where clicks and the space bar toggle a row.
 * choose_one opens BCHOICE modally, so test::modal_script acts on the dialog once it is shown.
 */
#include "formulation/ui/list_choice_dialogs.h"

#include <gtest/gtest.h>

#include <QPushButton>

#include "platform/gui/dialog_units.h"
#include "platform/gui/grid/grid_driver.h"
#include "support/gui_modal_script.h"
#include "support/row_name.h"

namespace zelk {
namespace {

const std::vector<std::string> kNames = {"DM", "CP", "CA", "P", "NDF", "ADF", "EE", "ASH", "NE_L", "TDN"};

// The caption becomes the title. There is one record per name, the number column right-aligns "
// 10", and the grid starts in column 1.
TEST(Bchoice, ShowsTheCaptionAndOneRowPerName) {
  BCHOICE d(nullptr, "Numerator", kNames);
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Numerator"));
  EXPECT_EQ(d.size(), dialog_size_to_pixels(222, 171));
  EXPECT_EQ(d.grid()->SERVER()->RECCOUNT(), 10);
  EXPECT_EQ(d.grid()->column_at(1)->caption, QStringLiteral("Sel"));
  EXPECT_EQ(d.grid()->column_at(3)->caption, QStringLiteral("Name"));
  EXPECT_EQ(d.grid()->SERVER()->field_at(10, 2).toString(), QStringLiteral(" 10"));
  EXPECT_EQ(d.grid()->CURRENTCOLUMN(), 1);
  EXPECT_EQ(d.ok_button()->text(), QStringLiteral("&Ok"));
}

struct ChoiceCase {
  const char* name;
  std::vector<int> clicks;  // rows clicked in order
  bool ok;
  std::uint32_t expected;
};

class BchoiceAnswers : public ::testing::TestWithParam<ChoiceCase> {};

// A click on another row moves the single check, and a second click on the same row clears it. No
// check and Cancel both give 0.
TEST_P(BchoiceAnswers, KeepAtMostOneCheck) {
  const ChoiceCase& c = GetParam();
  test::modal_script().then([&](QDialog& shown) {
    auto& d = dynamic_cast<BCHOICE&>(shown);
    // Each click lands on the name column of the given row.
    for (int row : c.clicks) test::click_cell(*d.grid(), 3, row);
    (c.ok ? d.ok_button() : d.cancel_button())->click();
  });
  // choose_one returns the checked position only when the dialog ends with OK.
  EXPECT_EQ(choose_one(nullptr, "Numerator", kNames), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Clicks, BchoiceAnswers,
                         ::testing::Values(ChoiceCase{"OneRow", {4}, true, 4},
                                           ChoiceCase{"SecondClickMovesTheCheck", {4, 7}, true, 7},
                                           ChoiceCase{"SameRowTwiceClearsIt", {4, 4}, true, 0},
                                           ChoiceCase{"NothingChecked", {}, true, 0},
                                           ChoiceCase{"Cancel", {4}, false, 0}),
                         test::RowName());

TEST(Bchoice, SpaceActsOnTheCurrentRowLikeAClick) {
  BCHOICE d(nullptr, "Select Macro Nutrient", kNames);
  d.show();
  // Space toggles the current row as a click does, and CHKSELECT then moves the single check to
  // row 2. A right click in column 2 of row 3 leaves it where it is.
  d.grid()->go_to(6, 1);
  test::key(d.grid(), Qt::Key_Space, QStringLiteral(" "));
  EXPECT_EQ(d.GETSELECTED(), 6u);
  d.grid()->go_to(2, 1);
  d.CHKSELECT();
  EXPECT_EQ(d.GETSELECTED(), 2u);
  test::click_cell(*d.grid(), 2, 3, Qt::RightButton);
  EXPECT_EQ(d.GETSELECTED(), 2u);
}

TEST(Bchoice, ListOfOneAnswersOneWhenChecked) {
  BCHOICE d(nullptr, "Denominator", {"CP"});
  d.show();
  // A click in the number column also checks the row, and a list of one gives NSELECTED 1.
  test::click_cell(*d.grid(), 2, 1);
  d.PBTAMAM();
  EXPECT_EQ(d.NSELECTED, 1u);
}

struct MarkCase {
  const char* name;
  std::function<void(BMARKTOPBOT&)> act;
  std::vector<int> expected;
};

class BmarktopbotAnswers : public ::testing::TestWithParam<MarkCase> {};

TEST_P(BmarktopbotAnswers, GivePositionsInListOrder) {
  BMARKTOPBOT d(nullptr, "Affiliated Nutrients", kNames);
  d.show();
  GetParam().act(d);
  EXPECT_EQ(d.ANSELECTED, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Marks, BmarktopbotAnswers,
    ::testing::Values(
        MarkCase{"FiveTwoNine",
                 [](BMARKTOPBOT& d) {
                   // Rows clicked as 5, 2, 9 come back sorted as {2, 5, 9}.
                   for (int row : {5, 2, 9}) test::click_cell(*d.grid(), 3, row);
                   d.ok_button()->click();
                 },
                 {2, 5, 9}},
        MarkCase{"SelectAll", [](BMARKTOPBOT& d) { d.select_all_button()->click(); d.PBTAMAM(); },
                 {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        MarkCase{"DeselectAll",
                 [](BMARKTOPBOT& d) {
                   d.PBHSEC();
                   d.deselect_all_button()->click();
                   d.PBTAMAM();
                 },
                 {}},
        MarkCase{"SpaceTwice",
                 [](BMARKTOPBOT& d) {
                   d.grid()->go_to(3, 3);
                   test::key(d.grid(), Qt::Key_Space, QStringLiteral(" "));
                   d.grid()->go_to(8, 3);
                   test::key(d.grid(), Qt::Key_Space, QStringLiteral(" "));
                   d.PBTAMAM();
                 },
                 {3, 8}},
        MarkCase{"CancelAfterChecks",
                 [](BMARKTOPBOT& d) {
                   // Cancel drops the check made before it, so ANSELECTED stays empty.
                   test::click_cell(*d.grid(), 3, 1);
                   d.cancel_button()->click();
                 },
                 {}}),
    test::RowName());

// Unlike BCHOICE, BMARKTOPBOT keeps two columns frozen and starts on the name column.
TEST(Bmarktopbot, ShowsItsOwnHeadingsAndButtons) {
  BMARKTOPBOT d(nullptr, "Select Affiliated Nutrients", kNames);
  EXPECT_EQ(d.size(), dialog_size_to_pixels(172, 202));
  EXPECT_EQ(d.grid()->column_at(1)->caption, QStringLiteral("Seç"));
  EXPECT_EQ(d.grid()->frozen_columns(), 2);
  EXPECT_EQ(d.grid()->CURRENTCOLUMN(), 3);
  EXPECT_EQ(d.deselect_all_button()->text(), QStringLiteral("Deselect All "));
}

}  // namespace
}  // namespace zelk
