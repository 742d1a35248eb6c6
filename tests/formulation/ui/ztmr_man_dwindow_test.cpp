/*
 * Tests the manual solution window by opening it through the shell command "ZMANCOZUM" on a
 * recording shell host, with a small hand-loaded ration. Each test types into the amount column,
 * clicks buttons, then checks the two grids, the active problem's manual lists and what the host
 * recorded. SetUp loads the ration, registers the window and installs scripted report parameter
 * dialogs; TearDown closes the host's children and restores the shared globals. ZtmrManReport also
 * points the problem file source at "ration 1.ZVD" in CDATAPATH, so reports land beside it as
 * "ration 1.TXT".
 */
#include "formulation/ui/ztmr_man_dwindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QScrollBar>
#include <filesystem>
#include <fstream>

#include "app/commands/solve_commands.h"
#include "shell_api/ui/window_openers.h"
#include "shell_api/shell_state.h"
#include "core/file_helpers.h"
#include "core/folders.h"
#include "core/problem/problem_text.h"
#include "core/problem/report_files.h"
#include "core/cell_clip.h"
#include "formulation/ui/grid_subclasses.h"
#include "formulation/ui/grid_typing.h"
#include "formulation/ui/hand_ration.h"
#include "operations/operations_start.h"
#include "operations/ops_fixture.h"
#include "settings/ui/icon_push_button.h"
#include "solver/report_test_support.h"
#include "solver/solver_globals.h"
#include "support/gui_recording_shell_host.h"
#include "support/recording_channel.h"
#include "support/row_name.h"

namespace zelk {
namespace {

namespace fs = std::filesystem;
using test::edit_cell;
using test::recorder;

// Grid cells are padded (an amount is right-aligned to 11 characters), so comparisons go through
// problem_text::trim.
std::string trimmed(const std::string& s) { return problem_text::trim(s); }

// A ration of hay (DM 88 %) and barley (DM 35 %) with DM, DMI and CP rows: CP's lower limit 0.2, the
// DMI fixed at 1.5.
void load_ration() {
  using test::hand_cell;
  // The 2.0 and 3.0 come back as the price total 5.0000 when both amounts are 1; the DM figures 88
  // and 35 give the per-kg DMI of 0.88 and 0.35.
  test::load_hand_ration("20", {{"HAY", 2.0}, {"BARLEY", 3.0}},
                         {{"DM", "%", "", hand_cell(50), {hand_cell(88), hand_cell(35)}},
                          {"DMI", "Kg", hand_cell(1.5), "", {"", ""}},
                          {"CP", "", "", hand_cell(0.2), {hand_cell(0.1), hand_cell(0.2)}}});
}

class ZtmrManDwindow : public test::OperationsTest {
 protected:
  // The clipboard and the word-processor flag are global, so they are reset here so that one test
  // cannot leak them into the next; the previous dialogs are kept for TearDown.
  void SetUp() override {
    OperationsTest::SetUp();
    operations_start_checks();
    UCELLCLIP = CellClipValue{};
    LVIEWWORDPAD = false;
    load_ration();
    register_manual_solution_window();
    previous_dialogs_ = install_report_parameter_dialogs(&dialogs_);
  }
  // Open windows are closed and pending events run before the dialogs, the problem file source and
  // the active problem are reset.
  void TearDown() override {
    host_.CLOSECHILDREN();
    QApplication::processEvents();
    install_report_parameter_dialogs(previous_dialogs_);
    set_problem_file_source(nullptr);
    active_problem().reset();
  }
  // As the shell's "&Manuel" item opens it: the command through the one window opener.
  ZTMR_MAN_DWINDOW* open() {
    // Events are processed so the command's window exists before it is looked up; qobject_cast
    // yields nullptr when nothing opened.
    host_.SEND("ZMANCOZUM");
    QApplication::processEvents();
    return qobject_cast<ZTMR_MAN_DWINDOW*>(host_.GETDATAWINDOW("ZTMR_MAN_DWINDOW"));
  }
  void type_amount(ZTMR_MAN_DWINDOW& w, int recno, const std::string& text) {
    // "MATFNAMEMIKT" is column 2, the only editable column of the feed grid.
    edit_cell(*w.BROWSER1, recno, "MATFNAMEMIKT", text);
  }
  void close(ZTMR_MAN_DWINDOW& w) {
    w.PBCIKIS->click();
    QApplication::processEvents();
  }
  ActiveProblem& p() { return active_problem(); }
  // Fields are 1-based like column_at, so result(0, 5) reads result_rows[0][4], the DMI figure.
  std::string result(std::size_t row, std::size_t field) { return trimmed(window_->grids().result_rows[row][field - 1]); }

