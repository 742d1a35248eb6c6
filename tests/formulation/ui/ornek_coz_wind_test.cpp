// The NRC 2001 ration evaluation window driven as a user drives it: opened from the menu, a ration file
// opened, runs on the four animals of the model's test library, the base switch, Select All, saving read
// back with python3-dbfread, and the save question at closing.
#include "formulation/ui/ornek_coz_wind.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QFileDialog>
#include <QLineEdit>
#include <QRegularExpression>
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "core/data/data_openers.h"
#include "core/folders.h"
#include "core/library/feed_library_layouts.h"
#include "core/number_cells.h"
#include "core/data/db_server_r.h"
#include "core/problem/problem_text.h"
#include "formulation/requirement_handover.h"
#include "formulation/ui/grid_typing.h"
#include "models/nrc/nrc2001_evaluation_fixture.h"
#include "operations/operations_start.h"
#include "operations/ops_fixture.h"
#include "shell_api/shell_state.h"
#include "shell_api/ui/window_openers.h"
#include "support/golden_file.h"
#include "solver/gr_test_problem.h"
#include "solver/ky_test_problem.h"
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

// The model issue's test library written as the program's NRC 2001 feed library, in the standard layout
// or another (as the definitions editor rebuilds it).
void write_nrc2001_library(const FieldList& layout = NRCMAT_STRUCTCREATE()) {
  fs::create_directories(CISLPATH);
  ASSERT_FALSE(DbfTable::create(CISLPATH + "/ZNRC01KUMAD.DBF", layout));
  ASSERT_TRUE(NRCFLIBOPEN());
  const auto names = test::nrc01_field_names();
  for (const auto& [code, record] : test::nrc01_library()) {
    ASSERT_TRUE(ORMSERVER->APPEND());
    for (std::size_t f = 0; f < names.size() && f < record.size(); ++f) {
      if (ORMSERVER->field_pos(names[f]) <= 0) continue;
      if (const auto* s = std::get_if<std::string>(&record[f])) {
        ORMSERVER->FIELDPUT(names[f], *s);
      } else if (const auto* d = std::get_if<double>(&record[f])) {
        if (f == 0) {
          ORMSERVER->FIELDPUT(names[f], *d);
        } else {
          ORMSERVER->FIELDPUT(names[f], number_cell(*d, 4));
        }
      }
    }
  }
  ORMSERVER.reset();
}

// A ration file of one of the model's runs: its feeds at their kg DM (dry-matter basis), the animal's
// inputs and description lines.
std::string write_run_file(const std::string& run_name) {
  test::Nrc01Run run;
  for (auto& r : test::nrc01_runs()) {
    if (r.name == run_name) run = r;
  }
  nrc01::RationFile file;
  for (const auto& row : run.feeds.rows) {
    nrc01::RationRow r;
    r.code = static_cast<int>(std::get<double>(row[0]));
    r.name = std::get<std::string>(row[1]);
    r.amount = nrc01::text11(std::get<double>(row[row.size() - 2]), 3);
    r.price = nrc01::text11(2.5, 2);
    file.rows.push_back(r);
  }
  file.inputs = run.description;
  if (run_name == "calf") file.inputs[0] = std::string("Young Calf");
  file.description = nrc01::description_lines(file.inputs);
  const std::string path = CDATAPATH + "/" + problem_text::upper_plain(run_name) + ".MAK";
  fs::create_directories(CDATAPATH);
  EXPECT_FALSE(DbfTable::create(path, nrc01::ration_file_fields()));
  DbfTable table;
  EXPECT_TRUE(table.open(path));
  EXPECT_TRUE(nrc01::write_ration_table(table, file));
  table.close();
  return path;
}

