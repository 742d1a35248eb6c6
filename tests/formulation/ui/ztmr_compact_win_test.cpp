// The quadruple data-entry window opened as the user opens it (the shell's command through the one
// window opener) and driven by its buttons, the panes' context menus and typing: the four pane layouts,
// the cost panel and shares, the solve against GLPK, the write-back of the edited columns only, and the
// hand-back to the shell.
#include "formulation/ui/ztmr_compact_win.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <string>
#include <vector>

#include "core/cell_clip.h"
#include "core/number_cells.h"
#include "core/problem/problem_text.h"
#include "formulation/context_menus.h"
#include "formulation/grid_globals.h"
#include "formulation/ui/grid_typing.h"
#include "formulation/ui/window_fixture.h"
#include "platform/gui/grid/grid_model.h"
#include "settings/ui/icon_push_button.h"
#include "solver/glpk_peer.h"
#include "solver/gr_test_problem.h"
#include "solver/ky_test_problem.h"
#include "solver/result_cells.h"
#include "support/recording_channel.h"
#include "support/row_name.h"

namespace zelk {
namespace {

using problem_text::trim;
using test::cell_at;
using test::edit_cell;
using test::recorder;
const std::string B = kBlankCell;

std::vector<std::string> captions(BBrowser& grid) {
  std::vector<std::string> out;
  for (int c = 1; c <= grid.column_count(); ++c) out.push_back(grid.column_at(c)->caption.toStdString());
  return out;
}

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
  void ration(int system = 1) {
    test::RationSetup s = test::typical_ration();
    s.system = system;
    test::load_ration(s);
    active_problem().clear_flags();
    LMATREADY = true;
  }
  static BBrowser& feeds(ZTMR_COMPACT_WIN& w) { return *w.feed_pane()->grid(); }
  static BBrowser& nutrients(ZTMR_COMPACT_WIN& w) { return *w.nutrient_pane()->grid(); }
  static BBrowser& groups(ZTMR_COMPACT_WIN& w) { return *w.group_pane()->grid(); }
  static BBrowser& ratios(ZTMR_COMPACT_WIN& w) { return *w.ratio_pane()->grid(); }
};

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

}  // namespace
}  // namespace zelk
