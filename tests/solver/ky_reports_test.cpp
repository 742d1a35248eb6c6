#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "core/folders.h"
#include "core/number_cells.h"
#include "core/problem/report_files.h"
#include "core/turkish_text.h"
#include "glpk_peer.h"
#include "ky_test_problem.h"
#include "solver/ky_optimizer.h"
#include "solver/report_parameters.h"
#include "solver/simplex_core.h"
#include "report_test_support.h"
#include "support/recording_channel.h"

namespace zelk::test {
namespace {

namespace fs = std::filesystem;

std::string producer_line(const std::string& left, const std::string& right) {
  return problem_text::pad_right(left, 35) + " " + problem_text::pad_right(right, 45);
}

std::vector<std::string> producer_lines() {
  return {producer_line("Operation code: Base           ", "Mixed feed code: SY-19"),
          producer_line("Producer: Çiftlik Yem A.Ş.", "Mixed feed name: Süt yemi 19"),
          producer_line("Adress-1: Atatürk Cad. No 12", "File name: compound_feed.ZVD"),
          producer_line("GSM: 0532 111 22 33", "")};
}

class KyReports : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = install_report_parameter_dialogs(&dialogs_);
    LRAPFOR1 = LRAPFOR2 = LRAPFOR3 = LRAPFOR4 = LRAPFOR5 = LRAPFOR6 = true;
    LVIEWWORDPAD = false;
    CMIXCAPA = CPARABIR = CAGRBIR = "";
    path_ = load_compound_feed();
    options_.report = {path_.string(), "05/03/2024", "14:07:09", producer_lines};
  }
  void TearDown() override { install_report_parameter_dialogs(previous_); }

  fs::path report() const { return fs::path(path_).replace_extension(".TXT"); }

  ScriptedParameters dialogs_;
  ReportParameterDialogs* previous_ = nullptr;
  fs::path path_;
  KyOptions options_;
};

// --- Golden reports, checked by hand against the layouts ------------------------------------------

struct GoldenCase {
  const char* label;
  const char* file;
  bool solvable;
  bool summary;
  bool producer;
  // A text the report must hold whose figure was computed apart: the cost of the optimum as glpsol
  // finds it for the programme written out from the problem (4.02477 TL/kg); none without a mix.
  const char* figure;
};

class KyGoldenReports : public KyReports, public ::testing::WithParamInterface<GoldenCase> {};

// With ZELK_WRITE_GOLDEN set the reports are written into tests/fixtures/reports (to be checked by
// hand before they are committed); otherwise they must match those files byte for byte, the test's
// HOME written as "$HOME".
TEST_P(KyGoldenReports, MatchTheCheckedFiles) {
  const GoldenCase& c = GetParam();
  if (c.solvable) make_solvable();
  if (!c.producer) options_.report.producer_detail = [] { return std::vector<std::string>{}; };
  dialogs_.ky = [&](KyParmSession& s) {
    s.summary = c.summary;
    s.SLE_HAZIR = "Gül Şahin, Ziraat Müh.";
    return true;
  };
  const KY_OPTIMIZER opt(WindowHandle{}, false, options_);
  ASSERT_EQ(opt.RESULT(), 1);
  EXPECT_EQ(opt.report_file(), report().string());
  const std::string text = replace_all(read_file(report()), home_dir().string(), "$HOME");

  // Every line: 100 characters, then CR LF.
  std::size_t start = 0;
  for (std::size_t end = text.find("\r\n"); end != std::string::npos; end = text.find("\r\n", start)) {
    const std::string line = text.substr(start, end - start);
    if (line.find("$HOME") == std::string::npos) {
      EXPECT_EQ(utf8_length(line), 100u) << line;
    }
    start = end + 2;
  }
  EXPECT_EQ(start, text.size()) << "the text ends with CR LF";

  if (c.figure != nullptr) {
    EXPECT_NE(text.find(c.figure), std::string::npos) << c.figure;
  }
  expect_golden(text, fixture("reports") / c.file);
}

INSTANTIATE_TEST_SUITE_P(
    Files, KyGoldenReports,
    ::testing::Values(GoldenCase{"Detailed", "ky_detailed.TXT", true, false, true, "The unit cost = 4.025 TL/Kg"},
                      GoldenCase{"Summary", "ky_summary.TXT", true, true, true, "Unit Cost = 4.025 TL/Kg"},
                      GoldenCase{"DetailedInfeasibleWithFileBlock", "ky_detailed_infeasible.TXT", false, false, false,
                                 nullptr},
                      GoldenCase{"SummaryInfeasible", "ky_summary_infeasible.TXT", false, true, true, nullptr}),
    [](const auto& info) { return info.param.label; });

