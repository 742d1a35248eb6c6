#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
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
#include "inra_test_problem.h"
#include "reports/html_report.h"
#include "reports/report_export.h"
#include "solver/ration_optimizer.h"
#include "solver/ration_optimizer_state.h"
#include "solver/report_parameters.h"
#include "ration_test_support.h"
#include "report_test_support.h"
#include "support/recording_channel.h"
#include "support/test_env.h"

namespace zelk::test {
namespace {

namespace fs = std::filesystem;

// The libraries as the roughage list reads them: the dry-matter library by name and group, the INRA
// library by code (a roughage by its code's first two letters).
class FakeLibrary final : public OpenProblemLibrary {
 public:
  std::vector<std::pair<std::string, std::string>> records;  // {YM_ADI or INR_FKOD, GRUBU}
  std::size_t current = 0;
  std::vector<std::string> field_names() override { return {"YM_ADI", "GRUBU", "INR_FKOD"}; }
  int key_columns() override { return 2; }
  std::size_t record_count() override { return records.size(); }
  void go_to(std::size_t r) override { current = r - 1; }
  bool open_definitions() override { return true; }
  std::string value(std::string_view column) override {
    return column == "GRUBU" ? records.at(current).second : records.at(current).first;
  }
  std::string definition_unit(std::string_view) override { return {}; }
};

class FakeOpener final : public ProblemLibraryOpener {
 public:
  std::vector<std::pair<std::string, std::string>> dry_matter = {
      {"Alfalfa hay", "Roughage"}, {"Corn silage", "Roughage"}, {"Barley", "Concentrate"}};
  std::vector<std::pair<std::string, std::string>> inra = {
      {"FE0110", ""}, {"FF0210", ""}, {"CE0010", ""}, {"CT0010", ""}, {"AM0010", ""}, {"CE0030", ""}};
  std::unique_ptr<OpenProblemLibrary> open(ProblemLibrary which) override {
    auto library = std::make_unique<FakeLibrary>();
    library->records = which == ProblemLibrary::Inra ? inra : dry_matter;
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
  // none for the infeasible ration. The INRA ration's optimum costs 6.786755 by glpsol.
  const char* figure;
  int system = 1;  // 2: the INRA ration, solved by ZTMR_OPTIMIZER_INR
};

class GrGoldenReports : public GrReports, public ::testing::WithParamInterface<GoldenCase> {};

// With ZELK_WRITE_GOLDEN set the reports are written into tests/fixtures/reports (to be checked by
// hand before they are committed); otherwise they must match those files byte for byte, the test's
// HOME written as "$HOME".
TEST_P(GrGoldenReports, MatchTheCheckedFiles) {
  const GoldenCase& c = GetParam();
  const bool inra = c.system == 2;
  RationSetup ration = inra ? typical_inra_ration() : typical_ration();
  // NEL 90 Mcal or UFL 60 cannot fit into 30 kg of dry matter.
  if (c.infeasible) ration.nutrients[2].lower = inra ? 60.0 : 90.0;
  load_ration(ration);
  if (!c.producer) options_.report.producer_detail = [] { return std::vector<std::string>{}; };
  if (c.registered) use_registered_file();
  dialogs_.gr = [&](GrParmSession& s) {
    s.summary = c.summary;
    s.HAYSAY = "10";
    s.in_mixer = c.mixer;
    s.capacity = "1000";
    return true;
  };
  const std::unique_ptr<RationOptimizer> opt = solve_ration(c.system, false, options_);
  ASSERT_EQ(opt->RESULT(), 1);
  EXPECT_EQ(opt->report_file(), report().string());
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
                                 nullptr},
                      GoldenCase{"InraDetail", "inra_detail.TXT", false, false, false, true, false,
                                 "Daily Cost = 6.787", 2},
                      GoldenCase{"InraDetailRegisteredMixer", "inra_detail_registered_mixer.TXT", false, false, true,
                                 true, true, "Daily Cost = 6.787", 2},
                      GoldenCase{"InraDetailInfeasibleWithFileBlock", "inra_detail_infeasible.TXT", true, false,
                                 false, false, false, nullptr, 2},
                      GoldenCase{"InraSummary", "inra_summary.TXT", false, true, false, true, false,
                                 "Daily Cost = 6.787", 2},
                      GoldenCase{"InraSummaryRegisteredMixer", "inra_summary_registered_mixer.TXT", false, true, true,
                                 true, true, "Daily Cost = 6.787", 2},
                      GoldenCase{"InraSummaryInfeasible", "inra_summary_infeasible.TXT", true, true, false, true,
                                 false, nullptr, 2}),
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

// Cancelled after the whole solve, with either system's optimiser: no result, no report, the
// optimum kept.
class CancelledParameters : public GrReports, public ::testing::WithParamInterface<int> {};

TEST_P(CancelledParameters, ProduceNothing) {
  if (GetParam() == 2) load_ration(typical_inra_ration());
  G_COZUM_DURUM = "E";
  dialogs_.gr = [](GrParmSession&) { return false; };
  const std::unique_ptr<RationOptimizer> opt = solve_ration(GetParam(), false, options_);
  EXPECT_EQ(opt->RESULT(), 0);
  EXPECT_TRUE(opt->LOPTI);
  EXPECT_EQ(opt->status(), SimplexStatus::Optimal);
  EXPECT_FALSE(fs::exists(report()));
  EXPECT_EQ(G_COZUM_DURUM, "E");
}

INSTANTIATE_TEST_SUITE_P(Systems, CancelledParameters, ::testing::Values(1, 2),
                         [](const auto& info) { return info.param == 2 ? "Inra" : "Nrc"; });

// The viewer that needs its own folder gets the per-user report folder, blanks as "_"; the file
// block still names the report beside the problem.
struct FolderCase {
  const char* label;
  bool summary;
  int system = 1;
};

class GrReportFolders : public GrReports, public ::testing::WithParamInterface<FolderCase> {};

TEST_P(GrReportFolders, GoToTheUsersOwnFolderWithoutBlanks) {
  const fs::path named = home_dir() / "my ration.ZVD";
  options_.report.problem_path = named.string();
  options_.report.producer_detail = [] { return std::vector<std::string>{}; };
  const bool inra = GetParam().system == 2;
  // The NRC summary is shown by the pad; every other report by the word processor.
  (GetParam().summary && !inra ? LVIEWPAD : LVIEWWORDPAD) = true;
  dialogs_.gr = [&](GrParmSession& s) {
    s.summary = GetParam().summary;
    return true;
  };
  if (inra) load_ration(typical_inra_ration());
  const std::unique_ptr<RationOptimizer> opt = solve_ration(GetParam().system, false, options_);
  ASSERT_EQ(opt->RESULT(), 1);
  const fs::path expected = fs::path(user_report_folder()) / "my_ration.TXT";
  EXPECT_EQ(opt->report_file(), expected.string());
  EXPECT_TRUE(fs::exists(expected));
  EXPECT_EQ(fs::status(expected.parent_path()).permissions() & fs::perms::all, fs::perms::owner_all);
  if (!GetParam().summary) {
    const char* block = inra ? "Report File.: my ration.TXT" : "Report File: my ration.TXT";
    EXPECT_NE(read_file(expected).find(block), std::string::npos);
  }
  if (inra && !GetParam().summary) {
    EXPECT_NE(read_file(expected).find("Data File..: my ration.ZVD"), std::string::npos) << "the file it names";
  }
}

INSTANTIATE_TEST_SUITE_P(Viewers, GrReportFolders,
                         ::testing::Values(FolderCase{"WordProcessorDetail", false}, FolderCase{"PadSummary", true},
                                           FolderCase{"InraWordProcessorDetail", false, 2},
                                           FolderCase{"InraWordProcessorSummary", true, 2}),
                         [](const auto& info) { return info.param.label; });

// Every feed of the INRA ration in the final basis: no unselected feeds, no table 2, no footnotes on
// prices; the tables of the selected feeds and of the feed limits carry the codes, the text the rows'
// code-name labels.
TEST_F(GrReports, InraDetailWithEveryFeedBasicHasNoUnselectedFeeds) {
  RationSetup ration = typical_inra_ration();
  ration.feeds.pop_back();
  for (RationNutrient& n : ration.nutrients) n.values.pop_back();
  for (RationGroup& g : ration.groups) g.members.pop_back();
  load_ration(ration);
  const ZTMR_OPTIMIZER_INR opt(WindowHandle{}, false, options_);
  ASSERT_EQ(opt.RESULT(), 1);
  ASSERT_TRUE(opt.LOPTI);
  EXPECT_TRUE(AOZETBAS2 && AOZETBAS2->empty());
  EXPECT_TRUE(AOZETSAT2 && AOZETSAT2->empty());
  EXPECT_EQ(NRAPCOZYM, NRAPTOPYM);
  EXPECT_EQ(NRAPTOPYM, 5);
  const std::string text = read_file(report());
  EXPECT_EQ(text.find("b) Unselected Feed Ingredients:"), std::string::npos);
  EXPECT_EQ(text.find("**The maximum price"), std::string::npos);
  EXPECT_NE(text.find("FE0110-Grass silage"), std::string::npos);
  ASSERT_TRUE(AOZETSAT1 && AOZETSAT5);
  bool coded = false;
  for (const auto& row : *AOZETSAT1) coded = coded || problem_text::trim(row[0]) == "FE0110";
  EXPECT_TRUE(coded) << "table 1 names the feed by its code";
  for (const auto& row : *AOZETSAT5) EXPECT_EQ(row[0].find('-'), std::string::npos) << row[0];
  EXPECT_TRUE(AOZETSAT7 && AOZETSAT7->empty());
}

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
