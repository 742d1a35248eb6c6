// The quadruple data-entry window opened as the user opens it (the shell's command through the one
// window opener) and driven by its buttons, the panes' context menus and typing: the four pane layouts,
// the cost panel and shares, the solve against GLPK, the write-back of the edited columns only, and the
// hand-back to the shell.
#include "formulation/ui/ztmr_compact_win.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/commands/problem_file_commands.h"
#include "core/cell_clip.h"
#include "core/data/db_server_r.h"
#include "core/problem/matrix_helpers.h"
#include "core/number_cells.h"
#include "core/problem/problem_text.h"
#include "formulation/context_menus.h"
#include "formulation/grid_globals.h"
#include "formulation/ratio_rules.h"
#include "formulation/ui/dmi_margin_dialog.h"
#include "formulation/ui/list_choice_dialogs.h"
#include "formulation/ui/pane_fixtures.h"
#include "formulation/ui/solution_viewers.h"
#include "models/requirement_models.h"
#include "platform/gui/grid/grid_driver.h"
#include "formulation/ui/grid_typing.h"
#include "formulation/ui/window_fixture.h"
#include "platform/gui/grid/grid_model.h"
#include "settings/ui/icon_push_button.h"
#include "solver/glpk_peer.h"
#include "solver/gr_test_problem.h"
#include "solver/ky_test_problem.h"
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
using test::choose;
using test::MarginCase;
using test::edit_cell;
using test::recorder;
const std::string B = kBlankCell;

using test::captions;

class QuadrupleWindow : public test::MenuWindowTest<ZTMR_COMPACT_WIN> {
 protected:
  void SetUp() override {
    test::MenuWindowTest<ZTMR_COMPACT_WIN>::SetUp();
    register_quadruple_entry_window();
  }
  ZTMR_COMPACT_WIN& open() {
    ZTMR_COMPACT_WIN& w = open_from_menu("KMPKTPENCERE");
    w.show();
    QApplication::processEvents();
    return w;
  }
  // The typical dairy ration of the optimiser's tests, solvable as it stands.
  void load_compound_feed_again() {
    test::load_compound_feed();
    test::make_solvable();
    active_problem().clear_flags();
    LMATREADY = true;
  }
  void ration(int system = 1) {
    test::RationSetup s = test::typical_ration();
    s.system = system;
    for (std::size_t i = 0; i < s.feeds.size(); ++i) s.feeds[i].code = "F0" + std::to_string(i + 1);
    test::load_ration(s);
    active_problem().clear_flags();
    LMATREADY = true;
  }
  static BBrowser& feeds(ZTMR_COMPACT_WIN& w) { return *w.feed_pane()->grid(); }
  static BBrowser& nutrients(ZTMR_COMPACT_WIN& w) { return *w.nutrient_pane()->grid(); }
  static BBrowser& groups(ZTMR_COMPACT_WIN& w) { return *w.group_pane()->grid(); }
  static BBrowser& ratios(ZTMR_COMPACT_WIN& w) { return *w.ratio_pane()->grid(); }
  static BBrowser& grid(ZTMR_COMPACT_WIN& w, int code) { return *w.pane(code)->pane_grid(); }
  static ArrayServer& rows_of(ZTMR_COMPACT_WIN& w, int code) { return *grid(w, code).SERVER(); }
};

// The limit cells of each pane, by pane code.
struct PaneCells {
  int code;
  const char* fix;
  const char* lower;
  const char* upper;
};
constexpr PaneCells kPaneCells[] = {{pane_code::kFeeds, "YMFIX", "YMLLIMIT", "YMULIMIT"},
                                    {pane_code::kNutrients, "BMFIX", "BMLLIMIT", "BMULIMIT"},
                                    {pane_code::kGroups, "YMGFIX", "YMGLLIMIT", "YMGULIMIT"},
                                    {pane_code::kRatios, "BMOFIX", "BMOLLIMIT", "BMOULIMIT"}};
const PaneCells& cells_of(int code) { return kPaneCells[code - 1]; }

// The compound example with the first row of every pane free of limits, CP (the nutrient row used)
// kept to 2 decimals by the nutrient definitions.
void free_first_rows() {
  ActiveProblem& q = active_problem();
  for (int c : {feed_col::YMFIX, feed_col::YMLLIMIT, feed_col::YMULIMIT}) q.AAKTYM[0][c] = B;
  for (int c : {nutrient_col::BMFIX, nutrient_col::BMLLIMIT, nutrient_col::BMULIMIT}) q.AAKTBM[1][c] = B;
  for (int c : {group_col::YMGFIX, group_col::YMGLLIMIT, group_col::YMGULIMIT}) q.AAKTGRP[0][c] = B;
  for (int c : {ratio_col::BMOFIX, ratio_col::BMOLLIMIT, ratio_col::BMOULIMIT}) q.AAKTBMO[0][c] = B;
  AAKTBMDESC = {{1, "CP", 2}};
}
// The row of each pane that free_first_rows() frees.
int free_row(int code) { return code == pane_code::kNutrients ? 2 : 1; }

// Types `keys` one by one into the open editor of the current cell, as the keyboard would.
void type_keys(BBrowser& grid, const std::string& keys) {
  ASSERT_TRUE(grid.start_edit());
  QLineEdit* editor = grid.cell_editor();
  ASSERT_NE(editor, nullptr);
  editor->clear();
  for (const char key : keys) editor->insert(QString(QChar(key)));
}

