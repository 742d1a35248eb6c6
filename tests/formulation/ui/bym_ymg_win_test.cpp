// The feeds-and-groups window opened as the user opens it (the shell's command through the one window
// opener) and driven by its buttons, the panes' context menus and typing: layouts, the cost panel, the
// solve from the window against GLPK, the panes' edits and commands, and the hand-back to the shell.
#include "formulation/ui/bym_ymg_win.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <array>
#include <memory>

#include "app/commands/problem_file_commands.h"
#include "core/data/db_server_r.h"
#include "core/number_cells.h"
#include "core/problem/matrix_helpers.h"
#include "core/problem/problem_text.h"
#include "formulation/context_menus.h"
#include "formulation/feed_groups.h"
#include "formulation/solution_columns.h"
#include "formulation/ui/grid_typing.h"
#include "formulation/ui/grup_belir_dlg.h"
#include "formulation/ui/window_fixture.h"
#include "platform/gui/grid/grid_model.h"
#include "settings/ui/icon_push_button.h"
#include "solver/glpk_peer.h"
#include "solver/gr_test_problem.h"
#include "solver/result_cells.h"
#include "support/dbfread.h"
#include "support/fake_problem_library.h"
#include "support/gui_modal_script.h"
#include "support/recording_channel.h"
#include "support/row_name.h"

namespace zelk {
namespace {

using problem_text::trim;
using test::cell_at;
using test::recorder;
// A narrow alias for kBlankCell so the row tables stay readable. EditCase keeps B.c_str(), and
// that pointer stays valid because B is a namespace-scope string that lives for the whole run.
const std::string B = kBlankCell;
// These are ids of context-menu items. The tests pass them straight to a pane's run_menu_item
// rather than opening the menu.
constexpr int kDeleteFeedItem = 28793;  // "&Delete Feed Ingredient"
constexpr int kAddGroupItem = 30799;    // "&Add New Group"

using test::captions;

// Returns the 1-based grid record of the row whose trimmed name equals feed, or 0 if no row
// matches. The pane may be sorted by solution, so a record number must be found by name rather
// than taken from the problem's order. For example, a match at index 2 gives record 3.
int recno_of(const RowList& rows, const std::string& feed) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (trim(rows[i][feed_col::YMNAME]) == feed) return static_cast<int>(i) + 1;
  }
  return 0;
}

// Counts which of the seven cost line edits the window built as named children; a field that
// findChild does not find adds 0. The compound-feed window yields 5 and the ration window 7.
int cost_fields(const QWidget& w) {
  int n = 0;
  for (const char* name : {"SLE_COZUM_MAL", "SLE_OCOZUM_MAL", "SLE_COZUM_FARKI", "SLE_KCOZUM_MAL", "SLE_KCOZUM_FARKI",
                           "SLE_MCOZUM_MAL", "SLE_MCOZ_FARKI"}) {
    n += w.findChild<QLineEdit*>(QString::fromUtf8(name)) != nullptr;
  }
  return n;
}

// Every test opens the window the way the shell does, through the menu command. The feed library
// is served by a fake opener rather than read from disk.
class BymYmgWin : public test::MenuWindowTest<BYM_YMG_WIN> {
 protected:
  // Clears AKABAYEMLIST and akabayemlist_system because they are globals, and one test's state
  // must not reach the next. The fake opener then gets four dry-matter library rows: two Roughage,
  // one Grains and one Protein. The ration test builds its activity groups from those two roughage
  // names.
  void SetUp() override {
    test::MenuWindowTest<BYM_YMG_WIN>::SetUp();
    register_feed_group_pane_window();
    AKABAYEMLIST.clear();
    akabayemlist_system = 0;
    opener_.dry_matter = {{{"YM_ADI", "Alfalfa hay"}, {"GRUBU", "Roughage"}},
                          {{"YM_ADI", "Corn silage"}, {"GRUBU", "Roughage"}},
                          {{"YM_ADI", "Barley"}, {"GRUBU", "Grains"}},
                          {{"YM_ADI", "Soybean meal"}, {"GRUBU", "Protein"}}};
  }
  // Opening a second time returns the window that is already open; the first test checks this.
  BYM_YMG_WIN& open() { return open_from_menu("YM_YMG_GIR"); }
  // Clears the problem's change flags after loading, so the window opens unchanged. Setting
  // LMATREADY makes the window enable Solution when it opens.
  void ration(const test::RationSetup& setup) {
    test::load_ration(setup);
    active_problem().clear_flags();
    LMATREADY = true;
  }
  // The typical ration without its groups: the window makes the activity groups itself.
  void typical_ration_without_groups() {
    // Dropping the setup's groups leaves the window to build the activity groups on opening.
    test::RationSetup s = test::typical_ration();
    s.groups.clear();
    ration(s);
  }

