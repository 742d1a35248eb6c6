// The INRA ration optimiser: the ration pipeline under the INRA keys, checked against GLPK and against
// the figures the INRA rules give by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include "core/number_cells.h"
#include "core/problem/problem_file.h"
#include "core/problem/problem_load.h"
#include "core/problem/problem_save.h"
#include "formulation/grid_globals.h"
#include "formulation/solve_design.h"
#include "glpk_peer.h"
#include "inra_test_problem.h"
#include "ration_test_support.h"
#include "solver/ration_optimizer.h"
#include "solver/ky_optimizer_text.h"
#include "solver/ration_optimizer_state.h"
#include "solver/result_cells.h"
#include "solver/solver_globals.h"
#include "support/recording_channel.h"
#include "support/row_name.h"
#include "support/test_env.h"

namespace zelk::test {
namespace {

namespace fc = feed_col;
namespace nc = nutrient_col;
using problem_text::trim;
using problem_text::val;

class InraRation : public LoadedRation<typical_inra_ration> {};

double amount(const CellRow& row) { return result_value(row[fc::YMACOZUM]); }

TEST_F(InraRation, SolvesTheTypicalRationAsGlpkDoes) {
  const ZTMR_OPTIMIZER_INR opt(WindowHandle{}, true);
  ASSERT_EQ(opt.RESULT(), 1);
  ASSERT_TRUE(opt.LOPTI);
  const GlpkOutcome g = solve_with_glpk(typical_inra_lp());
  ASSERT_EQ(g.status, GLP_OPT);

  EXPECT_NEAR(p().NCOZMALIYET, g.objective, 0.0005);
  double dm_total = 0.0;
  double as_fed = 0.0;
  for (std::size_t j = 0; j < kInraFeeds; ++j) {
    const CellRow& row = p().AAKTYM[j];
    dm_total += g.x[j];
    as_fed += g.x[j] * 100.0 / kInraDm[j];
    if (g.x[j] > 1e-9) {
      EXPECT_NEAR(amount(row), g.x[j], 0.0006) << j;
      EXPECT_NEAR(val(row[fc::g::YMGVERMIK]), g.x[j] * 100.0 / kInraDm[j], 0.0006) << j;
    } else if (problem_text::is_blank(row[fc::YMACOZUM])) {
      const double m = kInraPrice[j] - std::fabs(g.column_dual[j] + g.row_dual[kInraFeed0 + j]) * kInraDm[j] / 100.0;
      EXPECT_NEAR(val(row[fc::g::YMAZFIAT]), m, 0.0006) << j;
    }
  }
  EXPECT_NEAR(p().NTOTDM, dm_total, 0.0005);
  EXPECT_NEAR(NTOTASFED, as_fed, 0.0005);

  // Levels in the units entered: PDI in grams, VITA in IU, whatever the programme's scale.
  const double pdi[kInraFeeds] = {70, 75, 85, 260, 0, 95};
  const double vita[kInraFeeds] = {20000, 8000, 0, 0, 0, 0};
  const double ufl[kInraFeeds] = {0.85, 0.70, 1.10, 1.20, 0, 1.18};
  double pdi_level = 0.0, vita_level = 0.0, ufl_level = 0.0;
  for (int j = 0; j < kInraFeeds; ++j) {
    pdi_level += pdi[j] * g.x[j];
    vita_level += vita[j] * g.x[j];
    ufl_level += ufl[j] * g.x[j];
  }
  EXPECT_NEAR(val(p().AAKTBM[3][nc::BMACOZUM]), pdi_level, 0.01);
  EXPECT_GE(val(p().AAKTBM[3][nc::BMACOZUM]), 1900.0 - 0.001);
  EXPECT_NEAR(val(p().AAKTBM[6][nc::BMACOZUM]), vita_level, 0.1);
  EXPECT_NEAR(val(p().AAKTBM[0][nc::BMACOZUM]), dm_total / as_fed * 100.0, 0.002) << "DM % of the ration";
  EXPECT_NEAR(val(p().AAKTBMO[1][ratio_col::BMOACOZUM]), pdi_level / ufl_level, 0.002) << "PDI per UFL, in grams";

  // Shadow prices: π = -y of GLPK, each row's own (PDI's and VITA's in their scaled units).
  expect_shadow(p().AAKTBM[1][nc::BMSPRICE], -g.row_dual[kInraDmiLow], "DMI");
  expect_shadow(p().AAKTBM[2][nc::BMSPRICE], -g.row_dual[kInraUfl], "UFL");
  expect_shadow(p().AAKTBM[3][nc::BMSPRICE], -g.row_dual[kInraPdi], "PDI");
  expect_shadow(p().AAKTBM[4][nc::BMSPRICE], -g.row_dual[kInraCa], "CA");
  expect_shadow(p().AAKTBM[5][nc::BMSPRICE], -g.row_dual[kInraP], "P");
  expect_shadow(p().AAKTBM[6][nc::BMSPRICE], -g.row_dual[kInraVita], "VITA");
  ASSERT_EQ(GA_BM_COZUM.size(), 8u) << "seven nutrients and DMI's upper half at the end";
  expect_shadow(GA_BM_COZUM[7][1], -g.row_dual[kInraDmiHigh], "DMI upper");
  expect_shadow(p().AAKTBMO[0][ratio_col::BMOSPRICE], -g.row_dual[kInraCaP], "CA/P");
  expect_shadow(p().AAKTBMO[1][ratio_col::BMOSPRICE], -g.row_dual[kInraPdiUfl], "PDI/UFL");
  expect_shadow(p().AAKTGRP[0][group_col::g::YMGGFIAT], -g.row_dual[kInraRoughage], "roughage");
  expect_shadow(p().AAKTGRP[1][group_col::g::YMGGFIAT], -g.row_dual[kInraConcentrate], "concentrate");
  EXPECT_EQ(p().AAKTBM[0][nc::BMSPRICE], kBlankCell) << "DM has no limit";

  EXPECT_NEAR(NROUGHPERC, (g.x[0] + g.x[1]) / dm_total * 100.0, 0.01);
  EXPECT_NEAR(NCONCPERC, (g.x[2] + g.x[3] + g.x[5]) / dm_total * 100.0, 0.01);
  for (const auto& r : GA_YM_COZUM) EXPECT_EQ(r[0].find('*'), std::string::npos);
  EXPECT_TRUE(p().LYMCHG && p().LBMCHG && p().LBMOCHG && p().LGRPCHG);
}

TEST_F(InraRation, FormulationWindowsAndTheShellFindIt) {
  ASSERT_EQ(optimizer_kind(p()), OptimizerKind::InraRation);
  const OptimizerTable table;  // as the program starts with it
  const OptimizerEntry* entry = table.find(OptimizerKind::InraRation);
  ASSERT_NE(entry, nullptr);
  const OptimizerRun run = (*entry)(WindowHandle{}, true);
  EXPECT_EQ(run.result, 1);
  EXPECT_TRUE(run.optimum);
  EXPECT_EQ(GA_YM_COZUM.size(), 6u);
}

// The programme written apart: the ration saved as a problem file, read back by python3-dbfread into
// a CPLEX LP file by the INRA rules and solved by glpsol. Cost, amounts and levels agree to 1e-6, and
// every shadow price is the row's multiplier π = -y of GLPK.
TEST_F(InraRation, SavedFileSolvedApartByGlpsolAgrees) {
  const std::string path = (home_dir() / "inra ration.ZVD").string();
  ASSERT_FALSE(DbfTable::create(path, DATAFILESTRUCT()));
  DbfTable table;
  ASSERT_TRUE(table.open(path));
  p().LYMCHG = p().LYMLISTCHG = p().LBMCHG = p().LBMOCHG = p().LGRPCHG = p().LMATCHG = p().LPARMCHG = true;
  ASSERT_TRUE(PRBDBFUPDATE(table).saved());
  p().reset();
  ASSERT_EQ(AKTPRODIZOLUSTUR(WindowHandle{}, table).IRET, 1);
  table.close();
  ASSERT_EQ(p().NREQSYSTEM, 2);

  const ZTMR_OPTIMIZER_INR opt(WindowHandle{}, true);
  ASSERT_TRUE(opt.LOPTI);
  const CommandResult apart =
      run_command({kPython, ZELK_SOURCE_DIR "/tests/solver/zvd_inra_ration_lp.py", path, home_dir().string()});
  ASSERT_EQ(apart.exit_code, 0) << apart.output;
  std::map<std::string, double> peer;
  std::istringstream lines(apart.output);
  for (std::string kind, key, value; lines >> kind;) {
    if (kind == "status") {
      lines >> key >> value;
      ASSERT_EQ(key + value, "ff") << "glpsol: feasible primal and dual";
    } else if (kind == "objective") {
      lines >> value;
      peer["objective"] = std::stod(value);
    } else {
      lines >> key >> value;
      peer[kind + " " + key] = std::stod(value);
    }
  }
  const RationOptimizer::State& s = opt.state();
  EXPECT_NEAR(s.daily_cost, peer.at("objective"), 1e-6);
  for (std::size_t j = 0; j < s.x.size(); ++j) {
    EXPECT_NEAR(s.x[j], peer.at("x " + s.programme.feed_names[j]), 1e-6) << s.programme.feed_names[j];
  }
  for (std::size_t r = 0; r < s.programme.rows.size(); ++r) {
    const MixReportRow& row = s.programme.rows[r];
    if (row.section == MixRowSection::Nutrient && !row.upper_half && row.name != "DM") {
      EXPECT_NEAR(s.nutrient_level(r, 12), peer.at("level " + row.name), 1e-6) << row.name;
    }
    if (!row.limit || row.section == MixRowSection::Feed) continue;
    std::string label = row.name + (row.upper_half ? "^" : "");
    std::replace(label.begin(), label.end(), ' ', '_');
    const std::optional<double> pi = s.multiplier(row);
    ASSERT_TRUE(pi.has_value()) << label;
    EXPECT_NEAR(*pi, -peer.at("dual " + label), 1e-6) << label;
  }
}

// The load's figures, each on a small change of the typical ration.
TEST_F(InraRation, LoadsTheInraKeysInTheirOwnUnits) {
  RationSetup s = typical_inra_ration();
  const std::optional<double> none;
  s.nutrients.push_back({"CP", "g/Day", none, none, none, {187, 100, 110, 480, none, 120}});
  s.nutrients.push_back({"PDIA", "g/Day", none, 0.0, none, {20, 25, 30, 150, none, 30}});
  s.nutrients.push_back({"PDIE", "g/Day", none, 95.0, none, {95, 80, 90, 250, none, 95}});
  s.nutrients.push_back({"CPX", "g/Day", none, none, none, {187, 100, 110, 480, none, 120}});
  s.nutrients.push_back({"VIT-A", "IU/Day", none, none, none, {500, 0, 0, 0, 0, 0}});
  s.nutrients.push_back({"VITD", "IU/Day", none, 1000.0, none, {500, 0, 0, 0, 0, 0}});
  load_ration(s);
  const ZTMR_OPTIMIZER_INR opt(WindowHandle{}, true);
  const MixInputs& in = opt.state().inputs;
  auto at = [&](const std::string& name) {
    for (std::size_t k = 0; k < in.nutrients.size(); ++k) {
      if (in.nutrients[k].name == name) return k;
    }
    ADD_FAILURE() << name;
    return std::size_t{0};
  };
  struct Figure {
    const char* name;
    double first_cell;
    std::optional<double> lower;
  };
  for (const Figure& f : {Figure{"VITA", 20.0, 80.0}, Figure{"VITD", 0.5, 1.0}, Figure{"CP", 1.87, none},
                          Figure{"PDI", 0.7, 19.0}, Figure{"PDIA", 0.2, 0.0}, Figure{"PDIE", 95.0, 95.0},
                          Figure{"CPX", 187.0, none}, Figure{"VIT-A", 500.0, none}}) {
    const std::size_t k = at(f.name);
    EXPECT_DOUBLE_EQ(in.matrix[k][0], f.first_cell) << f.name;
    EXPECT_EQ(in.nutrients[k].limits.lower, f.lower) << f.name;
  }
  EXPECT_TRUE(in.nutrients[at("PDIA")].limits.lower.has_value()) << "a lower limit of 0 is a limit";
  const MixLimits dmi = in.nutrients[at("DMI")].limits;
  EXPECT_EQ(dmi.lower, 20.0);
  EXPECT_EQ(dmi.upper, 30.0);
}

struct DmiCase {
  const char* name;
  std::optional<double> fix, lower, upper;
  std::optional<double> fix_after, lower_after, upper_after;
};

class InraDmiBounds : public InraRation, public ::testing::WithParamInterface<DmiCase> {};

TEST_P(InraDmiBounds, GetTheirDefaultsOnLoad) {
  const DmiCase& c = GetParam();
  RationSetup s = typical_inra_ration();
  s.nutrients[1].fix = c.fix;
  s.nutrients[1].lower = c.lower;
  s.nutrients[1].upper = c.upper;
  load_ration(s);
  const ZTMR_OPTIMIZER_INR opt(WindowHandle{}, true);
  const MixLimits& l = opt.state().inputs.nutrients[1].limits;
  EXPECT_EQ(l.fix, c.fix_after);
  EXPECT_EQ(l.lower, c.lower_after);
  EXPECT_EQ(l.upper, c.upper_after);
}

const std::optional<double> kNo;
INSTANTIATE_TEST_SUITE_P(Cases, InraDmiBounds,
                         ::testing::Values(DmiCase{"None", kNo, kNo, kNo, kNo, 0.0, 30.0},
                                           DmiCase{"Lower18", kNo, 18.0, kNo, kNo, 18.0, 30.0},
                                           DmiCase{"UpperAlone", kNo, kNo, 25.0, kNo, kNo, 25.0},
                                           DmiCase{"Fixed", 22.0, kNo, kNo, 22.0, kNo, kNo}),
                         test::RowName());

// On the air-dry basis a feed's limits become kilograms of dry matter; its price stays as entered and
// its cost is the price per kg of dry matter.
TEST_F(InraRation, AirDryLimitsBecomeDryMatterAndCostsArePerKgDryMatter) {
  RationSetup s = typical_inra_ration();
  s.entry_basis = 1;
  s.feeds[2].price = 0.30;
  s.feeds[2].upper = 5.0;
  s.nutrients[0].values[2] = 88.0;
  load_ration(s);
  const ZTMR_OPTIMIZER_INR opt(WindowHandle{}, true);
  const RationOptimizer::State& st = opt.state();
  EXPECT_NEAR(*st.inputs.feeds[2].limits.upper, 4.4, 1e-12);
  EXPECT_EQ(st.inputs.feeds[2].price, 0.30);
  EXPECT_NEAR(st.programme.feed_costs[2], 0.340909, 1e-6);
  EXPECT_EQ(st.AFIAT[2], 0.30);
}

// Without "DM" the costs are the prices as entered, after the INRA message; the solve goes on.
TEST_F(InraRation, WithoutDmTheInraMessageAndThePricesAsEntered) {
  RationSetup s = typical_inra_ration();
  s.nutrients.erase(s.nutrients.begin());
  load_ration(s);
  recorder().expect("There is no Dry Matter Ratio (DM, %) in the Nutrient List...");
  const ZTMR_OPTIMIZER_INR opt(WindowHandle{}, true);
  EXPECT_EQ(opt.RESULT(), 1);
  EXPECT_EQ(opt.state().programme.feed_costs, (std::vector<double>{0.12, 0.20, 0.30, 0.55, 0.10, 0.40}));
  ASSERT_EQ(recorder().boxes().size(), 1u);
  EXPECT_NE(recorder().boxes()[0].text.find("nutrient entry window."), std::string::npos);
}

// "VITA" of 1.2 IU per kg DM is 0.0012 in the programme; at 10 kg DM the level shows 12.000 and is
// held against the limit as entered (10), never against 0.01.
TEST_F(InraRation, VitaminLevelAndLimitStayInTheUnitEntered) {
  RationSetup s = typical_inra_ration();
  s.nutrients[6] = {"VITA", "IU/Day", std::nullopt, 10.0, std::nullopt, {1.2, 0, 0, 0, 0, 0}};
  s.feeds[0].fix = 10.0;
  load_ration(s);
  const ZTMR_OPTIMIZER_INR opt(WindowHandle{}, true);
  ASSERT_TRUE(opt.LOPTI);
  EXPECT_DOUBLE_EQ(opt.state().inputs.matrix[6][0], 0.0012);
  EXPECT_EQ(p().AAKTBM[6][nc::BMACOZUM], "     12.000");
  const RationOptimizer::State& st = opt.state();
  EXPECT_EQ(*st.ACTSINVALUE(6), 0.01) << "the programme's limit";
  EXPECT_EQ(*st.ACTSINVALUE(6) * st.row_factor(6), 10.0) << "the limit the level is held against";
}

// INRA knows no "WATER" rule: a nutrient of that name is summed as any other.
TEST_F(InraRation, WaterIsANutrientAsAnyOther) {
  RationSetup s = typical_inra_ration();
  s.nutrients.push_back({"WATER", "g/Day", std::nullopt, std::nullopt, std::nullopt, {1, 1, 1, 1, 1, 1}});
  load_ration(s);
  const ZTMR_OPTIMIZER_INR opt(WindowHandle{}, true);
  ASSERT_TRUE(opt.LOPTI);
  EXPECT_NEAR(val(p().AAKTBM.back()[nc::BMACOZUM]), p().NTOTDM, 0.002);
}

struct ActivityCase {
  const char* label;
  const char* group;
  bool found;
};

class InraActivityGroups : public InraRation, public ::testing::WithParamInterface<ActivityCase> {};

TEST_P(InraActivityGroups, AreFoundByTheirTwoSpellings) {
  RationSetup s = typical_inra_ration();
  s.groups[0].name = GetParam().group;
  load_ration(s);
  NROUGHPERC = 0.0;
  const ZTMR_OPTIMIZER_INR opt(WindowHandle{}, true);
  ASSERT_TRUE(opt.LOPTI);
  if (GetParam().found) {
    EXPECT_GT(NROUGHPERC, 0.0);
    EXPECT_EQ(NROUGHPERC, val(p().AAKTGRP[0][group_col::g::YMGYZDKMT]));
  } else {
    EXPECT_EQ(NROUGHPERC, 0.0);
  }
}

INSTANTIATE_TEST_SUITE_P(Names, InraActivityGroups,
                         ::testing::Values(ActivityCase{"MixedCase", "Roughage Act.", true},
                                           ActivityCase{"Capitals", "ROUGHAGE ACT.", true},
                                           ActivityCase{"LowerCase", "roughage act.", false}),
                         [](const auto& info) { return info.param.label; });

// The rows of the programme: feed rows by kind (fixed, then lower, then upper), the ratio rows with
// both nutrients multiplied back, and the row and column count of three feeds and three nutrients.
TEST_F(InraRation, BuildsItsRowsAsTheInraRulesSay) {
  RationSetup s;
  s.system = 2;
  const std::optional<double> none;
  s.feeds = {{"F1", 1.0, none, 0.0, 2.0, true, "CE0001"},
             {"F2", 1.0, 1.0, none, none, true, "CE0002"},
             {"F3", 1.0, none, none, none, true, "CE0003"}};
  s.nutrients = {{"DM", "%", none, none, none, {90, 90, 90}},
                 {"CA", "g/Day", none, 5.0, none, {6, 3, 1}},
                 {"P", "g/Day", none, none, 20.0, {3, 2, 4}}};
  load_ration(s);
  {
    const ZTMR_OPTIMIZER_INR opt(WindowHandle{}, true);
    const MixProgramme& pr = opt.state().programme;
    std::vector<std::string> feed_rows;
    for (const MixReportRow& r : pr.rows) {
      if (r.section == MixRowSection::Feed) feed_rows.push_back(r.name + " " + mix_row_kind_text(r.kind));
    }
    EXPECT_EQ(feed_rows, (std::vector<std::string>{"CE0002 Fix", "CE0001 Lower", "CE0003 Lower", "CE0001 Upper"}));
  }
  // Three feeds each with the default lower limit, one lower, one upper and one free nutrient: five
  // rows; with a surplus and an artificial column per lower row and a slack per upper row, 12 columns.
  s.feeds = {{"F1", 1.0, none, none, none, true, "CE0001"},
             {"F2", 1.0, none, none, none, true, "CE0002"},
             {"F3", 1.0, none, none, none, true, "CE0003"}};
  load_ration(s);
  {
    const ZTMR_OPTIMIZER_INR opt(WindowHandle{}, true);
    const LpProblem& lp = opt.state().programme.lp;
    ASSERT_EQ(lp.num_rows(), 5u);
    std::size_t columns = lp.num_columns;
    std::size_t artificial = 0;
    for (LpRowKind k : lp.kind) {
      columns += k == LpRowKind::Lower ? 2 : 1;
      artificial += k != LpRowKind::Upper ? 1 : 0;
    }
    EXPECT_EQ(columns, 12u);
    EXPECT_EQ(artificial, 4u);
  }
  // CA/P >= 1.5 and CP/PDIA = 2, the protein rows multiplied back by 100.
  s.nutrients = {{"DM", "%", none, none, none, {90, 90, 90}},
                 {"CA", "g/Day", none, none, none, {6, 3, 1}},
                 {"P", "g/Day", none, none, none, {3, 2, 4}},
                 {"CP", "g/Day", none, none, none, {180, 120, 90}},
                 {"PDIA", "g/Day", none, none, none, {40, 70, 45}}};
  s.ratios = {{"CA", "P", none, 1.5, none}, {"CP", "PDIA", 2.0, none, none}};
  load_ration(s);
  const ZTMR_OPTIMIZER_INR opt(WindowHandle{}, true);
  const LpProblem& lp = opt.state().programme.lp;
  ASSERT_EQ(lp.num_rows(), 5u) << "two ratio rows and three feed rows";
  EXPECT_EQ(lp.kind[0], LpRowKind::Lower);
  EXPECT_EQ(lp.kind[1], LpRowKind::Fixed);
  const double ca_p[3] = {6 - 1.5 * 3, 3 - 1.5 * 2, 1 - 1.5 * 4};
  const double cp_pdia[3] = {180 - 2 * 40, 120 - 2 * 70, 90 - 2 * 45};
  for (std::size_t j = 0; j < 3; ++j) {
    EXPECT_NEAR(lp.at(0, j), ca_p[j], 1e-9) << j;
    EXPECT_NEAR(lp.at(1, j), cp_pdia[j], 1e-9) << j;
    EXPECT_EQ(lp.rhs[0], 0.0);
  }
  EXPECT_EQ(lp.at(1, 2), 0.0) << "a coefficient below 1e-8 is written as 0";
}

// The result fields as the result arrays write them: a marked level, a negative and a zero multiplier.
TEST(InraResultTexts, MarkAndMultiplierForms) {
  EXPECT_EQ(ky_text::Marked(ky_text::F3(1.5), ky_text::kMark), "     *1.500");
  EXPECT_EQ(ky_text::MaxPrice(-0.25), "    < 0.000");
  EXPECT_EQ(ky_text::MaxPrice(0.0), "      0.000");
  EXPECT_EQ(ky_text::MaxPrice(0.1234), "      0.123");
}

// A solve without an optimum: broken rows marked, the cost what the amounts shown cost at their price
// per kg of dry matter, no shadow prices.
TEST_F(InraRation, InfeasibleRationIsMarkedAndCostsWhatItsAmountsCost) {
  RationSetup s = typical_inra_ration();
  s.nutrients[2].lower = 60.0;  // 60 UFL cannot fit into 30 kg of dry matter
  load_ration(s);
  const ZTMR_OPTIMIZER_INR opt(WindowHandle{}, true);
  ASSERT_EQ(opt.RESULT(), 1);
  EXPECT_FALSE(opt.LOPTI);
  EXPECT_EQ(opt.status(), SimplexStatus::Infeasible);
  EXPECT_NE(p().AAKTBM[2][nc::BMACOZUM].find('*'), std::string::npos) << p().AAKTBM[2][nc::BMACOZUM];
  double cost = 0.0;
  for (int j = 0; j < kInraFeeds; ++j) cost += result_value(GA_YM_COZUM[j][0]) * kInraPrice[j] / kInraDm[j] * 100.0;
  EXPECT_NEAR(p().NCOZMALIYET, cost, 0.01);
  EXPECT_GT(p().NCOZMALIYET, 0.0);
  for (const auto& r : GA_BM_COZUM) EXPECT_EQ(r[1], kBlankCell) << "no shadow price without an optimum";
}

}  // namespace
}  // namespace zelk::test