class EvaluationWindow : public test::OperationsTest {
 protected:
  void SetUp() override {
    OperationsTest::SetUp();
    operations_start_checks();
    write_nrc2001_library();
    register_nrc2001_evaluation_window();
  }
  void TearDown() override {
    for (const QPointer<QWidget>& w : host_.GETDATAWINDOWS()) {
      if (w) delete w.data();
    }
  }
  ORNEK_COZ_WIND& open_window() {
    // The program's opener row of the window: the navigation pane hidden.
    const WindowOpenerRow* row = window_opener("NRCSAMPLEFEED");
    EXPECT_NE(row, nullptr);
    ScopedShellCommand menu{"NRCSAMPLEFEED", [row](ShellHost& host) { open_child_window(host, *row); }};
    host_.SEND("NRCSAMPLEFEED");
    QApplication::processEvents();
    auto* w = qobject_cast<ORNEK_COZ_WIND*>(host_.GETDATAWINDOW("ORNEK_COZ_WIND"));
    EXPECT_NE(w, nullptr);
    return *w;
  }
  ORNEK_COZ_WIND& open_run(const std::string& run) {
    ORNEK_COZ_WIND& w = open_window();
    EXPECT_TRUE(w.DOOPENFILE(write_run_file(run)));
    return w;
  }

  test::RecordingShellHost host_;
  ScopedShellHost scoped_{host_};
};

TEST_F(EvaluationWindow, NewWindowShowsItsStartingState) {
  ORNEK_COZ_WIND& w = open_window();
  EXPECT_EQ(host_.menu_names.back(), "NRC_Ornk_Menu");
  EXPECT_FALSE(host_.left_pane_shown());
  EXPECT_TRUE(w.RB_DMBASE->isChecked());
  EXPECT_FALSE(w.RB_ASFEED->isChecked());
  EXPECT_EQ(w.FT_YMGIRIS->text(), QStringLiteral("Ration List (DM):"));
  EXPECT_EQ(w.PBKMTHES_->text(), QStringLiteral("DMI Estimate"));
  EXPECT_EQ(w.PBKMTYUZ_->text(), QStringLiteral("% of DMI"));
  EXPECT_EQ(w.FT_ACIKLAMA->text().count(QStringLiteral("\r\n   ")), 6);
  EXPECT_FALSE(w.PBIAKTAR_->isEnabled());
  EXPECT_FALSE(w.PBSECKALDIR_->isEnabled());
  for (int item : {nrc_ornk_id::kClose, nrc_ornk_id::kSave, nrc_ornk_id::kSaveAs, nrc_ornk_id::kAddFeed,
                   nrc_ornk_id::kDeleteFeed, nrc_ornk_id::kMatrix, nrc_ornk_id::kPrint}) {
    EXPECT_FALSE(host_.is_enabled(item)) << item;
  }
  // The run refuses without an animal.
  recorder().expect("Animal descriptions were not made...");
  w.PBRAPOR();
  EXPECT_TRUE(recorder().unused_expectations().empty());
}

TEST_F(EvaluationWindow, FrameHoldsTheWholeWindowInASmallerCanvas) {
  host_.widget()->show();
  ORNEK_COZ_WIND& w = open_window();
  test::expect_whole_window_in_frame(w, *host_.mdi_area(), {w.PBIAKTAR_, w.PBYAYARI_, w.PBYAZDIR_, w.PBCIKIS_});
}

// Texts longer than their boxes in the program's faces are drawn smaller, not cut: the description lines
// of a lactating cow (all in one size) and the explanation broken into lines by hand.
TEST_F(EvaluationWindow, DescriptionAndExplanationFitTheirBoxes) {
  ORNEK_COZ_WIND& w = open_run("lactating");
  const QFont font = w.FT_ADESC[0]->font();
  for (QLabel* label : w.FT_ADESC) {
    EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->contentsRect().width())
        << label->text().toStdString();
    EXPECT_EQ(label->font(), font) << label->objectName().toStdString();
  }
  const QRect box = w.FT_ACIKLAMA->contentsRect();
  const QRect needed = QFontMetrics(w.FT_ACIKLAMA->font())
                           .boundingRect(box, static_cast<int>(w.FT_ACIKLAMA->alignment()), w.FT_ACIKLAMA->text());
  EXPECT_LE(needed.width(), box.width());
  EXPECT_LE(needed.height(), box.height());
}

class EvaluationRun : public EvaluationWindow, public ::testing::WithParamInterface<const char*> {};

