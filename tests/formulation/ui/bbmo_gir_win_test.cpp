/*
 * Tests the nutrient ratio entry window over the fixture's compound feed or, when the header's
 * first field is "G", over a ration. Each test opens it through RatioWindow::open and edits its
 * own rows, which reach the problem's AAKTBMO, with LBMOCHG set, only at WHOCHANGES or close.
 * Solve results are read back from GA_BMO_COZUM, and the window's own ratio computation is checked
 * for a fed ration.
 */
#include "formulation/ui/bbmo_gir_win.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include "shell_api/shell_state.h"
#include "core/problem/problem_text.h"
#include "core/cell_clip.h"
#include "formulation/grid_globals.h"
#include "formulation/ratio_rules.h"
#include "formulation/ui/grid_typing.h"
#include "formulation/ui/window_fixture.h"
#include "formulation/ui/list_choice_dialogs.h"
#include "formulation/ui/pane_fixtures.h"
#include "platform/gui/grid/grid_driver.h"
#include "platform/gui/grid/grid_model.h"
#include "settings/ui/icon_push_button.h"
#include "solver/ky_test_problem.h"
#include "support/gui_modal_script.h"
#include "support/gui_recording_shell_host.h"
#include "support/recording_channel.h"
#include "support/row_name.h"

namespace zelk {
namespace {

namespace rc = ratio_col;
using test::recorder;
// The blank cell text, used wherever a cell must be or stay empty.
const std::string B = kBlankCell;

using test::cell_at;
using test::choose;
using test::edit_cell;

class RatioWindow : public test::MenuWindowTest<BBMO_GIR_WIN> {
 protected:
  // The window's commands are registered before the "BMO_GIRIS" menu entry opens it.
  BBMO_GIR_WIN& open() {
    register_ratio_window_commands();
    return open_from_menu("BMO_GIRIS");
  }
};

// A compound feed gets 12 columns with the first frozen, and the help button records the "Nutrient
// Ratios" topic with the host.
TEST_F(RatioWindow, CompoundFeedOpensFromTheMenuWithTwelveColumns) {
  BBMO_GIR_WIN& w = open();
  EXPECT_EQ(w.windowTitle(), "Nutrient Ratio Data Entry");
  EXPECT_EQ(w.grid()->column_count(), 12);
  EXPECT_EQ(w.grid()->frozen_columns(), 1);
  EXPECT_EQ(w.SLE_MCOZUM_MAL, nullptr);
  EXPECT_TRUE(w.PBCOZUM_BUTTON->isEnabled());
  w.PBIYARDIM->click();
  EXPECT_EQ(host_.help_topics, std::vector<std::string>{"Nutrient Ratios"});
}

// A "G" header widens the grid to 14 columns and freezes two of them.
TEST_F(RatioWindow, RationWidensItsRowsAndFreezesBothNames) {
  p().AAKTPARM[0] = "G";
  BBMO_GIR_WIN& w = open();
  EXPECT_EQ(w.grid()->column_count(), 14);
  EXPECT_EQ(w.grid()->frozen_columns(), 2);
  ASSERT_FALSE(w.rows().empty());
  EXPECT_EQ(w.rows()[0].size(), 13u);
  EXPECT_NE(w.SLE_MCOZUM_MAL, nullptr);
}

// type is the header's first field, typed the text entered as the lower limit and stored the
// expected cell.
struct TypedCase {
  const char* name;
  const char* type;
  const char* typed;
  const char* stored;
};

class RatioWindowTyping : public RatioWindow, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(RatioWindowTyping, LimitsAreCutToTheTypesDecimals) {
  p().AAKTPARM[0] = GetParam().type;
  // Fix and upper limit of row 1 are cleared so the typed lower limit meets no other limit of that
  // row.
  p().AAKTBMO[0][rc::BMOFIX] = B;
  p().AAKTBMO[0][rc::BMOULIMIT] = B;
  BBMO_GIR_WIN& w = open();
  edit_cell(*w.grid(), 1, "BMOLLIMIT", GetParam().typed);
  EXPECT_EQ(cell_at(*w.server(), 1, "BMOLLIMIT"), GetParam().stored);
  EXPECT_TRUE(w.GIRDEG());
}

// A ration keeps 3 decimals and a compound feed 4: 0.12345 becomes 0.123 or 0.1234, and "1,25" is
// read as 1.25.
INSTANTIATE_TEST_SUITE_P(Cases, RatioWindowTyping,
                         ::testing::Values(TypedCase{"ration_comma", "G", "1,25", "      1.250"},
                                           TypedCase{"ration_cut", "G", "0.12345", "      0.123"},
                                           TypedCase{"compound_feed_cut", "K", "0.12345", "     0.1234"}),
                         test::RowName());

TEST_F(RatioWindow, AddingChecksTheRatioKeyAndLeavesTheProblemUntilTheHandBack) {
  // Nutrients of the fixture: WEIGHT, CP, CALCIUM; "WEIGHT" is not offered in a compound feed.
  // Letter case does not matter, the Turkish way: "cP" is "CP" (a lower-case "i" would be "İ").
  p().AAKTBMO = {new_ratio_row("cP", "CALCIUM", rc::kWidth)};
  const RowList before = p().AAKTBMO;
  BBMO_GIR_WIN& w = open();
  // CP then CALCIUM repeats the existing "cP"/"CALCIUM" pair, so PBEKLE refuses it with the
  // expected box.
  choose(1);  // CP
  choose(1);  // CALCIUM (CP is no longer offered)
  recorder().expect("The entered nutrient ratio still exists...");
  EXPECT_FALSE(w.PBEKLE());
  // The reversed pair is a new ratio: it is added as row 2 with names padded to 15 characters,
  // while AAKTBMO still holds the old list.
  choose(2);  // CALCIUM
  choose(1);  // CP
  EXPECT_TRUE(w.PBEKLE());
  ASSERT_EQ(w.rows().size(), 2u);
  EXPECT_EQ(problem_text::trim(w.rows()[1][rc::BMONAME1]), "CALCIUM");
  EXPECT_EQ(problem_text::trim(w.rows()[1][rc::BMONAME2]), "CP");
  EXPECT_EQ(w.rows()[1][rc::BMONAME1].size(), 15u);
  EXPECT_EQ(p().AAKTBMO, before);
  choose(0);
  EXPECT_FALSE(w.PBEKLE());
  host_.WHOCHANGES();
  EXPECT_EQ(p().AAKTBMO.size(), 2u);
  EXPECT_TRUE(p().LBMOCHG);
  EXPECT_FALSE(w.GIRDEG());
}

// No keeps the row count. Yes removes one row from the window, and AAKTBMO follows only at close.
TEST_F(RatioWindow, DeletingAsksFirstAndClosingEmptiesTheClipboard) {
  BBMO_GIR_WIN& w = open();
  const std::size_t n = w.rows().size();
  ASSERT_GT(n, 0u);
  recorder().expect("Selected Nutrient Ratio is Deleted!", BoxAnswer::No);
  w.PBSIL_BUTTON->click();
  EXPECT_EQ(w.rows().size(), n);
  recorder().expect("Selected Nutrient Ratio is Deleted!", BoxAnswer::Yes);
  w.PBSIL_BUTTON->click();
  EXPECT_EQ(w.rows().size(), n - 1);
  EXPECT_EQ(p().AAKTBMO.size(), n);  // until the hand-back
  UCELLCLIP = CellClipValue::text("      1.000");
  w.close();
  EXPECT_EQ(p().AAKTBMO.size(), n - 1);
  EXPECT_TRUE(p().LBMOCHG);
  EXPECT_TRUE(UCELLCLIP.empty());
}

TEST_F(RatioWindow, SolveWritesTheResultsIntoTheRows) {
  // The status button solves here; row 1 receives the first result's two fields, BMOACOZUM and
  // BMOSPRICE.
  BBMO_GIR_WIN& w = open();
  w.PBDURUM_BUTTON->click();
  ASSERT_EQ(G_COZUM_DURUM, "E");
  EXPECT_EQ(w.PBDURUM_BUTTON->toolTip(), "Solution is optimum");
  ASSERT_FALSE(GA_BMO_COZUM.empty());
  EXPECT_EQ(cell_at(*w.server(), 1, "BMOACOZUM"), GA_BMO_COZUM[0][0]);
  EXPECT_EQ(cell_at(*w.server(), 1, "BMOSPRICE"), GA_BMO_COZUM[0][1]);
}

TEST_F(RatioWindow, UnsolvableProblemSaysSoInTheStatusBar) {
  // Without a ready matrix the solve button is disabled, and the status button only posts one
  // status message.
  LMATREADY = false;
  BBMO_GIR_WIN& w = open();
  EXPECT_FALSE(w.PBCOZUM_BUTTON->isEnabled());
  w.PBDURUM_BUTTON->click();
  ASSERT_EQ(host_.status_messages.size(), 1u);
  EXPECT_EQ(host_.status_messages[0], "Not enough data entry was made...");
}

// Two feeds fed: 10 kg at 90 % DM and 5 kg at 50 % DM give 9 and 2.5 kg of dry matter; the window's
// ratios keep their terms unrounded and round the ratio to 4 decimals.
TEST_F(RatioWindow, FedRationRatiosGoIntoTheGridRowsWithTheWindowsRounding) {
  ActiveProblem& q = p();
  // Formats a number as an 11-wide cell with the given decimals.
  const auto cell = [](double v, int decimals) { return problem_text::str_num(v, 11, decimals); };
  q.AAKTPARM[0] = "G";
  q.AAKTBMADI = {"DM", "CA", "P"};
  q.AAKTYMADI = {"Barley", "Hay"};
  q.AAKTYM.assign(2, CellRow(feed_col::g::kWidth, B));
  q.AAKTYM[0][feed_col::g::YMMCOZUM] = cell(10, 3);
  q.AAKTYM[1][feed_col::g::YMMCOZUM] = cell(5, 3);
  q.AAKTMAT = {{cell(90, 4), cell(50, 4)}, {cell(0.1, 4), cell(0.7, 4)}, {cell(0.3, 4), cell(0.2, 4)}};
  // Two ratios, CA/P and P/CA; only the first has a solved value (1) to compare with.
  q.AAKTBMO = {new_ratio_row("CA", "P", rc::kWidth), new_ratio_row("P", "CA", rc::kWidth)};
  q.AAKTBMO[0][rc::BMOACOZUM] = cell(1, 4);
  LFEDRATION = true;
  const RowList before = q.AAKTBMO;
  BBMO_GIR_WIN& w = open();
  w.MCBMOHESABI();
  // CA: 0.1 x 9 + 0.7 x 2.5 = 2.65; P: 0.3 x 9 + 0.2 x 2.5 = 3.2; 2.65 / 3.2 = 0.828125.
  EXPECT_EQ(cell_at(*w.server(), 1, "BMOMCOZUM"), "     0.8281");
  // The difference 1 - 0.828125 = 0.171875 is shown at 3 decimals.
  EXPECT_EQ(cell_at(*w.server(), 1, "BMOMCFARKI"), "      0.172");
  // P/CA is 3.2 / 2.65 = 1.20754..., shown at 4 decimals.
  EXPECT_EQ(cell_at(*w.server(), 2, "BMOMCOZUM"), "     1.2075");
  EXPECT_TRUE(problem_text::is_blank(cell_at(*w.server(), 2, "BMOMCFARKI")));  // no solution to compare
  EXPECT_TRUE(w.GIRDEG());
  // The computation fills only the window's rows, so GIRDEG is true and the problem is unchanged.
  EXPECT_EQ(q.AAKTBMO, before);
}

}  // namespace
}  // namespace zelk