  // opener_ must be declared before scoped_library_, because the scope takes its address while
  // members are initialised. Members are destroyed in reverse order, so the scope is undone before
  // the opener goes.
  test::FakeOpener opener_;
  test::ScopedLibraryOpener scoped_library_{&opener_};
};

TEST_F(BymYmgWin, CompoundFeedOpensFromTheMenuWithTwelveFeedAndElevenGroupColumns) {
  BYM_YMG_WIN& w = open();
  EXPECT_EQ(w.windowTitle(), "Feed Ingredient and Feed Ingredient Group Entry");
  BBrowser& feeds = *w.feed_pane()->grid();
  BBrowser& groups = *w.group_pane()->grid();
  EXPECT_EQ(feeds.column_count(), 12);
  EXPECT_EQ(groups.column_count(), 11);
  EXPECT_EQ(captions(feeds),
            (std::vector<std::string>{"Feed Ingredient\r\nName", "Price,\r\nTL/Kg", "Fix,\r\n %", "Lower Limit,\r\n %",
                                      "Upper Limit,\r\n %", "", "Solution,\r\n %", "Max Price,\r\nTL/Kg",
                                      "Previous\r\nSolution, %", "Diff-I,\r\n %", "Saved\r\nSolution, %",
                                      "Diff-II,\r\n %"}));
  EXPECT_EQ(captions(groups),
            (std::vector<std::string>{"Feed Ingredient\r\nGroup Name", "Fix,\r\n %", "Lower Limit,\r\n%",
                                      "Upper Limit,\r\n %", "", "Solution,\r\n %", "Shadow\r\nPrice",
                                      "Previous\r\nSolution, %", "Diff-I,\r\n %", "Saved Solution,\r\n%",
                                      "Diff-II,\r\n%"}));
  // column_at counts from 1, while captions() is 0-based. Column 5 is the icon column whose
  // caption at index 4 is empty, and column 1 holds the group names.
  EXPECT_EQ(groups.column_at(5)->kind, GridColumn::Kind::Icon);
  EXPECT_FALSE(groups.column_at(1)->editable) << "the pane's group names are read-only";
  // A compound feed has five cost fields. The two that remain belong to the ration layout only.
  EXPECT_EQ(cost_fields(w), 5);
  // The mode combo is disabled for a compound feed. For a ration it is enabled and shows "Air
  // Dry".
  EXPECT_FALSE(w.CB_FMODE->isEnabled());
  EXPECT_EQ(w.FT_FMODE->objectName(), "FIXEDTEXT1");
  EXPECT_EQ(w.PBDURUM_BUTTON->toolTip(), "No solution made");
  // The pane used last starts at 1. The help topic follows NAKTIFALAN: 1 gives "Feed Ingredient
  // Data" and 3 gives "Dual Entry Windows".
  EXPECT_EQ(NAKTIFALAN, 1);
  EXPECT_FALSE(w.YMGDEG() || w.YMGGDEG());
  // Help by the pane used last.
  w.PBIYARDIM->click();
  NAKTIFALAN = 3;
  w.CONTEXTHELP();
  EXPECT_EQ(host_.help_topics, (std::vector<std::string>{"Feed Ingredient Data", "Dual Entry Windows"}));
  // A second opening brings the open window forward.
  EXPECT_EQ(&open(), &w);
  EXPECT_EQ(host_.acik_calls, 1);
  EXPECT_EQ(host_.GETDATAWINDOWS().size(), 1u);
}

