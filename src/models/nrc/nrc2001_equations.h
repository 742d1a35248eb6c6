// The published equations of the NRC (2001) dairy-cattle standard, once, for the requirement model
// (NRDAIRYCATLE01) and the ration evaluation (NRC_DAIRYCATLE_2001). Plain functions over named inputs,
// without Qt; each model keeps its own members and calls these. Where the two models read an animal
// differently (a breed text matched whole or by its start, whole or fractional weeks of lactation), the
// difference is an argument. Each expression keeps its order of operations: a reordered sum or product
// could change the last bit of a result that the worked figures fix.
#pragma once

#include <array>
#include <string>

namespace zelk::nrc {

// Days in a month of age.
inline constexpr double kDaysPerMonth = 30.4;
// NEL (or NEm) per Mcal of ME of the conceptus.
inline constexpr double kPregnancyEfficiency = 0.64;
// True milk protein per unit of crude protein.
inline constexpr double kTrueProteinShare = 0.93;
// Microbial crude protein per g of discounted TDN, its cap per g of RDP and its metabolizable share; the
// RDP a g of discounted TDN calls for.
inline constexpr double kMicrobialPerTdn = 0.13;
inline constexpr double kMicrobialRdpCap = 0.85;
inline constexpr double kMicrobialMpShare = 0.64;
inline constexpr double kRdpPerTdn = 0.15294;
// The standard reference weight that gains are scaled to (kg shrunk).
inline constexpr double kStandardReferenceWeight = 478;
// Shrunk weight (and gain) per unit of live weight (and gain); empty-body gain per unit of shrunk gain.
inline constexpr double kShrunkShare = 0.96;
inline constexpr double kEmptyGainShare = 0.956;
// TDN (kg) per kg of metabolic weight at maintenance, by which the intake is counted in multiples.
inline constexpr double kMaintenanceTdn = 0.035;
// Protein of a kg of shrunk gain (g): the base less a share of the energy retained per kg.
inline constexpr double kGainProteinBase = 268, kGainProteinPerEnergy = 29.4;
// The share of NEL above maintenance a cow retains, which her heat production leaves out.
inline constexpr double kRetainedNelShare = 0.65;

// ---- Diet energy ----

// The discount of the TDN (% of DM) at an intake of `intake_multiple` times maintenance; 1 below 60 %.
double tdn_discount(double tdn_percent, double intake_multiple);
// ME of a kg of DM from its DE (the heifer's and the calf's conversion), and a cow's from the
// discounted DE with the fat (EE %) above 3; NEL from ME and fat.
double me_from_de(double de);
double me_from_discounted_de(double discounted_de, double ee);
double nel_from_me(double me, double ee);
// Energy of the intake above the intake that meets maintenance (and pregnancy), at the diet's density.
double energy_above_maintenance(double dmi, double dm_maintenance, double energy);
double energy_for_gain(double dmi, double dm_maintenance, double dm_pregnancy, double neg);
// The intake a pregnancy takes at the diet's ME density.
double dm_for_pregnancy(int days_pregnant, double me_pregnancy, double me_intake, double dmi);

// ---- Breed ----

// Breed-average mature weight in kg (0 for a text outside the six breeds) and calcium per kg of milk.
// `by_start`: the text only begins with the breed's name (ration files keep it blank-filled).
double breed_mature_weight(const std::string& breed, bool by_start);
double breed_milk_calcium(const std::string& breed, bool by_start);
// Calf birth weight in kg from the mature weight.
double calf_birth_weight(double mature_weight);

// ---- Pregnancy and lactation ----

struct Pregnancy {
  int days = 0;  // the days counted: the conceptus stops growing in the model after day 279
  double conceptus_weight = 0, conceptus_gain = 0, me = 0, mp = 0;
};
// The conceptus of a cow `days` pregnant; all 0 before day 190.
Pregnancy pregnancy(int days, double calf_birth_weight);
// Both models keep the days and the conceptus under the same names.
template <class Model>
void take_pregnancy(Model& m) {
  const Pregnancy p = pregnancy(m.NDAYSPREG, m.NCBW);
  m.NDAYSPREG = p.days;
  m.NCW = p.conceptus_weight;
  m.NADGPREG = p.conceptus_gain;
  m.NMEPREG = p.me;
  m.NMPPREG = p.mp;
}

// NEL per kg of milk from its fat, crude protein and lactose (%; lactose 0 when not known).
double milk_energy(double fat, double crude_protein, double lactose);
// MP (g/day) for a daily true-protein yield in kg.
double milk_protein_mp(double true_protein_kg);
// 4 % fat-corrected milk (kg/day).
double fat_corrected_milk(double milk, double fat);

// ---- Dry-matter intake ----

// The factor on a heifer's dry-matter intake at the ambient `temperature` (degrees C). Each band starts
// at its lower edge, so 35 degrees belongs to the hot band, where cooling at night keeps the intake at
// 0.9 instead of 0.65.
double dmi_temperature_factor(double temperature, bool night_cooling);
// The intake factor of a coat; `other` for a text outside the four.
double dmi_coat_factor(const std::string& coat, double other);
// A heifer's constant by age in months, and the divisor her diet's NEm density gives.
double heifer_dmi_constant(double age);
double heifer_dmi_divisor(double nem);
// Heifer, lactating cow and dry cow intakes (kg DM/day). The lactating intake counts `weeks` of
// lactation: the requirement model whole weeks, the evaluation the fraction as well.
double heifer_dmi(double bw, int days_pregnant, double nem, double constant, double divisor, double temperature_factor,
                  double coat_factor);
double lactating_dmi(double bw, double fcm, double weeks);
double dry_dmi(double bw, int days_pregnant);

// ---- Maintenance and environment ----

double nem_maintenance_coefficient(bool cow);
double heifer_composition(int score9);
double cold_acclimation(double previous_temperature);
// NEm of grazing activity; a cow walks `distance` m `trips` times.
double grazing_activity(double bw, bool heifer, double distance, double trips, bool hilly);
// NEm of maintenance without stress: a heifer's over her shrunk weight with acclimation, a cow's over
// her live weight, both less the conceptus.
double nem_base(bool heifer, double weight_less_conceptus, double coefficient, double composition,
                double acclimation, double activity);
double surface_area(double sbw);
double heat_production(double me_intake, double retained, double surface);
double tissue_insulation(double age_days, int score9);
// The insulation factor of a coat; `other` for a text outside the four.
double coat_insulation(const std::string& coat, double other);
double external_insulation(double wind, double hair_depth, double coat);
double lower_critical_temperature(double insulation, double heat_production);
double cold_stress_me(double surface, double lct, double temperature, double insulation);
double nem_cold_stress(double nem_density, double me_intake, double dmi, double me_cold);
double heat_stress_factor(const std::string& breathing, double temperature);
// Endogenous crude protein of the intake and the MP it costs.
double endogenous_cp(double dmi);
double endogenous_mp(double endogenous_crude_protein);
double endogenous_mp_requirement(double endogenous_metabolizable);
// MP of scurf, urine and faeces.
double mp_scurf(double lean_weight);
double mp_urine(double lean_weight);
double mp_faecal(double dmi, double bacterial_mp);

// ---- Target weights ----

// Ages (months), target weights (kg) and daily gains (kg/day) to the first three calvings. A gain whose
// period has passed keeps the value it came in with.
struct TargetWeights {
  double age_bred = 0, age1 = 0, age2 = 0, age3 = 0;
  double weight_bred = 0, weight1 = 0, weight2 = 0, weight3 = 0;
  double gain_bred = 0, gain1 = 0, gain12 = 0, gain23 = 0, target = 0;
};
void target_weights(TargetWeights& w, double age, double bw, double conceptus_weight, double mature_weight,
                    double first_calving, double calving_interval, bool heifer, int days_pregnant);

// ---- Growth ----

double srw_scale(double mature_weight);
double equivalent_ebw(double eqsbw);
double empty_body_gain(double swg);
double retained_energy(double eqebw, double ebg);
double net_protein_gain(double swg, double retained);
double npg_efficiency(double eqsbw);
double gain_from_ne(double ne, double eqsbw);

// ---- Body reserves ----

// The 9-point condition scale of a cow at `score` (1 to 9): index i - 1 holds score i.
struct ReserveScale {
  double ebw5 = 0;
  std::array<double, 9> relative{}, ebw{}, fat_fraction{}, fat_kg{}, protein_fraction{}, protein_kg{}, energy{};
};
ReserveScale reserve_scale(double sbw, int score);
double nel_from_loss(double body_energy);
double nel_for_gain(double body_energy);

// ---- Minerals ----

// The animal the factorial mineral needs are computed for.
struct MineralAnimal {
  double bw = 0, mw = 0, milk = 0, dmi = 0, gain = 0, temperature = 0;
  double milk_calcium = 0;  // g Ca per kg of milk
  int days_pregnant = 0;
  bool lactating = false;      // days in milk above 0
  bool counts_milk = false;    // milk counts for Ca, P, Mg, Cu and Mn
  bool lactating_cow = false;  // the type is a lactating cow
  bool grows = false;
};
// Columns 3 to 10 of the 18 mineral rows (column 7, the maintenance total, left 0): faecal, urinary,
// sweat, other, -, pregnancy, lactation, growth.
using MineralColumns = std::array<double, 12>;
std::array<MineralColumns, 18> factorial_minerals(const MineralAnimal& animal);
// The daily total of row `row` (1 to 18) of a heifer or cow from its factorial sum; the rows of fixed
// amounts per kg of intake or live weight ignore it.
double mineral_daily_total(int row, double factorial_sum, double bw, double dmi, int days_pregnant, bool heifer,
                           bool dry, bool grazing);
// A young calf's amount per kg of intake (vitamin A per kg of live weight), milk only or with dry feed;
// phosphorus is an absorbable amount over its absorption.
double calf_mineral_rate(int row, bool with_starter);
double calf_phosphorus_absorption(bool with_starter);

// ---- Calf ----

double calf_cold_factor(double temperature);
double calf_nem_maintenance(double bw);
double calf_endogenous_urinary_n(double bw);
// Calf efficiencies: NEm and NEg per ME from milk and from dry feed, and the gain term's coefficient.
inline constexpr double kCalfMilkKm = 0.86, kCalfMilkKg = 0.69, kCalfDryKm = 0.75, kCalfDryKg = 0.57;
inline constexpr double kCalfGainCoefficient = 0.84;
// Exponents of weight and gain in the calf's gain energy.
inline constexpr double kCalfGainWeightExponent = 0.355, kCalfGainExponent = 1.2;
// Apparent digestibility of the crude protein of milk and of dry feed for a calf.
inline constexpr double kCalfMilkCpDigestibility = 0.93, kCalfDryCpDigestibility = 0.75;
// A calf's metabolic faecal N (g per kg of milk DM) and the biological value of milk protein; crude
// protein per unit of N.
inline constexpr double kCalfMilkFaecalN = 1.9, kCalfMilkBiologicalValue = 0.8, kProteinPerNitrogen = 6.25;

// ---- Fibre, NFC and fat ----

struct MilkBand {
  double nfc_min = 30, nfc_max = 0, fat_max = 0;
};
// The NFC and fat limits of a milk yield above 0.
MilkBand milk_band(double milk);
inline constexpr double kFatMinShare = 0.02;
struct FibreRow {
  double forage_ndf, ndf, adf, nfc_max;
};
// Minimum NDF and ADF and maximum NFC (% of DM) by forage NDF, rows 19 down to 15.
inline constexpr FibreRow kFibreRows[] = {
    {19, 25, 17, 44}, {18, 27, 18, 42}, {17, 29, 19, 40}, {16, 31, 20, 38}, {15, 33, 21, 36}};

}  // namespace zelk::nrc
