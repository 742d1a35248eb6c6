/*
 * Checks the pad services: report pads and untitled pads, the ten-pad limit, dropped files, the
 * open dialog, close paths that switch between the pad menu and the main menu, and the report
 * viewers that start external programs. Message boxes are answered through the recorder's
 * expectations, and file and font dialogs through modal_script handlers matched by window title.
 * RecordingSpawner records program launches, so a test can check what would have been started.
 */
#include "app/pad/pad_services.h"

#include <QCoreApplication>
#include <QFontDialog>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "app/pad/pad_menus.h"
#include "app/report_viewers.h"
#include "shell_api/empty_shell_menu.h"
#include "pad_fixture.h"
#include "reports/report_viewer.h"
#include "support/recording_spawner.h"

namespace zelk {
namespace {

namespace fs = std::filesystem;
using test::modal_script;
using test::recorder;

class PadServicesTest : public ::testing::Test, public test::PadFixture {
 protected:
  // Writes into CTEMPPATH, which PadFixture points at the test HOME's Temp_Data folder.
  fs::path report(const std::string& name, const std::string& text) {
    const auto file = fs::path(CTEMPPATH) / name;
    test::write_bytes(file, text);
    return file;
  }
  // Inserting a character marks the pad as changed, so closing it asks whether to keep the text.
  void change(std::size_t i) { pad_at(i)->ODCRICHEDIT->insertPlainText("x"); }
};

TEST_F(PadServicesTest, ReportPadShowsTheLastReportUnderThePadMenu) {
  CSONRAPDOSYA = report("ky.TXT", "COST STATUS").string();
  // Entering pad mode keeps the combo's index 3. Although the combo is set to 0 before the last
  // close, the close puts 3 back.
  host_.combo.current = 3;
  pads_.REPORTPAD();
  ASSERT_EQ(pads_.ARECHILDREN.size(), 1u);
  EXPECT_EQ(text(0), "COST STATUS");
  EXPECT_EQ(host_.menu_names.back(), "StandardPadMenu");
  EXPECT_EQ(pads_.NCBITEM, 3);
  EXPECT_FALSE(host_.is_enabled(pad_menu::kSave));
  // The last pad's close puts the main menu and the combo's entry back.
  host_.combo.current = 0;
  ASSERT_TRUE(pad_at(0)->close());
  EXPECT_TRUE(pads_.ARECHILDREN.empty());
  EXPECT_EQ(host_.menu_names.back(), "EmptyShellMenu");
  EXPECT_EQ(host_.combo.current, 3);
  EXPECT_EQ(host_.postmenu_calls, 1);
  EXPECT_EQ(host_.mi_enadisable_calls, 1);
  EXPECT_EQ(pads_.NADSIZNO, 0);
}

TEST_F(PadServicesTest, MissingLastReportOpensTheNextUntitledPad) {
  CSONRAPDOSYA = (fs::path(CTEMPPATH) / "deleted.TXT").string();
  pads_.RE_FILENEW();
  pads_.REPORTPAD();  // the open untitled pad is unchanged and closes first
  ASSERT_EQ(pads_.ARECHILDREN.size(), 1u);
  EXPECT_EQ(pad_at(0)->CFNAME, "Untitled1");  // pad mode began again with the last close
  EXPECT_EQ(pad_at(0)->windowTitle(), "Untitled1");
}

TEST_F(PadServicesTest, ElevenPadsAreRefusedAndTheCounterStillAdvances) {
  // These ten pads use Untitled1 to Untitled10. The refused eleventh still takes 11, so the next
  // new pad after a close is Untitled12.
  for (int i = 0; i < 10; ++i) pads_.RE_FILENEW();
  ASSERT_EQ(pads_.ARECHILDREN.size(), 10u);
  recorder().expect("You're pushing dynamic memory...");
  pads_.RE_FILENEW();
  EXPECT_EQ(recorder().boxes().back().caption, "Warning...");
  EXPECT_EQ(pads_.ARECHILDREN.size(), 10u);
  recorder().expect("You're pushing dynamic memory...");
  EXPECT_FALSE(pads_.RE_DOOPENFILE(report("more.TXT", "x").string()));
  ASSERT_TRUE(pad_at(9)->close());
  pads_.RE_FILENEW();
  EXPECT_EQ(pads_.ARECHILDREN.back()->CFNAME, "Untitled12");
}

TEST_F(PadServicesTest, DropsOpenReportsAndRefuseOtherFiles) {
  const auto problem = report("compound_feed.ZVD", "dbf");
  const auto text_file = report("notes.txt", "dropped");
  recorder().expect("compound_feed.ZVD is not an ZELK report file...");
  // The .ZVD file gets an error box, the missing .TXT opens nothing, and only the existing text
  // file becomes a pad.
  pads_.DROP({problem.string(), (fs::path(CTEMPPATH) / "none.TXT").string(), text_file.string()});
  EXPECT_EQ(recorder().boxes().front().caption, "Hata...");
  ASSERT_EQ(pads_.ARECHILDREN.size(), 1u);
  EXPECT_EQ(text(0), "dropped");
  // Under the main menu: no menu change until its close rebuilds the main menu.
  EXPECT_TRUE(host_.menu_names.empty());
  pad_at(0)->close();
  EXPECT_EQ(host_.menu_names.back(), "EmptyShellMenu");
}

TEST_F(PadServicesTest, OpenRefusesAFileAlreadyShownUnderThatName) {
  const auto file = report("report.txt", "r");
  ASSERT_TRUE(pads_.RE_NEWEDITWINDOW(file.string()));
  modal_script().then(test::choose_file(file.string()), "Open...");
  recorder().expect("This file allready open...");
  EXPECT_FALSE(pads_.RE_FILEOPEN());
  // A name that differs only in case is accepted, so the already-open check compares paths
  // case-sensitively.
  const auto other_case = report("REPORT.txt", "R");
  modal_script().then(test::choose_file(other_case.string()), "Open...");
  EXPECT_TRUE(pads_.RE_FILEOPEN());
  EXPECT_EQ(pads_.ARECHILDREN.size(), 2u);
  modal_script().then(test::cancel_dialog(), "Open...");
  EXPECT_FALSE(pads_.RE_FILEOPEN());
}

TEST_F(PadServicesTest, ChangedPadKeptByCancelStaysVisibleAndTheReportOpensBeside) {
  CSONRAPDOSYA = report("last.TXT", "last report").string();
  pads_.RE_FILENEW();
  pads_.RE_FILENEW();
  pads_.RE_FILENEW();
  change(1);
  recorder().expect("The text in the Untitled2 file has changed...", BoxAnswer::Cancel);
  // REPORTPAD closes the unchanged pads first. Cancel keeps the changed Untitled2, and the report
  // opens as a second pad.
  pads_.REPORTPAD();
  ASSERT_EQ(pads_.ARECHILDREN.size(), 2u);
  EXPECT_EQ(pad_at(0)->CFNAME, "Untitled2");
  EXPECT_TRUE(pad_at(0)->isVisible());
  EXPECT_TRUE(pad_at(0)->LCHANGE());
  EXPECT_EQ(text(1), "last report");
}

TEST_F(PadServicesTest, CloseAllReturnsToTheMainMenuOnlyWhenNoPadIsLeft) {
  pads_.REPORTPAD();
  pads_.RE_FILENEW();
  change(0);
  // Cancel keeps the changed pad, so pad mode and its menu stay. Answering No on the second
  // CLOSEALL discards the pad and brings back the main menu.
  recorder().expect("has changed...", BoxAnswer::Cancel);
  host_.SEND("CLOSEALL");
  EXPECT_EQ(pads_.ARECHILDREN.size(), 1u);
  EXPECT_EQ(host_.menu_names.back(), "StandardPadMenu");
  recorder().expect("has changed...", BoxAnswer::No);
  host_.SEND("CLOSEALL");
  EXPECT_TRUE(pads_.ARECHILDREN.empty());
  EXPECT_EQ(host_.menu_names.back(), "EmptyShellMenu");
}

TEST_F(PadServicesTest, ShellClosesPadsThroughTheService) {
  pads_.RE_FILENEW();
  pads_.RE_FILENEW();
  change(0);
  recorder().expect("has changed...", BoxAnswer::Cancel);
  // CLOSEWINDOWSEXIST returns false while the user keeps a pad, and true once every pad is gone.
  EXPECT_FALSE(host_.CLOSEWINDOWSEXIST());
  EXPECT_EQ(pads_.ARECHILDREN.size(), 1u);
  recorder().expect("has changed...", BoxAnswer::No);
  EXPECT_TRUE(host_.CLOSEWINDOWSEXIST());
  EXPECT_FALSE(pads_.has_pads());
}

// A price list with the PDF viewer chosen opens in a pad, and the PDF viewer stays chosen.
TEST_F(PadServicesTest, ReportShownNowWithAnExportViewerUsesThePad) {
  test::RecordingSpawner spawner;
  CSONRAPDOSYA = report("FiyatListesi.TXT", "Arpa 6.500").string();
  SETACTVIEWER(5);
  ShellReportViewers viewers(host_);
  // With viewer 5 chosen, show_report_now still puts the report in a pad, starts nothing, and
  // leaves the choice at 5.
  show_report_now(viewers);
  EXPECT_EQ(GETACTVIEWER(), 5);
  ASSERT_EQ(pads_.ARECHILDREN.size(), 1u);
  EXPECT_EQ(text(0), "Arpa 6.500");
  EXPECT_TRUE(spawner.started.empty());
}

TEST_F(PadServicesTest, CurrentViewerCommandFollowsTheChosenViewer) {
  test::RecordingSpawner spawner;
  CSONRAPDOSYA = report("r.TXT", "r").string();
  ScopedShellCommand command("CURRENTVIEWER", [](ShellHost& h) { CURRENTVIEWER(h); });
  SETACTVIEWER(2);
  host_.SEND("CURRENTVIEWER");
  ASSERT_EQ(spawner.started.size(), 1u);
  // Viewer 2 starts an external program with the report path as its last argument.
  EXPECT_EQ(spawner.started[0].back(), CSONRAPDOSYA);
  SETACTVIEWER(4);
  CDATAROOT = (test::home_dir() / "root").string();
  // Viewer 4 asks for a file first, so cancelling that dialog starts nothing. Viewer 1 then opens
  // the report in a pad.
  modal_script().then(test::cancel_dialog(), "Open...");
  host_.SEND("CURRENTVIEWER");
  EXPECT_EQ(spawner.started.size(), 1u);
  SETACTVIEWER(1);
  host_.SEND("CURRENTVIEWER");
  EXPECT_EQ(pads_.ARECHILDREN.size(), 1u);
}

}  // namespace
}  // namespace zelk