TEST_F(BymYmgWin, RationOpensWithSixteenAndFourteenColumnsSevenCostsAndItsActivityGroups) {
  typical_ration_without_groups();
  // With NRASYONBAZ at 1, the feed pane's fix and limit captions read Kg instead of %.
  active_problem().NRASYONBAZ = 1;
  BYM_YMG_WIN& w = open();
  BBrowser& feeds = *w.feed_pane()->grid();
  BBrowser& groups = *w.group_pane()->grid();
  EXPECT_EQ(feeds.column_count(), 16);
  EXPECT_EQ(groups.column_count(), 14);
  EXPECT_EQ(captions(feeds)[2], "Fix,\r\nKg");
  EXPECT_EQ(captions(feeds)[3], "Lower Limit,\r\nKg");
  EXPECT_EQ(captions(feeds)[4], "Upper Limit,\r\nKg");
  EXPECT_EQ(groups.column_at(6)->kind, GridColumn::Kind::Icon) << "a ration's icon column stands after the solution";
  EXPECT_EQ(captions(groups)[4], "Solution,\r\nKg DM");
  EXPECT_EQ(captions(groups)[13], "Diff-III,\r\nKg DM");
  EXPECT_EQ(feeds.footer_style().alignment, Qt::AlignCenter);
  // Caption tooltips of the ration layout.
  GridTooltipEvent tip{{9, 0}, true, {}};
  EXPECT_TRUE(w.feed_pane()->CELLTOOLTIP(tip));
  EXPECT_EQ(tip.text, "Amount to be given per day, Kg");
  GridTooltipEvent fed{{15, 0}, true, {}};
  w.feed_pane()->CELLTOOLTIP(fed);
  EXPECT_EQ(fed.text, "Available solution, Air Dry entry, Kg");
  EXPECT_EQ(cost_fields(w), 7);
  EXPECT_TRUE(w.CB_FMODE->isEnabled());
  EXPECT_EQ(w.CB_FMODE->currentText(), "Air Dry");
  // Four feeds, two of them roughage in the library: both activity groups, once.
  const ActiveProblem& p = active_problem();
  // The window derived both activity groups from the library's group of each feed. In AAKTGMAT
  // each row is a group and each column a feed: the two roughage feeds belong to the first group,
  // the rest to the second.
  EXPECT_EQ(p.AAKTGRPADI, (std::vector<std::string>{"Roughage Act.", "Concentrate Act."}));
  EXPECT_EQ(p.AAKTGMAT, (RowList{{kMemberCell, kMemberCell, kNonMemberCell, kNonMemberCell},
                                  {kNonMemberCell, kNonMemberCell, kMemberCell, kMemberCell}}));
  // Closing hands the groups back to the problem: it sets LGRPCHG and fills AAKTGRP, so opening
  // again finds the groups and adds none.
  w.close();
  QApplication::processEvents();
  EXPECT_TRUE(p.LGRPCHG);
  ASSERT_EQ(p.AAKTGRP.size(), 2u);
  BYM_YMG_WIN& again = open();
  EXPECT_EQ(again.group_pane()->AYMGGIR.size(), 2u) << "opening again adds nothing";
}

// The cost panel solve by solve: which fields a solve fills.
struct CostStep {
  const char* name;
  const char* price;   // typed into the first feed's price before the solve, or nullptr
  bool status_button;  // the status button instead of Solution
  bool previous;       // the previous cost and the difference are shown
};

TEST_F(BymYmgWin, CostPanelFollowsTheSolvesAndARefusedSolveChangesNothing) {
  // With no saved cost, the saved-solution fields (SLE_KCOZUM_MAL and SLE_KCOZUM_FARKI) stay empty
  // through every step.
  active_problem().NKAYMALIYET = 0.0;  // no saved solution
  BYM_YMG_WIN& w = open();
  const ActiveProblem& p = active_problem();
  // Step 1 has no earlier solve to compare with. Step 2 raises a price first, so the previous cost
  // and the difference appear.
  const std::vector<CostStep> steps = {
      {"first solve: only the solution cost", nullptr, false, false},
      {"the largest feed dearer, solved by the status button: previous cost and difference", "20", true, true},
  };
  for (const CostStep& s : steps) {
    SCOPED_TRACE(s.name);
    if (s.price != nullptr) {
      // After step 1 the pane is sorted by solution, so record 1 is the largest feed. Pricing it
      // at 20 makes the next optimum dearer, which the check after the loop relies on.
      test::edit_cell(*w.feed_pane()->grid(), 1, "YMPRICE", s.price);  // sorted: the largest amount first
      // A typed price drops the status back to unsolved until the next solve.
      EXPECT_EQ(w.PBDURUM_BUTTON->toolTip(), "No solution made");
    }
    if (s.status_button) {
      w.PBDURUM_BUTTON->click();
    } else {
      w.PBCOZUM_BUTTON->click();
    }
    EXPECT_EQ(w.PBDURUM_BUTTON->toolTip(), "Solution is optimum");
    // The cost fields show result_cell values with three decimals.
    EXPECT_EQ(w.SLE_COZUM_MAL->text().toStdString(), result_cell(p.NCOZMALIYET, 3));
    EXPECT_EQ(w.SLE_OCOZUM_MAL->text().isEmpty(), !s.previous);
    EXPECT_EQ(w.SLE_COZUM_FARKI->text().isEmpty(), !s.previous);
    EXPECT_TRUE(w.SLE_KCOZUM_MAL->text().isEmpty());
    EXPECT_TRUE(w.SLE_KCOZUM_FARKI->text().isEmpty());
    EXPECT_FALSE(w.YMGDEG()) << "the solve wrote the feed pane back";
  }
  // Previous is NONCMALIYET, and the difference is the current cost minus it. For example, 12.000
  // after 10.500 shows 1.500.
  EXPECT_EQ(w.SLE_OCOZUM_MAL->text().toStdString(), result_cell(NONCMALIYET, 3));
  EXPECT_EQ(w.SLE_COZUM_FARKI->text().toStdString(), result_cell(p.NCOZMALIYET - NONCMALIYET, 3));
  EXPECT_GT(p.NCOZMALIYET, NONCMALIYET);

  // A solve the optimiser refuses leaves the status, the costs and the panes as they were.
  const QString cost = w.SLE_COZUM_MAL->text();
  const RowList groups = w.group_pane()->AYMGGIR;
  const int solves = p.NCOZSAY;
  // Blanking every price in the problem, then calling POSTINIT, reloads the pane. That makes the
  // grid hold the blanked rows the solve will refuse.
  for (CellRow& row : active_problem().AAKTYM) row[feed_col::YMPRICE] = B;
  w.feed_pane()->POSTINIT();
  recorder().allow("");
  // The test calls PBCOZUM directly, because the path goes through the same solve as the button.
  w.PBCOZUM();
  // NCOZSAY is unchanged, so no solve was counted; the cost, status and group rows keep their
  // earlier values.
  EXPECT_EQ(p.NCOZSAY, solves);
  EXPECT_EQ(w.SLE_COZUM_MAL->text(), cost);
  EXPECT_EQ(w.PBDURUM_BUTTON->toolTip(), "Solution is optimum");
  EXPECT_EQ(w.group_pane()->AYMGGIR, groups);
}

