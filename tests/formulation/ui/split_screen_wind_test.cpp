/*
 * Drives the split-screen window, with its feed pane and nutrient pane, over the compound-feed
 * example made solvable, and checks what the window shows and what it writes back into the active
 * problem. Each test gets a fresh problem from the fixture's SetUp, opens the window through
 * open(), and acts through the panes' grids, buttons and menu items. Solves are checked against
 * GLPK's optimum of the same programme. Edits, deletions and closing are checked against the cells
 * in each pane's ArrayServer and against the problem's arrays and change flags. Dialog boxes and
 * status messages are checked through the recorder and the recording shell host.
 */
#include "formulation/ui/split_screen_wind.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include "shell_api/shell_state.h"
#include "core/problem/problem_text.h"
#include "core/cell_clip.h"
#include "formulation/grid_globals.h"
#include "formulation/library_writer.h"
#include "formulation/ui/nutrient_picker.h"
#include "platform/gui/grid/grid_model.h"
#include "settings/ui/icon_push_button.h"
#include "shell_api/match_question.h"
#include "solver/glpk_peer.h"
#include "solver/inra_test_problem.h"
#include "solver/ky_test_problem.h"
#include "solver/result_cells.h"
#include "support/gui_modal_script.h"
#include "formulation/ui/grid_typing.h"
#include "formulation/ui/window_fixture.h"
#include "support/gui_recording_shell_host.h"
#include "support/recording_channel.h"
#include "support/row_name.h"

namespace zelk {
namespace {

namespace nc = nutrient_col;
using problem_text::trim;
using test::recorder;
const std::string B = kBlankCell;

// Looks a cell up by record number (1-based, as the loops below use it) and field name; going
// through FIELDPOS keeps the tests independent of column order. Returns the cell's text, padding
// included, so expected values carry the same 11-character width as B.
std::string cell_at(ArrayServer& server, int recno, const std::string& field) {
  return server.field_at(recno, server.FIELDPOS(field)).toString().toStdString();
}

using test::captions;

using test::edit_cell;

using test::reset_window_state;

// Every test starts from the compound-feed example made solvable, with all change flags cleared.
// LMATREADY is set so that solving is allowed, unless a test clears it again before calling
// open().
class SplitScreenWind : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_window_state();
    test::load_compound_feed();
    test::make_solvable();
    active_problem().clear_flags();
    LMATREADY = true;
  }
  // The window is destroyed before LMATREADY is cleared. Both are globals or fixture state that
  // would otherwise leak into the next test.
  void TearDown() override {
    window_.reset();
    LMATREADY = false;
  }
  // Assigning a new window destroys any window this fixture opened earlier. processEvents lets the
  // work queued by show() finish before the test asserts anything.
  SPLIT_SCREEN_WIND& open() {
    window_ = std::make_unique<SPLIT_SCREEN_WIND>(host_.widget());
    window_->show();
    QApplication::processEvents();
    return *window_;
  }
  ActiveProblem& p() { return active_problem(); }

  // Members are destroyed in reverse order, so window_ goes before scoped_ uninstalls host_. The
  // window therefore never outlives the host that records its help topics, status messages and
  // opener calls.
  test::RecordingShellHost host_;
  ScopedShellHost scoped_{host_};
  std::unique_ptr<SPLIT_SCREEN_WIND> window_;
};

