// The NRC beef requirement report: goldens of each class at a fixed clock, the line frame, the lines
// that differ by class, and the report-mode file that leaves the active problem alone.
#include "models/nrc/beef_report.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/folders.h"
#include "core/problem/active_problem.h"
#include "core/problem/problem_text.h"
#include "models/report_checks.h"
#include "support/row_name.h"

namespace zelk::nrc {
namespace {

namespace fs = std::filesystem;
using test::fixed_report_clock;
using test::report_lines;

// Builds the inputs every report test shares, varying only the class and the days pregnant. The
// young fattening animal gets 10 months and 300 kg; every other class gets 48 months and 520 kg.
// These weights are the ones the maintenance figures below are worked from. Each comma chains
// assignments on one line.
BeefInputs animal(int type, double pregnancy_days) {
  BeefInputs in;
  in.NHAYTIP = type;
  in.age_months = type == kYoungFattening ? 10 : 48, in.gender_item = 2, in.CCINSIYET = "Oxen";
  in.NCANAG = type == kYoungFattening ? 300 : 520, in.NBSAGIR = 550, in.NICAARTISI = 0.8;
  in.breeds = {1, 11, 1, 1};
  in.tdn_pct = 65, in.endf_pct = 17;
  in.pregnancy_days = pregnancy_days, in.milk_days = 60, in.NPIKSUTVERIMI = 7, in.NPIKVERIMZAMANI = 8.5;
  in.NLAKSURESI = 30, in.NSUTYAGI = 4.01, in.NSUTPPROTEINI = 3.4, in.NSUTSNF = 8.3, in.NDKULYASI = 15;
  in.NBUZAGARALIGI = 12, in.NBEKBUZDOGAG = 36;
  return in;
}

// One report per animal class. It holds the golden file, the report's total line count, and how
// many lines sit under the nutrient requirements heading, up to the blank line.
struct ReportCase {
  const char* name;
  BeefInputs in;
  const char* golden;
  std::size_t lines;
  std::size_t requirement_lines;
  // A line part whose figure was computed apart from the published equations: basal maintenance
  // 0.07 x (0.96 x live weight)^0.75 Mcal/day (Hereford, condition 5, 20 degrees, no cold stress),
  // x 1.15 for a bull: 300 kg 4.8938, the 520 kg bull 8.5016.
  const char* figure = nullptr;
};

// Only the young fattening animal and the bull carry a figure. 4.8938 prints as 4.89 and 8.5016 as
// 8.50, each at two decimals in the same column.
std::vector<ReportCase> report_cases() {
  return {{"YoungFattening", animal(kYoungFattening, 0), "beef_young_fattening.txt", 42, 18,
           "NET ENERGY MAINTENANCE (NE_M):                4.89 Mcal/Day"},
          {"PregnantMilkingCow", animal(kMilkingCow, 120), "beef_milking_cow_pregnant.txt", 47, 17},
          {"OpenDryCow", animal(kDryCow, 0), "beef_dry_cow_open.txt", 46, 17},
          {"PregnantHeifer", animal(kBreedingHeifer, 200), "beef_heifer_pregnant.txt", 42, 17},
          {"BreedingBull", animal(kBreedingBull, 0), "beef_breeding_bull.txt", 41, 18,
           "NET ENERGY MAINTENANCE (NE_M):                8.50 Mcal/Day"}};
}

// The lines of the section under `heading`, up to the blank line that closes it.
std::vector<std::string> section(const std::vector<std::string>& lines, const std::string& heading) {
  // The heading line itself is never collected, because the line is pushed before the heading test
  // switches `inside` on. The heading is compared after trimming, so its indentation does not
  // matter. A missing heading gives an empty result, and a section with no closing blank line runs
  // to the last line.
  std::vector<std::string> out;
  bool inside = false;
  for (const std::string& line : lines) {
    if (inside && problem_text::is_blank(line)) break;
    if (inside) out.push_back(line);
    if (problem_text::trim(line) == heading) inside = true;
  }
  return out;
}

class BeefReport : public ::testing::TestWithParam<ReportCase> {};

// The fixed clock makes the date and time line identical on every run, so the golden comparison
// cannot drift. Besides the golden file, the test pins the closing line: 49 spaces, "<>", then 49
// spaces, 100 characters in all. It also checks the date on the third line and the TDN of 65 from
// `animal` echoed back.
TEST_P(BeefReport, MatchesGoldenInItsFrame) {
  const NR_BEEF_CATLE model(GetParam().in);
  const std::string text = beef_report(model, fixed_report_clock());
  test::expect_report(text, GetParam().golden, GetParam().lines);
  const std::vector<std::string> lines = report_lines(text);
  EXPECT_EQ(section(lines, "§ NUTRIENT REQUIREMENTS").size(), GetParam().requirement_lines);
  EXPECT_EQ(lines.back(), std::string(49, ' ') + "<>" + std::string(49, ' '));
  EXPECT_NE(lines[2].find("Date: 07/03/2026  Time: 09:05:03"), std::string::npos);
  EXPECT_NE(text.find("ENTERED RATION TDN RATIO (%): 65 "), std::string::npos);
  // Only cases that set a figure check for it, and the figure is streamed on failure to show which
  // line was missing.
  if (GetParam().figure != nullptr) {
    EXPECT_NE(text.find(GetParam().figure), std::string::npos) << GetParam().figure;
  }
}

INSTANTIATE_TEST_SUITE_P(Classes, BeefReport, ::testing::ValuesIn(report_cases()),
                         test::RowName());

// Right padding is trimmed so expectations end at their last character. An absent label yields an
// empty string, as the dry cow test relies on.
std::string line_with(const std::string& text, const std::string& label) {
  return problem_text::trim_right(test::report_line_with(text, label));
}

// The type line depends on the days pregnant. A dry cow at 0 days reads "DRY COW" and has no
// pregnancy gain line; at 120 days it reads "PREGNANT & DRY COW". In the pregnant case the gain
// line, in Kg/Day, is the first of exactly three expected values.
TEST(BeefReportLines, DryCowWithoutPregnancyGainLine) {
  const std::string open = beef_report(NR_BEEF_CATLE(animal(kDryCow, 0)), fixed_report_clock());
  EXPECT_EQ(line_with(open, "TYPE: "), "       TYPE: DRY COW");
  EXPECT_EQ(line_with(open, "DURATION IN PREGNANCY (Day): "), "       DURATION IN PREGNANCY (Day): 0");
  EXPECT_EQ(line_with(open, "PREGNANCY WEIGHT GAIN:"), "");
  const std::string pregnant = beef_report(NR_BEEF_CATLE(animal(kDryCow, 120)), fixed_report_clock());
  EXPECT_EQ(line_with(pregnant, "TYPE: "), "       TYPE: PREGNANT & DRY COW");
  const std::vector<std::string> expected = section(report_lines(pregnant), "§ EXPECTED VALUES");
  ASSERT_EQ(expected.size(), 3u);
  EXPECT_NE(expected[0].find("PREGNANCY WEIGHT GAIN:"), std::string::npos);
  EXPECT_NE(expected[0].find(" Kg/Day"), std::string::npos);
  const std::string heifer = beef_report(NR_BEEF_CATLE(animal(kBreedingHeifer, 0)), fixed_report_clock());
  EXPECT_EQ(line_with(heifer, "TYPE: "), "       TYPE: BREEDING HEIFER");
}

// A gain of 1.152 prints as " 1.20" after 29 spaces, which means it is rounded to one place and
// shown with two. From column 52, ME_RU 14.567 shows as "14.57" for the young animal and the
// milking cow. For the heifer and the bull it shows as "14.570" in a wider padded field.
TEST(BeefReportLines, GainAndEnergyAtTheirWidths) {
  NR_BEEF_CATLE young(animal(kYoungFattening, 0));
  young.NBEKARTIS = 1.152, young.NMERU = 14.567;
  const std::string text = beef_report(young, fixed_report_clock());
  EXPECT_EQ(line_with(text, "WEIGHT INCREASE:"), "       " + std::string("WEIGHT INCREASE:") + std::string(29, ' ') +
                                                      " 1.20 Kg/Day");
  EXPECT_EQ(line_with(text, "(ME_RU)").substr(52), "14.57 Mcal/Day");
  for (int type : {kBreedingHeifer, kBreedingBull}) {
    NR_BEEF_CATLE m(animal(type, 0));
    m.NMERU = 14.567;
    EXPECT_EQ(line_with(beef_report(m, fixed_report_clock()), "(ME_RU)").substr(52), "     14.570 Mcal/Day") << type;
  }
  NR_BEEF_CATLE cow(animal(kMilkingCow, 0));
  cow.NMERU = 14.567;
  EXPECT_EQ(line_with(beef_report(cow, fixed_report_clock()), "(ME_RU)").substr(52), "14.57 Mcal/Day");
}

// The ratio is held as a fraction and printed as a percent in a five-wide field. 0.125 gives
// "12.50", which fills the field, so no space follows the colon. 0.0925 gives " 9.25".
TEST(BeefReportLines, CrudeProteinRatioFillsItsLabel) {
  NR_BEEF_CATLE young(animal(kYoungFattening, 0));
  young.NCPDMI = 0.125;
  EXPECT_EQ(line_with(beef_report(young, fixed_report_clock()), "(CP/DMI)"),
            "       CRUDE PROTEIN/DRY MATTER INT. RATIO (CP/DMI):12.50 %");
  young.NCPDMI = 0.0925;
  EXPECT_EQ(line_with(beef_report(young, fixed_report_clock()), "(CP/DMI)"),
            "       CRUDE PROTEIN/DRY MATTER INT. RATIO (CP/DMI): 9.25 %");
}

// Sentinel values are put into the active problem first, so the test can see that writing the
// report leaves each of them as it was. The temp folder is created so the write has somewhere to
// go. The file's 41 lines match the bull golden's count.
TEST(BeefReportRun, WritesTheFileAndLeavesTheProblemAlone) {
  ActiveProblem& problem = active_problem();
  problem.ABCPAGE1 = {"kept"};
  problem.NBCTYPE = 4;
  problem.LANIDATACHG = false;
  problem.CREQMODEL = "";
  fs::create_directories(CTEMPPATH);
  ASSERT_TRUE(write_beef_report(animal(kBreedingBull, 0), WindowHandle{}, fixed_report_clock()));
  EXPECT_EQ(fs::path(beef_report_path()).filename(), "ZPRO_SBIH.TXT");
  EXPECT_EQ(fs::path(beef_report_path()).parent_path().filename(), "Temp_Data");
  EXPECT_EQ(report_lines(test::read_file(beef_report_path())).size(), 41u);
  EXPECT_EQ(problem.ABCPAGE1, std::vector<std::string>{"kept"});
  EXPECT_EQ(problem.NBCTYPE, 4);
  EXPECT_FALSE(problem.LANIDATACHG);
  EXPECT_EQ(problem.CREQMODEL, "");
}

}  // namespace
}  // namespace zelk::nrc
