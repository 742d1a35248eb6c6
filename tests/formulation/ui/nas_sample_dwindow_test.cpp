// The NASEM 2021 ration evaluation window driven as a user drives it: opened from the menu, the animal
// dialog's pages and OK checks, a ration file opened and typed into, the basis switch, saving read back
// with python3-dbfread, damaged files refused.
#include "formulation/ui/nas_sample_dwindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QPrinter>
#include <QTabWidget>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <tuple>

#include "core/data/db_server_r.h"
#include "core/folders.h"
#include "core/library/feed_library_layouts.h"
#include "core/problem/problem_file.h"
#include "core/problem/problem_save.h"
#include "formulation/requirement_handover.h"
#include "core/problem/problem_text.h"
#include "formulation/nasem_library_fixture.h"
#include "formulation/nasem_ration.h"
#include "formulation/ui/grid_typing.h"
#include "formulation/ui/grid_subclasses.h"
#include "formulation/ui/nrdcatle_nasem2021.h"
#include "operations/operations_start.h"
#include "operations/ops_fixture.h"
#include "shell_api/shell_state.h"
#include "shell_api/ui/evaluation_report_viewer.h"
#include "solver/gr_test_problem.h"
#include "support/test_env.h"
#include "shell_api/ui/window_openers.h"
#include "support/dbfread.h"
#include "evaluation_window_checks.h"
#include "support/gui_modal_script.h"
#include "support/gui_recording_shell_host.h"
#include "support/recording_channel.h"
#include "support/row_name.h"