// With the compound feed, the panes show 12 and 13 columns. The basis combo is disabled, and the
// ration-only edit fields are never created (their pointers stay null).
TEST_F(SplitScreenWind, CompoundFeedOpensWithItsTwoLayoutsAndNoRationControls) {
  SPLIT_SCREEN_WIND& w = open();
  EXPECT_EQ(w.windowTitle(), "Feed Ingredient and Nutrient Entry Together");
  BBrowser& feeds = *w.feed_pane()->grid();
  BBrowser& nutrients = *w.nutrient_pane()->grid();
  EXPECT_EQ(feeds.column_count(), 12);
  EXPECT_EQ(nutrients.column_count(), 13);
  EXPECT_EQ(captions(feeds)[2], "Fix,\r\n %");
  EXPECT_EQ(captions(feeds)[7], "Max Price\r\nTL/Kg");
  EXPECT_EQ(feeds.column_at(6)->kind, GridColumn::Kind::Icon);
  EXPECT_EQ(captions(nutrients)[8], "% 100\r\nin DM");
  EXPECT_EQ(nutrients.column_at(6)->kind, GridColumn::Kind::Icon);
  EXPECT_EQ(feeds.GETOPENCOLUMN("YMPRICE")->footer, "# ");
  EXPECT_EQ(feeds.GETOPENCOLUMN("YMACOZUM")->footer, "");
  EXPECT_FALSE(w.CB_FMODE->isEnabled());
  EXPECT_EQ(w.SLE_KABYEM, nullptr);
  EXPECT_EQ(w.SLE_MCOZUM_MAL, nullptr);
  EXPECT_EQ(w.PBDURUM_BUTTON->toolTip(), "No solution made");
  // Opening the window leaves pane 1, the feed pane, marked as the active one.
  EXPECT_EQ(NAKTIFALAN, 1);
  // The feed pane's rows as the problem holds them, no solve yet: problem order.
  EXPECT_EQ(w.feed_pane()->AYMGIR, p().AAKTYM);
  // AYMSTOK is the window's global copy of the in-stock flags, filled from the problem on opening.
  EXPECT_EQ(AYMSTOK, p().AAKTYMSTOK);
}

TEST_F(SplitScreenWind, HelpFollowsThePaneUsedLast) {
  SPLIT_SCREEN_WIND& w = open();
  // The help button with pane 1 active gives the feed topic. The test then sets pane 2 and pane 4
  // directly, which give the nutrient topic and the window's own topic, in the order the vector
  // lists them.
  w.PBIHELP->click();
  NAKTIFALAN = 2;
  w.CONTEXTHELP();
  NAKTIFALAN = 4;
  w.CONTEXTHELP();
  EXPECT_EQ(host_.help_topics,
            (std::vector<std::string>{"Feed Ingredient Data", "Nutrient Data Entry", "Dual Entry Windows"}));
}

TEST_F(SplitScreenWind, UnsolvableProblemDisablesSolutionAndTheStatusIconRefuses) {
  // Cleared before open(), so the window is built with the solution button disabled. The status
  // icon then only posts a message: NCOZSAY stays 0 because no solve ran.
  LMATREADY = false;
  SPLIT_SCREEN_WIND& w = open();
  EXPECT_FALSE(w.PBCOZUM_BUTTON->isEnabled());
  w.PBDURUM_BUTTON->click();
  ASSERT_EQ(host_.status_messages.size(), 1u);
  EXPECT_EQ(host_.status_messages[0], "There is not enough data input for the solution...");
  EXPECT_EQ(p().NCOZSAY, 0);
}

