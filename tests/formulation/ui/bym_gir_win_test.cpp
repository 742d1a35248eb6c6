/*
 * Tests the feed ingredient entry window BYM_GIR_WIN, opened as the shell opens it: by sending
 * "YM_GIRIS" to a recording host. SetUp loads the compound-feed example, makes it solvable and
 * resets the global solve, clipboard and list state; TearDown closes every data window the host
 * still holds. The tests drive buttons, grid edits and menu items. They then check the active
 * problem's lists and change flags after write-back, solving, deleting and adding feeds.
 * Hand-built ration problems check the extra ration controls, the fed-amount cost and the activity
 * groups made from the library's roughages.
 */
#include "formulation/ui/bym_gir_win.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <utility>

#include "shell_api/shell_state.h"
#include "core/problem/problem_text.h"
#include "core/cell_clip.h"
#include "formulation/grid_globals.h"
#include "formulation/picker_fixture.h"
#include "formulation/ui/feed_picker.h"
#include "platform/gui/grid/grid_model.h"
#include "settings/ui/icon_push_button.h"
#include "solver/ky_test_problem.h"
#include "solver/result_cells.h"
#include "formulation/ui/grid_typing.h"
#include "core/problem/matrix_helpers.h"
#include "support/fake_problem_library.h"
#include "support/gui_modal_script.h"
#include "support/gui_recording_shell_host.h"
#include "support/recording_channel.h"

namespace zelk {
namespace {

using test::recorder;
// B is the blank cell text, used to fill the fixed-width rows built by hand below.
const std::string B = kBlankCell;

using test::edit_cell;

class BymGirWin : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_solve_state();
    UCELLCLIP = CellClipValue{};
    test::load_compound_feed();
    test::make_solvable();
    active_problem().clear_flags();
    // LMATREADY is set here and cleared in TearDown, so no later test inherits a ready matrix.
    LMATREADY = true;
    register_feed_window_commands();
    AKABAYEMLIST.clear();
    akabayemlist_system = 0;
  }
  void TearDown() override {
    // Every window left open is closed, and processEvents lets their deferred close handling run
    // before the next test's SetUp.
    for (const QPointer<QWidget>& w : host_.GETDATAWINDOWS())
      if (w) w->close();
    QApplication::processEvents();
    LMATREADY = false;
  }
  // Opened as the shell's menu opens it: the command by name.
  BYM_GIR_WIN& open() {
    // Going through the command name exercises the same registration path the menu uses, rather
    // than constructing the window directly.
    host_.SEND("YM_GIRIS");
    QApplication::processEvents();
    auto* w = qobject_cast<BYM_GIR_WIN*>(host_.GETDATAWINDOW("BYM_GIR_WIN"));
    EXPECT_NE(w, nullptr);
    return *w;
  }
  ActiveProblem& p() { return active_problem(); }

  // The feed library's roughages, for a ration's activity groups.
  test::FakeOpener library_;
  // scoped_library_ takes the address of library_, so library_ must be declared first: it is then
  // built before its user and destroyed after it.
  test::ScopedLibraryOpener scoped_library_{&library_};
  ScopedShellCommand command_{"YM_GIRIS", [](ShellHost& host) { YM_GIRIS(host); }};
  test::RecordingShellHost host_;
  // scoped_ installs host_ as the current shell host, so it follows host_ in declaration order and
  // is torn down before host_ goes away.
  ScopedShellHost scoped_{host_};
};

