#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "core/data/formula_registry.h"
#include "shell_api/shell_state.h"
#include "core/folders.h"
#include "core/number_cells.h"
#include "core/problem/problem_library.h"
#include "core/problem/matrix_helpers.h"
#include "core/problem/report_files.h"
#include "core/turkish_text.h"
#include "gr_test_problem.h"
#include "reports/html_report.h"
#include "reports/report_export.h"
#include "solver/gr_optimizer.h"
#include "solver/gr_optimizer_state.h"
#include "solver/report_parameters.h"
#include "report_test_support.h"
#include "support/recording_channel.h"
#include "support/test_env.h"

namespace zelk::test {
namespace {

namespace fs = std::filesystem;

// The dry-matter library as the roughage list reads it: two roughages and a concentrate.
class FakeLibrary final : public OpenProblemLibrary {
 public:
  std::vector<std::pair<std::string, std::string>> records;  // {YM_ADI, GRUBU}
  std::size_t current = 0;
  std::vector<std::string> field_names() override { return {"YM_ADI", "GRUBU"}; }
  int key_columns() override { return 2; }
  std::size_t record_count() override { return records.size(); }
  void go_to(std::size_t r) override { current = r - 1; }
  bool open_definitions() override { return true; }
  std::string value(std::string_view column) override {
    return column == "YM_ADI" ? records.at(current).first : records.at(current).second;
  }
  std::string definition_unit(std::string_view) override { return {}; }
};

class FakeOpener final : public ProblemLibraryOpener {
 public:
  std::vector<std::pair<std::string, std::string>> dry_matter = {
      {"Alfalfa hay", "Roughage"}, {"Corn silage", "Roughage"}, {"Barley", "Concentrate"}};
  std::unique_ptr<OpenProblemLibrary> open(ProblemLibrary) override {
    auto library = std::make_unique<FakeLibrary>();
    library->records = dry_matter;
    return library;
  }
};

std::vector<std::string> producer_lines() {
  return {problem_text::pad_right("Operation code: Base", 35) + " " + "Ration code: EXAMPLE6",
          problem_text::pad_right("Producer: Çiftlik A.Ş.", 35) + " " + "File name: ration.ZVD"};
}

class GrReports : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = install_report_parameter_dialogs(&dialogs_);
    previous_opener_ = install_problem_library_opener(&library_);
    LRAPFOR1 = LRAPFOR2 = LRAPFOR3 = LRAPFOR4 = LRAPFOR5 = LRAPFOR6 = true;
    LVIEWWORDPAD = LVIEWPAD = false;
    previous_lrmatris_ = LRMATRIS;
    LRMATRIS = true;
    CMIXCAPA = CPARABIR = CAGRBIR = "";
    load_ration(typical_ration());
    path_ = home_dir() / "Rasyon Çalışması" / "ration.ZVD";
    fs::create_directories(path_.parent_path());
    options_.report = {path_.string(), "05/03/2024", "14:07:09", producer_lines};
    make_registry();
  }
  void TearDown() override {
    install_report_parameter_dialogs(previous_);
    install_problem_library_opener(previous_opener_);
    LVIEWPAD = true;
    LVIEWWORDPAD = false;
    LRMATRIS = previous_lrmatris_;
  }

  // The Base registry with its example rows.
  void make_registry() {
    fs::create_directories(CDATAROOT);
    CISLKODU = "Base";
    ASSERT_TRUE(FEEDKKONTROL());
  }
  // The problem file becomes one the registry lists: its feeds are reported as roughage and
  // concentrates.
  void use_registered_file() {
    path_ = path_.parent_path() / "EXAMPLE6.ZVD";
    options_.report.problem_path = path_.string();
  }

  fs::path report() const { return fs::path(path_).replace_extension(".TXT"); }

  ScriptedParameters dialogs_;
  ReportParameterDialogs* previous_ = nullptr;
  FakeOpener library_;
  bool previous_lrmatris_ = false;
  ProblemLibraryOpener* previous_opener_ = nullptr;
  fs::path path_;
  GrOptions options_;
};

struct GoldenCase {
  const char* label;
  const char* file;
  bool infeasible;
  bool summary;
  bool mixer;       // "In the Mixer" 1000 rather than percent
  bool producer;
  bool registered;  // the file is in the formula registry: roughage and concentrates apart
  // A text the report must hold whose figure was computed apart: the daily cost of the optimum as
  // glpsol finds it for the typical ration's programme written out from the problem (37.01094);
  // none for the infeasible ration.
  const char* figure;
};

class GrGoldenReports : public GrReports, public ::testing::WithParamInterface<GoldenCase> {};