TEST_F(QuadrupleWindow, CompoundFeedShowsNineEightEightEightColumnsWithoutBasisOrShares) {
  ZTMR_COMPACT_WIN& w = open();
  EXPECT_EQ(w.windowTitle(), "Quadruple Data Entry Window");
  EXPECT_EQ(captions(feeds(w)),
            (std::vector<std::string>{"Feed Ingredient\r\nName", "Price,\r\nTL/Kg", "Fix,\r\n %", "Lower Limit,\r\n %",
                                      "Upper Limit,\r\n %", "", "Solution,\r\n %", "Max Price\r\nTL/Kg",
                                      "Previous\r\nSolution, %"}));
  EXPECT_EQ(captions(nutrients(w)),
            (std::vector<std::string>{"Nutrient\r\nName", " \r\nUnit", " \r\nFix", "Lower\r\nLimit", "Upper\r\nLimit",
                                      "", " \r\nÇözüm", "Shadow\r\nPrice"}));
  EXPECT_EQ(captions(groups(w)),
            (std::vector<std::string>{"Feed Ingredient\r\nGroup Name", "Fix,\r\n %", "Lower Limit,\r\n%",
                                      "Upper Limit,\r\n %", "", "Solution,\r\n %", "Shadow\r\nPrice",
                                      "Previous\r\nSolution, %"}));
  EXPECT_EQ(captions(ratios(w)),
            (std::vector<std::string>{"Nutrient Name\r\nNumerator", "Nutrient Name\r\nDenominator", " \r\nFix",
                                      "Lower\r\nLimit", "Upper\r\nLimit", "", " \r\nSolution", "Shadow\r\nPrice"}));
  EXPECT_EQ(feeds(w).column_at(6)->kind, GridColumn::Kind::Icon);
  EXPECT_EQ(groups(w).column_at(5)->kind, GridColumn::Kind::Icon);
  EXPECT_EQ(ratios(w).frozen_columns(), 2);
  EXPECT_FALSE(groups(w).column_at(1)->editable);
  EXPECT_EQ(w.CB_FMODE, nullptr);
  EXPECT_EQ(w.FT_FMODE, nullptr);
  EXPECT_EQ(w.SLE_KABYEM, nullptr);
  EXPECT_EQ(w.SLE_KESYEM, nullptr);
  EXPECT_EQ(w.FT_KABYEM, nullptr);
  EXPECT_EQ(w.SLE_KCOZUM_MAL, nullptr);
  EXPECT_NE(w.findChild<QLabel*>("FT_MALIYETLER"), nullptr);
  EXPECT_EQ(w.PBDURUM_BUTTON->toolTip(), "No solution made");
  EXPECT_EQ(NAKTIFALAN, 1);
  // Compound feed: no description tooltips; the nutrient menu's ration items grey.
  GridTooltipEvent tip{{7, 0}, true, {}};
  w.feed_pane()->CELLTOOLTIP(tip);
  EXPECT_TRUE(tip.text.isEmpty());
  SUB_FORM2& pane = *w.nutrient_pane();
  for (int id : {menu_id::kDmiSafetyMargins, menu_id::kNrcEstimate, menu_id::kInraEstimate,
                 menu_id::kAnimalDefinitions, menu_id::kRationAdjustmentData, menu_id::kContributionRates}) {
    EXPECT_FALSE(pane.menu_item_enabled(id)) << id;
  }
  // A second opening brings the open window forward.
  EXPECT_EQ(&open(), &w);
  EXPECT_EQ(host_.GETDATAWINDOWS().size(), 1u);
}

TEST_F(QuadrupleWindow, RationShowsTheBasisComboAndTheShares) {
  ration();
  active_problem().NRASYONBAZ = 2;
  ZTMR_COMPACT_WIN& w = open();
  EXPECT_EQ(captions(feeds(w)),
            (std::vector<std::string>{"Feed Ingredient\r\nName", "Price,\r\nTL/Kg", "Fix,\r\nKg DM",
                                      "Lower Limit,\r\nKg DM", "Upper Limit,\r\nKg DM", "", "Solution,\r\nKg DM",
                                      "Amount Given\r\n per Day, Kg", "Max\r\nPrice"}));
  EXPECT_EQ(captions(nutrients(w))[6], " \r\nSolution");
  EXPECT_EQ(captions(nutrients(w))[7], "Gölge\r\nFiyat");
  EXPECT_EQ(captions(groups(w)),
            (std::vector<std::string>{"Feed Ingredient\r\nGroup Name", "Fix,\r\nKg DM", "Lower Limit,\r\nKg DM",
                                      "Upper Limit,\r\nKg DM", "", "Solution,\r\nKg DM", "\r\n% in DMI",
                                      "Shadow\r\nPrice"}));
  EXPECT_EQ(ratios(w).column_count(), 8);
  ASSERT_NE(w.CB_FMODE, nullptr);
  EXPECT_TRUE(w.CB_FMODE->isEnabled());
  EXPECT_EQ(w.CB_FMODE->currentText(), "DM Based");
  EXPECT_EQ(w.FT_FMODE->text(), "Feed Ing. Entry:");
  EXPECT_EQ(w.CB_FMODE->toolTip(), "Feed ingredient entry basis");
  ASSERT_NE(w.SLE_KABYEM, nullptr);
  EXPECT_EQ(w.SLE_KABYEM->toolTip(), "Roughage consumption (% DMI)");
  ASSERT_NE(w.SLE_KESYEM, nullptr);
  EXPECT_EQ(w.FT_KABYEM->text(), "Roughage (%):");
  EXPECT_EQ(w.feed_pane()->server()->fields().front().length, 30) << "an NRC ration's feed names";
  // The described captions show their descriptions; the icon caption and the data cells none.
  const std::vector<std::pair<int, const char*>> tips = {
      {1, "Feed ingredient name"}, {7, "Solution, Kg DM"}, {8, "Amount to be given per day, Kg"}, {9, "Max price"}};
  for (const auto& [column, text] : tips) {
    GridTooltipEvent tip{{column, 0}, true, {}};
    EXPECT_TRUE(w.feed_pane()->CELLTOOLTIP(tip));
    EXPECT_EQ(tip.text.toStdString(), text) << column;
  }
  GridTooltipEvent icon{{6, 0}, true, {}};
  w.feed_pane()->CELLTOOLTIP(icon);
  EXPECT_TRUE(icon.text.isEmpty());
  GridTooltipEvent data{{7, 1}, false, {}};
  w.feed_pane()->CELLTOOLTIP(data);
  EXPECT_TRUE(data.text.isEmpty());
  SUB_FORM2& pane = *w.nutrient_pane();
  EXPECT_TRUE(pane.menu_item_enabled(menu_id::kNrcEstimate));
  EXPECT_FALSE(pane.menu_item_enabled(menu_id::kInraEstimate));
  EXPECT_TRUE(pane.menu_item_enabled(menu_id::kAnimalDefinitions));
  EXPECT_FALSE(pane.menu_item_enabled(menu_id::kContributionRates));
}

TEST_F(QuadrupleWindow, InraRationNamesAreThirtyEightWide) {
  ration(2);
  ZTMR_COMPACT_WIN& w = open();
  EXPECT_EQ(w.feed_pane()->server()->fields().front().length, 38);
  SUB_FORM2& pane = *w.nutrient_pane();
  EXPECT_FALSE(pane.menu_item_enabled(menu_id::kNrcEstimate));
  EXPECT_TRUE(pane.menu_item_enabled(menu_id::kInraEstimate));
}

// Help follows the pane whose grid took the focus last.
TEST_F(QuadrupleWindow, HelpFollowsThePaneUsedLast) {
  ZTMR_COMPACT_WIN& w = open();
  QWidget& top = *w.window();
  top.show();
  top.activateWindow();
  QApplication::processEvents();
  for (BBrowser* grid : {&nutrients(w), &groups(w), &ratios(w), &feeds(w)}) {
    grid->setFocus();
    QApplication::processEvents();
    w.PBIYARDIM->click();
  }
  NAKTIFALAN = 0;
  w.CONTEXTHELP();
  EXPECT_EQ(host_.help_topics, (std::vector<std::string>{"Nutrient Data Entry", "Feed Ingredient Groups",
                                                         "Nutrient Ratios", "Feed Ingredient Data", "HelpIndex"}));
}