TEST_F(BymGirWin, CompoundFeedOpensFromTheMenuCommandWithItsLayoutAndNoRationControls) {
  BYM_GIR_WIN& w = open();
  EXPECT_EQ(w.windowTitle(), "Feed Ingredient Data Entry");
  BBrowser& grid = *w.grid();
  // A compound feed shows 12 columns; the ration window in
  // RationCostOfTheFedAmountsComesFromTheGridRows shows 16, with its ration-only controls created.
  EXPECT_EQ(grid.column_count(), 12);
  EXPECT_EQ(grid.column_at(3)->caption, "\r\nFix, %");
  EXPECT_EQ(grid.column_at(8)->caption, "Max Price,\r\nTL/Kg");
  EXPECT_FALSE(w.CB_FMODE->isEnabled());
  EXPECT_EQ(w.SLE_MCOZUM_MAL, nullptr);
  EXPECT_EQ(w.SLE_KABYEM, nullptr);
  EXPECT_EQ(w.PBDURUM_BUTTON->toolTip(), "No solution made");
  host_.widget()->show();
  // The MDI frame owns the size, so the test resizes the frame and checks that the grid and the
  // cost field follow the window's new width and height.
  QWidget& frame = *w.parentWidget();  // the MDI child frame sizes the window
  frame.resize(frame.width() + 50, frame.height() + 40);
  QApplication::processEvents();
  EXPECT_EQ(grid.width(), w.width() - 370);
  EXPECT_EQ(w.SLE_COZUM_MAL->y(), w.height() - 155);
  // A second opening brings the open window forward.
  host_.SEND("YM_GIRIS");
  // acik_calls stays at 1 and only one data window exists, so the second send reuses the open
  // window instead of building another.
  EXPECT_EQ(host_.acik_calls, 1);
  EXPECT_EQ(host_.GETDATAWINDOWS().size(), 1u);
}

TEST_F(BymGirWin, CompoundFeedSolveKeepsTheMixAndShowsItsSortedRows) {
  BYM_GIR_WIN& w = open();
  w.PBCOZUM_BUTTON->click();
  // "E" in G_COZUM_DURUM goes with the "Solution is optimum" tooltip.
  EXPECT_EQ(G_COZUM_DURUM, "E");
  EXPECT_FALSE(GA_KMM_DATA.empty());
  EXPECT_NE(std::find(host_.sent.begin(), host_.sent.end(), "KMM_EKLE_AC"), host_.sent.end());
  EXPECT_EQ(w.PBDURUM_BUTTON->toolTip(), "Solution is optimum");
  EXPECT_EQ(w.SLE_COZUM_MAL->text().toStdString(), result_cell(p().NCOZMALIYET, 3));
  // After a solve, the grid rows are ordered by solution value from highest to lowest.
  for (std::size_t i = 1; i < w.AYMGIR.size(); ++i)
    EXPECT_GE(problem_text::val(w.AYMGIR[i - 1][feed_col::YMACOZUM]), problem_text::val(w.AYMGIR[i][feed_col::YMACOZUM]));
}

TEST_F(BymGirWin, ClosingWritesEditedRowsBackByNameAndEmptiesTheClipboard) {
  BYM_GIR_WIN& w = open();
  // The name is taken before the edit because write-back matches rows to the problem by name, not
  // by position.
  const std::string name = problem_text::trim(w.AYMGIR[1][feed_col::YMNAME]);
  // "12,5" uses a decimal comma and is stored as 12.5.
  edit_cell(*w.grid(), 2, "YMPRICE", "12,5");
  EXPECT_TRUE(w.changed());
  UCELLCLIP = CellClipValue::text("     16.000");
  w.PBCIKIS_BUTTON->click();
  QApplication::processEvents();
  // k is the feed's position in AAKTYMADI, which indexes the same feed in AAKTYM.
  const auto k = std::find(p().AAKTYMADI.begin(), p().AAKTYMADI.end(), name) - p().AAKTYMADI.begin();
  EXPECT_EQ(problem_text::val(p().AAKTYM[static_cast<std::size_t>(k)][feed_col::YMPRICE]), 12.5);
  EXPECT_TRUE(p().LYMCHG);
  EXPECT_TRUE(UCELLCLIP.empty());
  EXPECT_EQ(host_.GETDATAWINDOW("BYM_GIR_WIN"), nullptr);
}

// "Save &Price Changes" follows the price flag; "No" to the question clears it without saving.
TEST_F(BymGirWin, PriceEditOffersTheSaveBackAndNoDisablesIt) {
  LRMATRIS = true;
  BYM_GIR_WIN& w = open();
  // The save-back item stays disabled until a price edit sets LFIATDEG.
  EXPECT_FALSE(w.grid()->menu_item_enabled(28797));
  edit_cell(*w.grid(), 1, "YMPRICE", "7");
  EXPECT_TRUE(w.LFIATDEG);
  EXPECT_TRUE(w.grid()->menu_item_enabled(28797));
  // Answering No clears LFIATDEG and disables the item again, without saving.
  recorder().expect("Save to base matrix?", BoxAnswer::No);
  EXPECT_TRUE(w.run_menu_item(28797));
  EXPECT_FALSE(w.LFIATDEG);
  EXPECT_FALSE(w.grid()->menu_item_enabled(28797));
  // LRMATRIS is global, so it is cleared here for the tests that follow.
  LRMATRIS = false;
}

