// The INRA sheep and goat models: the lamb's table, the ewe, the dairy goat and the young goat against a
// transcription of their equations written apart from them, the worked animals and the stage edges,
// their rows, description lines and reports.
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
#include "inra_small_ruminants.h"
#include "models/report_checks.h"
#include "support/row_name.h"
#include "support/test_env.h"
#include "transcription_check.h"

namespace zelk::inra {
namespace {

using namespace zelk::inra::test;

// The lamb's energy is filed under UFV, matching the energy row its table produces.
Quantities of(const INRA_LAMB_REQ& m) {
  return {{"DMI", m.NDMI}, {"UFV", m.NENERGYREQ}, {"PDI", m.NPDIREQ}, {"CAABS", m.NCAABS},
          {"PABS", m.NPABS}, {"CA", m.NCAREQ}, {"P", m.NPREQ}};
}
// GEST, WALK and PREG expose the ewe's gestation days, walking energy and pregnancy energy. This
// lets the transcription check the stage logic, not only the totals.
Quantities of(const DAIRY_SEWE_SYSTEM& m) {
  return {{"GEST", m.NGESTDAYS}, {"WALK", m.NUFLACTIV}, {"PREG", m.NUFLPREG}, {"UFL", m.NUFLREQ},
          {"DMI", m.NDMI},       {"PDI", m.NPDIREQ},    {"CAABS", m.NCAABS},  {"PABS", m.NPABS},
          {"CA", m.NCAREQ},      {"P", m.NPREQ},        {"MGABS", m.NMGABS},  {"K", m.NKREQ},
          {"MG", m.NMGREQ},      {"NA", m.NNAREQ},      {"CL", m.NCLREQ},     {"S", m.NSREQ},
          {"VITA", m.NVITAREQ},  {"VITD", m.NVITDREQ},  {"VITE", m.NVITEREQ}, {"IC", m.NINTAKECAP}};
}
// The dairy goat also exposes standard milk and weeks to kidding, the intermediates its edges turn
// on.
Quantities of(const DAIRY_GOAT& m) {
  return {{"DMI", m.NDMI},         {"UFL", m.NUFLREQ},   {"STDMILK", m.NSTDMILK}, {"WEEKSTOKID", m.NWEEKSTOKID},
          {"PDI", m.NPDIREQ},      {"CAABS", m.NCAABS},  {"PABS", m.NPABS},       {"CA", m.NCAREQ},
          {"P", m.NPREQ},          {"K", m.NKREQ},       {"MGABS", m.NMGABS},     {"MG", m.NMGREQ},
          {"NA", m.NNAREQ},        {"CL", m.NCLREQ},     {"S", m.NSREQ},          {"VITA", m.NVITAREQ},
          {"VITD", m.NVITDREQ},    {"VITE", m.NVITEREQ}, {"IC", m.NINTAKECAP}};
}
Quantities of(const GOAT_GROW& m) {
  return {{"UFL", m.NUFLREQ}, {"DMI", m.NDMI}, {"PDI", m.NPDIREQ}, {"CAABS", m.NCAABS},
          {"PABS", m.NPABS},  {"CA", m.NCAREQ}, {"P", m.NPREQ},    {"IC", m.NINTAKECAP}};
}

// Copies the inputs into the closure and builds the model only when the case is run, so one input
// value can seed several cases.
template <class Model, class Inputs>
std::function<Quantities()> run(Inputs in) {
  return [in] { return of(Model(in)); };
}

std::map<std::string, std::function<Quantities()>> transcription_cases() {
  // Starts from the suckling ewe with milk, lactation days, weeks to lambing and litter gain all
  // zeroed: a dry, non-pregnant ewe. The edit is applied now, not when the case runs.
  const auto ewe = [](auto change) {
    EweInputs in = suckling_ewe();
    in.milk_yield = 0, in.lactation_days = 0, in.weeks_to_lambing = 0, in.litter_gain = 0;
    change(in);
    return run<DAIRY_SEWE_SYSTEM>(in);
  };
  // A 36-month, 60 kg goat with every other input at its default.
  const auto goat = [](auto change) {
    DairyGoatInputs in;
    in.age_months = 36, in.live_weight = 60;
    change(in);
    return run<DAIRY_GOAT>(in);
  };
  // A milking ewe with 1.2 kg of milk and 0.3 kg of litter gain, varied in weeks to lambing and
  // lactation day.
  const auto milking_late = [&](double weeks, double days) {
    return ewe([weeks, days](EweInputs& in) {
      in.milk_yield = 1.2, in.lactation_days = days, in.weeks_to_lambing = weeks, in.litter_gain = 0.3;
    });
  };
  return {
      {"lamb_15_100", run<INRA_LAMB_REQ>(LambInputs{15, 100})},
      {"lamb_15_250", run<INRA_LAMB_REQ>(LambInputs{15, 250})},
      {"lamb_25_200", run<INRA_LAMB_REQ>(LambInputs{25, 200})},
      {"lamb_40_400", run<INRA_LAMB_REQ>(LambInputs{40, 400})},
      {"ewe_suckling", run<DAIRY_SEWE_SYSTEM>(suckling_ewe())},
      {"ewe_late", run<DAIRY_SEWE_SYSTEM>(ewe_before_lambing())},
      {"ewe_walking", ewe([](EweInputs& in) {
         // Walking energy counts only under the distance class "More". WorkedEwes below shows
         // other classes, or zero vertical distance, giving none.
         in.weeks_to_lambing = 4, in.distance = "More", in.vertical_km = 0.3, in.horizontal_km = 5;
       })},
      {"ewe_open", ewe([](EweInputs& in) {
         in.milk_yield = 1.0, in.lactation_days = 60, in.litter_gain = 0.3, in.gain = 50;
       })},
      {"ewe_milked", ewe([](EweInputs& in) {
         // A weaned ewe milked at day 120, with weeks to lambing far beyond the pregnancy stages.
         in.weaned = true, in.milk_yield = 1.8, in.lactation_days = 120, in.weeks_to_lambing = 99;
         in.distance = "5-8 km", in.gain = 100;
       })},
      {"ewe_milk_late_w5", milking_late(5, 30)},
      {"ewe_milk_w65_d30", milking_late(6.5, 30)},
      {"ewe_milk_w65_d10", milking_late(6.5, 10)},
      {"ewe_milk_w65_d70", milking_late(6.5, 70)},
      {"ewe_days98", ewe([](EweInputs& in) {
         // Day 98 is the last day on which the milk protein follows the litter. The next case, day
         // 99, is the first on the milk yield.
         in.milk_yield = 1.0, in.lactation_days = 98, in.weeks_to_lambing = 20, in.litter_gain = 0.2;
       })},
      {"ewe_days99", ewe([](EweInputs& in) {
         in.milk_yield = 1.0, in.lactation_days = 99, in.weeks_to_lambing = 20, in.litter_gain = 0.2;
       })},
      {"goat_lactating", run<DAIRY_GOAT>(lactating_goat())},
      {"goat_no_concentrate", goat([](DairyGoatInputs& in) {
         in = lactating_goat();
         in.concentrate = 0;
       })},
      {"goat_dry_saanen", run<DAIRY_GOAT>(dry_saanen())},
      {"goat_45kg", goat([](DairyGoatInputs& in) {
         in.live_weight = 45, in.milk_yield = 2.0, in.milk_fat = 35, in.milk_protein = 31, in.lactation_week = 8;
         in.pregnancies = 2;
       })},
      {"goat_dry_open", goat([](DairyGoatInputs& in) { in.age_months = 24, in.live_weight = 55; })},
      {"goat_gest89", goat([](DairyGoatInputs& in) {
         // 89 gestation days gives no pregnancy energy, and 90 is the first day that does.
         in.gestation_days = 89, in.kids = 1, in.pregnancies = 1, in.lactation_week = 6;
       })},
      {"goat_gest90", goat([](DairyGoatInputs& in) {
         in.gestation_days = 90, in.kids = 1, in.pregnancies = 1, in.lactation_week = 6;
       })},
      {"goat_one_kid_120", goat([](DairyGoatInputs& in) {
         in.milk_yield = 1.5, in.gestation_days = 120, in.kids = 1, in.pregnancies = 2, in.lactation_week = 20;
         in.ration_cp = 100;
       })},
      {"goat_week25", goat([](DairyGoatInputs& in) {
         // 2.5 and 5.5 lactation weeks sit on either side of the change in the intake-capacity
         // formula that GestationLitterAndWeekEdges checks.
         in.milk_yield = 2.0, in.lactation_week = 2.5, in.pregnancies = 2;
       })},
      {"goat_week55", goat([](DairyGoatInputs& in) {
         in.milk_yield = 2.0, in.lactation_week = 5.5, in.pregnancies = 2;
       })},
      {"goat_pasture", goat([](DairyGoatInputs& in) {
         in.milk_yield = 2.5, in.lactation_week = 12, in.pregnancies = 3, in.pasture = true;
         in.vertical_up_km = 0.2, in.vertical_down_km = 0.2, in.horizontal_km = 4, in.gain = 0.05;
       })},
      {"goat_young", goat([](DairyGoatInputs& in) {
         in.age_months = 10, in.live_weight = 35, in.milk_yield = 1.0, in.lactation_week = 6, in.pregnancies = 1;
         in.milk_protein = 0;
       })},
      {"kid_alpine", run<GOAT_GROW>(example_kid())},
      {"kid_saanen", run<GOAT_GROW>(example_kid("Saanen"))},
      {"kid_age0", [] {
         YoungGoatInputs in = example_kid();
         // A newborn kid with no gain.
         in.age_months = 0, in.gain = 0;
         return of(GOAT_GROW(in));
       }},
  };
}

// Runs every case above against inra_small_ruminants_transcription.csv through the same checker as
// the cattle.
TEST(InraSmallRuminantsTranscription, EveryFigureAgreesWithTheSeparateTranscription) {
  expect_transcription("inra_small_ruminants_transcription.csv", transcription_cases(), 300u);
}

// The cell of the row `key` in column `column` (2 fixed, 3 lower, 4 upper), and the row's number.
std::string cell_of(const RowList& rows, const char* key, int column) {
  for (const CellRow& row : rows) {
    if (problem_text::trim(row[0]) == key) return row[column];
  }
  return "no row";
}

// The trimmed keys in row order, so tests can compare the full row layout in one check.
std::vector<std::string> keys_of(const RowList& rows) {
  std::vector<std::string> keys;
  for (const CellRow& row : rows) keys.push_back(problem_text::trim(row[0]));
  return keys;
}

// ---- Lamb ----------------------------------------------------------------------------------------

TEST(InraLamb, TableGivesTheRowsAndTheEnergyStandsUnderUfv) {
  INRA_LAMB_REQ heavy(LambInputs{40, 400});
  // As with cattle, the rows and description lines exist only after NREQ_LAMB runs.
  heavy.NREQ_LAMB();
  EXPECT_EQ(keys_of(heavy.ABMREQM),
            (std::vector<std::string>{"DMI", "DM", "UFV", "PDI", "RPB", "CA", "CAABS", "P", "PABS"}));
  EXPECT_EQ(cell_of(heavy.ABMREQM, "DMI", 3), "      1.650");
  EXPECT_EQ(cell_of(heavy.ABMREQM, "UFV", 3), "      1.540");
  // The unit cell is left-aligned and padded to 11.
  EXPECT_EQ(cell_of(heavy.ABMREQM, "UFV", 1), "UFV/Day    ");
  EXPECT_EQ(cell_of(heavy.ABMREQM, "PDI", 3), "    170.000");
  EXPECT_EQ(cell_of(heavy.ABMREQM, "CA", 3), "      9.800");
  EXPECT_EQ(cell_of(heavy.ABMREQM, "DM", 3), std::string(11, ' '));
  EXPECT_EQ(heavy.AANIDESC, (std::vector<std::string>{"TYPE: GROWING/FATTENING LAMB", "LIVE WEIGHT (Kg): 40",
                                                      "WEIGHT GAIN (g/Day): 400.0"}));
  INRA_LAMB_REQ light(LambInputs{15, 100});
  EXPECT_DOUBLE_EQ(light.NCAREQ, 3.25);
  EXPECT_DOUBLE_EQ(light.NPREQ, 1.67);
  // found tells whether the weight and gain pair was in the table.
  EXPECT_TRUE(light.found);
  // A pair the table lacks (a gain kept from a heavier lamb) finds nothing.
  INRA_LAMB_REQ missing(LambInputs{15, 400});
  EXPECT_FALSE(missing.found);
  // With no table entry the figures stay at 0.
  EXPECT_EQ(missing.NDMI, 0);
}

TEST(InraLamb, TheTableHoldsExactlyTheDialogsPairs) {
  // The gain choices offered for each weight. A weight outside the table, such as 45, offers none.
  EXPECT_EQ(lamb_gains(15), (std::vector<int>{100, 150, 200, 250}));
  EXPECT_EQ(lamb_gains(20), (std::vector<int>{100, 150, 200, 250, 300}));
  EXPECT_EQ(lamb_gains(25), (std::vector<int>{150, 200, 250, 300, 350}));
  for (int w : {30, 35, 40}) EXPECT_EQ(lamb_gains(w), (std::vector<int>{150, 200, 250, 300, 350, 400})) << w;
  EXPECT_TRUE(lamb_gains(45).empty());
}

// ---- Ewe -----------------------------------------------------------------------------------------

TEST(InraEwe, WorkedEwes) {
  DAIRY_SEWE_SYSTEM suckling(suckling_ewe());
  // The figures are compared within half a unit of the last worked decimal.
  EXPECT_NEAR(suckling.NUFLREQ, 2.322, 5e-4);
  EXPECT_NEAR(suckling.NPDIREQ, 249.25, 5e-3);
  EXPECT_NEAR(suckling.NDMI, 1.463, 5e-4);
  EXPECT_NEAR(suckling.NINTAKECAP, 1.815, 5e-4);
  EXPECT_DOUBLE_EQ(suckling.NCAREQ, 20.53);
  EXPECT_DOUBLE_EQ(suckling.NPREQ, 7.94);
  EXPECT_DOUBLE_EQ(suckling.NMGREQ, 3.14);
  // Gestation days rise by 7 for each week nearer lambing: at 20 weeks out it is 7, and at 4 weeks
  // out it is 7 + 16 × 7 = 119.
  EXPECT_EQ(suckling.NGESTDAYS, 7);
  DAIRY_SEWE_SYSTEM before(ewe_before_lambing());
  EXPECT_EQ(before.NGESTDAYS, 119);
  EXPECT_NEAR(before.NUFLPREG, 0.2895, 1e-9);
  EXPECT_NEAR(before.NUFLREQ, 1.268, 5e-4);
  EweInputs walking = ewe_before_lambing();
  walking.distance = "More", walking.vertical_km = 0.3, walking.horizontal_km = 5;
  EXPECT_NEAR(DAIRY_SEWE_SYSTEM(walking).NUFLACTIV, 0.2031, 5e-5);
  walking.vertical_km = 0;
  // Without vertical distance the walk adds nothing, even with 5 km horizontal.
  EXPECT_EQ(DAIRY_SEWE_SYSTEM(walking).NUFLACTIV, 0);
  // Distances typed before another class was chosen count for nothing.
  walking.vertical_km = 0.3, walking.distance = "Inside";
  EXPECT_EQ(DAIRY_SEWE_SYSTEM(walking).NUFLACTIV, 0);
}

// Weeks before lambing, whether that counts as late pregnancy, and whether the growth terms apply.
struct EweWeeks {
  const char* name;
  double weeks;
  bool late;
  bool gain_terms;
};

class InraEweStages : public ::testing::TestWithParam<EweWeeks> {};

TEST_P(InraEweStages, WeeksBeforeLambingDecideThePregnancyAndGainTerms) {
  const EweWeeks& c = GetParam();
  EweInputs in = ewe_before_lambing();
  // A gain of 100 is set so the growth terms have something to show when they apply.
  in.weeks_to_lambing = c.weeks, in.gain = 100;
  const DAIRY_SEWE_SYSTEM ewe(in);
  EXPECT_EQ(ewe.late_pregnancy(), c.late);
  EXPECT_EQ(ewe.NUFLPREG != 0, c.late);
  EXPECT_EQ(ewe.NPDIPREG != 0, c.late);
  // Vitamin A is 333 per kg of the 70 kg ewe, plus 152 per kg in late pregnancy: 70 × 485 = 33950
  // at six weeks.
  EXPECT_EQ(ewe.NVITAREQ, 70 * (333 + (c.late ? 152 : 0)));
  EXPECT_EQ(ewe.NUFLGROWTH != 0, c.gain_terms);
  EXPECT_EQ(ewe.NPDIGROWTH != 0, c.gain_terms);
}

// Only 6 weeks counts as late pregnancy. At 6.5 the pregnancy terms are gone but the growth terms
// are still off; 0 and 20 take the growth terms.
INSTANTIATE_TEST_SUITE_P(Weeks, InraEweStages,
                         ::testing::Values(EweWeeks{"NotPregnant", 0, false, true},
                                           EweWeeks{"Six", 6, true, false},
                                           EweWeeks{"SixAndAHalf", 6.5, false, false},
                                           EweWeeks{"Twenty", 20, false, true}),
                         zelk::test::RowName());

TEST(InraEwe, SucklingMilkFollowsTheLitterForFourteenWeeks) {
  EweInputs in = suckling_ewe();
  in.litter_gain = 0.2, in.milk_yield = 1.0;
  in.lactation_days = 98;
  // The litter formula at 0.2 kg litter gain and day 98.
  const double litter = ((-3.22 * 0.2 * 98 - 0.018 * 98 + 420 * 0.2 + 4.64) * 0.58) / 0.58;
  EXPECT_NEAR(DAIRY_SEWE_SYSTEM(in).NPDIMILK, litter, 1e-9);
  in.lactation_days = 99;
  // From day 99 the need follows the milk yield: 1.0 kg × 62 / 0.58.
  EXPECT_NEAR(DAIRY_SEWE_SYSTEM(in).NPDIMILK, 1.0 * 62 / 0.58, 1e-9);
}

TEST(InraEwe, RowsAndDescription) {
  DAIRY_SEWE_SYSTEM ewe(suckling_ewe());
  ewe.NREQ_SEWE();
  EXPECT_EQ(keys_of(ewe.ABMREQM), (std::vector<std::string>{"DMI", "DM", "UEL", "UFL", "PDI", "RPB", "CA", "CAABS",
                                                            "P", "PABS", "NA", "CL", "K", "S", "MG", "VITA",
                                                            "VITD", "VITE", "EB", "DCAD"}));
  // Rows round differently before the three-decimal print. UEL 1.815 and UFL 2.322 keep two
  // decimals, calcium 20.53 keeps one, and magnesium 3.14 keeps none.
  EXPECT_EQ(cell_of(ewe.ABMREQM, "UEL", 4), "      1.820");
  EXPECT_EQ(cell_of(ewe.ABMREQM, "UFL", 3), "      2.320");
  EXPECT_EQ(cell_of(ewe.ABMREQM, "CA", 3), "     20.500");
  EXPECT_EQ(cell_of(ewe.ABMREQM, "MG", 3), "      3.000");
  EXPECT_EQ(cell_of(ewe.ABMREQM, "EB", 1), "meQ/Day    ");
  // All three value columns are 11 wide here, including the capacity.
  for (const CellRow& row : ewe.ABMREQM) {
    for (std::size_t c = 2; c < 5; ++c) EXPECT_EQ(row[c].size(), 11u) << row[0];
  }
  EXPECT_EQ(ewe.AANIDESC.size(), 8u);
  EXPECT_EQ(ewe.AANIDESC[1], "LIVE WEIGHT (Kg): 70.00");
  // Description lines carry their own decimals: weight shows two places, gain three.
  EXPECT_EQ(ewe.AANIDESC[2], "LIVE WEIGHT GAIN (g/Day): 0.000");
  EXPECT_EQ(ewe.AANIDESC[4], "BODY CONDITION SCORE (1-5) : 2.500");
}

// ---- Dairy goat ----------------------------------------------------------------------------------

TEST(InraDairyGoat, WorkedGoats) {
  DAIRY_GOAT lactating(lactating_goat());
  // For this goat the intake is matched exactly, to 1e-9.
  EXPECT_NEAR(lactating.NDMI, 2.172, 1e-9);
  EXPECT_NEAR(lactating.NUFLREQ, 2.136, 5e-4);
  EXPECT_NEAR(lactating.NSTDMILK, 3.187, 5e-4);
  EXPECT_NEAR(lactating.NINTAKECAP, 2.115, 5e-4);
  EXPECT_NEAR(lactating.NPDIREQ, 274.19, 5e-3);
  DAIRY_GOAT dry(dry_saanen());
  // With 120 days of gestation the dry Saanen is 4 weeks from kidding.
  EXPECT_DOUBLE_EQ(dry.NWEEKSTOKID, 4.0);
  EXPECT_NEAR(dry.NUFLPREG, 0.468, 5e-4);
  EXPECT_NEAR(dry.NUFLREQ, 1.500, 5e-4);
  EXPECT_NEAR(dry.NINTAKECAP, 1.936, 5e-4);
  DairyGoatInputs open;
  open.age_months = 24, open.live_weight = 55;
  // An open, dry adult goat at 55 kg.
  EXPECT_NEAR(DAIRY_GOAT(open).NUFLREQ, 0.983, 5e-4);
  // The age curve rises from 0.43 UFL at birth towards 1.02.
  open.age_months = 0;
  EXPECT_NEAR(DAIRY_GOAT(open).NUFLREQ, 1.02 - 0.594, 1e-12);
  // Standard milk equals the milk at fat 35 and protein 31.
  DairyGoatInputs plain = lactating_goat();
  plain.milk_fat = 35, plain.milk_protein = 31;
  EXPECT_NEAR(DAIRY_GOAT(plain).NSTDMILK, plain.milk_yield, 1e-12);
}

TEST(InraDairyGoat, GestationLitterAndWeekEdges) {
  DairyGoatInputs in;
  in.age_months = 36, in.live_weight = 60, in.pregnancies = 1, in.kids = 1, in.lactation_week = 6;
  in.gestation_days = 89;
  // 89 gestation days still gives no pregnancy energy.
  EXPECT_EQ(DAIRY_GOAT(in).NUFLPREG, 0);
  in.gestation_days = 90;
  const DAIRY_GOAT ninety(in);
  EXPECT_GT(ninety.NUFLPREG, 0);
  EXPECT_NEAR(ninety.NINTAKECAP, 1.3, 1e-12);  // no gestation factor at 90 days
  // The kids chosen reach the model: 0 kids count as three.
  in.gestation_days = 120, in.kids = 0;
  const double none = DAIRY_GOAT(in).NUFLPREG;
  in.kids = 3;
  EXPECT_DOUBLE_EQ(DAIRY_GOAT(in).NUFLPREG, none);
  in.kids = 2;
  // The need for 2 kids is 3/4.1 of the need for 3, so the two-kid value times 4.1/3 gives it
  // back.
  EXPECT_NEAR(DAIRY_GOAT(in).NUFLPREG * 4.1 / 3.0, none, 1e-12);
  DairyGoatInputs weeks = lactating_goat();
  weeks.lactation_week = 2.5;
  // In week 2.5 the capacity is 0.08 × 60^0.75, and by week 5.5 it already equals the week-10
  // goat's.
  EXPECT_NEAR(DAIRY_GOAT(weeks).NINTAKECAP, 0.08 * std::pow(60, 0.75), 1e-12);
  weeks.lactation_week = 5.5;
  EXPECT_NEAR(DAIRY_GOAT(weeks).NINTAKECAP, DAIRY_GOAT(lactating_goat()).NINTAKECAP, 1e-12);
}

TEST(InraDairyGoat, RowsAndDescription) {
  DAIRY_GOAT goat(lactating_goat());
  // NREQ_KECI fills the goat's rows and description lines.
  goat.NREQ_KECI();
  EXPECT_EQ(keys_of(goat.ABMREQM), (std::vector<std::string>{"DMI", "DM", "UEL", "UFL", "PDI", "RPB", "CA",
                                                             "CAABS", "P", "PABS", "NA", "K", "CL", "S", "MG",
                                                             "VITA", "VITD", "VITE", "DCAD"}));
  // 2.172 prints as 2.170 and 274.19 as 274.200, both rounded before the three-decimal print.
  EXPECT_EQ(cell_of(goat.ABMREQM, "DMI", 3), "      2.170");
  EXPECT_EQ(cell_of(goat.ABMREQM, "UEL", 4), "      2.110");
  EXPECT_EQ(cell_of(goat.ABMREQM, "PDI", 3), "    274.200");
  EXPECT_EQ(cell_of(goat.ABMREQM, "VITA", 3), "  30660.000");
  // The description lines are compared verbatim, including the milk yield's unit text.
  EXPECT_EQ(goat.AANIDESC, (std::vector<std::string>{"TYPE: LACTATING/SUCKLING GOAT", "LIVE WEIGHT (Kg): 60",
                                                     "MILK YIELD (lit/gün): 3.000", "MILK FAT TEST (g/Lit): 38.00",
                                                     "MILK PROTEIN (g/Lit): 34.00"}));
}

// ---- Young goat ----------------------------------------------------------------------------------

TEST(InraYoungGoat, WorkedKids) {
  // The Alpine kid's worked figures. Calcium and phosphorus are matched exactly.
  GOAT_GROW kid(example_kid());
  EXPECT_NEAR(kid.NUFLREQ, 0.599, 5e-4);
  EXPECT_NEAR(kid.NDMI, 0.615, 5e-4);
  EXPECT_NEAR(kid.NPDIREQ, 68.43, 5e-3);
  EXPECT_DOUBLE_EQ(kid.NCAREQ, 4.97);
  EXPECT_DOUBLE_EQ(kid.NPREQ, 2.88);
  EXPECT_NEAR(kid.NINTAKECAP, 0.757, 5e-4);
  GOAT_GROW saanen(example_kid("Saanen"));
  EXPECT_NEAR(saanen.NUFLREQ, 0.621, 5e-4);
  EXPECT_NEAR(saanen.NPDIREQ, 72.39, 5e-3);
  // The Saanen kid changes energy and protein but not absorbed calcium.
  EXPECT_DOUBLE_EQ(saanen.NCAABS, kid.NCAABS);
  YoungGoatInputs newborn = example_kid();
  newborn.age_months = 0;
  const GOAT_GROW born(newborn);
  // At age 0 the growth energy is 0.506/1.76, and the growth PDI is 60 at an efficiency that
  // leaves 30.
  EXPECT_NEAR(born.NUFLGROWTH, 0.506 / 1.76, 1e-12);
  EXPECT_NEAR(born.NPDIGROWTH * born.NPDIEFF, 30, 1e-12);
  EXPECT_NEAR(born.NPDIGROWTH, 60, 1e-12);
  YoungGoatInputs female = example_kid();
  female.gender = "Female";
  // For this kid, choosing Female leaves the protein need unchanged.
  EXPECT_EQ(GOAT_GROW(female).NPDIREQ, kid.NPDIREQ);
}

TEST(InraYoungGoat, RowsAndDescription) {
  YoungGoatInputs in = example_kid();
  // The weight is printed rounded to whole kilograms, so 20.6 appears as 21.
  in.live_weight = 20.6;
  GOAT_GROW kid(in);
  kid.NREQ_GROWG();
  EXPECT_EQ(keys_of(kid.ABMREQM),
            (std::vector<std::string>{"DMI", "DM", "UEL", "UFL", "PDI", "RPB", "CAABS", "PABS", "EB", "DCAD"}));
  // The DMI row carries a fixed intake, so its fixed cell is not blank.
  EXPECT_NE(cell_of(kid.ABMREQM, "DMI", 2), std::string(11, ' '));  // fixed
  EXPECT_EQ(kid.AANIDESC, (std::vector<std::string>{"TYPE: YOUNG/GROWING GOAT", "REFERENCE BREED: Alpine",
                                                    "GENDER: Male", "LIVE WEIGHT (Kg): 21",
                                                    "WEIGHT GAIN (Kg/Day): 0.150"}));
}

// ---- Reports -------------------------------------------------------------------------------------

struct ReportCase {
  // Same as the cattle report case but without figure fragments.
  const char* name;
  std::function<std::string()> text;
  const char* golden;
  std::size_t lines;
};

class InraSmallRuminantReports : public ::testing::TestWithParam<ReportCase> {};

TEST_P(InraSmallRuminantReports, MatchGolden) {
  const ReportCase& c = GetParam();
  const std::string text = c.text();
  zelk::test::expect_report(text, c.golden, c.lines);
  // Besides the golden text and line count, the last line must be "<>" centred in 100 columns.
  EXPECT_EQ(zelk::test::report_lines(text).back(), problem_text::centre("<>", 100));
}

// Called inside each builder so every report carries the fixed clock.
const auto kNow = zelk::test::fixed_report_clock;

INSTANTIATE_TEST_SUITE_P(
    Models, InraSmallRuminantReports,
    ::testing::Values(
        ReportCase{"lamb", [] { return INRA_LAMB_REQ(LambInputs{40, 400}).OUTPUT(kNow()); }, "inra_lamb.txt", 20},
        ReportCase{"ewe_suckling", [] { return DAIRY_SEWE_SYSTEM(suckling_ewe()).OUTPUT(kNow()); },
                   "inra_ewe_suckling.txt", 35},
        ReportCase{"ewe_milked",
                   [] {
                     EweInputs in = suckling_ewe();
                     // The suckling ewe weaned and milked at day 120. Her 2.0 kg of milk stays
                     // from suckling_ewe.
                     in.weaned = true, in.lactation_days = 120, in.weeks_to_lambing = 99, in.gain = 100;
                     return DAIRY_SEWE_SYSTEM(in).OUTPUT(kNow());
                   },
                   "inra_ewe_milked.txt", 35},
        ReportCase{"goat_lactating", [] { return DAIRY_GOAT(lactating_goat()).OUTPUT(kNow()); },
                   "inra_goat_lactating.txt", 34},
        ReportCase{"goat_dry", [] { return DAIRY_GOAT(dry_saanen()).OUTPUT(kNow()); }, "inra_goat_dry.txt", 34},
        ReportCase{"young_goat", [] { return GOAT_GROW(example_kid()).OUTPUT(kNow()); }, "inra_young_goat.txt",
                   23}),
    zelk::test::RowName());

}  // namespace
}  // namespace zelk::inra
