/*
 * Implements the NRC 2001 equations as standalone functions over plain numbers and short texts,
 * sharing no state between calls. Results are returned, except target_weights, which fills a
 * struct the caller passes in. pregnancy, reserve_scale and factorial_minerals return filled
 * structs or tables. The breed and calf tables stay private and are reached only through lookup
 * functions. Callers chain the results: calf_birth_weight feeds pregnancy, and the dry-matter
 * intake feeds the density-based pregnancy, gain and cold-stress terms.
 */
#include "models/nrc/nrc2001_equations.h"

#include <algorithm>
#include <cmath>

#include "models/model_math.h"

namespace zelk::nrc {

namespace {

struct Breed {
  const char* name;
  double mature_weight;
  double milk_calcium;
};
constexpr Breed kBreeds[] = {{"Ayrshire", 545, 1.37}, {"Brown Swiss", 682, 1.37}, {"Guernsey", 500, 1.37},
                             {"Holstein", 682, 1.22}, {"Jersey", 454, 1.45},      {"Milking Shorthorn", 568, 1.22}};
// This is the milk calcium used for a breed text that matches none of the six; the mature weight
// has no such fallback and is 0.
constexpr double kOtherBreedMilkCalcium = 1.37;

// Scans the table in order and returns the first match, or nullptr. With `by_start`, rfind at
// position 0 tests for a prefix, so "Holstein" followed by blanks matches, which an exact test
// would not.
const Breed* find_breed(const std::string& breed, bool by_start) {
  for (const Breed& row : kBreeds) {
    if (by_start ? breed.rfind(row.name, 0) == 0 : breed == row.name) return &row;
  }
  return nullptr;
}

// Sweat losses start at 25 degrees (the edge joins the band above).
double sweat(double temperature, double low, double high, double bw) {
  if (temperature < 25) return 0;
  if (temperature < 30) return low * bw / 100;
  return high * bw / 100;
}

// A mineral the conceptus holds on day `day` less what it held the day before.
double conceptus_deposit(double a, double b, double c, double day) {
  // Subtracts the curve a * exp((b - c * t) * t) at day - 1 from its value at day, giving one
  // day's deposit instead of the cumulative amount.
  return a * std::exp((b - c * day) * day) - a * std::exp((b - c * (day - 1)) * (day - 1));
}

// Copper of the conceptus; day 100 joins the band above.
double copper_pregnancy(int t) {
  if (t == 0) return 0;
  if (t < 100) return 0.5;
  if (t < 225) return 1.5;
  return 2;
}

// Calf amounts per kg of intake (vitamin A per kg live weight): {milk only, with dry feed}.
constexpr double kCalfRates[18][2] = {{10, 7},      {7.5, 4.5},   {0.7, 1},   {2, 2},     {6.5, 6.5},  {1, 1.5},
                                      {2.9, 2},     {0.1, 0.1},   {10, 10},   {0.25, 0.25}, {100, 50}, {40, 40},
                                      {0.3, 0.3},   {40, 40},     {0, 0},     {0.11, 0.11}, {0.6, 0.6}, {50, 50}};

}  // namespace

double breed_mature_weight(const std::string& breed, bool by_start) {
  const Breed* row = find_breed(breed, by_start);
  return row ? row->mature_weight : 0.0;
}

double breed_milk_calcium(const std::string& breed, bool by_start) {
  const Breed* row = find_breed(breed, by_start);
  return row ? row->milk_calcium : kOtherBreedMilkCalcium;
}

double calf_birth_weight(double mature_weight) { return 0.06275 * mature_weight; }

Pregnancy pregnancy(int days, double calf_birth_weight) {
  Pregnancy p;
  p.days = days;
  // Before day 190 every conceptus term stays 0 and the days are returned uncapped. Past day 279
  // the days count as 279, and take_pregnancy writes that capped value back.
  if (days < 190) return p;
  if (p.days > 279) p.days = 279;
  const double d = p.days;
  // f scales a 45 kg reference calf. For example, day 250 with a 45 kg calf gives f = 1, a
  // conceptus weight of 18 + 60 * 0.665 = 57.9, ME of (0.795 - 0.0352) / 0.14 = 5.43 and MP of
  // (172.5 - 69.2) / 0.33 = 313.
  const double f = calf_birth_weight / 45;
  p.conceptus_weight = (18 + (d - 190) * 0.665) * f;
  p.conceptus_gain = 665 * f;
  p.me = ((2 * 0.00159 * d - 0.0352) * f) / 0.14;
  p.mp = ((0.69 * d - 69.2) * f) / 0.33;
  return p;
}

double milk_energy(double fat, double crude_protein, double lactose) {
  // When lactose is unknown (0), a fixed 0.192 replaces its term. For example, fat 3.5 and crude
  // protein 3.0 give 0.325 + 0.164 + 0.192 = 0.681.
  const double rest = lactose == 0 ? 0.192 : 0.0395 * lactose;
  return 0.0929 * fat + 0.0547 * crude_protein + rest;
}

double milk_protein_mp(double true_protein_kg) { return (true_protein_kg / 0.67) * 1000; }

double fat_corrected_milk(double milk, double fat) { return 0.4 * milk + 15 * (fat / 100) * milk; }

double tdn_discount(double tdn_percent, double intake_multiple) {
  const double c = tdn_percent;
  // d is the drop in TDN points. It is 0 at one times maintenance and is never negative, so an
  // intake below maintenance cannot raise the TDN.
  double d = (0.18 * c - 10.3) * (intake_multiple - 1);
  if (d < 0) d = 0;
  double discount = 1;
  // Example: 70 % at 3 times maintenance gives d = 2.3 * 2 = 4.6 and a discount of 65.4 / 70 =
  // 0.934. At 61 % and 4 times, d = 2.04 takes 61 below 60, so the result is 60 / 61 = 0.984.
  // Exactly 60 % falls through to the last branch.
  if (c < 60) {
    discount = 1;
  } else if (c > 60 && c - d < 60) {
    discount = 60 / c;
  } else {
    discount = c > 0 ? (c - d) / c : 1;
  }
  return discount < 0 ? 1 : discount;
}

double me_from_de(double de) { return 0.82 * de; }

double me_from_discounted_de(double discounted_de, double ee) {
  double me = 1.01 * discounted_de - 0.45;
  if (ee > 3) me += 0.0046 * (ee - 3);
  return me;
}

double nel_from_me(double me, double ee) {
  double nel = 0.703 * me - 0.19;
  if (ee > 3) nel += ((0.097 * me + 0.19) / 97) * (ee - 3);
  return nel;
}

double energy_above_maintenance(double dmi, double dm_maintenance, double energy) {
  // Zero intake returns 0 in place of a division by zero. The result turns negative when
  // maintenance needs more than the intake; energy_for_gain, unlike this function, clamps at 0.
  return dmi > 0 ? (dmi - dm_maintenance) * (energy / dmi) : 0;
}

double energy_for_gain(double dmi, double dm_maintenance, double dm_pregnancy, double neg) {
  const double available = dmi > 0 ? (dmi - dm_maintenance - dm_pregnancy) * (neg / dmi) : 0;
  return available < 0 ? 0 : available;
}

double dm_for_pregnancy(int days_pregnant, double me_pregnancy, double me_intake, double dmi) {
  return days_pregnant > 0 && me_intake > 0 && dmi > 0 ? me_pregnancy / (me_intake / dmi) : 0;
}

double dmi_temperature_factor(double temperature, bool night_cooling) {
  if (temperature < -15) return 1.16;
  if (temperature < -5) return 1.07;
  if (temperature < 5) return 1.05;
  if (temperature < 15) return 1.03;
  if (temperature < 25) return 1.0;
  if (temperature < 35) return 0.9;
  return night_cooling ? 0.9 : 0.65;
}

double dmi_coat_factor(const std::string& coat, double other) {
  if (coat == "Wet/Matted") return 0.85;
  if (coat == "Coated with Snow/Mud") return 0.7;
  if (coat == "Clean/Dry" || coat == "Some Mud") return 1.0;
  return other;
}

double heifer_dmi_constant(double age) { return age <= 12 ? 0.1128 : 0.0869; }

double heifer_dmi_divisor(double nem) { return nem >= 1 ? nem : 0.95; }

double heifer_dmi(double bw, int days_pregnant, double nem, double constant, double divisor, double temperature_factor,
                  double coat_factor) {
  double dmi = 0;
  // Before day 259 the NEm-density formula applies. From day 259 on, the intake is a share of body
  // weight that falls as day 280 nears.
  if (days_pregnant < 259) {
    dmi = pw(bw, 0.75) * ((0.2435 * nem - 0.0466 * nem * nem - constant) / divisor) * temperature_factor * coat_factor;
  } else {
    dmi = ((1.71 - 0.69 * std::exp(0.35 * (days_pregnant - 280))) / 100.0) * bw;
  }
  // Between days 211 and 258 the intake is cut by 0.25 % per day past 210, e.g. day 240 gives a
  // factor of 1 - 0.075 = 0.925.
  if (days_pregnant > 210 && days_pregnant < 259) dmi *= 1 + (210 - days_pregnant) * 0.0025;
  return dmi;
}

double lactating_dmi(double bw, double fcm, double weeks) {
  return (0.0968 * pw(bw, 0.75) + 0.372 * fcm - 0.293) * (1 - std::exp(-0.192 * (weeks + 3.67)));
}

double dry_dmi(double bw, int days_pregnant) {
  return ((1.97 - 0.75 * std::exp(0.16 * (days_pregnant - 280))) / 100.0) * bw;
}

double nem_maintenance_coefficient(bool cow) { return cow ? 0.08 : 0.086; }

double heifer_composition(int score9) { return 0.8 + (score9 - 1) * 0.05; }

double cold_acclimation(double previous_temperature) { return 0.0007 * (20 - previous_temperature); }

double grazing_activity(double bw, bool heifer, double distance, double trips, bool hilly) {
  // A heifer's activity ignores distance and trips and comes to 0.0025 * bw. A cow's distance in m
  // becomes km times trips, e.g. 500 m twice gives 0.00045 * bw + 0.0012 * bw.
  double activity = heifer ? 0.0009 * bw + 0.0016 * bw : (distance / 1000 * trips) * (0.00045 * bw) + 0.0012 * bw;
  if (hilly) activity += 0.006 * bw;
  return activity;
}

double nem_base(bool heifer, double weight_less_conceptus, double coefficient, double composition,
                double acclimation, double activity) {
  if (heifer) return pw(weight_less_conceptus, 0.75) * (coefficient * composition + acclimation) + activity;
  return pw(weight_less_conceptus, 0.75) * (coefficient * composition) + activity;
}

double surface_area(double sbw) { return 0.09 * pw(sbw, 0.67); }

double heat_production(double me_intake, double retained, double surface) {
  return surface > 0 ? (me_intake - retained) / surface : 0;
}

double tissue_insulation(double age_days, int score9) {
  // Insulation by age in days is 2.5 up to day 30 and 6.5 up to day 182, then linear in the
  // condition score. For example, score 5 gives 6.75 before day 363 and 9.0 from then on.
  if (age_days <= 30) return 2.5;
  if (age_days < 183) return 6.5;
  if (age_days < 363) return 5.1875 + 0.3125 * score9;
  return 5.25 + 0.75 * score9;
}

double coat_insulation(const std::string& coat, double other) {
  if (coat == "Clean/Dry") return 1;
  if (coat == "Some Mud") return 0.8;
  if (coat == "Wet/Matted") return 0.5;
  if (coat == "Coated with Snow/Mud") return 0.2;
  return other;
}

double external_insulation(double wind, double hair_depth, double coat) {
  const double insulation = (7.36 - 0.296 * wind + 2.55 * hair_depth) * coat * 0.8;
  // Strong wind can push the sum below 0. It is then held at 0, which cold_stress_me treats as no
  // cold stress.
  return insulation < 0 ? 0 : insulation;
}

double lower_critical_temperature(double insulation, double heat_production) {
  return 39 - insulation * heat_production * 0.85;
}

double cold_stress_me(double surface, double lct, double temperature, double insulation) {
  return lct > temperature && insulation > 0 ? surface * (lct - temperature) / insulation : 0;
}

double nem_cold_stress(double nem_density, double me_intake, double dmi, double me_cold) {
  // Converts the ME cost of cold into NEm through the ratio of the diet's NEm density to its ME
  // per kg; either intake at 0 gives 0.
  return me_intake > 0 && dmi > 0 ? nem_density / (me_intake / dmi) * me_cold : 0;
}

double heat_stress_factor(const std::string& breathing, double temperature) {
  if (temperature < 30) return 1;
  if (breathing == "Rapid/Shallow") return 1.07;
  if (breathing == "Open Mouth") return 1.18;
  return 1;
}

double endogenous_cp(double dmi) { return 11.8 * dmi; }
double endogenous_mp(double endogenous_crude_protein) { return 0.4 * endogenous_crude_protein; }
double endogenous_mp_requirement(double endogenous_metabolizable) { return endogenous_metabolizable / 0.67; }

double mp_scurf(double lean_weight) { return 0.3 * pw(lean_weight, 0.6); }
double mp_urine(double lean_weight) { return 4.1 * pw(lean_weight, 0.5); }
double mp_faecal(double dmi, double bacterial_mp) {
  // Takes the intake in g times 0.03, less 0.125 times the bacterial MP (half of bacterial / 0.8 -
  // bacterial).
  return dmi * 1000 * 0.03 - 0.5 * (bacterial_mp / 0.8 - bacterial_mp);
}

void target_weights(TargetWeights& w, double age, double bw, double conceptus_weight, double mature_weight,
                    double first_calving, double calving_interval, bool heifer, int days_pregnant) {
  w.age1 = first_calving;
  w.age2 = w.age1 + calving_interval;
  w.age3 = w.age2 + calving_interval;
  // Breeding is placed 280 / 30.4 = 9.21 months before the first calving. Target weights are 55,
  // 82, 92 and 100 % of the mature weight, e.g. 375, 559, 627 and 682 kg for a 682 kg mature
  // weight.
  w.age_bred = w.age1 - 280 / kDaysPerMonth;
  w.weight_bred = 0.55 * mature_weight;
  w.weight1 = 0.82 * mature_weight;
  w.weight2 = 0.92 * mature_weight;
  w.weight3 = mature_weight;
  // Each gain is set only while its period lies ahead, or the interval is positive, so no division
  // by zero occurs. gain1 counts the weight without the conceptus.
  if (w.age_bred - age > 0) w.gain_bred = (w.weight_bred - bw) / ((w.age_bred - age) * kDaysPerMonth);
  if (w.age1 - age > 0) w.gain1 = (w.weight1 - (bw - conceptus_weight)) / ((w.age1 - age) * kDaysPerMonth);
  if (calving_interval > 0) {
    w.gain12 = (w.weight2 - w.weight1) / (calving_interval * kDaysPerMonth);
    w.gain23 = (w.weight3 - w.weight2) / (calving_interval * kDaysPerMonth);
  }
  // A heifer takes gain1 once pregnant and gain_bred before that. A cow takes the gain of the band
  // her age falls in, 0 from the third calving on, and below age_bred she keeps the incoming
  // target.
  if (heifer) {
    w.target = days_pregnant > 0 ? w.gain1 : w.gain_bred;
  } else if (age >= w.age3) {
    w.target = 0;
  } else if (age >= w.age2) {
    w.target = w.gain23;
  } else if (age >= w.age1) {
    w.target = w.gain12;
  } else if (age >= w.age_bred) {
    w.target = w.gain1;
  }
  if (w.target < 0) w.target = 0;
}

double srw_scale(double mature_weight) { return kStandardReferenceWeight / (kShrunkShare * mature_weight); }

double equivalent_ebw(double eqsbw) { return 0.891 * eqsbw; }

double empty_body_gain(double swg) { return kEmptyGainShare * swg; }

double retained_energy(double eqebw, double ebg) { return 0.0635 * pw(eqebw, 0.75) * pw(ebg, 1.097); }

double net_protein_gain(double swg, double retained) {
  return swg == 0 ? 0 : swg * (kGainProteinBase - kGainProteinPerEnergy * (retained / swg));
}

double npg_efficiency(double eqsbw) {
  // At exactly 478 the linear form gives 0.28908, so the constant above it continues without a
  // step.
  return eqsbw <= kStandardReferenceWeight ? (83.4 - 0.114 * eqsbw) / 100 : 0.28908;
}

double gain_from_ne(double ne, double eqsbw) { return 13.91 * pw(ne, 0.9116) * pw(eqsbw, -0.6837); }

ReserveScale reserve_scale(double sbw, int score) {
  static constexpr double kRelative[9] = {0.726, 0.794, 0.863, 0.931, 1.0, 1.069, 1.137, 1.206, 1.274};
  ReserveScale s;
  for (std::size_t x = 0; x < 9; ++x) s.relative[x] = kRelative[x];
  // `score` must be 1 to 9, since it indexes the table. ebw5 is the empty-body weight at score 5,
  // e.g. 600 kg shrunk at score 5 gives 510.6.
  s.ebw5 = (sbw * 0.851) / s.relative[static_cast<std::size_t>(score - 1)];
  for (int i = 1; i <= 9; ++i) {
    const auto x = static_cast<std::size_t>(i - 1);
    s.ebw[x] = s.relative[x] * s.ebw5;
    s.fat_fraction[x] = 0.037683 * i;
    s.fat_kg[x] = s.fat_fraction[x] * s.ebw[x];
    s.protein_fraction[x] = 0.200886 - 0.0066762 * i;
    s.protein_kg[x] = s.protein_fraction[x] * s.ebw[x];
    s.energy[x] = 9.4 * s.fat_kg[x] + 5.55 * s.protein_kg[x];
  }
  return s;
}

double nel_from_loss(double body_energy) { return 0.82 * body_energy; }
double nel_for_gain(double body_energy) { return (0.644 / 0.75) * body_energy; }

std::array<MineralColumns, 18> factorial_minerals(const MineralAnimal& a) {
  std::array<MineralColumns, 18> rows{};
  const double bw = a.bw, mw = a.mw, m = a.milk, d = a.dmi, g = a.gain;
  const int t = a.days_pregnant;
  const bool late = t > 190;
  // Fills one 1-based row, with indices 3 to 6 and 8 to 10 taking the seven columns and index 7
  // staying 0. Rows 7, 8, 13 and 15 to 18 are never set and stay 0. The calcium conceptus term
  // starts after day 190, while phosphorus's starts at day 190.
  auto set = [&](int row, double faecal, double urinary, double sweat_loss, double other, double pregnancy_need,
                 double lactation, double growth) {
    MineralColumns& c = rows[static_cast<std::size_t>(row - 1)];
    c[3] = faecal, c[4] = urinary, c[5] = sweat_loss, c[6] = other, c[8] = pregnancy_need, c[9] = lactation,
    c[10] = growth;
  };
  set(1, (a.lactating ? 3.1 : 1.54) * bw / 100, 0.08 * bw / 100, 0, 0,
      late ? conceptus_deposit(0.02456, 0.05581, 0.00007, t) : 0, a.counts_milk ? a.milk_calcium * m : 0,
      a.grows ? 9.83 * pw(mw, 0.22) * pw(bw, -0.22) * g : 0);
  // Faecal loss per kg DMI: the lactating cow's is the higher one; a dry cow's is a heifer's.
  set(2, (a.lactating_cow ? 1.0 : 0.8) * d, 0.002 * bw, 0, 0,
      t >= 190 ? conceptus_deposit(0.02743, 0.05527, 0.000075, t) : 0, a.counts_milk ? 0.9 * m : 0,
      a.grows ? (1.2 + 4.635 * pw(mw, 0.22) * pw(bw, -0.22)) * g : 0);
  set(3, 0.003 * bw, 0, 0, 0, late ? 0.33 : 0, a.counts_milk ? 0.15 * m : 0, 0.45 * g);
  set(4, 2.25 * bw / 100, 0, 0, 0, late ? 1 : 0, 1.15 * m, g);
  set(5, (a.lactating_cow ? 6.1 : 2.6) * d, 0.038 * bw, sweat(a.temperature, 0.04, 0.4, bw), 0, late ? 1.027 : 0,
      1.5 * m, 1.6 * g);
  set(6, (a.lactating_cow ? 0.038 : 0.015) * bw, 0, sweat(a.temperature, 0.1, 0.5, bw), 0, late ? 1.39 : 0,
      0.63 * m, 1.4 * g);
  set(9, 0.0071 * bw, 0, 0, 0, copper_pregnancy(t), a.counts_milk ? 0.15 * m : 0, 1.15 * g);
  set(10, 0, 0, 0, a.lactating ? 0 : 0.6 * bw / 100, 0, a.lactating ? 1.5 * bw / 100 : 0, 0);
  set(11, 0, 0, 0, 0, late ? 18 : 0, m, 34 * g);
  set(12, 0.002 * bw, 0, 0, 0, late ? 0.3 : 0, a.counts_milk ? 0.03 * m : 0, 0.7 * g);
  set(14, 0.033 * bw, 0.012 * bw, 0, 0, late ? 12 : 0, 4 * m, 24 * g);
  return rows;
}

double mineral_daily_total(int row, double factorial_sum, double bw, double dmi, int days_pregnant, bool heifer,
                           bool dry, bool grazing) {
  // Rows 7, 8 and 13 scale with intake and rows 16 to 18 with live weight, ignoring the factorial
  // sum. Row 16 uses 0.08 * bw for a heifer up to day 259 of pregnancy; row 18 picks 0.26 to 1.6 *
  // bw by grazing and dry state.
  switch (row) {
    case 7: return 2 * dmi;
    case 8: return 0.11 * dmi;
    case 13: return 0.3 * dmi;
    case 16: return heifer && days_pregnant <= 259 ? 0.08 * bw : 0.11 * bw;
    case 17: return 0.03 * bw;
    case 18: return grazing ? (dry ? 0.5 : 0.26) * bw : (dry ? 1.6 : 0.8) * bw;
    default: return factorial_sum;
  }
}

// `row` must be 1 to 18; the second column holds the rates with dry feed.
double calf_mineral_rate(int row, bool with_starter) { return kCalfRates[row - 1][with_starter ? 1 : 0]; }
double calf_phosphorus_absorption(bool with_starter) { return with_starter ? 0.78 : 0.9; }

double calf_cold_factor(double temperature) {
  // The table of calves up to two months: each band starts above its edge.
  static constexpr std::pair<double, double> kCold[] = {{15, 0},    {10, 0.13},  {5, 0.27},   {0, 0.40},
                                                        {-5, 0.54}, {-10, 0.68}, {-15, 0.86}, {-20, 0.94},
                                                        {-25, 1.08}, {-30, 1.21}};
  // Returns the factor of the first edge the temperature exceeds, so 12 degrees and exactly 15
  // both give 0.13. At -30 or below no edge matches and 1.34 applies.
  for (const auto& [above, factor] : kCold) {
    if (temperature > above) return factor;
  }
  return 1.34;
}

double calf_nem_maintenance(double bw) { return 0.086 * pw(bw, 0.75); }
double calf_endogenous_urinary_n(double bw) { return 0.2 * pw(bw, 0.75); }

MilkBand milk_band(double milk) {
  // Upper edges are inclusive: 25 kg falls in the first band and 30 kg in the second. Above 45 kg
  // only the fat limit rises.
  if (milk <= 25) return {35, 38, 4};
  if (milk <= 35) return {38, 40, 5};
  if (milk <= 45) return {40, 42, 6};
  return {40, 42, 7};
}

}  // namespace zelk::nrc
