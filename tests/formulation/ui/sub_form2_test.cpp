/*
 * Tests the nutrient-requirement pane SUB_FORM2 and the solution list viewers against the shared
 * active problem. Each fixture test starts from a small ration built by make_ration and opens the
 * pane on a RecordingFrame, which records what the pane reports instead of acting on it.
 * Requirement models are replaced by lambdas that count their runs, while modal_script and
 * recorder answer the model choice, dialogs and message boxes in the order they appear. Each test
 * then runs a menu item or pane method and checks the problem tables, the pane's server cells and
 * the frame's record.
 */
#include "formulation/ui/sub_form2.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QComboBox>
#include <QPushButton>
#include <QTreeWidget>

#include "shell_api/shell_state.h"
#include "core/problem/problem_text.h"
#include "formulation/ui/dmi_margin_dialog.h"
#include "formulation/ui/formulation_frame.h"
#include "formulation/ui/pane_fixtures.h"
#include "formulation/ui/solution_viewers.h"
#include "support/gui_modal_script.h"
#include "support/recording_channel.h"

namespace zelk {
namespace {

namespace nc = nutrient_col;
using test::choose_model;
using test::modal_script;
using test::recorder;
// The blank cell text, used for every empty field in the rows built below.
const std::string B = kBlankCell;
// Formats a number as the problem text does, with the same width and decimals each time, so
// expected cells compare as plain strings.
std::string n3(double v) { return problem_text::str_num(v, 11, 3); }
std::string pad(const std::string& s, std::size_t w) { return problem_text::pad_right(s, w); }

// Keeps flags, counts and status texts so tests can check that the pane marked nutrients changed
// and refreshed the menus.
class RecordingFrame final : public FormulationFrame {
 public:
  void set_feeds_changed(bool value) override { feeds = value; }
  void set_nutrients_changed(bool value) override { nutrients = value; }
  void BASDURUM() override { ++status_resets; }
  void STATUSMESSAGE(const QString& text) override { notes.push_back(text.toStdString()); }
  void MI_ENADISABLE() override { ++menu_refreshes; }
  bool feeds = false, nutrients = false;
  int status_resets = 0, menu_refreshes = 0;
  std::vector<std::string> notes;
};

// Appends one nutrient to all four parallel tables together: the padded row with fix, lower and
// upper in its third to fifth cells, the name, the unit, and a matrix row holding 1 for each feed.
// They must stay the same length, or recnos and indexes no longer match.
void add_nutrient(ActiveProblem& p, const std::string& name, const std::string& unit, const std::string& fix = B,
                  const std::string& lower = B, const std::string& upper = B) {
  p.AAKTBM.push_back({pad(name, 15), pad(unit, 11), fix, lower, upper, B, B, B, B, B, B});
  p.AAKTBMADI.push_back(name);
  p.AAKTBMBIRIM.push_back(unit);
  p.AAKTMAT.push_back(CellRow(p.AAKTYMADI.size(), n3(1)));
}

// An NRC ration with a feed, four nutrients and a ratio, as a model hand-over meets it.
void make_ration(int system = 1) {
  ActiveProblem& p = active_problem();
  p.reset();
  // The last parameter is the requirement system and is mirrored in NREQSYSTEM. 1 enables the NRC
  // estimate item and 2 enables the INRA one, as the system test shows.
  p.AAKTPARM = {"G", "1", "TL", "Kg", B, B, "1", std::to_string(system)};
  p.NREQSYSTEM = system;
  p.AAKTYM = {CellRow(15, B)};
  p.AAKTYM[0][0] = pad("Yonca", 30);
  p.AAKTYMADI = {"Yonca"};
  p.AAKTYMSTOK = {true};
  p.AAKTYMMAN = {B};
  // Call order sets the pane's recnos: DM 1, DMI 2, TDN 3, CP 4. The 0-based AAKTBM indexes run
  // one lower, so AAKTBM[3] is CP.
  add_nutrient(p, "DM", "%");
  add_nutrient(p, "DMI", "Kg/Day", n3(20));
  add_nutrient(p, "TDN", "Kg/Day");
  add_nutrient(p, "CP", "g/Day", B, n3(2000));
  // One ratio row, TDN over DMI.
  p.AAKTBMO = {{"TDN", "DMI", B, B, B}};
}

// Returns the first count of three model rows: DMI fixed at 21, TDN with lower limit 14, and CP
// between 3100 and 3600. A count of 1 yields DMI alone.
RequirementModelResult dairy_rows(std::size_t count) {
  RequirementModelResult r;
  const RowList rows{{pad("DMI", 15), pad("Kg/Day", 11), n3(21), B, B},
                     {pad("TDN", 15), pad("Kg/Day", 11), B, n3(14), B},
                     {pad("CP", 15), pad("g/Day", 11), B, n3(3100), n3(3600)}};
  // The iterator offset is signed, hence the cast from the unsigned count.
  r.rows.assign(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(count));
  r.description = {"Lactating cow", "650 kg", "32 kg milk"};
  r.model_tag = "NRC_DC_01";
  return r;
}

class SubForm2 : public test::KeepsRequirementModels<::testing::Test> {
 protected:
  void SetUp() override {
    KeepsRequirementModels::SetUp();
    // LMATREADY is set before the ration is built. TearDown destroys the pane before clearing it
    // again.
    LMATREADY = true;
    make_ration();
  }
  void TearDown() override {
    pane_.reset();
    LMATREADY = false;
    KeepsRequirementModels::TearDown();
  }
  // Each call builds a new pane, and assigning to pane_ destroys any earlier one. The grid is
  // sized to the pane and POSTINIT runs before show. Pending events are processed so the pane is
  // settled before the test acts.
  SUB_FORM2& open() {
    pane_ = std::make_unique<SUB_FORM2>(nullptr, frame_);
    pane_->resize(900, 300);
    pane_->grid()->setGeometry(pane_->rect());
    pane_->POSTINIT();
    pane_->show();
    QApplication::processEvents();
    return *pane_;
  }
  void model(RequirementModelKind kind, RequirementModelResult result) {
    // The stored lambda copies result, so each run returns the same rows, counts itself and checks
    // it was called with mode 1.
    requirement_models().set(kind, [this, result](WindowHandle, int mode) -> std::optional<RequirementModelResult> {
      ++model_runs;
      EXPECT_EQ(mode, 1);
      return result;
    });
  }
  // Reads a field by name at a 1-based recno from the pane's server, as text.
  std::string cell(int recno, const std::string& field) {
    ArrayServer& s = *pane_->server();
    return s.field_at(recno, s.FIELDPOS(field)).toString().toStdString();
  }

