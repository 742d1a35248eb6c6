/*
 * Drives the PDF, HTML and spreadsheet exports end to end. SetUp fills the report globals from the
 * detailed compound feed and names the export files; each test runs one export, then checks the
 * files left on disk, the programs the recording spawner was asked to start and the boxes the
 * recorder saw. Browsers are faked by shell-script stubs put first on PATH: one writes nothing,
 * one writes no PDF, one fails, one hangs and one finishes late. One test needs a real Chromium
 * with pdftotext and pdfinfo.
 */
#include "reports/report_export.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "core/folders.h"
#include "reports/html_report.h"
#include "reports/pad_text_file.h"
#include "reports/report_pages_fixture.h"
#include "reports/report_viewer.h"
#include "support/golden_file.h"
#include "support/recording_channel.h"
#include "support/recording_spawner.h"
#include "support/row_name.h"
#include "support/test_env.h"

namespace zelk {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;


// PATH with a folder of stub programs first, put back at the end of the test.
class StubPath {
 public:
  // The old PATH (empty when unset) is kept for the destructor; the stub folder goes first, so a
  // stub named like a real program is the one found.
  StubPath() : folder_(test::home_dir() / "stubs"), old_(std::getenv("PATH") ? std::getenv("PATH") : "") {
    fs::create_directories(folder_);
    setenv("PATH", (folder_.string() + ":" + old_).c_str(), 1);
  }
  ~StubPath() { setenv("PATH", old_.c_str(), 1); }
  // A shell script named `name` in the stub folder.
  void add(const std::string& name, const std::string& script) {
    const fs::path file = folder_ / name;
    std::ofstream(file) << "#!/bin/sh\n" << script;
    fs::permissions(file, fs::perms::owner_all);
  }
  const fs::path& folder() const { return folder_; }

 private:
  fs::path folder_;
  std::string old_;
};

// The value of --print-to-pdf= in a stub's arguments.
constexpr const char* kPdfTarget = "for a in \"$@\"; do case \"$a\" in --print-to-pdf=*) out=\"${a#--print-to-pdf=}\";; esac; done\n";

// Polls /proc/<pid>/stat up to 100 times, 20 ms apart (about 2 s in all); a process counts as gone
// once its stat file cannot be read or its state field reads "Z", an exited process not yet
// reaped.
bool process_gone(pid_t pid) {
  for (int i = 0; i < 100; ++i) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string pid_text, name, state;
    if (!(stat >> pid_text >> name >> state) || state == "Z") return true;
    std::this_thread::sleep_for(20ms);
  }
  return false;
}

class ReportExport : public ::testing::Test {
 protected:
  void SetUp() override {
    CDATAROOT = (test::home_dir() / "ZELK_Did27I SysData").string();
    test::set_report_globals(test::detailed_compound_feed());
    // files_ is built from a fixed moment, so the tests do not depend on the clock.
    files_ = export_files(test::fixed_moment());
  }
  test::RecordingSpawner spawner_;
  ExportFiles files_;
};

TEST_F(ReportExport, ChromiumPrintsThePageToPdf) {
  ASSERT_FALSE(installed_browsers().empty()) << "chromium is not installed (scripts/setup installs it)";
  PDF_REPORT(files_);
  ASSERT_TRUE(fs::exists(files_.pdf));
  EXPECT_EQ(test::read_file(files_.pdf).substr(0, 4), "%PDF");
  const auto text = test::run_command({"/usr/bin/pdftotext", "-enc", "UTF-8", files_.pdf, "-"});
  ASSERT_EQ(text.exit_code, 0);
  // The searched texts come from the page's heading, the fixture's cost line and a row of its
  // second table; UTF-8 output lets the Turkish row be found.
  EXPECT_NE(text.output.find("COST STATUS"), std::string::npos) << text.output;
  EXPECT_NE(text.output.find("The unit cost = 312.45 TL/ton"), std::string::npos);
  EXPECT_NE(text.output.find("Buğday kepeği"), std::string::npos);
  // The test's locale names no paper: A4, not the browser's own Letter.
  const auto info = test::run_command({"/usr/bin/pdfinfo", files_.pdf});
  ASSERT_EQ(info.exit_code, 0);
  EXPECT_NE(info.output.find("(A4)"), std::string::npos) << info.output;
  const auto opened = spawner_.started_named("xdg-open");
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].back(), files_.pdf);
  EXPECT_EQ(test::recorder().notices(), std::vector<std::string>{"PDF raporu hazırlanıyor! Lütfen bekleyiniz..."});
  // The browser ran from an argument list with a profile of its own and the page's file URL.
  const auto& browser = spawner_.started.front();
  EXPECT_NE(std::find(browser.begin(), browser.end(), "--headless"), browser.end());
  EXPECT_NE(std::find(browser.begin(), browser.end(), "--no-pdf-header-footer"), browser.end());
  EXPECT_EQ(browser.back().rfind("file://", 0), 0u);
  EXPECT_EQ(std::count_if(browser.begin(), browser.end(), [](const std::string& a) { return a.rfind("--user-data-dir=", 0) == 0; }), 1);
  // --no-sandbox is expected exactly when the test runs with effective uid 0, and absent
  // otherwise.
  EXPECT_EQ(std::find(browser.begin(), browser.end(), "--no-sandbox") != browser.end(), geteuid() == 0);
}