TEST_F(SplitScreenWind, RationShowsSixteenAndFourteenColumnsAndTheBasisCombo) {
  ActiveProblem& pr = p();
  // A hand-made ration with one feed and two nutrients, DMI and DM. NRASYONBAZ 2 is the basis that
  // the combo shows as "DM Based". The 50 in DM's matrix row is what the basis conversion below
  // divides by.
  pr.reset();
  pr.AAKTPARM = {"G", "1", "TL", "Kg", B, B, "1", "1"};
  pr.NRASYONBAZ = 2;
  pr.AAKTYM = {CellRow(15, B)};
  pr.AAKTYM[0][0] = "Yonca";
  pr.AAKTYM[0][feed_col::YMFIX] = "      5.000";
  pr.AAKTYMADI = {"Yonca"};
  pr.AAKTYMSTOK = {true};
  pr.AAKTYMMAN = {B};
  pr.AAKTBM = {{"DMI", "Kg/Day", "     20.000", B, B, B, B, B, B, B, B}, {"DM", "%", B, B, B, B, B, B, B, B, B}};
  pr.AAKTBMADI = {"DMI", "DM"};
  pr.AAKTBMBIRIM = {"Kg/Day", "%"};
  pr.AAKTMAT = {{"     1.0000"}, {"    50.0000"}};
  SPLIT_SCREEN_WIND& w = open();
  EXPECT_EQ(w.feed_pane()->grid()->column_count(), 16);
  EXPECT_EQ(w.nutrient_pane()->grid()->column_count(), 14);
  // The nutrient grid shows one column more than each nutrient row holds cells.
  EXPECT_EQ(w.nutrient_pane()->rows()[0].size(), 13u);
  EXPECT_TRUE(w.CB_FMODE->isEnabled());
  EXPECT_EQ(w.CB_FMODE->currentText(), "DM Based");
  EXPECT_NE(w.SLE_KABYEM, nullptr);
  // A DMI value exists: the safety margin is offered.
  EXPECT_TRUE(w.nutrient_pane()->menu_item_enabled(menu_id::kDmiSafetyMargins));
  // The combo index is NRASYONBAZ minus one. Index 1 is basis 2, already in force, so neither the
  // parameter flag nor the feed-change flag is set.
  w.LISTBOXSELECT(1);  // the basis already in force
  EXPECT_FALSE(pr.LPARMCHG || w.YMGDEG());
  w.LISTBOXSELECT(0);  // dry matter to as fed: 5 kg DM of a feed with 50 % DM are 10 kg
  EXPECT_TRUE(pr.LPARMCHG && w.YMGDEG());
  EXPECT_EQ(pr.NRASYONBAZ, 1);
  // The converted amount lives in the feed pane's AYMGIR; the problem keeps 5.000 until SONKONT2
  // writes the pane back.
  EXPECT_EQ(w.feed_pane()->AYMGIR[0][feed_col::YMFIX], "     10.000");
  EXPECT_EQ(w.feed_pane()->grid()->GETOPENCOLUMN("YMFIX")->caption, "Fix,\r\nKg");
  EXPECT_EQ(pr.AAKTYM[0][feed_col::YMFIX], "      5.000");  // until the next write-back
  w.SONKONT2();
  EXPECT_EQ(pr.AAKTYM[0][feed_col::YMFIX], "     10.000");
}

// The two ways of starting a solve, named for the test's case name. status_icon true clicks
// PBDURUM_BUTTON; false clicks the solution button.
struct SolveTrigger {
  const char* name;
  bool status_icon;
};

class SplitScreenSolve : public SplitScreenWind, public ::testing::WithParamInterface<SolveTrigger> {};

// Whichever control starts the solve, the window's cost must match GLPK's objective within 0.0005.
// It must be shown as result_cell formats it with 3 decimals.
TEST_P(SplitScreenSolve, BothPanesShowWhatTheOptimiserWroteIntoTheProblem) {
  SPLIT_SCREEN_WIND& w = open();
  if (GetParam().status_icon) {
    w.PBDURUM_BUTTON->click();
  } else {
    w.PBCOZUM_BUTTON->click();
  }
  ASSERT_EQ(G_COZUM_DURUM, "E");
  EXPECT_EQ(w.PBDURUM_BUTTON->toolTip(), "Solution is optimum");
  const test::GlpkOutcome g = test::solve_with_glpk(test::solvable_lp());
  ASSERT_EQ(g.status, GLP_OPT);
  EXPECT_NEAR(p().NCOZMALIYET, g.objective, 0.0005);
  EXPECT_EQ(w.SLE_COZUM_MAL->text().toStdString(), result_cell(p().NCOZMALIYET, 3));
  // The example has no "DM" nutrient: the status bar says why the dry-matter column is 0.
  ASSERT_FALSE(host_.status_messages.empty());
  EXPECT_EQ(host_.status_messages.back(), "There is no DM at the nutrient entry, 'amounts in DM' cannot be calculated!");

  ArrayServer& nutrients = *w.nutrient_pane()->server();
  // Nutrient pane record r is problem row r-1. The solve writes the result and shadow-price cells
  // into the problem, and the pane shows them unchanged.
  for (std::size_t i = 0; i < p().AAKTBM.size(); ++i) {
    const int r = static_cast<int>(i) + 1;
    EXPECT_EQ(cell_at(nutrients, r, "BMACOZUM"), p().AAKTBM[i][nc::BMACOZUM]) << i;
    EXPECT_EQ(cell_at(nutrients, r, "BMSPRICE"), p().AAKTBM[i][nc::BMSPRICE]) << i;
  }
  // The feed pane took the solved rows afresh, largest amount first.
  const RowList& shown = w.feed_pane()->AYMGIR;
  ASSERT_EQ(shown.size(), p().AAKTYM.size());
  for (const CellRow& row : shown) {
    const auto k = feed_position(row);
    ASSERT_TRUE(k);
    EXPECT_EQ(row, p().AAKTYM[*k]);
  }
  // Each amount is no smaller than the one below it, which proves descending order by YMACOZUM.
  for (std::size_t i = 1; i < shown.size(); ++i) {
    EXPECT_GE(problem_text::val(shown[i - 1][feed_col::YMACOZUM]), problem_text::val(shown[i][feed_col::YMACOZUM]));
  }
  // The amount column's footer is "# " followed by the trimmed total NCOZTOPLAM, formatted to 3
  // decimals.
  EXPECT_EQ(w.feed_pane()->grid()->GETOPENCOLUMN("YMACOZUM")->footer.toStdString(),
            "# " + trim(result_cell(NCOZTOPLAM, 3)));
  EXPECT_TRUE(w.nutrient_pane()->menu_item_enabled(menu_id::kContributionRates));
}