namespace zelk {
namespace {

namespace fs = std::filesystem;
using test::recorder;

// Returns the edit's text as std::string so EXPECT_EQ can compare it with plain literals and print
// both sides on failure.
std::string text(const QLineEdit* e) { return e->text().toStdString(); }

// Leaves an edit as the user does: the focus goes, its text is rewritten.
void type_and_leave(QLineEdit* edit, const char* typed) {
  edit->setText(QString::fromUtf8(typed));
  // In Qt, setText alone does not emit editingFinished, so the signal is sent by hand to run the
  // field's normalising handler as leaving the field would.
  emit edit->editingFinished();
}

// ---- The animal dialog ----

class NasemDialog : public test::OperationsTest {};

// With nothing touched, the opening values pass OK. The record mixes types: item 3 holds a bool,
// while items 12, 24 and 25 hold ".T."/".F." text.
TEST_F(NasemDialog, OpensWithTheLactatingCowsValues) {
  NRDCATLE_NASEM2021 d(nullptr);
  EXPECT_EQ(d.ODCCB_ANITYPE->currentText(), QStringLiteral("Lactating Cow"));
  EXPECT_EQ(d.ODCCB_ANIBREED->currentText(), QStringLiteral("Holstein"));
  EXPECT_EQ(text(d.ODCSLE_MWEIGHT), "700.00");
  EXPECT_EQ(text(d.ODCSLE_TEMP), "22.00");
  EXPECT_EQ(text(d.ODCSLE_CBWEIGHT), "44.10");
  EXPECT_EQ(text(d.ODCSLE_CRUDEOREAL_PROT2), "396.00");
  EXPECT_TRUE(d.ODCSLE_CRUDEOREAL_PROT2->isEnabled());
  EXPECT_TRUE(d.OCCRB_RPROTEIN->isChecked());
  EXPECT_TRUE(d.OCCRB_NGRAZING->isChecked());
  EXPECT_FALSE(d.ODCSLE_DFPMILKING->isEnabled());
  EXPECT_FALSE(d.ODCCB_TOPOGRAFY->isEnabled());
  EXPECT_EQ(d.ODCCB_TOPOGRAFY->currentText(), QStringLiteral("Mild"));
  EXPECT_EQ(d.ODCTCONTROL1->tabText(0), QStringLiteral("Animal Description/Management"));
  EXPECT_EQ(d.ODCTCONTROL1->tabText(1), QStringLiteral("Production"));
  d.PB_TAMAM();
  EXPECT_EQ(d.RESULT, 1);
  // std::get throws std::bad_variant_access when an item holds another type, so these checks also
  // pin each item's type.
  const nasem_eval::AnimalRecord r = d.record();
  ASSERT_EQ(r.size(), nasem_eval::kRecordSize);
  EXPECT_EQ(std::get<std::string>(r[0]), "Lactating Cow");
  EXPECT_EQ(std::get<bool>(r[3]), false);
  EXPECT_EQ(std::get<std::string>(r[12]), ".F.");
  EXPECT_EQ(std::get<std::string>(r[13]), "Mild");
  EXPECT_EQ(std::get<std::string>(r[24]), ".F.");
  EXPECT_EQ(std::get<std::string>(r[25]), ".T.");
}

TEST_F(NasemDialog, TypeChangeWritesTheTypesValues) {
  NRDCATLE_NASEM2021 d(nullptr);
  type_and_leave(d.ODCSLE_MWEIGHT, "650");
  // setCurrentIndex emits only currentIndexChanged. activated, which a user's choice sends, is
  // emitted by hand so the dialog's type handler runs.
  d.ODCCB_ANITYPE->setCurrentIndex(2);
  emit d.ODCCB_ANITYPE->activated(2);  // Heifer
  EXPECT_EQ(text(d.ODCSLE_DPREGNANT), "90.00");
  EXPECT_FALSE(d.ODCSLE_TEMP->isEnabled());
  d.ODCCB_ANITYPE->setCurrentIndex(0);
  emit d.ODCCB_ANITYPE->activated(0);  // Lactating Cow again: the type's values, not the opening ones
  // The 650 typed earlier is overwritten: choosing a type writes that type's values whatever the
  // fields held.
  EXPECT_EQ(text(d.ODCSLE_MWEIGHT), "700.00");
  EXPECT_EQ(text(d.ODCSLE_GRATE), "0.10");
  EXPECT_EQ(text(d.ODCSLE_BRES_RRATE), "0.00");
  // The type's values differ from the opening ones. The calf weight is blank rather than 44.10,
  // and some values come unpadded, such as "22" here against "22.00" at opening.
  EXPECT_EQ(text(d.ODCSLE_CBWEIGHT), "");
  EXPECT_TRUE(d.ODCSLE_CBWEIGHT->isEnabled());
  EXPECT_TRUE(d.ODCCB_CMCOMP_FBREED->isChecked());
  EXPECT_TRUE(d.OCCRB_CPROTEIN->isChecked());
  EXPECT_EQ(text(d.ODCSLE_TMILKED_PERDAY), "2");
  EXPECT_EQ(text(d.ODCSLE_TEMP), "22");
  EXPECT_FALSE(d.ODCSLE_CRUDEOREAL_PROT2->isEnabled());
  // "Other" changes nothing.
  d.ODCCB_ANITYPE->setCurrentIndex(4);
  emit d.ODCCB_ANITYPE->activated(4);
  EXPECT_EQ(text(d.ODCSLE_GRATE), "0.10");
}

// The expectations pin these rules: a comma reads as a point, two decimals are kept by cutting
// rather than rounding (3,256 gives 3.25, not 3.26), milkings per day keep one decimal, and an
// empty field stays empty.
TEST_F(NasemDialog, FieldsFilterAndNormaliseWhatIsTyped) {
  NRDCATLE_NASEM2021 d(nullptr);
  type_and_leave(d.ODCSLE_AGE, "7,5");
  EXPECT_EQ(text(d.ODCSLE_AGE), "7.50");
  type_and_leave(d.ODCSLE_MILKFAT, "3,256");
  EXPECT_EQ(text(d.ODCSLE_MILKFAT), "3.25");
  type_and_leave(d.ODCSLE_TMILKED_PERDAY, "3");
  EXPECT_EQ(text(d.ODCSLE_TMILKED_PERDAY), "3.0");
  // The body weight loses both the minus and the letter: "-6x00" leaves 600, shown as 600.00. The
  // temperature below keeps its sign.
  type_and_leave(d.ODCSLE_BWEIGHT, "-6x00");
  EXPECT_EQ(text(d.ODCSLE_BWEIGHT), "600.00");
  type_and_leave(d.ODCSLE_AGE, "");
  EXPECT_EQ(text(d.ODCSLE_AGE), "");
  // A calf may stand below freezing; trips are cut at the point.
  type_and_leave(d.ODCSLE_TEMP, "-5");
  EXPECT_EQ(text(d.ODCSLE_TEMP), "-5.00");
  // Choosing grazing enables the one-way trip and unticks not grazing. Choosing not grazing again
  // empties the trip field and disables it.
  d.OCCRB_GRAZING->click();
  EXPECT_TRUE(d.ODCSLE_OWTRIP->isEnabled());
  EXPECT_FALSE(d.OCCRB_NGRAZING->isChecked());
  type_and_leave(d.ODCSLE_OWTRIP, "2.5");
  EXPECT_EQ(text(d.ODCSLE_OWTRIP), "2");
  d.OCCRB_NGRAZING->click();
  EXPECT_EQ(text(d.ODCSLE_OWTRIP), "");
  EXPECT_FALSE(d.ODCSLE_OWTRIP->isEnabled());
}

TEST_F(NasemDialog, WeightsFromTheBreed) {
  NRDCATLE_NASEM2021 d(nullptr);
  d.ODCCB_CBW_MWPARITE->click();  // 700.00 on page 1
  // Shown here with one decimal, while a breed change below writes 42.80 with two.
  EXPECT_EQ(text(d.ODCSLE_CBWEIGHT), "43.9");
  d.ODCCB_MW_FBREED->click();     // Holstein
  EXPECT_EQ(text(d.ODCSLE_MWEIGHT), "682.00");
  d.ODCCB_ANIBREED->setCurrentIndex(3);
  // With both boxes ticked, a breed change rewrites the weights from the breed: 42.80 for the calf
  // weight at item 3, and 454.00 for the mature weight at item 4.
  emit d.ODCCB_ANIBREED->activated(3);
  EXPECT_EQ(text(d.ODCSLE_CBWEIGHT), "42.80");
  d.ODCCB_ANIBREED->setCurrentIndex(4);
  emit d.ODCCB_ANIBREED->activated(4);
  EXPECT_EQ(text(d.ODCSLE_MWEIGHT), "454.00");
  d.ODCCB_MW_FBREED->click();  // unticked: the weight stays
  d.ODCCB_ANIBREED->setCurrentIndex(0);
  emit d.ODCCB_ANIBREED->activated(0);
  EXPECT_EQ(text(d.ODCSLE_MWEIGHT), "454.00");
}

// OK stops in the first missing field of the type, on its page, without a message.
TEST_F(NasemDialog, OkStopsAtTheFirstMissingFieldOfTheType) {
  NRDCATLE_NASEM2021 d(nullptr);
  // The dialog is shown so that moving focus to a field takes effect and focusWidget reports where
  // OK stopped.
  d.show();
  d.ODCCB_ANITYPE->setCurrentIndex(3);
  emit d.ODCCB_ANITYPE->activated(3);  // Calf
  struct Step {
    QLineEdit* stop;
    int page;
    const char* fill;
  };
  const Step steps[] = {{d.ODCSLE_BWEIGHT, 0, "45"}, {d.ODCSLE_AGE, 0, "1"}, {d.ODCSLE_GRATE, 1, "0.5"}};
  // On each pass OK fails with RESULT 0, on the page and field of the first empty field the type
  // needs. Filling it makes the next one first, in the order body weight, age, growth rate.
  for (const Step& s : steps) {
    d.PB_TAMAM();
    EXPECT_EQ(d.RESULT, 0);
    EXPECT_EQ(d.ODCTCONTROL1->currentIndex(), s.page) << s.stop->objectName().toStdString();
    EXPECT_EQ(d.focusWidget(), s.stop) << s.stop->objectName().toStdString();
    type_and_leave(s.stop, s.fill);
  }
  d.PB_TAMAM();
  EXPECT_EQ(d.RESULT, 1);
  EXPECT_TRUE(recorder().boxes().empty());
}

// The model divides by the body weight: 0 is refused, for every type, with a message.
TEST_F(NasemDialog, ABodyWeightOfZeroIsRefused) {
  // Covers items 0 to 3 of the type list. Each type keeps its own defaults because a field is
  // filled only when the type left it empty.
  for (int type = 0; type < 4; ++type) {
    NRDCATLE_NASEM2021 d(nullptr);
    d.show();
    d.ODCCB_ANITYPE->setCurrentIndex(type);
    emit d.ODCCB_ANITYPE->activated(type);
    const std::pair<QLineEdit*, const char*> fills[] = {
        {d.ODCSLE_AGE, "2"}, {d.ODCSLE_GRATE, "0.5"}, {d.ODCSLE_CBWEIGHT, "42"}};
    for (const auto& [edit, value] : fills) {
      if (edit->text().isEmpty()) type_and_leave(edit, value);
    }
    type_and_leave(d.ODCSLE_BWEIGHT, "0");
    // The second page is shown first so the check below can see OK turn back to page 0, where the
    // weight is.
    d.ODCTCONTROL1->setCurrentIndex(1);
    // Cleared so that the box count below holds only this OK's message.
    recorder().clear();
    recorder().expect(kBodyWeightZeroText);
    d.PB_TAMAM();
    EXPECT_EQ(d.RESULT, 0) << type;
    ASSERT_EQ(recorder().boxes().size(), 1u) << type;
    EXPECT_EQ(recorder().boxes()[0].text, kBodyWeightZeroText);
    EXPECT_EQ(d.ODCTCONTROL1->currentIndex(), 0);
    EXPECT_EQ(d.focusWidget(), d.ODCSLE_BWEIGHT);
    // A fractional weight above zero passes.
    type_and_leave(d.ODCSLE_BWEIGHT, "0.5");
    d.PB_TAMAM();
    EXPECT_EQ(d.RESULT, 1) << type;
  }
}

TEST_F(NasemDialog, AGrazingCowNeedsADistance) {
  NRDCATLE_NASEM2021 d(nullptr);
  d.show();
  d.OCCRB_GRAZING->click();
  // A distance of 0 is refused like an empty one: OK goes back to page 0 and the distance field
  // even though the second page was showing.
  type_and_leave(d.ODCSLE_DFPMILKING, "0");
  type_and_leave(d.ODCSLE_OWTRIP, "2");
  d.ODCTCONTROL1->setCurrentIndex(1);
  d.PB_TAMAM();
  EXPECT_EQ(d.RESULT, 0);
  EXPECT_EQ(d.ODCTCONTROL1->currentIndex(), 0);
  EXPECT_EQ(d.focusWidget(), d.ODCSLE_DFPMILKING);
  type_and_leave(d.ODCSLE_DFPMILKING, "1,5");
  EXPECT_EQ(text(d.ODCSLE_DFPMILKING), "1.50");
  d.PB_TAMAM();
  EXPECT_EQ(d.RESULT, 1);
  // Record item 14 holds the distance as its normalised text.
  EXPECT_EQ(std::get<std::string>(d.record()[14]), "1.50");
}

// ---- The window ----

// A ration file of the test library's feeds with the opening lactating cow, on the dry-matter basis.
std::string write_ration_file(const std::string& name, const std::vector<SampleRationRow>& rows,
                              bool with_animal = true, bool dm_base = true) {
  // Writes into CDATAPATH. With an animal, the first record carries a default dialog's description
  // for the chosen basis and the second carries its record text; without one, both are left out.
  // The writer's result is expected to be false, the same convention these tests use for
  // DbfTable::create.
  fs::create_directories(CDATAPATH);
  const std::string path = CDATAPATH + "/" + name;
  std::optional<std::string> first, second;
  if (with_animal) {
    NRDCATLE_NASEM2021 d(nullptr);
    const nasem_eval::AnimalRecord record = d.record();
    first = nasem_eval::description_text(dm_base, nasem_eval::description_lines(record));
    second = nasem_eval::record_text(record);
  }
  EXPECT_FALSE(write_sample_ration_file(path, rows, first, second));
  return path;
}

// Builds a row from the test library's feed at `which`. The name is padded to 35 characters and
// each given number is right-aligned in an 11-character cell, so "2.000" becomes six spaces
// followed by "2.000". An empty text becomes kBlankCell.
SampleRationRow feed(int which, const char* amount, const char* percent = "", const char* price = "") {
  SampleRationRow r;
  r.code = test::nasem_code(which);
  r.name = problem_text::pad_right(nasem::test::made_up_feeds()[static_cast<std::size_t>(which)].name, 35);
  auto cell = [](const std::string& t) { return t.empty() ? kBlankCell : std::string(11 - t.size(), ' ') + t; };
  r.amount = cell(amount), r.percent = cell(percent), r.price = cell(price);
  return r;
}

class NasemWindow : public test::OperationsTest {
 protected:
  // Order matters: the library is written and the window registered before any test opens the
  // window from the menu.
  void SetUp() override {
    OperationsTest::SetUp();
    operations_start_checks();
    test::write_nasem_library();
    register_nasem_evaluation_window();
  }
  void TearDown() override {
    // Deletes the data windows the host still lists. A QPointer is null once its window is gone,
    // so windows a test already deleted are skipped.
    for (const QPointer<QWidget>& w : host_.GETDATAWINDOWS()) {
      if (w) delete w.data();
    }
  }
  // Opens the window as the menu does. A scoped shell command for "NASEMSAMFEED" runs the
  // registered opener, the command is sent through the host, and events are processed so the
  // window appears. The window is then looked up by class name.
  NAS_SAMPLE_DWINDOW& open_window() {
    const WindowOpenerRow* row = window_opener("NASEMSAMFEED");
    EXPECT_NE(row, nullptr);
    ScopedShellCommand menu{"NASEMSAMFEED", [row](ShellHost& host) { open_child_window(host, *row); }};
    host_.SEND("NASEMSAMFEED");
    QApplication::processEvents();
    auto* w = qobject_cast<NAS_SAMPLE_DWINDOW*>(host_.GETDATAWINDOW("NAS_SAMPLE_DWINDOW"));
    EXPECT_NE(w, nullptr);
    return *w;
  }
  // Every window opened this way works on CDATAPATH/COW.NSM, with the default cow described.
  NAS_SAMPLE_DWINDOW& open_ration(const std::vector<SampleRationRow>& rows) {
    NAS_SAMPLE_DWINDOW& w = open_window();
    EXPECT_TRUE(w.DOOPENFILE(write_ration_file("COW.NSM", rows)));
    return w;
  }