// With ZELK_WRITE_GOLDEN set the reports are written into tests/fixtures/reports (to be checked by
// hand before they are committed); otherwise they must match those files byte for byte, the test's
// HOME written as "$HOME".
TEST_P(GrGoldenReports, MatchTheCheckedFiles) {
  const GoldenCase& c = GetParam();
  if (c.infeasible) {
    RationSetup ration = typical_ration();
    ration.nutrients[2].lower = 90.0;
    load_ration(ration);
  }
  if (!c.producer) options_.report.producer_detail = [] { return std::vector<std::string>{}; };
  if (c.registered) use_registered_file();
  dialogs_.gr = [&](GrParmSession& s) {
    s.summary = c.summary;
    s.HAYSAY = "10";
    s.in_mixer = c.mixer;
    s.capacity = "1000";
    return true;
  };
  const GR_OPTIMIZER opt(WindowHandle{}, false, options_);
  ASSERT_EQ(opt.RESULT(), 1);
  EXPECT_EQ(opt.report_file(), report().string());
  const std::string text = replace_all(read_file(report()), home_dir().string(), "$HOME");

  if (c.figure != nullptr) {
    EXPECT_NE(text.find(c.figure), std::string::npos) << c.figure;
  }
  expect_golden(text, fixture("reports") / c.file);
}

INSTANTIATE_TEST_SUITE_P(
    Files, GrGoldenReports,
    ::testing::Values(GoldenCase{"Detail", "gr_detail.TXT", false, false, false, true, false, "Daily Cost = 37.011"},
                      GoldenCase{"DetailRegisteredMixer", "gr_detail_registered_mixer.TXT", false, false, true, true,
                                 true, "Daily Cost = 37.011"},
                      GoldenCase{"DetailInfeasibleWithFileBlock", "gr_detail_infeasible.TXT", true, false, false,
                                 false, false, nullptr},
                      GoldenCase{"Summary", "gr_summary.TXT", false, true, false, true, false, "Daily Cost = 37.011"},
                      GoldenCase{"SummaryRegisteredMixer", "gr_summary_registered_mixer.TXT", false, true, true, true,
                                 true, "Daily Cost = 37.011"},
                      GoldenCase{"SummaryInfeasible", "gr_summary_infeasible.TXT", true, true, false, true, false,
                                 nullptr}),
    [](const auto& info) { return info.param.label; });

// The web page and the spreadsheet of a solved ration carry the cost computed apart by glpsol for the
// typical ration's programme (37.01094 TL/day), as the text report does.
TEST_F(GrReports, ExportPagesCarryTheCostComputedApart) {
  const GR_OPTIMIZER opt(WindowHandle{}, false, options_);
  ASSERT_EQ(opt.RESULT(), 1);
  std::tm moment{};
  moment.tm_year = 2026 - 1900, moment.tm_mday = 1;
  const std::string page = build_report_page(current_report_page(std::string(kExportTitle), "Base", moment));
  EXPECT_NE(page.find("Daily Cost = 37.011"), std::string::npos);
  EXPECT_NE(excel_wrapper(page).find("Daily Cost = 37.011"), std::string::npos);
}

TEST_F(GrReports, DetailFillsItsTablesAndTheCostLine) {
  const GR_OPTIMIZER opt(WindowHandle{}, false, options_);
  ASSERT_EQ(opt.RESULT(), 1);
  EXPECT_FALSE(LOZETKISA);
  ASSERT_TRUE(AOZETBAS1 && AOZETSAT1 && AOZETSAT3 && AOZETSAT4 && AOZETSAT5 && AOZETSAT6);
  EXPECT_EQ(AOZETBAS1->size(), 3u);
  EXPECT_EQ(AOZETSAT3->size(), 6u) << "five nutrients and DMI's upper half";
  EXPECT_EQ(AOZETSAT4->size(), 1u);
  EXPECT_TRUE(AOZETSAT7 && AOZETSAT7->empty());
  EXPECT_EQ(G_RAPOR_DOSYA.rfind("Daily Cost = ", 0), 0u);
  EXPECT_NE(G_RAPOR_DOSYA.find(" per Animal TL/Day"), std::string::npos);
  EXPECT_EQ(NRAPTOPYM, 4);
}

