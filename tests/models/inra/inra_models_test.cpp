// The INRA cattle models: their figures against a transcription of the equations written apart from
// them, the worked animals, the rows, description lines and reports.
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "models/inra/inra_frame.h"
#include "inra_cattle_models.h"
#include "models/report_checks.h"
#include "support/row_name.h"
#include "support/test_env.h"
#include "transcription_check.h"

namespace zelk::inra {
namespace {

using namespace zelk::inra::test;

// Names each figure of a built dairy cow under the key that the rows of the separate transcription
// carry, so one list serves every dairy case.
Quantities of(const INRA_DAIRY_COW& m) {
  return {{"UFL", m.NUFLREQ}, {"DMI", m.NDMI}, {"PDI", m.NPDIREQ}, {"MILKPOT", m.NMILKPOT}, {"IC", m.NINTAKECAP},
          {"CAABS", m.NCAABS}, {"PABS", m.NPABS}, {"CA", m.NCAREQ}, {"P", m.NPREQ}, {"VITA", m.NVITAREQ},
          {"VITD", m.NVITDREQ}, {"VITE", m.NVITEREQ}, {"NA", m.NNAREQ}, {"K", m.NKREQ}, {"CL", m.NCLREQ},
          {"S", m.NSREQ}, {"MGABS", m.NMGABS}, {"MG", m.NMGREQ}};
}
// The same naming for the suckling beef cow; its order differs from the dairy list, so only the
// keys link a figure to its transcribed value.
Quantities of(const BEEF_COW& m) {
  return {{"IC", m.NINTAKECAP}, {"DMI", m.NDMI}, {"UFL", m.NUFLREQ}, {"PDI", m.NPDIREQ}, {"CAABS", m.NCAABS},
          {"PABS", m.NPABS}, {"CA", m.NCAREQ}, {"P", m.NPREQ}, {"K", m.NKREQ}, {"MGABS", m.NMGABS},
          {"MG", m.NMGREQ}, {"S", m.NSREQ}, {"NA", m.NNAREQ}, {"CL", m.NCLREQ}, {"VITA", m.NVITAREQ},
          {"VITD", m.NVITDREQ}, {"VITE", m.NVITEREQ}};
}
// Cull cows are compared on capacity, intake, protein and the calcium and phosphorus figures only.
Quantities of(const CULL_COW& m) {
  return {{"IC", m.NINTAKECAP}, {"DMI", m.NDMI}, {"PDI", m.NPDIREQ}, {"CAABS", m.NCAABS},
          {"PABS", m.NPABS}, {"CA", m.NCAREQ}, {"P", m.NPREQ}};
}
// The energy need is filed under the single key NE and taken from whichever system LUFVSYS chose.
// That keeps one key for growing cattle on UFL and on UFV.
Quantities of(const INRA_GROWFINISH& m) {
  return {{"EBWG", m.NEBWG}, {"LIPG", m.NLIPG}, {"PROTG", m.NPROTG}, {"NE", m.LUFVSYS ? m.NUFVREQ : m.NUFLREQ},
          {"UFVREC", m.NUFVREC}, {"IC", m.NINTAKECAP}, {"DMI", m.NDMI}, {"PDIEFF", m.NPDIEFF},
          {"PDI", m.NPDIREQ}, {"CAABS", m.NCAABS}, {"PABS", m.NPABS}, {"CA", m.NCAREQ}, {"P", m.NPREQ},
          {"K", m.NKREQ}, {"MG", m.NMGREQ}, {"NA", m.NNAREQ}, {"CL", m.NCLREQ}};
}

// The transcription's cases, built here from the same descriptions.
std::map<std::string, std::function<Quantities()>> transcription_cases() {
  // Takes an edit of default DairyCowInputs and returns a case that builds the cow only when it is
  // run. The edit is captured by value, so each case keeps its own copy.
  const auto dairy = [](auto change) {
    return [change] {
      DairyCowInputs in;
      change(in);
      return of(INRA_DAIRY_COW(in));
    };
  };
  // The beef counterpart of the dairy helper. It starts from default BeefCowInputs, not from a
  // worked example.
  const auto beef = [](auto change) {
    return [change] {
      BeefCowInputs in;
      change(in);
      return of(BEEF_COW(in));
    };
  };
  // Each name labels one case, and each closure builds its animal when the checker calls it.
  return {
      {"dairy_example", [] { return of(INRA_DAIRY_COW(example_dairy_cow())); }},
      {"dairy_first_young", dairy([](DairyCowInputs& in) {
         // A first-parity cow. insemination_week 0 leaves her open, as in the open-cow test below.
         in.IPARITE = 1, in.age = 30, in.live_weight = 560, in.bcs = 3, in.milk_yield = 22, in.peak_milk = 30;
         in.lactation_week = 8, in.insemination_week = 0, in.IAKTIV = 3;
       })},
      {"dairy_dry_late", dairy([](DairyCowInputs& in) {
         // Uses the same ISVOKUR value as the dry cows below, at a late lactation week and with an
         // insemination week set.
         in.ISVOKUR = 2, in.live_weight = 700, in.lactation_week = 44, in.insemination_week = 14, in.age = 60;
       })},
      {"dairy_open_milking", dairy([](DairyCowInputs& in) {
         // An open cow early in lactation with a different IAKTIV.
         in.live_weight = 620, in.milk_yield = 25, in.lactation_week = 6, in.insemination_week = 0, in.IAKTIV = 5;
       })},
      {"beef_example1", [] { return of(BEEF_COW(beef_example1())); }},
      {"beef_example2", [] { return of(BEEF_COW(beef_example2())); }},
      {"beef_dairy_cross", [] {
         // The same cow as beef_example1 with only the breed changed. WorkedExamples below shows
         // this raising her intake capacity.
         BeefCowInputs in = beef_example1();
         in.breed = "Dairy Cross";
         return of(BEEF_COW(in));
       }},
      {"beef_first_month2", beef([](BeefCowInputs& in) {
         in.live_weight = 550, in.gain = 0.2, in.milk = 6, in.parity = "First birth", in.pregnancy_days = 30;
         // Calving falls 50 days before today (26 March to 26 April is 31 days, then 19 more to 15
         // May).
         in.today = {2026, 5, 15}, in.calving = {2026, 3, 26};
       })},
      {"cull_beef_650", [] { return of(CULL_COW(cull_cow(false, 650, 1.0, 3.0, 5, "Middle", 0))); }},
      {"cull_dairy_600", [] { return of(CULL_COW(cull_cow(true, 600, 0.8, 3.0, 4, "Small", 0))); }},
      {"grow_t1_400", [] { return of(INRA_GROWFINISH(growing(1, 400, 1.5))); }},
      {"grow_t13_300", [] { return of(INRA_GROWFINISH(growing(13, 300, 0.8))); }},
      {"grow_t6_600", [] { return of(INRA_GROWFINISH(growing(6, 600, 1.2))); }},
      {"grow_t4_gain0", [] { return of(INRA_GROWFINISH(growing(4, 300, 0.0))); }},
      {"grow_t9_600", [] { return of(INRA_GROWFINISH(growing(9, 600, 0.9))); }},
  };
}

// Every case above is run and its figures are checked against inra_transcription.csv by the shared
// transcription checker.
TEST(InraTranscription, EveryFigureAgreesWithTheSeparateTranscription) {
  expect_transcription("inra_transcription.csv", transcription_cases(), 200u);
}

// ---- The worked animals --------------------------------------------------------------------------

TEST(InraDairyCow, ExampleCowGivesTheWorkedFiguresAndCells) {
  // The constructor alone computes the figures. The rows and description lines stay unfilled until
  // REQ_DAIRY_CATLE runs.
  INRA_DAIRY_COW m(example_dairy_cow());
  EXPECT_NEAR(m.NUFLREQ, 19.029, 5e-4);
  EXPECT_DOUBLE_EQ(m.NDMI, 16.25);
  EXPECT_NEAR(m.NPDIREQ, 2016.71, 5e-3);
  EXPECT_DOUBLE_EQ(m.NCAREQ, 130.7);
  EXPECT_DOUBLE_EQ(m.NMGREQ, 50.24);
  // Fills ABMREQM and AANIDESC from the figures already computed; any read of the rows must come
  // after this call.
  m.REQ_DAIRY_CATLE();
  ASSERT_EQ(m.ABMREQM.size(), 19u);
  const std::vector<std::string> keys{"DMI", "DM", "UEL", "UFL", "PDI", "RPB", "CA", "CAABS", "P", "PABS",
                                      "NA", "K", "CL", "S", "MG", "DCAD", "VITA", "VITD", "VITE"};
  for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(problem_text::trim(m.ABMREQM[i][0]), keys[i]);
  // Column 3 is the lower limit, printed 11 wide with three decimals: 16.25 becomes "     16.250".
  EXPECT_EQ(m.ABMREQM[0][3], "     16.250");
  EXPECT_EQ(m.ABMREQM[2][4], "   19.10");  // the capacity, 8 wide, not normalised
  // A too-wide value loses decimals: 2016.71 at 5.2 keeps its limit as 2017.
  EXPECT_EQ(m.ABMREQM[4][3], "   2017.000");
  // Vitamin A is printed with the same three decimals even at five digits.
  EXPECT_EQ(m.ABMREQM[16][3], "  71500.000");
  // Every row keeps a 15-wide key, an 11-wide unit and 11-wide value cells. The one exception is
  // the UEL upper cell, which is 8 wide.
  for (const CellRow& row : m.ABMREQM) {
    EXPECT_EQ(row[0].size(), 15u);
    EXPECT_EQ(row[1].size(), 11u);
    EXPECT_EQ(row[2].size(), 11u);
    EXPECT_EQ(row[3].size(), 11u);
    EXPECT_EQ(row[4].size(), problem_text::trim(row[0]) == "UEL" ? 8u : 11u);
  }
  // The DM row carries no lower limit, so its cell is left as 11 blanks rather than removed.
  EXPECT_EQ(m.ABMREQM[1][3], std::string(11, ' '));
  EXPECT_TRUE(m.LDDEG);
  // The description lines are compared verbatim, including their units and the number of decimals
  // each one shows.
  EXPECT_EQ(m.AANIDESC, (std::vector<std::string>{
                            "TYPE: PREGNANT/LACTATING COW", "AGE (month): 40", "LIVE WEIGHT (Kg): 650",
                            "BODY CONDITION SCORE (0-5): 2.5", "MILK YIELD (Kg/Day): 30.00",
                            "PEAK MILK YIELD (Kg/Day): 45.00", "MILK FAT TEST (g/Kg): 38.00",
                            "MILK PROTEIN TEST (g/Kg): 33.00", "PREGNANCY DURATION (Weeks): 8",
                            "NUMBER OF LACTATIONS (Parity): >=2"}));
}

// One pregnancy edge: the week and milk inputs, the cow's state, and which pregnancy and
// late-gestation terms are expected to be present.
struct DairyEdge {
  const char* name;
  double lactation_week, insemination_week, milk;
  int state;
  bool pregnancy_energy, pregnancy_protein, late_vitamins, late_minerals;
};

class InraDairyCowEdges : public ::testing::TestWithParam<DairyEdge> {};

// Pregnancy week 27 takes energy but not protein; week 28 takes the late vitamins but not the late
// mineral additions; week 29 takes all.
TEST_P(InraDairyCowEdges, PregnancyThresholds) {
  const DairyEdge& e = GetParam();
  DairyCowInputs in = example_dairy_cow();
  // The pregnancy week is lactation_week − insemination_week + 1, as the case names show: 40 − 14
  // + 1 = 27.
  in.lactation_week = e.lactation_week, in.insemination_week = e.insemination_week, in.milk_yield = e.milk;
  in.ISVOKUR = e.state;
  const INRA_DAIRY_COW m(in);
  EXPECT_EQ(m.NUFLPREG > 0, e.pregnancy_energy);
  EXPECT_EQ(m.NPDIPREG > 0, e.pregnancy_protein);
  // Late vitamins are present when vitamin E equals 1.6 × 650, the worked cow's live weight.
  EXPECT_EQ(m.NVITEREQ == 1.6 * 650, e.late_vitamins);
  // Late minerals are present when sodium equals the dry figure 0.015 × 650 plus 1.3.
  EXPECT_EQ(std::fabs(m.NNAREQ - (0.015 * 650 + 1.3)) < 1e-9, e.late_minerals);
  EXPECT_EQ(m.NUFLMILK, 0.0);  // a dry cow gets no milk energy, milk typed or not
  // Milk protein follows only whether milk was typed, even for a dry cow.
  EXPECT_EQ(m.NPDIMILK > 0, e.milk > 0);
}

// The first three cases step across weeks 27, 28 and 29 of pregnancy. The last is a dry cow in
// week 8 with 10 kg of milk typed: she gets no pregnancy terms, but she still gets milk protein.
INSTANTIATE_TEST_SUITE_P(Weeks, InraDairyCowEdges,
                         ::testing::Values(DairyEdge{"week27", 40, 14, 0, 2, true, false, false, false},
                                           DairyEdge{"week28", 41, 14, 0, 2, true, true, true, false},
                                           DairyEdge{"week29", 42, 14, 0, 2, true, true, true, true},
                                           DairyEdge{"dry_with_milk_typed", 20, 13, 10, 2, false, false, false,
                                                     false}),
                         zelk::test::RowName());

// An open cow: insemination_week 0 with the example cow's other inputs.
TEST(InraDairyCow, OpenCowsSodiumAndDescriptionWeek) {
  DairyCowInputs in = example_dairy_cow();
  in.insemination_week = 0;
  const INRA_DAIRY_COW milking(in);
  EXPECT_NEAR(milking.NNAREQ, 0.023 * 650 + 0.45 * 30, 1e-9);  // milking and open: the milk branch
  // The open cow's pregnancy week is held at 1. The report line below still prints it as 0.00
  // weeks.
  EXPECT_EQ(milking.NPREGWEEK, 1.0);
  EXPECT_NE(milking.OUTPUT(zelk::test::fixed_report_clock()).find("PREGNANCY STATUS:"), std::string::npos);
  EXPECT_NE(zelk::test::report_line_with(milking.OUTPUT(zelk::test::fixed_report_clock()), "PREGNANCY STATUS:")
                .find("  0.00 (week)"),
            std::string::npos);
  // The same open cow made dry and without milk.
  in.milk_yield = 0, in.ISVOKUR = 2;
  const INRA_DAIRY_COW dry(in);
  // Being open, she gets neither the milk nor the late-pregnancy sodium addition.
  EXPECT_NEAR(dry.NNAREQ, 0.015 * 650, 1e-9);
  EXPECT_EQ(dry.NVITAREQ, 0.0);
  EXPECT_NEAR(dry.NKREQ, 0.07 * 650, 1e-9);
  // A fresh model is needed for the rows because dry is const; the rows come only after
  // REQ_DAIRY_CATLE.
  auto rows = INRA_DAIRY_COW(in);
  rows.REQ_DAIRY_CATLE();
  EXPECT_EQ(rows.AANIDESC[0], "TYPE: DRY COW");
  EXPECT_EQ(rows.AANIDESC[8], "PREGNANCY DURATION (Weeks): 1");
}

TEST(InraDairyCow, FirstLactationPregnancyLowersThePotentialMilk) {
  DairyCowInputs in = example_dairy_cow();
  in.IPARITE = 1, in.lactation_week = 40;  // pregnancy week 28
  // In lactation week 40 the example cow is in pregnancy week 28.
  const double pregnant = INRA_DAIRY_COW(in).NMILKPOT;
  // Opening the same cow isolates the pregnancy term of the potential milk.
  in.insemination_week = 0;
  const double open = INRA_DAIRY_COW(in).NMILKPOT;
  // With k = -0.16 the pregnancy term is felt (a whole -16 would erase it).
  EXPECT_LT(pregnant, open - 1.5);
}

// The two worked beef cows, compared to the worked figures within half a unit of the last decimal
// shown.
TEST(InraBeefCow, WorkedExamples) {
  BEEF_COW one(beef_example1());
  EXPECT_EQ(one.NLACTMONTH, 3);
  EXPECT_EQ(one.stage_factor, 1.02);
  EXPECT_NEAR(one.NINTAKECAP, 15.351, 1e-9);
  EXPECT_NEAR(one.NDMI, 13.048, 5e-4);
  EXPECT_NEAR(one.NUFLREQ, 9.817, 5e-4);
  EXPECT_NEAR(one.NPDIREQ, 881.67, 5e-3);
  one.REQ_BCOW();
  ASSERT_EQ(one.ABMREQM.size(), 19u);
  EXPECT_EQ(one.ABMREQM[0][2], "     13.050");  // the intake is fixed
  // The intake capacity goes in the 8-wide upper cell with two decimals: 15.351 becomes "
  // 15.35".
  EXPECT_EQ(one.ABMREQM[2][4], "   15.35");
  EXPECT_EQ(one.AANIDESC,
            (std::vector<std::string>{"TYPE: BEEF COW", "LIVE WEIGHT (Kg): 650", "LIVE WEIGHT GAIN (Kg): 0.00",
                                      "BODY CONDITION SCORE (0-5): 2.50", "MILK YIELD (Kg/Day): 8",
                                      "PREGNANCY DURATION (Day): 0", "NUMBER OF LACTATIONS (Parity): 2"}));

  BEEF_COW two(beef_example2());
  EXPECT_EQ(two.NLACTMONTH, 8);
  // The second cow takes factors different from 1 for breed, stage and parity together.
  EXPECT_EQ(two.breed_factor, 0.95);
  EXPECT_EQ(two.stage_factor, 1.02);
  EXPECT_EQ(two.parity_factor, 0.98);
  EXPECT_EQ(two.NPDIEFF, 0.5);
  // Phosphorus can come out negative for this cow, and the model keeps the sign rather than
  // clamping it.
  EXPECT_NEAR(two.NPABS, -1.27, 5e-3);
  EXPECT_DOUBLE_EQ(two.NPREQ, -2.12);
  two.REQ_BCOW();
  EXPECT_EQ(two.ABMREQM[9][3], "     -2.100");  // the minus is kept in the cell
  EXPECT_EQ(two.ABMREQM[10][3], "     -1.300");

  BeefCowInputs cross = beef_example1();
  cross.breed = "Dairy Cross";
  // The dairy-cross breed scales the capacity by 1.15: 15.351 × 1.15 ≈ 17.654.
  EXPECT_NEAR(BEEF_COW(cross).NINTAKECAP, 17.654, 5e-4);
}

// A calving date, the days pregnant and the parity text, with the stage and parity factors they
// should yield against beef_example1's today.
struct StageCase {
  const char* name;
  CivilDate calving;
  double pregnancy_days;
  const char* parity;
  double stage, parity_factor;
};

class InraBeefCowStages : public ::testing::TestWithParam<StageCase> {};

TEST_P(InraBeefCowStages, StageAndParityFactors) {
  const StageCase& c = GetParam();
  BeefCowInputs in = beef_example1();
  in.calving = c.calving, in.pregnancy_days = c.pregnancy_days, in.parity = c.parity;
  const BEEF_COW m(in);
  EXPECT_DOUBLE_EQ(m.stage_factor, c.stage);
  EXPECT_DOUBLE_EQ(m.parity_factor, c.parity_factor);
}

// Today is 15 May 2026. The stage factor rises from 0.9 at calving, through 0.95 in the first
// days, 0.98 in month 1 and 1.0 in month 2, to 1.02 from month 3. Close to calving it is 0.95, but
// 280 days pregnant falls back to 1.02. The parity factor moves only for "First birth".
INSTANTIATE_TEST_SUITE_P(
    Calvings, InraBeefCowStages,
    ::testing::Values(StageCase{"calved_today", {2026, 5, 15}, 0, "More than one", 0.9, 1.0},
                      StageCase{"calved_10_days_ago", {2026, 5, 5}, 0, "More than one", 0.95, 1.0},
                      StageCase{"calving_in_10_days", {2026, 1, 1}, 260, "More than one", 0.95, 1.0},
                      StageCase{"month_1", {2026, 4, 1}, 0, "First birth", 0.98, 0.9},
                      StageCase{"month_2_first", {2026, 3, 1}, 0, "First birth", 1.0, 1.04},
                      StageCase{"month_3_first", {2026, 2, 1}, 0, "First birth", 1.02, 1.07},
                      StageCase{"month_4_first", {2026, 1, 1}, 0, "First birth", 1.02, 0.98},
                      StageCase{"past_term", {2026, 1, 1}, 280, "More than one", 1.02, 1.0}),
    zelk::test::RowName());

// Dates are read only as dd/mm/yy with two digits each. Blanks, other separators, four-digit years
// and impossible days are all refused; 29 February passes only in a leap year.
TEST(InraBeefCow, CalvingDatesAreReadStrictlyAndChecked) {
  EXPECT_EQ(parse_calving_date("15/02/26")->month, 2);
  EXPECT_EQ(parse_calving_date("29/02/24")->year, 2024);
  for (const char* bad : {"", "  /  /  ", "29/02/25", "32/01/26", "15/13/26", "1/2/26", "15-02-26", "15/02/2026"})
    EXPECT_FALSE(parse_calving_date(bad)) << bad;
  const CivilDate today{2026, 1, 10};
  // A calving in the previous December counts as month 1 on 10 January, while one on 2 January
  // counts as month 0.
  EXPECT_EQ(months_since_calving(today, {2025, 12, 20}), 1);
  EXPECT_EQ(months_since_calving(today, {2026, 1, 2}), 0);
  // A calving date later in the same year gives month 0. Dates in an earlier year than last year,
  // or in a later year, give no month.
  EXPECT_EQ(months_since_calving({2026, 5, 15}, {2026, 9, 1}), 0);  // later this year
  EXPECT_FALSE(months_since_calving(today, {2024, 12, 31}));
  EXPECT_FALSE(months_since_calving(today, {2027, 1, 1}));
  // The count of days crosses a year end and counts 29 February in a leap year.
  EXPECT_EQ(days_between({2025, 12, 31}, {2026, 1, 1}), 1);
  EXPECT_EQ(days_between({2024, 2, 28}, {2024, 3, 1}), 2);
}

// Each size_t field is a position in the dialog's choice lists, with 0 as the first choice. energy
// is the need expected from that combination.
struct CullCase {
  const char* name;
  bool dairy;
  std::size_t weight, gain, score, age, height;
  double energy;
};

class InraCullCowEnergy : public ::testing::TestWithParam<CullCase> {};

TEST_P(InraCullCowEnergy, TheDialogsTablesGiveTheNeed) {
  const CullCase& c = GetParam();
  // The need is looked up from the breed's tables and matched within 0.005.
  EXPECT_NEAR(cull_cow_energy(cull_cow_table(c.dairy), c.weight, c.gain, c.score, c.age, c.height), c.energy, 5e-3);
}

INSTANTIATE_TEST_SUITE_P(Choices, InraCullCowEnergy,
                         ::testing::Values(CullCase{"defaults", false, 0, 0, 0, 0, 0, 6.593},
                                           CullCase{"dairy_defaults", true, 0, 0, 0, 0, 0, 7.43},
                                           CullCase{"beef_top", false, 9, 5, 8, 6, 3, 17.18},
                                           CullCase{"beef_650_middle", false, 3, 2, 5, 2, 2, 10.837}),
                         zelk::test::RowName());

TEST(InraCullCow, RowsFollowTheBreedsUnits) {
  // 10.837 is the energy that the beef_650_middle choices give in the table test above.
  CULL_COW beef(cull_cow(false, 650, 1.0, 3.0, 5, "Middle", 10.837));
  beef.REQ_CCOW();
  ASSERT_EQ(beef.ABMREQM.size(), 9u);
  EXPECT_EQ(problem_text::trim(beef.ABMREQM[2][0]), "UEB");
  EXPECT_EQ(problem_text::trim(beef.ABMREQM[3][0]), "UFV");
  // The energy is cut to two decimals and then printed with three: 10.837 becomes "     10.840".
  EXPECT_EQ(beef.ABMREQM[3][3], "     10.840");
  EXPECT_EQ(beef.AANIDESC, (std::vector<std::string>{"TYPE: Beef breed", "AGE (year): 5", "LIVE WEIGHT (Kg): 650",
                                                     "LIVE WEIGHT GAIN (Kg): 1.00", "CONDITION SCORE: 3"}));
  // The dairy cull cow moves to the UEL/UFL row names and units.
  CULL_COW dairy(cull_cow(true, 600, 0.8, 3.0, 4, "Small", 9.0));
  dairy.REQ_CCOW();
  EXPECT_EQ(problem_text::trim(dairy.ABMREQM[2][0]), "UEL");
  EXPECT_EQ(dairy.ABMREQM[2][4], "     11.600");  // 3.2 + 9 - 0.6
  EXPECT_EQ(problem_text::trim(dairy.ABMREQM[3][1]), "UFL/Day");
}

// The growing-cattle worked animals, including a type 1 bull whose gain puts him on the UFV
// system.
TEST(InraGrowFinish, WorkedAnimals) {
  const INRA_GROWFINISH t1(growing(1, 400, 1.5));
  EXPECT_NEAR(t1.NEBWG, 1.357, 5e-4);
  EXPECT_NEAR(t1.NLIPG, 0.193, 5e-4);
  EXPECT_NEAR(t1.NPROTG, 0.253, 5e-4);
  EXPECT_TRUE(t1.LUFVSYS);
  EXPECT_NEAR(t1.NUFVREQ, 7.00, 5e-3);
  EXPECT_NEAR(t1.NPDIREQ, 742.93, 5e-3);
  EXPECT_NEAR(INRA_GROWFINISH(growing(13, 300, 0.8)).NUFLREQ, 5.13, 5e-3);
  EXPECT_NEAR(INRA_GROWFINISH(growing(6, 600, 1.2)).NUFVREQ, 8.48, 5e-3);
  // At zero gain there is no lipid, protein or NMEG gain at all.
  const INRA_GROWFINISH still(growing(4, 300, 0));
  EXPECT_NEAR(still.NUFLREQ, 3.67, 5e-3);
  EXPECT_EQ(still.NLIPG, 0.0);
  EXPECT_EQ(still.NPROTG, 0.0);
  EXPECT_EQ(still.NMEG, 0.0);
}

// One weight band: the reference type, the live weight, and the PDI efficiency expected there.
struct BandCase {
  const char* name;
  int type;
  double weight, efficiency;
};

class InraGrowFinishBands : public ::testing::TestWithParam<BandCase> {};

TEST_P(InraGrowFinishBands, PdiEfficiencyByWeight) {
  const BandCase& c = GetParam();
  EXPECT_EQ(INRA_GROWFINISH(growing(c.type, c.weight, 1.0)).NPDIEFF, c.efficiency);
}

// For type 1, W1 is 300 kg. Below it the efficiency is 0.48; at W1 it is 0.64; it is 0.55 up to
// W1+99; 0.52 from W1+100; 0.5 from W1+200; and 0.48 from W1+300. The band changes at W1+100
// itself, as 399 kg → 0.55 and 400 kg → 0.52 show.
INSTANTIATE_TEST_SUITE_P(Weights, InraGrowFinishBands,
                         ::testing::Values(BandCase{"below_w1", 1, 299, 0.48}, BandCase{"at_w1", 1, 300, 0.64},
                                           BandCase{"above_w1", 1, 301, 0.55}, BandCase{"w1_plus_99", 1, 399, 0.55},
                                           BandCase{"w1_plus_100", 1, 400, 0.52}, BandCase{"w1_plus_101", 1, 401, 0.52},
                                           BandCase{"w1_plus_200", 1, 500, 0.5}, BandCase{"w1_plus_300", 1, 600, 0.48},
                                           BandCase{"at_w2_far", 1, 800, 0.45}, BandCase{"type6_w2", 6, 660, 0.52},
                                           BandCase{"type9_w2_at_200", 9, 600, 0.5}),
                         zelk::test::RowName());

TEST(InraGrowFinish, EnergySystemFollowsTheGainAndTheRowsFollowTheSystem) {
  // A gain of 1.0 stays on UFL while 1.01 switches to UFV, even on a different reference type.
  INRA_GROWFINISH ufl(growing(1, 400, 1.0));
  INRA_GROWFINISH ufv(growing(13, 300, 1.01));
  EXPECT_FALSE(ufl.LUFVSYS);
  EXPECT_TRUE(ufv.LUFVSYS);
  EXPECT_NEAR(ufv.NINTAKECAP, 0.03915 * std::pow(300, 0.9), 1e-9);  // the type's own capacity
  ufl.REQ_GROW_FINISH();
  ufv.REQ_GROW_FINISH();
  ASSERT_EQ(ufl.ABMREQM.size(), 20u);
  EXPECT_EQ(problem_text::trim(ufl.ABMREQM[2][0]), "UEL");
  EXPECT_EQ(problem_text::trim(ufl.ABMREQM[3][0]), "UFL");
  EXPECT_EQ(problem_text::trim(ufv.ABMREQM[2][0]), "UEB");
  EXPECT_EQ(problem_text::trim(ufv.ABMREQM[3][0]), "UFV");
  EXPECT_NE(ufl.ABMREQM[0][2], std::string(11, ' '));  // the intake is fixed
  EXPECT_EQ(ufl.ABMREQM[5][3], "      0.000");          // RPB
  EXPECT_EQ(ufl.ABMREQM[14][3].find('.'), std::string::npos);  // S without decimals
  EXPECT_EQ(ufl.ABMREQM[10][3].substr(8), "000");              // NA, 0 decimals then three zeros
  // The rows at these three positions carry no lower limit.
  for (std::size_t i : {1u, 18u, 19u}) EXPECT_EQ(ufl.ABMREQM[i][3], std::string(11, ' '));
  EXPECT_EQ(ufl.AANIDESC, (std::vector<std::string>{"TYPE: YOUNG/FATTENING CATTLE", "AGE (month): 14",
                                                    "LIVE WEIGHT (Kg): 400", "WEIGHT GAIN (Kg/Day): 1.000"}));
  // The growing report takes the reference type's caption beside the clock.
  const std::string report = ufl.OUTPUT(reference_type(1).caption, zelk::test::fixed_report_clock());
  // The UFL report names its capacity in UEL and prints no UFV line.
  EXPECT_NE(zelk::test::report_line_with(report, "INTAKE CAPACITY (UEL):"), "");
  EXPECT_EQ(zelk::test::report_line_with(report, "(UFV)"), "");
}

// The Part's mature weights (W1 x e^exponent, worked by hand), and the growth curve of the model itself
// giving no gain there.
TEST(InraGrowFinish, MatureWeightIsTheTypesLimit) {
  // Mature weights are compared within 0.0005 of the values worked by hand.
  EXPECT_NEAR(mature_weight(1), 903.777, 5e-4);
  EXPECT_NEAR(mature_weight(6), 1012.896, 5e-4);
  EXPECT_NEAR(mature_weight(14), 577.626, 5e-4);
  // Every reference type's growth curve reaches 0 reference gain exactly at its mature weight and
  // is still rising at 95 % of it.
  for (int type = 1; type <= kReferenceTypes; ++type) {
    EXPECT_NEAR(INRA_GROWFINISH(growing(type, mature_weight(type), 1)).NREFADG, 0, 1e-9) << type;
    EXPECT_GT(INRA_GROWFINISH(growing(type, mature_weight(type) * 0.95, 1)).NREFADG, 0) << type;
  }
}

// Near the mature weight the reference gain falls to 0 and a gain above it drives the lipid gain past
// the empty-body gain: protein and PDI turn negative, energy grows without bound (type 1 at 900 kg and
// 1.5 kg/d gave PDI -1837.8 g/d; type 14 at 570 kg and 0.8 kg/d PDI -178 g/d). Every weight the range
// takes gives finite rows and protein of at least 0, and the range is tight: just past it the protein
// gain is negative.
TEST(InraGrowFinish, AcceptedWeightsGiveFiniteRowsAndProteinOfAtLeastZero) {
  EXPECT_LT(INRA_GROWFINISH(growing(1, 900, 1.5)).NPDIREQ, 0);
  EXPECT_LT(INRA_GROWFINISH(growing(14, 570, 0.8)).NPDIREQ, 0);
  // accepted_weights returns an optional range with smallest and largest. It is empty when no
  // weight can carry the gain.
  ASSERT_TRUE(accepted_weights(1, 1.5));
  EXPECT_LT(accepted_weights(1, 1.5)->largest, 900);
  EXPECT_LT(accepted_weights(14, 0.8)->largest, 570);
  EXPECT_FALSE(accepted_weights(1, 40));  // no weight gains that much
  for (int type = 1; type <= kReferenceTypes; ++type) {
    for (double gain : {0.0, 0.3, 0.8, 1.0, 1.5, 2.0, 2.5}) {
      const auto range = accepted_weights(type, gain);
      ASSERT_TRUE(range) << type << " " << gain;
      EXPECT_LE(range->largest, mature_weight(type));
      // Samples 61 weights across each range, kept 0.05 kg inside both ends, for every type and
      // gain listed.
      const double lo = range->smallest + 0.05, hi = range->largest - 0.05;
      for (int step = 0; step <= 60; ++step) {
        const double w = lo + (hi - lo) * step / 60;
        INRA_GROWFINISH m(growing(type, w, gain));
        m.REQ_GROW_FINISH();
        SCOPED_TRACE(::testing::Message() << "type " << type << " gain " << gain << " weight " << w);
        EXPECT_TRUE(std::isfinite(m.LUFVSYS ? m.NUFVREQ : m.NUFLREQ));
        EXPECT_GE(m.NPROTG, 0);
        EXPECT_GE(m.NPDIREQ, 0);
        for (const CellRow& row : m.ABMREQM) {
          // Columns 2 to 4 are checked as text too. A non-finite figure that slipped past the
          // checks above would show letters here.
          for (int c = 2; c <= 4; ++c) EXPECT_EQ(row[c].find_first_of("NI"), std::string::npos) << row[0];
        }
      }
      // The range's tightness is checked 0.2 kg past its top, but only where that is still below
      // the mature weight. At zero gain protein never turns negative, so gain 0 is skipped.
      if (gain > 0 && range->largest + 0.2 < mature_weight(type)) {
        EXPECT_LT(INRA_GROWFINISH(growing(type, range->largest + 0.2, gain)).NPROTG, 0) << type << " " << gain;
      }
    }
  }
}

// ---- Frame and reports ------------------------------------------------------------------------------

TEST(InraFrame, ChooserAnswersPickTheModels) {
  // The first argument is the species answer and the second the sub-chooser's answer. Sheep answer
  // 0 falls to Lamb, and answers outside 1 to 6 give no kind.
  EXPECT_EQ(inra_kind(1), InraKind::DairyCow);
  EXPECT_EQ(inra_kind(4), InraKind::CullCow);
  EXPECT_EQ(inra_kind(5, 1), InraKind::Ewe);
  EXPECT_EQ(inra_kind(5, 0), InraKind::Lamb);  // the sheep chooser closed without a choice
  EXPECT_EQ(inra_kind(6, 2), InraKind::YoungGoat);
  EXPECT_EQ(inra_kind(6, 1), InraKind::DairyGoat);
  EXPECT_FALSE(inra_kind(0));
  EXPECT_FALSE(inra_kind(7));
  // The report title is compared character for character as the model table stores it.
  EXPECT_EQ(std::string(inra_kind_row(InraKind::Lamb).title), "INRA-2018 NUTRIENT RWQUIREMENTS REPORT");
}

// A report test: builder, golden file name, line count, and optional fragments whose figures must
// appear in the text. figures defaults to empty.
struct ReportCase {
  const char* name;
  std::function<std::string()> text;
  const char* golden;
  std::size_t lines;
  // A line part whose figure was computed apart: the separate transcription's need for the worked cow
  // (inra_transcription.csv, dairy_example: UFL 19.0290, PDI 2016.7066).
  std::vector<const char*> figures = {};
};

class InraReports : public ::testing::TestWithParam<ReportCase> {};

// The text must match the golden file and its line count. The section heading and the centred "<>"
// closing line are also checked verbatim.
TEST_P(InraReports, MatchGolden) {
  const ReportCase& c = GetParam();
  const std::string text = c.text();
  zelk::test::expect_report(text, c.golden, c.lines);
  EXPECT_NE(text.find("§ ANIMAL DEFINATION"), std::string::npos);
  EXPECT_EQ(zelk::test::report_lines(text).back(), problem_text::centre("<>", 100));
  for (const char* figure : c.figures) EXPECT_NE(text.find(figure), std::string::npos) << figure;
}

// The clock is held as a function and called inside each builder, so every report is dated by the
// fixed test clock.
const auto kNow = zelk::test::fixed_report_clock;

INSTANTIATE_TEST_SUITE_P(
    Models, InraReports,
    ::testing::Values(
        ReportCase{"dairy_lactating", [] { return INRA_DAIRY_COW(example_dairy_cow()).OUTPUT(kNow()); },
                   "inra_dairy_lactating.txt", 35,
                   {"NET ENERGY NEED (UFL):                19.03 (UFL/Day)",
                    "METABOLIC PROTEIN NEED (PDI):       2016.71 (g/Day)"}},
        ReportCase{"dairy_dry",
                   [] {
                     DairyCowInputs in = example_dairy_cow();
                     // The example cow made dry and moved to a late lactation week, so she is
                     // late-pregnant in the dry report.
                     in.ISVOKUR = 2, in.milk_yield = 0, in.lactation_week = 42;
                     return INRA_DAIRY_COW(in).OUTPUT(kNow());
                   },
                   "inra_dairy_dry.txt", 35},
        ReportCase{"beef_cow", [] { return BEEF_COW(beef_example2()).OUTPUT(kNow()); }, "inra_beef_cow.txt", 34},
        ReportCase{"cull_beef", [] { return CULL_COW(cull_cow(false, 650, 1.0, 3.0, 5, "Middle", 10.837)).OUTPUT(kNow()); },
                   "inra_cull_beef.txt", 25},
        ReportCase{"cull_dairy", [] { return CULL_COW(cull_cow(true, 600, 0.8, 3.0, 4, "Small", 9.0)).OUTPUT(kNow()); },
                   "inra_cull_dairy.txt", 25},
        ReportCase{"grow_ufv",
                   [] { return INRA_GROWFINISH(growing(1, 400, 1.5)).OUTPUT(reference_type(1).caption, kNow()); },
                   "inra_grow_ufv.txt", 34},
        ReportCase{"grow_ufl",
                   [] { return INRA_GROWFINISH(growing(13, 300, 0.8)).OUTPUT(reference_type(13).caption, kNow()); },
                   "inra_grow_ufl.txt", 33}),
    zelk::test::RowName());

}  // namespace
}  // namespace zelk::inra