  test::RecordingShellHost host_;
  ScopedShellHost scoped_{host_};
};

TEST_F(NasemWindow, NewWindowShowsItsStartingState) {
  NAS_SAMPLE_DWINDOW& w = open_window();
  // Opening installs the window's own menu and hides the left pane; the close test expects the
  // pane to come back.
  EXPECT_EQ(host_.menu_names.back(), "NAS_Window_Menu");
  EXPECT_FALSE(host_.left_pane_shown());
  EXPECT_EQ(w.windowTitle(), QStringLiteral("NASEM-2021 Ration Evaluation Module"));
  EXPECT_TRUE(w.RB_DMBASED->isChecked());
  EXPECT_FALSE(w.RB_ADBASED->isChecked());
  EXPECT_EQ(w.FT_RATION->text(), QStringLiteral("Ration List (DM):"));
  EXPECT_EQ(w.PBKMTYUZ_->text(), QStringLiteral("% of DMI"));
  EXPECT_TRUE(w.RB_MPEN->isChecked());
  for (QCheckBox* b : {w.CB_USERSPECIFIED, w.CB_UTHIS_ESTIM1, w.CB_UTHIS_ESTIM2}) EXPECT_FALSE(b->isChecked());
  for (QCheckBox* b : w.sections) EXPECT_FALSE(b->isChecked());
  EXPECT_FALSE(w.PBTNUTNEEDS_->isEnabled());
  for (QLabel* l : w.FT_ADESC) EXPECT_TRUE(l->text().isEmpty());
  // Only a described animal enables adding feeds.
  for (int item : {nas_id::kClose, nas_id::kSave, nas_id::kSaveAs, nas_id::kPrint, nas_id::kCut, nas_id::kCopy,
                   nas_id::kPaste, nas_id::kAddFeed, nas_id::kDeleteFeed, nas_id::kMatrix}) {
    EXPECT_FALSE(host_.is_enabled(item)) << item;
  }
  for (int item : {nas_id::kNew, nas_id::kOpen, nas_id::kPrintSetup, nas_id::kExit, nas_id::kIndex}) {
    EXPECT_TRUE(host_.is_enabled(item)) << item;
  }
  EXPECT_EQ(w.footer(1), QStringLiteral("#"));
}

TEST_F(NasemWindow, FrameHoldsTheWholeWindowInASmallerCanvas) {
  host_.widget()->show();
  NAS_SAMPLE_DWINDOW& w = open_window();
  test::expect_whole_window_in_frame(w, *host_.mdi_area(), {w.PBTNUTNEEDS_, w.PBYAYARI_, w.PBYAZDIR_, w.PBCIKIS_});
}

// A report section's text longer than its box in the program's face is drawn smaller (every box in one
// size), not cut.
TEST_F(NasemWindow, SectionTextsFitTheirBoxes) {
  NAS_SAMPLE_DWINDOW& w = open_window();
  ASSERT_EQ(w.sections.size(), 9u);
  for (QCheckBox* box : w.sections) {
    // Each box's text is measured against the room the box leaves for it, and every box must share
    // the first box's font, so the shrinking is the same for all.
    EXPECT_LE(box->fontMetrics().horizontalAdvance(box->text()), check_box_text_room(*box))
        << box->text().toStdString();
    EXPECT_EQ(box->font(), w.sections.front()->font());
  }
}

TEST_F(NasemWindow, DescribingACowShowsNineLinesAndEnablesAddAndSave) {
  NAS_SAMPLE_DWINDOW& w = open_window();
  // Answers the next NRDCATLE_NASEM2021 dialog with OK; the click below opens that dialog modally.
  test::modal_script().then([](QDialog& d) { dynamic_cast<NRDCATLE_NASEM2021&>(d).PB_TAMAM(); },
                            "NRDCATLE_NASEM2021");
  w.PBHAYTAN_->click();
  ASSERT_TRUE(w.animal_described());
  // Describing the animal alone marks the window changed.
  EXPECT_TRUE(w.VGCHANGE());
  const char* lines[] = {"Type: Pregnant/Lact. Cow", "Age (month): 54.00",    "Genotype: Holstein",
                         "Live Weight (Kg): 700.00", "Condition Score (CS): 3.00", "Milk Prod. Period (day): 150.00",
                         "Milk Yield (Kg/day): 35.00", "Milk Fat (%): 3.80",  "Days in Pregnancy: 50.00"};
  // FT_ADESC holds twelve labels. The nine description lines fill the first nine, and the last
  // three stay blank.
  for (std::size_t k = 0; k < 12; ++k) {
    EXPECT_EQ(w.FT_ADESC[k]->text().toStdString(), k < 9 ? lines[k] : "") << k;
  }
  EXPECT_TRUE(host_.is_enabled(nas_id::kAddFeed));
  EXPECT_TRUE(host_.is_enabled(nas_id::kSave));
  // Save comes on while Save As stays off.
  EXPECT_FALSE(host_.is_enabled(nas_id::kSaveAs));
  // Cancel keeps the description.
  test::modal_script().then([](QDialog& d) { dynamic_cast<NRDCATLE_NASEM2021&>(d).PB_IPTAL(); },
                            "NRDCATLE_NASEM2021");
  w.PBHAYTAN_->click();
  EXPECT_EQ(w.FT_ADESC[0]->text(), QStringLiteral("Type: Pregnant/Lact. Cow"));
}

TEST_F(NasemWindow, TypedCellsTotalsAndTheBasisSwitch) {
  // The amounts 10 + 2 + 3 give the 15.000 total, which the intake field shows as well.
  NAS_SAMPLE_DWINDOW& w = open_ration({feed(0, "10.000"), feed(1, "2.000"), feed(2, "3.000")});
  ASSERT_EQ(w.records().size(), 3u);
  EXPECT_TRUE(w.CB_USERSPECIFIED->isChecked());
  EXPECT_EQ(w.footer(kRationAmount).trimmed(), QStringLiteral("15.000"));
  EXPECT_EQ(w.SLE_TINTAKE->text().trimmed(), QStringLiteral("15.000"));
  // edit_cell rows start at 1 for the first ration row, so row 2 is ration()[1].
  test::edit_cell(*w.BROWSER, 2, "RYM_MIKT", "1,5");
  EXPECT_EQ(w.ration()[1].amount, "      1.500");
  // The sign is dropped, so -2 is stored as 2.000 and the total becomes 10 + 1.5 + 2 = 13.5.
  test::edit_cell(*w.BROWSER, 3, "RYM_MIKT", "-2");
  EXPECT_EQ(w.ration()[2].amount, "      2.000");
  EXPECT_EQ(w.footer(kRationAmount).trimmed(), QStringLiteral("13.500"));
  // The hay has 88 % dry matter.
  w.choose_base(false);
  // As fed, 10 kg of dry matter at 88 % is 10 / 0.88 = 11.3636, kept to three decimals.
  EXPECT_EQ(w.ration()[0].amount, "     11.364");
  EXPECT_EQ(w.FT_RATION->text(), QStringLiteral("Ration List (AD):"));
  EXPECT_EQ(w.PBKMTYUZ_->text(), QStringLiteral("% of ADI"));
  EXPECT_TRUE(w.VGCHANGE());
  w.choose_base(true);
  // Back on the dry-matter basis, the first row reads 10.000 again.
  EXPECT_EQ(w.ration()[0].amount, "     10.000");
}

TEST_F(NasemWindow, SharesAndCostFromTheButtons) {
  NAS_SAMPLE_DWINDOW& w = open_ration({feed(0, "2.000", "", "0.25"), feed(1, "3.000"), feed(2, "5.000")});
  // Each share is amount over total: 2 / 10 = 20.00 and 5 / 10 = 50.00, summing to 100.00.
  w.PBYYUZ_->click();
  EXPECT_EQ(w.ration()[0].percent, "      20.00");
  EXPECT_EQ(w.ration()[2].percent, "      50.00");
  EXPECT_EQ(w.footer(kRationShare).trimmed(), QStringLiteral("100.00"));
  // 2 kg of dry matter of an 88 % hay at 0.25 a kg as fed.
  EXPECT_EQ(w.footer(kRationPrice).trimmed(), QStringLiteral("0.57"));
  w.SLE_TINTAKE->setText(QStringLiteral("20"));
  // Qt's setText clears the modified flag, so the flag is set again to make the text look typed.
  w.SLE_TINTAKE->setModified(true);
  emit w.SLE_TINTAKE->editingFinished();
  EXPECT_EQ(w.SLE_TINTAKE->text(), QStringLiteral("     20.000"));
  // A new intake keeps the shares: 20 × 20 % = 4 and 20 × 50 % = 10.
  EXPECT_EQ(w.ration()[0].amount, "      4.000");
  EXPECT_EQ(w.ration()[2].amount, "     10.000");
}

TEST_F(NasemWindow, IntakeEstimatesForADescribedCow) {
  NAS_SAMPLE_DWINDOW& w = open_ration({feed(0, "10.000"), feed(1, "5.000")});
  // Ticking an estimate unticks the user's intake and fills that estimate's field; the boxes
  // behave like radio buttons.
  w.CB_UTHIS_ESTIM1->click();
  EXPECT_FALSE(w.CB_USERSPECIFIED->isChecked());
  EXPECT_TRUE(w.CB_UTHIS_ESTIM1->isChecked());
  EXPECT_FALSE(w.SLE_EINTBONANIM->text().trimmed().isEmpty());
  w.CB_UTHIS_ESTIM1->click();  // a ticked box stays ticked
  EXPECT_TRUE(w.CB_UTHIS_ESTIM1->isChecked());
  w.CB_UTHIS_ESTIM2->click();
  EXPECT_FALSE(w.CB_UTHIS_ESTIM1->isChecked());
  EXPECT_FALSE(w.SLE_ESTINT_BON_ANIMAL_FIBER->text().trimmed().isEmpty());
}

TEST_F(NasemWindow, SaveWritesTheFileAnIndependentReaderReads) {
  NAS_SAMPLE_DWINDOW& w = open_ration({feed(0, "10.000")});
  const std::string path = w.ration_path();
  // The file's fields, as an outside reader sees them, must match sample_ration_fields.
  EXPECT_EQ(test::dbfread_layout(path), test::layout_text(sample_ration_fields()));
  w.choose_base(false);
  w.FILESAVE();
  EXPECT_FALSE(w.VGCHANGE());
  const auto rows = test::dbfread_rows(path);
  ASSERT_EQ(rows.size(), 2u);
  // Fields are joined by "|", and rfind at position 0 tests for a prefix. The feed row holds the
  // as-fed 11.364 and the share 100.00, followed by its description.
  EXPECT_EQ(rows[0].rfind("11|Made-up Grass Hay|11.364|100.00||.F.,", 0), 0u) << rows[0];
  // The flag before the description follows the basis: ".F." here after switching to as fed, and
  // ".T." in the first-save test, which stays on dry matter.
  EXPECT_NE(rows[0].find("|.F.,Type: Pregnant/Lact. Cow,Age (month): 54.00,"), std::string::npos) << rows[0];
  // The second record has code 0 and carries the animal record after its empty feed fields.
  EXPECT_EQ(rows[1].rfind("0|||||Lactating Cow,Holstein,700.00,.F.,54.00,", 0), 0u) << rows[1];
}

TEST_F(NasemWindow, FiveRowsOverEightRecordsBlankTheRest) {
  std::vector<SampleRationRow> eight;
  // k % 5 gives codes 0 to 4 and then 0, 1, 2 again, so the eight records hold five distinct
  // feeds.
  for (int k = 0; k < 8; ++k) eight.push_back(feed(k % 5, "1.000"));
  write_ration_file("EIGHT.NSM", eight);
  NAS_SAMPLE_DWINDOW& w = open_window();
  recorder().expect("Made-up");  // the second row of each code is not in the library
  ASSERT_TRUE(w.DOOPENFILE(CDATAPATH + "/EIGHT.NSM"));
  ASSERT_EQ(w.ration().size(), 5u);
  // Dropping the repeated rows marks the window changed.
  EXPECT_TRUE(w.VGCHANGE());
  w.FILESAVE();
  const auto rows = test::dbfread_rows(CDATAPATH + "/EIGHT.NSM");
  ASSERT_EQ(rows.size(), 8u);
  // Saving keeps all eight records. Those past the five kept rows are written with code 0 and
  // empty feed fields.
  EXPECT_EQ(rows[5].rfind("0||||", 0), 0u) << rows[5];
  EXPECT_EQ(rows[7], "0|||||");
}

struct DamagedCase {
  const char* name;
  const char* second;  // record 2's list
  bool described;
};

class NasemDamagedRecord : public NasemWindow, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(NasemDamagedRecord, OnlyAWholeAnimalRecordDescribesTheAnimal) {
  const DamagedCase& c = GetParam();
  const std::string path = CDATAPATH + "/DAMAGED.NSM";
  fs::create_directories(CDATAPATH);
  NRDCATLE_NASEM2021 d(nullptr);
  const auto lines = nasem_eval::description_lines(d.record());
  // An empty list selects the dialog's own record text, so the "Whole" case is well formed by
  // construction.
  const std::string second = *c.second == '\0' ? nasem_eval::record_text(d.record()) : c.second;
  ASSERT_FALSE(write_sample_ration_file(path, {feed(0, "1.000")}, nasem_eval::description_text(true, lines), second));
  NAS_SAMPLE_DWINDOW& w = open_window();
  ASSERT_TRUE(w.DOOPENFILE(path));
  EXPECT_EQ(w.animal_described(), c.described);
  // The feed row loads whether or not the animal record is accepted.
  EXPECT_EQ(w.ration().size(), 1u);
}

// Besides the whole record, the cases give one cut short, one with X where flag text is expected,
// and one with a breed the dialog does not accept.
INSTANTIATE_TEST_SUITE_P(
    Records, NasemDamagedRecord,
    ::testing::Values(DamagedCase{"Whole", "", true}, DamagedCase{"FiveTokens", "Calf,Holstein,1,2,3,", false},
                      DamagedCase{"BadFlag",
                                  "Lactating Cow,Holstein,700.00,X,54.00,700.00,3.00,33.00,150.00,24.00,50.00,22.00,"
                                  ".F.,Mild,,,44.10,.F.,0.60,0.10,35.00,2.00,.F.,3.80,.F.,.T.,3.10,4.85,.F.,.T.,396.00,",
                                  false},
                      DamagedCase{"UnknownBreed",
                                  "Lactating Cow,Zebu,700.00,.F.,54.00,700.00,3.00,33.00,150.00,24.00,50.00,22.00,"
                                  ".F.,Mild,,,44.10,.F.,0.60,0.10,35.00,2.00,.F.,3.80,.F.,.T.,3.10,4.85,.F.,.T.,396.00,",
                                  false}),
    test::RowName());

TEST_F(NasemWindow, ATableWithoutTheRationFieldsIsRefused) {
  const std::string path = CDATAPATH + "/OTHER.NSM";
  fs::create_directories(CDATAPATH);
  // The table has only two fields and none of the ration fields the window reads.
  ASSERT_FALSE(DbfTable::create(path, {{"FEEDCODE", 'N', 4, 0}, {"FEEDNAME", 'C', 35, 0}}));
  {
    DbfTable t;
    ASSERT_TRUE(t.open(path, {.shared = false, .read_only = false}));
    ASSERT_TRUE(t.append());
    t.put("FEEDCODE", 11.0);
    // The table is closed inside its own scope before the window opens the file.
    ASSERT_TRUE(t.close());
  }
  NAS_SAMPLE_DWINDOW& w = open_window();
  recorder().expect("OTHER.NSM is not a ration file");
  EXPECT_FALSE(w.DOOPENFILE(path));
  EXPECT_TRUE(recorder().unused_expectations().empty());
  // A refused file leaves the window with no path and no rows.
  EXPECT_TRUE(w.ration_path().empty());
  EXPECT_TRUE(w.ration().empty());
}

TEST_F(NasemWindow, AFeedTheLibraryLacksIsNamed) {
  SampleRationRow gone = feed(0, "1.000");
  // A code the test library does not hold. The message names the feed by this name, trimmed.
  gone.code = 99;
  gone.name = problem_text::pad_right("Vanished Feed", 35);
  NAS_SAMPLE_DWINDOW& w = open_window();
  recorder().expect("Not in the NASEM feed library: Vanished Feed");
  ASSERT_TRUE(w.DOOPENFILE(write_ration_file("GONE.NSM", {feed(1, "2.000"), gone})));
  EXPECT_TRUE(recorder().unused_expectations().empty());
  // The other feed still loads, and losing a row marks the window changed.
  EXPECT_EQ(w.ration().size(), 1u);
  EXPECT_TRUE(w.VGCHANGE());
}

TEST_F(NasemWindow, FirstSaveAsksTheNameOnly) {
  // Set to 2 to show that saving leaves the requirement system alone; it is reset to 1 once
  // checked.
  active_problem().NREQSYSTEM = 2;
  NAS_SAMPLE_DWINDOW& w = open_window();
  test::modal_script()
      .then([](QDialog& d) { dynamic_cast<NRDCATLE_NASEM2021&>(d).PB_TAMAM(); }, "NRDCATLE_NASEM2021")
      .then(
          [](QDialog& d) {
            d.findChild<QLineEdit*>(QStringLiteral("SLE_ENTRY"))->setText(QStringLiteral("my.ration"));
            d.findChild<QPushButton*>(QStringLiteral("PBTAMAM"))->click();
          },
          "FILENEW_DLG");
  w.PBHAYTAN_->click();
  host_.SEND("FILESAVE");
  // The typed "my.ration" becomes my_ration.NSM: the point turns into an underscore and the
  // extension is added.
  EXPECT_EQ(fs::path(w.ration_path()).filename(), "my_ration.NSM");
  EXPECT_FALSE(w.VGCHANGE());
  EXPECT_EQ(active_problem().NREQSYSTEM, 2);
  active_problem().NREQSYSTEM = 1;
  const auto rows = test::dbfread_rows(CDATAPATH + "/my_ration.NSM");
  ASSERT_EQ(rows.size(), 2u);
  // ".T." before the description, because the window stayed on the dry-matter basis.
  EXPECT_NE(rows[0].find(".T.,Type: Pregnant/Lact. Cow,"), std::string::npos);
}

TEST_F(NasemWindow, ClosingAChangedWindowAsksAndGivesTheMenuBack) {
  NAS_SAMPLE_DWINDOW& w = open_ration({feed(0, "1.000")});
  // The basis switch makes the window changed, so closing asks; answering No closes it without
  // saving.
  w.choose_base(false);
  recorder().expect("Data about the file COW.NSM has changed...", BoxAnswer::No);
  host_.CLOSEWINDOWSEXIST();
  QApplication::processEvents();
  EXPECT_TRUE(recorder().unused_expectations().empty());
  EXPECT_EQ(host_.GETDATAWINDOW("NAS_SAMPLE_DWINDOW"), nullptr);
  // Once the window is gone, the left pane is shown again.
  EXPECT_TRUE(host_.left_pane_shown());
}

TEST_F(NasemWindow, MatrixViewerShowsTheLibraryColumns) {
  NAS_SAMPLE_DWINDOW& w = open_ration({feed(0, "1.000"), feed(1, "1.000")});
  QString name_caption, dm_caption;
  int feeds = 0;
  test::modal_script().then(
      [&](QDialog& d) {
        auto& viewer = dynamic_cast<NSM_OMAT_SHOW_WIND&>(d);
        // Captions are read only when the viewer has more than eight columns, so a narrower viewer
        // fails the checks below instead of reading out of range.
        if (viewer.BROWSER->column_count() > 8) {
          name_caption = viewer.BROWSER->column_at(3)->caption;
          dm_caption = viewer.BROWSER->column_at(8)->caption;
          feeds = viewer.BROWSER->SERVER()->RECCOUNT();
        }
        // accept ends the modal viewer so that SYEMLERIGOR returns.
        d.accept();
      },
      "NSM_OMAT_SHOW_WIND");
  w.SYEMLERIGOR();
  EXPECT_EQ(name_caption, QStringLiteral("\r\nFeed Ingredient Name"));
  EXPECT_EQ(dm_caption, QStringLiteral("FD_DM,\r\n%"));
  EXPECT_EQ(feeds, 2);
}


// ---- The run ----

// The animal of each type as the dialog makes it, with the fields the type needs filled.
nasem_eval::AnimalRecord animal_of_type(int type) {
  NRDCATLE_NASEM2021 d(nullptr);
  // Type 0 stays as the dialog opens. Fields the type leaves empty get general values so that OK
  // succeeds.
  if (type != 0) {
    d.ODCCB_ANITYPE->setCurrentIndex(type);
    emit d.ODCCB_ANITYPE->activated(type);
  }
  const std::pair<QLineEdit*, const char*> fills[] = {
      {d.ODCSLE_BWEIGHT, "60"}, {d.ODCSLE_AGE, "2"}, {d.ODCSLE_GRATE, "0.5"}, {d.ODCSLE_CBWEIGHT, "42"}};
  for (const auto& [edit, value] : fills) {
    if (edit->text().isEmpty()) type_and_leave(edit, value);
  }
  d.PB_TAMAM();
  EXPECT_EQ(d.RESULT, 1);
  return d.record();
}

std::string write_animal_file(const std::string& name, const nasem_eval::AnimalRecord& animal,
                              const std::vector<SampleRationRow>& rows) {
  fs::create_directories(CDATAPATH);
  const std::string path = CDATAPATH + "/" + name;
  // Always written on the dry-matter basis.
  EXPECT_FALSE(write_sample_ration_file(path, rows,
                                        nasem_eval::description_text(true, nasem_eval::description_lines(animal)),
                                        nasem_eval::record_text(animal)));
  return path;
}

struct RunCase {
  const char* name;
  int type;  // item of the type list
  // The number of requirement rows the run is expected to build for this type.
  std::size_t rows;
};

// The window over an open NRC ration of three nutrient rows, so a run builds rows to transfer.
class NasemRationOpen : public test::WithNrcRationOpen<NasemWindow> {};

class NasemRun : public NasemRationOpen, public ::testing::WithParamInterface<RunCase> {};

TEST_P(NasemRun, ReportRowsAndTransfer) {
  const RunCase& c = GetParam();
  const bool calf = c.type == 3;
  // The calf, type 3, gets its own two-feed ration; the other types share a four-feed one.
  std::vector<SampleRationRow> rows = calf ? std::vector{feed(4, "0.800"), feed(1, "0.200")}
                                           : std::vector{feed(0, "12.000"), feed(1, "8.000"), feed(2, "3.000"),
                                                         feed(3, "0.300")};
  NAS_SAMPLE_DWINDOW& w = open_window();
  ASSERT_TRUE(w.DOOPENFILE(write_animal_file("RUN.NSM", animal_of_type(c.type), rows)));
  ASSERT_TRUE(w.animal_described());
  // A fixed clock, so every run's report carries the same time stamp.
  w.report_clock = [] { return std::tm{0, 0, 9, 13, 11, 126}; };
  // No section ticked: refused.
  recorder().expect("No report preference was made!");
  w.PB_GREPORT_->click();
  EXPECT_TRUE(recorder().unused_expectations().empty());
  // Ticks every section, as AREPSECTIONS 1 to 9 shows below; clicked again, it unticks them all,
  // which later tests rely on.
  w.PBSECKALDIR_->click();
  w.PB_GREPORT_->click();
  ASSERT_FALSE(w.SNASREPORT().empty());
  // The pane shows the report with its CRLF line ends turned into LF.
  EXPECT_EQ(w.REREPORT->toPlainText(), QString::fromStdString(w.SNASREPORT()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  EXPECT_EQ(w.AREPSECTIONS(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(w.CREPFILE(), CTEMPPATH + "/ZTMR_SBIH.TXT");
  // Read in binary so the CRLF ends compare unchanged with the report text.
  std::ifstream in(w.CREPFILE(), std::ios::binary);
  const std::string written{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_EQ(written, w.SNASREPORT());
  // The rows: the intake first, fixed at the ration's dry matter.
  ASSERT_EQ(w.ABMREQM().size(), c.rows);
  EXPECT_EQ(problem_text::trim(w.ABMREQM()[0][0]), "DMI");
  // Item 2 of the DMI row is its fixed value, which must equal the ration's dry-matter intake.
  EXPECT_DOUBLE_EQ(cell_value(w.ABMREQM()[0][2]), w.intake().TDMFED);
  EXPECT_GT(w.intake().TDMFED, 0.0);
  ASSERT_TRUE(w.PBTNUTNEEDS_->isEnabled());
  // Answering No leaves the open problem untouched. Answering Yes marks the nutrients changed,
  // copies the DMI value and empties CREQMODEL.
  recorder().expect("Should the nutrient needs be replaced by those existing?", BoxAnswer::No);
  w.PBTNUTNEEDS_->click();
  EXPECT_TRUE(recorder().unused_expectations().empty());
  EXPECT_FALSE(active_problem().any_changed());
  recorder().expect("Should the nutrient needs be replaced by those existing?", BoxAnswer::Yes);
  w.PBTNUTNEEDS_->click();
  EXPECT_TRUE(active_problem().LBMCHG);
  EXPECT_EQ(cell_value(active_problem().AAKTBM[0][2]), w.intake().TDMFED);
  EXPECT_TRUE(active_problem().CREQMODEL.empty());
}

INSTANTIATE_TEST_SUITE_P(Animals, NasemRun,
                         ::testing::Values(RunCase{"LactatingCow", 0, 20}, RunCase{"DryCow", 1, 20},
                                           RunCase{"Heifer", 2, 19}, RunCase{"Calf", 3, 14}),
                         test::RowName());

// A run that stops early leaves nothing of the run before it to transfer: the rows were another
// ration's (here one with amounts) and would land in the open problem as this one's.
TEST_F(NasemRationOpen, ARunThatStopsEarlyTakesTheEarlierRowsAway) {
  NAS_SAMPLE_DWINDOW& w = open_window();
  ASSERT_TRUE(w.DOOPENFILE(write_animal_file("RUN.NSM", animal_of_type(0), {feed(0, "12.000"), feed(1, "8.000")})));
  w.PBSECKALDIR_->click();
  w.PB_GREPORT_->click();
  ASSERT_FALSE(w.ABMREQM().empty());
  ASSERT_TRUE(w.PBTNUTNEEDS_->isEnabled());
  // Both amounts go to 0 and the intake is cleared, so the run has nothing to work from.
  for (int row = 1; row <= 2; ++row) test::edit_cell(*w.BROWSER, row, "RYM_MIKT", "0");
  w.SLE_TINTAKE->clear();
  // Cleared so that the box count below holds only this run's message.
  recorder().clear();
  recorder().expect("Feed ingredient amounts were not entered...");
  w.PB_GREPORT_->click();
  ASSERT_EQ(recorder().boxes().size(), 1u);
  EXPECT_EQ(recorder().boxes()[0].text, "Feed ingredient amounts were not entered...");
  EXPECT_TRUE(w.ABMREQM().empty());
  EXPECT_FALSE(w.PBTNUTNEEDS_->isEnabled());
  // Nor does a run refused before it starts (no section ticked) keep them.
  for (int row = 1; row <= 2; ++row) test::edit_cell(*w.BROWSER, row, "RYM_MIKT", "5");
  w.PB_GREPORT_->click();
  ASSERT_TRUE(w.PBTNUTNEEDS_->isEnabled());
  // This second click unticks every section.
  w.PBSECKALDIR_->click();
  recorder().expect("No report preference was made!");
  w.PB_GREPORT_->click();
  EXPECT_TRUE(recorder().unused_expectations().empty());
  EXPECT_TRUE(w.ABMREQM().empty());
  EXPECT_FALSE(w.PBTNUTNEEDS_->isEnabled());
}

// A refused run leaves nothing of the run before it. Get Report with every amount at 0 was refused, yet
// the pane went on showing the previous run's report, dated earlier, as if it were this run's. The same
// for a run refused before it starts (no section ticked).
struct NasemRefusalCase {
  const char* name;
  // A plain function pointer; the captureless lambdas in the cases below convert to it.
  void (*refuse)(NAS_SAMPLE_DWINDOW& w);
  const char* refusal;
};

class NasemRefusal : public NasemRationOpen, public ::testing::WithParamInterface<NasemRefusalCase> {};

TEST_P(NasemRefusal, LeavesNoReportOfTheRunBefore) {
  NAS_SAMPLE_DWINDOW& w = open_window();
  ASSERT_TRUE(w.DOOPENFILE(write_animal_file("RUN.NSM", animal_of_type(0), {feed(0, "12.000"), feed(1, "8.000")})));
  w.PBSECKALDIR_->click();
  const NasemRefusalCase& c = GetParam();
  // The shared check is given the run and transfer buttons, the step that makes the next run
  // refused, and the message expected for it.
  test::expect_refused_run_leaves_no_report(w, *w.PB_GREPORT_, *w.PBTNUTNEEDS_, [&w, &c] { c.refuse(w); }, c.refusal);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, NasemRefusal,
    ::testing::Values(NasemRefusalCase{"AmountsOfZero",
                                       [](NAS_SAMPLE_DWINDOW& w) {
                                         for (int row = 1; row <= 2; ++row) {
                                           test::edit_cell(*w.BROWSER, row, "RYM_MIKT", "0");
                                         }
                                         w.SLE_TINTAKE->clear();
                                       },
                                       "Feed ingredient amounts were not entered..."},
                      NasemRefusalCase{"NoSectionTicked", [](NAS_SAMPLE_DWINDOW& w) { w.PBSECKALDIR_->click(); },
                                       "No report preference was made!"}),
    test::RowName());

// The nutrient columns of `layout` (those past the key columns): the definitions the editor rebuilds
// the library from.
std::vector<std::string> nutrient_names(const FieldList& layout) {
  // The key columns are counted as the library's fields less its made-up definitions. Every layout
  // field from that index on is taken as a nutrient column, in layout order.
  const std::size_t keys = feed_library_fields(FeedLibrary::Nasem21).size() - nasem::test::made_up_definitions().size();
  std::vector<std::string> names;
  for (std::size_t i = keys; i < layout.size(); ++i) names.push_back(layout[i].name);
  return names;
}

// The definitions editor can rebuild the library with its columns in another order, or without one:
// the evaluation reads every value by its field name, and names a field it needs that is missing.
TEST_F(NasemRationOpen, TheLibrarysOwnLayoutIsReadByName) {
  // The report and rows of a run, the intake estimated from forage fibre, and the as-fed amounts the
  // basis switch computes from the feeds' dry matter.
  auto run = [this] {
    NAS_SAMPLE_DWINDOW& w = open_window();
    EXPECT_TRUE(w.DOOPENFILE(write_animal_file("RUN.NSM", animal_of_type(0), {feed(0, "12.000"), feed(2, "3.000")})));
    w.report_clock = [] { return std::tm{0, 0, 9, 13, 11, 126}; };
    w.PBSECKALDIR_->click();
    w.PB_GREPORT_->click();
    w.CB_UTHIS_ESTIM2->click();
    const std::string fibre_estimate = w.SLE_ESTINT_BON_ANIMAL_FIBER->text().toStdString();
    w.choose_base(false);
    std::string as_fed;
    for (const SampleRationRow& row : w.ration()) as_fed += row.amount + "|";
    as_fed += w.footer(kRationAmount).toStdString();
    const std::tuple out{w.SNASREPORT(), w.ABMREQM(), fibre_estimate, as_fed};
    // The window is deleted so that each run starts from a new one.
    delete &w;
    return out;
  };
  const auto standard = run();
  ASSERT_FALSE(std::get<0>(standard).empty());
  ASSERT_FALSE(std::get<1>(standard).empty());
  ASSERT_FALSE(problem_text::trim(std::get<2>(standard)).empty());
  // The nutrient columns in reverse order, "FD_DM" last, with the definitions in the same order.
  const std::size_t keys = feed_library_fields(FeedLibrary::Nasem21).size() - nasem::test::made_up_definitions().size();
  FieldList reversed = feed_library_fields(FeedLibrary::Nasem21);
  // Only the columns past the keys are reversed; FD_DM ending up last shows it was the first
  // nutrient column.
  std::reverse(reversed.begin() + static_cast<std::ptrdiff_t>(keys), reversed.end());
  ASSERT_EQ(reversed.back().name, std::string("FD_DM"));
  // The library is rewritten with the reversed layout and with its nutrient names in the same
  // reversed order.
  test::write_nasem_library({0, 1, 2, 3, 4}, reversed, nutrient_names(reversed));
  // Tuple equality compares report, rows, fibre estimate and as-fed amounts in one check.
  EXPECT_EQ(run(), standard);

  // A library without columns its definitions and the run still name: refused before the run.
  FieldList without = feed_library_fields(FeedLibrary::Nasem21);
  // std::erase_if drops both columns from the layout.
  std::erase_if(without, [](const DbfField& f) { return f.name == "FD_TYPE" || f.name == "FD_NDF"; });
  test::write_nasem_library({0, 1, 2, 3, 4}, without);
  NAS_SAMPLE_DWINDOW& w = open_window();
  ASSERT_TRUE(w.DOOPENFILE(write_animal_file("RUN.NSM", animal_of_type(0), {feed(0, "12.000"), feed(2, "3.000")})));
  w.PBSECKALDIR_->click();
  recorder().clear();
  recorder().expect(nasem_eval::kLibraryLacksFields);
  w.PB_GREPORT_->click();
  ASSERT_EQ(recorder().boxes().size(), 1u);
  // The message appends the absent names, in the library's order, to the fixed text.
  EXPECT_EQ(recorder().boxes()[0].text, std::string(nasem_eval::kLibraryLacksFields) + "FD_TYPE, FD_NDF");
  EXPECT_TRUE(w.SNASREPORT().empty());
  EXPECT_TRUE(w.ABMREQM().empty());
}

// A ration of two nutrient rows takes the rows in place of its own and loses its feeds; saved, the
// file holds the handed limits.
TEST_F(NasemWindow, TransferReplacesASmallRationAndTheSaveKeepsTheLimits) {
  test::RationSetup ration;
  ration.feeds = {{"Arpa", 4.5}};
  // Only two nutrient rows, so the run's twenty rows replace the ration's own.
  ration.nutrients = {{"DM", "%", {}, 1.0, {}, {1.0}}, {"CP", "g/day", {}, 1.0, {}, {1.0}}};
  test::load_ration(ration);
  active_problem().NREQSYSTEM = 1;
  const std::string problem = (test::home_dir() / "Ration.ZVD").string();
  ASSERT_FALSE(DbfTable::create(problem, DATAFILESTRUCT()));
  OAKTSERVER = std::make_shared<DBSERVERR>();
  active_problem().clear_flags();
  NAS_SAMPLE_DWINDOW& w = open_ration({feed(0, "12.000"), feed(1, "8.000"), feed(2, "3.000")});
  // Only the second section is ticked, yet the rows are still built.
  w.sections[1]->click();
  w.PB_GREPORT_->click();
  ASSERT_TRUE(w.PBTNUTNEEDS_->isEnabled());
  recorder().expect(kAddFeedsAgainText);
  w.PBTNUTNEEDS_->click();
  EXPECT_TRUE(recorder().unused_expectations().empty());
  ActiveProblem& p = active_problem();
  ASSERT_EQ(p.AAKTBMADI.size(), 20u);
  // After the transfer the ration's feeds are gone.
  EXPECT_TRUE(p.AAKTYMADI.empty());
  EXPECT_EQ(p.AAKTBMADI[0], "DMI");
  DbfTable table;
  ASSERT_TRUE(table.open(problem));
  ASSERT_TRUE(PRBDBFUPDATE(table).saved());
  table.close();
  // dbfread decodes with cp1254 in strict mode, so a field that is not valid in that code page
  // fails the script. The script prints the first named row's name and fixed value, then the
  // number of named rows.
  const auto result = test::run_python(R"(
import sys, dbfread
t = dbfread.DBF(sys.argv[1], encoding='cp1254', char_decode_errors='strict')
rows = [r for r in t if r['BMADI'].strip()]
print(rows[0]['BMADI'].strip(), rows[0]['BMSABIT'].strip(), len(rows))
)",
                                       {problem});
  ASSERT_EQ(result.exit_code, 0) << result.output;
  EXPECT_EQ(result.output, "DMI " + problem_text::trim(p.AAKTBM[0][2]) + " 20\n");
  // The global server and problem are reset so later tests do not see this ration.
  OAKTSERVER.reset();
  p.reset();
}

// A plain NasemWindow has no NRC ration open, so the report is made but no rows are built.
TEST_F(NasemWindow, WithoutARationOpenTheRunBuildsNoRows) {
  NAS_SAMPLE_DWINDOW& w = open_ration({feed(0, "12.000"), feed(1, "8.000")});
  w.PBSECKALDIR_->click();
  w.PB_GREPORT_->click();
  EXPECT_FALSE(w.SNASREPORT().empty());
  EXPECT_TRUE(w.ABMREQM().empty());
  EXPECT_FALSE(w.PBTNUTNEEDS_->isEnabled());
}

TEST_F(NasemWindow, AddFeedOnAnEmptyLibrarySaysWhy) {
  // The helper is given the library file name, its structure and the message expected when adding
  // a feed.
  test::expect_add_feed_explains_an_empty_library(open_window(), "NASEMKUMAD.DBF", NASMAT_STRUCTCREATE(),
                                                  "The NASEM-2021 feed library has no feed ingredients yet...");
}

TEST_F(NasemWindow, TheEditorViewerLeavesTheWindowOpen) {
  int shown = 0;
  // The slot is replaced to catch which viewer the report goes to. It is set back to nullptr
  // before the checks, so a failing check cannot leave it installed.
  evaluation_report_viewer_slot = [&](int viewer) { shown = viewer; };
  NAS_SAMPLE_DWINDOW& w = open_ration({feed(0, "12.000"), feed(1, "8.000")});
  w.RB_OREDITOR->click();
  w.sections[1]->click();
  w.PB_GREPORT_->click();
  evaluation_report_viewer_slot = nullptr;
  // The editor choice sends the report to viewer 1 and leaves the pane empty.
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(w.REREPORT->toPlainText().isEmpty());
  EXPECT_NE(host_.GETDATAWINDOW("NAS_SAMPLE_DWINDOW"), nullptr);
}

TEST_F(NasemWindow, AsFedAmountsWithoutDryMatterStopTheRun) {
  // The amount is empty, so the ration has no amount at all.
  SampleRationRow water = feed(0, "");
  NAS_SAMPLE_DWINDOW& w = open_ration({water});
  w.PBSECKALDIR_->click();
  recorder().expect("Feed ingredient amounts were not entered...");
  w.PB_GREPORT_->click();
  EXPECT_TRUE(recorder().unused_expectations().empty());
  EXPECT_TRUE(w.SNASREPORT().empty());
}

TEST_F(NasemWindow, PrintsThePaneToAPdf) {
  NAS_SAMPLE_DWINDOW& w = open_ration({feed(0, "12.000"), feed(1, "8.000")});
  w.sections[1]->click();
  w.PB_GREPORT_->click();
  const std::string pdf = (test::home_dir() / "report.pdf").string();
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(pdf));
  // The window prints to this printer instead of asking for one. The pointer is cleared afterwards
  // because the printer is local.
  w.print_target = &printer;
  w.PBYAZDIR_->click();
  w.print_target = nullptr;
  // pdftotext, run from Python, turns the PDF into text so that the report title and a section
  // heading can be searched for.
  const auto result = test::run_python("import subprocess,sys\nprint(subprocess.run(['pdftotext', sys.argv[1], '-'], capture_output=True, text=True).stdout)", {pdf});
  ASSERT_EQ(result.exit_code, 0) << result.output;
  EXPECT_NE(result.output.find("NASEM-2021 MODULE, RATION EVALUATION REPORTS"), std::string::npos)
      << result.output.substr(0, 400);
  EXPECT_NE(result.output.find("Diet Summary"), std::string::npos);
}

}  // namespace
}  // namespace zelk
