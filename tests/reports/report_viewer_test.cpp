/*
 * Checks how the viewer setting picks what shows a report. CURRENTVIEWER sends one method of a
 * ReportViewers object, chosen by the active viewer and by whether a solution was just reported;
 * SETACTVIEWER keeps at most one of six view flags set; show_report_now swaps an export viewer for
 * the pad during one call; the editors get the report path as a single argument.
 */
#include "reports/report_viewer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/problem/report_files.h"
#include "solver/solver_globals.h"
#include "support/recording_channel.h"
#include "support/recording_spawner.h"
#include "support/row_name.h"
#include "support/test_env.h"

namespace zelk {
namespace {

// Each override only records its name and the active viewer at the moment of the call, so a test
// sees which method ran and under what setting.
class RecordingViewers final : public ReportViewers {
 public:
  std::vector<std::string> calls;
  std::vector<int> viewer_seen;  // GETACTVIEWER at each call
  void note(const char* name) {
    calls.emplace_back(name);
    viewer_seen.push_back(GETACTVIEWER());
  }
  void REPORTPAD() override { note("REPORTPAD"); }
  void WNOTEPAD() override { note("WNOTEPAD"); }
  void WWORDPAD() override { note("WWORDPAD"); }
  void HTML_REPORT() override { note("HTML_REPORT"); }
  void PDF_REPORT() override { note("PDF_REPORT"); }
  void EXCEL_REPORT() override { note("EXCEL_REPORT"); }
  bool FILEOPEN_HTML() override { note("FILEOPEN_HTML"); return false; }
  bool FILEOPEN_PDF() override { note("FILEOPEN_PDF"); return false; }
  bool FILEOPEN_XLS() override { note("FILEOPEN_XLS"); return false; }
};

struct ViewerCase {
  const char* name;
  int viewer;
  const char* after_solve;  // what CURRENTVIEWER sends right after a solution report
  const char* otherwise;    // and at any other time
};

class CurrentViewer : public ::testing::TestWithParam<ViewerCase> {};

TEST_P(CurrentViewer, SendsTheViewersMethod) {
  SETACTVIEWER(GetParam().viewer);
  RecordingViewers viewers;
  {
    // ScopedJustSolved sets LJUSTSOLVED for this block only; once it ends the flag is clear, so
    // the second CURRENTVIEWER call takes the "otherwise" branch.
    ScopedJustSolved solved;
    EXPECT_TRUE(LJUSTSOLVED);
    CURRENTVIEWER(viewers);
  }
  EXPECT_FALSE(LJUSTSOLVED);
  CURRENTVIEWER(viewers);
  std::vector<std::string> expected;
  // Viewer 0 sends nothing at either time, so the expected list stays empty.
  if (*GetParam().after_solve != '\0') expected = {GetParam().after_solve, GetParam().otherwise};
  EXPECT_EQ(viewers.calls, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Viewers, CurrentViewer,
    ::testing::Values(ViewerCase{"None", 0, "", ""}, ViewerCase{"Pad", 1, "REPORTPAD", "REPORTPAD"},
                      ViewerCase{"TextEditor", 2, "WNOTEPAD", "WNOTEPAD"},
                      ViewerCase{"WordProcessor", 3, "WWORDPAD", "WWORDPAD"},
                      ViewerCase{"Html", 4, "HTML_REPORT", "FILEOPEN_HTML"},
                      ViewerCase{"Pdf", 5, "PDF_REPORT", "FILEOPEN_PDF"},
                      ViewerCase{"Excel", 6, "EXCEL_REPORT", "FILEOPEN_XLS"}),
    test::RowName());

TEST(SetActViewer, OneFlagAtMostAndOnlyInMemory) {
  const struct {
    std::vector<int> set;
    int expected;
  } cases[] = {{{0}, 0}, {{3, 9}, 0}, {{2, 5}, 5}, {{6, 1}, 1}, {{4, -1}, 0}};
  for (const auto& c : cases) {
    for (int v : c.set) SETACTVIEWER(v);
    EXPECT_EQ(GETACTVIEWER(), c.expected);
    const int flags = LVIEWPAD + LVIEWNOTEPAD + LVIEWWORDPAD + LVIEWHTML + LVIEWPDF + LVIEWEXCEL;
    EXPECT_EQ(flags, c.expected == 0 ? 0 : 1);
  }
  SETACTVIEWER(5);
  EXPECT_TRUE(LVIEWPDF);
}

TEST(ShowReportNow, AnExportViewerShowsThePadAndStaysChosen) {
  RecordingViewers viewers;
  SETACTVIEWER(5);
  show_report_now(viewers);
  EXPECT_EQ(viewers.calls, std::vector<std::string>{"REPORTPAD"});
  // During the pad call the active viewer reads 1; afterwards it is 5 again.
  EXPECT_EQ(viewers.viewer_seen, std::vector<int>{1});
  EXPECT_EQ(GETACTVIEWER(), 5);
  SETACTVIEWER(2);
  show_report_now(viewers);
  EXPECT_EQ(viewers.calls.back(), "WNOTEPAD");
  EXPECT_EQ(GETACTVIEWER(), 2);
}

// The editors get the last report as one argument, blanks and shell characters included.
TEST(ExternalViewers, LastReportIsOneArgument) {
  test::RecordingSpawner spawner;
  // The name holds a blank, a semicolon and a dollar sign, which a shell would split or expand;
  // they must reach the program untouched.
  const auto report = test::home_dir() / "Temp Data" / "rapor; $x.TXT";
  std::filesystem::create_directories(report.parent_path());
  std::ofstream(report) << "text";
  CSONRAPDOSYA = report.string();
  open_last_report_in_text_editor();
  open_last_report_in_word_processor();
  ASSERT_EQ(spawner.started.size(), 2u);
  for (const auto& argv : spawner.started) EXPECT_EQ(argv.back(), report.string());
  CSONRAPDOSYA = (test::home_dir() / "gone.TXT").string();
  // Without a text editor installed, the opener is not started without a file: the user is told.
  test::recorder().allow("No text editor was found on your system!");
  open_last_report_in_text_editor();
  EXPECT_NE(spawner.started.back().back(), CSONRAPDOSYA);
  // The name with its blank is passed as one last argument and the call reports true.
  EXPECT_TRUE(OPENWITHDEFAULTAPP("a b.pdf"));
  EXPECT_EQ(spawner.started.back().back(), "a b.pdf");
}

}  // namespace
}  // namespace zelk