// "Solution > Optimal" straight after a window solve of the unchanged mix takes that solution: no
// second solve and no second progress window; a solve stopped by the user leaves nothing to take.
TEST_F(KyReports, ReportAfterAWindowSolveOfTheUnchangedMixTakesItsSolution) {
  make_solvable();
  recorder().press_stop_after(1);
  const KY_OPTIMIZER stopped(WindowHandle{}, true, options_);
  ASSERT_EQ(stopped.status(), SimplexStatus::Stopped);
  recorder().press_stop_after(1000000);
  const KY_OPTIMIZER window(WindowHandle{}, true, options_);
  ASSERT_EQ(window.status(), SimplexStatus::Optimal);
  EXPECT_EQ(recorder().progress_windows_opened(), 2u);

  const KY_OPTIMIZER report_run(WindowHandle{}, false, options_);
  ASSERT_EQ(report_run.RESULT(), 1);
  EXPECT_EQ(report_run.status(), SimplexStatus::Optimal);
  EXPECT_EQ(recorder().progress_windows_opened(), 2u);
  EXPECT_NE(read_file(report()).find("The unit cost = 4.025 TL/Kg"), std::string::npos);
}

// --- Report tables and globals ------------------------------------------------------------------

TEST_F(KyReports, DetailedReportFillsTablesOneToSix) {
  make_solvable();
  const KY_OPTIMIZER opt(WindowHandle{}, false, options_);
  ASSERT_EQ(opt.RESULT(), 1);
  EXPECT_FALSE(LOZETKISA);
  ASSERT_TRUE(AOZETBAS1 && AOZETSAT1 && AOZETSAT2 && AOZETSAT3 && AOZETSAT4 && AOZETSAT5 && AOZETSAT6);
  EXPECT_EQ(AOZETBAS1->size(), 2u);
  std::size_t used = 0;
  for (const auto& r : opt.feed_results()) used += problem_text::val(r[0]) > 0.0 ? 1 : 0;
  ASSERT_EQ(AOZETSAT1->size(), used + 1) << "one row per feed in the mix and the total";
  for (const auto& row : *AOZETSAT1) EXPECT_EQ(row.size(), 4u);
  EXPECT_EQ(AOZETSAT1->back()[0], "TOTAL:                   ");
  EXPECT_EQ(problem_text::val(AOZETSAT1->back()[2]), 100.0);
  EXPECT_EQ(AOZETSAT2->size(), 5u - static_cast<std::size_t>(NRAPCOZYM));
  EXPECT_EQ(AOZETSAT3->size(), 4u) << "WEIGHT, CP, CALCIUM and CP's upper half";
  EXPECT_EQ((*AOZETSAT3)[0][0].substr(0, 7), " WEIGHT") << "unmarked nutrient cells start with a blank";
  EXPECT_EQ((*AOZETSAT4)[0][0].substr(0, 10), "CALCIUM/CP") << "ratio cells start with the label";
  EXPECT_EQ((*AOZETSAT5)[0][0].size(), 25u);
  EXPECT_EQ(AOZETSAT6->size(), 2u);
  EXPECT_EQ((*AOZETSAT6)[1][2], "       -   ") << "a group without a limit";
  EXPECT_TRUE(AOZETSAT7 && AOZETSAT7->empty());
  EXPECT_EQ(NRAPTOPYM, 5);
  EXPECT_EQ(G_RAPOR_DOSYA.rfind("The unit cost = ", 0), 0u);
  EXPECT_NE(G_RAPOR_DOSYA.find(" TL/Kg"), std::string::npos);
  ASSERT_EQ(opt.AKMM_DATA.size(), 3u);
}

TEST_F(KyReports, SummaryLeavesOnlyTableOne) {
  make_solvable();
  dialogs_.ky = [](KyParmSession& s) {
    s.summary = true;
    return true;
  };
  const KY_OPTIMIZER opt(WindowHandle{}, false, options_);
  ASSERT_EQ(opt.RESULT(), 1);
  EXPECT_TRUE(LOZETKISA);
  ASSERT_TRUE(AOZETSAT1.has_value());
  EXPECT_FALSE(AOZETSAT2.has_value()) << "no value at all, not an empty list";
  EXPECT_EQ(AOZETBAS1->front().size(), 3u);
  EXPECT_EQ(G_RAPOR_DOSYA.rfind("Cost = ", 0), 0u);
}