INSTANTIATE_TEST_SUITE_P(Triggers, SplitScreenSolve,
                         ::testing::Values(SolveTrigger{"solution_button", false}, SolveTrigger{"status_icon", true}),
                         test::RowName());

// An INRA ration solves from the window as the NRC one does: GLPK's optimum of the same programme,
// the PDI level in grams, the status icon.
TEST_F(SplitScreenWind, InraRationSolvesAsGlpkDoes) {
  test::load_ration(test::typical_inra_ration());
  SPLIT_SCREEN_WIND& w = open();
  w.PBCOZUM_BUTTON->click();
  ASSERT_EQ(G_COZUM_DURUM, "E");
  EXPECT_EQ(w.PBDURUM_BUTTON->toolTip(), "Solution is optimum");
  const test::GlpkOutcome g = test::solve_with_glpk(test::typical_inra_lp());
  ASSERT_EQ(g.status, GLP_OPT);
  EXPECT_NEAR(p().NCOZMALIYET, g.objective, 0.0005);
  EXPECT_EQ(w.SLE_COZUM_MAL->text().toStdString(), result_cell(p().NCOZMALIYET, 3));
  // The expected PDI is the sum, over the kInraFeeds feeds, of each feed's per_kg figure times
  // GLPK's amount. For example, 2 kg of the first feed alone would give 70 × 2 = 140. The pane's
  // fourth nutrient row must agree within 0.01.
  double pdi = 0.0;
  const double per_kg[test::kInraFeeds] = {70, 75, 85, 260, 0, 95};
  for (int j = 0; j < test::kInraFeeds; ++j) pdi += per_kg[j] * g.x[j];
  ArrayServer& nutrients = *w.nutrient_pane()->server();
  EXPECT_NEAR(problem_text::val(cell_at(nutrients, 4, "BMACOZUM")), pdi, 0.01);
  for (const QString& message : host_.status_messages) EXPECT_FALSE(message.contains("not available"));
}

TEST_F(SplitScreenWind, SecondSolveAfterALimitChangeShowsThePreviousSolutionAndItsDifference) {
  SPLIT_SCREEN_WIND& w = open();
  w.PBCOZUM();
  ASSERT_EQ(G_COZUM_DURUM, "E");
  ArrayServer& nutrients = *w.nutrient_pane()->server();
  // CP's result from the first solve. After the second solve it must reappear as the previous
  // solution.
  const std::string first = cell_at(nutrients, 2, "BMACOZUM");  // CP
  // Typing a new lower limit marks the nutrients changed and resets the status icon's tooltip to
  // "No solution made".
  edit_cell(*w.nutrient_pane()->grid(), 2, "BMLLIMIT", "17");
  EXPECT_TRUE(w.BMGDEG());
  EXPECT_EQ(w.PBDURUM_BUTTON->toolTip(), "No solution made");
  w.PBCOZUM();
  ASSERT_EQ(G_COZUM_DURUM, "E");
  EXPECT_EQ(p().AAKTBM[1][nc::BMLLIMIT], "    17.0000");
  const std::string second = cell_at(nutrients, 2, "BMACOZUM");
  EXPECT_EQ(cell_at(nutrients, 2, "BMOCOZUM"), first);
  // The difference cell is the second result minus the first, both read back from their formatted
  // cells.
  EXPECT_EQ(cell_at(nutrients, 2, "BMCFARKI"), difference_cell(result_value(second), result_value(first)));
  EXPECT_FALSE(w.YMGDEG() || w.BMGDEG());
  EXPECT_FALSE(w.SLE_OCOZUM_MAL->text().isEmpty());
}

