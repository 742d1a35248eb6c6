/*
 * Tests the nutrient data entry window, opened from the shell menu either over the fixture's
 * compound feed or over the small ration that load_ration writes into the shared active problem.
 * Each test prepares the problem, calls NutrientWindow::open, then drives the grid, buttons and
 * menu items and checks the grid server's cells, the active problem and the message boxes the
 * recorder was told to expect. Edits stay in the window until the shell's WHOCHANGES or a close
 * hands them back, so several tests compare the problem before and after that step. Estimate tests
 * swap a requirement model for a stub and restore it afterwards.
 */
#include "formulation/ui/bbm_gir_win.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <filesystem>
#include <memory>

#include "shell_api/ui/window_openers.h"
#include "shell_api/shell_state.h"
#include "core/folders.h"
#include "core/library/feed_library_create.h"
#include "core/library/feed_library_layouts.h"
#include "core/library/starter_data.h"
#include "core/number_cells.h"
#include "core/problem/problem_text.h"
#include "core/cell_clip.h"
#include "formulation/context_menus.h"
#include "formulation/grid_globals.h"
#include "formulation/picker_adds.h"
#include "formulation/picker_library.h"
#include "models/inra/inra_handover.h"
#include "formulation/ui/grid_typing.h"
#include "formulation/ui/pane_fixtures.h"
#include "formulation/ui/solution_viewers.h"
#include "models/requirement_models.h"
#include "formulation/ui/split_screen_wind.h"
#include "formulation/ui/window_fixture.h"
#include "platform/dbf/dbf_table.h"
#include "platform/gui/grid/grid_model.h"
#include "settings/ui/icon_push_button.h"
#include "solver/ky_test_problem.h"
#include "support/gui_modal_script.h"
#include "support/gui_recording_shell_host.h"
#include "support/inra_feeds.h"
#include "support/recording_channel.h"
#include "support/row_name.h"

