/*
 * Tests the feed group window BYM_GRUBU_WIN, opened through the "YMGRUBU" command. It covers the
 * compound-feed and ration layouts, the activity groups a ration gets from the library's roughage
 * groups, the checking and formatting of typed limits, adding, setting and deleting groups through
 * the group dialog, solving and the limit-state icons. The fixture fills a fake library with three
 * dry-matter feeds, and each test loads either the compound-feed example or a ration before it
 * opens the window. TearDown closes all windows, clears the rows adapter factory and resets the
 * active problem, because these globals would otherwise carry into the next test. Dialogs are
 * answered by modal scripts queued before the click that shows them, and message boxes by recorder
 * expectations.
 */
#include "formulation/ui/bym_grubu_win.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QComboBox>
#include <algorithm>
#include <array>

#include "shell_api/ui/window_openers.h"
#include "shell_api/shell_state.h"
#include "core/problem/matrix_helpers.h"
#include "core/cell_clip.h"
#include "formulation/grid_globals.h"
#include "formulation/ui/grid_typing.h"
#include "formulation/ui/grup_belir_dlg.h"
#include "formulation/ui/limit_dialogs.h"
#include "platform/gui/grid/array_server.h"
#include "settings/ui/icon_push_button.h"
#include "solver/gr_test_problem.h"
#include "solver/ky_test_problem.h"
#include "solver/result_cells.h"
#include "solver/solver_globals.h"
#include "support/fake_problem_library.h"
#include "support/gui_modal_script.h"
#include "support/gui_recording_shell_host.h"
#include "support/recording_channel.h"

namespace zelk {
namespace {

using test::recorder;
const std::string B = kBlankCell;

// Returns "" for an index past the row's end, so name checks work on rows narrower than the group
// columns.
std::string cell(const CellRow& row, int i) { return static_cast<std::size_t>(i) < row.size() ? row[i] : ""; }

// Rows that refuse to grow, as a full table would.
class RefusingRows final : public RowAdapter {
 public:
  RefusingRows(RowList& rows, std::vector<GridField> fields) : inner_(rows, std::move(fields)) {}
  int size() const override { return inner_.size(); }
  QVariant get(int row, int field) const override { return inner_.get(row, field); }
  void set(int row, int field, const QVariant& value) override { inner_.set(row, field, value); }
  bool append(const std::vector<GridField>&) override { return false; }
  void erase(int row) override { inner_.erase(row); }

 private:
  TextRowsAdapter inner_;
};

class BymGrubuWin : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_solve_state();
    UCELLCLIP = CellClipValue{};
    AKABAYEMLIST.clear();
    akabayemlist_system = 0;
    opener_.dry_matter = {{{"YM_ADI", "Alfalfa hay"}, {"GRUBU", "Roughage"}},
                          {{"YM_ADI", "Corn silage"}, {"GRUBU", "Roughage"}},
                          {{"YM_ADI", "Barley"}, {"GRUBU", "Grains"}}};
    register_group_window_commands();
  }
  void TearDown() override {
    for (const QPointer<QWidget>& w : host_.GETDATAWINDOWS())
      if (w) w->close();
    QApplication::processEvents();
    // One test installs RefusingRows through this factory, so it is cleared here and later tests
    // get the default adapter.
    rows_adapter_factory() = nullptr;
    LMATREADY = false;
    // The problem is reset so the ration and compound-feed setups of different tests cannot mix.
    active_problem().reset();
  }
  void compound_feed() {
    test::load_compound_feed();
    test::make_solvable();
    active_problem().clear_flags();
    LMATREADY = true;
  }
  void ration(test::RationSetup setup) {
    test::load_ration(setup);
    active_problem().clear_flags();
    LMATREADY = true;
  }
  // Opened as the shell's menu opens it: the command by name, through the one window opener.
  BYM_GRUBU_WIN& open() {
    host_.SEND("YMGRUBU");
    QApplication::processEvents();
    auto* w = qobject_cast<BYM_GRUBU_WIN*>(host_.GETDATAWINDOW("BYM_GRUBU_WIN"));
    EXPECT_NE(w, nullptr);
    return *w;
  }
  void close(BYM_GRUBU_WIN& w) {
    w.PBCIKIS_BUTTON->click();
    QApplication::processEvents();
  }
  ActiveProblem& p() { return active_problem(); }