// One typed edit into nutrient row 2. field and typed say what goes where; box is the message
// expected, or nullptr for none; fix, lower and upper are the row's three cells afterwards.
struct NutrientEditCase {
  const char* name;
  const char* field;
  const char* typed;
  const char* box;  // nullptr: none
  const char* fix;
  const char* lower;
  const char* upper;
};

class NutrientPaneEdit : public SplitScreenWind, public ::testing::WithParamInterface<NutrientEditCase> {};

TEST_P(NutrientPaneEdit, TypedLimitsKeepTheRowConsistent) {
  const NutrientEditCase& c = GetParam();
  // Row 2 starts with a blank lower limit and an upper limit of 12.300. Only the box case on
  // BMLLIMIT also gets a fixed value of 12.000, which is what makes that box appear.
  p().AAKTBM[1][nc::BMLLIMIT] = B;
  p().AAKTBM[1][nc::BMULIMIT] = "     12.300";
  if (std::string(c.field) == "BMLLIMIT" && c.box != nullptr) p().AAKTBM[1][nc::BMFIX] = "     12.000";
  SPLIT_SCREEN_WIND& w = open();
  if (c.box != nullptr) recorder().expect(c.box);
  edit_cell(*w.nutrient_pane()->grid(), 2, c.field, c.typed);
  ArrayServer& s = *w.nutrient_pane()->server();
  EXPECT_EQ(cell_at(s, 2, "BMFIX"), c.fix);
  EXPECT_EQ(cell_at(s, 2, "BMLLIMIT"), c.lower);
  EXPECT_EQ(cell_at(s, 2, "BMULIMIT"), c.upper);
  EXPECT_TRUE(w.BMGDEG());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NutrientPaneEdit,
    ::testing::Values(
        NutrientEditCase{"comma_lower_above_upper_stays_blank", "BMLLIMIT", "12,5", nullptr, "           ",
                         "           ", "     12.300"},
        NutrientEditCase{"lower_equal_to_upper_empties_upper", "BMLLIMIT", "12,3", nullptr, "           ",
                         "    12.3000", "           "},
        NutrientEditCase{"minus_and_letters_vanish", "BMLLIMIT", "-5x", nullptr, "           ", "     5.0000",
                         "     12.300"},
        NutrientEditCase{"limit_beside_a_fixed_value", "BMLLIMIT", "5", "first delete the fixed entry", "     12.000",
                         "           ", "     12.300"},
        NutrientEditCase{"fixed_value_empties_the_limits", "BMFIX", "14", nullptr, "    14.0000", "           ",
                         "           "}),
    test::RowName());

TEST_F(SplitScreenWind, ClosingAfterNutrientEditsWritesOnlyTheNutrientRows) {
  const RowList feeds = p().AAKTYM;
  SPLIT_SCREEN_WIND& w = open();
  // Row 3's lower limit, typed with a comma, must reach the problem as 1.1000 when the window
  // closes.
  edit_cell(*w.nutrient_pane()->grid(), 3, "BMLLIMIT", "1,1");
  // A clipboard value is set before closing, so that its clearing by close() can be observed.
  UCELLCLIP = CellClipValue::text("     16.000");
  w.close();
  EXPECT_EQ(p().AAKTBM[2][nc::BMLLIMIT], "     1.1000");
  EXPECT_TRUE(p().LBMCHG);
  EXPECT_FALSE(p().LYMCHG || p().LYMLISTCHG || p().LMATCHG || p().LPARMCHG || p().LBMOCHG);
  EXPECT_EQ(p().AAKTYM, feeds);
  EXPECT_TRUE(UCELLCLIP.empty());
}