  RecordingFrame frame_;
  std::unique_ptr<SUB_FORM2> pane_;
  int model_runs = 0;
};

TEST_F(SubForm2, MergeTakesTheLimitsOfTypedRowsAfterAskingAndRefreshesThePane) {
  SUB_FORM2& pane = open();
  // Only the dairy model is installed, so the NRC item can reach no other model.
  model(RequirementModelKind::NRDAIRYCATLE01, dairy_rows(3));
  // A limit typed but not yet written back counts in the question.
  pane.server()->put_at(4, pane.server()->FIELDPOS("BMULIMIT"), QString::fromStdString(n3(2500)));
  // Scripted in order: first the model choice dialog, then the substitution question answered Yes.
  modal_script().then(choose_model({"CB_NRC_S2001"}), "model choice");
  recorder().expect("Substitute for available needs?", BoxAnswer::Yes);
  ASSERT_TRUE(pane.run_menu_item(menu_id::kNrcEstimate));
  EXPECT_EQ(model_runs, 1);
  const ActiveProblem& p = active_problem();
  // Taken from the model: DMI fixed at 21, the typed CP upper 2500 replaced by 3600, and the TDN
  // lower limit 14 shown at recno 3.
  EXPECT_EQ(p.AAKTBM[1][nc::BMFIX], n3(21));
  EXPECT_EQ(p.AAKTBM[3][nc::BMULIMIT], n3(3600));
  EXPECT_EQ(cell(4, "BMULIMIT"), n3(3600));
  EXPECT_EQ(cell(3, "BMLLIMIT"), n3(14));
  EXPECT_EQ(p.CREQMODEL, "NRC_DC_01");
  EXPECT_TRUE(frame_.nutrients);
  EXPECT_GE(frame_.menu_refreshes, 1);
  EXPECT_TRUE(pane.menu_item_enabled(menu_id::kAnimalDefinitions));
  EXPECT_TRUE(pane.menu_item_enabled(menu_id::kDmiSafetyMargins));
}

TEST_F(SubForm2, NoToTheQuestionLeavesModelValuesAndRowsAsTheyWere) {
  SUB_FORM2& pane = open();
  model(RequirementModelKind::NRDAIRYCATLE01, dairy_rows(3));
  const RowList before = active_problem().AAKTBM;
  modal_script().then(choose_model({"CB_NRC_S2001"}), "model choice");
  recorder().expect("Substitute for available needs?", BoxAnswer::No);
  // After the No answer, name through upper limit must match the saved copy, CREQMODEL stays empty
  // and DMI keeps its fixed 20.
  pane.NRCSIMULAT();
  ASSERT_EQ(active_problem().AAKTBM.size(), before.size());
  for (std::size_t i = 0; i < before.size(); ++i) {
    for (int c = nc::BMNAME; c <= nc::BMULIMIT; ++c) EXPECT_EQ(active_problem().AAKTBM[i][c], before[i][c]);
  }
  EXPECT_TRUE(active_problem().CREQMODEL.empty());
  EXPECT_EQ(cell(2, "BMFIX"), n3(20));
}

TEST_F(SubForm2, ReplaceShowsOnlyTheNewRows) {
  ActiveProblem& p = active_problem();
  // All four parallel tables are cut to DM and DMI before the pane opens, so the pane starts with
  // two rows.
  p.AAKTBM.resize(2);
  p.AAKTBMADI.resize(2);
  p.AAKTBMBIRIM.resize(2);
  p.AAKTMAT.resize(2);
  SUB_FORM2& pane = open();
  model(RequirementModelKind::NRDAIRYCATLE01, dairy_rows(1));
  modal_script().then(choose_model({"CB_NRC_S2001"}), "model choice");
  // This message needs no answer. The feeds are cleared, and only the model's single DMI row
  // remains in both the tables and the pane.
  recorder().expect("Add the feed ingredients again...");
  pane.NRCSIMULAT();
  EXPECT_EQ(p.AAKTBMADI, std::vector<std::string>{"DMI"});
  ASSERT_EQ(pane.rows().size(), 1u);  // no stale second row
  EXPECT_EQ(pane.server()->RECCOUNT(), 1);
  EXPECT_TRUE(p.AAKTYM.empty());
}

TEST_F(SubForm2, ModelChoiceKeepsOneBoxAndCancelRunsNothing) {
  SUB_FORM2& pane = open();
  model(RequirementModelKind::NR_BEEF_CATLE, dairy_rows(3));
  // Dairy then beef are ticked; only the beef model is installed and it runs once, with the
  // question in its "current needs" wording.
  modal_script().then(choose_model({"CB_NRC_S2001", "CB_NRC_B2001"}), "beef after dairy");
  recorder().expect("Substitute for current needs?", BoxAnswer::No);
  pane.NRCSIMULAT();
  EXPECT_EQ(model_runs, 1);
  // The same box ticked twice leads to no model run, so the count stays at 1.
  modal_script().then(choose_model({"CB_NRC89", "CB_NRC89"}), "ticked twice");
  pane.NRCSIMULAT();
  EXPECT_EQ(model_runs, 1);
}

TEST_F(SubForm2, EstimateItemsFollowTheRequirementSystemNotTheItem) {
  // With system 2, PBBM_REQ_CALC goes straight to the INRA model: no model choice is scripted and
  // the model runs once.
  make_ration(2);
  SUB_FORM2& pane = open();
  EXPECT_FALSE(pane.menu_item_enabled(menu_id::kNrcEstimate));
  EXPECT_TRUE(pane.menu_item_enabled(menu_id::kInraEstimate));
  RequirementModelResult inra;
  inra.rows = {{pad("UFL", 15), pad("UF/Day", 11), B, n3(18), B}};
  model(RequirementModelKind::INRA, inra);
  recorder().expect("Only animals of the same type and standard nutrient names are valid.", BoxAnswer::No);
  pane.PBBM_REQ_CALC();
  EXPECT_EQ(model_runs, 1);  // the INRA path, no model choice

  // Back to NRC: the same method shows the not-available message and then the model choice, and
  // those scripted steps are the check.
  make_ration(1);
  SUB_FORM2& nrc = open();
  recorder().expect("This nutrient requirement estimate is not available in this version yet.");
  modal_script().then(choose_model({"CB_NRC89"}), "model choice");
  nrc.PBBM_REQ_CALC();  // what the INRA item runs in an NRC problem
}

TEST_F(SubForm2, SafetyMarginThroughItsDialog) {
  SUB_FORM2& pane = open();
  // The shared dialog hook is saved and replaced by one answering 1 with margin 5, then restored
  // before the pane's own dialog is driven.
  const MarginDialog saved = dmi_margin_dialog();
  dmi_margin_dialog() = [](QWidget*) { return MarginAnswer{1, "      5.00"}; };
  ASSERT_TRUE(pane.run_menu_item(menu_id::kDmiSafetyMargins));
  // With DMI fixed at 20 and a 5 margin: upper is 20 × 1.05 = 21, lower is 20 / 1.05 ≈ 19.048, the
  // fixed value is cleared and the cursor stays on DMI.
  EXPECT_EQ(cell(2, "BMULIMIT"), n3(21));
  EXPECT_EQ(cell(2, "BMLLIMIT"), n3(19.048));
  EXPECT_EQ(cell(2, "BMFIX"), B);
  EXPECT_EQ(pane.grid()->current_recno(), 2);
  EXPECT_TRUE(frame_.nutrients);
  dmi_margin_dialog() = saved;
  // The pane's own dialog: a typed margin comes back normalised.
  modal_script().then(
      [](QDialog& d) {
        d.findChild<QComboBox*>("CB_EMNIPAY")->setEditText("10");
        d.findChild<QPushButton*>("PB_TAMAM")->click();
      },
      "margin dialog");
  const MarginAnswer answer = margin_dialog(nullptr);
  EXPECT_EQ(answer.RESULT, 1);
  EXPECT_EQ(problem_text::val(answer.EVALUE), 10.0);
}

TEST_F(SubForm2, DmRowOfARationRefusesLimits) {
  // The DM row (recno 1) shows its note and refuses an edit of the lower limit.
  SUB_FORM2& pane = open();
  recorder().expect("%DM in the ration; For calculation of air dry quantities.");
  ASSERT_TRUE(pane.grid()->go_to(1, pane.grid()->column_position("BMLLIMIT")));
  EXPECT_FALSE(pane.grid()->start_edit());
}

TEST_F(SubForm2, ContributionViewerNeedsASolutionAndARealLimit) {
  SUB_FORM2& pane = open();
  // On TDN with no solution count, the viewer only reports that there is no solution. After
  // NCOZSAY is set, the DM row is refused as not a limitation.
  pane.grid()->go_to(3, 1);
  recorder().expect("No solution yet!");
  pane.HYMADKATILIYOR();
  active_problem().NCOZSAY = 1;
  pane.grid()->go_to(1, 1);
  recorder().expect("DM is not a solution limitation!");
  pane.HYMADKATILIYOR();
}

TEST_F(SubForm2, AnimalDescriptionAndAdjustmentDataLists) {
  ActiveProblem& p = active_problem();
  p.AAKTADESC = {"Lactating cow", "650 kg", "32 kg milk"};
  SUB_FORM2& pane = open();
  std::vector<std::vector<std::string>> shown;
  modal_script().then([&](QDialog& d) {
    auto& list = dynamic_cast<ListViewDialog&>(d);
    EXPECT_EQ(d.windowTitle(), "Animal Defination");
    EXPECT_EQ(list.column_captions(), (std::vector<std::string>{"No", "Defination"}));
    shown = list.shown_rows();
    list.ok_button()->click();
  });
  ASSERT_TRUE(pane.run_menu_item(menu_id::kAnimalDefinitions));
  ASSERT_EQ(shown.size(), 3u);
  // Each line is shown with its 1-based number in a two-wide field.
  EXPECT_EQ(shown[2], (std::vector<std::string>{" 3", "32 kg milk"}));

  // Before a solve the adjustment data shows nothing at all.
  pane.RSVERILER();
  p.NCOZSAY = 1;
  p.CREQMODEL = "NRC_BC_01";
  // Solution values DMI 20.3 and TDN 14.5 give one row, 14.5 / 20.3 × 100 ≈ 71.43.
  pane.server()->put_at(2, pane.server()->FIELDPOS("BMACOZUM"), QString::fromStdString(n3(20.3)));
  pane.server()->put_at(3, pane.server()->FIELDPOS("BMACOZUM"), QString::fromStdString(n3(14.5)));
  modal_script().then([&](QDialog& d) {
    auto& list = dynamic_cast<ListViewDialog&>(d);
    EXPECT_EQ(d.windowTitle(), "Nutrient Requirements Adjustment Data");
    shown = list.shown_rows();
    list.ok_button()->click();
  });
  pane.RSVERILER();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], (std::vector<std::string>{" 1", "Ration TDN Rate (% DMI)", "      71.43"}));
}

