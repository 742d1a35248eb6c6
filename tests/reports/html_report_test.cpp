/*
 * Tests the HTML report. build_report_page renders a ReportPage, which is checked against golden
 * files and by fragments. RAPORHTMLOLUSTUR writes the page built from the program's report globals
 * to a file. Tests set the shared globals directly: CDATAROOT for the data folder, and in one case
 * OAKTSERVER and active_problem(). test::set_report_globals fills the report globals from a
 * fixture page. export_files picks output names for one moment and moves to a numbered suffix when
 * a name is taken.
 */
#include "reports/html_report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "shell_api/shell_state.h"
#include "core/folders.h"
#include "core/problem/active_problem.h"
#include "reports/pad_text_file.h"
#include "reports/report_file_names.h"
#include "reports/report_pages_fixture.h"
#include "reports/report_viewer.h"
#include "support/golden_file.h"
#include "support/recording_channel.h"
#include "support/row_name.h"
#include "support/test_env.h"

namespace zelk {
namespace {

namespace fs = std::filesystem;


// The golden file beside the fixtures; ZELK_WRITE_FIXTURES=1 writes it anew from the page.
void expect_golden(const std::string& name, const std::string& page) {
  test::expect_golden(page, test::fixture("reports") / name, "ZELK_WRITE_FIXTURES");
}

// An independent UTF-8 check: Python decodes the whole file with strict errors and exits nonzero
// on the first invalid byte.
bool python_reads_utf8(const fs::path& file) {
  return test::run_python("import sys\nopen(sys.argv[1], encoding='utf-8', errors='strict').read()\n", {file.string()})
             .exit_code == 0;
}

TEST(RaporHtmlOlustur, DetailedCompoundFeedMatchesGolden) {
  const std::string page = build_report_page(test::detailed_compound_feed());
  expect_golden("detailed_compound_feed.html", page);
  // The page's policy allows nothing but inline styles and file: images.
  EXPECT_NE(page.find("Content-Security-Policy\" content=\"default-src 'none'; style-src 'unsafe-inline'; img-src file:\""),
            std::string::npos);
  EXPECT_NE(page.find("    <td>compound_feed.ZVD</td>"), std::string::npos);
  // The file-name cell shows the fixture's own extension, never .RVD.
  EXPECT_EQ(page.find(".RVD"), std::string::npos);
  // Texts escaped, Turkish letters as references, other letters in UTF-8; numbers escaped too.
  EXPECT_NE(page.find("    <td>Arpa (&#351;&#287;) &amp; M&#305;s&#305;r</td>"), std::string::npos);
  EXPECT_NE(page.find("Soya k&#252;spesi &lt;44&gt;"), std::string::npos);
  EXPECT_NE(page.find("(&#199;iftlik &amp; Yem &lt;A.&#350;.&gt;)"), std::string::npos);
  // ° is not one of the replaced letters, so it stays as raw UTF-8.
  EXPECT_NE(page.find("    <td>°C</td>"), std::string::npos);
  // Cell values are escaped too, so "< 0.000" becomes &lt;, and no raw "<A." survives anywhere.
  EXPECT_NE(page.find("        <td class=\"text-right\">&lt; 0.000</td>"), std::string::npos);
  EXPECT_NE(page.find("        <td class=\"text-center\">-</td>"), std::string::npos);
  EXPECT_EQ(page.find("<A."), std::string::npos);
  EXPECT_TRUE(is_valid_utf8(page));
  // The page ends at its closing tags, with no line end after them.
  EXPECT_TRUE(page.ends_with("</body></html>"));
}

TEST(RaporHtmlOlustur, SummaryRationMatchesGolden) {
  const std::string page = build_report_page(test::summary_ration());
  expect_golden("summary_ration.html", page);
  // § is written as &sect;. The summary page has no limitations section and no starred notes.
  EXPECT_NE(page.find("&sect; ANIMAL DEFINITION: "), std::string::npos);
  EXPECT_NE(page.find("    <td>&#214;&#287;le s&#305;cakl&#305;&#287;&#305;: 28 °C</td>"), std::string::npos);
  EXPECT_NE(page.find("&sect; RATION: "), std::string::npos);
  EXPECT_NE(page.find("GPD: Given Per Day"), std::string::npos);
  EXPECT_EQ(page.find("LIMITATIONS"), std::string::npos);
  EXPECT_EQ(page.find("***"), std::string::npos);
}

struct NotesCase {
  const char* name;
  bool manual;
  int basis;
  int programme;
  bool price_notes;
  bool limit_note;
};

class RaporHtmlNotes : public ::testing::TestWithParam<NotesCase> {};

// The price notes need a solver solution with fewer basis feeds than programme feeds. The
// cost-change note appears for any solver solution, but never for a manual one.
TEST_P(RaporHtmlNotes, FollowTheSolution) {
  ReportPage page = test::detailed_compound_feed();
  page.manual = GetParam().manual;
  page.basis_feeds = GetParam().basis;
  page.programme_feeds = GetParam().programme;
  const std::string html = build_report_page(page);
  EXPECT_EQ(html.find("*Marginal Price Change for Use.") != std::string::npos, GetParam().price_notes);
  EXPECT_EQ(html.find("***Change in formula cost") != std::string::npos, GetParam().limit_note);
}

INSTANTIATE_TEST_SUITE_P(Notes, RaporHtmlNotes,
                         ::testing::Values(NotesCase{"SomeFeedOutsideBasis", false, 2, 3, true, true},
                                           NotesCase{"EveryFeedInBasis", false, 3, 3, false, true},
                                           NotesCase{"ManualSolution", true, 2, 3, false, false}),
                         test::RowName());

TEST(RaporHtmlOlustur, EmptyTablesLeaveTheirSectionsOut) {
  ReportPage page = test::detailed_compound_feed();
  // Rows 2 to 5 and heading 1 are cleared, so the LIMITATIONS heading stays but its subsections
  // go. A summary with no rows keeps its section heading but writes no table head.
  for (int n = 2; n < 6; ++n) page.rows[n].clear();
  page.headings[1].clear();
  const std::string html = build_report_page(page);
  EXPECT_NE(html.find("&sect; LIMITATIONS"), std::string::npos);
  EXPECT_EQ(html.find("b) Unselected"), std::string::npos);
  EXPECT_EQ(html.find("a) Nutrients:"), std::string::npos);
  ReportPage summary = test::summary_ration();
  summary.rows[0].clear();
  const std::string empty = build_report_page(summary);
  EXPECT_NE(empty.find("&sect; CURRENT SOLUTION"), std::string::npos);
  EXPECT_EQ(empty.find("<thead>"), std::string::npos);
}

// The printed page is the locale's paper; a browser left to itself prints on Letter.
TEST(RaporHtmlOlustur, PageNamesItsPaper) {
  ReportPage page = test::summary_ration();
  // The paper name goes into the @page rule as given, and that line ends with CRLF.
  EXPECT_NE(build_report_page(page).find("  @page { size: A4; }\r\n"), std::string::npos);
  page.paper = "letter";
  EXPECT_NE(build_report_page(page).find("  @page { size: letter; }\r\n"), std::string::npos);
  EXPECT_EQ(current_report_page("T", "S", test::fixed_moment()).paper, "A4") << "the test's locale names no paper";
}

TEST(RaporHtmlOlustur, LogoOnlyWhenTheFileExistsAsAnEncodedFileUrl) {
  CDATAROOT = (test::home_dir() / "Data Root ş").string();
  const std::tm moment = test::fixed_moment();
  // There is no <img> while the logo file is missing.
  EXPECT_EQ(build_report_page(current_report_page("T", "S", moment)).find("<img"), std::string::npos);
  fs::create_directories(fs::path(CDATAROOT) / "Logo_In");
  std::ofstream(fs::path(CDATAROOT) / "Logo_In" / "ZLogox.png") << "png";
  const std::string page = build_report_page(current_report_page("T", "S", moment));
  EXPECT_NE(page.find("    <img src=\"file://" + test::home_dir().string() + "/Data%20Root%20%C5%9F/Logo_In/ZLogox.png\""),
            std::string::npos);
  // The date heading comes from the fixed moment and puts the day first.
  EXPECT_NE(page.find("<h4 style=\"margin: 0;\">01/02/2026</h4>"), std::string::npos);
}

TEST(RaporHtmlOlustur, WritesValidUtf8IntoAFolderItMakes) {
  CDATAROOT = (test::home_dir() / "root").string();
  test::set_report_globals(test::detailed_compound_feed());
  const ExportFiles files = export_files(test::fixed_moment());
  // The HTML file goes into Html_Out under the data root, named Report plus the moment's
  // timestamp.
  EXPECT_EQ(files.html, CDATAROOT + "/Html_Out/Report_20260201_090500.html");
  // Html_Out does not exist yet, so this call has to create it.
  ASSERT_TRUE(RAPORHTMLOLUSTUR("ZELK_Pro V 2.7D", "Şirket & Co", files.moment, files.html));
  EXPECT_TRUE(python_reads_utf8(files.html));
  const std::string page = test::read_file(files.html);
  // The company name arrives with its Turkish letter as a reference and & escaped.
  EXPECT_NE(page.find("&#350;irket &amp; Co"), std::string::npos);
  EXPECT_NE(page.find("The unit cost = 312.45 TL/ton"), std::string::npos);
  // A second export in the same minute replaces the first at once.
  test::set_report_globals(test::summary_ration());
  // The same path gets new content, and the summary page replaces the earlier file.
  ASSERT_TRUE(RAPORHTMLOLUSTUR("ZELK_Pro V 2.7D", "x", files.moment, files.html));
  EXPECT_NE(test::read_file(files.html).find("Daily Cost = 245.10 TL"), std::string::npos);
}

// Two exports in one second keep both: a name taken in any of the three folders moves all three on.
TEST(ExportFileNames, ATakenNameGetsTheNextFreeSuffix) {
  CDATAROOT = (test::home_dir() / "root ş").string();
  const auto named = [&](const char* folder, const std::string& tail) {
    return CDATAROOT + "/" + folder + "/Report_20260201_090500" + tail;
  };
  const ExportFiles first = export_files(test::fixed_moment());
  EXPECT_EQ(first.pdf, named("PDF_Out", ".pdf"));
  fs::create_directories(CDATAROOT + "/PDF_Out");
  std::ofstream(first.pdf) << "%PDF";
  // Only the PDF exists, yet all three names move to _2, so the files of one export always share a
  // suffix.
  const ExportFiles second = export_files(test::fixed_moment());
  EXPECT_EQ(second.html, named("Html_Out", "_2.html"));
  EXPECT_EQ(second.pdf, named("PDF_Out", "_2.pdf"));
  EXPECT_EQ(second.xls, named("Excel_Out", "_2.xls"));
  fs::create_directories(CDATAROOT + "/Excel_Out");
  std::ofstream(second.xls) << "xls";
  // With _2.xls taken as well, the next free suffix for all three names is _3.
  EXPECT_EQ(export_files(test::fixed_moment()).html, named("Html_Out", "_3.html"));
}

// The name block names the open file with its own extension, for a ration too.
TEST(RaporHtmlOlustur, NameBlockTakesTheOpenFilesExtension) {
  const fs::path copy = test::copy_fixture("problems/nrc_ration.ZVD");
  // The report reads the open problem through the global server and active_problem(). Both are
  // reset right after the page is built so later tests start without them.
  OAKTSERVER = std::make_shared<DBSERVERR>();
  ASSERT_TRUE(OAKTSERVER->open(copy.string()));
  active_problem().AAKTPARM = {"G"};
  const std::string page = build_report_page(current_report_page("T", "S", test::fixed_moment()));
  OAKTSERVER.reset();
  active_problem().AAKTPARM.clear();
  EXPECT_NE(page.find("&sect; RATION: </h4>\r\n    <td>nrc_ration.ZVD</td>"), std::string::npos);
  EXPECT_EQ(page.find(".RVD"), std::string::npos);
}

TEST(RaporHtmlOlustur, UnwritableFolderSaysSo) {
  CDATAROOT = (test::home_dir() / "root").string();
  fs::create_directories(CDATAROOT);
  // A plain file sits where the Html_Out folder must go, so the folder cannot be made. The
  // recorder expects the user-facing message, and the call returns false.
  std::ofstream(CDATAROOT + "/Html_Out") << "a file where the folder belongs";
  test::recorder().expect("The report could not be saved!");
  EXPECT_FALSE(RAPORHTMLOLUSTUR("T", "S", test::fixed_moment(), CDATAROOT + "/Html_Out/Report.html"));
}

TEST(Turkcetoentity, ReplacesTheThirteenLettersOnly) {
  // The twelve Turkish letters become numeric references and § becomes &sect;, while â and é stay
  // as UTF-8.
  EXPECT_EQ(TURKCETOENTITY("ĞÜİŞÖÇğüışöç§ âé"), "&#286;&#220;&#304;&#350;&#214;&#199;&#287;&#252;&#305;&#351;&#246;&#231;&sect; âé");
}

struct NameCase {
  const char* name;
  const char* base;
  const char* extension;
  const char* expected;
};

class MakeReportFileName : public ::testing::TestWithParam<NameCase> {};

// Only the extension is lowered. The base keeps its case, and the moment's timestamp goes between
// the two.
TEST_P(MakeReportFileName, LowersOnlyTheExtension) {
  EXPECT_EQ(MAKEREPORTFILENAME(GetParam().base, GetParam().extension, test::fixed_moment()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Names, MakeReportFileName,
                         ::testing::Values(NameCase{"Html", "Report", "HTML", "Report_20260201_090500.html"},
                                           NameCase{"UpperBase", "REPORT", "pdf", "REPORT_20260201_090500.pdf"}),
                         test::RowName());

TEST(MakeTimeStamp, HourAndMinuteFromOneMoment) {
  // The timestamp includes the moment's seconds, so changing only tm_sec changes its last two
  // digits. HOUR and MINUTE read their fields from a time text, and text they cannot read gives 0.
  EXPECT_EQ(MAKETIMESTAMP(test::fixed_moment()), "20260201_090500");
  std::tm later = test::fixed_moment();
  later.tm_sec = 7;
  EXPECT_EQ(MAKETIMESTAMP(later), "20260201_090507");
  EXPECT_EQ(HOUR("09:05:59"), 9);
  EXPECT_EQ(MINUTE("09:05:59"), 5);
  EXPECT_EQ(HOUR("x"), 0);
}

}  // namespace
}  // namespace zelk
