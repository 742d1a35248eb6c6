/*
 * Tests the report written from a manual solution. Feeds are first turned into the window's grids
 * through MAN_HESAP, then the report is either written to a file and compared byte for byte with
 * checked golden files, or taken as text and searched for expected lines. Besides the text, the
 * checks cover the globals the report leaves behind: AOZETSAT1, AOZETSAT3, AOZETBAS3,
 * G_RAPOR_DOSYA, LOZETKISA and CSONRAPDOSYA. The fixture resets active_problem and the global
 * AKABAYEMLIST around each test, so no case sees another's state.
 */
#include "formulation/manual_report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "core/problem/active_problem.h"
#include "core/problem/matrix_helpers.h"
#include "core/problem/problem_text.h"
#include "core/problem/report_files.h"
#include "solver/solver_globals.h"
#include "support/golden_file.h"
#include "support/recording_channel.h"
#include "support/test_env.h"

namespace zelk {
namespace {

namespace fs = std::filesystem;

// Nutrient and result cells are 11 wide with 4 decimals, e.g. cell(0.5) gives "     0.5000".
std::string cell(double v) { return problem_text::str_num(v, 11, 4); }

// `amount` is text, and an empty string leaves the amount cell blank. `stock` false marks a feed
// as not in stock.
struct Feed {
  const char* name;
  const char* amount;
  double price, dm, cp;
  bool stock = true;
};

// The window's rows for these feeds (name, amount, price, DM %, DMI, CP) with CP's requirement 0.5,
// calculated as the window calculates them.
ManualSolutionGrids calculated(const std::vector<Feed>& feeds) {
  ManualSolutionGrids g;
  g.feed_headings = {"Feed Ingredient\r\nName", "Feed Ing. Amount,\r\nKg", "Feed Ing.\r\nPrice", "DM,\r\n%",
                     "DMI,\r\nKg/Kg", "CP,\r\nKg/Kg"};
  for (const Feed& f : feeds) {
    // `*f.amount` is false only for "", so an empty amount stays a blank cell and never reaches
    // std::stod.
    g.feed_rows.push_back({problem_text::pad_right(f.name, 30), *f.amount ? problem_text::str_num(std::stod(f.amount), 11, 3) : kBlankCell,
                           problem_text::str_num(f.price, 11, 3), cell(f.dm), kBlankCell, cell(f.cp)});
    g.in_stock.push_back(f.stock);
  }
  // Three result rows with labels. The requirement row holds DMI 12 and CP 0.5 in columns 4 and 5.
  g.result_rows = {CellRow(6, kBlankCell), CellRow(6, kBlankCell), CellRow(6, kBlankCell)};
  g.result_rows[0][0] = problem_text::pad_right("Calculation Results:", 30);
  g.result_rows[1][0] = problem_text::pad_right("Nutrient Requirements:", 30);
  g.result_rows[2][0] = problem_text::pad_right("Differences:", 30);
  g.result_rows[1][4] = cell(12.0);
  g.result_rows[1][5] = cell(0.5);
  // MAN_HESAP works on `g` in place, and the test fails here if it reports failure.
  EXPECT_TRUE(MAN_HESAP(WindowHandle{}, g));
  return g;
}

// Barley comes first in the feed list, but hay is the one listed in AKABAYEMLIST.
const std::vector<Feed> kHayAndBarley = {{"BARLEY GRAIN", "4", 7.5, 88, 0.124}, {"ALFALFA HAY", "10", 4.2, 90, 0.17}};

class ManualReport : public ::testing::Test {
 protected:
  void SetUp() override {
    active_problem().reset();
    active_problem().NREQSYSTEM = 1;
    active_problem().AAKTADESC = {"Lactating cow, 650 kg"};
    // The names in AKABAYEMLIST are the feeds the roughage test expects under "ROUGHAGE:".
    // `akabayemlist_system` is set alongside the list and cleared with it in TearDown.
    AKABAYEMLIST = {"ALFALFA HAY", "CORN SILAGE"};
    akabayemlist_system = 1;
    // CHAYSAX is the head count (20, giving the group amounts in the share cases) and CPBIRIX the
    // currency shown in "TL/PA".
    request_.parameters.CHAYSAX = "20";
    request_.parameters.CPBIRIX = "TL";
    request_.parameters.CABIRIX = "Kg";
    request_.result_headings = {"\r\nResult Item", "Tot. Feed Ing.,\r\nKg", "\r\nCost", "DM,\r\n%", "DMI,\r\nKg/Kg",
                                "CP,\r\nKg/Kg"};
    fs::create_directories(test::home_dir() / "Farm A");
    // The report is written next to this problem path with a .TXT extension, as checked in the
    // golden test.
    request_.problem_path = (test::home_dir() / "Farm A" / "ration 1.ZVD").string();
    request_.date = "12/12/2026";
    request_.time = "10:30:00";
  }
  void TearDown() override {
    AKABAYEMLIST.clear();
    akabayemlist_system = 0;
    active_problem().reset();
  }
  // The line of the report that holds `text`.
  static std::string line_with(const std::string& report, const std::string& text) {
    // Lines end in "\r\n". Splitting on '\n' and cutting at '\r' returns the line without its
    // ending, or an empty string when no line holds the text.
    std::istringstream in(report);
    for (std::string line; std::getline(in, line, '\n');)
      if (line.find(text) != std::string::npos) return line.substr(0, line.find('\r'));
    return {};
  }