TEST(SolutionViewers, FeedContentOfACompoundFeedAndOfARation) {
  ActiveProblem& p = active_problem();
  p.reset();
  // "K" marks a compound feed. The WEIGHT nutrient is dropped, CP 11 at DM 88 shows 11 × 100 / 88
  // = 12.5 in DM, and the DM row shows 88 in both columns.
  p.AAKTPARM = {"K"};
  p.AAKTYMADI = {"Arpa"};
  p.AAKTBMADI = {"WEIGHT", "DM", "CP"};
  p.AAKTBMBIRIM = {"Kg/Kg", "%", "%"};
  p.AAKTMAT = {{n3(1)}, {n3(88)}, {n3(11)}};
  BM_MUHT_GOR_WIN k(nullptr, "Arpa");
  EXPECT_EQ(k.windowTitle(), "Nutrient Content of Selected Feed Ingredient");
  EXPECT_EQ(k.column_captions(), (std::vector<std::string>{"No", "Nutrient Name", "Unit", "Air Dry", "In DM"}));
  const auto rows = k.shown_rows();
  ASSERT_EQ(rows.size(), 2u);  // no WEIGHT row
  EXPECT_EQ(rows[1][4], "    12.5000");
  EXPECT_EQ(rows[0][3], n3(88));
  EXPECT_EQ(rows[0][4], "    88.0000");

  // "G" marks a ration. The DMI row is dropped and a per-day unit is shown per Kg.
  p.AAKTPARM = {"G"};
  p.AAKTBMADI = {"DMI", "DM", "NE_L"};
  p.AAKTBMBIRIM = {"Kg/Day", "%", "Mcal/Day"};
  p.AAKTMAT = {{n3(1)}, {B}, {n3(1.6)}};
  BM_MUHT_GOR_WIN g(nullptr, "Arpa");
  const auto ration = g.shown_rows();
  ASSERT_EQ(ration.size(), 2u);  // no DMI row
  EXPECT_EQ(ration[1][2], "Mcal/Kg    ");
  EXPECT_EQ(ration[1][3], "     0.0000");  // DM empty: nothing to convert
}