struct StubCase {
  const char* name;
  std::string script;
};

class BrowserStub : public ReportExport, public ::testing::WithParamInterface<StubCase> {};

// A stale PDF of the same name is deleted first; a browser that makes nothing usable gives both boxes
// and nothing is opened.
TEST_P(BrowserStub, FailureNeverOpensAStalePdf) {
  // The stub is in place and the stale file sits where the PDF will go before the export, so the
  // test can see that file removed.
  StubPath path;
  path.add("chromium", GetParam().script);
  fs::create_directories(fs::path(files_.pdf).parent_path());
  std::ofstream(files_.pdf) << "%PDF stale";
  // The two expected boxes are a short error and one naming the PDF path.
  test::recorder().expect("HATA: PDF oluşturulamadı").expect("The report could not be generated: " + files_.pdf);
  // The second argument bounds the wait for the browser; 1500 ms is ample for stubs that exit at
  // once.
  PDF_REPORT(files_, 1500ms);
  EXPECT_FALSE(fs::exists(files_.pdf));
  EXPECT_TRUE(spawner_.started_named("xdg-open").empty());
  EXPECT_TRUE(fs::exists(files_.html));
  // No temporary file is left in the folder.
  EXPECT_TRUE(fs::is_empty(fs::path(files_.pdf).parent_path()));
}

// WritesNothing leaves no file; WritesNoPdf writes a file that does not start with %PDF;
// FailsAfterWriting writes one that does but exits with 3, so a nonzero exit alone must be enough
// to reject it.
INSTANTIATE_TEST_SUITE_P(
    Stubs, BrowserStub,
    ::testing::Values(StubCase{"WritesNothing", "exit 0\n"},
                      StubCase{"WritesNoPdf", std::string(kPdfTarget) + "echo html > \"$out\"\nexit 0\n"},
                      StubCase{"FailsAfterWriting", std::string(kPdfTarget) + "echo %PDF-1.4 > \"$out\"\nexit 3\n"}),
    test::RowName());

TEST_F(ReportExport, HungBrowserIsKilledWithItsChildren) {
  StubPath path;
  const fs::path pids = test::home_dir() / "pids";
  // The stub starts a long sleep in the background, writes that child's pid ($!) and then its own
  // ($$), and waits, so it never ends by itself.
  path.add("chromium", "sleep 600 &\necho $! > '" + pids.string() + ".child'\necho $$ > '" + pids.string() + "'\nwait\n");
  test::recorder().expect("HATA: PDF oluşturulamadı").expect("The report could not be generated: ");
  const auto start = std::chrono::steady_clock::now();
  // With an 800 ms bound the export has to kill the stub; the 10 s check fails if it waited for
  // the 600 s sleep instead.
  PDF_REPORT(files_, 800ms);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
  pid_t browser = 0, child = 0;
  std::ifstream(pids) >> browser;
  std::ifstream(pids.string() + ".child") >> child;
  ASSERT_GT(browser, 0);
  ASSERT_GT(child, 0);
  // Both the shell and its background sleep must be gone, so killing the stub alone would not
  // pass.
  EXPECT_TRUE(process_gone(browser));
  EXPECT_TRUE(process_gone(child));
}

TEST_F(ReportExport, LatePdfFromAStubCountsOnlyAfterItEnded) {
  StubPath path;
  // The PDF appears only 0.3 s after the stub starts, so an export that looked for it before the
  // browser ended would miss it; printf turns %% into one %.
  path.add("chromium", std::string(kPdfTarget) + "sleep 0.3\nprintf '%%PDF-1.4 stub' > \"$out\"\nexit 0\n");
  PDF_REPORT(files_, 5000ms);
  EXPECT_EQ(test::read_file(files_.pdf), "%PDF-1.4 stub");
  EXPECT_EQ(spawner_.started_named("xdg-open").size(), 1u);
}