TEST_F(BymGirWin, ClosingWithoutEditsWritesNothing) {
  // A copy taken before opening, so the comparison shows that closing an unedited window rewrites
  // no row.
  const RowList before = p().AAKTYM;
  open().PBCIKIS_BUTTON->click();
  QApplication::processEvents();
  EXPECT_EQ(p().AAKTYM, before);
  EXPECT_FALSE(p().LYMCHG);
}

TEST_F(BymGirWin, DeleteButtonAsksItsOwnQuestionAndDropsTheFeed) {
  BYM_GIR_WIN& w = open();
  // Deleting one feed shrinks three things in step: the name list, each nutrient row of AAKTMAT
  // (one column per feed) and the grid rows.
  const std::size_t feeds = p().AAKTYMADI.size();
  w.grid()->go_to(1, 1);
  recorder().expect("Selected feed item is deleted!", BoxAnswer::Yes);
  w.PBSIL_BUTTON->click();
  EXPECT_EQ(p().AAKTYMADI.size(), feeds - 1);
  EXPECT_EQ(p().AAKTMAT[0].size(), feeds - 1);
  EXPECT_EQ(w.AYMGIR.size(), feeds - 1);
  EXPECT_TRUE(w.changed());
}

// The picker puts the feeds into the problem's lists; the window takes them into its grid, in stock.
TEST_F(BymGirWin, AddFeedTakesThePickedFeedsIntoTheGridInStock) {
  // A dry-matter library of two feeds in one group; the picker script below selects that group and
  // adds its feeds.
  ASSERT_TRUE(test::write_library(FeedLibrary::DryMatter, {{"DM", "%"}},
                                  {{"Arpa", "Tahıl", "      0.250", {"      89.00"}},
                                   {"Yulaf", "Tahıl", "      0.280", {"      89.00"}}}));
  test::new_problem('G');
  BYM_GIR_WIN& w = open();
  // The script runs when the picker dialog is shown, so it must be queued before the click that
  // opens it.
  test::modal_script().then(
      [](QDialog& shown) {
        auto& d = dynamic_cast<DATADLGSENSITIVESEARCH&>(shown);
        d.ODCCBGROUPS->setCurrentIndex(1);
        d.PBHSEC();
        d.PBEKLE();
      },
      "feed picker");
  w.PBYMEKLE_BUTTON->click();
  EXPECT_EQ(p().AAKTYMADI, (std::vector<std::string>{"Arpa", "Yulaf"}));
  EXPECT_EQ(w.AYMGIR, p().AAKTYM);
  // AYMSTOK holds one stock flag per added feed, both true here.
  EXPECT_EQ(AYMSTOK, (std::vector<bool>{true, true}));
  EXPECT_EQ(w.server()->RECCOUNT(), 2);
  EXPECT_TRUE(p().LYMLISTCHG && p().LYMMANCHG && w.changed());
  // The problem's lists must still agree with each other after the add.
  test::expect_invariants();
}