  ManualReportRequest request_;
};

struct GoldenCase {
  const char* label;
  const char* file;
  bool summary;
  bool mixer;     // "In the Mixer" 1000 rather than percent
  bool producer;  // producer lines rather than the file block / no ration record
  // A text the report must hold whose figure was worked out by hand from the feeds: 4 kg barley at
  // 7.5 and 10 kg hay at 4.2 cost 72 a day; 3.52 + 9 = 12.52 kg DM.
  const char* figure;
};

class ManualReportGolden : public ManualReport, public ::testing::WithParamInterface<GoldenCase> {};

// With ZELK_WRITE_GOLDEN set the reports are written into tests/fixtures/reports (checked by hand before
// they are committed); otherwise they must match those files byte for byte, HOME written as "$HOME".
TEST_P(ManualReportGolden, MatchesTheCheckedFile) {
  const GoldenCase& c = GetParam();
  // NRTIPI 1 asks for the summary and 2 for the detail report. NKKAPAX 1000 writes mixer amounts
  // and 100 percentages.
  request_.parameters.NRTIPI = c.summary ? 1 : 2;
  request_.parameters.NKKAPAX = c.mixer ? 1000 : 100;
  if (c.producer) {
    request_.producer_lines = {"Operation Code: BASE           Ration Code: R-07",
                               "Producer......: Neutral Farm   Ration Name: Early lactation"};
  }
  const ManualSolutionGrids g = calculated(kHayAndBarley);
  ASSERT_TRUE(write_manual_report(WindowHandle{}, g, request_));
  const fs::path written = test::home_dir() / "Farm A" / "ration 1.TXT";
  // Every occurrence of the home folder is replaced so the golden files do not depend on the
  // machine they were made on.
  std::string text = test::read_file(written);
  for (auto at = text.find(test::home_dir().string()); at != std::string::npos;
       at = text.find(test::home_dir().string()))
    text.replace(at, test::home_dir().string().size(), "$HOME");

  EXPECT_NE(text.find(c.figure), std::string::npos) << c.figure;
  test::expect_golden(text, test::fixture("reports") / c.file);
  // The report leaves its written path in the global CSONRAPDOSYA.
  EXPECT_EQ(CSONRAPDOSYA, written.string());
}

INSTANTIATE_TEST_SUITE_P(Files, ManualReportGolden,
                         ::testing::Values(GoldenCase{"DetailPercentFileBlock", "manual_detail.TXT", false, false, false,
                                                      "Daily Cost = 72.0000 TL/PA"},
                                           GoldenCase{"DetailMixerProducer", "manual_detail_mixer.TXT", false, true, true,
                                                      "Daily Cost = 72.0000 TL/PA"},
                                           GoldenCase{"SummaryPercentProducer", "manual_summary.TXT", true, false, true,
                                                      "TOTAL (Kg)                         12.5200"},
                                           GoldenCase{"SummaryMixerNoRecord", "manual_summary_mixer.TXT", true, true, false,
                                                      "TOTAL (Kg)                         12.5200"}),
                         [](const auto& info) { return info.param.label; });

// `mixer` goes into NKKAPAX. `lines` are fragments that must appear somewhere in the detail text.
struct ShareCase {
  const char* label;
  std::vector<Feed> feeds;
  double mixer;
  std::vector<std::string> lines;  // texts that must stand in the detail report
};

class ManualReportShares : public ManualReport, public ::testing::WithParamInterface<ShareCase> {};

TEST_P(ManualReportShares, RoundEachFeedAndSumTheRoundedValues) {
  const ShareCase& c = GetParam();
  request_.parameters.NKKAPAX = c.mixer;
  const std::string text = manual_report_text(calculated(c.feeds), request_);
  for (const std::string& expected : c.lines) EXPECT_NE(text.find(expected), std::string::npos) << expected;
}

// Hay 10/14 = 0.7143 gives 71.43 % or 714 in the mixer, and 20 animals × 10 kg gives 200.000.
// Barley 4/14 gives 28.57 and 80.000, with a total of 280. Dry matter 0.88/1.23 gives 71.54 %.
// Three equal feeds give 33.33 each and a total of 99.99, not 100.
INSTANTIATE_TEST_SUITE_P(
    Cases, ManualReportShares,
    ::testing::Values(
        // Hay 10 and barley 4 kg for 20 animals: the mix in percent and the group's daily amounts.
        ShareCase{"HayAndBarleyPercent", kHayAndBarley, 100,
                  {"      71.43     200.000", "      28.57      80.000", "     100.00     280.000"}},
        ShareCase{"HayAndBarleyMixer", kHayAndBarley, 1000, {"        714     200.000", "        286      80.000",
                                                             "       1000     280.000"}},
        // 1 kg at DM 88 and 1 kg at DM 35: 0.88 and 0.35 of 1.23 kg dry matter.
        ShareCase{"DryMatterShares",
                  {{"CORN SILAGE", "1", 1.6, 35, 0.08}, {"BARLEY GRAIN", "1", 7.5, 88, 0.124}},
                  100,
                  {"     0.8800       71.54", "     0.3500       28.46", "     1.2300      100.00"}},
        // Three equal feeds: each 33.33, the total the sum of the rounded shares.
        ShareCase{"ThreeEqualFeeds",
                  {{"OATS", "1", 5, 88, 0.1}, {"WHEAT", "1", 5, 88, 0.1}, {"RYE", "1", 5, 88, 0.1}},
                  100,
                  {"      33.33       33.33", "      99.99       99.99"}}),
    [](const auto& info) { return info.param.label; });

// Soybean meal is out of stock and corn silage has no amount. Neither may appear before "§
// NUTRIENTS:", while hay must fall between the roughage and concentrate headings.
TEST_F(ManualReport, HayStandsUnderRoughageAndLeftOutFeedsAreInNoLine) {
  std::vector<Feed> feeds = kHayAndBarley;
  feeds.push_back({"SOYBEAN MEAL", "2", 16, 89, 0.5, false});
  feeds.push_back({"CORN SILAGE", "", 1.6, 35, 0.08});
  const std::string text = manual_report_text(calculated(feeds), request_);
  const auto roughage = text.find("ROUGHAGE:");
  const auto concentrate = text.find("CONCENTRATE FEEDS:");
  ASSERT_LT(roughage, concentrate);
  EXPECT_GT(text.find("ALFALFA HAY"), roughage);
  EXPECT_LT(text.find("ALFALFA HAY"), concentrate);
  EXPECT_GT(text.find("BARLEY GRAIN"), concentrate);
  const std::string feed_section = text.substr(0, text.find("§ NUTRIENTS:"));
  EXPECT_EQ(feed_section.find("SOYBEAN MEAL"), std::string::npos) << "out of stock";
  EXPECT_EQ(feed_section.find("CORN SILAGE"), std::string::npos) << "no amount";
  ASSERT_TRUE(AOZETSAT1 && AOZETSAT3);
  // AOZETSAT1 has five rows (two labels, two feeds, the total) and AOZETSAT3 one row per nutrient.
  // G_RAPOR_DOSYA holds the daily cost line. LOZETKISA stays false here, where NRTIPI is not set,
  // and is true under NRTIPI 1.
  EXPECT_EQ(AOZETSAT1->size(), 5u) << "two labels, two feeds, the total";
  EXPECT_EQ(AOZETSAT3->size(), 2u) << "DMI and CP";
  EXPECT_EQ((*AOZETSAT3)[0][0], problem_text::pad_right("DMI,Kg/Kg", 25));
  EXPECT_EQ(G_RAPOR_DOSYA, "Daily Cost = 72.0000 PA TL/Day");
  EXPECT_FALSE(LOZETKISA);
}

struct CodeCase {
  const char* label;
  std::vector<std::string> producer;
  const char* line;
};

class ManualRationCode : public ManualReport, public ::testing::WithParamInterface<CodeCase> {};

// With two colons the text from "Ration Code:" on is kept. With three colons the line reads "There
// is no record of this ration..." with the dots. With no producer lines the same message appears
// without them.
TEST_P(ManualRationCode, ComesFromTheFirstProducerLine) {
  request_.parameters.NRTIPI = 1;
  request_.producer_lines = GetParam().producer;
  const std::string text = manual_report_text(calculated(kHayAndBarley), request_);
  EXPECT_EQ(problem_text::trim(line_with(text, "Ration Code:")), GetParam().line);
  EXPECT_TRUE(LOZETKISA);
  // The summary fills only table 1, so AOZETBAS3 stays empty.
  EXPECT_FALSE(AOZETBAS3.has_value()) << "summary: table 1 only";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ManualRationCode,
    ::testing::Values(CodeCase{"TwoColons", {"Operation Code: BASE  Ration Code: R-07  "}, "Ration Code: R-07"},
                      CodeCase{"ThreeColons", {"Operation: BASE: Ration Code: R-07"},
                               "Ration Code: There is no record of this ration..."},
                      CodeCase{"NoProducer", {}, "Ration Code: There is no record of this ration"}),
    [](const auto& info) { return info.param.label; });

}  // namespace
}  // namespace zelk
