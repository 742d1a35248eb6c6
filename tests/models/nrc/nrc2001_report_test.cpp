// The requirement report of the four animal types: goldens at a fixed clock, the line frame, and the
// report-mode run that leaves the active problem alone.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/folders.h"
#include "core/problem/active_problem.h"
#include "core/problem/problem_text.h"
#include "models/nrc/nrc2001_report.h"
#include "models/report_checks.h"
#include "support/row_name.h"

namespace zelk::nrc {
namespace {

namespace fs = std::filesystem;

using test::fixed_report_clock;
using test::report_line_with;
using test::report_lines;

// The same inputs are used for every animal type, so the goldens differ only by the type and by
// what the helpers below change. CBREED has a leading space here, yet the report must still hold
// the line "GENOTYPE: Holstein".
Nrc2001Inputs inputs(const char* type) {
  Nrc2001Inputs in;
  in.animal_type = type;
  in.NAGE = 60, in.NBW = 650, in.NDAYSPREG = 191, in.NBCS = 3, in.NAFC = 24, in.NCI = 13;
  in.NDIM = 100, in.NLACTNO = 3, in.CBREED = " Holstein", in.NMW = 680, in.NCBW = 43;
  in.NMILK = 30, in.NMILKFAT = 3.5, in.NMILKPROT = 3.2, in.LTRUEPROT = true, in.NLACTOSE = 4.8;
  in.NTEMP = 20, in.NPREVTEMP = 20, in.CCOAT = "Clean/Dry", in.CHEATSTRESS = "None", in.NHAIRDEPTH = 0.5;
  in.night_cooling = "Yes", in.NFORNDF = 19, in.NDIETEE = 3, in.NDIETTDN = 68;
  in.NCALFLW = 60, in.NCALFTEMP = -12, in.NADGWANT = 500, in.CCALFFEED = "Milk/Substitute + Starter (%60-40)";
  return in;
}

Nrc2001Inputs heifer_inputs() {
  Nrc2001Inputs in = inputs(kBreedingHeiferText);
  // The heifer has no pregnancy and a wanted gain of zero, with LADGMODEL set.
  in.NAGE = 12, in.NBW = 300, in.NDAYSPREG = 0, in.NADGWANT = 0, in.LADGMODEL = true, in.NDIETTDN = 65;
  return in;
}

// One golden run: the inputs, the golden file name, the line count the report must have, and an
// optional line part that must appear in the text.
struct ReportCase {
  const char* name;
  Nrc2001Inputs in;
  const char* golden;
  std::size_t lines;
  // A line part whose figure was computed apart from the published equations (none: not given).
  const char* figure = nullptr;
};

ReportCase lactating(int days, bool true_protein, const char* golden, std::size_t lines) {
  Nrc2001Inputs in = inputs(kLactatingCowText);
  in.NDAYSPREG = days, in.LTRUEPROT = true_protein;
  // The name is left empty here and filled in by report_cases.
  return {"", in, golden, lines};
}

ReportCase dry(int days, const char* golden, std::size_t lines) {
  Nrc2001Inputs in = inputs(kDryCowText);
  in.NDAYSPREG = days;
  return {"", in, golden, lines};
}

std::vector<ReportCase> report_cases() {
  // Each pair at 190 and 191 days differs by one line (53/54 for the lactating cow, 48/49 for the
  // dry cow), so passing 190 days adds a report line. The lactating pair also switches the protein
  // basis.
  std::vector<ReportCase> cases = {
      lactating(190, true, "nrc2001_lactating_190.txt", 53), lactating(191, false, "nrc2001_lactating_191.txt", 54),
      dry(190, "nrc2001_dry_190.txt", 48),                   dry(191, "nrc2001_dry_191.txt", 49),
      {"", heifer_inputs(), "nrc2001_heifer.txt", 48},       {"", inputs(kCalfText), "nrc2001_calf.txt", 39}};
  const char* names[] = {"LactatingCow190Days", "LactatingCow191Days", "DryCow190Days",
                         "DryCow191Days",       "Heifer",              "Calf"};
  // Names are matched by index, so they must stay in the order of cases.
  for (std::size_t i = 0; i < cases.size(); ++i) cases[i].name = names[i];
  // The calf of 60 kg at -12 degrees gaining 500 g on milk and starter: NEm 3.448 and NEg 1.028 Mcal,
  // ME 5.756 Mcal, DMI 1.212 kg, CP 178.68 g by a separate script of the calf equations.
  cases[5].figure = "CRUDE PROTEIN (CP):                             179 (g/Day)";
  return cases;
}

class Nrc2001Report : public ::testing::TestWithParam<ReportCase> {};

// With ZELK_WRITE_FIXTURES set the goldens are written anew; otherwise the report must equal them.
TEST_P(Nrc2001Report, MatchesGoldenInItsFrame) {
  NRDAIRYCATLE01 model(GetParam().in);
  // The fixed clock keeps the report text the same on every run, so it can equal a stored golden.
  const std::string text = nrc2001_report(model, fixed_report_clock());
  if (GetParam().figure != nullptr) {
    EXPECT_NE(text.find(GetParam().figure), std::string::npos) << GetParam().figure;
  }
  test::expect_report(text, GetParam().golden, GetParam().lines);
  // The closing line is 100 characters wide: 49 spaces, "<>", then 49 spaces. This matches the
  // 100-wide padding of the other lines.
  EXPECT_EQ(report_lines(text).back(), std::string(49, ' ') + "<>" + std::string(49, ' '));
  EXPECT_EQ(text.find("MOLLYPDEN"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Types, Nrc2001Report, ::testing::ValuesIn(report_cases()),
                         test::RowName());

TEST(Nrc2001ReportLines, ProteinLabelFollowsTheBasis) {
  NRDAIRYCATLE01 crude(lactating(100, false, "", 0).in);
  NRDAIRYCATLE01 real(lactating(100, true, "", 0).in);
  // The crude basis gives the Turkish label "SÜT PROTEİNİ" and the true basis gives "MILK TRUE
  // PROTEIN". Both values are printed with two decimals and the lines are padded to 100 columns.
  EXPECT_EQ(report_line_with(nrc2001_report(crude, fixed_report_clock()), "PROTEİNİ"),
            problem_text::pad_right("       SÜT PROTEİNİ (%): 3.20", 100));
  EXPECT_EQ(report_line_with(nrc2001_report(real, fixed_report_clock()), "TRUE PROTEIN"),
            problem_text::pad_right("       MILK TRUE PROTEIN (%): 3.20", 100));
}

TEST(Nrc2001ReportLines, HeiferGainsInGramsAtTheirColumns) {
  NRDAIRYCATLE01 m(heifer_inputs());
  // Gains set in kg are printed in grams: NTARGETADG 0.75 shows as 750, and NTADG 0.5 as "  500",
  // right-aligned at columns 60 to 64.
  m.NTARGETADG = 0.75, m.NTADG = 0.5;
  const std::string text = nrc2001_report(m, fixed_report_clock());
  EXPECT_NE(report_line_with(text, "DESIRED/EXPECTED").find("(g/Day): 750"), std::string::npos);
  const std::string target = report_line_with(text, "TARGET LW INCREASE: ");
  EXPECT_EQ(target.substr(60, 5), "  500");
  const std::string long_label = report_line_with(text, "LW + PREGNANCY");
  // The long label pushes its unit to column 74.
  EXPECT_EQ(long_label.substr(74, 9), " (g/Day) ");
}

TEST(Nrc2001ReportLines, MineralAndRequirementColumns) {
  NRDAIRYCATLE01 m(inputs(kDryCowText));
  m.NDMI = 22.5;
  const std::string text = nrc2001_report(m, fixed_report_clock());
  // NDMI 22.5 prints with two decimals and its unit from column 52. The calcium line is blank at
  // column 52 and has its unit at column 61.
  EXPECT_EQ(report_line_with(text, "DRY MATTER INTAKE").substr(52, 14), "22.50 (Kg/Day)");
  const std::string calcium = report_line_with(text, "CALCIUM, (Ca):");
  EXPECT_EQ(calcium.substr(52, 1), " ");
  EXPECT_EQ(calcium.substr(61, 7), "(g/day)");
  EXPECT_NE(report_line_with(text, "VITAMIN-A").find("(1000 IU/day)"), std::string::npos);
  EXPECT_NE(report_line_with(text, "GENOTYPE: Holstein"), "");
}

TEST(Nrc2001ReportRun, WritesTheFileAndLeavesTheProblemAlone) {
  // Sentinel values are set on the shared active problem so the run can be shown to leave them
  // unchanged.
  ActiveProblem& problem = active_problem();
  problem.ANRC01PAGE1 = {"kept"};
  problem.LANIDATACHG = false;
  problem.CREQMODEL = "";
  // The temp folder is created first so the write has a folder to go into.
  fs::create_directories(CTEMPPATH);
  ASSERT_TRUE(write_nrc2001_report(inputs(kCalfText), WindowHandle{}, fixed_report_clock()));
  // The 39 lines match the calf golden above.
  EXPECT_EQ(report_lines(test::read_file(nrc2001_report_path())).size(), 39u);
  EXPECT_EQ(problem.ANRC01PAGE1, std::vector<std::string>{"kept"});
  EXPECT_FALSE(problem.LANIDATACHG);
  EXPECT_EQ(problem.CREQMODEL, "");
}

}  // namespace
}  // namespace zelk::nrc