// The price question comes with the feed pane's write-back on closing: not after a solve has written
// the price edit back, again after a later feed edit.
TEST_F(SplitScreenWind, PriceQuestionOnClosingOnlyAfterFeedEditsSinceTheSolve) {
  // LRMATRIS is set for the whole test, and the price question is asked only while it is set. The
  // test clears it at the end.
  LRMATRIS = true;
  for (const bool edit_after_solve : {false, true}) {
    SCOPED_TRACE(edit_after_solve ? "edited after the solve" : "solved after the edit");
    // Clears the boxes and expectations left over from the previous pass. window_.reset() at the
    // end of each pass makes open() start from a new window.
    recorder().clear();
    SPLIT_SCREEN_WIND& w = open();
    edit_cell(*w.feed_pane()->grid(), 1, "YMPRICE", "7");
    ASSERT_TRUE(w.feed_pane()->LFIATDEG);
    w.PBCOZUM();
    ASSERT_FALSE(w.YMGDEG());
    // After the solve, the first price edit is already written back, so closing asks nothing. A
    // second edit made after the solve brings the question back; it is answered No.
    if (edit_after_solve) {
      edit_cell(*w.feed_pane()->grid(), 2, "YMPRICE", "8");
      recorder().expect("Save to base matrix?", BoxAnswer::No);
    }
    w.close();
    EXPECT_EQ(recorder().boxes().size(), edit_after_solve ? 1u : 0u);
    EXPECT_TRUE(recorder().unused_expectations().empty());
    window_.reset();
  }
  LRMATRIS = false;
}

TEST_F(SplitScreenWind, DeletingANutrientDropsItsMatrixRowAndEveryRatioNamingIt) {
  SPLIT_SCREEN_WIND& w = open();
  const std::size_t feeds = p().AAKTMAT[0].size();
  const std::string calcium_row = p().AAKTMAT[2][0];
  ASSERT_FALSE(p().AAKTBMO.empty());
  // Record 2 of the nutrient pane is CP. Deleting it leaves WEIGHT and CALCIUM, and CALCIUM's
  // matrix row moves up to index 1 with every feed column kept.
  w.nutrient_pane()->grid()->go_to(2, 1);  // CP
  recorder().expect("The selected nutrient is being deleted!", BoxAnswer::Yes);
  w.nutrient_pane()->PBSIL();
  EXPECT_EQ(p().AAKTBMADI, (std::vector<std::string>{"WEIGHT", "CALCIUM"}));
  ASSERT_EQ(p().AAKTMAT.size(), 2u);
  EXPECT_EQ(p().AAKTMAT[1][0], calcium_row);
  EXPECT_EQ(p().AAKTMAT[1].size(), feeds);
  EXPECT_TRUE(p().AAKTBMO.empty());  // CALCIUM / CP went with CP
  EXPECT_TRUE(p().LBMOCHG && p().LMATCHG);
  EXPECT_EQ(w.nutrient_pane()->rows().size(), 2u);
  EXPECT_EQ(w.nutrient_pane()->AOFDECS.size(), 2u);

  w.nutrient_pane()->grid()->go_to(1, 1);
  // Record 1 is WEIGHT, which the pane refuses to delete with a box; the nutrient count stays 2.
  recorder().expect("WEIGHT is reserved variable. Do not try to delete!");
  w.nutrient_pane()->PBSIL();
  EXPECT_EQ(p().AAKTBMADI.size(), 2u);
}