namespace zelk {
namespace {

namespace nc = nutrient_col;
using test::recorder;
// The blank cell text, used wherever a cell must be or stay empty.
const std::string B = kBlankCell;

using test::cell_at;
using test::edit_cell;
using test::reset_window_state;

// A small ration: DMI, DM, WATER and CP over one feed.
void load_ration(int system) {
  // Rebuilds the active problem from a reset: the header's first field is "G", and its last field
  // and NREQSYSTEM both carry the requirement system. There is one feed and four nutrient rows.
  // Their names and units are copied into the rows' own columns, and clear_flags runs only after
  // every field is set.
  ActiveProblem& p = active_problem();
  p.reset();
  p.AAKTPARM = {"G", "1", "TL", "Kg", B, B, "1", std::to_string(system)};
  p.NREQSYSTEM = system;
  // One feed row, blank at feed width except for its name in the first cell.
  p.AAKTYM = {CellRow(feed_col::g::kWidth, B)};
  p.AAKTYM[0][0] = "Yonca";
  p.AAKTYMADI = {"Yonca"};
  p.AAKTYMSTOK = {true};
  p.AAKTYMMAN = {B};
  const CellRow blank(nc::g::kWidth, B);
  // Four blank nutrient rows, filled by name and unit in the loop below; the order DMI, DM, WATER,
  // CP gives grid rows 1 to 4.
  p.AAKTBM = {blank, blank, blank, blank};
  p.AAKTBMADI = {"DMI", "DM", "WATER", "CP"};
  p.AAKTBMBIRIM = {"Kg/Day", "%", "%", "%"};
  for (std::size_t i = 0; i < 4; ++i) {
    p.AAKTBM[i][nc::BMNAME] = p.AAKTBMADI[i];
    p.AAKTBM[i][nc::BMUNIT] = p.AAKTBMBIRIM[i];
  }
  // Only DMI gets a value; the ration tests rely on this row having one.
  p.AAKTBM[0][nc::BMFIX] = "     20.000";
  // One matrix row per nutrient and one column for the single feed: DMI 1, DM 90, WATER 10, CP 18.
  p.AAKTMAT = {{"     1.0000"}, {"    90.0000"}, {"    10.0000"}, {"    18.0000"}};
  p.clear_flags();
}

// The window's commands are registered on every open, before the menu entry is triggered. So a
// test changes the problem first and opens afterwards.
class NutrientWindow : public test::MenuWindowTest<BBM_GIR_WIN> {
 protected:
  BBM_GIR_WIN& open() {
    register_nutrient_window_commands();
    return open_from_menu("BM_GIRIS");
  }
};

// With no load_ration the fixture's compound feed is shown: 13 columns, and only the solve button
// is enabled.
TEST_F(NutrientWindow, CompoundFeedOpensFromTheMenuWithItsEnablingTable) {
  BBM_GIR_WIN& w = open();
  EXPECT_EQ(w.windowTitle(), "Nutrient Data Entry");
  BBrowser& grid = *w.pane()->grid();
  EXPECT_EQ(grid.column_count(), 13);
  EXPECT_EQ(grid.column_at(6)->kind, GridColumn::Kind::Icon);
  EXPECT_TRUE(w.PBCOZUM_BUTTON->isEnabled());
  EXPECT_FALSE(w.PBYMKATILIM->isEnabled());
  EXPECT_FALSE(w.PBBM_REQ_CALC->isEnabled());
  EXPECT_FALSE(w.PBHTANIM->isEnabled());
  EXPECT_EQ(w.SLE_MCOZUM_MAL, nullptr);
  EXPECT_EQ(w.SLE_MCOZ_FARKI, nullptr);
  // The streamed id names the failing item when one of these menu items is enabled.
  for (int id : {28853, 28855, 28856, 28858, 28859, 28860}) EXPECT_FALSE(w.pane()->menu_item_enabled(id)) << id;
  EXPECT_EQ(w.PBDURUM_BUTTON->toolTip(), "No solution made");
}

// name becomes the test's suffix through RowName; nrc_item and inra_item are the expected states
// of the two system-specific menu items.
struct RationCase {
  const char* name;
  int system;
  bool nrc_item;
  bool inra_item;
};

class NutrientWindowRation : public NutrientWindow, public ::testing::WithParamInterface<RationCase> {};

// A ration adds one grid column over the compound feed's 13, while each server row holds 13 cells.
TEST_P(NutrientWindowRation, ShowsFourteenColumnsAndOffersItsOwnSystemsEstimate) {
  load_ration(GetParam().system);
  BBM_GIR_WIN& w = open();
  EXPECT_EQ(w.pane()->grid()->column_count(), 14);
  EXPECT_EQ(w.pane()->rows()[0].size(), 13u);
  EXPECT_TRUE(w.PBBM_REQ_CALC->isEnabled());
  EXPECT_FALSE(w.PBHTANIM->isEnabled());  // no animal description yet
  EXPECT_NE(w.SLE_MCOZUM_MAL, nullptr);
  EXPECT_TRUE(w.pane()->menu_item_enabled(28853));  // the DMI row has a value
  EXPECT_EQ(w.pane()->menu_item_enabled(28855), GetParam().nrc_item);
  EXPECT_EQ(w.pane()->menu_item_enabled(28856), GetParam().inra_item);
}

INSTANTIATE_TEST_SUITE_P(Systems, NutrientWindowRation,
                         ::testing::Values(RationCase{"nrc", 1, true, false}, RationCase{"inra", 2, false, true}),
                         test::RowName());

// Grid rows are 1-based, so rows 2 and 3 are DM and WATER of load_ration. Each refuses to start a
// lower-limit edit and shows its expected box instead.
TEST_F(NutrientWindow, ReservedRowsOfARationRefuseTypedLimits) {
  load_ration(1);
  BBM_GIR_WIN& w = open();
  BBrowser& grid = *w.pane()->grid();
  recorder().expect("DM in the ration; For calculation of air dry quantities.");
  ASSERT_TRUE(grid.go_to(2, grid.column_position("BMLLIMIT")));
  EXPECT_FALSE(grid.start_edit());
  recorder().expect("WATER in the ration; for control purposes.\r\nDo not give any limits!");
  ASSERT_TRUE(grid.go_to(3, grid.column_position("BMLLIMIT")));
  EXPECT_FALSE(grid.start_edit());
  // 12,345 at the ration's three decimals, the nutrient's own 2 decimals cut first.
  AAKTBMDESC = {{1, "CP", 2}};
  w.pane()->GETAOFDECS();
  edit_cell(grid, 4, "BMLLIMIT", "12,345");
  EXPECT_EQ(cell_at(*w.pane()->server(), 4, "BMLLIMIT"), "     12.340");
  // The Delete key still blanks a reserved row's cell.
  p().AAKTBM[2][nc::BMULIMIT] = "      5.000";
  // Grid row 1 is DMI, whose BMFIX of 20 came from load_ration.
  ASSERT_TRUE(grid.go_to(1, grid.column_position("BMFIX")));
  w.pane()->FDELETE();
  EXPECT_EQ(cell_at(*w.pane()->server(), 1, "BMFIX"), B);
}

// Limits on row 3 of the compound feed: once the upper limit is 3, lower limits of 5 and 7 are
// both refused. The fixed value of 7 is kept at four decimals.
TEST_F(NutrientWindow, CompoundFeedLimitsKeepFourDecimalsAndNeverCross) {
  BBM_GIR_WIN& w = open();
  BBrowser& grid = *w.pane()->grid();
  edit_cell(grid, 3, "BMULIMIT", "3");
  edit_cell(grid, 3, "BMLLIMIT", "5");  // above the upper limit: a tone, the cell stays blank
  EXPECT_EQ(cell_at(*w.pane()->server(), 3, "BMLLIMIT"), B);
  edit_cell(grid, 3, "BMLLIMIT", "7");
  EXPECT_EQ(cell_at(*w.pane()->server(), 3, "BMLLIMIT"), B);
  edit_cell(grid, 3, "BMFIX", "7");
  EXPECT_EQ(cell_at(*w.pane()->server(), 3, "BMFIX"), "     7.0000");
}

// Yes to the question leads to the reserved-row box for DMI, and all four nutrients remain.
TEST_F(NutrientWindow, DeletingAReservedRowIsRefusedAfterTheQuestion) {
  load_ration(1);
  BBM_GIR_WIN& w = open();
  w.pane()->grid()->go_to(1, 1);
  recorder().expect("The selected nutrient is being deleted!", BoxAnswer::Yes);
  recorder().expect("DMI reserved variable. Do not try to delete!");
  w.PBSIL->click();
  EXPECT_EQ(p().AAKTBMADI.size(), 4u);
  // Answered No: nothing further is said.
  recorder().expect("The selected nutrient is being deleted!", BoxAnswer::No);
  w.PBSIL->click();
}

// GIRDEG reports edits not yet handed back. After WHOCHANGES the value arrives at four decimals,
// LBMCHG is set, GIRDEG is false and the host still holds this window as its data window.
TEST_F(NutrientWindow, ShellSaveHandsTheEditsBackAndLeavesTheWindowOpen) {
  const std::string before = p().AAKTBM[2][nc::BMLLIMIT];
  BBM_GIR_WIN& w = open();
  edit_cell(*w.pane()->grid(), 3, "BMLLIMIT", "1,1");
  EXPECT_TRUE(w.GIRDEG());
  EXPECT_EQ(p().AAKTBM[2][nc::BMLLIMIT], before);  // not before the hand-back
  host_.WHOCHANGES();
  EXPECT_EQ(p().AAKTBM[2][nc::BMLLIMIT], "     1.1000");
  EXPECT_TRUE(p().LBMCHG);
  EXPECT_FALSE(w.GIRDEG());
  EXPECT_EQ(host_.GETDATAWINDOW("BBM_GIR_WIN"), &w);
}

// With no edit, close neither touches the rows nor sets LBMCHG, and it clears a clipboard value
// put there before.
TEST_F(NutrientWindow, ClosingUnchangedWritesNothingAndEmptiesTheClipboard) {
  const RowList before = p().AAKTBM;
  BBM_GIR_WIN& w = open();
  UCELLCLIP = CellClipValue::text("     16.000");
  w.close();
  EXPECT_FALSE(p().LBMCHG);
  EXPECT_EQ(p().AAKTBM, before);
  EXPECT_TRUE(UCELLCLIP.empty());
}

// Only looking at a ration, running its estimate and answering No changes nothing: the window's flush
// of a cell edit that was never open must not count as a change, or Exit asks to save unchanged data.
TEST_F(NutrientWindow, DeclinedEstimateLeavesNothingToSave) {
  load_ration(1);
  // This fixture does not keep the models, so the copy is restored by hand after close.
  const RequirementModels saved = requirement_models();
  int runs = 0;
  // The stub counts its runs and returns one DMI row with a model tag, so the test can check that
  // exactly one estimate ran.
  requirement_models().set(RequirementModelKind::NRDAIRYCATLE01, [&runs](WindowHandle, int) {
    ++runs;
    RequirementModelResult r;
    r.rows = {{"DMI            ", "Kg/Day     ", "     21.000", B, B}};
    r.model_tag = "NRC_DC_01";
    return std::optional<RequirementModelResult>(r);
  });
  const RowList before = p().AAKTBM;
  BBM_GIR_WIN& w = open();
  // The model-choice dialog that the estimate button opens gets the NRC 2001 box ticked and is
  // confirmed.
  test::modal_script().then(
      [](QDialog& d) {
        auto& dialog = dynamic_cast<NRCSIMSECIM_DLG&>(d);
        dialog.findChild<QCheckBox*>("CB_NRC_S2001")->click();
        dialog.PBTAMAM->click();
      },
      "model choice");
  recorder().expect("Substitute with available nutrient needs?", BoxAnswer::No);
  w.PBBM_REQ_CALC->click();
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(w.GIRDEG());
  w.close();
  requirement_models() = saved;
  // Only the columns BMNAME through BMULIMIT are compared, row by row.
  for (std::size_t i = 0; i < before.size(); ++i) {
    for (int c = nc::BMNAME; c <= nc::BMULIMIT; ++c) EXPECT_EQ(p().AAKTBM[i][c], before[i][c]);
  }
  EXPECT_FALSE(p().any_changed());
}

// Each model's hand-over question in this window's own words and caption.
struct EntryQuestionCase {
  // name is the test suffix, system the value given to load_ration and model the stubbed
  // requirement model.
  const char* name;
  int system;
  RequirementModelKind model;
  const char* box;  // the model-choice tick, none for INRA
  const char* caption;
  const char* text;
};

// KeepsRequirementModels takes over restoring the models that each case replaces.
class NutrientWindowQuestion : public test::KeepsRequirementModels<NutrientWindow>,
                               public ::testing::WithParamInterface<EntryQuestionCase> {};

TEST_P(NutrientWindowQuestion, AsksInTheEntryWindowsWords) {
  const EntryQuestionCase& c = GetParam();
  load_ration(c.system);
  requirement_models().set(c.model, [](WindowHandle, int) {
    RequirementModelResult r;
    r.rows = {{"DMI            ", "Kg/Day     ", "     21.000", B, B}};
    return std::optional<RequirementModelResult>(r);
  });
  BBM_GIR_WIN& w = open();
  // INRA shows no model-choice dialog, so its case scripts no dialog step.
  if (c.box != nullptr) test::modal_script().then(test::choose_model({c.box}), "model choice");
  recorder().expect(c.text, BoxAnswer::No);
  w.PBBM_REQ_CALC->click();
  // Exactly one box is allowed, the question itself; its caption differs by model ("Warning.." for
  // NRC 2001, "Warning..." for the rest).
  ASSERT_EQ(recorder().boxes().size(), 1u);
  EXPECT_EQ(recorder().boxes()[0].caption, c.caption);
  EXPECT_EQ(recorder().boxes()[0].text, c.text);
  w.close();
}

constexpr const char* kEntryNote = "\n\nNOTE: Only animals of the same type and standard nutrient names are valid.";
// These strings are defined above the instantiation in the same file, so they are built before it
// takes their c_str pointers and outlive every case.
const std::string kNrc89Text = std::string("You have conducted new cattle Nutrient requirement estimation "
                                           "calculations...\nSubstitute for current needs?") + kEntryNote;
const std::string kNrc01Text = std::string("You have conducted new cattle Nutrient requirement estimation "
                                           "calculations...\nSubstitute with available nutrient needs?") + kEntryNote;
const std::string kBeefText = std::string("You have conducted new cattle Nutrient requirement estimation "
                                          "calculations...\nSubstitute with available needs?") + kEntryNote;
const std::string kInraText = std::string("You have conducted Ruminant Nutrient requirement estimation "
                                          "calculations...\nSubstitute for available needs?") + kEntryNote;

INSTANTIATE_TEST_SUITE_P(
    Models, NutrientWindowQuestion,
    ::testing::Values(
        EntryQuestionCase{"nrc1989", 1, RequirementModelKind::NUTREQESTIMATE, "CB_NRC89", "Warning...",
                          kNrc89Text.c_str()},
        EntryQuestionCase{"nrc2001", 1, RequirementModelKind::NRDAIRYCATLE01, "CB_NRC_S2001", "Warning..",
                          kNrc01Text.c_str()},
        EntryQuestionCase{"beef", 1, RequirementModelKind::NR_BEEF_CATLE, "CB_NRC_B2001", "Warning...",
                          kBeefText.c_str()},
        EntryQuestionCase{"inra", 2, RequirementModelKind::INRA, nullptr, "Warning...", kInraText.c_str()}),
    test::RowName());

// The animal description a hand-over brings is offered at once by the "&Anim. Def. " button and its
// menu item, whether the model's rows were merged into the ration's or replaced them; an estimate
// without description lines offers nothing, also after one that brought some (it clears them, and both
// once stayed enabled over an empty list).
struct DescribedCase {
  // nutrient_rows set to 4 makes the hand-over merge and ask a question. Set to 2, it leaves DMI
  // and DM and the hand-over replaces them with a note.
  const char* name;
  int system;
  RequirementModelKind model;
  const char* box;            // the model-choice tick, none for INRA
  std::size_t nutrient_rows;  // of the ration before the estimate: more than two merge, else replace
  const char* answered;       // the box the hand-over shows (the merge question or the replace note)
  bool described;             // the model hands description lines
  bool then_undescribed;      // a second hand-over follows whose model hands none (merged rows: same box)
};

class NutrientWindowDescribed : public test::KeepsRequirementModels<NutrientWindow>,
                                public ::testing::WithParamInterface<DescribedCase> {};

TEST_P(NutrientWindowDescribed, AnimalDefinitionsAreOfferedRightAfterTheHandOver) {
  const DescribedCase& c = GetParam();
  load_ration(c.system);
  ActiveProblem& q = p();
  // All four parallel lists are cut to the same length so the ration stays consistent.
  q.AAKTBM.resize(c.nutrient_rows);
  q.AAKTBMADI.resize(c.nutrient_rows);
  q.AAKTBMBIRIM.resize(c.nutrient_rows);
  q.AAKTMAT.resize(c.nutrient_rows);
  // The flag is shared between the test and the stub, so setting it to false later makes the
  // second estimate hand no description lines.
  const auto described = std::make_shared<bool>(c.described);
  requirement_models().set(c.model, [described](WindowHandle, int) {
    RequirementModelResult r;
    // Two rows, DMI with a fixed value and CP with a lower limit; the first handed row must become
    // the ration's first nutrient.
    r.rows = {{"DMI            ", "Kg/Day     ", "     21.000", B, B},
              {"CP             ", "%          ", B, "     16.000", B}};
    if (*described) r.description = {"Lactating cow", "Live weight: 650 kg"};
    return std::optional<RequirementModelResult>(r);
  });
  BBM_GIR_WIN& w = open();
  ASSERT_FALSE(w.PBHTANIM->isEnabled());
  ASSERT_FALSE(w.pane()->menu_item_enabled(menu_id::kAnimalDefinitions));
  if (c.box != nullptr) test::modal_script().then(test::choose_model({c.box}), "model choice");
  recorder().expect(c.answered, BoxAnswer::Yes);
  w.PBBM_REQ_CALC->click();
  ASSERT_EQ(q.AAKTBMADI.front(), "DMI") << "the rows were not handed over";
  EXPECT_EQ(w.PBHTANIM->isEnabled(), c.described);
  EXPECT_EQ(w.pane()->menu_item_enabled(menu_id::kAnimalDefinitions), c.described);
  if (c.then_undescribed) {
    *described = false;
    if (c.box != nullptr) test::modal_script().then(test::choose_model({c.box}), "model choice");
    recorder().expect(c.answered, BoxAnswer::Yes);
    w.PBBM_REQ_CALC->click();
    // An estimate without description lines leaves AAKTADESC empty even after one that filled it.
    ASSERT_TRUE(q.AAKTADESC.empty()) << "the second hand-over was not taken";
    EXPECT_FALSE(w.PBHTANIM->isEnabled());
    EXPECT_FALSE(w.pane()->menu_item_enabled(menu_id::kAnimalDefinitions));
    return;
  }
  // Cases without description have nothing more to show.
  if (!c.described) return;
  // The button shows the lines just handed over.
  std::vector<std::vector<std::string>> shown;
  // The description window's rows are captured before it is accepted; the last cell of the first
  // row holds the first handed line.
  test::modal_script().then(
      [&shown](QDialog& d) {
        shown = dynamic_cast<ADESC_SHOWWIN&>(d).shown_rows();
        d.accept();
      },
      "animal description");
  w.PBHTANIM->click();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_NE(shown[0].back().find("Lactating cow"), std::string::npos);
  w.close();
}

INSTANTIATE_TEST_SUITE_P(
    HandOvers, NutrientWindowDescribed,
    ::testing::Values(DescribedCase{"Nrc2001Merged", 1, RequirementModelKind::NRDAIRYCATLE01, "CB_NRC_S2001", 4,
                                    "You have conducted new cattle", true, false},
                      DescribedCase{"InraReplaced", 2, RequirementModelKind::INRA, nullptr, 2,
                                    "Add the feed ingredients again...", true, false},
                      DescribedCase{"InraMergedWithoutDescription", 2, RequirementModelKind::INRA, nullptr, 4,
                                    "You have conducted Ruminant", false, false},
                      DescribedCase{"Nrc2001DescribedThenUndescribed", 1, RequirementModelKind::NRDAIRYCATLE01,
                                    "CB_NRC_S2001", 4, "You have conducted new cattle", true, true}),
    test::RowName());

// The INRA library as a new user has it: the starter definitions and the library's own columns, with
// three feeds typed in.
void write_starter_inra_library() {
  std::filesystem::create_directories(CISLPATH);
  const FeedLibraryInfo& info = feed_library_info(FeedLibrary::Inra2018);
  ASSERT_FALSE(DbfTable::create(CISLPATH + "/" + info.definition_file, nutrient_definition_fields()));
  fill_starter_data(CISLPATH);
  ASSERT_TRUE(RMAT_CREATE_IN(WindowHandle{}));
  EXPECT_EQ(test::append_inra_feeds(), "");
}

// A new INRA ration built on a model's requirements takes its feeds from the starter library without a
// matching question, keeps every requirement row and solves.
TEST_F(NutrientWindow, NewInraRationTakesStarterFeedsWithoutAMatchQuestion) {
  write_starter_inra_library();
  ActiveProblem& q = p();
  q.reset();
  // A new ration header ('G') for system 2, the INRA requirements.
  q.AAKTPARM = new_problem_header('G', "", "", "", 2);
  q.NREQSYSTEM = 2;
  const RequirementModels saved = requirement_models();
  inra::DairyCowInputs cow;
  cow.live_weight = 650, cow.milk_yield = 30, cow.lactation_week = 10;
  // The real INRA computation for a cow of 650 kg with 30 of milk in lactation week 10 is used as
  // the stub's answer. It is captured by reference and restored below while still alive.
  const std::optional<RequirementModelResult> handed = inra::inra_row_result(cow);
  ASSERT_TRUE(handed.has_value());
  requirement_models().set(RequirementModelKind::INRA, [&handed](WindowHandle, int) { return handed; });
  BBM_GIR_WIN& w = open();
  w.PBBM_REQ_CALC->click();
  requirement_models() = saved;
  const std::vector<std::string> rows = q.AAKTBMADI;
  ASSERT_EQ(rows.size(), handed->rows.size());
  PickerLibrary library;
  ASSERT_TRUE(library.open(PickerLibraryKind::Inra));
  // Three library rows are picked, which gives the three feeds checked below.
  const AddOutcome added = add_picked_feeds(library, {2, 3, 4}, WindowHandle{});
  library.close();
  EXPECT_TRUE(added.completed) << "a matching question came (and was cancelled)";
  EXPECT_EQ(q.AAKTBMADI, rows);
  ASSERT_EQ(q.AAKTYMADI.size(), 3u);
  w.PBCOZUM_BUTTON->click();
  EXPECT_EQ(G_COZUM_DURUM, "E");
  // The message is streamed only on failure, so front() is reached only when a box exists.
  EXPECT_TRUE(recorder().boxes().empty()) << recorder().boxes().front().text;
  w.close();
}

// The nutrient window and the feeds-and-nutrients window solve the same problem alike.
TEST_F(NutrientWindow, SolveLeavesTheSameRowsAndCostsAsTheFeedsAndNutrientsWindow) {
  // The problem is solved here first, and the grid and the problem's rows, plus the cost, are
  // captured. After a state reset the same fixture is solved in SPLIT_SCREEN_WIND and compared.
  BBM_GIR_WIN& w = open();
  w.PBCOZUM_BUTTON->click();
  ASSERT_EQ(G_COZUM_DURUM, "E");
  EXPECT_EQ(w.PBDURUM_BUTTON->toolTip(), "Solution is optimum");
  EXPECT_TRUE(w.PBYMKATILIM->isEnabled());
  EXPECT_FALSE(w.GIRDEG());
  const RowList rows = p().AAKTBM;
  const double cost = p().NCOZMALIYET;
  ArrayServer& server = *w.pane()->server();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Grid rows are 1-based and problem rows 0-based, hence the +1.
    EXPECT_EQ(cell_at(server, static_cast<int>(i) + 1, "BMACOZUM"), rows[i][nc::BMACOZUM]) << i;
  }
  w.close();

