// The NRC beef model against the published worked figures, step by step, at the places they are given;
// the band edges of its tables; and the guards that keep a zero gain from turning into NaN.
#include "models/nrc/beef_model.h"
#include "support/row_name.h"

#include <cmath>
#include <functional>
#include <string>

#include <gtest/gtest.h>

namespace zelk::nrc {
namespace {

// A 300 kg pure Angus steer of 10 months, condition score 5, 20 °C, no grazing, no additive, TDN 60 %.
BeefInputs steer() {
  BeefInputs in;
  in.NHAYTIP = kYoungFattening;
  in.age_months = 10, in.gender_item = 2, in.CCINSIYET = "Oxen";
  // The 1.2 kg/day gain and 600 kg adult weight are those of the growth example below. The shrunk
  // weight of 300 kg is 288, that is 300 × 0.96, as SteerShrunkWeight checks.
  in.NCANAG = 300, in.NKONSKOR = 5, in.NBSAGIR = 600, in.NICAARTISI = 1.2, in.fatness_item = 1;
  in.skin_item = 2, in.NRUZGHIZI = 0, in.NEFEKKILUZ = 0.6;
  return in;
}

// read only calls read_inputs: derived inputs such as NSBW are set, but no requirement step runs.
// computed builds through the constructor, whose intake and maintenance values the figures read.
NR_BEEF_CATLE read(const BeefInputs& in) {
  NR_BEEF_CATLE m;
  m.read_inputs(in);
  return m;
}

NR_BEEF_CATLE computed(const BeefInputs& in) { return NR_BEEF_CATLE(in); }

// breeds holds the cross system first. In the figures, 1 is a pure breed, 2 a two-breed cross and
// 3 a three-breed cross, and unused slots hold 0 or 1.
BeefInputs crossed(int system, int first, int second, int third) {
  BeefInputs in = steer();
  in.breeds = {system, first, second, third};
  return in;
}

constexpr int kAngus = 1, kHereford = 11, kHolstein = 12, kJersey = 13;

// A refused choice gives -1, which no expected figure matches, so a refusal fails instead of
// passing as zero.
double birth_weight(int system, int a, int b, int c) {
  BreedDefaults d{};
  return breed_defaults({system, a, b, c}, d) ? d.birth_weight : -1;
}
double peak_milk(int system, int a, int b, int c) {
  BreedDefaults d{};
  return breed_defaults({system, a, b, c}, d) ? d.peak_milk : -1;
}

// The growth example: 400 kg live (384 shrunk), gain 1.2 (1.152 shrunk), SRW 478, adult 600 (576 final).
NR_BEEF_CATLE growth_example() {
  BeefInputs in = steer();
  in.NCANAG = 400;
  NR_BEEF_CATLE m = read(in);
  // Only the growth step runs on the read inputs, so the figures below see its values untouched by
  // later steps.
  m.GROWTH_ENPRO_REQUIRS();
  return m;
}

NR_BEEF_CATLE pregnancy_example(unsigned days = 200) {
  NR_BEEF_CATLE m;
  // Only the day count and the calf birth weight are set, so PREGNANCY_REQUIRS works from these
  // two alone. ConceptusGrowthFactor divides the conceptus weight by 36 × 0.01828: 20.28 / 0.65808
  // ≈ 30.82.
  m.NGEBELIKSURESI = days, m.NBEKBUZDOGAG = 36;
  m.PREGNANCY_REQUIRS();
  return m;
}

NR_BEEF_CATLE lactation_example() {
  NR_BEEF_CATLE m;
  m.NHAYTIP = kMilkingCow, m.NYAS = 1800;  // five years: no age adjustment
  m.NPIKSUTVERIMI = 8, m.NPIKVERIMZAMANI = 8, m.NSUTVERIMSURESI = 60.0 / 7;
  m.NSUTYAGI = 4.01, m.NSUTSNF = 8.3, m.NSUTPPROTEINI = 3.4;
  m.LACTATION_REQUIRS();
  return m;
}

// The protein example, from the growth example's unrounded metabolisable protein for gain.
NR_BEEF_CATLE protein_example(double shrunk_weight = 384) {
  NR_BEEF_CATLE m;
  // NMPGROW is taken unrounded from the growth example, so the protein figures do not carry the
  // rounding of the published 313.91. At 384 and 400 kg, maintenance protein is 329.63 and 339.9,
  // which differ by (400/384)^0.75 ≈ 1.031.
  m.NHAYTIP = kYoungFattening, m.NSBW = shrunk_weight, m.NMVERIM = 0.13, m.NMPGROW = growth_example().NMPGROW;
  m.NDMI = 8.5, m.NTDNI = 5.95, m.NENDF = 1.7;
  m.PROTEIN_REQUIRS();
  return m;
}

NR_BEEF_CATLE energy_at_age(unsigned days) {
  NR_BEEF_CATLE m = computed(steer());
  // The full steer is computed first, then only the age is changed and the energy step rerun, so
  // the tissue insulation figures differ by age alone.
  m.NYAS = days;
  m.ENERGY_REQUIRS();
  return m;
}

double ph_at(double endf_percent) {
  NR_BEEF_CATLE m;
  // With 10 kg intake, percent/10 kg of eNDF makes up exactly that percent: 20 % gives 2 kg. Up to
  // 24.5 % the figures follow 5.425 + 0.04229 × percent (20 → 6.2708, 8 → 5.76332). At 25 % the
  // figure is 6.46, not the 6.48725 that line would give.
  m.NDMI = 10, m.NENDF = endf_percent / 10;
  return m.PRED_RUMEN_PH();
}

// The pasture factor: intake with grazing over intake without it.
double pasture_factor(double pasture_mass) {
  BeefInputs in = steer();
  NR_BEEF_CATLE without = computed(in);
  // Grazing is switched on with the other inputs unchanged. At 1150 the factor is 1.00035 and at
  // 1151 exactly 1.0, so the pasture adjustment stops above 1150.
  in.LOTLAK = true, in.NIPM = pasture_mass, in.NGUSIZE = 0.01, in.NNOANI = 10, in.NOTSURE = 30;
  return computed(in).NDMI / without.NDMI;
}

NR_BEEF_CATLE minerals(int type, double shrunk_weight, double dmi, unsigned pregnancy_days) {
  NR_BEEF_CATLE m;
  m.NHAYTIP = type, m.NSBW = shrunk_weight, m.NDMI = dmi, m.NGEBELIKSURESI = pregnancy_days, m.NBEKBUZDOGAG = 36;
  // Only the calcium, phosphorus and mineral-vitamin steps run, on hand-set weight and intake. For
  // the growing animal at 9 kg intake, magnesium, potassium, sodium and sulphur come to 1, 6, 0.6
  // and 1.5 times 9.
  m.MIN_REQUIRS_CA(), m.MIN_REQUIRS_P(), m.VMIN_REQUIRS();
  return m;
}

// Subtracting the day-0 figure leaves only the pregnancy part. At 192 days this is 36 × (13.7 /
// 90) / 0.5 ≈ 10.96 g, and at 191 days it is still zero.
double dry_cow_calcium(unsigned days) { return minerals(kDryCow, 500, 10, days).NCAREQ; }

double total_ne(double gain) {
  NR_BEEF_CATLE m;
  // RE and shrunk gain stay fixed while only NICAARTISI changes. 1.2, 1.0 and 0.8 give 10.744,
  // 11.2131 and 11.1917, so the total is not monotone in gain.
  m.NRE = 5.248, m.NSWG = 1.152, m.NICAARTISI = gain;
  return m.TOP_NEREQ_CALC(6.0, 5.0);
}

// places is the number of decimals the expected figure is given to.
struct Figure {
  const char* name;
  std::function<double()> value;
  double expected;
  int places;
};

class BeefWorkedFigures : public ::testing::TestWithParam<Figure> {};

TEST_P(BeefWorkedFigures, HoldsToItsPlaces) {
  const Figure& f = GetParam();
  // The tolerance is half a unit in the last given place: at 1 place, 35.8 accepts 35.75 to 35.85.
  // The name is printed on failure.
  EXPECT_NEAR(f.value(), f.expected, 0.5 * std::pow(10.0, -f.places)) << f.name;
}

// Each lambda builds its own model, so no figure depends on another having run first.
// MELEZ_DOGAG(31, 43) = 35.8 and (43, 31) = 38.2 both fit 0.6 × first + 0.4 × second, so the order
// of the two weights matters.
const Figure kFigures[] = {
    // Breeds and crosses.
    {"PureHolsteinMultiplier", [] { return read(crossed(1, kHolstein, 1, 1)).NIRKNEM; }, 1.2, 2},
    {"PureHolsteinIntakeFactor", [] { return read(crossed(1, kHolstein, 1, 1)).NDMIIRK; }, 1.08, 2},
    {"AngusHolsteinMultiplier", [] { return read(crossed(2, kAngus, kHolstein, 1)).NIRKNEM; }, 1.1, 2},
    {"AngusHolsteinIntakeFactor", [] { return read(crossed(2, kAngus, kHolstein, 1)).NDMIIRK; }, 1.04, 2},
    {"AngusHolsteinCalf", [] { return MELEZ_DOGAG(31, 43); }, 35.8, 1},
    {"HolsteinAngusCalf", [] { return MELEZ_DOGAG(43, 31); }, 38.2, 1},
    {"TripleCalf", [] { return birth_weight(3, kAngus, kHolstein, kAngus); }, 33.88, 2},
    {"TripleMultiplier", [] { return read(crossed(3, kAngus, kHolstein, kJersey)).NIRKNEM; }, 1.1, 2},
    {"TripleHolsteinNotFirst", [] { return read(crossed(3, kAngus, kHolstein, kJersey)).NDMIIRK; }, 1.0, 2},
    // Page-4 values from the breeds.
    {"AngusCalf", [] { return birth_weight(1, kAngus, 0, 0); }, 31, 2},
    {"AngusPeakMilk", [] { return peak_milk(1, kAngus, 0, 0); }, 8, 2},
    {"AngusHerefordCalf", [] { return birth_weight(2, kAngus, kHereford, 0); }, 33, 2},
    {"AngusHerefordPeakMilk", [] { return peak_milk(2, kAngus, kHereford, 0); }, 7.5, 2},
    {"TripleHolsteinThirdCalf", [] { return birth_weight(3, kAngus, kHereford, kHolstein); }, 34.12, 2},
    {"TripleHolsteinThirdPeakMilk", [] { return peak_milk(3, kAngus, kHereford, kHolstein); }, 9.5, 2},
    // Net energy.
    {"RationME", [] { return read(steer()).ration_me(); }, 2.169228, 6},
    {"RationNEm", [] { return read(steer()).NEMA_CALC(); }, 1.3097, 4},
    {"RationNEg", [] { return read(steer()).NEGA_CALC(); }, 0.7361, 4},
    {"SteerShrunkWeight", [] { return read(steer()).NSBW; }, 288, 3},
    {"SteerBasalMaintenance", [] { return computed(steer()).NNEMBASAL; }, 4.894, 3},
    {"SteerFeedForMaintenance", [] { return computed(steer()).NFFM; }, 3.737, 3},
    {"ExternalInsulation", [] { return computed(steer()).NEI; }, 8.89, 2},
    {"TissueInsulation250Days", [] { return energy_at_age(250).NTI; }, 6.75, 4},
    {"TissueInsulation364Days", [] { return energy_at_age(364).NTI; }, 9.0, 4},
    {"TissueInsulation183Days", [] { return energy_at_age(183).NTI; }, 6.5, 4},
    // Total net energy of NEm 6 and NEg 5 Mcal/day at RE 5.248 and shrunk gain 1.152, from the equations
    // by a separate script: above 1 kg/day the efficiencies of gain take over.
    {"TotalNeAbove1Kg", [] { return total_ne(1.2); }, 10.744, 4},
    {"TotalNeAt1Kg", [] { return total_ne(1.0); }, 11.2131, 4},
    {"TotalNeBelow1Kg", [] { return total_ne(0.8); }, 11.1917, 4},
    // Intake and rumen pH.
    {"SteerIntake", [] { return computed(steer()).NDMI; }, 7.631, 3},
    {"PastureFactorAt1150", [] { return pasture_factor(1150); }, 1.00035, 5},
    {"PastureFactorAbove1150", [] { return pasture_factor(1151); }, 1.0, 9},
    {"RumenPh20", [] { return ph_at(20); }, 6.2708, 4},
    {"RumenPh8", [] { return ph_at(8); }, 5.76332, 5},
    {"RumenPh24_5", [] { return ph_at(24.5); }, 5.425 + 0.04229 * 24.5, 6},
    {"RumenPhOfARation24_5",
     [] {
       BeefInputs in = steer();
       // The same 24.5 % eNDF reaches the full calculation through the inputs, to check that it
       // gives the pH that ph_at gives directly.
       in.endf_pct = 24.5;
       return computed(in).PRED_RUMEN_PH();
     },
     5.425 + 0.04229 * 24.5, 6},
    {"RumenPh25", [] { return ph_at(25); }, 6.46, 4},
    // Growth.
    {"EmptyBodyGain", [] { return growth_example().NEBG; }, 1.1013, 4},
    {"EquivalentShrunkWeight", [] { return growth_example().NEQSBW; }, 318.67, 2},
    {"EquivalentEmptyWeight", [] { return growth_example().NEQEBW; }, 312.61, 2},
    {"RetainedEnergy", [] { return growth_example().NRE; }, 5.248, 3},
    {"NetProteinForGain", [] { return growth_example().NNPGROW; }, 154.44, 2},
    {"MetabolisableProteinForGain", [] { return growth_example().NMPGROW; }, 313.91, 2},
    {"ExpectedShrunkGain", [] { return growth_example().NBEKARTIS; }, 1.241, 3},
    // Pregnancy.
    {"PregnancyEnergy", [] { return pregnancy_example().NNEMPREG; }, 1.3187, 4},
    {"PregnancyProtein", [] { return pregnancy_example().NMPPREG; }, 55.47, 2},
    {"ConceptusGrowthFactor", [] { return pregnancy_example().NCONCW / (36 * 0.01828); }, 30.815, 3},
    {"ConceptusGain", [] { return pregnancy_example().NGEBARTIS; }, 0.2896, 4},
    {"ConceptusWeight", [] { return pregnancy_example().NCONCW; }, 20.28, 2},
    // Lactation.
    {"MilkYield", [] { return lactation_example().NMILKY; }, 7.981, 3},
    {"MilkEnergy", [] { return lactation_example().NMILKE; }, 0.71872, 5},
    {"LactationEnergy", [] { return lactation_example().NNELACT; }, 5.736, 3},
    {"LactationProtein", [] { return lactation_example().NMPLACT; }, 417.4, 1},
    // Protein.
    {"MaintenanceProtein", [] { return protein_example().NMPMAINT; }, 329.63, 2},
    {"MetabolisableProtein", [] { return protein_example().NMPREQ; }, 643.54, 2},
    {"MicrobialProtein", [] { return protein_example().NMCP; }, 773.5, 2},
    {"MicrobialMetabolisable", [] { return protein_example().NMCPMP; }, 495.04, 2},
    {"UndegradableProtein", [] { return protein_example().NRUPREQ; }, 185.62, 2},
    {"DegradableProtein", [] { return protein_example().NRDPREQ; }, 773.5, 2},
    {"CrudeProtein", [] { return protein_example().NCPREQ; }, 959.12, 2},
    {"CrudeProteinShare", [] { return protein_example().NCPDMI; }, 0.1128, 4},
    {"MaintenanceProtein400", [] { return protein_example(400).NMPMAINT; }, 339.9, 1},
    // Minerals and vitamins.
    {"BullCalcium", [] { return minerals(kBreedingBull, 600, 10, 0).NCAREQ; }, 18.48, 2},
    {"BullPhosphorus", [] { return minerals(kBreedingBull, 600, 10, 0).NPREQ; }, 14.12, 2},
    {"GrowingMagnesium", [] { return minerals(kYoungFattening, 300, 9, 0).AMINVIT[1]; }, 9.00, 2},
    {"GrowingPotassium", [] { return minerals(kYoungFattening, 300, 9, 0).AMINVIT[2]; }, 54.00, 2},
    {"GrowingSodium", [] { return minerals(kYoungFattening, 300, 9, 0).AMINVIT[3]; }, 5.40, 2},
    {"GrowingSulphur", [] { return minerals(kYoungFattening, 300, 9, 0).AMINVIT[4]; }, 13.50, 2},
    {"GrowingVitaminA", [] { return minerals(kYoungFattening, 300, 9, 0).AMINVIT[12]; }, 2200, 0},
    {"Pregnant89DaysNoVitaminAddition", [] { return minerals(kDryCow, 500, 9, 89).AMINVIT[12]; }, 2200, 0},
    {"Pregnant90DaysVitaminAddition", [] { return minerals(kDryCow, 500, 9, 90).AMINVIT[12]; }, 5000, 0},
    {"Pregnant90DaysMagnesium", [] { return minerals(kDryCow, 500, 9, 90).AMINVIT[1]; }, 19.80, 2},
    {"Pregnant191DaysNoFetalCalcium", [] { return dry_cow_calcium(191) - dry_cow_calcium(0); }, 0, 6},
    {"Pregnant192DaysFetalCalcium",
     [] { return dry_cow_calcium(192) - dry_cow_calcium(0); }, 36 * (13.7 / 90) / 0.5, 6},
};

INSTANTIATE_TEST_SUITE_P(Parts, BeefWorkedFigures, ::testing::ValuesIn(kFigures),
                         test::RowName());

struct TemperatureBand {
  const char* name;
  double temperature;
  bool night_cooling;
  double factor;
};

class BeefTemperatureBands : public ::testing::TestWithParam<TemperatureBand> {};

TEST_P(BeefTemperatureBands, EdgesJoinTheWarmerBand) {
  BeefInputs in = steer();
  // Each edge temperature takes the factor of the band above it. 25 °C gives 0.90 while 24.9 gives
  // 1.00, and −15 gives 1.07 while −15.1 gives 1.16. Cool nights lift 35 °C from 0.65 to 0.90.
  in.NCEVSIC = GetParam().temperature, in.night_cooling = GetParam().night_cooling;
  EXPECT_DOUBLE_EQ(computed(in).NDMITEMP, GetParam().factor);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, BeefTemperatureBands,
    ::testing::Values(TemperatureBand{"Hot", 35, false, 0.65}, TemperatureBand{"HotCoolNights", 35, true, 0.90},
                      TemperatureBand{"Below35", 34.9, false, 0.90}, TemperatureBand{"At25", 25, false, 0.90},
                      TemperatureBand{"Below25", 24.9, false, 1.00}, TemperatureBand{"At15", 15, false, 1.00},
                      TemperatureBand{"At5", 5, false, 1.03}, TemperatureBand{"AtMinus5", -5, false, 1.05},
                      TemperatureBand{"AtMinus15", -15, false, 1.07}, TemperatureBand{"BelowMinus15", -15.1, false, 1.16}),
    test::RowName());

// With zero gain, the gain energy and net protein for growth must come out as exact zeros, and the
// total NE stays positive and finite.
TEST(BeefModel, ZeroGainGivesMaintenanceOnlyNotNaN) {
  BeefInputs in = steer();
  in.NICAARTISI = 0;
  const NR_BEEF_CATLE m(in);
  EXPECT_TRUE(std::isfinite(m.NE()));
  EXPECT_GT(m.NE(), 0);
  EXPECT_DOUBLE_EQ(m.NNEGREQ, 0);
  EXPECT_DOUBLE_EQ(m.NNPGROW, 0);
}

TEST(BeefModel, TypesReadWhatTheyNeed) {
  BeefInputs in = steer();
  in.pregnancy_days = 200, in.NBEKBUZDOGAG = 36, in.gender_item = 1;
  const NR_BEEF_CATLE bull_calf(in);  // type 1: page 4 is never read, "Bull" gets the bull factor
  EXPECT_EQ(bull_calf.NGEBELIKSURESI, 0u);
  EXPECT_DOUBLE_EQ(bull_calf.NNEMPREG, 0);
  EXPECT_DOUBLE_EQ(bull_calf.NSEXFAC, 1.15);

  // A breeding bull gets the 1.15 factor even with gender item 2, so the type decides here, not
  // the gender.
  in.NHAYTIP = kBreedingBull, in.gender_item = 2;
  const NR_BEEF_CATLE bull(in);
  EXPECT_DOUBLE_EQ(bull.NSEXFAC, 1.15);
  EXPECT_DOUBLE_EQ(bull.NFSBW, 360);

  // Unlike the young-fattening type, the dry cow reads the 200 pregnancy days and gets pregnancy
  // maintenance energy and a sex factor of 1.0.
  in.NHAYTIP = kDryCow;
  const NR_BEEF_CATLE dry(in);
  EXPECT_DOUBLE_EQ(dry.NSEXFAC, 1.0);
  EXPECT_EQ(dry.NGEBELIKSURESI, 200u);
  EXPECT_GT(dry.NNEMPREG, 0);
  // A pregnant dry cow gains the conceptus but keeps her equivalent weight; a heifer loses the conceptus.
  EXPECT_NEAR(dry.NSWG, 1.152 + dry.NGEBARTIS, 1e-12);
  // The heifer's equivalent empty weight is the dry cow's less her conceptus weight.
  in.NHAYTIP = kBreedingHeifer;
  const NR_BEEF_CATLE heifer(in);
  EXPECT_NEAR(heifer.NEQEBW, dry.NEQEBW - heifer.NCONCW, 1e-9);
}

TEST(BeefModel, HeatStressCountsFromThirtyDegrees) {
  BeefInputs in = steer();
  // Heat stress item 3 at 29.9 °C does not set the flag; 30 °C does.
  in.heat_stress_item = 3, in.NCEVSIC = 29.9;
  EXPECT_FALSE(read(in).LSICAKSTRES);
  in.NCEVSIC = 30;
  const NR_BEEF_CATLE hot(in);
  EXPECT_DOUBLE_EQ(hot.NHSFAC, 1.18);
  // With no grazing, what remains of NEm after the cold-stress part is the basal value times the
  // 1.18 heat factor.
  EXPECT_NEAR(hot.NNEMREQ - hot.NNEMCS, hot.NNEMBASAL * 1.18, 1e-9);
}

// Below the lower critical temperature the heat to make up is added to maintenance, as the published
// equations give it from the insulation and the heat production.
TEST(BeefModel, ColdStressAddsTheHeatBelowTheLowerCriticalTemperature) {
  BeefInputs in = steer();
  // At −20 °C and wind 10 the lower critical temperature lies above the air temperature. The heat
  // to make up is surface area × (LCT + 20) / insulation, and 0.576 of it is added to NEm.
  in.NCEVSIC = -20, in.NRUZGHIZI = 10;
  const NR_BEEF_CATLE cold(in);
  EXPECT_NEAR(cold.NLCT, 39 - cold.NIN * cold.NHE * 0.85, 1e-9);
  ASSERT_GT(cold.NLCT, -20);
  const double heat = cold.NSA * (cold.NLCT + 20) / cold.NIN;
  EXPECT_NEAR(cold.NMECS, heat, 1e-9);
  EXPECT_NEAR(cold.NNEMCS, 0.576 * heat, 1e-9);
  EXPECT_NEAR(cold.NNEMREQ, cold.NNEMBASAL + cold.NNEMACT + 0.576 * heat, 1e-9);
  // The default steer's LCT is below its 20 °C, so no cold-stress energy is added.
  const NR_BEEF_CATLE mild(steer());
  ASSERT_LT(mild.NLCT, 20);
  EXPECT_EQ(mild.NNEMCS, 0);
}

TEST(BeefModel, LowNEmIsRaisedAndYoungCowsMilkLess) {
  BeefInputs in = steer();
  // A TDN of 50 % with an 80 % NEm adjustment gives an NEm of 0.95 Mcal/kg.
  in.tdn_pct = 50, in.nem_adjust_pct = 80;
  EXPECT_DOUBLE_EQ(read(in).NNEMA, 0.95);

  NR_BEEF_CATLE cow = lactation_example();
  const double full = cow.NMILKY;
  // Age is in 364-day years. Two years scales the five-year cow's milk by 0.74. At 3 × 364 + 100
  // days it scales by 0.88.
  cow.NYAS = 2 * 364;
  cow.LACTATION_REQUIRS();
  EXPECT_NEAR(cow.NMILKY, full * 0.74, 1e-9);
  cow.NYAS = 3 * 364 + 100;  // 3.27 years
  cow.LACTATION_REQUIRS();
  EXPECT_NEAR(cow.NMILKY, full * 0.88, 1e-9);
}

}  // namespace
}  // namespace zelk::nrc