TEST(SolutionViewers, ContributionSharesOfTheSolutionFeeds) {
  ActiveProblem& p = active_problem();
  p.reset();
  p.AAKTPARM = {"K"};
  p.AAKTYMADI = {"Arpa", "Mısır", "Soya"};
  // Arpa at 60 and Soya at *40 are in the solution, while Mısır, left blank, is not. CP
  // contributions 60 × 10 = 600 and 40 × 40 = 1600 of 2200 give 27.27 and 72.73 percent.
  p.AAKTYM = {{"Arpa", B, B, B, B, n3(60)}, {"Mısır", B, B, B, B, B}, {"Soya", B, B, B, B, "    *40.000"}};
  p.AAKTBMADI = {"CP"};
  p.AAKTMAT = {{n3(10), n3(9), n3(40)}};
  HYM_KATILIYOR_WIN w(nullptr, {"CP", "    *22.000"});
  EXPECT_EQ(w.column_captions()[2], "Solution, %");
  const auto rows = w.shown_rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{" 1", "Arpa", n3(60), "   27.27"}));
  EXPECT_EQ(rows[1][0], " 3");  // the feed's own row number: a gap where Mısır is not in the solution
  EXPECT_EQ(rows[1][3], "   72.73");
  // A limit with no figure after its star yields no rows and no captions.
  HYM_KATILIYOR_WIN empty(nullptr, {"CP", "  *  "});
  EXPECT_TRUE(empty.shown_rows().empty());
  EXPECT_TRUE(empty.column_captions().empty());
}

