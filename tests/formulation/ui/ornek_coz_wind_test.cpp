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
#include <filesystem>

#include "core/data/data_openers.h"
#include "core/folders.h"
#include "core/library/feed_library_layouts.h"
#include "core/number_cells.h"
#include "core/problem/problem_text.h"
#include "models/nrc/nrc2001_evaluation_fixture.h"
#include "operations/operations_start.h"
#include "operations/ops_fixture.h"
#include "shell_api/ui/window_openers.h"
#include "support/dbfread.h"
#include "support/gui_recording_shell_host.h"
#include "support/recording_channel.h"
#include "support/row_name.h"

namespace zelk {
namespace {

namespace fs = std::filesystem;
using test::recorder;

// The model issue's test library written as the program's NRC 2001 feed library.
void write_nrc2001_library() {
  fs::create_directories(CISLPATH);
  ASSERT_FALSE(DbfTable::create(CISLPATH + "/ZNRC01KUMAD.DBF", NRCMAT_STRUCTCREATE()));
  ASSERT_TRUE(NRCFLIBOPEN());
  const auto names = test::nrc01_field_names();
  for (const auto& [code, record] : test::nrc01_library()) {
    ASSERT_TRUE(ORMSERVER->APPEND());
    for (std::size_t f = 0; f < names.size() && f < record.size(); ++f) {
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
    // The opener's row of the window: the navigation pane hidden, placed as the MDI area places it.
    static constexpr WindowOpenerRow kRow{"NRCSAMPLEFEED", "ORNEK_COZ_WIND", false, true};
    ScopedShellCommand menu{"NRCSAMPLEFEED", [](ShellHost& host) { open_child_window(host, kRow); }};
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

}  // namespace
}  // namespace zelk
