// The ten example problems the program ships, solved as a user opens them: the compound feeds with
// KY_OPTIMIZER, the rations with GR_OPTIMIZER, and every one of them by GLPK on a programme this test
// writes out from the loaded problem by the rules of the two kinds, never through our builder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>

#include "shell_api/match_question.h"
#include "shell_api/shell_state.h"
#include "core/folders.h"
#include "core/library/starter_data.h"
#include "core/number_cells.h"
#include "core/problem/example_problems.h"
#include "core/problem/problem_load.h"
#include "core/problem/problem_text.h"
#include "core/data/formula_registry.h"
#include "core/problem/report_files.h"
#include "core/turkish_text.h"
#include "glpk_peer.h"
#include "platform/dbf/dbf_table.h"
#include "reports/html_report.h"
#include "solver/ration_optimizer.h"
#include "solver/ration_optimizer_state.h"
#include "solver/ky_optimizer.h"
#include "solver/report_parameters.h"
#include "solver/solver_globals.h"
#include "report_test_support.h"
#include "support/starter_folder.h"
#include "support/golden_file.h"
#include "support/test_env.h"

namespace zelk::test {
namespace {

namespace fs = std::filesystem;
using problem_text::trim;

std::optional<double> limit(const std::string& cell) {
  if (trim(cell).empty()) return std::nullopt;
  return cell_value(cell);
}

double number(const std::string& cell) { return trim(cell).empty() ? 0.0 : cell_value(cell); }

void add_limits(LpProblem& lp, const std::vector<double>& row, std::optional<double> fix,
                std::optional<double> low, std::optional<double> high, double scale = 1.0) {
  if (fix) {
    lp.add_row(row, LpRowKind::Fixed, *fix * scale);
    return;
  }
  if (low) lp.add_row(row, LpRowKind::Lower, *low * scale);
  if (high) lp.add_row(row, LpRowKind::Upper, *high * scale);
}

// A ratio A/B with a limit r is the row a_A - r * a_B against 0, of the limit's kind (fixed wins).
void add_ratio(LpProblem& lp, const std::vector<double>& a, const std::vector<double>& b, const CellRow& r) {
  for (auto [value, kind] : {std::pair{limit(r[ratio_col::BMOFIX]), LpRowKind::Fixed},
                             std::pair{limit(r[ratio_col::BMOLLIMIT]), LpRowKind::Lower},
                             std::pair{limit(r[ratio_col::BMOULIMIT]), LpRowKind::Upper}}) {
    if (!value) continue;
    std::vector<double> row(a.size());
    for (std::size_t j = 0; j < a.size(); ++j) row[j] = a[j] - *value * b[j];
    lp.add_row(row, kind, 0.0);
    if (kind == LpRowKind::Fixed) return;
  }
}

// The compound feed per kilogram of mix: costs are the prices, nutrient and ratio limits are taken
// as entered, feed and group limits are percent of the mix.
LpProblem compound_feed_programme(const ActiveProblem& p) {
  const std::size_t n = p.AAKTYM.size();
  std::vector<double> cost;
  for (const auto& feed : p.AAKTYM) cost.push_back(number(feed[feed_col::YMPRICE]));
  LpProblem lp(cost);
  auto matrix_row = [&](const std::string& name) {
    std::vector<double> row(n, 0.0);
    const auto at = std::find(p.AAKTBMADI.begin(), p.AAKTBMADI.end(), name) - p.AAKTBMADI.begin();
    for (std::size_t j = 0; j < n; ++j) row[j] = number(p.AAKTMAT[at][j]);
    return row;
  };
  for (std::size_t i = 0; i < p.AAKTBM.size(); ++i) {
    const CellRow& r = p.AAKTBM[i];
    add_limits(lp, matrix_row(p.AAKTBMADI[i]), limit(r[nutrient_col::BMFIX]), limit(r[nutrient_col::BMLLIMIT]),
               limit(r[nutrient_col::BMULIMIT]));
  }
  for (const CellRow& r : p.AAKTBMO) {
    add_ratio(lp, matrix_row(trim(r[ratio_col::BMONAME1])), matrix_row(trim(r[ratio_col::BMONAME2])), r);
  }
  for (std::size_t j = 0; j < n; ++j) {
    std::vector<double> row(n, 0.0);
    row[j] = 1.0;
    const CellRow& r = p.AAKTYM[j];
    add_limits(lp, row, limit(r[feed_col::YMFIX]), limit(r[feed_col::YMLLIMIT]), limit(r[feed_col::YMULIMIT]), 0.01);
  }
  for (std::size_t g = 0; g < p.AAKTGRP.size(); ++g) {
    std::vector<double> row(n);
    for (std::size_t j = 0; j < n; ++j) row[j] = number(p.AAKTGMAT[g][j]);
    const CellRow& r = p.AAKTGRP[g];
    add_limits(lp, row, limit(r[group_col::YMGFIX]), limit(r[group_col::YMGLLIMIT]), limit(r[group_col::YMGULIMIT]), 0.01);
  }
  return lp;
}

// The ration per animal and day in kg of dry matter: a feed costs its price per kg of dry matter;
// "CP", "RDP" and "RUP" rows and limits are taken per 100 and the cells rounded to four decimals, as
// the ration solver keeps them; the intake row is bounded by 30 kg when no upper limit is given.
LpProblem ration_programme(const ActiveProblem& p) {
  const std::size_t n = p.AAKTYM.size();
  const auto dm_at = std::find(p.AAKTBMADI.begin(), p.AAKTBMADI.end(), "DM") - p.AAKTBMADI.begin();
  std::vector<double> cost, dm;
  for (std::size_t j = 0; j < n; ++j) {
    dm.push_back(number(p.AAKTMAT[dm_at][j]));
    cost.push_back(number(p.AAKTYM[j][feed_col::YMPRICE]) / dm.back() * 100.0);
  }
  LpProblem lp(cost);
  auto divisor = [](const std::string& name) { return name == "CP" || name == "RDP" || name == "RUP" ? 100.0 : 1.0; };
  auto matrix_row = [&](const std::string& name, bool scaled) {
    std::vector<double> row(n, 0.0);
    const auto at = std::find(p.AAKTBMADI.begin(), p.AAKTBMADI.end(), name) - p.AAKTBMADI.begin();
    for (std::size_t j = 0; j < n; ++j) {
      row[j] = number(p.AAKTMAT[at][j]);
      if (scaled) row[j] = MROUND(row[j] / divisor(name), 4);
    }
    return row;
  };
  for (std::size_t i = 0; i < p.AAKTBM.size(); ++i) {
    const CellRow& r = p.AAKTBM[i];
    const std::string& name = p.AAKTBMADI[i];
    auto scaled = [&](std::optional<double> v) -> std::optional<double> {
      if (!v) return v;
      return MROUND(*v / divisor(name), 4);
    };
    std::optional<double> fix = scaled(limit(r[nutrient_col::BMFIX]));
    std::optional<double> low = scaled(limit(r[nutrient_col::BMLLIMIT]));
    std::optional<double> high = scaled(limit(r[nutrient_col::BMULIMIT]));
    if (name == "DMI" && !fix && !high) {
      if (!low) low = 0.0;
      high = 30.0;
    }
    add_limits(lp, matrix_row(name, true), fix, low, high);
  }
  for (const CellRow& r : p.AAKTBMO) {
    add_ratio(lp, matrix_row(trim(r[ratio_col::BMONAME1]), false), matrix_row(trim(r[ratio_col::BMONAME2]), false), r);
  }
  // Feed limits are kg of dry matter in the dry-matter entry basis, kg as fed otherwise.
  for (std::size_t j = 0; j < n; ++j) {
    std::vector<double> row(n, 0.0);
    row[j] = 1.0;
    const CellRow& r = p.AAKTYM[j];
    add_limits(lp, row, limit(r[feed_col::YMFIX]), limit(r[feed_col::YMLLIMIT]), limit(r[feed_col::YMULIMIT]),
               p.NRASYONBAZ == 1 ? dm[j] / 100.0 : 1.0);
  }
  for (std::size_t g = 0; g < p.AAKTGRP.size(); ++g) {
    std::vector<double> row(n);
    for (std::size_t j = 0; j < n; ++j) row[j] = number(p.AAKTGMAT[g][j]);
    const CellRow& r = p.AAKTGRP[g];
    add_limits(lp, row, limit(r[group_col::YMGFIX]), limit(r[group_col::YMGLLIMIT]), limit(r[group_col::YMGULIMIT]));
  }
  return lp;
}

struct Example {
  const char* file;
  char type;
};

class ExampleSolve : public ::testing::TestWithParam<Example> {
 protected:
  void SetUp() override {
    previous_ = install_match_question(&no_matching_);
    prepare_starter_folder(CDATAROOT);
    // Opened as the shell opens it: the matrix from the operation's library.
    LRMATRIS = true;
    active_problem().reset();
    DbfTable table;
    ASSERT_TRUE(table.open(CDATAROOT + "/Data/" + GetParam().file));
    ASSERT_EQ(AKTPRODIZOLUSTUR(WindowHandle{}, table).IRET, 1);
    ASSERT_EQ(active_problem().type(), GetParam().type);
  }
  void TearDown() override {
    install_match_question(previous_);
    LRMATRIS = false;
    active_problem().reset();
  }
  NoMatchingExpected no_matching_;
  MatchQuestion* previous_ = nullptr;
};

// Every example has an optimum, and our optimiser's cost is GLPK's.
TEST_P(ExampleSolve, ReachesTheOptimumGlpkFinds) {
  const ActiveProblem loaded = active_problem();
  const bool ration = loaded.is_ration();
  const GlpkOutcome peer = solve_with_glpk(ration ? ration_programme(loaded) : compound_feed_programme(loaded));
  ASSERT_EQ(peer.status, GLP_OPT);

  std::optional<double> ours;
  if (ration) {
    const GR_OPTIMIZER opt(WindowHandle{}, true);
    ASSERT_EQ(opt.RESULT(), 1);
    ASSERT_TRUE(opt.LOPTI);
    ASSERT_TRUE(opt.state().result.solution);
    ours = opt.state().result.solution->objective;
  } else {
    const KY_OPTIMIZER opt(WindowHandle{}, true);
    ASSERT_EQ(opt.RESULT(), 1);
    ASSERT_TRUE(opt.LOPTI);
    ours = opt.optimal_cost();
  }
  ASSERT_TRUE(ours);
  EXPECT_NEAR(*ours, peer.objective, 1e-6 * std::max(1.0, std::fabs(peer.objective)));
  EXPECT_GT(peer.objective, 0.0);
}
// Every feed of the detailed text report's solution section (selected, unselected, or in the basis at
// 0) has its row, under its whole name, in table 1 or 2, from which the HTML page and the PDF are made.
// A feed in the basis at 0 was in the text only, and an unselected feed's name was cut to 25
// characters ("Soybean, full fat, roaste").
TEST_P(ExampleSolve, ReportTablesHoldEveryFeedOfTheTextReport) {
  ScriptedParameters dialogs;
  ReportParameterDialogs* previous = install_report_parameter_dialogs(&dialogs);
  LRAPFOR1 = LRAPFOR2 = LRAPFOR3 = LRAPFOR4 = LRAPFOR5 = LRAPFOR6 = true;
  const std::string path = CDATAROOT + "/Data/" + GetParam().file;
  // The ration report reads the operation's formula registry (roughage apart from concentrates).
  CISLKODU = "Base";
  ASSERT_TRUE(FEEDKKONTROL());
  KyReportContext context{path, "05/03/2024", "14:07:09", [] { return std::vector<std::string>{}; }};
  if (active_problem().is_ration()) {
    const GR_OPTIMIZER opt(WindowHandle{}, false, GrOptions{context});
    ASSERT_EQ(opt.RESULT(), 1);
  } else {
    const KY_OPTIMIZER opt(WindowHandle{}, false, KyOptions{context});
    ASSERT_EQ(opt.RESULT(), 1);
  }
  install_report_parameter_dialogs(previous);
  const std::string text = read_file(CSONRAPDOSYA);
  const std::size_t from = text.find("§ CURRENT SOLUTION");
  const std::size_t to = text.find("§ LIMITATIONS");
  ASSERT_TRUE(from != std::string::npos && to != std::string::npos && from < to) << text;
  const std::string solution = text.substr(from, to - from);
  const std::string page = build_report_page(current_report_page("T", "S", std::tm{}));
  for (const std::string& name : active_problem().AAKTYMADI) {
    EXPECT_NE(solution.find(name), std::string::npos) << name << " is not in the text report";
    bool in_tables = false;
    for (int n : {1, 2}) {
      for (const auto& row : *report_rows(n)) in_tables = in_tables || (!row.empty() && trim(row[0]) == trim(name));
    }
    EXPECT_TRUE(in_tables) << name << " is in the text but in neither report table";
    EXPECT_NE(page.find(TURKCETOENTITY(html_escape(trim(name)))), std::string::npos) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, ExampleSolve,
    ::testing::Values(Example{"EXAMPLE1.ZVD", 'K'}, Example{"EXAMPLE2.ZVD", 'K'}, Example{"EXAMPLE3.ZVD", 'K'},
                      Example{"EXAMPLE4.ZVD", 'K'}, Example{"EXAMPLE5.ZVD", 'K'}, Example{"EXAMPLE6.ZVD", 'G'},
                      Example{"EXAMPLE BEEF RATION.ZVD", 'G'}, Example{"EXAMPLE BULL RATION.ZVD", 'G'},
                      Example{"EXAMPLE HEIFER RATION.ZVD", 'G'}, Example{"EXAMPLE MILK RATION.ZVD", 'G'}),
    [](const auto& info) {
      std::string name = info.param.file;
      name = name.substr(0, name.find('.'));
      name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
      return name;
    });

}  // namespace
}  // namespace zelk::test