TEST_F(BymYmgWin, UnsolvableProblemDisablesSolutionAndTheStatusButtonRefuses) {
  // LMATREADY is read when the window opens. False here disables Solution, and the status button
  // then only reports the missing data.
  LMATREADY = false;
  BYM_YMG_WIN& w = open();
  EXPECT_FALSE(w.PBCOZUM_BUTTON->isEnabled());
  w.PBDURUM_BUTTON->click();
  ASSERT_EQ(host_.status_messages.size(), 1u);
  EXPECT_EQ(host_.status_messages[0], "There is not enough data input for the solution...");
  EXPECT_EQ(active_problem().NCOZSAY, 0);
}

TEST_F(BymYmgWin, SolutionDisabledAtOpeningStaysSoWhileTheStatusButtonSolves) {
  LMATREADY = false;
  BYM_YMG_WIN& w = open();
  // Solution's enabled state was fixed when the window opened. The status button, by contrast,
  // checks LMATREADY again when clicked, so it solves now.
  LMATREADY = true;  // feeds added meanwhile made the data sufficient
  w.PBDURUM_BUTTON->click();
  EXPECT_EQ(active_problem().NCOZSAY, 1);
  EXPECT_EQ(w.PBDURUM_BUTTON->toolTip(), "Solution is optimum");
  EXPECT_FALSE(w.PBCOZUM_BUTTON->isEnabled());
}

// The panes after a solve hold what the optimiser wrote into the problem's rows, and the cost is GLPK's.
void expect_panes_show_the_solve(BYM_YMG_WIN& w, double glpk_cost) {
  const ActiveProblem& p = active_problem();
  EXPECT_NEAR(p.NCOZMALIYET, glpk_cost, 0.0005);
  EXPECT_EQ(w.PBDURUM_BUTTON->toolTip(), "Solution is optimum");
  const RowList& shown = w.feed_pane()->AYMGIR;
  ASSERT_EQ(shown.size(), p.AAKTYM.size());
  for (const CellRow& row : shown) {
    const auto k = feed_position(row);
    ASSERT_TRUE(k);
    EXPECT_EQ(row, p.AAKTYM[*k]);
  }
  ArrayServer& groups = *w.group_pane()->server();
  ASSERT_EQ(static_cast<std::size_t>(groups.RECCOUNT()), GA_YMG_COZUM.size());
  for (int r = 1; r <= groups.RECCOUNT(); ++r) {
    EXPECT_EQ(cell_at(groups, r, "YMGACOZUM"), GA_YMG_COZUM[r - 1][0]) << r;
    EXPECT_EQ(cell_at(groups, r, "YMGGFIAT"), GA_YMG_COZUM[r - 1][1]) << r;
  }
}

TEST_F(BymYmgWin, CompoundFeedSolveShowsTheOptimisersRowsAtGlpksCost) {
  BYM_YMG_WIN& w = open();
  const RowList before = active_problem().AAKTYM;
  w.PBCOZUM_BUTTON->click();
  ASSERT_EQ(G_COZUM_DURUM, "E");
  // The test solves the same problem independently with GLPK, so the window's cost is checked
  // against an outside optimum.
  const test::GlpkOutcome g = test::solve_with_glpk(test::solvable_lp());
  ASSERT_EQ(g.status, GLP_OPT);
  expect_panes_show_the_solve(w, g.objective);
  // The solved feed pane is sorted by solution and its footer holds the total.
  EXPECT_EQ(w.feed_pane()->grid()->GETOPENCOLUMN("YMACOZUM")->footer.toStdString(),
            "# " + trim(result_cell(NCOZTOPLAM, 3)));
  // The pane's own solution pass over the rows as they stood gives the optimiser's rows.
  RowList rows = before;
  feed_solution_pass(rows, active_problem().AAKTYMSTOK);
  EXPECT_EQ(rows, active_problem().AAKTYM);
}