  test::ScriptedParameters dialogs_;
  ReportParameterDialogs* previous_dialogs_ = nullptr;
  // Registers the command for the fixture's lifetime; it opens the window through the one
  // registered opener.
  ScopedShellCommand command_{"ZMANCOZUM",
                              [](ShellHost& host) { open_child_window(host, *window_opener("ZMANCOZUM")); }};
  ScopedShellCommand report_{"MCOZUM_RPAD", MCOZUM_RPAD};
  // Counts how often a report is shown, without any viewer.
  ScopedShellCommand viewer_{"CURRENTVIEWER", [this](ShellHost&) { ++viewer_calls_; }};
  int viewer_calls_ = 0;
  // host_ is declared before scoped_, so it is built first and destroyed last, outliving the scope
  // that installs it.
  test::RecordingShellHost host_;
  ScopedShellHost scoped_{host_};
  ZTMR_MAN_DWINDOW* window_ = nullptr;
};

TEST_F(ZtmrManDwindow, OpensFromTheMenuWithBothGridsInOneColumnLayout) {
  window_ = open();
  ASSERT_NE(window_, nullptr);
  ZTMR_MAN_DWINDOW& w = *window_;
  EXPECT_EQ(w.windowTitle(), "Manual Solution Window");
  // Name, amount, price, DM, DMI and the one nutrient that is neither DM nor DMI.
  ASSERT_EQ(w.BROWSER1->column_count(), 6);
  ASSERT_EQ(w.BROWSER2->column_count(), 6);
  // A unit goes on a second line after "\r\n"; a nutrient without a unit gets a single line.
  EXPECT_EQ(w.BROWSER1->column_at(2)->caption, "Feed Ing. Amount,\r\nKg");
  EXPECT_EQ(w.BROWSER1->column_at(6)->caption, "CP") << "no unit, one line";
  EXPECT_EQ(w.BROWSER2->column_at(5)->caption, "DMI,\r\nKg/Kg");
  // Equal widths keep the feed grid and the result grid aligned column by column.
  for (int c = 1; c <= 6; ++c) {
    EXPECT_EQ(w.BROWSER1->column_at(c)->width_chars, w.BROWSER2->column_at(c)->width_chars) << c;
    EXPECT_EQ(w.BROWSER1->column_at(c)->editable, c == 2) << c;
    EXPECT_FALSE(w.BROWSER2->column_at(c)->editable) << c;
  }
  const RowList& results = w.grids().result_rows;
  // Three rows: the calculated figures, the limits row marked "-->", and the figures minus the
  // limits.
  ASSERT_EQ(results.size(), 3u);
  EXPECT_EQ(trimmed(results[0][0]), "Calculation Results:");
  EXPECT_EQ(trimmed(results[1][1]), "-->");
  EXPECT_EQ(trimmed(results[1][3]), "50.0000") << "DM lower limit";
  EXPECT_EQ(trimmed(results[1][4]), "1.5000") << "DMI fixed value";
  EXPECT_EQ(trimmed(results[1][5]), "0.2000") << "CP lower limit";
  // An empty manual list is filled at once, which is no change of the problem.
  EXPECT_EQ(p().AAKTYMMAN, std::vector<std::string>(2, kBlankCell));
  EXPECT_FALSE(p().LYMMANCHG);
  // The two grids scroll sideways as one.
  host_.widget()->resize(300, 400);
  host_.widget()->show();
  QApplication::processEvents();
  w.BROWSER1->horizontalScrollBar()->setValue(w.BROWSER1->horizontalScrollBar()->maximum());
  EXPECT_EQ(w.BROWSER2->horizontalScrollBar()->value(), w.BROWSER1->horizontalScrollBar()->value());
  // A second "&Manuel" brings this one forward.
  host_.SEND("ZMANCOZUM");
  // acik_calls staying at 1 shows the second command reused the open window.
  EXPECT_EQ(host_.acik_calls, 1);
}

TEST_F(ZtmrManDwindow, RationWithoutNutrientsDoesNotOpen) {
  // With the feed and nutrient lists cleared, opening stops at the message and no window is
  // registered.
  p().AAKTBM.clear();
  p().AAKTBMADI.clear();
  p().AAKTBMBIRIM.clear();
  p().AAKTMAT.clear();
  recorder().expect("There are no feed ingredients or nutrients in the ration yet...");
  EXPECT_EQ(open(), nullptr);
  EXPECT_TRUE(host_.GETDATAWINDOWS().empty() || host_.GETDATAWINDOW("ZTMR_MAN_DWINDOW") == nullptr);
}

struct TypingCase {
  const char* name;
  const char* typed;
  const char* stored;
};

class ManualAmountTyping : public ZtmrManDwindow, public ::testing::WithParamInterface<TypingCase> {};

// Only digits, "." and "," reach the cell; the amount is kept with three decimals.
TEST_P(ManualAmountTyping, IsFilteredAndNormalised) {
  window_ = open();
  ASSERT_NE(window_, nullptr);
  type_amount(*window_, 1, GetParam().typed);
  // "12,5" becomes 12.500: the comma is read as a point and the "-" of "-3" is dropped.
  EXPECT_EQ(window_->grids().feed_rows[0][1], GetParam().stored);
  EXPECT_TRUE(window_->YMMIKGDEG());
}

INSTANTIATE_TEST_SUITE_P(Cases, ManualAmountTyping,
                         ::testing::Values(TypingCase{"Comma", "12,5", "     12.500"},
                                           TypingCase{"MinusSign", "-3", "      3.000"},
                                           TypingCase{"Letters", "4a.2b", "      4.200"}),
                         test::RowName());

TEST_F(ZtmrManDwindow, OutOfStockAmountDoesNotOpenAndTheToggleActsOnTheProblem) {
  window_ = open();
  ASSERT_NE(window_, nullptr);
  ZTMR_MAN_DWINDOW& w = *window_;
  // Row 2, column 2 is barley's amount; the toggle clears AAKTYMSTOK[1] and marks the list
  // changed, not the amounts.
  ASSERT_TRUE(w.BROWSER1->go_to(2, 2));
  w.PBSVARYOK->click();
  EXPECT_FALSE(p().AAKTYMSTOK[1]);
  EXPECT_TRUE(p().LYMLISTCHG);
  ASSERT_TRUE(w.BROWSER1->go_to(2, 2));
  EXPECT_FALSE(w.BROWSER1->start_edit()) << "an out-of-stock amount is not typed into";
  EXPECT_FALSE(w.YMMIKGDEG());
}

TEST_F(ZtmrManDwindow, ClosingWritesTheAmountsBackOnlyAfterAChange) {
  // An amount in a short form, to show it is re-padded on opening but left alone on closing.
  p().AAKTYMMAN = {"  1.000", kBlankCell};
  window_ = open();
  ASSERT_NE(window_, nullptr);
  EXPECT_EQ(window_->grids().feed_rows[0][1], "      1.000") << "padded on the left to 11";
  close(*window_);
  EXPECT_EQ(p().AAKTYMMAN[0], "  1.000") << "unchanged: nothing written back";
  EXPECT_FALSE(p().LYMMANCHG);

  window_ = open();
  ASSERT_NE(window_, nullptr);
  type_amount(*window_, 2, "4");
  close(*window_);
  // Once anything changed, every amount is written back in the grid's 11-character form, the
  // untouched first one too.
  EXPECT_EQ(p().AAKTYMMAN, (std::vector<std::string>{"      1.000", "      4.000"}));
  EXPECT_TRUE(p().LYMMANCHG);
}

TEST_F(ZtmrManDwindow, CalculateFillsTheResultRowsAndEveryAmountChangeMarksThemOld) {
  window_ = open();
  ASSERT_NE(window_, nullptr);
  ZTMR_MAN_DWINDOW& w = *window_;
  // Calculating with all amounts blank only gives the message and leaves the results unset.
  recorder().expect("Feed ingredient amounts were not entered...");
  w.PBHESAPLA->click();
  EXPECT_FALSE(w.grids().LHESAPLANDI);

  type_amount(w, 1, "1");
  type_amount(w, 2, "1");
  w.PBHESAPLA->click();
  ASSERT_TRUE(w.grids().LHESAPLANDI);
  EXPECT_EQ(trimmed(w.grids().feed_rows[0][4]), "0.8800");
  EXPECT_EQ(trimmed(w.grids().feed_rows[1][4]), "0.3500");
  EXPECT_EQ(result(0, 2), "2.0000");
  EXPECT_EQ(result(0, 3), "5.0000");
  // Trace with 1 kg of each feed: DMI = 0.88 + 0.35 = 1.23, DM = 1.23 / 2 kg = 61.5 %, and the DMI
  // difference is 1.23 − 1.5 = −0.27.
  EXPECT_EQ(result(0, 4), "61.5000");
  EXPECT_EQ(result(0, 5), "1.2300");
  EXPECT_EQ(result(2, 5), "-0.2700");
  // Typing, the clipboard and the stock toggle each leave the results to be calculated again.
  const std::vector<std::function<void()>> changes = {
      [&] { type_amount(w, 1, "2"); },
      [&] {
        ASSERT_TRUE(w.BROWSER1->go_to(1, 2));
        w.COPY();
        ASSERT_TRUE(w.BROWSER1->go_to(2, 2));
        ASSERT_TRUE(w.BROWSER1->run_menu_item(1655));  // "&Paste"
      },
      [&] {
        ASSERT_TRUE(w.BROWSER1->go_to(2, 2));
        ASSERT_TRUE(w.BROWSER1->run_menu_item(1653));  // "&Cut..."
      },
      [&] { w.PBSVARYOK->click(); },
  };
  // Each change starts from fresh results, so clearing LHESAPLANDI is caused by that change alone.
  for (std::size_t i = 0; i < changes.size(); ++i) {
    w.PBHESAPLA->click();
    ASSERT_TRUE(w.grids().LHESAPLANDI) << i;
    changes[i]();
    EXPECT_FALSE(w.grids().LHESAPLANDI) << i;
  }
  // The cut blanked barley's amount.
  EXPECT_EQ(w.grids().feed_rows[1][1], kBlankCell) << "cut";
}

TEST_F(ZtmrManDwindow, AutoCalculateRecalculatesAfterEachEdit) {
  window_ = open();
  ASSERT_NE(window_, nullptr);
  window_->CBOTOHESAP->click();
  EXPECT_TRUE(window_->ISOTO_OPEN());
  type_amount(*window_, 1, "2");
  EXPECT_TRUE(window_->grids().LHESAPLANDI);
  // With the automatic check on, typing 2 kg of hay recalculates at once: 2 × 0.88 = 1.76.
  EXPECT_EQ(result(0, 5), "1.7600");
}

TEST_F(ZtmrManDwindow, AnimalDefinitionWithoutAnyGivesTheNote) {
  window_ = open();
  ASSERT_NE(window_, nullptr);
  recorder().expect("No animal definations yet!");
  window_->PBHTANIMI->click();
  window_->PBIYARDIM->click();
  // The help button asks the host for the "HelpIndex" topic.
  EXPECT_EQ(host_.help_topics, std::vector<std::string>{"HelpIndex"});
}

class ZtmrManReport : public ZtmrManDwindow {
 protected:
  void SetUp() override {
    ZtmrManDwindow::SetUp();
    problem_ = fs::path(CDATAPATH) / "ration 1.ZVD";
    set_problem_file_source([this] { return problem_.string(); });
  }
  fs::path report() const { return fs::path(CDATAPATH) / "ration 1.TXT"; }
  // The date line aside, two reports of the same figures are the same bytes.
  static std::string without_stamp(std::string text) {
    // Erases from "Date: " up to its line end, keeping the "\r\n", so reports written at different
    // times compare equal.
    const auto first = text.find("Date: ");
    const auto end = text.find("\r\n", first);
    return text.erase(first, end - first);
  }
  fs::path problem_;
};

TEST_F(ZtmrManReport, TypingAfterACalculationReportsTheNewFiguresAndTheWindowCloses) {
  window_ = open();
  ASSERT_NE(window_, nullptr);
  type_amount(*window_, 1, "10");
  type_amount(*window_, 2, "4");
  window_->PBHESAPLA->click();
  // MAN_RAPORAL writes the report; processing events lets the shell run the viewer command.
  ASSERT_TRUE(window_->MAN_RAPORAL());
  QApplication::processEvents();
  const std::string calculated_first = test::read_file(report());
  ASSERT_FALSE(calculated_first.empty());
  EXPECT_EQ(viewer_calls_, 1) << "shown as the other reports are";

  // Typing 10 again after an old calculation: "Get Report" calculates before it writes.
  window_ = open();
  ASSERT_NE(window_, nullptr);
  // Calculating with 1 kg and then retyping 4 leaves the results out of date, so a matching report
  // proves "Get Report" recalculated.
  type_amount(*window_, 2, "1");
  window_->PBHESAPLA->click();
  type_amount(*window_, 2, "4");
  window_->PBRAPAL->click();
  QApplication::processEvents();
  EXPECT_EQ(without_stamp(test::read_file(report())), without_stamp(calculated_first));
  EXPECT_EQ(host_.GETDATAWINDOW("ZTMR_MAN_DWINDOW"), nullptr) << "the shell closed it to show the report";
  EXPECT_EQ(p().AAKTYMMAN[1], "      4.000") << "closing wrote the amounts back";
}

TEST_F(ZtmrManReport, CancelledParametersKeepTheOldFileAndAFailedWriteKeepsTheWindow) {
  std::ofstream(report(), std::ios::binary) << "old report";
  window_ = open();
  ASSERT_NE(window_, nullptr);
  type_amount(*window_, 1, "10");
  // A parameter dialog that returns false cancels the report before anything is written.
  dialogs_.gr = [](GrParmSession&) { return false; };
  EXPECT_FALSE(window_->MAN_RAPORAL());
  EXPECT_EQ(test::read_file(report()), "old report");

  // A folder in the report's place: the write fails, as on a full disk.
  dialogs_.gr = [](GrParmSession&) { return true; };
  // A directory at the report's path makes opening the file for writing fail.
  fs::remove(report());
  fs::create_directories(report() / "kept");
  recorder().expect("Report file creation failed...");
  EXPECT_TRUE(window_->MAN_RAPORAL());
  QApplication::processEvents();
  EXPECT_EQ(host_.GETDATAWINDOW("ZTMR_MAN_DWINDOW"), window_);
  // After a failed write, the report command is never sent to the shell.
  EXPECT_EQ(std::find(host_.sent.begin(), host_.sent.end(), "MCOZUM_RPAD"), host_.sent.end());
}

TEST_F(ZtmrManReport, WordProcessorReportGoesToTheUsersOwnFolder) {
  window_ = open();
  ASSERT_NE(window_, nullptr);
  type_amount(*window_, 1, "10");
  // The flag is set only around this call because it is a global that later code reads.
  LVIEWWORDPAD = true;
  ASSERT_TRUE(window_->MAN_RAPORAL());
  LVIEWWORDPAD = false;
  // In the user's folder, the space of "ration 1" becomes an underscore.
  EXPECT_TRUE(fs::exists(fs::path(user_report_folder()) / "ration_1.TXT"));
  EXPECT_FALSE(fs::exists(report()));
}

}  // namespace
}  // namespace zelk