// A solve leaves the focus in the pane whose grid had it: the group grid keeps it (the feed pane's
// rebuild does not take it), and help then follows the group pane.
TEST_F(QuadrupleWindow, SolveKeepsTheFocusInThePaneThatHadIt) {
  ZTMR_COMPACT_WIN& w = open();
  QWidget& top = *w.window();
  top.show();
  top.activateWindow();
  QApplication::processEvents();
  for (BBrowser* grid : {&groups(w), &feeds(w)}) {
    grid->setFocus();
    QApplication::processEvents();
    w.PBCOZUM();
    QApplication::processEvents();
    ASSERT_EQ(G_COZUM_DURUM, "E");
    EXPECT_TRUE(grid->hasFocus()) << grid->objectName().toStdString();
  }
  groups(w).setFocus();
  QApplication::processEvents();
  w.PBCOZUM();
  QApplication::processEvents();
  host_.help_topics.clear();
  w.CONTEXTHELP();
  EXPECT_EQ(host_.help_topics, std::vector<std::string>{"Feed Ingredient Groups"});
}

// 10 kg fed of a 90 % DM feed and 5 kg of a 50 % DM feed: the group pane shows the group of both with
// 11.5 kg DM fed, in 3 decimals (the group window shows 4).
TEST_F(QuadrupleWindow, GroupPaneShowsTheFedTotalWithThreeDecimals) {
  test::RationSetup s = test::typical_ration();
  s.nutrients[0].values = {90, 35, 50, 90};
  s.groups.push_back({"Hay and barley", {}, {}, {}, {1, 0, 1, 0}});
  test::load_ration(s);
  active_problem().clear_flags();
  LMATREADY = true;
  active_problem().AAKTYM[0][feed_col::g::YMMCOZUM] = test::rcell(10.0);
  active_problem().AAKTYM[2][feed_col::g::YMMCOZUM] = test::rcell(5.0);
  ZTMR_COMPACT_WIN& w = open();
  w.PBCOZUM_BUTTON->click();
  ASSERT_EQ(G_COZUM_DURUM, "E");
  ASSERT_TRUE(LFEDRATION);
  EXPECT_EQ(w.group_pane()->AYMGGIR.back()[group_col::g::YMGMCOZUM], "     11.500");
}

// A compound-feed solve: the cost is GLPK's, the nutrient, group and ratio panes show the results, the
// feed pane the optimiser's rows sorted by solution.
TEST_F(QuadrupleWindow, CompoundFeedSolveFillsTheFourPanes) {
  ZTMR_COMPACT_WIN& w = open();
  w.PBCOZUM_BUTTON->click();
  ASSERT_EQ(G_COZUM_DURUM, "E");
  const test::GlpkOutcome g = test::solve_with_glpk(test::solvable_lp());
  ASSERT_EQ(g.status, GLP_OPT);
  const ActiveProblem& p = active_problem();
  EXPECT_NEAR(p.NCOZMALIYET, g.objective, 0.0005);
  EXPECT_EQ(w.PBDURUM_BUTTON->toolTip(), "Solution is optimum");
  EXPECT_EQ(w.SLE_COZUM_MAL->text().toStdString(), result_cell(p.NCOZMALIYET, 3));
  EXPECT_TRUE(w.SLE_OCOZUM_MAL->text().isEmpty());
  ArrayServer& n = *w.nutrient_pane()->server();
  for (std::size_t i = 0; i < p.AAKTBM.size(); ++i) {
    EXPECT_EQ(cell_at(n, static_cast<int>(i) + 1, "BMACOZUM"), p.AAKTBM[i][nutrient_col::BMACOZUM]) << i;
  }
  ArrayServer& gr = *w.group_pane()->server();
  ASSERT_EQ(static_cast<std::size_t>(gr.RECCOUNT()), GA_YMG_COZUM.size());
  EXPECT_EQ(cell_at(gr, 1, "YMGACOZUM"), GA_YMG_COZUM[0][0]);
  EXPECT_EQ(cell_at(gr, 1, "YMGGFIAT"), GA_YMG_COZUM[0][1]);
  EXPECT_EQ(cell_at(*w.ratio_pane()->server(), 1, "BMOACOZUM"), GA_BMO_COZUM[0][0]);
  const RowList& shown = w.feed_pane()->AYMGIR;
  ASSERT_EQ(shown.size(), p.AAKTYM.size());
  for (std::size_t i = 0; i + 1 < shown.size(); ++i) {
    EXPECT_GE(result_value(shown[i][feed_col::YMACOZUM]), result_value(shown[i + 1][feed_col::YMACOZUM]));
  }
  EXPECT_TRUE(w.nutrient_pane()->menu_item_enabled(menu_id::kContributionRates));
  EXPECT_FALSE(w.YMGDEG() || w.BMGDEG() || w.YMGGDEG() || w.BMOGDEG());
}

// A ration solve: GLPK's cost, the shares in the command row, each group's share of the intake.
TEST_F(QuadrupleWindow, RationSolveShowsSharesAndTheGroupsShareOfTheIntake) {
  ration();
  ZTMR_COMPACT_WIN& w = open();
  w.PBCOZUM_BUTTON->click();
  ASSERT_EQ(G_COZUM_DURUM, "E");
  const test::GlpkOutcome g = test::solve_with_glpk(test::typical_lp());
  ASSERT_EQ(g.status, GLP_OPT);
  const ActiveProblem& p = active_problem();
  EXPECT_NEAR(p.NCOZMALIYET, g.objective, 0.0005);
  EXPECT_FALSE(w.SLE_KABYEM->text().isEmpty());
  EXPECT_FALSE(w.SLE_KESYEM->text().isEmpty());
  ArrayServer& gr = *w.group_pane()->server();
  ASSERT_GT(gr.RECCOUNT(), 0);
  const double share = MROUND(result_value(GA_YMG_COZUM[0][0]) / p.NTOTDM * 100.0, 2);
  EXPECT_EQ(cell_at(gr, 1, "YMGYZDKMT"), result_cell(share, 2));
}


// Typing into a limit cell of each pane: only digits, points and commas stay; the number is cut to the
// pane's decimals and written 11 wide (feeds, groups and ratios 3 decimals in both problem types, the
// nutrients 4 with the nutrient's own decimals cut).
struct TypingCase {
  const char* name;
  int pane;
  const char* keys;
  const char* editor;  // what the editor holds after the keys
  const char* stored;
};