// A ration's window: the ration controls, and the cost of the ration currently fed from the grid's rows.
TEST_F(BymGirWin, RationCostOfTheFedAmountsComesFromTheGridRows) {
  // A two-feed, one-nutrient problem is built by hand; each feed row is 15 blank cells with only
  // its name filled in.
  ActiveProblem& pr = p();
  pr.reset();
  pr.AAKTPARM = {"G", "1", "TL", "Kg", B, B, "1", "1"};
  pr.AAKTYM = {CellRow(15, B), CellRow(15, B)};
  pr.AAKTYM[0][0] = "Yonca";
  pr.AAKTYM[1][0] = "Arpa";
  pr.AAKTYMADI = {"Yonca", "Arpa"};
  pr.AAKTYMSTOK = {true, true};
  pr.AAKTYMMAN = {B, B};
  pr.AAKTBM = {{"DM", "%", B, B, B, B, B, B, B, B, B}};
  pr.AAKTBMADI = {"DM"};
  pr.AAKTBMBIRIM = {"%"};
  pr.AAKTMAT = {{"    90.0000", "    50.0000"}};
  BYM_GIR_WIN& w = open();
  EXPECT_EQ(w.grid()->column_count(), 16);
  EXPECT_TRUE(w.CB_FMODE->isEnabled());
  EXPECT_NE(w.SLE_MCOZUM_MAL, nullptr);
  // The free face is wider than the one the captions were sized for: they are made smaller, not cut.
  for (auto [label, value] : {std::pair{w.FT_KABYEM, w.SLE_KABYEM}, std::pair{w.FT_KESYEM, w.SLE_KESYEM}}) {
    ASSERT_NE(label, nullptr);
    ASSERT_NE(value, nullptr);
    // Each caption must fit its label's contents rect and end left of its value field, so a wider
    // font shrinks the caption rather than clipping it.
    EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->contentsRect().width())
        << label->text().toStdString();
    EXPECT_LT(label->geometry().right(), value->x()) << label->text().toStdString() << " runs under its value";
  }
  edit_cell(*w.grid(), 1, "YMPRICE", "2");
  edit_cell(*w.grid(), 2, "YMPRICE", "3");
  edit_cell(*w.grid(), 1, "YMMCOZUM", "10");
  edit_cell(*w.grid(), 2, "YMMCOZUM", "5");
  // The cost is price times fed amount summed over the rows: 2 × 10 + 3 × 5 = 35.
  w.MEVRASMALIYETI();
  EXPECT_DOUBLE_EQ(NMCOZUMMAL, 35.0);
}

// A ration of two feeds, one a roughage of the library: the window makes the two activity groups when
// it lays out its grid, and again when it writes its rows back and finds them gone.
TEST_F(BymGirWin, RationGetsItsActivityGroupsOnOpeningAndOnWriteBack) {
  // Yonca is in a Roughage group and Arpa in Grains, which is what splits them into the two
  // activity groups.
  library_.dry_matter = {{{"YM_ADI", "Yonca"}, {"GRUBU", "Roughage"}}, {{"YM_ADI", "Arpa"}, {"GRUBU", "Grains"}}};
  ActiveProblem& pr = p();
  pr.reset();
  pr.AAKTPARM = {"G", "1", "TL", "Kg", B, B, "1", "1"};
  pr.AAKTYM = {CellRow(15, B), CellRow(15, B)};
  pr.AAKTYM[0][0] = "Arpa";
  pr.AAKTYM[1][0] = "Yonca";
  pr.AAKTYMADI = {"Arpa", "Yonca"};
  pr.AAKTYMSTOK = {true, true};
  pr.AAKTYMMAN = {B, B};
  BYM_GIR_WIN& w = open();
  EXPECT_EQ(pr.AAKTGRPADI, (std::vector<std::string>{"Roughage Act.", "Concentrate Act."}));
  // One row per group and one column per feed, in AAKTYMADI order (Arpa, Yonca): the roughage
  // group holds only Yonca, the concentrate group only Arpa.
  EXPECT_EQ(pr.AAKTGMAT, (RowList{{kNonMemberCell, kMemberCell}, {kMemberCell, kNonMemberCell}}));
  EXPECT_TRUE(pr.LGRPCHG);

  // The groups made on opening are wiped, so the asserts after close can only pass if write-back
  // makes them again.
  pr.AAKTGRPADI.clear();
  pr.AAKTGRP.clear();
  pr.AAKTGMAT.clear();
  pr.LGRPCHG = false;
  // An edit marks the window changed, so closing writes its rows back.
  edit_cell(*w.grid(), 1, "YMPRICE", "2");
  w.close();
  QApplication::processEvents();
  EXPECT_EQ(pr.AAKTGRPADI, (std::vector<std::string>{"Roughage Act.", "Concentrate Act."}));
  ASSERT_EQ(pr.AAKTGRP.size(), 2u);
  // Group names are padded with spaces to 20 characters: "Roughage Act." is 13 characters plus 7
  // spaces.
  EXPECT_EQ(pr.AAKTGRP[0][group_col::YMGNAME], "Roughage Act.       ");
  EXPECT_TRUE(pr.LGRPCHG);
}

}  // namespace
}  // namespace zelk