// Deleting feed 2 takes its column out of the matrix and of every membership row, and its entry out of
// the feed lists; the in-stock flags lose the grid row's element. "No" leaves everything.
TEST_F(SplitScreenWind, DeletingAFeedDropsItsColumnsAndListEntries) {
  SPLIT_SCREEN_WIND& w = open();
  ActiveProblem before = p();
  ASSERT_FALSE(p().AAKTGMAT.empty());
  w.feed_pane()->grid()->go_to(2, 1);
  recorder().expect("Selected Feed Item is Deleted!", BoxAnswer::No);
  // Menu item 28793 is Delete Feed Ingredient. Answering No must leave the feed names unchanged.
  w.feed_pane()->run_menu_item(28793);
  EXPECT_EQ(p().AAKTYMADI, before.AAKTYMADI);

  recorder().expect("Selected Feed Item is Deleted!", BoxAnswer::Yes);
  w.feed_pane()->run_menu_item(28793);
  // Copies a list and erases its second element, which is grid record 2, the feed deleted here.
  auto without_2 = [](auto list) {
    list.erase(list.begin() + 1);
    return list;
  };
  EXPECT_EQ(p().AAKTYMADI, without_2(before.AAKTYMADI));
  EXPECT_EQ(p().AAKTYM, without_2(before.AAKTYM));
  EXPECT_EQ(p().AAKTYMSTOK, without_2(before.AAKTYMSTOK));
  for (std::size_t j = 0; j < p().AAKTMAT.size(); ++j) EXPECT_EQ(p().AAKTMAT[j], without_2(before.AAKTMAT[j]));
  for (std::size_t g = 0; g < p().AAKTGMAT.size(); ++g) EXPECT_EQ(p().AAKTGMAT[g], without_2(before.AAKTGMAT[g]));
  EXPECT_EQ(p().AAKTBM, before.AAKTBM);
  EXPECT_EQ(p().AAKTGRP, before.AAKTGRP);
  EXPECT_TRUE(p().LYMLISTCHG && p().LMATCHG && p().LGRPCHG);
  EXPECT_EQ(AYMSTOK, without_2(before.AAKTYMSTOK));
  // Four feeds remain from five, and the cursor stays on record 2, now holding the feed that
  // followed.
  EXPECT_EQ(w.feed_pane()->AYMGIR.size(), 4u);
  EXPECT_EQ(w.feed_pane()->grid()->current_recno(), 2);  // the following feed in its place
  EXPECT_TRUE(w.YMGDEG());
  EXPECT_EQ(w.PBDURUM_BUTTON->toolTip(), "No solution made");
}

TEST_F(SplitScreenWind, MenusGreyWhatTheWindowCannotDoYet) {
  SPLIT_SCREEN_WIND& w = open();
  BBrowser& feeds = *w.feed_pane()->grid();
  EXPECT_TRUE(feeds.menu_item_enabled(28795));   // In Stock
  EXPECT_TRUE(feeds.menu_item_enabled(28799));   // See Nutrient Content
  EXPECT_TRUE(feeds.menu_item_enabled(28792));   // Add Feed Ingredient
  EXPECT_TRUE(feeds.menu_item_enabled(28793));   // Delete Feed Ingredient
  EXPECT_FALSE(feeds.menu_item_enabled(28797));  // Save Price Changes
  BBrowser& nutrients = *w.nutrient_pane()->grid();
  EXPECT_TRUE(nutrients.menu_item_enabled(28850));
  // These nutrient-pane items must all be disabled on a freshly opened compound-feed window.
  for (int id : {28853, 28855, 28856, 28858, 28859, 28860}) EXPECT_FALSE(nutrients.menu_item_enabled(id)) << id;
  // What the status bar shows while an item is highlighted.
  const std::vector<GridMenuItem> items = grid_menu_items(YM_CONT_MENU, w.feed_pane()->commands());
  ASSERT_EQ(items.size(), YM_CONT_MENU.items.size());
  EXPECT_EQ(items[5].text, "&Delete Feed Ingredient");
  EXPECT_EQ(items[5].status_tip, "Delete selected feed item");
  EXPECT_TRUE(items[3].text.isEmpty());  // a separator
}