class QuadrupleTyping : public QuadrupleWindow, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(QuadrupleTyping, LimitIsFilteredCutAndFormatted) {
  const TypingCase& c = GetParam();
  free_first_rows();
  ZTMR_COMPACT_WIN& w = open();
  BBrowser& g = grid(w, c.pane);
  const int row = free_row(c.pane);
  ASSERT_TRUE(g.go_to(row, g.column_position(cells_of(c.pane).lower)));
  type_keys(g, c.keys);
  EXPECT_EQ(g.cell_editor()->text().toStdString(), c.editor);
  g.end_edit(true);
  EXPECT_EQ(cell_at(rows_of(w, c.pane), row, cells_of(c.pane).lower), c.stored);
  EXPECT_TRUE(w.changed(c.pane));
  EXPECT_EQ(w.PBDURUM_BUTTON->toolTip(), "No solution made");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QuadrupleTyping,
    ::testing::Values(TypingCase{"feed_comma", pane_code::kFeeds, "abc-12,5x", "12,5", "     12.500"},
                      TypingCase{"nutrient_comma", pane_code::kNutrients, "abc-12,5x", "12,5", "    12.5000"},
                      TypingCase{"group_comma", pane_code::kGroups, "abc-12,5x", "12,5", "     12.500"},
                      TypingCase{"ratio_comma", pane_code::kRatios, "abc-12,5x", "12,5", "     12.500"},
                      TypingCase{"feed_five_decimals_cut", pane_code::kFeeds, "1.23456", "1.23456", "      1.234"},
                      TypingCase{"nutrient_five_decimals_cut", pane_code::kNutrients, "1.23456", "1.23456",
                                 "     1.2300"},
                      TypingCase{"group_five_decimals_cut", pane_code::kGroups, "1.23459", "1.23459", "      1.234"},
                      TypingCase{"ratio_five_decimals_cut", pane_code::kRatios, "1.23459", "1.23459",
                                 "      1.234"}),
    test::RowName());

// The limit rules, the same in the four panes: a limit equal to the other one replaces it, one beyond it
// is dropped, a fixed value clears both limits, and a pasted limit equal to the other one is refused.
struct LimitRuleCase {
  const char* name;
  int pane;
};

class QuadrupleLimitRules : public QuadrupleWindow, public ::testing::WithParamInterface<LimitRuleCase> {};

TEST_P(QuadrupleLimitRules, OneRowHasAFixedValueOrLimitsInOrder) {
  const int code = GetParam().pane;
  const PaneCells& f = cells_of(code);
  free_first_rows();
  ZTMR_COMPACT_WIN& w = open();
  BBrowser& g = grid(w, code);
  ArrayServer& s = rows_of(w, code);
  const int row = free_row(code);
  const std::string ten = code == pane_code::kNutrients ? "    10.0000" : "     10.000";
  edit_cell(g, row, f.upper, "10");
  ASSERT_EQ(cell_at(s, row, f.upper), ten);
  edit_cell(g, row, f.lower, "11");
  EXPECT_EQ(cell_at(s, row, f.lower), B) << "a lower limit above the upper one is dropped";
  UCELLCLIP = CellClipValue::text(ten);
  ASSERT_TRUE(g.go_to(row, g.column_position(f.lower)));
  recorder().expect("Incompatible data entry...");
  ASSERT_TRUE(w.pane(code)->pane_grid()->run_menu_item(code == pane_code::kFeeds       ? 28790
                                                          : code == pane_code::kNutrients ? 28848
                                                          : code == pane_code::kGroups    ? 30797
                                                                                          : 28830));
  EXPECT_EQ(cell_at(s, row, f.lower), B) << "pasting the upper limit as the lower one is refused";
  edit_cell(g, row, f.lower, "10");
  EXPECT_EQ(cell_at(s, row, f.lower), ten) << "typed, the equal lower limit replaces the upper one";
  EXPECT_EQ(cell_at(s, row, f.upper), B);
  edit_cell(g, row, f.upper, "20");
  edit_cell(g, row, f.fix, "15");
  EXPECT_EQ(cell_at(s, row, f.lower), B) << "a fixed value clears both limits";
  EXPECT_EQ(cell_at(s, row, f.upper), B);
  recorder().expect("For Lower/Upper limit entry, first delete the fixed entry!");
  edit_cell(g, row, f.lower, "5");
  EXPECT_EQ(cell_at(s, row, f.lower), B);
}

INSTANTIATE_TEST_SUITE_P(Cases, QuadrupleLimitRules,
                         ::testing::Values(LimitRuleCase{"feeds", pane_code::kFeeds},
                                           LimitRuleCase{"nutrients", pane_code::kNutrients},
                                           LimitRuleCase{"groups", pane_code::kGroups},
                                           LimitRuleCase{"ratios", pane_code::kRatios}),
                         test::RowName());

// "DM" and "WATER" refuse typing in both problem types with their own warnings; cut, paste and the
// Delete key still reach them. "DMI" is an ordinary row.
TEST_F(QuadrupleWindow, DryMatterAndWaterRowsRefuseTypingInBothTypes) {
  for (const bool ration_type : {false, true}) {
    SCOPED_TRACE(ration_type ? "ration" : "compound feed");
    if (ration_type) {
      ration();
    } else {
      load_compound_feed_again();
    }
    ActiveProblem& q = active_problem();
    // Rows 1 and 3 become "DM" and "WATER".
    q.AAKTBM[0][nutrient_col::BMNAME] = problem_text::pad_right("DM", 15);
    q.AAKTBMADI[0] = "DM";
    q.AAKTBM[2][nutrient_col::BMNAME] = problem_text::pad_right("WATER", 15);
    q.AAKTBMADI[2] = "WATER";
    ZTMR_COMPACT_WIN& w = open();
    BBrowser& g = nutrients(w);
    ArrayServer& s = rows_of(w, pane_code::kNutrients);
    recorder().expect("DM is for the calculation of dry amounts in air. Do not try to give limits!");
    ASSERT_TRUE(g.go_to(1, g.column_position("BMULIMIT")));
    EXPECT_FALSE(g.start_edit());
    recorder().expect("WATER is for control purposes. Do not try to give limits!");
    ASSERT_TRUE(g.go_to(3, g.column_position("BMFIX")));
    EXPECT_FALSE(g.start_edit());
    UCELLCLIP = CellClipValue::text("      7.000");
    ASSERT_TRUE(g.go_to(1, g.column_position("BMFIX")));
    w.nutrient_pane()->PASTE();
    EXPECT_EQ(cell_at(s, 1, "BMFIX"), "      7.000");
    w.nutrient_pane()->CUT();
    EXPECT_EQ(cell_at(s, 1, "BMFIX"), B);
    w.nutrient_pane()->PASTE();
    w.nutrient_pane()->FDELETE();
    EXPECT_EQ(cell_at(s, 1, "BMFIX"), B);
    w.close();
    QApplication::processEvents();
  }
}

// The edits of the flagged panes reach the problem before a solve that has too little data, when the
// shell saves and when the window closes; panes without edits are not written, and closing empties the
// cell clipboard and brings the navigation pane back.
enum class Ending { SolveWithoutEnoughData, ShellSave, Close };

struct WriteBackCase {
  const char* name;
  bool edited[4];  // feeds, nutrients, groups, ratios
  Ending ending;
};

class QuadrupleWriteBack : public QuadrupleWindow, public ::testing::WithParamInterface<WriteBackCase> {};

