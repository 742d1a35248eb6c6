#include "formulation/ui/bbm_bmo_win.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "shell_api/shell_state.h"
#include "core/cell_clip.h"
#include "core/problem/problem_text.h"
#include "formulation/cell_rules.h"
#include "formulation/grid_globals.h"
#include "formulation/ratio_rules.h"
#include "formulation/ui/dmi_margin_dialog.h"
#include "formulation/ui/grid_typing.h"
#include "formulation/ui/list_choice_dialogs.h"
#include "formulation/ui/pane_fixtures.h"
#include "formulation/ui/solution_viewers.h"
#include "formulation/ui/window_fixture.h"
#include "platform/gui/grid/grid_driver.h"
#include "platform/gui/grid/grid_model.h"
#include "settings/ui/icon_push_button.h"
#include "solver/glpk_peer.h"
#include "solver/gr_test_problem.h"
#include "solver/ky_test_problem.h"
#include "solver/result_cells.h"
#include "support/gui_modal_script.h"
#include "support/gui_recording_shell_host.h"
#include "support/recording_channel.h"
#include "support/row_name.h"

namespace zelk {
namespace {

namespace nc = nutrient_col;
namespace rc = ratio_col;
using problem_text::trim;
using test::cell_at;
using test::choose;
using test::MarginCase;
using test::edit_cell;
using test::recorder;
const std::string B = kBlankCell;
constexpr const char* kB = "           ";  // a blank cell, for the tables
std::string n3(double v) { return problem_text::str_num(v, 11, 3); }
std::string n4(double v) { return problem_text::str_num(v, 11, 4); }
// "&Add Ratio " of the ratio pane's context menu.
constexpr int kAddRatioItem = 28832;

class NutrientRatioWindow : public test::MenuWindowTest<BBM_BMO_WIN> {
 protected:
  BBM_BMO_WIN& open() {
    register_nutrient_ratio_window_commands();
    BBM_BMO_WIN& w = open_from_menu("BM_BMO_GIR");
    w.show();
    QApplication::processEvents();
    return w;
  }
  // The typical dairy ration of the optimiser's tests, solvable as it stands.
  void ration() {
    test::load_ration(test::typical_ration());
    active_problem().clear_flags();
  }
  BBrowser& nutrients(BBM_BMO_WIN& w) { return *w.nutrient_pane()->grid(); }
  BBrowser& ratios(BBM_BMO_WIN& w) { return *w.ratio_pane()->grid(); }
};

TEST_F(NutrientRatioWindow, CompoundFeedShowsThirteenAndTwelveColumnsAndFiveCostFields) {
  BBM_BMO_WIN& w = open();
  EXPECT_EQ(w.windowTitle(), "Nutrient and Nutrient Ratio Together Entry");
  EXPECT_EQ(nutrients(w).column_count(), 13);
  EXPECT_EQ(ratios(w).column_count(), 12);
  EXPECT_EQ(ratios(w).frozen_columns(), 1);
  EXPECT_EQ(ratios(w).column_at(1)->caption, "Nutrient Name\r\nNumerator");
  EXPECT_EQ(w.SLE_MCOZUM_MAL, nullptr);
  EXPECT_EQ(w.SLE_MCOZ_FARKI, nullptr);
  EXPECT_NE(w.SLE_KCOZUM_FARKI, nullptr);
  EXPECT_EQ(w.CB_FMODE, nullptr);
  EXPECT_EQ(w.PB_ISLRDETAY_BUTTON, nullptr);
  EXPECT_EQ(NAKTIFALAN, 2);
  SUB_FORM2& pane = *w.nutrient_pane();
  EXPECT_FALSE(pane.menu_item_enabled(menu_id::kDmiSafetyMargins));
  EXPECT_FALSE(pane.menu_item_enabled(menu_id::kNrcEstimate));
  EXPECT_FALSE(pane.menu_item_enabled(menu_id::kInraEstimate));
  w.PBIYARDIM->click();
  EXPECT_EQ(host_.help_topics, std::vector<std::string>{"Nutrient Data"});
}

TEST_F(NutrientRatioWindow, RationShowsFourteenAndFourteenColumnsAndSevenCostFields) {
  ration();
  BBM_BMO_WIN& w = open();
  EXPECT_EQ(nutrients(w).column_count(), 14);
  EXPECT_EQ(ratios(w).column_count(), 14);
  EXPECT_EQ(ratios(w).frozen_columns(), 2);
  EXPECT_FALSE(ratios(w).column_at(ratios(w).column_position("BMOMCOZUM"))->editable);
  EXPECT_NE(w.SLE_MCOZUM_MAL, nullptr);
  EXPECT_NE(w.SLE_MCOZ_FARKI, nullptr);
  ASSERT_FALSE(w.ratio_pane()->rows().empty());
  EXPECT_EQ(w.ratio_pane()->rows()[0].size(), 13u);
  SUB_FORM2& pane = *w.nutrient_pane();
  EXPECT_TRUE(pane.menu_item_enabled(menu_id::kNrcEstimate));
  EXPECT_FALSE(pane.menu_item_enabled(menu_id::kInraEstimate));
  EXPECT_TRUE(pane.menu_item_enabled(menu_id::kAnimalDefinitions));
  EXPECT_TRUE(pane.menu_item_enabled(menu_id::kDmiSafetyMargins));
}

// The nutrient pane of this window: typed values keep the nutrient's decimals under the type's cap.
struct NutrientTypingCase {
  const char* name;
  bool ration;
  int decimals;  // the nutrient's own
  const char* typed;
  const char* stored;
};

class NutrientRatioTyping : public NutrientRatioWindow, public ::testing::WithParamInterface<NutrientTypingCase> {};

TEST_P(NutrientRatioTyping, NutrientLimitsKeepTheirDecimals) {
  const NutrientTypingCase& c = GetParam();
  if (c.ration) ration();
  ActiveProblem& q = p();
  const std::string name = c.ration ? "CA" : "CALCIUM";
  AAKTBMDESC = {{1, name, c.decimals}};
  const auto at = exact_position(q.AAKTBMADI, name);
  ASSERT_TRUE(at);
  q.AAKTBM[*at][nc::BMFIX] = B;
  q.AAKTBM[*at][nc::BMLLIMIT] = B;
  q.AAKTBM[*at][nc::BMULIMIT] = B;
  BBM_BMO_WIN& w = open();
  edit_cell(nutrients(w), static_cast<int>(*at) + 1, "BMFIX", c.typed);
  EXPECT_EQ(cell_at(*w.nutrient_pane()->server(), static_cast<int>(*at) + 1, "BMFIX"), c.stored);
  EXPECT_TRUE(w.BMGDEG());
  EXPECT_FALSE(w.BMOGDEG());
}

INSTANTIATE_TEST_SUITE_P(Cases, NutrientRatioTyping,
                         ::testing::Values(NutrientTypingCase{"compound_comma", false, 2, "45,5", "    45.5000"},
                                           NutrientTypingCase{"ration_comma", true, 2, "45,5", "     45.500"},
                                           NutrientTypingCase{"compound_cut", false, 2, "1.239", "     1.2300"},
                                           NutrientTypingCase{"ration_rounded", true, 4, "2.12367", "      2.124"}),
                         test::RowName());

// Ratio cells: a comma is a decimal point; 3 decimals in a ration, 4 in a compound feed.
struct RatioTypingCase {
  const char* name;
  bool ration;
  const char* stored;
};

class NutrientRatioRatioTyping : public NutrientRatioWindow,
                                 public ::testing::WithParamInterface<RatioTypingCase> {};

TEST_P(NutrientRatioRatioTyping, RatioFixIsCutToTheTypesDecimals) {
  if (GetParam().ration) ration();
  p().AAKTBMO[0][rc::BMOLLIMIT] = B;
  BBM_BMO_WIN& w = open();
  edit_cell(ratios(w), 1, "BMOFIX", "1,5");
  EXPECT_EQ(cell_at(*w.ratio_pane()->server(), 1, "BMOFIX"), GetParam().stored);
  EXPECT_TRUE(w.BMOGDEG());
  EXPECT_FALSE(w.BMGDEG());
}

INSTANTIATE_TEST_SUITE_P(Cases, NutrientRatioRatioTyping,
                         ::testing::Values(RatioTypingCase{"ration", true, "      1.500"},
                                           RatioTypingCase{"compound_feed", false, "     1.5000"}),
                         test::RowName());

// With an upper limit of 2: a typed lower 2 clears the upper, a typed 3 stays blank, a pasted 2 is
// refused.
TEST_F(NutrientRatioWindow, RatioLimitsAgainstTheOtherLimit) {
  ActiveProblem& q = p();
  q.AAKTBMO[0][rc::BMOLLIMIT] = B;
  q.AAKTBMO[0][rc::BMOULIMIT] = n4(2);
  BBM_BMO_WIN& w = open();
  ArrayServer& s = *w.ratio_pane()->server();
  edit_cell(ratios(w), 1, "BMOLLIMIT", "3");
  EXPECT_EQ(cell_at(s, 1, "BMOLLIMIT"), B);
  UCELLCLIP = CellClipValue::text(n4(2));
  ASSERT_TRUE(ratios(w).go_to(1, ratios(w).column_position("BMOLLIMIT")));
  recorder().expect("Incompatible data entry...");
  w.ratio_pane()->PASTE();
  EXPECT_EQ(cell_at(s, 1, "BMOLLIMIT"), B);
  edit_cell(ratios(w), 1, "BMOLLIMIT", "2");
  EXPECT_EQ(cell_at(s, 1, "BMOLLIMIT"), n4(2));
  EXPECT_EQ(cell_at(s, 1, "BMOULIMIT"), B);
}

// "WEIGHT" is not offered in a compound feed (nutrients WEIGHT, CP, CALCIUM: CP is the first offered);
// with CALCIUM/CP present, calcium over protein is refused in the pane's own words and CP/CALCIUM taken.
TEST_F(NutrientRatioWindow, AddingARatioThroughThePanesMenu) {
  BBM_BMO_WIN& w = open();
  SUB_FORM_BMO& pane = *w.ratio_pane();
  const std::size_t n = pane.rows().size();
  choose(2);  // CALCIUM
  choose(1);  // CP
  recorder().expect("The entered NR still exists...");
  EXPECT_TRUE(pane.run_menu_item(kAddRatioItem));
  EXPECT_EQ(pane.rows().size(), n);
  choose(1);  // CP
  choose(1);  // CALCIUM
  EXPECT_TRUE(pane.run_menu_item(kAddRatioItem));
  ASSERT_EQ(pane.rows().size(), n + 1);
  EXPECT_EQ(trim(pane.rows()[n][rc::BMONAME1]), "CP");
  EXPECT_EQ(trim(pane.rows()[n][rc::BMONAME2]), "CALCIUM");
  EXPECT_TRUE(w.BMOGDEG());
}

// Deleting a nutrient that two ratios use takes both from the problem and from the ratio pane, so that
// its next write-back does not bring them back; reserved names are refused before the question.
TEST_F(NutrientRatioWindow, DeletingANutrientEmptiesItsRatiosFromThePane) {
  ActiveProblem& q = p();
  q.AAKTBMO.push_back(new_ratio_row("CP", "CALCIUM", rc::kWidth));
  q.AAKTBMO.push_back(new_ratio_row("CP", "WEIGHT", rc::kWidth));
  BBM_BMO_WIN& w = open();
  edit_cell(ratios(w), 3, "BMOFIX", "2");  // the pane now has something to write back
  BBrowser& grid = nutrients(w);
  ASSERT_TRUE(grid.go_to(1));  // WEIGHT
  recorder().expect("WEIGHT is reserved variable. Do not try to delete!");
  w.nutrient_pane()->PBSIL();
  const auto calcium = exact_position(q.AAKTBMADI, "CALCIUM");
  ASSERT_TRUE(calcium);
  ASSERT_TRUE(grid.go_to(static_cast<int>(*calcium) + 1));
  recorder().expect("The selected nutrient is being deleted!", BoxAnswer::Yes);
  w.nutrient_pane()->PBSIL();
  ASSERT_EQ(w.ratio_pane()->rows().size(), 1u);
  EXPECT_EQ(trim(w.ratio_pane()->rows()[0][rc::BMONAME2]), "WEIGHT");
  ASSERT_EQ(q.AAKTBMO.size(), 1u);
  w.PBCIKIS_BUTTON->click();
  ASSERT_EQ(q.AAKTBMO.size(), 1u);
  EXPECT_EQ(q.AAKTBMO[0][rc::BMOFIX], n4(2));
  EXPECT_TRUE(q.LBMOCHG);
}

// A ratio added in the pane and not yet written back goes with its nutrient too: Exit leaves no ratio of
// a nutrient the problem no longer has.
TEST_F(NutrientRatioWindow, DeletingANutrientTakesARatioAddedInThePane) {
  test::add_ratio_then_delete_its_nutrient(open());
}

// A compound-feed solve: the panes show what the optimiser wrote into the problem, the cost is GLPK's,
// and the ratio grid keeps the focus when it was the active one.
TEST_F(NutrientRatioWindow, CompoundFeedSolveFillsBothPanes) {
  BBM_BMO_WIN& w = open();
  QWidget& top = *w.window();
  top.show();
  top.activateWindow();
  QApplication::processEvents();
  ratios(w).setFocus();
  QApplication::processEvents();
  ASSERT_TRUE(w.ratio_pane()->ISACTIVE());
  w.PBCOZUM_BUTTON->click();
  ASSERT_EQ(G_COZUM_DURUM, "E");
  const test::GlpkOutcome g = test::solve_with_glpk(test::solvable_lp());
  ASSERT_EQ(g.status, GLP_OPT);
  EXPECT_NEAR(p().NCOZMALIYET, g.objective, 0.0005);
  EXPECT_EQ(w.SLE_COZUM_MAL->text().toStdString(), result_cell(p().NCOZMALIYET, 3));
  ArrayServer& n = *w.nutrient_pane()->server();
  for (std::size_t i = 0; i < p().AAKTBM.size(); ++i) {
    EXPECT_EQ(cell_at(n, static_cast<int>(i) + 1, "BMACOZUM"), p().AAKTBM[i][nc::BMACOZUM]) << i;
  }
  ArrayServer& r = *w.ratio_pane()->server();
  ASSERT_FALSE(GA_BMO_COZUM.empty());
  EXPECT_EQ(cell_at(r, 1, "BMOACOZUM"), GA_BMO_COZUM[0][0]);
  EXPECT_EQ(cell_at(r, 1, "BMOACOZUM"), p().AAKTBMO[0][rc::BMOACOZUM]);
  EXPECT_EQ(w.active_pane(), 4);
  EXPECT_TRUE(ratios(w).hasFocus());
  EXPECT_FALSE(w.BMGDEG() || w.BMOGDEG());
}

// A ration solve: the typical ration's cost as GLPK's, the panes as the problem's rows; with neither grid
// active the nutrient grid takes the focus.
TEST_F(NutrientRatioWindow, RationSolveFillsBothPanes) {
  ration();
  BBM_BMO_WIN& w = open();
  QWidget& top = *w.window();
  top.show();
  top.activateWindow();
  QApplication::processEvents();
  w.PBCIKIS_BUTTON->setFocus();
  w.PBCOZUM();
  ASSERT_EQ(G_COZUM_DURUM, "E");
  const test::GlpkOutcome g = test::solve_with_glpk(test::typical_lp());
  ASSERT_EQ(g.status, GLP_OPT);
  EXPECT_NEAR(p().NCOZMALIYET, g.objective, 0.0005);
  ArrayServer& n = *w.nutrient_pane()->server();
  for (std::size_t i = 0; i < p().AAKTBM.size(); ++i) {
    EXPECT_EQ(cell_at(n, static_cast<int>(i) + 1, "BMACOZUM"), p().AAKTBM[i][nc::BMACOZUM]) << i;
  }
  EXPECT_EQ(cell_at(*w.ratio_pane()->server(), 1, "BMOACOZUM"), p().AAKTBMO[0][rc::BMOACOZUM]);
  EXPECT_EQ(w.active_pane(), 2);
  EXPECT_TRUE(nutrients(w).hasFocus());
}

// A ration with a saved solution and a ration currently fed (10 kg of hay, 5 kg of corn silage): the
// first solve fills the solution, saved and fed costs with their differences, the second also the
// previous cost and its difference, so all seven fields then show a value.
TEST_F(NutrientRatioWindow, SavedAndFedRationFillAllSevenCostFieldsBySecondSolve) {
  ration();
  ActiveProblem& q = p();
  q.NKAYMALIYET = 50.0;
  q.AAKTYM[0][feed_col::g::YMMCOZUM] = n3(10);
  q.AAKTYM[1][feed_col::g::YMMCOZUM] = n3(5);
  LFEDRATION = true;
  NMCOZUMMAL = 0.0;  // no fed cost worked out yet
  BBM_BMO_WIN& w = open();
  const std::pair<QLineEdit*, const char*> fields[] = {
      {w.SLE_COZUM_MAL, "solution"},   {w.SLE_OCOZUM_MAL, "previous"},  {w.SLE_COZUM_FARKI, "minus previous"},
      {w.SLE_KCOZUM_MAL, "saved"},     {w.SLE_KCOZUM_FARKI, "minus saved"}, {w.SLE_MCOZUM_MAL, "fed"},
      {w.SLE_MCOZ_FARKI, "minus fed"}};
  const auto filled = [&] {
    std::vector<std::string> out;
    for (const auto& [edit, name] : fields)
      if (edit != nullptr && !edit->text().isEmpty()) out.push_back(name);
    return out;
  };
  EXPECT_EQ(filled(), (std::vector<std::string>{"saved"})) << "opened: the saved cost alone";
  w.PBCOZUM();
  ASSERT_EQ(G_COZUM_DURUM, "E");
  EXPECT_EQ(filled(), (std::vector<std::string>{"solution", "saved", "minus saved", "fed", "minus fed"}));
  const double first = q.NCOZMALIYET;
  w.PBCOZUM();
  EXPECT_EQ(filled().size(), 7u);
  EXPECT_EQ(w.SLE_OCOZUM_MAL->text().toStdString(), result_cell(first, 3));
  EXPECT_EQ(w.SLE_COZUM_FARKI->text().toStdString(), result_cell(q.NCOZMALIYET - first, 3));
  EXPECT_EQ(w.SLE_KCOZUM_FARKI->text().toStdString(), result_cell(q.NCOZMALIYET - 50.0, 3));
  EXPECT_GT(NMCOZUMMAL, 0.0);
  EXPECT_EQ(w.SLE_MCOZUM_MAL->text().toStdString(), result_cell(NMCOZUMMAL, 3));
  EXPECT_EQ(w.SLE_MCOZ_FARKI->text().toStdString(), result_cell(q.NCOZMALIYET - NMCOZUMMAL, 3));
  LFEDRATION = false;
}

// Fed 10 kg of hay and 5 kg of corn silage, neither with phosphorus: the ratio over phosphorus in the
// ration currently fed is 0.0000, and Diff-III is the solution to 3 decimals.
TEST_F(NutrientRatioWindow, FedRatioOfAnUnsuppliedDenominatorIsZero) {
  test::RationSetup s = test::typical_ration();
  s.nutrients.push_back({"P", "%", std::nullopt, std::nullopt, std::nullopt, {0, 0, 0.4, 0.7}});
  s.ratios.push_back({"CA", "P", std::nullopt, std::nullopt, std::nullopt});
  test::load_ration(s);
  ActiveProblem& q = p();
  q.AAKTYM[0][feed_col::g::YMMCOZUM] = n3(10);
  q.AAKTYM[1][feed_col::g::YMMCOZUM] = n3(5);
  LFEDRATION = true;
  BBM_BMO_WIN& w = open();
  w.PBCOZUM();
  ASSERT_EQ(G_COZUM_DURUM, "E");
  ArrayServer& r = *w.ratio_pane()->server();
  EXPECT_EQ(cell_at(r, 2, "BMOMCOZUM"), "     0.0000");
  const std::string solution = cell_at(r, 2, "BMOACOZUM");
  EXPECT_EQ(cell_at(r, 2, "BMOMCFARKI"), result_cell(result_value(solution), 3));
  LFEDRATION = false;
}

// The requirement hand-over from the nutrient pane, through the model seam (the NRC beef model's answer
// brings its tag and NE along with the rows). The ratio pane's pending edit reaches the problem first;
// after a replace both panes show the problem's rows afresh, so the old ratios never come back.
struct HandoverCase {
  const char* name;
  int system;                 // 1 NRC (beef), 2 INRA
  std::size_t nutrient_rows;  // rows kept of the typical ration's five
  const char* box;            // the question (answered as below) or the replace's notice
  BoxAnswer answer;
  bool taken;
  std::size_t ratios_after;
};

class NutrientRatioHandover : public test::KeepsRequirementModels<NutrientRatioWindow>,
                              public ::testing::WithParamInterface<HandoverCase> {};

TEST_P(NutrientRatioHandover, RowsReplacedMergedOrLeft) {
  const HandoverCase& c = GetParam();
  ration();
  ActiveProblem& q = p();
  q.NREQSYSTEM = c.system;
  test::keep_nutrient_rows(q, c.nutrient_rows);
  const bool nrc = c.system == 1;
  requirement_models().set(nrc ? RequirementModelKind::NR_BEEF_CATLE : RequirementModelKind::INRA,
                           [nrc](WindowHandle, int) {
                             return std::optional<RequirementModelResult>(test::growing_steer(
                                 {test::requirement_row("DMI", "Kg/Day", n3(11.69), B),
                                  test::requirement_row("CP", "g/Day", B, n3(900)),
                                  test::requirement_row("NEM", "Mcal/Day", B, n3(8.5))},
                                 nrc));
                           });
  BBM_BMO_WIN& w = open();
  edit_cell(ratios(w), 1, "BMOFIX", "17");
  ASSERT_TRUE(w.BMOGDEG());
  if (nrc) test::modal_script().then(test::choose_model({"CB_NRC_B2001"}), "model choice");
  recorder().expect(c.box, c.answer);
  ASSERT_TRUE(w.nutrient_pane()->run_menu_item(nrc ? menu_id::kNrcEstimate : menu_id::kInraEstimate));
  if (nrc) {
    EXPECT_EQ(q.CREQMODEL == "NRC_BC_01", c.taken);
    EXPECT_EQ(q.NBCNETOT == 1.25, c.taken);
  }
  EXPECT_EQ(q.AAKTBMADI.front() == "DMI", c.taken && c.nutrient_rows <= 2);
  EXPECT_EQ(w.ratio_pane()->rows().size(), c.ratios_after);
  // Whatever happened, the problem and both panes agree once the window has closed.
  w.PBCIKIS_BUTTON->click();
  ASSERT_EQ(q.AAKTBMO.size(), c.ratios_after);
  if (c.ratios_after > 0) {
    EXPECT_EQ(q.AAKTBMO[0][rc::BMOFIX], n3(17));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NutrientRatioHandover,
    ::testing::Values(HandoverCase{"two_rows_replaced", 1, 2, kAddFeedsAgainText, BoxAnswer::Ok, true, 0},
                      HandoverCase{"three_rows_merged", 1, 3, "calculations...\nSubstitute for available needs?",
                                   BoxAnswer::Yes, true, 1},
                      HandoverCase{"no_changes_nothing", 1, 5, "Also, remove other limits", BoxAnswer::No, false, 1},
                      HandoverCase{"inra_two_rows_replaced", 2, 2, kReAddFeedsText, BoxAnswer::Ok, true, 0},
                      HandoverCase{"inra_merged", 2, 5, "Substitute with available needs?", BoxAnswer::Yes, true,
                                   1}),
    test::RowName());

// The DMI safety margin of this window's nutrient pane, over the typical ration's DMI row.
class NutrientRatioMargin : public test::KeepsMarginDialog<NutrientRatioWindow>,
                            public ::testing::WithParamInterface<MarginCase> {};

TEST_P(NutrientRatioMargin, LimitsAroundTheIntake) {
  const MarginCase& c = GetParam();
  ration();
  p().NREQSYSTEM = c.system;
  set_intake_row(c);
  BBM_BMO_WIN& w = open();
  ASSERT_NO_FATAL_FAILURE(run_margin(*w.nutrient_pane(), c));
  EXPECT_EQ(w.BMGDEG(), c.box == nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NutrientRatioMargin,
    ::testing::Values(
        MarginCase{"fixed_20_at_10", 1, "     20.000", kB, kB, "10", nullptr, "     18.182", "     22.000"},
        MarginCase{"again_from_the_mean", 1, "     20.000", kB, kB, "10", nullptr, "     18.265", "     22.100",
                   2},
        MarginCase{"fixed_18_5_at_5", 1, "     18.500", kB, kB, "5", nullptr, "     17.619", "     19.425"},
        MarginCase{"inra_lower_alone", 2, kB, "     16.200", kB, "15", nullptr, "     14.087", "     18.630"},
        MarginCase{"nrc_lower_alone", 1, kB, "     16.200", kB, "15",
                   "For this application, you must run a new nutrient estimation process.", "     16.200", kB},
        MarginCase{"zero_gives_equal_limits", 1, "     20.000", kB, kB, "0", nullptr, "     20.000",
                   "     20.000"},
        MarginCase{"negative_refused", 1, "     20.000", kB, kB, "-10", "The safety margin cannot be negative..!",
                   kB, kB}),
    test::RowName());

// A ration's "DM" row refuses editing with this pane's words; reserved names are refused before the
// question, and "DMX" is an ordinary nutrient.
TEST_F(NutrientRatioWindow, ReservedNutrientsOfTheRationPane) {
  ration();
  ActiveProblem& q = p();
  q.AAKTBM[4][nc::BMNAME] = problem_text::pad_right("DMX", 15);
  q.AAKTBMADI[4] = "DMX";
  BBM_BMO_WIN& w = open();
  BBrowser& grid = nutrients(w);
  recorder().expect("DM in the ration is for calculation of air dry quantities.");
  ASSERT_TRUE(grid.go_to(1, grid.column_position("BMLLIMIT")));
  EXPECT_FALSE(grid.start_edit());
  for (int recno : {1, 2}) {
    ASSERT_TRUE(grid.go_to(recno));
    recorder().expect(" is reserved variable. Do not try to delete!");
    w.nutrient_pane()->PBSIL();
  }
  ASSERT_TRUE(grid.go_to(5));
  recorder().expect("The selected nutrient is being deleted!", BoxAnswer::Yes);
  w.nutrient_pane()->PBSIL();
  EXPECT_EQ(q.AAKTBMADI, (std::vector<std::string>{"DM", "DMI", "NEL", "CP"}));
}

}  // namespace
}  // namespace zelk