// A desktop with no program for the file type: the export is made, and the user is told where it is.
TEST_F(ReportExport, ViewerThatCannotStartSaysSoWithThePath) {
  // Starting xdg-open fails, yet each attempt is still recorded, which is why two starts are
  // counted at the end.
  spawner_.failing.insert("xdg-open");
  test::recorder().expect(std::string(kNoViewerText) + "\r\n\r\n" + files_.html);
  HTML_REPORT(files_);
  EXPECT_TRUE(fs::exists(files_.html));
  // The spreadsheet gives two boxes: the Excel hint and one holding the xls path, since no viewer
  // could start; with the HTML box that makes three.
  test::recorder().expect("Excel'i açarken");
  test::recorder().expect(files_.xls);
  EXPECT_FALSE(fs::exists(files_.xls));
  EXCEL_REPORT(files_);
  EXPECT_TRUE(fs::exists(files_.xls));
  ASSERT_EQ(test::recorder().boxes().size(), 3u);
  EXPECT_EQ(test::recorder().boxes()[0].caption, "Warning...");
  EXPECT_EQ(spawner_.started_named("xdg-open").size(), 2u);
}

// No opener installed at all.
TEST_F(ReportExport, MissingOpenerSaysSoWithThePath) {
  const fs::path empty = test::home_dir() / "no-programs";
  fs::create_directories(empty);
  const std::string old = std::getenv("PATH") ? std::getenv("PATH") : "";
  // PATH names only an empty folder, so no opener can be found; it is put back right after the
  // export so later tests get the usual PATH.
  setenv("PATH", empty.c_str(), 1);
  test::recorder().expect(files_.html);
  HTML_REPORT(files_);
  setenv("PATH", old.c_str(), 1);
  EXPECT_TRUE(spawner_.started.empty());
  EXPECT_EQ(test::recorder().boxes().size(), 1u);
}

TEST(ExcelWrapper, WrapsTheWholePageAndWidensEveryImage) {
  // Both img tags get width='60' height='40' after "<img", and the page is wrapped whole, its own
  // doctype and closing tags included, between a head with a UTF-8 meta and a style and a closing
  // table, with a CRLF after the page.
  const std::string page = "<!DOCTYPE html>\r\n    <img src=\"a\"> <img src=\"b\">\r\n</body></html>";
  const std::string expected =
      "<html><head><meta http-equiv='Content-Type' content='text/html; charset=utf-8'>\r\n"
      "<style>th{font-weight:bold;border:1px solid black;padding:2px;}td{border:1px solid black;padding:2px;}</style>\r\n"
      "</head><body><table>\r\n"
      "<!DOCTYPE html>\r\n"
      "    <img width='60' height='40' src=\"a\"> <img width='60' height='40' src=\"b\">\r\n"
      "</body></html>\r\n"
      "</table></body></html>\r\n";
  EXPECT_EQ(excel_wrapper(page), expected);
}

TEST_F(ReportExport, SpreadsheetMatchesGoldenAndOpens) {
  fs::create_directories(CDATAROOT + "/Logo_In");
  std::ofstream(CDATAROOT + "/Logo_In/ZLogox.png") << "png";
  test::recorder().expect("Excel'i açarken 'Evet' deyin, uyumsuzluk sorun olmayacak");
  EXCEL_REPORT(files_);
  const std::string xls = test::read_file(files_.xls);
  // The golden is the wrapper of the golden page with the logo line in place.
  std::string page = test::read_file(files_.html);
  EXPECT_EQ(xls, excel_wrapper(page));
  EXPECT_NE(xls.find("    <img width='60' height='40' src=\"file://"), std::string::npos);
  const fs::path golden = test::fixture("reports") / "detailed_compound_feed.xls";
  // The golden is compared with the wrapper of a page built straight from the fixture, not with
  // the written page, whose logo path lies under this run's home folder.
  const std::string portable = excel_wrapper(build_report_page(test::detailed_compound_feed()));
  test::expect_golden(portable, golden, "ZELK_WRITE_FIXTURES");
  const auto opened = spawner_.started_named("xdg-open");
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].back(), files_.xls);
}

TEST_F(ReportExport, SpreadsheetOfAMissingPageFails) {
  EXPECT_FALSE(HTMLTOEXCELWITHLOGOOPTIMIZED(CDATAROOT + "/Html_Out/none.html", files_.xls));
  EXPECT_FALSE(fs::exists(files_.xls));
}

TEST_F(ReportExport, HtmlReportOpensThePage) {
  HTML_REPORT(files_);
  ASSERT_TRUE(fs::exists(files_.html));
  const auto opened = spawner_.started_named("xdg-open");
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], (std::vector<std::string>{opened[0][0], files_.html}));
}

}  // namespace
}  // namespace zelk