TEST_F(BymYmgWin, RationSolveShowsTheOptimisersRowsAtGlpksCost) {
  ration(test::typical_ration());
  BYM_YMG_WIN& w = open();
  const RowList before = active_problem().AAKTYM;
  // Focus only moves in a shown, active window. processEvents lets the activation and focus events
  // arrive before ISACTIVE is asked.
  host_.widget()->show();
  host_.widget()->activateWindow();
  QApplication::processEvents();
  w.group_pane()->grid()->setFocus();
  QApplication::processEvents();
  ASSERT_TRUE(w.group_pane()->ISACTIVE());
  // Starting from the group pane proves that the solve moves the focus to the rebuilt feed grid.
  w.PBCOZUM_BUTTON->click();
  QApplication::processEvents();
  EXPECT_TRUE(w.feed_pane()->ISACTIVE()) << "the rebuilt feed grid takes the focus";
  ASSERT_EQ(G_COZUM_DURUM, "E");
  const test::GlpkOutcome g = test::solve_with_glpk(test::typical_lp());
  ASSERT_EQ(g.status, GLP_OPT);
  expect_panes_show_the_solve(w, g.objective);
  EXPECT_EQ(w.active_pane(), 3);
  // Shares of the intake: the group's amount over the ration's dry matter.
  const ActiveProblem& p = active_problem();
  ArrayServer& groups = *w.group_pane()->server();
  // The share is the group amount over NTOTDM times 100, rounded to 2 places. For example, 4.000
  // Kg of 16.000 Kg dry matter gives 25.00.
  const double share = MROUND(result_value(GA_YMG_COZUM[0][0]) / p.NTOTDM * 100.0, 2);
  EXPECT_EQ(cell_at(groups, 1, "YMGYZDKMT"), result_cell(share, 2));
  RowList rows = before;
  feed_solution_pass(rows, p.AAKTYMSTOK);
  EXPECT_EQ(rows, p.AAKTYM);
}

// Solution columns of the panes' own passes, edge by edge.
TEST(FeedSolutionPass, UnusableRowsBlankNegativeMaxPricesAndBlankDifferences) {
  // Setting NCOZSAY to 2 means a solve has run before, so each row's current solution becomes
  // Previous. Column 5 holds that current solution: 40.000 for Arpa.
  ActiveProblem p;
  p.AAKTPARM = {"K"};
  p.NCOZSAY = 2;
  RowList rows = {{"Arpa", "      5.100", B, B, B, "     40.000", B, "      1.000", "      1.000", B, B},
                  {"Kireç", B, B, B, B, "      3.000", "      1.000", B, B, B, B},
                  {"Soya", "      9.750", B, B, B, "      0.000", B, "      7.000", "      1.000", B, B},
                  {"Mısır", "      4.800", B, B, B, "     20.000", B, B, B, B, B}};
  // There are two results for two rows, because only rows with a price and in stock take one: Arpa
  // gets 45.000, and Soya gets 0.000 with a max price of -2.500.
  const SolveResultList results = {{"     45.000", B}, {"      0.000", "     -2.500"}};
  feed_solution_pass(rows, {true, true, true, false}, p, results);
  // Arpa goes from 40.000 to 45.000, so Diff-I is 45 - 40 = 5.000.
  EXPECT_EQ(rows[0][feed_col::YMACOZUM], "     45.000");
  EXPECT_EQ(rows[0][feed_col::k::YMOCOZUM], "     40.000");
  EXPECT_EQ(rows[0][feed_col::k::YMCFARKI], "      5.000");
  // No price: blank solution and max price, the rest kept.
  EXPECT_EQ(rows[1][feed_col::YMACOZUM], B);
  EXPECT_EQ(rows[1][feed_col::k::YMAZFIAT], B);
  // Both amounts 0: blank Diff-I; a negative max price is "< 0.000".
  EXPECT_EQ(rows[2][feed_col::k::YMCFARKI], B);
  EXPECT_EQ(rows[2][feed_col::k::YMAZFIAT], "    < 0.000");
  // Out of stock: no result taken.
  EXPECT_EQ(rows[3][feed_col::YMACOZUM], B);
  EXPECT_EQ(rows[3][feed_col::k::YMOCOZUM], B);
}