TEST_P(EvaluationRun, ReportAndEstimateOnTheTestLibrary) {
  ORNEK_COZ_WIND& w = open_run(GetParam());
  const bool calf = std::string(GetParam()) == "calf";
  ASSERT_EQ(w.records().size(), w.ration().size());
  EXPECT_TRUE(w.animal_described());
  EXPECT_TRUE(host_.is_enabled(nrc_ornk_id::kClose));
  EXPECT_TRUE(host_.is_enabled(nrc_ornk_id::kSave));
  EXPECT_TRUE(w.PBSECKALDIR_->isEnabled());

  // No box ticked: an empty pane.
  w.PBRAPOR();
  EXPECT_TRUE(w.REREPORT->toPlainText().isEmpty());
  w.PBSECKALDIR();
  EXPECT_EQ(w.PBSECKALDIR_->text(), QStringLiteral("Deselect All"));
  w.PBRAPOR();
  const QString report = w.REREPORT->toPlainText();
  EXPECT_TRUE(report.contains(calf ? QStringLiteral("CALF REQUIREMENTS:") : QStringLiteral("SUMMARY REPORT:")));
  EXPECT_TRUE(report.contains(QStringLiteral("MINERAL REQUIREMENTS:")));

  // Estimate: every share stays, the total becomes the estimate (a calf's amounts stay).
  w.PBYYUZ();
  const auto before = w.ration();
  w.PBKMTHES();
  const auto after = w.ration();
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t k = 0; k < after.size(); ++k) {
    EXPECT_EQ(after[k].percent, before[k].percent);
    if (calf) {
      EXPECT_EQ(after[k].amount, before[k].amount);
    }
  }
  if (!calf) {
    EXPECT_NE(after.front().amount, before.front().amount);
  }
}

INSTANTIATE_TEST_SUITE_P(Animals, EvaluationRun, ::testing::Values("lactating", "dry", "heifer", "calf"));

// The report without its clock lines (each run is dated when it runs).
std::string undated(const QString& report) {
  std::string out;
  for (const QString& line : report.split(QLatin1Char('\n'))) {
    if (!line.contains(QRegularExpression(QStringLiteral("\\d\\d:\\d\\d")))) out += line.toStdString() + "\n";
  }
  return out;
}

// The definitions editor can rebuild the library with its columns in another order, or without one:
// the evaluation reads every value by its field name and names a field it needs that is missing.
TEST_F(EvaluationWindow, TheLibrarysOwnLayoutIsReadByName) {
  auto report_of = [this](bool air_dry) {
    ORNEK_COZ_WIND& w = open_run("lactating");
    if (air_dry) w.choose_base(false);
    w.PBSECKALDIR_->click();
    w.PBRAPOR_->click();
    const std::string report = undated(w.REREPORT->toPlainText());
    const std::string cost = w.footer(kRationPrice).toStdString();
    delete &w;
    return std::pair{report, cost};
  };
  const auto standard = report_of(false);
  const auto standard_air_dry = report_of(true);
  ASSERT_NE(standard.first.find("SUMMARY REPORT:"), std::string::npos);
  // The numeric columns in reverse order: "DM" last, the text columns first as the picker needs them.
  FieldList reversed = NRCMAT_STRUCTCREATE();
  std::reverse(reversed.begin() + 5, reversed.end());
  ASSERT_NE(reversed[5].name, std::string("DM"));
  write_nrc2001_library(reversed);
  EXPECT_EQ(report_of(false), standard);
  EXPECT_EQ(report_of(true), standard_air_dry);

  FieldList without = NRCMAT_STRUCTCREATE();
  std::erase_if(without, [](const DbfField& f) { return f.name == "TDN" || f.name == "KP"; });
  write_nrc2001_library(without);
  ORNEK_COZ_WIND& w = open_run("lactating");
  w.PBSECKALDIR_->click();
  recorder().clear();
  recorder().expect(nrc01::kLibraryLacksFields);
  w.PBRAPOR_->click();
  ASSERT_EQ(recorder().boxes().size(), 1u);
  EXPECT_EQ(recorder().boxes()[0].text, std::string(nrc01::kLibraryLacksFields) + "TDN, KP");
  EXPECT_TRUE(w.REREPORT->toPlainText().isEmpty());
}