// "Solution > Optimal" straight after a window solve of the unchanged ration takes that solution:
// no second solve, no second progress window, the same report. A changed price is solved afresh.
TEST_F(GrReports, ReportAfterAWindowSolveOfTheUnchangedRationTakesItsSolution) {
  const GR_OPTIMIZER window(WindowHandle{}, true, options_);
  ASSERT_EQ(window.RESULT(), 1);
  ASSERT_TRUE(window.LOPTI);
  EXPECT_EQ(recorder().progress_windows_opened(), 1u);

  const GR_OPTIMIZER report_run(WindowHandle{}, false, options_);
  ASSERT_EQ(report_run.RESULT(), 1);
  EXPECT_TRUE(report_run.LOPTI);
  EXPECT_EQ(recorder().progress_windows_opened(), 1u);
  EXPECT_NE(read_file(report()).find("Daily Cost = 37.011"), std::string::npos);

  RationSetup dearer = typical_ration();
  dearer.feeds[0].price = *dearer.feeds[0].price + 0.5;
  load_ration(dearer);
  const GR_OPTIMIZER changed(WindowHandle{}, true, options_);
  ASSERT_EQ(changed.RESULT(), 1);
  EXPECT_EQ(recorder().progress_windows_opened(), 2u);
}

TEST_F(GrReports, CancelledParametersProduceNothing) {
  G_COZUM_DURUM = "E";
  dialogs_.gr = [](GrParmSession&) { return false; };
  const GR_OPTIMIZER opt(WindowHandle{}, false, options_);
  EXPECT_EQ(opt.RESULT(), 0);
  EXPECT_TRUE(opt.LOPTI);
  EXPECT_FALSE(fs::exists(report()));
  EXPECT_EQ(G_COZUM_DURUM, "E");
}

// The viewer that needs its own folder gets the per-user report folder, blanks as "_"; the file
// block still names the report beside the problem.
struct FolderCase {
  const char* label;
  bool summary;
};

class GrReportFolders : public GrReports, public ::testing::WithParamInterface<FolderCase> {};

TEST_P(GrReportFolders, GoToTheUsersOwnFolderWithoutBlanks) {
  const fs::path named = home_dir() / "my ration.ZVD";
  options_.report.problem_path = named.string();
  options_.report.producer_detail = [] { return std::vector<std::string>{}; };
  (GetParam().summary ? LVIEWPAD : LVIEWWORDPAD) = true;
  dialogs_.gr = [&](GrParmSession& s) {
    s.summary = GetParam().summary;
    return true;
  };
  const GR_OPTIMIZER opt(WindowHandle{}, false, options_);
  ASSERT_EQ(opt.RESULT(), 1);
  const fs::path expected = fs::path(user_report_folder()) / "my_ration.TXT";
  EXPECT_EQ(opt.report_file(), expected.string());
  EXPECT_TRUE(fs::exists(expected));
  EXPECT_EQ(fs::status(expected.parent_path()).permissions() & fs::perms::all, fs::perms::owner_all);
  if (!GetParam().summary) {
    EXPECT_NE(read_file(expected).find("Report File: my ration.TXT"), std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(Viewers, GrReportFolders,
                         ::testing::Values(FolderCase{"WordProcessorDetail", false}, FolderCase{"PadSummary", true}),
                         [](const auto& info) { return info.param.label; });

// The roughage list is the current library's at every report, never one kept from an earlier one.
TEST_F(GrReports, RoughageSplitFollowsTheCurrentLibrary) {
  use_registered_file();
  AKABAYEMLIST = {"Soybean meal"};  // left by another library
  ASSERT_EQ(GR_OPTIMIZER(WindowHandle{}, false, options_).RESULT(), 1);
  std::string text = read_file(report());
  const std::size_t roughage = text.find("ROUGHAGE:");
  const std::size_t concentrate = text.find("CONCENTRATE FEEDS:");
  ASSERT_NE(roughage, std::string::npos);
  const std::size_t hay = text.find("Alfalfa hay", roughage);
  EXPECT_LT(hay, concentrate) << "hay is a roughage of the current library";
  EXPECT_TRUE(LKABAYRIM == false) << "only the summary records its split";

  library_.dry_matter = {{"Alfalfa hay", "Concentrate"}, {"Corn silage", "Roughage"}};
  ASSERT_EQ(GR_OPTIMIZER(WindowHandle{}, false, options_).RESULT(), 1);
  text = read_file(report());
  EXPECT_GT(text.find("Alfalfa hay", text.find("ROUGHAGE:")), text.find("CONCENTRATE FEEDS:"));
}

TEST_F(GrReports, UnwritableReportIsNoResult) {
  // A missing folder is made; one that would have to stand where a file is cannot be.
  std::ofstream(home_dir() / "a file") << "x";
  options_.report.problem_path = (home_dir() / "a file" / "x.ZVD").string();
  recorder().expect("Report file creation failed...");
  const GR_OPTIMIZER opt(WindowHandle{}, false, options_);
  EXPECT_EQ(opt.RESULT(), 0);
  EXPECT_TRUE(AOZETSAT1.has_value()) << "the tables are filled all the same";
}

}  // namespace
}  // namespace zelk::test