TEST_F(BymYmgWin, GroupShareIsZeroWithoutDryMatterAndAnUnnamedRowIsBlanked) {
  typical_ration_without_groups();
  BYM_YMG_WIN& w = open();
  // The two groups were made by the window itself from the library, since the ration came without
  // groups.
  SUB_FORM_YMG& pane = *w.group_pane();
  ASSERT_EQ(pane.AYMGGIR.size(), 2u);
  // An unnamed row between the two groups, still showing an old result.
  CellRow unnamed(pane.AYMGGIR[0].size(), B);
  unnamed[group_col::YMGACOZUM] = "      9.000";
  pane.AYMGGIR.insert(pane.AYMGGIR.begin() + 1, unnamed);
  // redraw shows the inserted row, so it becomes record 2 of the grid.
  pane.redraw();
  // Zero dry matter must give a 0.00 share rather than divide by it. NCOZSAY at 1 marks a first
  // solve.
  active_problem().NTOTDM = 0.0;
  active_problem().NCOZSAY = 1;
  GA_YMG_COZUM = {{"      4.000", "      0.100"}, {"      6.000", B}};
  // The two results go to the named records 1 and 3 in order. The unnamed record 2 loses its old
  // 9.000.
  pane.add_solution(1);
  ArrayServer& groups = *pane.server();
  EXPECT_EQ(cell_at(groups, 1, "YMGYZDKMT"), "       0.00");
  EXPECT_EQ(cell_at(groups, 2, "YMGACOZUM"), B);
  EXPECT_EQ(cell_at(groups, 3, "YMGACOZUM"), "      6.000") << "the unnamed row takes no result";
}

// Typing into the panes: the feed pane's and the group pane's cell rules.
struct EditCase {
  const char* name;
  bool group_pane;
  const char* field;
  const char* typed;
  // These are the row's fix, lower and upper cells, written into the problem before the window
  // opens so the pane loads them.
  std::array<const char*, 3> before;  // fix, lower, upper of the row
  std::array<const char*, 3> after;
  const char* shown;   // the edited cell afterwards
  const char* box;     // a box the edit shows, or nullptr
};

// Each EditCase runs as its own test, named by RowName.
class BymYmgWinEdits : public BymYmgWin, public ::testing::WithParamInterface<EditCase> {};

TEST_P(BymYmgWinEdits, TypedCellsAreCheckedAndFormatted) {
  const EditCase& c = GetParam();
  // The first group row or the first feed row of the problem is set up before opening.
  CellRow& row = c.group_pane ? active_problem().AAKTGRP[0] : active_problem().AAKTYM[0];
  const int fix = c.group_pane ? group_col::YMGFIX : feed_col::YMFIX;
  // fix + i relies on the fix, lower and upper columns sitting side by side in that order in both
  // layouts.
  for (int i = 0; i < 3; ++i) row[fix + i] = c.before[i];
  BYM_YMG_WIN& w = open();
  // The box is announced before the edit that raises it.
  if (c.box != nullptr) recorder().expect(c.box);
  BBrowser& grid = c.group_pane ? *w.group_pane()->grid() : *w.feed_pane()->grid();
  ArrayServer& server = *grid.SERVER();
  // Group record 1 is the first group. A feed is looked up by name because the pane may sort its
  // rows.
  const int r = c.group_pane ? 1 : recno_of(w.feed_pane()->AYMGIR, active_problem().AAKTYMADI[0]);
  test::edit_cell(grid, r, c.field, c.typed);
  const char* fields[3] = {c.group_pane ? "YMGFIX" : "YMFIX", c.group_pane ? "YMGLLIMIT" : "YMLLIMIT",
                           c.group_pane ? "YMGULIMIT" : "YMULIMIT"};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(cell_at(server, r, fields[i]), c.after[i]) << fields[i];
  EXPECT_EQ(cell_at(server, r, c.field), c.shown);
  // Even a refused value marks the edited pane changed and resets the status to unsolved.
  EXPECT_TRUE(c.group_pane ? w.YMGGDEG() : w.YMGDEG());
  EXPECT_EQ(w.PBDURUM_BUTTON->toolTip(), "No solution made");
}

const char* const n10 = "     10.000";
// In order: a comma is read as a decimal point (12,5 becomes 12.500); a minus sign is dropped; a
// lower limit equal to the upper clears the upper; 5,5 over an upper of 5 is refused and left
// blank; a group fix clears both limits; a group limit under a fix is refused with a box.
INSTANTIATE_TEST_SUITE_P(
    Cases, BymYmgWinEdits,
    ::testing::Values(
        EditCase{"price_with_comma", false, "YMPRICE", "12,5", {B.c_str(), B.c_str(), B.c_str()},
                 {B.c_str(), B.c_str(), B.c_str()}, "     12.500", nullptr},
        EditCase{"minus_dropped", false, "YMLLIMIT", "-4", {B.c_str(), B.c_str(), B.c_str()},
                 {B.c_str(), "      4.000", B.c_str()}, "      4.000", nullptr},
        EditCase{"lower_equal_to_upper_clears_the_upper", false, "YMLLIMIT", "10", {B.c_str(), B.c_str(), n10},
                 {B.c_str(), n10, B.c_str()}, n10, nullptr},
        EditCase{"comma_lower_over_upper_refused", false, "YMLLIMIT", "5,5", {B.c_str(), B.c_str(), "      5.000"},
                 {B.c_str(), B.c_str(), "      5.000"}, B.c_str(), nullptr},
        EditCase{"group_fix_clears_both_limits", true, "YMGFIX", "7,25", {B.c_str(), "      2.000", "      9.000"},
                 {"      7.250", B.c_str(), B.c_str()}, "      7.250", nullptr},
        EditCase{"group_limit_under_a_fix_refused", true, "YMGLLIMIT", "3", {"      5.000", B.c_str(), B.c_str()},
                 {"      5.000", B.c_str(), B.c_str()}, B.c_str(),
                 "For Lower/Upper limit entry, first delete the fixed entry!"}),
    test::RowName());

