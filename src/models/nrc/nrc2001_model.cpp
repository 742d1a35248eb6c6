/*
 * Computes NRC 2001 dairy requirements. read_inputs copies only the fields the trimmed animal type
 * uses, and compute() then runs a fixed chain of steps, each reading members that earlier steps
 * wrote. A calf runs only its own step and the mineral table. Other types run the full chain,
 * where order matters: intake needs fat-corrected milk from lactation, maintenance needs intake
 * and pregnancy ME, growth needs the energy left for gain from maintenance, and minerals need
 * growth's NSWG and intake's NDMICALC.
 */
#include "models/nrc/nrc2001_model.h"

#include <algorithm>
#include <cmath>

#include "core/net_energy.h"
#include "core/number_cells.h"
#include "models/model_math.h"
#include "models/nrc/nrc2001_equations.h"

namespace zelk::nrc {

// The page's breed list gives the breed's name whole.
double MW_FROM_BREED(const std::string& breed) { return breed_mature_weight(breed, false); }

double CBW_FROM_MW(double mature_weight) { return calf_birth_weight(mature_weight); }

// All results are ready once construction ends; the rows are built separately by build_rows.
NRDAIRYCATLE01::NRDAIRYCATLE01(const Nrc2001Inputs& inputs) {
  read_inputs(inputs);
  compute();
}

void NRDAIRYCATLE01::read_inputs(const Nrc2001Inputs& in) {
  std::string type = in.animal_type;
  const auto first = type.find_first_not_of(' ');
  // Trims spaces at both ends, so " Dry Cow " matches "Dry Cow". An empty or all-space text
  // becomes empty and matches no type.
  type = first == std::string::npos ? std::string() : type.substr(first, type.find_last_not_of(' ') - first + 1);
  // A calf reads only the calf fields, and its internal type text "Young Calf" differs from the
  // list text.
  if (type == kCalfText) {
    NCALFLW = in.NCALFLW;
    NCALFTEMP = in.NCALFTEMP;
    NADGWANT = in.NADGWANT;
    CCALFFEED = in.CCALFFEED;
    CANIMTYPE = kYoungCalf;
    return;
  }
  NAGE = in.NAGE;
  NBW = in.NBW;
  NDAYSPREG = in.NDAYSPREG;
  NBCS = in.NBCS;
  NAFC = in.NAFC;
  NCI = in.NCI;
  NSBW = kShrunkShare * NBW;
  NMW = in.NMW;
  LMWFROMBREED = in.LMWFROMBREED;
  NCBW = in.NCBW;
  LCBWFROMMW = in.LCBWFROMMW;
  CBREED = in.CBREED;
  // The breed weight overrides the typed mature weight before the birth weight is derived, so the
  // birth weight uses the breed value.
  if (LMWFROMBREED) NMW = MW_FROM_BREED(CBREED);
  if (LCBWFROMMW) NCBW = CBW_FROM_MW(NMW);
  NTEMP = in.NTEMP;
  NPREVTEMP = in.NPREVTEMP;
  NWIND = in.NWIND;
  NFORNDF = in.NFORNDF;
  NDIETEE = in.NDIETEE;
  NDIETTDN = in.NDIETTDN;
  // The TDN percent becomes a fraction: 70 gives 0.7.
  NTDNFRAC = NDIETTDN / 100.0;
  LGRAZING = in.LGRAZING;
  // Topography, distance and trips are read only when grazing; a topography other than the two
  // stays empty.
  if (LGRAZING) {
    if (in.CTOPOGRAPHY == "Flat Terrain" || in.CTOPOGRAPHY == "Hilly") CTOPOGRAPHY = in.CTOPOGRAPHY;
    NDISTANCE = in.NDISTANCE;
    NTRIPS = in.NTRIPS;
  }
  // A coat or heat-stress text is kept only on an exact match; otherwise the member stays empty.
  for (const char* coat : {"Clean/Dry", "Some Mud", "Wet/Matted", "Coated with Snow/Mud"}) {
    if (in.CCOAT == coat) CCOAT = coat;
  }
  for (const char* stress : {"None", "Rapid/Shallow", "Open Mouth"}) {
    if (in.CHEATSTRESS == stress) CHEATSTRESS = stress;
  }
  NHAIRDEPTH = in.NHAIRDEPTH;
  // Any text other than "No", including an empty one, turns night cooling on.
  LNIGHTCOOL = in.night_cooling == "No" ? 0 : 1;
  // An unknown type leaves CANIMTYPE empty, yet compute() still runs the non-calf chain.
  if (type == kBreedingHeiferText) {
    NADGWANT = in.NADGWANT;
    LADGMODEL = in.LADGMODEL;
    CANIMTYPE = kReplacementHeifer;
  } else if (type == kLactatingCowText) {
    NDIM = in.NDIM;
    NLACTNO = in.NLACTNO;
    NMILK = in.NMILK;
    NMILKFAT = in.NMILKFAT;
    NMILKPROT = in.NMILKPROT;
    LTRUEPROT = in.LTRUEPROT;
    NLACTOSE = in.NLACTOSE;
    CANIMTYPE = kLactatingCowText;
  } else if (type == kDryCowText) {
    CANIMTYPE = kDryCowText;
  }
}

void NRDAIRYCATLE01::compute() {
  if (CANIMTYPE == kYoungCalf) {
    CALFCOMPUTATIONS();
    MINERALCOMPUTATIONS();
    return;
  }
  PREGNANCYCOMPUTATIONS();
  LACTATIONCOMPUTATIONS();
  TARGETWEIGHTSCOMPUTATIONS();
  DRYMATTERINTAKECOMPUTATIONS();
  MAINTENANCECOMPUTATIONS();
  RESERVESCOMPUTATIONS();
  GROWTHCOMPUTATIONS();
  PROTEIN_REQUIRS();
  NE_REQUIRS();
  NDF_ADF_NFC_REG();
  MINERALCOMPUTATIONS();
}

// ---- Diet energy and intake ----

double NRDAIRYCATLE01::NEMA_CALC() const {
  // Gives NEm per kg of diet from TDN alone; the intake scaling happens elsewhere.
  const double me = me_from_de(NTDNFRAC * 4.409);
  return net_energy_maintenance(me);
}

double NRDAIRYCATLE01::NEGA_CALC() const {
  const double me = me_from_de(NTDNFRAC * 4.409);
  return net_energy_gain(me);
}

double NRDAIRYCATLE01::NEMA_TOTCALC(double me) const {
  return net_energy_maintenance(me) * NDMI;
}

void NRDAIRYCATLE01::DRYMATTERINTAKECOMPUTATIONS() {
  // A coat outside the four keeps the factor it had.
  NDMICOATF = dmi_coat_factor(CCOAT, NDMICOATF);
  NDMITEMPF = dmi_temperature_factor(NTEMP, LNIGHTCOOL != 0);
  NDMIHEIFK = heifer_dmi_constant(NAGE);
  NNEMA = NEMA_CALC();
  NNEMADIV = heifer_dmi_divisor(NNEMA);
  NDMIHEIF = heifer_dmi(NBW, NDAYSPREG, NNEMA, NDMIHEIFK, NNEMADIV, NDMITEMPF, NDMICOATF);
  // The requirement model counts whole weeks of lactation.
  const int wol = NDIM / 7;
  NDMILACT = lactating_dmi(NBW, NFCM, wol);
  NDMIDRY = dry_dmi(NBW, NDAYSPREG);
  // Only these three types set NDMI; any other type keeps its earlier value, which is 0 after
  // construction.
  if (CANIMTYPE == kLactatingCowText) {
    NDMI = NDMILACT;
  } else if (CANIMTYPE == kDryCowText) {
    NDMI = NDMIDRY;
  } else if (CANIMTYPE == kReplacementHeifer) {
    NDMI = NDMIHEIF;
  }
  NNEGINTAKE = NEGA_CALC() * NDMI;
}

// ---- Maintenance and environment ----

void NRDAIRYCATLE01::MUHTELIF_TRANSFORMS() {
  const bool heifer = is_heifer();
  NTDNUNDISC = NDMI * NTDNFRAC;
  const double w = heifer ? NSBW : NBW;
  // A live weight of 0 has no maintenance level: the intake counts as maintenance (no discount).
  NINTAKEMULT = w > 0 ? NTDNUNDISC / (kMaintenanceTdn * std::pow(w, 0.75)) : 1.0;
  NDISCOUNT = tdn_discount(NDIETTDN, NINTAKEMULT);
  NTDNINTAKE = NDISCOUNT * NTDNUNDISC;
  NMCP = kMicrobialPerTdn * NTDNINTAKE * 1000;
  const double de = NTDNFRAC * 4.409;
  const double de_discounted = de * NDISCOUNT;
  // Heifers take ME from undiscounted DE; cows take it from discounted DE adjusted for dietary
  // fat.
  const double me = heifer ? me_from_de(de) : me_from_discounted_de(de_discounted, NDIETEE);
  NMEINTAKE = NDMI * me;
  NNELINTAKE = NDMI * nel_from_me(me, NDIETEE);
  NNEMAINTAKE = NEMA_TOTCALC(me);
  // With no ME intake, both efficiencies are 0, which later turns the ME requirements for
  // maintenance and growth to 0.
  if (NMEINTAKE > 0) {
    NKG = NNEGINTAKE / NMEINTAKE;
    NKM = NNEMAINTAKE / NMEINTAKE;
  } else {
    NKG = 0;
    NKM = 0;
  }
  // Later steps and the mineral table read NDMICALC rather than NDMI.
  NDMICALC = NDMI;
  NENDCP = endogenous_cp(NDMICALC);
  NMPENDO = endogenous_mp(NENDCP);
  NMPENDOREQ = endogenous_mp_requirement(NMPENDO);
}

namespace {

// The microbial protein the TDN intake supports, capped by the RDP requirement.
void microbial_step(NRDAIRYCATLE01& m) {
  m.NRDPREQ = kRdpPerTdn * m.NTDNINTAKE * 1000;
  // Microbial protein may not exceed kMicrobialRdpCap times the RDP requirement, and it is floored
  // at 0.
  if (m.NMCP > kMicrobialRdpCap * m.NRDPREQ) m.NMCP = kMicrobialRdpCap * m.NRDPREQ;
  if (m.NMCP < 0) m.NMCP = 0;
  m.NMPBACT = kMicrobialMpShare * m.NMCP;
}

}  // namespace

void NRDAIRYCATLE01::MAINTENANCECOMPUTATIONS() {
  const bool heifer = is_heifer();
  NNEMCOEF = nem_maintenance_coefficient(is_cow());
  // Maps the 1 to 5 score to 1 to 9: 3.5 gives 6, 1 gives 1, and 5 gives 9.
  NBCS9 = static_cast<int>(std::lround((NBCS - 1) * 2 + 1));
  if (heifer) {
    NCOMP = heifer_composition(NBCS9);
    NACCLIM = cold_acclimation(NPREVTEMP);
  } else {
    NCOMP = 1;
    NACCLIM = 0;
  }
  if (!LGRAZING) {
    NNEMACT = 0;
  } else {
    // A dry cow's distance is the walk of her whole day (the page asks for no trips).
    const double trips = CANIMTYPE == kDryCowText ? 1.0 : static_cast<double>(NTRIPS);
    NNEMACT = grazing_activity(NBW, heifer, NDISTANCE, trips, CTOPOGRAPHY == "Hilly");
  }
  // The maintenance weight excludes the conceptus: shrunk weight for heifers, live weight for
  // cows.
  NNEMBASE = nem_base(heifer, heifer ? NSBW - NCW : NBW - NCW, NNEMCOEF, NCOMP, NACCLIM, NNEMACT);
  MUHTELIF_TRANSFORMS();
  // Must follow MUHTELIF_TRANSFORMS, which sets the TDN intake that the microbial step reads.
  microbial_step(*this);
  if (NDMICALC > 0) {
    // Overwrites the diet NEm from the intake step with the realised energy per kg of intake: NEm
    // intake for heifers, NEL intake for cows.
    NNEMA = (heifer ? NNEMAINTAKE : NNELINTAKE) / NDMICALC;
  } else {
    NNEMA = 0;
  }
  NDMMAINT = NNEMA > 0 ? NNEMBASE / NNEMA : 0;
  NNEGABOVE = energy_above_maintenance(NDMICALC, NDMMAINT, NNEGINTAKE);
  NREHP = heifer ? NNEGABOVE : energy_above_maintenance(NDMICALC, NDMMAINT, NNELINTAKE) * kRetainedNelShare;
  NSA = surface_area(NSBW);
  NHE = heat_production(NMEINTAKE, NREHP, NSA);
  // Converts age in months to days for the tissue insulation.
  NAGEDAYS = NAGE * kDaysPerMonth;
  NTI = tissue_insulation(NAGEDAYS, NBCS9);
  // A coat outside the four keeps the factor it had.
  NMUD = coat_insulation(CCOAT, NMUD);
  NEI = external_insulation(NWIND, NHAIRDEPTH, NMUD);
  NINSUL = NTI + NEI;
  NLCT = lower_critical_temperature(NINSUL, NHE);
  NMECS = cold_stress_me(NSA, NLCT, NTEMP, NINSUL);
  NNEMCS = nem_cold_stress(NNEMA, NMEINTAKE, NDMICALC, NMECS);
  NHEATF = heat_stress_factor(CHEATSTRESS, NTEMP);
  // Cold-stress energy is added to the base before the heat-stress factor scales the sum.
  NNELMAINT = (NNEMBASE + NNEMCS) * NHEATF;
  NDMMAINTTOT = NNEMA > 0 ? NNELMAINT / NNEMA : 0;
  NDMPREG = dm_for_pregnancy(NDAYSPREG, NMEPREG, NMEINTAKE, NDMICALC);
  NNEGAVAIL = energy_for_gain(NDMICALC, NDMMAINTTOT, NDMPREG, NNEGINTAKE);
  const double lean = NBW - NCW;
  // The scurf and urine terms use live weight minus the conceptus.
  NMPMAINT = mp_scurf(lean) + mp_urine(lean) + mp_faecal(NDMICALC, NMPBACT) + NMPENDOREQ;
  NMEMAINT = NKM > 0 ? NNELMAINT / NKM : 0;
}

// ---- Target weights and growth ----

void NRDAIRYCATLE01::TARGETWEIGHTSCOMPUTATIONS() {
  NSBW = kShrunkShare * NBW;
  // The struct is seeded with the current targets, updated in place, and copied back to the
  // members.
  TargetWeights w{NAGEBRED, NAGE1C, NAGE2C, NAGE3C, NTWBRED, NTW1C, NTW2C, NTW3C,
                  NADGBRED, NADG1C, NADG2C, NADG3C, NTARGETADG};
  target_weights(w, NAGE, NBW, NCW, NMW, NAFC, NCI, CANIMTYPE == kReplacementHeifer, NDAYSPREG);
  NAGEBRED = w.age_bred, NAGE1C = w.age1, NAGE2C = w.age2, NAGE3C = w.age3;
  NTWBRED = w.weight_bred, NTW1C = w.weight1, NTW2C = w.weight2, NTW3C = w.weight3;
  NADGBRED = w.gain_bred, NADG1C = w.gain1, NADG2C = w.gain12, NADG3C = w.gain23, NTARGETADG = w.target;
}

void NRDAIRYCATLE01::GROWTHCOMPUTATIONS() {
  // Falls back to the breed weight when NMW is 0; an unlisted breed also gives 0.
  const double mature = NMW > 0 ? NMW : MW_FROM_BREED(CBREED);
  // Without any mature weight there is no scale: the growth requirements stay 0.
  NSRWSCALE = mature > 0 ? srw_scale(mature) : 0;
  NEQSBW = (NSBW - NCW) * NSRWSCALE;
  NEQEBW = equivalent_ebw(NEQSBW);
  // The model's target gain is already in kg, while the wanted gain is in g/day: 800 becomes 0.8
  // before the shrunk share is applied.
  NSWG = LADGMODEL ? kShrunkShare * NTARGETADG : kShrunkShare * NADGWANT / 1000;
  NEQEBG = empty_body_gain(NSWG);
  NRE = retained_energy(NEQEBW, NEQEBG);
  NSWGNE = NEQSBW > 0 ? gain_from_ne(NNEGAVAIL, NEQSBW) : 0;
  NADGNE = NSWGNE / kShrunkShare;
  // Before first calving the gain comes from available energy; after it, from the empty-body gain.
  // Both add the pregnancy gain converted from grams.
  NADGNEPREG = NAGE < NAFC ? NADGNE + NADGPREG / 1000 : NEQEBG / kEmptyGainShare + NADGPREG / 1000;
  NTADG = NTARGETADG;
  NTADGPREG = NTARGETADG + NADGPREG / 1000;
  if (NNEGINTAKE > 0) {
    // For cows, RE is scaled by the ratio of NEm intake to NEg intake.
    NNEGREQ = is_heifer() ? NRE : (NNEMAINTAKE / NNEGINTAKE) * NRE;
  } else {
    NNEGREQ = 0;
  }
  NNPG = net_protein_gain(NSWG, NRE);
  NEFFNPG = npg_efficiency(NEQSBW);
  NMPGROWTH = NEFFNPG != 0 ? NNPG / NEFFNPG : 0;
  NMEGROWTH = NKG > 0 ? NNEGREQ / NKG : 0;
}

// ---- Pregnancy and lactation ----

void NRDAIRYCATLE01::PREGNANCYCOMPUTATIONS() {
  take_pregnancy(*this);
  // Pregnancy NEL is derived from the pregnancy ME that take_pregnancy set.
  NNELPREG = kPregnancyEfficiency * NMEPREG;
}

void NRDAIRYCATLE01::LACTATIONCOMPUTATIONS() {
  // With no milk, every lactation output is 0, so a lactating cow's intake then sees 0
  // fat-corrected milk.
  if (NMILK == 0) {
    NNELPERKG = NNELLACT = NMILKPROTYLD = NMILKFATYLD = NMPLACT = NFCM = 0;
    return;
  }
  // Milk energy counts crude protein and the MP of milk counts true protein (true = 0.93 x crude).
  const double crude = LTRUEPROT ? NMILKPROT / kTrueProteinShare : NMILKPROT;
  const double true_protein = LTRUEPROT ? NMILKPROT : NMILKPROT * kTrueProteinShare;
  NNELPERKG = milk_energy(NMILKFAT, crude, NLACTOSE);
  NNELLACT = NNELPERKG * NMILK;
  // Percent to kg: 30 kg of milk at 3 percent gives 0.9 kg.
  NMILKPROTYLD = NMILK * true_protein / 100;
  NMILKFATYLD = NMILK * NMILKFAT / 100;
  NMPLACT = milk_protein_mp(NMILKPROTYLD);
  NFCM = fat_corrected_milk(NMILK, NMILKFAT);
}

// ---- Body reserves ----

void NRDAIRYCATLE01::RESERVESCOMPUTATIONS() {
  // The tables hold the 9-point scores 1 to 9 only; a score outside them (refused by the dialog) is
  // taken at its nearest end rather than read past the table.
  const int s = std::clamp(NBCS9, 1, 9);
  const ReserveScale scale = reserve_scale(NSBW, s);
  NEBW5 = scale.ebw5;
  // Element i holds score i, so element 0 stays unused.
  for (std::size_t i = 1; i <= 9; ++i) {
    ARELEBW[i] = scale.relative[i - 1];
    AEBW[i] = scale.ebw[i - 1];
    AFATFRAC[i] = scale.fat_fraction[i - 1];
    AFATKG[i] = scale.fat_kg[i - 1];
    APROTFRAC[i] = scale.protein_fraction[i - 1];
    APROTKG[i] = scale.protein_kg[i - 1];
    ABODYE[i] = scale.energy[i - 1];
  }
  // Loss energy spans two 9-point steps: score 6 uses ABODYE[6] - ABODYE[4]. Scores below 3 reach
  // down to score 1 instead, and NELOSS is then left unset.
  if (s >= 3) {
    NELOSS = ABODYE[s] - ABODYE[s - 2];
    NNELFROMLOSS = nel_from_loss(NELOSS);
  } else {
    NNELFROMLOSS = nel_from_loss(ABODYE[s] - ABODYE[1]);
  }
  // Gain energy mirrors the loss: score 8 uses ABODYE[9] - ABODYE[8], and score 9 gives 0.
  if (s <= 7) {
    NEGAIN = ABODYE[s + 2] - ABODYE[s];
    NNELFORGAIN = nel_for_gain(NEGAIN);
  } else {
    NNELFORGAIN = nel_for_gain(ABODYE[9] - ABODYE[s]);
  }
}

// ---- Totals, fibre and NFC ----

void NRDAIRYCATLE01::PROTEIN_REQUIRS() {
  NMPREQ = NMPMAINT + NMPLACT + NMPGROWTH + NMPPREG;
  // Recomputes RDP and microbial protein from the same TDN intake, so these values match the ones
  // from maintenance.
  microbial_step(*this);
  // The part of MP that microbial and endogenous protein leave uncovered must come from RUP, which
  // is then divided by 0.8 and floored at 0.
  NMPFROMRUP = NMPREQ - (NMPBACT + NMPENDO);
  NRUPREQ = NMPFROMRUP / 0.8;
  if (NRUPREQ < 0) NRUPREQ = 0;
  NCPREQ = NRDPREQ + NRUPREQ;
}

void NRDAIRYCATLE01::NE_REQUIRS() {
  // Cows get one NEL total, and heifers get separate NEm, NEg and ME. Calves and unknown types set
  // none of these.
  if (is_cow()) {
    NNELTOTAL = NNELMAINT + NNELLACT + NNELPREG;
  } else if (is_heifer()) {
    NNEMHEIF = NNELMAINT;
    NNEGHEIF = NNEGREQ;
    NMEHEIF = NMEMAINT + NMEGROWTH + NMEPREG;
  }
}

void NRDAIRYCATLE01::NDF_ADF_NFC_REG() {
  MilkBand band;
  // 45 stays the NFC maximum when no fibre row matches.
  NMAXNFC = 45;
  // The milk band and the fat limits are set only when there is milk.
  if (NMILK > 0) {
    band = milk_band(NMILK);
    NEEMINGD = MROUND(kFatMinShare * NDMI * 1000, 2);
    NEEMAXGD = MROUND((band.fat_max / 100) * NDMI * 1000, 2);
  }
  // The page offers the table's forage NDF levels only; another level sets no fibre minimum.
  for (const FibreRow& row : kFibreRows) {
    // The match is exact equality, so a level between two rows sets no fibre values.
    if (NFORNDF == row.forage_ndf) {
      NMINNDF = row.ndf;
      NMINADF = row.adf;
      // The larger of the row's and the milk band's NFC maximum wins.
      NMAXNFC = std::max(row.nfc_max, band.nfc_max);
    }
  }
  NNDFKG = MROUND(NDMI * NMINNDF / 100, 2);
  NADFKG = MROUND(NDMI * NMINADF / 100, 2);
  NNFCMAXKG = MROUND(NDMI * NMAXNFC / 100, 2);
  NNFCMINKG = MROUND(NDMI * band.nfc_min / 100, 2);
}

// ---- Calf ----

void NRDAIRYCATLE01::CALFCOMPUTATIONS() {
  NCALFCOLDF = calf_cold_factor(NCALFTEMP);
  const double w = NCALFLW;
  NCALFNEMREQ = calf_nem_maintenance(w) * (1 + NCALFCOLDF);
  NSWG = kShrunkShare * NADGWANT / 1000;
  NCALFNEGREQ = kCalfMilkKg * kCalfGainCoefficient * pw(w, kCalfGainWeightExponent) * pw(NSWG, kCalfGainExponent);
  const double milk_me =
      0.1 * pw(w, 0.75) + kCalfGainCoefficient * pw(w, kCalfGainWeightExponent) * pw(NSWG, kCalfGainExponent);
  double protein_divisor = 0;
  // An unrecognised feed text leaves the energy, intake and protein requirements at 0.
  if (CCALFFEED == "Breeding-Milk/Substitute feed") {
    NCALFMEREQ = milk_me;
    NCALFDEREQ = NCALFMEREQ / 0.96;
    NDMI = NCALFMEREQ / 4.75;
    protein_divisor = kCalfMilkCpDigestibility;
  } else if (CCALFFEED == "Fattening-Milk/Substitute feed") {
    NCALFMEREQ = milk_me;
    NCALFDEREQ = NCALFMEREQ / 0.93;
    NDMI = NCALFMEREQ / 4.75;
    protein_divisor = kCalfMilkCpDigestibility;
  } else if (CCALFFEED == "Milk/Substitute + Starter (%60-40)") {
    NCALFMEREQ = NCALFNEMREQ / 0.825 + NCALFNEGREQ / 0.652;
    NCALFDEREQ = NCALFMEREQ / 0.96;
    NDMI = NCALFMEREQ / 4.75;
    // A non-zero starter intake switches the mineral table to its starter rates.
    NCALFSTARTDMI = 0.4 * NDMI;
    protein_divisor = 0.8645;
  } else if (CCALFFEED == "Weaned") {
    NCALFMEREQ = NCALFNEMREQ / kCalfDryKm + NCALFNEGREQ / kCalfDryKg;
    NCALFDEREQ = (NCALFMEREQ + 0.45) / 1.01;
    double divisor = 2.8;
    // The divisor falls as weight rises: 75 kg gives 3.1, 95 kg gives 2.9, and over 100 kg gives
    // 2.8.
    if (w < 60) {
      divisor = 3.2;
    } else if (w <= 80) {
      divisor = 3.1;
    } else if (w < 90) {
      divisor = 3.0;
    } else if (w <= 100) {
      divisor = 2.9;
    }
    NDMI = NCALFMEREQ / divisor;
    protein_divisor = kCalfDryCpDigestibility;
  }
  // Protein is computed only when one of the feed branches ran.
  if (protein_divisor > 0) {
    const double adp =
        kProteinPerNitrogen * ((1 / kCalfMilkBiologicalValue) *
                                   (calf_endogenous_urinary_n(w) + NADGWANT * 30 / 1000 + kCalfMilkFaecalN * NDMI) -
                               kCalfMilkFaecalN * NDMI);
    NCALFCPREQ = adp / protein_divisor;
  }
  // The calf mineral rates multiply NDMICALC, so this copy must come before MINERALCOMPUTATIONS.
  NDMICALC = NDMI;
}

}  // namespace zelk::nrc