// Opening a ration: a feed in two rows takes its library record for each row; a feed the library lacks
// is dropped and named.
TEST_F(EvaluationWindow, OpeningFetchesARecordPerRowAndNamesTheFeedsTheLibraryLacks) {
  const auto library = test::nrc01_library();
  const auto& [code, record] = *library.begin();
  nrc01::RationFile file;
  for (const auto& [c, name] : {std::pair{code, std::get<std::string>(record[1])}, std::pair{code, std::string("Again")},
                                std::pair{9999, std::string("Nowhere")}}) {
    nrc01::RationRow r;
    r.code = c, r.name = name, r.amount = nrc01::text11(5, 3);
    file.rows.push_back(r);
  }
  const std::string path = CDATAPATH + "/TWICE.MAK";
  fs::create_directories(CDATAPATH);
  ASSERT_FALSE(DbfTable::create(path, nrc01::ration_file_fields()));
  {
    DbfTable table;
    ASSERT_TRUE(table.open(path));
    ASSERT_TRUE(nrc01::write_ration_table(table, file));
  }
  ORNEK_COZ_WIND& w = open_window();
  recorder().expect(std::string(nrc01::kNotInLibrary) + "Nowhere");
  ASSERT_TRUE(w.DOOPENFILE(path));
  EXPECT_TRUE(recorder().unused_expectations().empty());
  ASSERT_EQ(w.ration().size(), 2u);
  ASSERT_EQ(w.records().size(), 2u);
  EXPECT_EQ(w.records()[0], w.records()[1]);
  EXPECT_EQ(std::get<double>(w.records()[1][0]), code);
  // The second row takes the library's name (its first 20 characters differ).
  EXPECT_EQ(problem_text::trim(w.ration()[1].name), problem_text::trim(std::get<std::string>(record[1])));
}

TEST_F(EvaluationWindow, AddFeedOnAnEmptyLibrarySaysWhy) {
  test::expect_add_feed_explains_an_empty_library(open_window(), "ZNRC01KUMAD.DBF", NRCMAT_STRUCTCREATE(),
                                                  "The NRC-2001 feed library has no feed ingredients yet...");
}

TEST_F(EvaluationWindow, SelectAllForAHeiferLeavesOutReserves) {
  ORNEK_COZ_WIND& w = open_run("heifer");
  EXPECT_FALSE(w.sections[9]->isEnabled());
  w.PBSECKALDIR();
  for (std::size_t k = 0; k < 11; ++k) EXPECT_EQ(w.sections[k]->isChecked(), k != 9) << k;
  w.PBSECKALDIR();
  for (QCheckBox* box : w.sections) EXPECT_FALSE(box->isChecked());
}

TEST_F(EvaluationWindow, BaseSwitchConvertsTheAmountsAndMarksTheWindowChanged) {
  ORNEK_COZ_WIND& w = open_run("dry");
  const auto dm = w.ration();
  w.choose_base(false);
  EXPECT_FALSE(w.DMBASE());
  EXPECT_TRUE(w.VGCHANGE());
  EXPECT_EQ(w.FT_YMGIRIS->text(), QStringLiteral("Ration List (AD):"));
  EXPECT_EQ(w.PBKMTHES_->text(), QStringLiteral("ADI Estimate"));
  EXPECT_NE(w.ration().front().amount, dm.front().amount);
  w.choose_base(true);
  EXPECT_EQ(w.ration().front().amount, dm.front().amount);
}

TEST_F(EvaluationWindow, SaveWritesTheFileAnIndependentReaderReads) {
  ORNEK_COZ_WIND& w = open_run("lactating");
  const std::string path = w.ration_path();
  w.choose_base(false);
  w.FILESAVE();
  EXPECT_FALSE(w.VGCHANGE());
  const auto rows = test::dbfread_rows(path);
  ASSERT_GE(rows.size(), 6u);
  EXPECT_NE(rows[0].find("|.F.,Type: Pregnant/Lactating Cow,"), std::string::npos);
  EXPECT_NE(rows[1].find("Lactating Cow,60,650,"), std::string::npos);
}