namespace zelk {
namespace {

// An export viewer outside a solve offers its own folder and extension, and opens the chosen file.
TEST_F(PadServicesTest, ExportViewerOffersItsFolderAndOpensTheChosenFile) {
  test::RecordingSpawner spawner;
  CDATAROOT = (test::home_dir() / "root").string();
  const auto pdf = test::home_dir() / "root" / "PDF_Out" / "Report_20260201_0905.pdf";
  test::write_bytes(pdf, "%PDF");
  ShellReportViewers viewers(host_);
  modal_script().then([&](QDialog& dialog) {
    auto& files = dynamic_cast<QFileDialog&>(dialog);
    EXPECT_EQ(files.windowTitle(), "Open...");
    // The PDF viewer's dialog offers only *.pdf and opens in the PDF_Out folder under CDATAROOT.
    EXPECT_EQ(files.nameFilters(), QStringList{"Report File(*.pdf)"});
    EXPECT_EQ(files.directory().absolutePath().toStdString(), pdf.parent_path().string());
    files.selectFile(QString::fromStdString(pdf.string()));
    QMetaObject::invokeMethod(&files, "accept", Qt::DirectConnection);
  }, "Open...");
  EXPECT_TRUE(viewers.FILEOPEN_PDF());
  ASSERT_EQ(spawner.started_named("xdg-open").size(), 1u);
  EXPECT_EQ(spawner.started_named("xdg-open")[0].back(), pdf.string());
  // After the dialog the working directory is back at the program folder.
  EXPECT_EQ(fs::current_path().string(), CPROGDIR);
  modal_script().then(test::cancel_dialog(), "Open...");
  EXPECT_FALSE(viewers.FILEOPEN_XLS());
  EXPECT_EQ(spawner.started.size(), 1u);
}

// xdg-open may give up only after trying every browser it knows: the shell watches it on without
// holding the user, and still warns with the file's path.
TEST_F(PadServicesTest, OpenerThatGivesUpLateIsStillReported) {
  test::RecordingSpawner spawner;
  spawner.failing.insert("xdg-open");
  // The fake xdg-open fails only after a delay far longer than the 50 ms check, so
  // OPENWITHDEFAULTAPP still returns true.
  spawner.failing_after = "0.4";
  watch_opener_slot = watch_opener;
  const std::string file = (test::home_dir() / "PDF_Out" / "Report_20260201_090500.pdf").string();
  test::recorder().expect(std::string(kNoViewerText) + "\r\n\r\n" + file);
  EXPECT_TRUE(OPENWITHDEFAULTAPP(file, std::chrono::milliseconds(50))) << "still running after the check";
  EXPECT_TRUE(test::recorder().boxes().empty());
  // This polls for up to 200 × 25 ms = 5 s, running events, until the watcher's late warning box
  // arrives.
  for (int i = 0; i < 200 && test::recorder().boxes().empty(); ++i) {
    QCoreApplication::processEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
  }
  watch_opener_slot = nullptr;
  EXPECT_EQ(test::recorder().boxes().size(), 1u);
}

TEST_F(PadServicesTest, CalculatorStartsThroughTheLauncher) {
  // A calculator of our own on PATH: the machine running the tests need not have one.
  const fs::path bin = test::home_dir() / "calculator-bin";
  fs::create_directories(bin);
  { std::ofstream(bin / "xcalc") << "#!/bin/sh\n"; }
  fs::permissions(bin / "xcalc", fs::perms::owner_all);
  const char* old_path = std::getenv("PATH");
  const std::string saved_path = old_path != nullptr ? old_path : "";
  // PATH holds only the folder with the fake xdg-calc script, so the launcher can find no other
  // calculator.
  setenv("PATH", bin.c_str(), 1);
  test::RecordingSpawner spawner;
  pads_.RE_FILENEW();
  host_.SEND("WIN_HESMAK");
  // PATH is restored before the ASSERT, so a failure there cannot leave the changed PATH for later
  // tests.
  setenv("PATH", saved_path.c_str(), 1);
  ASSERT_EQ(spawner.started.size(), 1u);
}

TEST_F(PadServicesTest, FontDialogOpensOnTheControlsFontAndCancelKeepsIt) {
  pads_.RE_FILENEW();
  QVRICHEDIT* edit = pad_at(0)->ODCRICHEDIT;
  const QFont before = edit->currentFont();
  modal_script().then([&](QDialog& dialog) {
    auto& fonts = dynamic_cast<QFontDialog&>(dialog);
    EXPECT_EQ(fonts.currentFont().family(), QFontInfo(before).family());
    // The pad's edit control is expected to start in Liberation Mono, and the font dialog opens on
    // that font.
    EXPECT_EQ(QFontInfo(before).family(), "Liberation Mono");
    dialog.reject();
  }, "Font");
  host_.SEND("SETFONT");
  // A rejected font dialog leaves the edit's font unchanged.
  EXPECT_EQ(edit->currentFont(), before);
}

}  // namespace
}  // namespace zelk