TEST_F(BymYmgWin, TypedPriceTurnsOnSavePriceChanges) {
  BYM_YMG_WIN& w = open();
  // A typed price sets LFIATDEG, which enables the pane's save-price-changes menu item.
  test::edit_cell(*w.feed_pane()->grid(), recno_of(w.feed_pane()->AYMGIR, active_problem().AAKTYMADI[0]), "YMPRICE",
                  "12,5");
  EXPECT_TRUE(w.feed_pane()->LFIATDEG);
  EXPECT_TRUE(w.feed_pane()->grid()->menu_item_enabled(menu_id::kSavePriceChanges));
}

TEST_F(BymYmgWin, DeletingAFeedThirdInTheProblemAndFirstInThePaneTakesItsColumns) {
  // A saved solution sorts the pane: the third feed first.
  ActiveProblem& p = active_problem();
  // A saved solution of 50 on the third feed, against 1 on the rest, puts it first when LKCOZYM
  // asks the pane to sort by the saved solution.
  for (std::size_t j = 0; j < p.AAKTYM.size(); ++j) p.AAKTYM[j][feed_col::k::YMKCOZUM] = j == 2 ? "     50.000" : "      1.000";
  LKCOZYM = true;
  const std::string third = p.AAKTYMADI[2];
  const std::size_t feeds = p.AAKTYMADI.size();
  RowList matrix = p.AAKTMAT;
  RowList membership = p.AAKTGMAT;
  BYM_YMG_WIN& w = open();
  ASSERT_EQ(trim(w.feed_pane()->AYMGIR[0][feed_col::YMNAME]), third);
  // go_to(1, 1) selects the pane's first record, which is the third feed of the problem; the
  // delete acts on the current record.
  w.feed_pane()->grid()->go_to(1, 1);
  recorder().expect("Selected Feed Item is Deleted!", BoxAnswer::Yes);
  ASSERT_TRUE(w.feed_pane()->run_menu_item(kDeleteFeedItem));
  EXPECT_EQ(p.AAKTYMADI.size(), feeds - 1);
  EXPECT_EQ(std::find(p.AAKTYMADI.begin(), p.AAKTYMADI.end(), third), p.AAKTYMADI.end());
  // Feeds are the columns of AAKTMAT and AAKTGMAT, so deleting the third feed removes column index
  // 2 from every row.
  for (CellRow& row : matrix) row.erase(row.begin() + 2);
  for (CellRow& row : membership) row.erase(row.begin() + 2);
  EXPECT_EQ(p.AAKTMAT, matrix);
  EXPECT_EQ(p.AAKTGMAT, membership);
  EXPECT_EQ(w.feed_pane()->grid()->current_recno(), 1);
  EXPECT_TRUE(w.YMGDEG());
  // LKCOZYM is a global that the fixture does not clear, so the test sets it back itself.
  LKCOZYM = false;
}

TEST_F(BymYmgWin, EntryBasisConvertsOnceAndBack) {
  test::RationSetup s = test::typical_ration();
  s.groups.clear();
  // The entry basis starts at 0. Selecting item 1 converts the typed amounts, and selecting item 0
  // converts them back.
  s.entry_basis = 1;
  s.feeds[0].lower = 10.0;
  s.feeds[1].lower = 10.0;
  // Corn silage has a dry matter of 0, so its amounts cannot be converted.
  s.nutrients[0].values[1] = 0.0;  // corn silage without dry matter
  ration(s);
  BYM_YMG_WIN& w = open();
  const auto lower_of = [&w](const std::string& name) {
    for (const CellRow& row : w.feed_pane()->AYMGIR)
      if (trim(row[feed_col::YMNAME]) == name) return row[feed_col::YMLLIMIT];
    return std::string("?");
  };
  // DM 0: one warning per filled cell of that feed, its cells unchanged.
  recorder().expect("% DM is 0.00");
  // Alfalfa hay's 10 becomes 8.800. Corn silage raises the one expected warning and keeps its cell
  // text exactly as it was.
  w.LISTBOXSELECT(1);
  EXPECT_EQ(lower_of("Alfalfa hay"), "      8.800");
  EXPECT_EQ(lower_of("Corn silage"), "    10.0000") << "kept as it was";
  EXPECT_TRUE(w.YMGDEG());
  // Choosing the basis already in force converts nothing and shows no box.
  w.LISTBOXSELECT(1);  // "DM Based" again: converted once
  EXPECT_EQ(lower_of("Alfalfa hay"), "      8.800");
  recorder().expect("% DM is 0.00");
  // Converting back gives 10.000 again and warns once more for the dry-matter-0 feed.
  w.LISTBOXSELECT(0);
  EXPECT_EQ(lower_of("Alfalfa hay"), "     10.000");
  // Both expected warnings were shown, and no expectation was left over.
  EXPECT_TRUE(recorder().unused_expectations().empty());
}