TEST_F(EvaluationWindow, ClosingAChangedWindowAsksTheSaveQuestion) {
  ORNEK_COZ_WIND& w = open_run("dry");
  w.choose_base(false);
  recorder().expect("Data about the file DRY.MAK has changed...", BoxAnswer::No);
  host_.CLOSEWINDOWSEXIST();
  QApplication::processEvents();
  EXPECT_TRUE(recorder().unused_expectations().empty());
  EXPECT_EQ(host_.GETDATAWINDOW("ORNEK_COZ_WIND"), nullptr);
  EXPECT_TRUE(host_.left_pane_shown());
}


// A window only opened, empty or on a file, closes without a question: nothing was changed.
TEST_F(EvaluationWindow, ClosingAnUntouchedWindowAsksNothing) {
  host_.widget()->show();
  for (const char* run : {"", "dry"}) {
    ORNEK_COZ_WIND& w = *run == '\0' ? open_window() : open_run(run);
    QApplication::processEvents();
    w.parentWidget()->close();
    QApplication::processEvents();
    EXPECT_TRUE(recorder().boxes().empty()) << run << ": " << recorder().boxes().front().text;
    EXPECT_EQ(host_.GETDATAWINDOW("ORNEK_COZ_WIND"), nullptr) << run;
  }
}

// Transfer hands the run's requirement rows to an open NRC ration only: a ration of at most two nutrient
// rows takes them in place of its own, a larger one merges after the question, a compound feed is never
// offered them.
struct TransferCase {
  const char* name;
  char kind;            // 'K' compound feed, 'G' NRC ration, 'I' INRA ration
  int nutrient_rows;
  BoxAnswer answer;     // to the question, when one is asked
  bool offered;
  const char* box;      // what the box on Transfer says, "" for none
  bool rows_taken;
};

class EvaluationTransfer : public EvaluationWindow, public ::testing::WithParamInterface<TransferCase> {
 protected:
  void TearDown() override {
    EvaluationWindow::TearDown();
    OAKTSERVER.reset();
    active_problem().reset();
  }
};