// Barley, made dear, is held at a lower limit of 0.0004 %: basic at 0.000004 of the batch, which rounds to
// 0 at five decimals. The summary, which works with the rounded amounts, leaves it out and costs the
// rest; the detailed report of the same solve lists it.
TEST_F(KyReports, SummaryLeavesOutAFeedThatRoundsToZero) {
  make_solvable();
  ActiveProblem& p = active_problem();
  p.AAKTYM[0][feed_col::YMPRICE] = cell3(900.0);
  p.AAKTYM[0][feed_col::YMLLIMIT] = "     0.0004";
  auto report_for = [&](bool summary) {
    dialogs_.ky = [summary](KyParmSession& s) {
      s.summary = summary;
      return true;
    };
    const KY_OPTIMIZER opt(WindowHandle{}, false, options_);
    EXPECT_EQ(opt.RESULT(), 1);
    EXPECT_TRUE(opt.LOPTI);
    return read_file(report());
  };
  const std::string detailed = report_for(false);
  EXPECT_NE(detailed.find("Arpa "), std::string::npos) << detailed;
  const std::string summary = report_for(true);
  EXPECT_EQ(summary.find("Arpa "), std::string::npos) << summary;

  // The summary's cost is that of the amounts it lists, each rounded to five decimals.
  double cost = 0.0;
  for (std::size_t j = 0; j < 5; ++j) {
    if (j == 0) continue;
    const double x = problem_text::val(p.AAKTYM[j][feed_col::YMACOZUM]) / 100.0;
    if (x > 0.0) cost += kPrices[j] * MROUND(x, 5);
  }
  const std::string cost_line = "Unit Cost = " + problem_text::trim(problem_text::str_num(cost, 11, 3));
  EXPECT_NE(summary.find(cost_line), std::string::npos) << cost_line << "\n" << summary;
}

TEST_F(KyReports, CancelProducesNothingAndKeepsTheChangedFlag) {
  make_solvable();
  active_problem().LPARMCHG = true;  // set by an edit before Solve
  dialogs_.ky = [](KyParmSession& s) {
    s.SLE_SKADI = "Başka Firma";
    s.EDITCHANGE();
    return false;
  };
  const KY_OPTIMIZER opt(WindowHandle{}, false, options_);
  EXPECT_EQ(opt.RESULT(), 0);
  EXPECT_TRUE(opt.LOPTI) << "the solve itself ran to its end";
  EXPECT_FALSE(fs::exists(report()));
  EXPECT_TRUE(active_problem().LPARMCHG);
  EXPECT_EQ(problem_text::trim(active_problem().AAKTPARM[parm::kCompany]), "Çiftlik Yem A.Ş.");
}

TEST_F(KyReports, RatioBlockAloneShowsItsOwnRowPrices) {
  make_solvable();
  LRAPFOR1 = LRAPFOR2 = LRAPFOR3 = LRAPFOR5 = LRAPFOR6 = false;
  ASSERT_EQ(KY_OPTIMIZER(WindowHandle{}, true).RESULT(), 1);
  const std::string grid_price = active_problem().AAKTBMO[0][ratio_col::BMOSPRICE];
  const KY_OPTIMIZER opt(WindowHandle{}, false, options_);
  ASSERT_EQ(opt.RESULT(), 1);
  const std::string text = read_file(report());
  EXPECT_NE(text.find("§ LIMITATIONS:"), std::string::npos);
  EXPECT_EQ(text.find("Requested"), std::string::npos) << "the column headings belong to the nutrient block";
  const std::size_t at = text.find("       CALCIUM/CP");
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(text.substr(at + 71, 11), grid_price);
  EXPECT_EQ(text.find("Feed Ingredient(s):"), std::string::npos);
}

// The Shadow*** figure of a LIMITATIONS line, found by its label and limit type.
std::string limitation_price(const std::string& text, const std::string& label, const std::string& kind) {
  const std::size_t from = text.find("§ LIMITATIONS:");
  if (from == std::string::npos) return "(no LIMITATIONS table)";
  std::istringstream lines(text.substr(from));
  for (std::string line; std::getline(lines, line);) {
    if (line.size() < 7 + label.size() || line.compare(7, label.size() + 1, label + " ") != 0) continue;
    std::istringstream rest(line.substr(7 + label.size()));
    std::string type, requested, calculated, price;
    rest >> type >> requested >> calculated;
    std::getline(rest, price);
    if (type == kind) return problem_text::trim(replace_all(price, "\r", ""));
  }
  return "(no line " + label + " " + kind + ")";
}