  test::FakeOpener opener_;
  test::ScopedLibraryOpener scoped_library_{&opener_};
  ScopedShellCommand command_{"YMGRUBU", [](ShellHost& host) { YMGRUBU(host); }};
  test::RecordingShellHost host_;
  ScopedShellHost scoped_{host_};
};

// Barley, then Alfalfa hay. DMI carries 18.0, the figure the group-percent test takes 25 % of.
test::RationSetup two_feed_ration() {
  test::RationSetup s;
  s.feeds = {{"Barley", 3.5, {}, {}, {}}, {"Alfalfa hay", 1.2, {}, {}, {}}};
  s.nutrients = {{"DM", "%", {}, {}, {}, {88, 90}}, {"DMI", "KG", {}, 18.0, {}, {1, 1}}};
  return s;
}

TEST_F(BymGrubuWin, CompoundFeedOpensFromTheMenuWithItsLayoutAndNoRationControls) {
  compound_feed();
  // The opener is registered under the command name and names the window symbol that GETDATAWINDOW
  // looks up.
  ASSERT_NE(window_opener("YMGRUBU"), nullptr);
  EXPECT_STREQ(window_opener("YMGRUBU")->symbol, "BYM_GRUBU_WIN");
  BYM_GRUBU_WIN& w = open();
  EXPECT_EQ(w.windowTitle(), "Feed Ingredient Groups");
  BBrowser& grid = *w.grid();
  // 11 columns for a compound feed against 14 for a ration, with column 5 drawing the limit icon.
  EXPECT_EQ(grid.column_count(), 11);
  EXPECT_EQ(grid.column_at(5)->kind, GridColumn::Kind::Icon);
  // The group name can be typed in a compound feed but is read-only in a ration.
  EXPECT_TRUE(grid.column_at(1)->editable);
  EXPECT_EQ(w.SLE_MCOZUM_MAL, nullptr);
  EXPECT_EQ(w.SLE_MCOZ_FARKI, nullptr);
  EXPECT_FALSE(w.PBYGRPGIR->isEnabled());
  EXPECT_EQ(w.PBDURUM_BUTTON->toolTip(), "No solution made");
  // The example's two groups, and no activity groups in a compound feed.
  EXPECT_EQ(p().AAKTGRPADI, (std::vector<std::string>{"Tahıllar", "Mineraller"}));
  EXPECT_FALSE(w.changed());
  // A second opening brings the open window forward.
  host_.SEND("YMGRUBU");
  EXPECT_EQ(host_.acik_calls, 1);
  EXPECT_EQ(host_.GETDATAWINDOWS().size(), 1u);
  close(w);
  // LGRPCHG stays false when the window is closed unedited.
  EXPECT_FALSE(p().LGRPCHG) << "closing without edits writes nothing";
}

TEST_F(BymGrubuWin, RationGetsItsActivityGroupsWhichStayAfterAnImmediateClose) {
  ration(two_feed_ration());
  BYM_GRUBU_WIN& w = open();
  EXPECT_EQ(w.grid()->column_count(), 14);
  EXPECT_FALSE(w.grid()->column_at(1)->editable);
  EXPECT_NE(w.SLE_MCOZUM_MAL, nullptr);
  EXPECT_TRUE(w.PBYGRPGIR->isEnabled());
  // Barley is a grain and Alfalfa hay a roughage, so in feed order the roughage row is
  // {non-member, member}.
  EXPECT_EQ(p().AAKTGRPADI, (std::vector<std::string>{"Roughage Act.", "Concentrate Act."}));
  EXPECT_EQ(p().AAKTGMAT, (RowList{{kNonMemberCell, kMemberCell}, {kMemberCell, kNonMemberCell}}));
  ASSERT_EQ(w.AYMGGIR.size(), 2u);
  EXPECT_EQ(w.AYMGGIR[0][group_col::YMGNAME], "Roughage Act.       ");
  close(w);
  // The window made the activity groups when it opened, so even an immediate close writes them
  // back and sets LGRPCHG.
  EXPECT_TRUE(p().LGRPCHG);
  ASSERT_EQ(p().AAKTGRP.size(), 2u);
  EXPECT_EQ(p().AAKTGRP[1][group_col::YMGNAME], "Concentrate Act.    ");
  // Written-back rows have the full width kWideGroupRow.
  EXPECT_EQ(p().AAKTGRP[1].size(), kWideGroupRow);
}