TEST_P(EvaluationTransfer, OfferedForAnNrcRationOnly) {
  const TransferCase& c = GetParam();
  if (c.kind == 'K') {
    test::load_compound_feed();
  } else {
    test::RationSetup ration;
    ration.feeds = {{"Arpa", 4.5}};
    const char* names[] = {"DM", "DMI", "CP"};
    for (int k = 0; k < c.nutrient_rows; ++k) ration.nutrients.push_back({names[k], "Kg/Day", {}, 1.0, {}, {1.0}});
    test::load_ration(ration);
    active_problem().NREQSYSTEM = c.kind == 'I' ? 2 : 1;
  }
  OAKTSERVER = std::make_shared<DBSERVERR>();
  active_problem().clear_flags();
  const RowList before = active_problem().AAKTBM;

  ORNEK_COZ_WIND& w = open_run("lactating");
  EXPECT_FALSE(w.PBIAKTAR_->isEnabled()) << "no run yet";
  w.PBSECKALDIR_->click();
  w.PBRAPOR_->click();
  ASSERT_EQ(w.PBIAKTAR_->isEnabled(), c.offered);
  if (!c.offered) return;
  if (*c.box != '\0') recorder().expect(c.box, c.answer);
  w.PBIAKTAR_->click();
  EXPECT_TRUE(recorder().unused_expectations().empty());
  const ActiveProblem& p = active_problem();
  if (c.rows_taken) {
    EXPECT_NE(p.AAKTBM, before);
    EXPECT_TRUE(std::find(p.AAKTBMADI.begin(), p.AAKTBMADI.end(), "DMI") != p.AAKTBMADI.end());
    EXPECT_TRUE(p.LBMCHG);
  } else {
    EXPECT_EQ(p.AAKTBM, before);
    EXPECT_FALSE(p.any_changed());
  }
  // The model's tag and inputs are no part of this hand-over.
  EXPECT_TRUE(p.CREQMODEL.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Problems, EvaluationTransfer,
    ::testing::Values(TransferCase{"CompoundFeed", 'K', 0, BoxAnswer::Ok, false, "", false},
                      TransferCase{"InraRation", 'I', 3, BoxAnswer::Ok, false, "", false},
                      TransferCase{"TwoRowRationIsReplaced", 'G', 2, BoxAnswer::Ok, true, kAddFeedsAgainText, true},
                      TransferCase{"ThreeRowRationMergedOnYes", 'G', 3, BoxAnswer::Yes, true,
                                   "Should the calculated nutrient needs be replaced", true},
                      TransferCase{"ThreeRowRationKeptOnNo", 'G', 3, BoxAnswer::No, true,
                                   "Should the calculated nutrient needs be replaced", false}),
    test::RowName());

// A run refused after one that reported, over an open NRC ration (so the run before left rows to
// transfer): refused before the model when the amounts were deleted, by the model when they are 0.
struct RefusalCase {
  const char* name;
  const char* amount;  // typed into every row; nullptr: deleted with the Delete key
  const char* refusal;
};

class EvaluationRefusal : public test::WithNrcRationOpen<EvaluationWindow>,
                          public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(EvaluationRefusal, LeavesNoReportOfTheRunBefore) {
  const RefusalCase& c = GetParam();
  ORNEK_COZ_WIND& w = open_run("lactating");
  w.PBSECKALDIR_->click();
  test::expect_refused_run_leaves_no_report(
      w, *w.PBRAPOR_, *w.PBIAKTAR_,
      [&w, &c] {
        for (int row = 1; row <= static_cast<int>(w.ration().size()); ++row) {
          if (c.amount != nullptr) {
            test::edit_cell(*w.BROWSER, row, "RYM_MIKT", c.amount);
          } else {
            ASSERT_TRUE(w.BROWSER->go_to(row, kRationAmount));
            w.FDELETE();
          }
        }
      },
      c.refusal);
}

INSTANTIATE_TEST_SUITE_P(Runs, EvaluationRefusal,
                         ::testing::Values(RefusalCase{"AmountsDeleted", nullptr,
                                                       "Feed ingredient amounts were not entered..."},
                                           RefusalCase{"AmountsOfZero", "0", "There was no dry matter entry..."}),
                         test::RowName());

// The total dialog takes a decimal comma; the shares then give the amounts, and a ration whose shares do
// not reach 100 % keeps its amounts but is still marked changed.
TEST_F(EvaluationWindow, TotalDialogTakesACommaAndRescalesByTheShares) {
  ORNEK_COZ_WIND& w = open_run("dry");
  w.PBYYUZ_->click();
  w.VGCHANGE(false);
  test::modal_script().then(
      [](QDialog& d) {
        auto& entry = dynamic_cast<EntryDialog&>(d);
        entry.edit()->setText(QStringLiteral("12,5"));
        entry.findChild<QPushButton*>(QStringLiteral("PBTAMAM"))->click();
      },
      "TOP_DEGISTIR_WIN");
  w.PBTMDEGIS_->click();
  EXPECT_EQ(w.footer(3).trimmed(), QStringLiteral("12.500"));
  EXPECT_TRUE(w.VGCHANGE());
  double sum = 0;
  for (const auto& row : w.ration()) sum += std::stod(row.amount);
  EXPECT_NEAR(sum, 12.5, 0.01);
}

// The matrix viewer: the five descriptive columns, then every library value captioned with its
// definition's name and unit on two lines.
TEST_F(EvaluationWindow, MatrixViewerCaptionsCarryTheDefinitionsUnits) {
  ORNEK_COZ_WIND& w = open_run("lactating");
  QString code_caption, first_value_caption;
  int feeds = 0;
  test::modal_script().then(
      [&](QDialog& d) {
        auto& viewer = dynamic_cast<OMAT_SHOW_WIND&>(d);
        if (viewer.BROWSER->column_count() > 5) {
          code_caption = viewer.BROWSER->column_at(1)->caption;
          first_value_caption = viewer.BROWSER->column_at(6)->caption;
          if (viewer.BROWSER->SERVER() != nullptr) feeds = viewer.BROWSER->SERVER()->RECCOUNT();
        }
        d.accept();
      },
      "OMAT_SHOW_WIND");
  w.SYEMLERIGOR();
  EXPECT_EQ(code_caption, QStringLiteral("\r\nCod"));
  EXPECT_EQ(first_value_caption, QStringLiteral("DM,\r\n%"));
  EXPECT_EQ(feeds, static_cast<int>(w.ration().size()));
}

// New asks the file name only: the file is made in the data folder under the name's rules and opened,
// and an open INRA ration's requirement system stays as it was.
TEST_F(EvaluationWindow, NewAsksTheNameOnlyAndOpensTheFileItMade) {
  active_problem().NREQSYSTEM = 2;
  ORNEK_COZ_WIND& w = open_window();
  test::modal_script().then(
      [](QDialog& d) {
        d.findChild<QLineEdit*>(QStringLiteral("SLE_ENTRY"))->setText(QStringLiteral(" new cow.mak "));
        d.findChild<QPushButton*>(QStringLiteral("PBTAMAM"))->click();
      },
      "FILENEW_DLG");
  host_.SEND("FILENEW");
  EXPECT_EQ(fs::path(w.ration_path()).filename(), "new cow.MAK");
  EXPECT_TRUE(fs::is_regular_file(CDATAPATH + "/new cow.MAK"));
  EXPECT_FALSE(w.VGCHANGE());
  EXPECT_EQ(active_problem().NREQSYSTEM, 2);
  EXPECT_TRUE(host_.is_enabled(nrc_ornk_id::kClose));
}

// Save As onto the open file, named in another letter case, is refused: the file and the pending change
// stay.
TEST_F(EvaluationWindow, SaveAsOntoTheOpenFileIsRefused) {
  ORNEK_COZ_WIND& w = open_run("dry");
  const std::string path = w.ration_path();
  const std::string before = test::read_file(path);
  w.choose_base(false);
  test::modal_script().then(
      [&](QDialog& d) {
        auto& dialog = dynamic_cast<QFileDialog&>(d);
        dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
        dialog.selectFile(QString::fromStdString((fs::path(path).parent_path() / "Dry.mak").string()));
        d.accept();
      },
      "save as");
  host_.SEND("FILESAVEAS");
  ASSERT_FALSE(host_.status_messages.empty());
  EXPECT_EQ(host_.status_messages.back(), QStringLiteral("Attempt to save open file onto itself..."));
  EXPECT_EQ(test::read_file(path), before);
  EXPECT_TRUE(w.VGCHANGE());
  EXPECT_EQ(w.ration_path(), path);
}

// A file of a wider layout (an older one) can hold a name longer than the standard layout's 35
// characters. Save As into the standard layout would cut it, so the row would no longer meet its
// library feed: refused, naming the row, and nothing is left at the target.
TEST_F(EvaluationWindow, SaveAsRefusesARowTheStandardLayoutWouldCut) {
  const std::string path = write_run_file("dry");
  std::string long_name;
  {
    DbfTable table;
    ASSERT_TRUE(table.open(path));
    nrc01::RationFile file = nrc01::read_ration_table(table);
    table.close();
    // The library's name in the first 20 characters, so opening keeps the row's own name.
    long_name = problem_text::pad_right(problem_text::trim(file.rows[0].name), 20) + "as the older file named it";
    std::vector<DbfField> wide = nrc01::ration_file_fields();
    wide[1].width = 50;
    fs::remove(path);
    ASSERT_FALSE(DbfTable::create(path, wide));
    ASSERT_TRUE(table.open(path));
    file.rows[0].name = long_name;
    ASSERT_TRUE(nrc01::write_ration_table(table, file));
  }
  ORNEK_COZ_WIND& w = open_window();
  ASSERT_TRUE(w.DOOPENFILE(path));
  ASSERT_EQ(problem_text::trim(w.ration()[0].name), long_name);
  w.choose_base(false);  // changed: Save As writes the window's ration
  const std::string target = (fs::path(path).parent_path() / "COPY.MAK").string();
  test::modal_script().then(
      [&](QDialog& d) {
        dynamic_cast<QFileDialog&>(d).selectFile(QString::fromStdString(target));
        d.accept();
      },
      "save as");
  recorder().expect("The row \"" + long_name + "\" does not fit the ration file's fields...");
  recorder().expect("file could not be saved!");
  host_.SEND("FILESAVEAS");
  EXPECT_TRUE(recorder().unused_expectations().empty());
  EXPECT_FALSE(fs::exists(target));
  EXPECT_EQ(w.ration_path(), path);
}

}  // namespace
}  // namespace zelk
