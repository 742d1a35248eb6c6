// The NRC 2001 dairy model against the published worked figures, step by step.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "models/nrc/nrc2001_model.h"
#include "support/row_name.h"
#include <cmath>

namespace zelk::nrc {
namespace {

// Holstein cow in her third lactation at 100 days in milk. dry_cow and heifer copy it and change
// only a few fields, so editing it shifts those scenarios as well.
Nrc2001Inputs lactating_cow() {
  Nrc2001Inputs in;
  in.animal_type = kLactatingCowText;
  in.NAGE = 60, in.NBW = 650, in.NDAYSPREG = 0, in.NBCS = 3, in.NAFC = 24, in.NCI = 13;
  in.NDIM = 100, in.NLACTNO = 3;
  in.CBREED = "Holstein", in.NMW = 680, in.NCBW = 43;
  in.NMILK = 30, in.NMILKFAT = 3.5, in.NMILKPROT = 3.2, in.LTRUEPROT = true, in.NLACTOSE = 4.8;
  in.NTEMP = 20, in.NPREVTEMP = 20, in.NWIND = 0, in.CCOAT = "Clean/Dry", in.CHEATSTRESS = "None";
  in.NHAIRDEPTH = 0.5, in.night_cooling = "Yes", in.NFORNDF = 19, in.NDIETEE = 3, in.NDIETTDN = 68;
  return in;
}

// Only the type and the days pregnant change. The milk, breed and climate fields of the lactating
// cow stay set.
Nrc2001Inputs dry_cow() {
  Nrc2001Inputs in = lactating_cow();
  in.animal_type = kDryCowText;
  in.NDAYSPREG = 250;
  return in;
}

// A 12-month, 300 kg open heifer with LADGMODEL on and dietary TDN lowered from 68 to 65.
Nrc2001Inputs heifer() {
  Nrc2001Inputs in = lactating_cow();
  in.animal_type = kBreedingHeiferText;
  in.NAGE = 12, in.NBW = 300, in.NDAYSPREG = 0, in.LADGMODEL = true;
  in.NDIETTDN = 65;
  return in;
}

// Starts from default inputs, so only the four calf fields carry values into the model.
Nrc2001Inputs calf(double weight, double temp, double gain, const char* feed) {
  Nrc2001Inputs in;
  in.animal_type = kCalfText;
  in.NCALFLW = weight, in.NCALFTEMP = temp, in.NADGWANT = gain, in.CCALFFEED = feed;
  return in;
}

// A model with only the members a step reads set by `setup`; the step runs inside `value`.
struct Figure {
  // Text passed as the fourth member's sibling to the name generator of the instantiated suite.
  const char* name;
  // Builds a fresh model on each call and returns the single member under test.
  std::function<double()> value;
  double expected;
  // A tolerance of 0 makes EXPECT_NEAR demand an exact match, as for capped days and table values.
  double tolerance;
};

// Sets only the members the intake step reads and calls that step alone, skipping the constructor.
// The figures read NDMIHEIF and NNEGINTAKE.
NRDAIRYCATLE01 heifer_intake() {
  NRDAIRYCATLE01 m;
  m.CANIMTYPE = kReplacementHeifer, m.NAGE = 14, m.NBW = 350, m.NTDNFRAC = 0.65, m.NTEMP = 20;
  m.CCOAT = "Clean/Dry", m.LNIGHTCOOL = 1;
  m.DRYMATTERINTAKECOMPUTATIONS();
  return m;
}

// NSBW is set here as 0.96 of body weight because the constructor does not run. Grazing is always
// on and the body condition score is fixed at 3.
double activity(const char* type, double bw, const char* topography, double distance, unsigned trips) {
  NRDAIRYCATLE01 m;
  m.CANIMTYPE = type, m.NBW = bw, m.NSBW = 0.96 * bw, m.LGRAZING = true, m.CTOPOGRAPHY = topography;
  m.NDISTANCE = distance, m.NTRIPS = trips, m.NBCS = 3;
  m.MAINTENANCECOMPUTATIONS();
  return m.NNEMACT;
}

// The target-weight step runs before the growth step on the same object. The figures read members
// after both have run.
NRDAIRYCATLE01 growing_heifer(bool model_gain) {
  NRDAIRYCATLE01 m;
  m.CANIMTYPE = kReplacementHeifer, m.NAGE = 12, m.NBW = 300, m.NAFC = 24, m.NCI = 13, m.NMW = 680;
  m.LADGMODEL = model_gain;
  m.TARGETWEIGHTSCOMPUTATIONS();
  m.GROWTHCOMPUTATIONS();
  return m;
}

// Only days pregnant and calf birth weight are set. At day 300 the step itself lowers NDAYSPREG to
// 279, as PregnancyDaysCapped checks.
NRDAIRYCATLE01 pregnant(int days) {
  NRDAIRYCATLE01 m;
  m.NDAYSPREG = days, m.NCBW = 40;
  m.PREGNANCYCOMPUTATIONS();
  return m;
}

// 30 kg of milk at 3.5% fat and 3.2% protein. On the crude-protein basis the expected lactation MP
// is 0.93 times the true-protein figure.
NRDAIRYCATLE01 milk(bool true_protein, double lactose) {
  NRDAIRYCATLE01 m;
  m.NMILK = 30, m.NMILKFAT = 3.5, m.NMILKPROT = 3.2, m.LTRUEPROT = true_protein, m.NLACTOSE = lactose;
  m.LACTATIONCOMPUTATIONS();
  return m;
}

// Totals inputs are given directly, so PROTEIN_REQUIRS is checked without the intake or MP steps
// in front of it.
NRDAIRYCATLE01 protein_totals() {
  NRDAIRYCATLE01 m;
  m.NTDNINTAKE = 14, m.NMCP = 1820, m.NMPMAINT = 2032.8358, m.NMPENDO = 100;
  m.PROTEIN_REQUIRS();
  return m;
}

NRDAIRYCATLE01 fibre(double forage_ndf, double milk_yield, double dmi) {
  NRDAIRYCATLE01 m;
  // Positive milk yield picks the lactating cow and zero the dry cow. For example, fibre(17, 0,
  // 10) yields a dry cow.
  m.CANIMTYPE = milk_yield > 0 ? kLactatingCowText : kDryCowText;
  m.NMILK = milk_yield, m.NDMI = dmi, m.NFORNDF = forage_ndf;
  m.NDF_ADF_NFC_REG();
  return m;
}

// Fixes breed, age, calving interval, lactation number and intake at 20 kg. The caller varies
// type, weight, stage, milk and grazing; grazing only changes the vitamin E figures.
NRDAIRYCATLE01 minerals(const char* type, double bw, int dim, double milk_yield, int days_pregnant,
                        bool grazing = false) {
  NRDAIRYCATLE01 m;
  m.CANIMTYPE = type, m.NBW = bw, m.NDIM = dim, m.NMILK = milk_yield, m.NDAYSPREG = days_pregnant;
  m.CBREED = "Holstein", m.NAGE = 60, m.NAFC = 24, m.NCI = 13, m.NLACTNO = 3, m.LGRAZING = grazing;
  m.NTEMP = 20, m.NDMICALC = 20;
  m.MINERALCOMPUTATIONS();
  return m;
}

// Growth column 10 of calcium and phosphorus for a 15-month heifer, with NSWG set to 0.8 × 0.96.
NRDAIRYCATLE01 growing_minerals() {
  NRDAIRYCATLE01 m;
  m.CANIMTYPE = kReplacementHeifer, m.NBW = 450, m.NMW = 680, m.NSWG = 0.8 * 0.96, m.NAGE = 15, m.NAFC = 24;
  m.MINERALCOMPUTATIONS();
  return m;
}

// A 600 kg dry cow at a chosen temperature. Column 5 is zero at 24 degrees and nonzero from 25.
NRDAIRYCATLE01 sweating(double temp) {
  NRDAIRYCATLE01 m;
  m.CANIMTYPE = kDryCowText, m.NBW = 600, m.NTEMP = temp;
  m.MINERALCOMPUTATIONS();
  return m;
}

// Copper column 8 by stage: day 99 gives 0.5, day 100 gives 1.5 and day 225 gives 2.
NRDAIRYCATLE01 copper(int days) {
  NRDAIRYCATLE01 m;
  m.CANIMTYPE = kDryCowText, m.NBW = 600, m.NDAYSPREG = days;
  m.MINERALCOMPUTATIONS();
  return m;
}

NRDAIRYCATLE01 reserves(int score) {
  NRDAIRYCATLE01 m;
  // A 1–5 score maps to the 9-point scale by 2s − 1: 3 → 5, 1 → 1, 5 → 9. NSBW is 0.96 × 625 =
  // 600. The ends give zero loss at score 1 and zero gain at score 5.
  m.NSBW = 0.96 * 625, m.NBCS9 = 2 * score - 1;
  m.RESERVESCOMPUTATIONS();
  return m;
}

// The constructor runs every step from the inputs, unlike the helpers above that call one step
// each.
NRDAIRYCATLE01 run(const Nrc2001Inputs& in) { return NRDAIRYCATLE01(in); }

// Returns NDMITEMPF, with night cooling passed as an int flag.
double intake_temperature_factor(double temp, int night_cool) {
  NRDAIRYCATLE01 m;
  m.CANIMTYPE = kReplacementHeifer, m.NTEMP = temp, m.LNIGHTCOOL = night_cool, m.NBW = 300;
  m.DRYMATTERINTAKECOMPUTATIONS();
  return m.NDMITEMPF;
}

// A 45 kg weaned calf gaining 400 g. Only the temperature varies: 15 gives 0.13 and −30 gives
// 1.34.
double calf_cold(double temp) { return run(calf(45, temp, 400, "Weaned")).NCALFCOLDF; }

// These feed texts are compared against the model's own choices, so they must match exactly.
constexpr const char* kBreedingMilk = "Breeding-Milk/Substitute feed";
constexpr const char* kFatteningMilk = "Fattening-Milk/Substitute feed";
constexpr const char* kMilkStarter = "Milk/Substitute + Starter (%60-40)";

const Figure kFigures[] = {
    {"TdnNema", [] { NRDAIRYCATLE01 m; m.NTDNFRAC = 0.65; return m.NEMA_CALC(); }, 1.4736600, 1e-7},
    {"TdnNega", [] { NRDAIRYCATLE01 m; m.NTDNFRAC = 0.65; return m.NEGA_CALC(); }, 0.8844127, 1e-7},
    {"NemaTotal", [] { NRDAIRYCATLE01 m; m.NDMI = 10; return m.NEMA_TOTCALC(2.5); }, 16.065625, 1e-9},
    {"HeiferIntake", [] { return heifer_intake().NDMIHEIF; }, 9.37517, 1e-5},
    {"HeiferNegIntake", [] { return heifer_intake().NNEGINTAKE; }, 8.29152, 1e-5},
    {"LactatingIntake",
     [] { NRDAIRYCATLE01 m; m.CANIMTYPE = kLactatingCowText, m.NBW = 650, m.NDIM = 100, m.NFCM = 27.75;
          // NFCM is set to 27.75, the value FatCorrectedMilk expects from milk(), so the intake
          // step is fed that output.
          m.DRYMATTERINTAKECOMPUTATIONS(); return m.NDMI; }, 21.7351, 1e-4},
    {"DryCowIntake",
     [] { NRDAIRYCATLE01 m; m.CANIMTYPE = kDryCowText, m.NBW = 650, m.NDAYSPREG = 250;
          m.DRYMATTERINTAKECOMPUTATIONS(); return m.NDMI; }, 12.76488, 1e-5},
    {"IntakeAtMinus15", [] { return intake_temperature_factor(-15, 1); }, 1.07, 1e-12},
    {"IntakeAt25", [] { return intake_temperature_factor(25, 1); }, 0.9, 1e-12},
    {"IntakeAt35HotNights", [] { return intake_temperature_factor(35, 0); }, 0.65, 1e-12},
    {"CowGrazingFlat", [] { return activity(kLactatingCowText, 600, "Flat Terrain", 1000, 4); }, 1.8, 1e-9},
    {"CowGrazingHilly", [] { return activity(kLactatingCowText, 600, "Hilly", 1000, 4); }, 5.4, 1e-9},
    {"HeiferGrazingFlat", [] { return activity(kReplacementHeifer, 400, "Flat Terrain", 5000, 2); }, 1.0, 1e-9},
    {"HeiferGrazingHilly", [] { return activity(kReplacementHeifer, 400, "Hilly", 5000, 2); }, 3.4, 1e-9},
    {"DryCowWalksItsDistanceOnce", [] { return activity(kDryCowText, 600, "Flat Terrain", 2000, 0); },
     0.54 + 0.72, 1e-9},
    {"GainToBreeding", [] { return growing_heifer(true).NADGBRED; }, 0.8726415, 1e-7},
    {"GainToFirstCalving", [] { return growing_heifer(true).NADG1C; }, 0.7061404, 1e-7},
    {"GrowthMp", [] { return growing_heifer(true).NMPGROWTH; }, 253.12006, 1e-5},
    {"GrowthRetainedEnergy", [] { return growing_heifer(true).NRE; }, 2.5259397, 1e-7},
    {"PregnancyMp", [] { return pregnant(250).NMPPREG; }, 278.24916, 1e-5},
    {"PregnancyMe", [] { return pregnant(250).NMEPREG; }, 4.8241270, 1e-7},
    {"PregnancyCappedAt279", [] { return pregnant(300).NMEPREG; }, 5.4096508, 1e-7},
    {"PregnancyDaysCapped", [] { return double(pregnant(300).NDAYSPREG); }, 279, 0},
    {"MilkEnergyTrueProtein", [] { return milk(true, 4.8).NNELPERKG; }, 0.7029651, 1e-7},
    {"MilkEnergyCrudeProtein", [] { return milk(false, 4.8).NNELPERKG; }, 0.68979, 1e-5},
    {"MilkEnergyWithoutLactose", [] { return milk(true, 0).NNELPERKG; }, 0.7053651, 1e-7},
    {"MilkMpTrueProtein", [] { return milk(true, 4.8).NMPLACT; }, 1432.8358, 1e-4},
    {"MilkMpCrudeProtein", [] { return milk(false, 4.8).NMPLACT; }, 1432.8358 * 0.93, 1e-4},
    {"FatCorrectedMilk", [] { return milk(true, 4.8).NFCM; }, 27.75, 1e-9},
    {"RupRequirement", [] { return protein_totals().NRUPREQ; }, 960.05595, 1e-5},
    {"CpRequirement", [] { return protein_totals().NCPREQ; }, 3101.21595, 1e-5},
    {"MicrobialMp", [] { return protein_totals().NMPBACT; }, 1164.79104, 1e-5},
    {"FibreNdf", [] { return fibre(19, 30, 20).NNDFKG; }, 5.0, 1e-9},
    {"FibreAdf", [] { return fibre(19, 30, 20).NADFKG; }, 3.4, 1e-9},
    {"FibreNfcMax", [] { return fibre(19, 30, 20).NNFCMAXKG; }, 8.8, 1e-9},
    {"FibreNfcMin", [] { return fibre(19, 30, 20).NNFCMINKG; }, 7.6, 1e-9},
    {"FibreEeMin", [] { return fibre(19, 30, 20).NEEMINGD; }, 400, 1e-9},
    {"FibreEeMax", [] { return fibre(19, 30, 20).NEEMAXGD; }, 1000, 1e-9},
    {"FibreBandAboveTable", [] { return fibre(16, 30, 20).NMAXNFC; }, 40, 0},
    {"FibreDryCowNfcMax", [] { return fibre(17, 0, 10).NNFCMAXKG; }, 4.0, 1e-9},
    {"MilkBandEdge25", [] { return fibre(19, 25, 20).NEEMAXGD; }, 800, 1e-9},
    {"CalciumLactatingCow", [] { return minerals(kLactatingCowText, 600, 100, 30, 0).mineral(1).total(); }, 55.68,
     1e-9},
    {"CalciumPregnancyDay191", [] { return minerals(kDryCowText, 600, 0, 0, 191).mineral(1).col(8); }, 2.3378, 1e-4},
    {"CalciumPregnancyDay190", [] { return minerals(kDryCowText, 600, 0, 0, 190).mineral(1).col(8); }, 0, 0},
    {"PhosphorusPregnancyDay190", [] { return minerals(kDryCowText, 600, 0, 0, 190).mineral(2).col(8); }, 1.7623,
     1e-4},
    {"PhosphorusPregnancyDay250", [] { return minerals(kDryCowText, 600, 0, 0, 250).mineral(2).col(8); }, 4.4769,
     1e-4},
    {"CalciumGrowth", [] { return growing_minerals().mineral(1).col(10); }, 8.6117, 1e-4},
    {"PhosphorusGrowth", [] { return growing_minerals().mineral(2).col(10); }, 5.0206, 1e-4},
    {"VitaminEGrazingCow", [] { return minerals(kLactatingCowText, 600, 100, 30, 0, true).mineral(18).total(); },
     156, 1e-9},
    {"VitaminEHousedCow", [] { return minerals(kLactatingCowText, 600, 100, 30, 0).mineral(18).total(); }, 480,
     1e-9},
    {"VitaminEHousedDryCow", [] { return minerals(kDryCowText, 600, 0, 0, 0).mineral(18).total(); }, 960, 1e-9},
    {"SweatBelow25", [] { return sweating(24).mineral(5).col(5); }, 0, 0},
    {"SweatAt25", [] { return sweating(25).mineral(5).col(5); }, 0.04 * 6, 1e-12},
    {"SweatAt30", [] { return sweating(30).mineral(6).col(5); }, 0.5 * 6, 1e-12},
    {"CopperDay99", [] { return copper(99).mineral(9).col(8); }, 0.5, 0},
    {"CopperDay100", [] { return copper(100).mineral(9).col(8); }, 1.5, 0},
    {"CopperDay225", [] { return copper(225).mineral(9).col(8); }, 2, 0},
    {"CalfBreedingMilkCp", [] { return run(calf(45, 20, 400, kBreedingMilk)).NCALFCPREQ; }, 131.8564, 1e-4},
    {"CalfBreedingMilkDe", [] { return run(calf(45, 20, 400, kBreedingMilk)).NCALFDEREQ; }, 2.8816, 1e-4},
    {"CalfFatteningMilkDe", [] { return run(calf(45, 20, 400, kFatteningMilk)).NCALFDEREQ; }, 2.9745, 1e-4},
    {"CalfFatteningMilkDmi", [] { return run(calf(45, 20, 400, kFatteningMilk)).NDMI; }, 0.5824, 1e-4},
    {"CalfStarterNem", [] { return run(calf(60, -12, 500, kMilkStarter)).NCALFNEMREQ; }, 3.4485, 1e-4},
    {"CalfStarterMe", [] { return run(calf(60, -12, 500, kMilkStarter)).NCALFMEREQ; }, 5.7562, 1e-4},
    {"CalfStarterCp", [] { return run(calf(60, -12, 500, kMilkStarter)).NCALFCPREQ; }, 178.6812, 1e-4},
    {"CalfStarterIntake", [] { return run(calf(60, -12, 500, kMilkStarter)).NCALFSTARTDMI; }, 0.4847, 1e-4},
    {"CalfWeanedNeg", [] { return run(calf(85, 5, 700, "Weaned")).NCALFNEGREQ; }, 1.7415, 1e-4},
    {"CalfWeanedDe", [] { return run(calf(85, 5, 700, "Weaned")).NCALFDEREQ; }, 7.9200, 1e-4},
    {"CalfWeanedDmi", [] { return run(calf(85, 5, 700, "Weaned")).NDMI; }, 2.5164, 1e-4},
    {"CalfWeanedCp", [] { return run(calf(85, 5, 700, "Weaned")).NCALFCPREQ; }, 287.0314, 1e-4},
    // Endogenous urinary N of a 50 kg calf is 0.2 x 50^0.75 = 3.76 g/day; its CP by the published chain.
    {"CalfUrinaryNitrogen50kg", [] { return run(calf(50, 20, 400, kBreedingMilk)).NCALFCPREQ; }, 134.3790, 1e-4},
    {"CalfColdAt15", [] { return calf_cold(15); }, 0.13, 0},
    {"CalfColdAtMinus30", [] { return calf_cold(-30); }, 1.34, 0},
    {"ReservesEmptyWeight", [] { return reserves(3).NEBW5; }, 510.6, 1e-9},
    {"ReservesLoss", [] { return reserves(3).NNELFROMLOSS; }, 384.12228, 1e-5},
    {"ReservesGain", [] { return reserves(3).NNELFORGAIN; }, 478.43876, 1e-5},
    {"ReservesLowestScoreLoss", [] { return reserves(1).NNELFROMLOSS; }, 0, 1e-9},
    {"ReservesHighestScoreGain", [] { return reserves(5).NNELFORGAIN; }, 0, 1e-9},
    // A dry cow's faecal phosphorus is 0.8 g/kg DMI, as a heifer's: 730 kg, 250 days pregnant.
    {"DryCowAbsorbablePhosphorus", [] { Nrc2001Inputs in = dry_cow(); in.NBW = 730;
          // Runs the whole model. The tolerance is 0.005 because the expected value has two
          // decimals.
          return run(in).mineral(2).total(); }, 17.41, 0.005},
    {"JerseyBothBoxes",
     [] { Nrc2001Inputs in = dry_cow(); in.CBREED = "Jersey", in.LMWFROMBREED = true, in.LCBWFROMMW = true;
          // Both flags on: mature weight is taken from the breed and calf birth weight from that
          // mature weight. The figure is NCBW.
          return run(in).NCBW; }, 28.4885, 1e-9},
};

class Nrc2001Figures : public ::testing::TestWithParam<Figure> {};

// Each row's value() builds its own model, so no state carries between rows.
TEST_P(Nrc2001Figures, MatchesWorkedFigure) {
  EXPECT_NEAR(GetParam().value(), GetParam().expected, GetParam().tolerance);
}

INSTANTIATE_TEST_SUITE_P(Worked, Nrc2001Figures, ::testing::ValuesIn(kFigures),
                         test::RowName());

// Cold stress: the insulation of tissue and coat sets the lower critical temperature, and below it the
// heat to make up comes on top of maintenance, each step as the published equations have it.
TEST(Nrc2001Model, ColdStressAddsTheHeatBelowTheLowerCriticalTemperature) {
  Nrc2001Inputs in = heifer();
  // A heifer at −20 degrees, after a previous day at −20, with wind 10, a wet coat and hair depth
  // 1.
  in.NTEMP = -20, in.NPREVTEMP = -20, in.NWIND = 10, in.CCOAT = "Wet/Matted", in.NHAIRDEPTH = 1;
  const NRDAIRYCATLE01 m(in);
  // (7.36 − 0.296·10 + 2.55·1) = 6.95, and × 0.5 × 0.8 gives 2.78 of external insulation added to
  // tissue insulation.
  const double external = (7.36 - 0.296 * 10 + 2.55 * 1) * 0.5 * 0.8;
  EXPECT_NEAR(m.NINSUL, m.NTI + external, 1e-9);
  EXPECT_NEAR(m.NLCT, 39 - m.NINSUL * m.NHE * 0.85, 1e-9);
  // The lower critical temperature must lie above −20, or there would be no heat gap to check.
  ASSERT_GT(m.NLCT, -20);
  // Surface area times the gap (LCT − (−20)) divided by total insulation.
  const double heat = m.NSA * (m.NLCT + 20) / m.NINSUL;
  EXPECT_NEAR(m.NMECS, heat, 1e-9);
  // A positive ME intake is required, because the next line divides by ME per kg of intake.
  ASSERT_GT(m.NMEINTAKE, 0);
  // The extra ME heat is turned into NEm through NNEMA over the ME density NMEINTAKE / NDMICALC.
  EXPECT_NEAR(m.NNEMCS, m.NNEMA / (m.NMEINTAKE / m.NDMICALC) * heat, 1e-9);
  EXPECT_GT(m.NNEMCS, 0);
  EXPECT_NEAR(m.NNELMAINT, m.NNEMBASE + m.NNEMCS, 1e-9);
  // Above the lower critical temperature nothing is added.
  in.NTEMP = in.NPREVTEMP = 20, in.NWIND = 0, in.CCOAT = "Clean/Dry";
  const NRDAIRYCATLE01 warm(in);
  ASSERT_LT(warm.NLCT, 20);
  EXPECT_EQ(warm.NNEMCS, 0);
}

// Heat stress raises maintenance from 30 degrees on: 1.07 panting, 1.18 with the mouth open.
TEST(Nrc2001Model, HeatStressFactorFromThirtyDegrees) {
  struct Case {
    double temp;
    const char* stress;
    double factor;
  };
  // Below 30 degrees the factor stays 1 for any breathing. At 30 and above, Rapid/Shallow gives
  // 1.07 and Open Mouth 1.18, while None stays 1.
  for (const Case& c : {Case{29, "Open Mouth", 1.0}, Case{29.9, "Rapid/Shallow", 1.0}, Case{30, "Rapid/Shallow", 1.07},
                        Case{30, "Open Mouth", 1.18}, Case{35, "Open Mouth", 1.18}, Case{35, "None", 1.0}}) {
    Nrc2001Inputs in = lactating_cow();
    // Current and previous temperature are set together, so both days fall in the same band.
    in.NTEMP = in.NPREVTEMP = c.temp, in.CHEATSTRESS = c.stress;
    const NRDAIRYCATLE01 m(in);
    EXPECT_EQ(m.NHEATF, c.factor) << c.temp << " " << c.stress;
    // The factor multiplies base maintenance plus cold stress as one sum.
    EXPECT_NEAR(m.NNELMAINT, (m.NNEMBASE + m.NNEMCS) * c.factor, 1e-9) << c.temp << " " << c.stress;
  }
}

TEST(Nrc2001Model, CalfReadsOnlyCalfData) {
  Nrc2001Inputs in = lactating_cow();
  // A padded type text still maps to kYoungCalf, and the cow fields copied from lactating_cow must
  // read as zero.
  in.animal_type = " Calf/Veal ";
  in.NCALFLW = 45, in.NCALFTEMP = 20, in.NADGWANT = 400, in.CCALFFEED = kBreedingMilk;
  const NRDAIRYCATLE01 m(in);
  EXPECT_EQ(m.CANIMTYPE, kYoungCalf);
  EXPECT_EQ(m.NBW, 0);
  EXPECT_EQ(m.NMILK, 0);
  // Mineral 16 follows the calf's live weight: 0.11 × 45 = 4.95.
  EXPECT_NEAR(m.mineral(16).total(), 0.11 * 45, 1e-12);
}

TEST(Nrc2001Model, NotGrazingIgnoresDistanceAndTrips) {
  Nrc2001Inputs in = dry_cow();
  // Grazing off clears topography, distance and trips even though they were supplied, so activity
  // energy is zero.
  in.LGRAZING = false, in.CTOPOGRAPHY = "Hilly", in.NDISTANCE = 800, in.NTRIPS = 4;
  const NRDAIRYCATLE01 m(in);
  EXPECT_EQ(m.CTOPOGRAPHY, "");
  EXPECT_EQ(m.NDISTANCE, 0);
  EXPECT_EQ(m.NTRIPS, 0u);
  EXPECT_EQ(m.NNEMACT, 0);
}

TEST(Nrc2001Model, UnknownBreedGivesNoMatureWeightAndNoGrowth) {
  Nrc2001Inputs in = heifer();
  // Asking for a breed mature weight with an unknown breed leaves NMW at 0 and growth MP at 0. The
  // CP requirement must still come out as a finite number.
  in.CBREED = "Angus", in.LMWFROMBREED = true;
  const NRDAIRYCATLE01 m(in);
  EXPECT_EQ(m.NMW, 0);
  EXPECT_EQ(m.NMPGROWTH, 0);
  EXPECT_TRUE(std::isfinite(m.NCPREQ));
}

TEST(Nrc2001Model, MatureCowHasNoMineralGrowthTerms) {
  NRDAIRYCATLE01 m;
  m.CANIMTYPE = kLactatingCowText, m.NBW = 600, m.NMW = 680, m.NSWG = 0.3, m.NAFC = 24, m.NCI = 13;
  m.NAGE = 40, m.NLACTNO = 2;
  // A second-lactation cow gets no growth column. Rerunning the step on the same object after
  // switching to first lactation makes the term positive.
  m.MINERALCOMPUTATIONS();
  EXPECT_EQ(m.mineral(1).col(10), 0);
  m.NLACTNO = 1;
  m.MINERALCOMPUTATIONS();
  EXPECT_GT(m.mineral(1).col(10), 0);
}

}  // namespace
}  // namespace zelk::nrc