// On opening each column is as wide as its widest text or, where that is narrower, its caption: a long
// description line or nutrient name is not cut, a caption wider than its figures is shown whole.
TEST(SolutionViewers, ColumnsFitTheirTextsAndCaptionsWhenTheListOpens) {
  ActiveProblem& p = active_problem();
  p.reset();
  // 90 characters, far wider than the column would need for the other description line.
  const std::string long_line(90, 'W');
  const QString long_name = QStringLiteral("A nutrient name far longer than its twenty-five characters");
  p.AAKTADESC = {"Lactating cow", long_line};
  ADESC_SHOWWIN animal(nullptr);
  RS_VERIGOR adjustment(nullptr, {{long_name.toStdString(), n3(1)}});
  // One dialog, the column checked and the text that column must fit.
  struct Case {
    ListViewDialog* dialog;
    int column;
    QString widest;
  };
  for (const Case& c : {Case{&animal, 1, QString::fromStdString(long_line)}, Case{&adjustment, 1, long_name},
                        Case{&adjustment, 0, QStringLiteral("No")}}) {
    // The widths are set when the list opens, so each dialog is shown before its widths are read.
    c.dialog->show();
    QTreeWidget& list = *c.dialog->list();
    const int width = list.columnWidth(c.column);
    SCOPED_TRACE(c.widest.toStdString());
    EXPECT_GE(width, list.fontMetrics().horizontalAdvance(c.widest));
    EXPECT_GE(width, list.header()->sectionSizeHint(c.column));
    c.dialog->close();
  }
}

}  // namespace
}  // namespace zelk