TEST_F(SplitScreenWind, InStockSwitchMarksTheFeedListAndGoesBackByName) {
  SPLIT_SCREEN_WIND& w = open();
  // Record 4 is problem index 3. The switch changes the pane's copy and marks the list changed,
  // and the problem's flag flips only when SONKONT2 writes back.
  w.feed_pane()->grid()->go_to(4, 1);  // Soya küspesi, in stock after make_solvable
  ASSERT_TRUE(w.feed_pane()->run_menu_item(28795));
  EXPECT_TRUE(p().LYMLISTCHG);
  EXPECT_TRUE(w.YMGDEG());
  EXPECT_TRUE(p().AAKTYMSTOK[3]);  // only at the next write-back
  w.SONKONT2();
  EXPECT_FALSE(p().AAKTYMSTOK[3]);
  EXPECT_TRUE(p().LYMCHG);
}

// Every matching question answered "Skip".
class SkipEveryMatch final : public MatchQuestion {
 public:
  // Gives the same answer to every question, whatever names or choices are offered.
  MatchAnswer ask(WindowHandle, const std::string&, const std::string&, const std::vector<std::string>&) override {
    return {2, 0};
  }
};

// A nutrient added from the nutrient pane meets a feed the library does not know; "Skip" drops it from
// the problem, and the feed pane takes its rows afresh from the problem, keeping its unsaved edits of
// the other feeds.
TEST_F(SplitScreenWind, FeedSkippedInANutrientAddLeavesTheFeedPane) {
  // The library holds four of the example's feeds, each with a DM and a P value. Any other feed of
  // the problem meets the match question when the nutrient is added.
  const std::vector<std::string> kept = {"Arpa", "Mısır", "Buğday kepeği", "Soya küspesi"};
  std::vector<test::LibraryFeed> feeds;
  for (const std::string& name : kept) feeds.push_back({name, "Tahıl", "      0.300", {"      88.00", "       0.40"}});
  ASSERT_TRUE(test::write_library(FeedLibrary::AirDry, {{"DM", "%"}, {"P", "%"}}, feeds));
  SkipEveryMatch skip;
  // The previous match question is remembered and put back right after the add, so later tests do
  // not see the Skip answer.
  MatchQuestion* previous = install_match_question(&skip);
  register_split_screen_commands();
  // The window is opened through the registered opener, not through open(), so window_ does not
  // own it. The test closes it itself and lets the events run.
  SPLIT_SCREEN_WIND* w = YM_BM_BIR_GIRIS(host_);
  ASSERT_NE(w, nullptr);
  // An unsaved price edit on the first feed. After the skip, the feed pane takes its rows afresh
  // from the problem, yet this edit must still read 7.
  edit_cell(*w->feed_pane()->grid(), 1, "YMPRICE", "7");
  test::modal_script().then(
      [](QDialog& shown) {
        auto& picker = dynamic_cast<BBESMADEKLE_DLG&>(shown);
        picker.PBHSEC();
        picker.PBEKLE();
      },
      "nutrient picker");
  w->nutrient_pane()->BESMADEKLE();
  install_match_question(previous);

  EXPECT_EQ(p().AAKTYMADI, kept);
  std::vector<std::string> shown;
  for (const CellRow& row : w->feed_pane()->AYMGIR) shown.push_back(trim(row[feed_col::YMNAME]));
  EXPECT_EQ(shown, kept);
  EXPECT_EQ(AYMSTOK.size(), kept.size());
  EXPECT_EQ(problem_text::val(w->feed_pane()->AYMGIR[0][feed_col::YMPRICE]), 7.0);
  EXPECT_TRUE(w->YMGDEG());
  w->close();
  QApplication::processEvents();
}

TEST_F(SplitScreenWind, OpenerBringsTheOpenWindowForward) {
  register_split_screen_commands();
  SPLIT_SCREEN_WIND* first = YM_BM_BIR_GIRIS(host_);
  ASSERT_NE(first, nullptr);
  // A second call to the opener returns the window already open. The host counts a single open
  // call.
  EXPECT_EQ(YM_BM_BIR_GIRIS(host_), first);
  EXPECT_EQ(host_.acik_calls, 1);
  // After close() and the event processing that follows it, the host no longer finds a data window
  // under this name.
  first->close();
  QApplication::processEvents();
  EXPECT_EQ(host_.GETDATAWINDOW("SPLIT_SCREEN_WIND"), nullptr);
}

}  // namespace
}  // namespace zelk