// A barley minimum of 0.0000026217829 % is missed by more than 1e-7 of its size when the iterations
// round to ten decimals, so the optimum is settled in wider arithmetic. Such an optimum once came back
// with phase 1's prices, and the table printed 1.0000 or 0.0000 against the maize cap that the cheap
// maize fills. The table must print the prices of the settled basis, as exact arithmetic has them on
// the same programme written out by hand.
TEST_F(KyReports, SettledOptimumPrintsThePricesOfItsOwnBasis) {
  make_solvable();
  ActiveProblem& p = active_problem();
  const std::string barley_minimum = "0.0000026217829";
  p.AAKTYM[0][feed_col::YMLLIMIT] = barley_minimum;
  p.AAKTYM[1][feed_col::YMPRICE] = cell3(2.0);

  LpProblem lp = solvable_lp();
  lp.cost[1] = 2.0;
  const std::size_t barley_row = lp.num_rows();
  lp.add_row({1, 0, 0, 0, 0}, LpRowKind::Lower, problem_text::val(barley_minimum) / 100.0);
  ASSERT_TRUE(solve_lp(lp, options_.tolerances).settled) << "the mix no longer takes the settled path";
  const GlpkOutcome exact = solve_with_glpk(lp, true);
  ASSERT_EQ(exact.status, GLP_OPT);

  const KY_OPTIMIZER opt(WindowHandle{}, false, options_);
  ASSERT_EQ(opt.RESULT(), 1);
  ASSERT_TRUE(opt.LOPTI);
  const std::string text = read_file(report());

  struct Line {
    const char* label;
    const char* kind;
    std::size_t row;
  };
  const Line lines[] = {{"WEIGHT,Kg/Kg", "Fix", kWeight},  {"CP,%", "Lower", kCpLow},
                        {"CP,%", "Upper", kCpHigh},         {"CALCIUM,%", "Lower", kCalcium},
                        {"CALCIUM/CP", "Lower", kRatio},     {"Mısır", "Upper", kMaize},
                        {"Kireç taşı", "Upper", kLimestone}, {"Tahıllar", "Upper", kCereals},
                        {"Arpa", "Lower", barley_row}};
  for (const Line& l : lines) {
    const double pi = -exact.row_dual[l.row];
    // Printed as the report prints it: below zero only as "< 0.0000".
    const std::string expected = pi < -5e-5 ? "< 0.0000" : problem_text::trim(problem_text::str_num(pi, 11, 4));
    EXPECT_EQ(limitation_price(text, l.label, l.kind), expected) << l.label << " " << l.kind << "\n" << text;
  }
  // The maize cap shows the fault: its true price is neither of phase 1's figures.
  const std::string maize = limitation_price(text, "Mısır", "Upper");
  EXPECT_NE(maize, "1.0000");
  EXPECT_NE(maize, "0.0000");
}

TEST_F(KyReports, WordPadReportsGoToTheFixedFolderWithoutBlanks) {
  const fs::path named = home_dir() / "my feed.ZVD";
  fs::copy_file(path_, named);
  options_.report.problem_path = named.string();
  options_.report.producer_detail = [] { return std::vector<std::string>{}; };
  LVIEWWORDPAD = true;
  fs::create_directories(home_dir() / "ZELK_PData");
  make_solvable();
  const KY_OPTIMIZER opt(WindowHandle{}, false, options_);
  ASSERT_EQ(opt.RESULT(), 1);
  const fs::path expected = home_dir() / "ZELK_PData" / "my_feed.TXT";
  EXPECT_EQ(opt.report_file(), expected.string());
  EXPECT_NE(read_file(expected).find("Repoer File: my feed.TXT"), std::string::npos);
  LVIEWWORDPAD = false;
}

TEST_F(KyReports, UnwritableReportIsNoResult) {
  make_solvable();
  // A missing folder is made; one that would have to stand where a file is cannot be.
  std::ofstream(home_dir() / "a file") << "x";
  options_.report.problem_path = (home_dir() / "a file" / "x.ZVD").string();
  recorder().expect("Report file creation failed...");
  const KY_OPTIMIZER opt(WindowHandle{}, false, options_);
  EXPECT_EQ(opt.RESULT(), 0);
  EXPECT_TRUE(AOZETSAT1.has_value()) << "the tables are filled all the same";
}

}  // namespace
}  // namespace zelk::test