TEST_F(BymGrubuWin, LoadedRationRowsAreWidenedAndPresentActivityGroupsKept) {
  test::RationSetup s = two_feed_ration();
  // The loaded names differ from the made ones only in case, so the count staying at two shows the
  // present groups are matched rather than added again.
  s.groups = {{"ROUGHAGE ACT.", {}, {}, {}, {0, 1}}, {"Concentrate Act.", {}, {}, {}, {1, 0}}};
  ration(s);
  BYM_GRUBU_WIN& w = open();
  EXPECT_EQ(p().AAKTGRPADI.size(), 2u);
  ASSERT_EQ(w.AYMGGIR.size(), 2u);
  EXPECT_EQ(w.AYMGGIR[0].size(), kWideGroupRow);
  // Widening loaded rows does not count as a change.
  EXPECT_FALSE(w.changed());
}

TEST_F(BymGrubuWin, ARefusedActivityGroupLeavesEveryListAsItWas) {
  ration(two_feed_ration());
  rows_adapter_factory() = [](RowList& rows, std::vector<GridField> fields) {
    return std::make_unique<RefusingRows>(rows, std::move(fields));
  };
  // Two failure boxes are expected, one for each activity group whose append is refused.
  recorder().expect("Adding record failed...").expect("Adding record failed...");
  BYM_GRUBU_WIN& w = open();
  // A refused append adds nothing to the names, rows, membership matrix or grid, so all stay empty
  // as they were loaded.
  EXPECT_TRUE(p().AAKTGRPADI.empty());
  EXPECT_TRUE(p().AAKTGRP.empty());
  EXPECT_TRUE(p().AAKTGMAT.empty());
  EXPECT_TRUE(w.AYMGGIR.empty());
}

// One typed edit of a group limit cell, with the row's fixed, lower and upper values before and
// after it.
struct EditCase {
  const char* label;
  const char* field;
  const char* typed;
  // The row's fix, lower and upper before and after.
  std::array<const char*, 3> before, after;
  const char* message;  // a box the edit shows, or nullptr
};

class BymGrubuWinEdits : public BymGrubuWin, public ::testing::WithParamInterface<EditCase> {};

TEST_P(BymGrubuWinEdits, TypedLimitsAreCheckedAndFormatted) {
  const EditCase& c = GetParam();
  compound_feed();
  // The cells are set in the problem's first group row before open, so the window reads them as
  // grid row 1.
  CellRow& row = p().AAKTGRP[0];
  row[group_col::YMGFIX] = c.before[0];
  row[group_col::YMGLLIMIT] = c.before[1];
  row[group_col::YMGULIMIT] = c.before[2];
  BYM_GRUBU_WIN& w = open();
  if (c.message) recorder().expect(c.message);
  test::edit_cell(*w.grid(), 1, c.field, c.typed);
  const CellRow& edited = w.AYMGGIR[0];
  EXPECT_EQ(edited[group_col::YMGFIX], c.after[0]);
  EXPECT_EQ(edited[group_col::YMGLLIMIT], c.after[1]);
  EXPECT_EQ(edited[group_col::YMGULIMIT], c.after[2]);
  EXPECT_TRUE(w.changed());
}