TEST_P(QuadrupleWriteBack, OnlyTheEditedPanesAreWritten) {
  const WriteBackCase& c = GetParam();
  free_first_rows();
  ZTMR_COMPACT_WIN& w = open();
  host_.left_pane = false;
  const ActiveProblem& q = active_problem();
  for (int code = 1; code <= 4; ++code) {
    if (c.edited[code - 1]) edit_cell(grid(w, code), free_row(code), cells_of(code).upper, "14");
  }
  UCELLCLIP = CellClipValue::text("      1.000");
  switch (c.ending) {
    case Ending::SolveWithoutEnoughData:
      LMATREADY = false;
      w.PBCOZUM();
      ASSERT_EQ(host_.status_messages.size(), 1u);
      EXPECT_EQ(host_.status_messages[0], "There is not enough data input for the solution...");
      EXPECT_EQ(q.NCOZSAY, 0);
      break;
    case Ending::ShellSave:
      w.SONKONT2();
      break;
    case Ending::Close:
      w.PBCIKIS_BUTTON->click();
      QApplication::processEvents();
      EXPECT_TRUE(UCELLCLIP.empty());
      EXPECT_TRUE(host_.left_pane) << "the navigation pane comes back";
      EXPECT_EQ(host_.GETDATAWINDOW("ZTMR_COMPACT_WIN"), nullptr);
      break;
  }
  const bool flags[4] = {q.LYMCHG, q.LBMCHG, q.LGRPCHG, q.LBMOCHG};
  const std::string cells[4] = {q.AAKTYM[0][feed_col::YMULIMIT], q.AAKTBM[1][nutrient_col::BMULIMIT],
                                q.AAKTGRP[0][group_col::YMGULIMIT], q.AAKTBMO[0][ratio_col::BMOULIMIT]};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(flags[i], c.edited[i]);
    EXPECT_EQ(trim(cells[i]).empty(), !c.edited[i]);
    if (c.ending != Ending::Close) {
      EXPECT_FALSE(w.changed(i + 1)) << "written back: the flag is down";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QuadrupleWriteBack,
    ::testing::Values(WriteBackCase{"groups_alone_before_a_solve_short_of_data", {false, false, true, false},
                                    Ending::SolveWithoutEnoughData},
                      WriteBackCase{"feeds_and_ratios_at_the_shells_save", {true, false, false, true}, Ending::ShellSave},
                      WriteBackCase{"nutrients_and_groups_at_closing", {false, true, true, false}, Ending::Close},
                      WriteBackCase{"nothing_edited_at_closing", {false, false, false, false}, Ending::Close}),
    test::RowName());

// The status button's yellow face is painted whatever its icon; the pixels beside the icon show it.
TEST_F(QuadrupleWindow, StatusButtonIsDrawnOnAYellowFace) {
  ZTMR_COMPACT_WIN& w = open();
  for (const char* state : {"No solution made", "Solution is optimum"}) {
    SCOPED_TRACE(state);
    if (std::string(state) == "Solution is optimum") w.PBCOZUM_BUTTON->click();
    EXPECT_EQ(w.PBDURUM_BUTTON->toolTip(), state);
    const QImage face = w.PBDURUM_BUTTON->grab().toImage();
    const QRect icon = w.PBDURUM_BUTTON->icon_rect();
    EXPECT_EQ(face.pixelColor(icon.right() + 1, face.height() / 2), kYellowStatusBrush);
    EXPECT_EQ(face.pixelColor(3, face.height() - 4), kYellowStatusBrush);
  }
}

// Opening after a solve made elsewhere shows its status and costs; the first solve here shows its
// cost alone, the second also the previous cost and the difference.
TEST_F(QuadrupleWindow, CostsOfASolveElsewhereThenOfTheFirstAndSecondSolves) {
  ActiveProblem& q = active_problem();
  G_COZUM_DURUM = "E";
  q.NCOZSAY = 1;
  q.NCOZMALIYET = 5.5;
  {
    ZTMR_COMPACT_WIN& w = open();
    EXPECT_EQ(w.PBDURUM_BUTTON->toolTip(), "Solution is optimum");
    EXPECT_EQ(w.SLE_COZUM_MAL->text().toStdString(), result_cell(5.5, 3));
    EXPECT_TRUE(w.SLE_OCOZUM_MAL->text().isEmpty());
    w.close();
    QApplication::processEvents();
  }
  test::reset_window_state();
  load_compound_feed_again();
  ZTMR_COMPACT_WIN& w = open();
  EXPECT_EQ(w.PBDURUM_BUTTON->toolTip(), "No solution made");
  EXPECT_TRUE(w.SLE_COZUM_MAL->text().isEmpty());
  w.PBCOZUM_BUTTON->click();
  const double first = q.NCOZMALIYET;
  EXPECT_EQ(w.SLE_COZUM_MAL->text().toStdString(), result_cell(first, 3));
  EXPECT_TRUE(w.SLE_OCOZUM_MAL->text().isEmpty());
  EXPECT_TRUE(w.SLE_COZUM_FARKI->text().isEmpty());
  // The feed used most (first in the sorted pane) made cheaper, solved by the status button: a cheaper
  // mix and a negative difference.
  const auto largest = feed_position(w.feed_pane()->AYMGIR[0]);
  ASSERT_TRUE(largest);
  edit_cell(feeds(w), 1, "YMPRICE", "1");
  EXPECT_EQ(w.PBDURUM_BUTTON->toolTip(), "No solution made");
  w.PBDURUM_BUTTON->click();
  EXPECT_LT(q.NCOZMALIYET, first);
  EXPECT_EQ(w.SLE_OCOZUM_MAL->text().toStdString(), result_cell(first, 3));
  EXPECT_EQ(w.SLE_COZUM_FARKI->text().toStdString(), result_cell(q.NCOZMALIYET - first, 3));
  EXPECT_EQ(q.AAKTYM[*largest][feed_col::YMPRICE], "      1.000") << "the price reached its own feed";
}

// After two solves, edits in every pane and closing, the problem's rows keep their width and every
// column the optimiser wrote: only the typed cells changed. A limit typed in the sorted feed pane
// reaches the feed of its row's name.
TEST_F(QuadrupleWindow, ClosingWritesTheTypedCellsAndKeepsTheOptimisersColumns) {
  ration();
  ZTMR_COMPACT_WIN& w = open();
  w.PBCOZUM_BUTTON->click();
  w.PBCOZUM_BUTTON->click();
  ASSERT_EQ(G_COZUM_DURUM, "E");
  const ActiveProblem& q = active_problem();
  ActiveProblem expected = q;
  // A pane row that the sort moved away from its feed's position.
  const RowList& shown = w.feed_pane()->AYMGIR;
  int moved = 0;
  std::optional<std::size_t> feed;
  for (std::size_t i = 0; i < shown.size() && moved == 0; ++i) {
    feed = feed_position(shown[i]);
    if (feed && *feed != i) moved = static_cast<int>(i) + 1;
  }
  ASSERT_GT(moved, 0);
  edit_cell(feeds(w), moved, "YMULIMIT", "30");
  expected.AAKTYM[*feed][feed_col::YMULIMIT] = "     30.000";
  edit_cell(nutrients(w), 3, "BMULIMIT", "40");
  expected.AAKTBM[2][nutrient_col::BMULIMIT] = "    40.0000";
  edit_cell(groups(w), 2, "YMGLLIMIT", "3");
  expected.AAKTGRP[1][group_col::YMGLLIMIT] = "      3.000";
  edit_cell(ratios(w), 1, "BMOULIMIT", "20");
  expected.AAKTBMO[0][ratio_col::BMOULIMIT] = "     20.000";
  w.PBCIKIS_BUTTON->click();
  QApplication::processEvents();
  EXPECT_EQ(q.AAKTYM, expected.AAKTYM);
  EXPECT_EQ(q.AAKTBM, expected.AAKTBM);
  EXPECT_EQ(q.AAKTGRP, expected.AAKTGRP);
  EXPECT_EQ(q.AAKTBMO, expected.AAKTBMO);
  EXPECT_EQ(q.AAKTYMSTOK, expected.AAKTYMSTOK);
}

// An INRA ration's pane names read code, "-" and name; the price goes back to the feed of that code.
TEST_F(QuadrupleWindow, InraRationWritesBackByCode) {
  ration(2);
  ActiveProblem& q = active_problem();
  ZTMR_COMPACT_WIN& w = open();
  ASSERT_NE(trim(w.feed_pane()->AYMGIR[1][feed_col::YMNAME]).find('-'), std::string::npos);
  edit_cell(feeds(w), 2, "YMPRICE", "2,25");
  w.PBCIKIS_BUTTON->click();
  QApplication::processEvents();
  EXPECT_EQ(q.AAKTYM[1][feed_col::YMPRICE], "      2.250");
}

// The requirement hand-over from the nutrient pane, through the model seam (the NRC beef model). The
// flagged panes write their edits back before the question; after a replace every pane shows the
// problem's rows afresh, so no old feed, group or ratio row comes back at closing.
struct HandoverCase {
  const char* name;
  std::size_t nutrient_rows;  // rows kept of the typical ration's five
  const char* box;            // the question (answered as below) or the replace's notice
  BoxAnswer answer;
  bool replaced;
  const char* calcium_lower;  // the lower limit of the row renamed "Calcium" afterwards, when kept
};

class QuadrupleHandover : public test::KeepsRequirementModels<QuadrupleWindow>,
                          public ::testing::WithParamInterface<HandoverCase> {};

TEST_P(QuadrupleHandover, RowsReplacedMergedOrLeft) {
  const HandoverCase& c = GetParam();
  ration();
  ActiveProblem& q = active_problem();
  q.AAKTBM[4][nutrient_col::BMNAME] = problem_text::pad_right("Calcium", 15);
  q.AAKTBMADI[4] = "Calcium";
  q.AAKTBM[4][nutrient_col::BMLLIMIT] = "     12.000";
  test::keep_nutrient_rows(q, c.nutrient_rows);
  requirement_models().set(RequirementModelKind::NR_BEEF_CATLE, [](WindowHandle, int) {
    return std::optional<RequirementModelResult>(
        test::growing_steer({test::requirement_row("DMI", "Kg/Day", B, "     11.690"),
                             test::requirement_row("CP", "g/Day", B, "    900.000"),
                             test::requirement_row("CALCIUM", "g/Day", B, "     40.000")}));
  });
  ZTMR_COMPACT_WIN& w = open();
  edit_cell(groups(w), 1, "YMGFIX", "7");
  edit_cell(ratios(w), 1, "BMOFIX", "17");
  test::modal_script().then(test::choose_model({"CB_NRC_B2001"}), "model choice");
  recorder().expect(c.box, c.answer);
  ASSERT_TRUE(w.nutrient_pane()->run_menu_item(menu_id::kNrcEstimate));
  // Every pane shows the problem's rows.
  EXPECT_EQ(w.feed_pane()->AYMGIR.size(), q.AAKTYM.size());
  EXPECT_EQ(w.nutrient_pane()->rows().size(), q.AAKTBM.size());
  EXPECT_EQ(w.group_pane()->AYMGGIR.size(), q.AAKTGRP.size());
  EXPECT_EQ(w.ratio_pane()->rows().size(), q.AAKTBMO.size());
  EXPECT_EQ(q.AAKTYM.empty(), c.replaced);
  EXPECT_EQ(q.AAKTBMO.empty(), c.replaced);
  w.PBCIKIS_BUTTON->click();
  QApplication::processEvents();
  EXPECT_EQ(q.AAKTYM.empty(), c.replaced);
  EXPECT_EQ(q.AAKTBMO.empty(), c.replaced);
  if (!c.replaced) {
    EXPECT_EQ(q.AAKTGRP[0][group_col::YMGFIX], "      7.000") << "the group edit went back before the question";
    EXPECT_EQ(q.AAKTBMO[0][ratio_col::BMOFIX], "     17.000");
  }
  if (c.calcium_lower != nullptr) {
    ASSERT_EQ(q.AAKTBMADI.back(), "Calcium");
    EXPECT_EQ(q.AAKTBM.back()[nutrient_col::BMLLIMIT], c.calcium_lower);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QuadrupleHandover,
    ::testing::Values(
        HandoverCase{"two_rows_replaced", 2, kAddFeedsAgainText, BoxAnswer::Ok, true, nullptr},
        HandoverCase{"three_rows_merged", 3, "Nutrient requirement estimation calculations...\nSubstitute for",
                     BoxAnswer::Yes, false, nullptr},
        HandoverCase{"calcium_is_not_CALCIUM", 5, "Also, remove other limits", BoxAnswer::Yes, false, "           "},
        HandoverCase{"no_changes_nothing", 5, "Also, remove other limits", BoxAnswer::No, false, "     12.000"}),
    test::RowName());

// The DMI safety margin over the typical ration's DMI row.
class QuadrupleMargin : public test::KeepsMarginDialog<QuadrupleWindow>,
                        public ::testing::WithParamInterface<MarginCase> {};

TEST_P(QuadrupleMargin, LimitsAroundTheIntake) {
  const MarginCase& c = GetParam();
  ration(c.system);
  set_intake_row(c);
  ZTMR_COMPACT_WIN& w = open();
  ASSERT_NO_FATAL_FAILURE(run_margin(*w.nutrient_pane(), c));
  EXPECT_EQ(w.BMGDEG(), c.box == nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QuadrupleMargin,
    ::testing::Values(MarginCase{"fixed_20_at_10", 1, "     20.000", B.c_str(), B.c_str(), "10", nullptr,
                                 "     18.182", "     22.000"},
                      MarginCase{"range_18_22_at_05", 1, B.c_str(), "     18.000", "     22.000", "05", nullptr,
                                 "     19.048", "     21.000"},
                      MarginCase{"nrc_lower_alone", 1, B.c_str(), "     16.200", B.c_str(), "15",
                                 "For this application, you ran a new nutrient estimation process.", "     16.200",
                                 B.c_str()},
                      MarginCase{"inra_lower_alone", 2, B.c_str(), "     16.200", B.c_str(), "15", nullptr,
                                 "     14.087", "     18.630"},
                      MarginCase{"minus_100_refused", 1, "     20.000", B.c_str(), B.c_str(), "-100",
                                 "The safety margin cannot be negative..!", B.c_str(), B.c_str()}),
    test::RowName());

// Ratios are told apart by both names, letter case aside: with A/B present a/b is refused and B/A
// taken; A/BC is taken beside AB/C.
TEST_F(QuadrupleWindow, AddingRatiosComparesBothNames) {
  ActiveProblem& q = active_problem();
  const std::vector<std::string> names = {"WEIGHT", "A", "B", "a", "b", "AB", "BC", "C"};
  q.AAKTBM.clear();
  q.AAKTBMADI.clear();
  q.AAKTBMBIRIM.clear();
  q.AAKTMAT.clear();
  for (const std::string& name : names) {
    CellRow row(nutrient_col::k::kWidth, B);
    row[nutrient_col::BMNAME] = problem_text::pad_right(name, 15);
    row[nutrient_col::BMUNIT] = problem_text::pad_right("%", 11);
    q.AAKTBM.push_back(row);
    q.AAKTBMADI.push_back(name);
    q.AAKTBMBIRIM.push_back("%");
    q.AAKTMAT.push_back(CellRow(q.AAKTYM.size(), "      1.000"));
  }
  q.AAKTBMO = {new_ratio_row("A", "B", ratio_col::kWidth), new_ratio_row("AB", "C", ratio_col::kWidth)};
  ZTMR_COMPACT_WIN& w = open();
  SUB_FORM_BMO& pane = *w.ratio_pane();
  constexpr int kAddRatioItem = 28832;
  choose(3);  // a
  choose(3);  // b
  recorder().expect("The entered NR still exists...");
  EXPECT_TRUE(pane.run_menu_item(kAddRatioItem));
  EXPECT_EQ(pane.rows().size(), 2u);
  choose(2);  // B
  choose(1);  // A
  EXPECT_TRUE(pane.run_menu_item(kAddRatioItem));
  choose(1);  // A
  choose(5);  // BC
  EXPECT_TRUE(pane.run_menu_item(kAddRatioItem));
  ASSERT_EQ(pane.rows().size(), 4u);
  EXPECT_EQ(trim(pane.rows()[3][ratio_col::BMONAME2]), "BC");
  w.PBCIKIS_BUTTON->click();
  QApplication::processEvents();
  ASSERT_EQ(q.AAKTBMO.size(), 4u) << "added rows are appended to the problem's";
  EXPECT_EQ(trim(q.AAKTBMO[2][ratio_col::BMONAME1]), "B");
  EXPECT_EQ(trim(q.AAKTBMO[3][ratio_col::BMONAME1]), "A");
  EXPECT_EQ(q.AAKTBMO[3].size(), ratio_col::kWidth);
}

// Deleting rows: "WEIGHT" is refused like "DM" and "DMI" before the question; deleting "CP" takes its
// ratios from the problem and the pane; a group or a ratio deleted in its pane leaves the problem's rows
// at once, so the positions of the write-back stay in step.
TEST_F(QuadrupleWindow, DeletingRowsKeepsTheProblemAndThePanesInStep) {
  ActiveProblem& q = active_problem();
  q.AAKTBMO.push_back(new_ratio_row("WEIGHT", "CALCIUM", ratio_col::kWidth));
  ZTMR_COMPACT_WIN& w = open();
  BBrowser& n = nutrients(w);
  ASSERT_EQ(q.AAKTBMADI[0], "WEIGHT");
  ASSERT_TRUE(n.go_to(1));
  recorder().expect("WEIGHT is reserved variable. Do not try to delete!");
  ASSERT_TRUE(w.nutrient_pane()->run_menu_item(28851));
  EXPECT_EQ(q.AAKTBMADI.size(), 3u);
  ASSERT_EQ(q.AAKTBMADI[1], "CP");
  ASSERT_TRUE(n.go_to(2));
  recorder().expect("The selected nutrient is being deleted!", BoxAnswer::Yes);
  ASSERT_TRUE(w.nutrient_pane()->run_menu_item(28851));
  ASSERT_EQ(q.AAKTBMO.size(), 1u) << "CALCIUM/CP went with CP";
  ASSERT_EQ(w.ratio_pane()->rows().size(), 1u);
  edit_cell(ratios(w), 1, "BMOULIMIT", "3");
  // The group and the remaining ratio deleted in their panes.
  const std::size_t groups_before = q.AAKTGRP.size();
  ASSERT_TRUE(groups(w).go_to(1));
  recorder().expect("The selected feedstuff group is being deleted!", BoxAnswer::Yes);
  ASSERT_TRUE(w.group_pane()->run_menu_item(30801));
  EXPECT_EQ(q.AAKTGRP.size(), groups_before - 1);
  EXPECT_EQ(q.AAKTGRPADI.size(), groups_before - 1);
  ASSERT_TRUE(ratios(w).go_to(1));
  recorder().expect("Selected Nutrient Ratio is Deleted!", BoxAnswer::Yes);
  ASSERT_TRUE(w.ratio_pane()->run_menu_item(28833));
  EXPECT_TRUE(q.AAKTBMO.empty());
  w.PBCIKIS_BUTTON->click();
  QApplication::processEvents();
  EXPECT_TRUE(q.AAKTBMO.empty());
  EXPECT_EQ(q.AAKTGRP.size(), groups_before - 1);
}

// A ratio added in its pane and not yet written back goes with its nutrient too, so Exit hands back no
// ratio of a nutrient the problem no longer has.
TEST_F(QuadrupleWindow, DeletingANutrientTakesARatioAddedInThePane) {
  test::add_ratio_then_delete_its_nutrient(open());
}

// Limit-state icons of the feed pane, read from the row's own cells: none before a solve or after one
// without an optimum; an upper limit met shows the upward arrow (12.5 meets 12.50, not 12.51); a feed
// outside the solution shows the downward arrow when its own row has a max price.
struct IconCase {
  const char* name;
  const char* lower;
  const char* upper;
  const char* solution;
  const char* max_price;
  const char* status;
  LimitIcon icon;
};

TEST_F(QuadrupleWindow, FeedIconsFollowTheRowsOwnCells) {
  ZTMR_COMPACT_WIN& w = open();
  EXPECT_EQ(w.feed_pane()->GETPIX(GridRowView{&rows_of(w, pane_code::kFeeds), 1}), LimitIcon::None)
      << "before a solve";
  w.PBCOZUM();
  ASSERT_EQ(G_COZUM_DURUM, "E");
  ArrayServer& s = rows_of(w, pane_code::kFeeds);  // the pane was built afresh
  const GridRowView first{&s, 1};
  const IconCase cases[] = {
      {"upper_met_to_the_hundredth", B.c_str(), "     12.500", "      12.50", "      1.000", "E", LimitIcon::YUKOK},
      {"upper_missed_by_a_hundredth", B.c_str(), "     12.510", "      12.50", "      1.000", "E", LimitIcon::None},
      {"equal_limits_met", "     12.500", "     12.500", "     12.500", "      1.000", "E", LimitIcon::YUKOK},
      {"lower_met", "      5.000", B.c_str(), "      5.000", B.c_str(), "E", LimitIcon::ASOK},
      {"outside_with_its_own_max_price", B.c_str(), B.c_str(), B.c_str(), "      3.000", "E", LimitIcon::ASOK},
      {"outside_without_a_max_price", B.c_str(), B.c_str(), B.c_str(), B.c_str(), "E", LimitIcon::None},
      {"no_optimum", B.c_str(), "     12.500", "     12.500", "      1.000", "H", LimitIcon::None}};
  for (const IconCase& c : cases) {
    SCOPED_TRACE(c.name);
    G_COZUM_DURUM = c.status;
    for (const auto& [field, text] : {std::pair{"YMFIX", B.c_str()}, std::pair{"YMLLIMIT", c.lower},
                                      std::pair{"YMULIMIT", c.upper}, std::pair{"YMACOZUM", c.solution},
                                      std::pair{"YMAZFIAT", c.max_price}}) {
      ASSERT_TRUE(s.put_at(1, s.FIELDPOS(field), QString::fromUtf8(text)));
    }
    EXPECT_EQ(w.feed_pane()->GETPIX(first), c.icon);
  }
}

// A ration entered as fed compares the amount given per day with the limits, not the dry matter.
TEST_F(QuadrupleWindow, AsFedRationIconComparesTheAmountPerDay) {
  ration();
  active_problem().NRASYONBAZ = 1;
  ZTMR_COMPACT_WIN& w = open();
  w.PBCOZUM();
  ASSERT_EQ(G_COZUM_DURUM, "E");
  ArrayServer& s = rows_of(w, pane_code::kFeeds);
  for (const auto& [field, text] : {std::pair{"YMFIX", B.c_str()}, std::pair{"YMLLIMIT", B.c_str()},
                                    std::pair{"YMULIMIT", "      9.000"}, std::pair{"YMACOZUM", "      3.000"},
                                    std::pair{"YMGVERMIK", "      9.000"}}) {
    ASSERT_TRUE(s.put_at(1, s.FIELDPOS(field), QString::fromUtf8(text)));
  }
  EXPECT_EQ(w.feed_pane()->GETPIX(GridRowView{&s, 1}), LimitIcon::YUKOK);
}

// The entry basis of a ration: 10 kg as fed of a feed with 88 % DM is 8.800 kg DM and back 10.000;
// the limit captions follow; choosing the basis in force changes nothing.
TEST_F(QuadrupleWindow, EntryBasisConvertsTheFeedLimitsAndTheirCaptions) {
  test::RationSetup setup = test::typical_ration();
  setup.entry_basis = 1;
  setup.feeds[0].lower = 10.0;
  test::load_ration(setup);
  active_problem().clear_flags();
  ZTMR_COMPACT_WIN& w = open();
  const auto lower_of_hay = [&w] {
    for (const CellRow& row : w.feed_pane()->AYMGIR)
      if (trim(row[feed_col::YMNAME]) == "Alfalfa hay") return row[feed_col::YMLLIMIT];
    return std::string("?");
  };
  w.LISTBOXSELECT(0);
  EXPECT_FALSE(w.YMGDEG()) << "the basis in force";
  w.LISTBOXSELECT(1);
  EXPECT_EQ(lower_of_hay(), "      8.800");
  EXPECT_EQ(captions(feeds(w))[3], "Lower Limit,\r\nKg DM");
  EXPECT_TRUE(w.YMGDEG());
  EXPECT_EQ(active_problem().NRASYONBAZ, 2);
  w.LISTBOXSELECT(0);
  EXPECT_EQ(lower_of_hay(), "     10.000");
  EXPECT_EQ(captions(feeds(w))[3], "Lower Limit,\r\nKg");
  w.PBCIKIS_BUTTON->click();
  QApplication::processEvents();
  EXPECT_EQ(active_problem().AAKTYM[0][feed_col::YMLLIMIT], "     10.000");
}

// A ration opened without groups gets both activity groups, roughage first, from the library's classes.
TEST_F(QuadrupleWindow, TwoFeedsGiveBothActivityGroupsRoughageFirst) {
  test::FakeOpener opener;
  test::ScopedLibraryOpener scoped{&opener};
  AKABAYEMLIST.clear();
  akabayemlist_system = 0;
  opener.dry_matter = {{{"YM_ADI", "Barley"}, {"GRUBU", "Grains"}}, {{"YM_ADI", "Alfalfa hay"}, {"GRUBU", "Roughage"}}};
  test::RationSetup setup = test::typical_ration();
  setup.groups.clear();
  setup.feeds = {setup.feeds[2], setup.feeds[0]};  // barley, then the hay
  for (test::RationNutrient& n : setup.nutrients) n.values = {n.values[2], n.values[0]};
  test::load_ration(setup);
  active_problem().clear_flags();
  ZTMR_COMPACT_WIN& w = open();
  const ActiveProblem& q = active_problem();
  EXPECT_EQ(q.AAKTGRPADI, (std::vector<std::string>{"Roughage Act.", "Concentrate Act."}));
  EXPECT_EQ(q.AAKTGMAT, (RowList{{kNonMemberCell, kMemberCell}, {kMemberCell, kNonMemberCell}}));
  EXPECT_EQ(w.group_pane()->AYMGGIR.size(), 2u);
  AKABAYEMLIST.clear();
  akabayemlist_system = 0;
}

// The shell's Save while the window is open writes the panes' edits into the problem file.
TEST_F(QuadrupleWindow, ShellSaveWhileOpenWritesThePanesEditsToTheFile) {
  auto server = std::make_shared<DBSERVERR>();
  ASSERT_TRUE(server->INIT(test::load_compound_feed().string(), true, false));
  OAKTSERVER = server;
  test::make_solvable();
  active_problem().clear_flags();
  ZTMR_COMPACT_WIN& w = open();
  edit_cell(groups(w), 1, "YMGFIX", "33,5");
  edit_cell(ratios(w), 1, "BMOULIMIT", "0,25");
  KAYDET(host_);
  EXPECT_FALSE(w.YMGGDEG() || w.BMOGDEG());
  const std::string path = OAKTSERVER->path();
  const std::string layout = ";" + test::dbfread_layout(path);
  const auto records = test::dbfread_records(path);
  ASSERT_FALSE(records.empty());
  bool group = false, ratio = false;
  for (const auto& record : records) {
    for (const std::string& field : record) {
      group = group || field.find("33.500") != std::string::npos;
      ratio = ratio || field.find("0.250") != std::string::npos;
    }
  }
  EXPECT_TRUE(group) << "the group's fixed value";
  EXPECT_TRUE(ratio) << "the ratio's upper limit";
  OAKTSERVER.reset();
}

}  // namespace
}  // namespace zelk