  reset_window_state();
  test::load_compound_feed();
  test::make_solvable();
  // The rebuilt problem must be marked ready, or the other window would not solve.
  LMATREADY = true;
  SPLIT_SCREEN_WIND other(host_.widget());
  other.PBCOZUM();
  EXPECT_EQ(p().AAKTBM, rows);
  EXPECT_EQ(p().NCOZMALIYET, cost);
}

TEST_F(NutrientWindow, DryMatterColumnOfACompoundFeed) {
  // DM 88 in the solution: a level of 17.6 is 20 in dry matter, WEIGHT 1.
  ActiveProblem& pr = p();
  // DM is appended as the fourth nutrient (index 3), at the compound feed's nutrient width.
  pr.AAKTBM.push_back(CellRow(nc::k::kWidth, B));
  pr.AAKTBM.back()[nc::BMNAME] = "DM";
  pr.AAKTBMADI.push_back("DM");
  pr.AAKTBMBIRIM.push_back("%");
  // Every feed carries 88, so the mix's DM is 88 whatever the amounts, as checked below.
  pr.AAKTMAT.push_back(CellRow(pr.AAKTMAT[0].size(), "    88.0000"));
  BBM_GIR_WIN& w = open();
  w.PBCOZUM_BUTTON->click();
  ASSERT_EQ(G_COZUM_DURUM, "E");
  ArrayServer& server = *w.pane()->server();
  EXPECT_EQ(cell_at(server, 1, "BMKMYYUZ"), "     1.0000");  // WEIGHT
  const double dm = cell_value(pr.AAKTBM[3][nc::BMACOZUM]);
  ASSERT_NEAR(dm, 88.0, 1e-9);
  const double cp = cell_value(pr.AAKTBM[1][nc::BMACOZUM]);
  // The CP level is shown on a dry-matter basis: level / 88 x 100, rounded to 4 decimals in an
  // 11-wide cell; for example 17.6 becomes 20.
  EXPECT_EQ(cell_at(server, 2, "BMKMYYUZ"), problem_text::str_num(MROUND(cp / dm * 100.0, 4), 11, 4));
}

}  // namespace
}  // namespace zelk