const char* const N60 = "     60.000";
// The cases in order: a fixed value rounded to three decimals in 11 characters; a minus sign
// dropped so -5 becomes 5.000; a lower limit equal to the upper one clearing the upper; a lower
// limit above the upper one discarded; an upper limit beside a fixed value refused with a box; a
// fixed value clearing both limits. Each case is named by its label.
INSTANTIATE_TEST_SUITE_P(
    Limits, BymGrubuWinEdits,
    ::testing::Values(
        EditCase{"fixed_value_rounded", "YMGFIX", "12,3456", {"", "", ""}, {"     12.346", "", ""}, nullptr},
        EditCase{"minus_filtered", "YMGLLIMIT", "-5", {B.c_str(), B.c_str(), N60}, {B.c_str(), "      5.000", N60},
                 nullptr},
        EditCase{"lower_equal_clears_upper", "YMGLLIMIT", "60", {B.c_str(), B.c_str(), N60},
                 {B.c_str(), N60, B.c_str()}, nullptr},
        EditCase{"lower_above_upper_dropped", "YMGLLIMIT", "70", {B.c_str(), B.c_str(), N60},
                 {B.c_str(), B.c_str(), N60}, nullptr},
        EditCase{"limit_beside_fixed_refused", "YMGULIMIT", "50", {"     20.000", B.c_str(), B.c_str()},
                 {"     20.000", B.c_str(), B.c_str()}, "first delete the fixed entry!"},
        EditCase{"fixed_clears_limits", "YMGFIX", "30", {B.c_str(), "     10.000", N60},
                 {"     30.000", B.c_str(), B.c_str()}, nullptr}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(BymGrubuWin, ClosingAfterARenameWritesTheRowsAndTheNewName) {
  compound_feed();
  BYM_GRUBU_WIN& w = open();
  test::edit_cell(*w.grid(), 1, "YMGNAME", "Cereals");
  // The shell's save asks every window for its rows first.
  host_.WHOCHANGES();
  EXPECT_FALSE(w.changed());
  EXPECT_EQ(p().AAKTGRPADI.front(), "Cereals");
  // The flag is cleared so the check after close shows that the close itself wrote again.
  p().LGRPCHG = false;
  test::edit_cell(*w.grid(), 2, "YMGFIX", "5");
  UCELLCLIP = CellClipValue::text("     16.000");
  close(w);
  EXPECT_TRUE(p().LGRPCHG);
  EXPECT_EQ(p().AAKTGRPADI, (std::vector<std::string>{"Cereals", "Mineraller"}));
  EXPECT_EQ(problem_text::trim(p().AAKTGRP[0][group_col::YMGNAME]), "Cereals");
  // Grid row 2 is the problem's second group, and the typed "5" is stored formatted as "
  // 5.000".
  EXPECT_EQ(p().AAKTGRP[1][group_col::YMGFIX], "      5.000");
  EXPECT_TRUE(UCELLCLIP.empty()) << "closing empties the clipboard";
}

// The group dialog, driven as the user drives it: ticks by feed number, a name, then Save or Cancel.
void choose_members(std::vector<int> feeds, const char* name, bool save = true) {
  // Feed numbers are 1-based dialog rows. CHKSELECT toggles the tick on the current row, the name
  // is set only when given, and the dialog is left with Save or Cancel.
  test::modal_script().then(
      [feeds, name, save](QDialog& shown) {
        auto& d = dynamic_cast<GRUP_BELIR_DLG&>(shown);
        for (int r : feeds) {
          d.table()->GOTO(r);
          d.CHKSELECT();
        }
        if (name) d.SLE_GADI->setText(QString::fromUtf8(name));
        if (save) {
          d.PBKAYDET_BUTTON->click();
        } else {
          d.PBIPTAL_BUTTON->click();
        }
      },
      "group dialog");
}

TEST_F(BymGrubuWin, AddGroupStoresTheChosenMembersAndANewRow) {
  compound_feed();
  BYM_GRUBU_WIN& w = open();
  // Feeds 1 and 3 of five give a membership row with 1.0 in the first and third columns, and the
  // name " Mix " is stored trimmed.
  choose_members({1, 3}, " Mix ");
  w.PBEKLE_BUTTON->click();
  EXPECT_EQ(p().AAKTGRPADI, (std::vector<std::string>{"Tahıllar", "Mineraller", "Mix"}));
  ASSERT_EQ(p().AAKTGMAT.size(), 3u);
  EXPECT_EQ(p().AAKTGMAT[2], (CellRow{"        1.0", "        0.0", "        1.0", "        0.0", "        0.0"}));
  ASSERT_EQ(w.AYMGGIR.size(), 3u);
  EXPECT_EQ(cell(w.AYMGGIR[2], group_col::YMGNAME), "Mix");
  // The new group becomes the current grid record, the third.
  EXPECT_EQ(w.grid()->current_recno(), 3);
  EXPECT_TRUE(w.changed());

  // A row without a name is taken before a new one is made.
  w.AYMGGIR[2][group_col::YMGNAME] = "";
  w.redraw();
  choose_members({2, 4}, "Other");
  w.PBEKLE_BUTTON->click();
  EXPECT_EQ(w.AYMGGIR.size(), 3u);
  EXPECT_EQ(cell(w.AYMGGIR[2], group_col::YMGNAME), "Other");
}

TEST_F(BymGrubuWin, SetGroupOnAnEmptyGridAddsAGroup) {
  compound_feed();
  p().AAKTGRP.clear();
  p().AAKTGRPADI.clear();
  p().AAKTGMAT.clear();
  BYM_GRUBU_WIN& w = open();
  choose_members({1, 2}, "Cereals");
  // With no group to rewrite, the set button adds a new group instead.
  w.GBELIRLE->click();
  EXPECT_EQ(p().AAKTGRPADI, (std::vector<std::string>{"Cereals"}));
  EXPECT_EQ(p().AAKTGMAT.size(), 1u);
  ASSERT_EQ(w.AYMGGIR.size(), 1u);
  close(w);
  ASSERT_EQ(p().AAKTGRP.size(), 1u);
  EXPECT_EQ(cell(p().AAKTGRP[0], group_col::YMGNAME), "Cereals");
}

TEST_F(BymGrubuWin, OneTickedFeedAddsNothing) {
  compound_feed();
  BYM_GRUBU_WIN& w = open();
  // Saving with one tick shows the box and leaves the dialog open, so Cancel then closes it
  // without any change.
  test::modal_script().then([](QDialog& shown) {
    auto& d = dynamic_cast<GRUP_BELIR_DLG&>(shown);
    d.table()->GOTO(2);
    d.CHKSELECT();
    d.SLE_GADI->setText(QStringLiteral("Alone"));
    recorder().expect("At least two feed items become a group!");
    d.PBKAYDET_BUTTON->click();
    d.PBIPTAL_BUTTON->click();
  });
  w.PBEKLE_BUTTON->click();
  EXPECT_EQ(p().AAKTGRPADI.size(), 2u);
  EXPECT_EQ(p().AAKTGMAT.size(), 2u);
  EXPECT_EQ(w.AYMGGIR.size(), 2u);
  EXPECT_FALSE(w.changed());
}

TEST_F(BymGrubuWin, SetGroupRewritesTheMembersOfTheCurrentGroup) {
  compound_feed();
  BYM_GRUBU_WIN& w = open();
  test::modal_script().then([](QDialog& shown) {
    auto& d = dynamic_cast<GRUP_BELIR_DLG&>(shown);
    // In set mode the name cannot be edited, and the current group's members (feeds 1 and 2) start
    // ticked.
    EXPECT_FALSE(d.SLE_GADI->isEnabled());
    EXPECT_TRUE(d.ticked(1));
    EXPECT_TRUE(d.ticked(2));
    d.table()->GOTO(1);
    d.CHKSELECT();  // barley out
    d.table()->GOTO(3);
    d.CHKSELECT();  // bran in
    d.PBKAYDET_BUTTON->click();
  });
  w.GBELIRLE->click();
  // Feed 1 untied and feed 3 added gives membership {0, 1, 1, 0, 0}.
  EXPECT_EQ(p().AAKTGMAT[0], (CellRow{"        0.0", "        1.0", "        1.0", "        0.0", "        0.0"}));
  EXPECT_EQ(p().AAKTGRPADI.size(), 2u);
  // Changing membership leaves the window in the "No solution made" state.
  EXPECT_EQ(w.PBDURUM_BUTTON->toolTip(), "No solution made");
}

TEST_F(BymGrubuWin, DeletingAGroupTakesItsMembershipRowAndName) {
  compound_feed();
  BYM_GRUBU_WIN& w = open();
  // No keeps both groups; each Yes removes the current group's name, membership row and grid row,
  // and the record pointer stays on row 1.
  recorder().expect("This feedstuff group is being deleted!", BoxAnswer::No);
  w.PBSIL_BUTTON->click();
  EXPECT_EQ(w.AYMGGIR.size(), 2u);
  recorder().expect("This feedstuff group is being deleted!", BoxAnswer::Yes);
  w.PBSIL_BUTTON->click();
  EXPECT_EQ(p().AAKTGRPADI, (std::vector<std::string>{"Mineraller"}));
  EXPECT_EQ(p().AAKTGMAT.size(), 1u);
  EXPECT_EQ(w.grid()->current_recno(), 1);
  recorder().expect("This feedstuff group is being deleted!", BoxAnswer::Yes);
  w.PBSIL_BUTTON->click();
  EXPECT_TRUE(w.AYMGGIR.empty());
  EXPECT_TRUE(p().AAKTGRPADI.empty());
  EXPECT_TRUE(p().AAKTGMAT.empty());
  // No box is expected, so any question here would fail the recorder.
  w.PBSIL_BUTTON->click();  // an empty grid asks nothing
  close(w);
  EXPECT_TRUE(p().AAKTGRP.empty());
  EXPECT_TRUE(p().LGRPCHG);
}

TEST_F(BymGrubuWin, CompoundFeedSolveKeepsTheMixAndFillsTheGroupRow) {
  compound_feed();
  BYM_GRUBU_WIN& w = open();
  w.PBCOZUM_BUTTON->click();
  EXPECT_EQ(G_COZUM_DURUM, "E");
  EXPECT_FALSE(GA_KMM_DATA.empty());
  EXPECT_NE(std::find(host_.sent.begin(), host_.sent.end(), "KMM_EKLE_AC"), host_.sent.end());
  EXPECT_EQ(w.PBDURUM_BUTTON->toolTip(), "Solution is optimum");
  // The solve fills the solution cell of the first group row.
  EXPECT_FALSE(problem_text::trim(w.AYMGGIR[0][group_col::YMGACOZUM]).empty());
}

TEST_F(BymGrubuWin, ANamedGroupWithoutMembersStopsTheSolve) {
  compound_feed();
  BYM_GRUBU_WIN& w = open();
  // The grid still shows named rows while the names and membership are cleared, so the solve stops
  // with the status message and leaves G_COZUM_DURUM empty.
  p().AAKTGRPADI.clear();
  p().AAKTGMAT.clear();
  w.PBCOZUM_BUTTON->click();
  ASSERT_FALSE(host_.status_messages.empty());
  EXPECT_EQ(host_.status_messages.back(), "Grup ismi verildi, fakat grup belirlenmedi...");
  EXPECT_TRUE(G_COZUM_DURUM.empty());
}

// 10 kg fed of a 90 % DM feed and 5 kg of a 50 % DM feed: a group of both has 11.5 kg DM fed.
TEST_F(BymGrubuWin, RationSolveGivesTheGroupsTheirFedDryMatter) {
  test::RationSetup s = test::typical_ration();
  // Dry matter per feed is 90, 35, 50 and 90 %, and the added group ticks feeds 1 and 3, which get
  // 10 and 5 kg fed below.
  s.nutrients[0].values = {90, 35, 50, 90};
  s.groups.push_back({"Hay and barley", {}, {}, {}, {1, 0, 1, 0}});
  ration(s);
  p().AAKTYM[0][feed_col::g::YMMCOZUM] = test::rcell(10.0);
  p().AAKTYM[2][feed_col::g::YMMCOZUM] = test::rcell(5.0);
  BYM_GRUBU_WIN& w = open();
  w.PBCOZUM_BUTTON->click();
  ASSERT_EQ(G_COZUM_DURUM, "E");
  ASSERT_TRUE(LFEDRATION);
  ASSERT_EQ(w.AYMGGIR.size(), 3u);
  // 10 × 0.90 + 5 × 0.50 = 11.5, written in the third group row, after the two groups that
  // typical_ration has.
  EXPECT_EQ(w.AYMGGIR[2][group_col::g::YMGMCOZUM], "    11.5000");
  const double solved = problem_text::val(w.AYMGGIR[2][group_col::YMGACOZUM]);
  // The difference cell compares the solved group amount with the 11.5 fed.
  EXPECT_EQ(w.AYMGGIR[2][group_col::g::YMGMCFARKI], difference_cell(solved, 11.5));
  EXPECT_FALSE(problem_text::trim(w.AYMGGIR[2][group_col::g::YMGYZDKMT]).empty());
}

TEST_F(BymGrubuWin, GroupPercentOfTheIntakeWritesTheChosenLimit) {
  ration(two_feed_ration());
  BYM_GRUBU_WIN& w = open();
  w.grid()->go_to(1, 1);
  test::modal_script().then([](QDialog& shown) {
    auto& d = dynamic_cast<YZDE_GRUP_GIR&>(shown);
    d.CB_OYZDE->setEditText(QStringLiteral("25"));
    d.PBTAMAM();
  });
  w.PBYGRPGIR->click();
  // 25 % of the DMI of 18.0 is 4.5, written as the group's fixed value.
  EXPECT_EQ(w.AYMGGIR[0][group_col::YMGFIX], "      4.500");
  EXPECT_EQ(w.PBDURUM_BUTTON->toolTip(), "No solution made");
}

// The limit-state icon of a group row: only after an optimal solve and with a solution shown.
TEST_F(BymGrubuWin, LimitIconsFollowTheSolvedGroupTotals) {
  compound_feed();
  BYM_GRUBU_WIN& w = open();
  // Writes the four cells straight into the first group row and asks GETPIX for record 1, without
  // any grid edit.
  const auto row = [&](const char* fix, const char* lower, const char* upper, const char* solution) {
    CellRow& r = w.AYMGGIR[0];
    r[group_col::YMGFIX] = fix;
    r[group_col::YMGLLIMIT] = lower;
    r[group_col::YMGULIMIT] = upper;
    r[group_col::YMGACOZUM] = solution;
    return w.GETPIX(GridRowView{w.server(), 1});
  };
  const std::string n10 = "     10.000", n60 = "     60.000";
  // The icon needs both a solve count and an optimal "E" status.
  p().NCOZSAY = 1;
  G_COZUM_DURUM = "E";
  // A solution equal to the fixed or lower value gives ASOK, one equal to the upper value gives
  // YUKOK, and a value between the limits or a blank solution gives None.
  EXPECT_EQ(row(n10.c_str(), B.c_str(), B.c_str(), n10.c_str()), LimitIcon::ASOK);
  EXPECT_EQ(row(B.c_str(), n10.c_str(), B.c_str(), n10.c_str()), LimitIcon::ASOK);
  EXPECT_EQ(row(B.c_str(), B.c_str(), n60.c_str(), n60.c_str()), LimitIcon::YUKOK);
  EXPECT_EQ(row(B.c_str(), n10.c_str(), n60.c_str(), n60.c_str()), LimitIcon::YUKOK);
  EXPECT_EQ(row(B.c_str(), n10.c_str(), n60.c_str(), "     30.000"), LimitIcon::None);
  EXPECT_EQ(row(B.c_str(), n10.c_str(), B.c_str(), B.c_str()), LimitIcon::None);  // no solution shown
  // Under status "H" even a solution matching the fixed value shows no icon.
  G_COZUM_DURUM = "H";
  EXPECT_EQ(row(n10.c_str(), B.c_str(), B.c_str(), n10.c_str()), LimitIcon::None);
}

TEST_F(BymGrubuWin, ContextMenuRunsTheWindowsCommandsAndKeepsGroupPercentForRations) {
  compound_feed();
  BYM_GRUBU_WIN& w = open();
  // run_menu_item returns false for a disabled item and true when the item runs, here the delete
  // command with its question.
  EXPECT_FALSE(w.run_menu_item(30803)) << "Group %DMI Amount is grey in a compound feed";
  recorder().expect("This feedstuff group is being deleted!", BoxAnswer::No);
  EXPECT_TRUE(w.run_menu_item(30801));
}

}  // namespace
}  // namespace zelk