TEST_F(BymYmgWin, NewGroupOfThreeFeedsOutOfFive) {
  BYM_YMG_WIN& w = open();
  const std::size_t groups = active_problem().AAKTGRPADI.size();
  // The script drives the modal GRUP_BELIR_DLG once it shows: it ticks records 1, 3 and 5, names
  // the group and saves.
  test::modal_script().then(
      [](QDialog& shown) {
        auto& d = dynamic_cast<GRUP_BELIR_DLG&>(shown);
        for (int r : {1, 3, 5}) {
          d.table()->GOTO(r);
          d.CHKSELECT();
        }
        d.SLE_GADI->setText("Yeni grup");
        d.PBKAYDET_BUTTON->click();
      },
      "group dialog");
  ASSERT_TRUE(w.group_pane()->run_menu_item(kAddGroupItem));
  const ActiveProblem& p = active_problem();
  ASSERT_EQ(p.AAKTGRPADI.size(), groups + 1);
  EXPECT_EQ(p.AAKTGRPADI.back(), "Yeni grup");
  const std::string one = "        1.0", zero = "        0.0";
  // The new membership row has one cell per feed: 1.0 for the three ticked records and 0.0 for the
  // other two.
  EXPECT_EQ(p.AAKTGMAT.back(), (CellRow{one, zero, one, zero, one}));
  EXPECT_TRUE(w.YMGGDEG());
}

TEST_F(BymYmgWin, EditingOnlyTheGroupsThenSaveWritesThemAndClosingEmptiesTheClipboard) {
  // The active server is a real table loaded from the compound-feed file, so that KAYDET writes to
  // disk.
  auto server = std::make_shared<DBSERVERR>();
  ASSERT_TRUE(server->INIT(test::load_compound_feed().string(), true, false));
  OAKTSERVER = server;
  test::make_solvable();
  active_problem().clear_flags();
  BYM_YMG_WIN& w = open();
  // Typing into the group pane marks only the groups changed (YMGGDEG), not the feeds (YMGDEG).
  test::edit_cell(*w.group_pane()->grid(), 1, "YMGFIX", "33,5");
  EXPECT_TRUE(w.YMGGDEG());
  EXPECT_FALSE(w.YMGDEG());
  KAYDET(host_);
  EXPECT_FALSE(w.YMGGDEG());
  const std::string path = OAKTSERVER->path();
  // The leading ';' makes each field begin with ';'. Counting the ';' before ";GSABIT:" then gives
  // its 0-based index: in ";A:..;GSABIT:.." one ';' comes before it, so the index is 1.
  const std::string layout = ";" + test::dbfread_layout(path);
  const std::size_t found = layout.find(";GSABIT:");
  ASSERT_NE(found, std::string::npos);
  const auto at = static_cast<std::size_t>(std::count(layout.begin(), layout.begin() + static_cast<std::ptrdiff_t>(found), ';'));
  const auto records = test::dbfread_records(path);
  ASSERT_FALSE(records.empty());
  // The first record's GSABIT cell holds the saved 33.500.
  EXPECT_NE(records[0].at(at).find("33.500"), std::string::npos) << records[0].at(at);

  // Closing after a group edit hands it back and empties the one-cell clipboard.
  test::edit_cell(*w.group_pane()->grid(), 1, "YMGFIX", "34");
  w.group_pane()->grid()->go_to(1, 2);
  // go_to(1, 2) puts the cursor on record 1, column 2, the group fix, so COPY fills the clipboard.
  w.group_pane()->COPY();
  EXPECT_FALSE(UCELLCLIP.empty());
  // LGRPCHG is cleared so that the close must set it again.
  active_problem().LGRPCHG = false;
  w.PBCIKIS_BUTTON->click();
  // processEvents lets the close that the Exit click starts finish before the checks.
  QApplication::processEvents();
  EXPECT_TRUE(active_problem().LGRPCHG);
  EXPECT_TRUE(UCELLCLIP.empty());
  EXPECT_EQ(host_.GETDATAWINDOW("BYM_YMG_WIN"), nullptr);
  // OAKTSERVER is a global, so the test releases the table itself.
  OAKTSERVER.reset();
}

}  // namespace
}  // namespace zelk
