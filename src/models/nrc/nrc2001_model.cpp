#include "models/nrc/nrc2001_model.h"

#include <algorithm>
#include <cmath>

#include "core/net_energy.h"
#include "core/number_cells.h"
#include "models/nrc/nrc2001_intake.h"

namespace zelk::nrc {

namespace {

constexpr double kDaysPerMonth = 30.4;

double pw(double x, double y) { return x > 0.0 ? std::pow(x, y) : 0.0; }

}  // namespace

double MW_FROM_BREED(const std::string& breed) {
  static const struct {
    const char* breed;
    double weight;
  } kBreeds[] = {{"Ayrshire", 545},  {"Brown Swiss", 682}, {"Guernsey", 500},
                 {"Holstein", 682}, {"Jersey", 454},      {"Milking Shorthorn", 568}};
  for (const auto& row : kBreeds) {
    if (breed == row.breed) return row.weight;
  }
  return 0.0;
}

double CBW_FROM_MW(double mature_weight) { return 0.06275 * mature_weight; }

NRDAIRYCATLE01::NRDAIRYCATLE01(const Nrc2001Inputs& inputs) {
  read_inputs(inputs);
  compute();
}

void NRDAIRYCATLE01::read_inputs(const Nrc2001Inputs& in) {
  std::string type = in.animal_type;
  const auto first = type.find_first_not_of(' ');
  type = first == std::string::npos ? std::string() : type.substr(first, type.find_last_not_of(' ') - first + 1);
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
  NSBW = 0.96 * NBW;
  NMW = in.NMW;
  LMWFROMBREED = in.LMWFROMBREED;
  NCBW = in.NCBW;
  LCBWFROMMW = in.LCBWFROMMW;
  CBREED = in.CBREED;
  if (LMWFROMBREED) NMW = MW_FROM_BREED(CBREED);
  if (LCBWFROMMW) NCBW = CBW_FROM_MW(NMW);
  NTEMP = in.NTEMP;
  NPREVTEMP = in.NPREVTEMP;
  NWIND = in.NWIND;
  NFORNDF = in.NFORNDF;
  NDIETEE = in.NDIETEE;
  NDIETTDN = in.NDIETTDN;
  NTDNFRAC = NDIETTDN / 100.0;
  LGRAZING = in.LGRAZING;
  if (LGRAZING) {
    if (in.CTOPOGRAPHY == "Flat Terrain" || in.CTOPOGRAPHY == "Hilly") CTOPOGRAPHY = in.CTOPOGRAPHY;
    NDISTANCE = in.NDISTANCE;
    NTRIPS = in.NTRIPS;
  }
  for (const char* coat : {"Clean/Dry", "Some Mud", "Wet/Matted", "Coated with Snow/Mud"}) {
    if (in.CCOAT == coat) CCOAT = coat;
  }
  for (const char* stress : {"None", "Rapid/Shallow", "Open Mouth"}) {
    if (in.CHEATSTRESS == stress) CHEATSTRESS = stress;
  }
  NHAIRDEPTH = in.NHAIRDEPTH;
  LNIGHTCOOL = in.night_cooling == "No" ? 0 : 1;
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
  const double me = NTDNFRAC * 4.409 * 0.82;
  return net_energy_maintenance(me);
}

double NRDAIRYCATLE01::NEGA_CALC() const {
  const double me = NTDNFRAC * 4.409 * 0.82;
  return net_energy_gain(me);
}

double NRDAIRYCATLE01::NEMA_TOTCALC(double me) const {
  return net_energy_maintenance(me) * NDMI;
}

void NRDAIRYCATLE01::DRYMATTERINTAKECOMPUTATIONS() {
  if (CCOAT == "Wet/Matted") {
    NDMICOATF = 0.85;
  } else if (CCOAT == "Coated with Snow/Mud") {
    NDMICOATF = 0.7;
  } else if (CCOAT == "Clean/Dry" || CCOAT == "Some Mud") {
    NDMICOATF = 1.0;
  }
  NDMITEMPF = dmi_temperature_factor(NTEMP, LNIGHTCOOL != 0);
  NDMIHEIFK = NAGE <= 12 ? 0.1128 : 0.0869;
  NNEMA = NEMA_CALC();
  NNEMADIV = NNEMA >= 1 ? NNEMA : 0.95;
  if (NDAYSPREG < 259) {
    NDMIHEIF = pw(NBW, 0.75) * ((0.2435 * NNEMA - 0.0466 * NNEMA * NNEMA - NDMIHEIFK) / NNEMADIV) * NDMITEMPF *
               NDMICOATF;
  } else {
    NDMIHEIF = ((1.71 - 0.69 * std::exp(0.35 * (NDAYSPREG - 280))) / 100.0) * NBW;
  }
  if (NDAYSPREG > 210 && NDAYSPREG < 259) NDMIHEIF *= 1 + (210 - NDAYSPREG) * 0.0025;
  const int wol = NDIM / 7;
  NDMILACT = (0.0968 * pw(NBW, 0.75) + 0.372 * NFCM - 0.293) * (1 - std::exp(-0.192 * (wol + 3.67)));
  NDMIDRY = ((1.97 - 0.75 * std::exp(0.16 * (NDAYSPREG - 280))) / 100.0) * NBW;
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
  NINTAKEMULT = w > 0 ? NTDNUNDISC / (0.035 * std::pow(w, 0.75)) : 1.0;
  double x = (0.18 * NDIETTDN - 10.3) * (NINTAKEMULT - 1);
  if (x < 0) x = 0;
  if (NDIETTDN < 60) {
    NDISCOUNT = 1;
  } else if (NDIETTDN > 60 && NDIETTDN - x < 60) {
    NDISCOUNT = 60 / NDIETTDN;
  } else {
    NDISCOUNT = (NDIETTDN - x) / NDIETTDN;
  }
  if (NDISCOUNT < 0) NDISCOUNT = 1;
  NTDNINTAKE = NDISCOUNT * NTDNUNDISC;
  NMCP = 0.13 * NTDNINTAKE * 1000;
  const double de = NTDNFRAC * 4.409;
  const double de_discounted = de * NDISCOUNT;
  double me = 0;
  if (heifer) {
    me = 0.82 * de;
  } else {
    me = 1.01 * de_discounted - 0.45;
    if (NDIETEE > 3) me += 0.0046 * (NDIETEE - 3);
  }
  NMEINTAKE = NDMI * me;
  double nel = 0.703 * me - 0.19;
  if (NDIETEE > 3) nel += ((0.097 * me + 0.19) / 97) * (NDIETEE - 3);
  NNELINTAKE = NDMI * nel;
  NNEMAINTAKE = NEMA_TOTCALC(me);
  if (NMEINTAKE > 0) {
    NKG = NNEGINTAKE / NMEINTAKE;
    NKM = NNEMAINTAKE / NMEINTAKE;
  } else {
    NKG = 0;
    NKM = 0;
  }
  NDMICALC = NDMI;
  NENDCP = 11.8 * NDMICALC;
  NMPENDO = 0.4 * NENDCP;
  NMPENDOREQ = NMPENDO / 0.67;
}

namespace {

// The microbial protein the TDN intake supports, capped by the RDP requirement.
void microbial_step(NRDAIRYCATLE01& m) {
  m.NRDPREQ = 0.15294 * m.NTDNINTAKE * 1000;
  if (m.NMCP > 0.85 * m.NRDPREQ) m.NMCP = 0.85 * m.NRDPREQ;
  if (m.NMCP < 0) m.NMCP = 0;
  m.NMPBACT = 0.64 * m.NMCP;
}

}  // namespace

void NRDAIRYCATLE01::MAINTENANCECOMPUTATIONS() {
  const bool heifer = is_heifer();
  NNEMCOEF = is_cow() ? 0.08 : 0.086;
  NBCS9 = static_cast<int>(std::lround((NBCS - 1) * 2 + 1));
  if (heifer) {
    NCOMP = 0.8 + (NBCS9 - 1) * 0.05;
    NACCLIM = 0.0007 * (20 - NPREVTEMP);
  } else {
    NCOMP = 1;
    NACCLIM = 0;
  }
  const double hill = CTOPOGRAPHY == "Hilly" ? 0.006 * NBW : 0.0;
  if (!LGRAZING) {
    NNEMACT = 0;
  } else if (heifer) {
    NNEMACT = 0.0009 * NBW + 0.0016 * NBW + hill;
  } else {
    // A dry cow's distance is the walk of her whole day (the page asks for no trips).
    const double trips = CANIMTYPE == kDryCowText ? 1.0 : static_cast<double>(NTRIPS);
    NNEMACT = (NDISTANCE / 1000 * trips) * (0.00045 * NBW) + 0.0012 * NBW + hill;
  }
  if (heifer) {
    NNEMBASE = pw(NSBW - NCW, 0.75) * (NNEMCOEF * NCOMP + NACCLIM) + NNEMACT;
  } else {
    NNEMBASE = pw(NBW - NCW, 0.75) * (NNEMCOEF * NCOMP) + NNEMACT;
  }
  MUHTELIF_TRANSFORMS();
  microbial_step(*this);
  if (NDMICALC > 0) {
    NNEMA = (heifer ? NNEMAINTAKE : NNELINTAKE) / NDMICALC;
  } else {
    NNEMA = 0;
  }
  NDMMAINT = NNEMA > 0 ? NNEMBASE / NNEMA : 0;
  NNEGABOVE = NDMICALC > 0 ? (NDMICALC - NDMMAINT) * (NNEGINTAKE / NDMICALC) : 0;
  if (heifer) {
    NREHP = NNEGABOVE;
  } else {
    NREHP = NDMICALC > 0 ? (NDMICALC - NDMMAINT) * (NNELINTAKE / NDMICALC) * 0.65 : 0;
  }
  NSA = 0.09 * pw(NSBW, 0.67);
  NHE = NSA > 0 ? (NMEINTAKE - NREHP) / NSA : 0;
  NAGEDAYS = NAGE * kDaysPerMonth;
  if (NAGEDAYS <= 30) {
    NTI = 2.5;
  } else if (NAGEDAYS < 183) {
    NTI = 6.5;
  } else if (NAGEDAYS < 363) {
    NTI = 5.1875 + 0.3125 * NBCS9;
  } else {
    NTI = 5.25 + 0.75 * NBCS9;
  }
  if (CCOAT == "Clean/Dry") {
    NMUD = 1;
  } else if (CCOAT == "Some Mud") {
    NMUD = 0.8;
  } else if (CCOAT == "Wet/Matted") {
    NMUD = 0.5;
  } else if (CCOAT == "Coated with Snow/Mud") {
    NMUD = 0.2;
  }
  NEI = (7.36 - 0.296 * NWIND + 2.55 * NHAIRDEPTH) * NMUD * 0.8;
  if (NEI < 0) NEI = 0;
  NINSUL = NTI + NEI;
  NLCT = 39 - NINSUL * NHE * 0.85;
  NMECS = NLCT > NTEMP && NINSUL > 0 ? NSA * (NLCT - NTEMP) / NINSUL : 0;
  NNEMCS = NMEINTAKE > 0 && NDMICALC > 0 ? (NNEMA / (NMEINTAKE / NDMICALC)) * NMECS : 0;
  if (CHEATSTRESS == "None" || NTEMP < 30) {
    NHEATF = 1;
  } else if (CHEATSTRESS == "Rapid/Shallow") {
    NHEATF = 1.07;
  } else if (CHEATSTRESS == "Open Mouth") {
    NHEATF = 1.18;
  } else {
    NHEATF = 1;
  }
  NNELMAINT = (NNEMBASE + NNEMCS) * NHEATF;
  NDMMAINTTOT = NNEMA > 0 ? NNELMAINT / NNEMA : 0;
  NDMPREG = NDAYSPREG > 0 && NMEINTAKE > 0 && NDMICALC > 0 ? NMEPREG / (NMEINTAKE / NDMICALC) : 0;
  NNEGAVAIL = NDMICALC > 0 ? (NDMICALC - NDMMAINTTOT - NDMPREG) * (NNEGINTAKE / NDMICALC) : 0;
  if (NNEGAVAIL < 0) NNEGAVAIL = 0;
  const double lean = NBW - NCW;
  NMPMAINT = 0.3 * pw(lean, 0.6) + 4.1 * pw(lean, 0.5) + (NDMICALC * 1000 * 0.03 - 0.5 * (NMPBACT / 0.8 - NMPBACT)) +
             NMPENDOREQ;
  NMEMAINT = NKM > 0 ? NNELMAINT / NKM : 0;
}

// ---- Target weights and growth ----

void NRDAIRYCATLE01::TARGETWEIGHTSCOMPUTATIONS() {
  NSBW = 0.96 * NBW;
  NAGE1C = NAFC;
  NAGE2C = NAGE1C + NCI;
  NAGE3C = NAGE2C + NCI;
  NAGEBRED = NAGE1C - 280 / kDaysPerMonth;
  NTWBRED = 0.55 * NMW;
  NTW1C = 0.82 * NMW;
  NTW2C = 0.92 * NMW;
  NTW3C = NMW;
  if (NAGEBRED - NAGE > 0) NADGBRED = (NTWBRED - NBW) / ((NAGEBRED - NAGE) * kDaysPerMonth);
  if (NAGE1C - NAGE > 0) NADG1C = (NTW1C - (NBW - NCW)) / ((NAGE1C - NAGE) * kDaysPerMonth);
  if (NCI > 0) {
    NADG2C = (NTW2C - NTW1C) / (NCI * kDaysPerMonth);
    NADG3C = (NTW3C - NTW2C) / (NCI * kDaysPerMonth);
  }
  if (CANIMTYPE == kReplacementHeifer) {
    NTARGETADG = NDAYSPREG > 0 ? NADG1C : NADGBRED;
  } else if (NAGE >= NAGE3C) {
    NTARGETADG = 0;
  } else if (NAGE >= NAGE2C) {
    NTARGETADG = NADG3C;
  } else if (NAGE >= NAGE1C) {
    NTARGETADG = NADG2C;
  } else if (NAGE >= NAGEBRED) {
    NTARGETADG = NADG1C;
  }
  if (NTARGETADG < 0) NTARGETADG = 0;
}

void NRDAIRYCATLE01::GROWTHCOMPUTATIONS() {
  const double mature = NMW > 0 ? NMW : MW_FROM_BREED(CBREED);
  // Without any mature weight there is no scale: the growth requirements stay 0.
  NSRWSCALE = mature > 0 ? 478 / (0.96 * mature) : 0;
  NEQSBW = (NSBW - NCW) * NSRWSCALE;
  NEQEBW = 0.891 * NEQSBW;
  NSWG = LADGMODEL ? 0.96 * NTARGETADG : 0.96 * NADGWANT / 1000;
  NEQEBG = 0.956 * NSWG;
  NRE = 0.0635 * pw(NEQEBW, 0.75) * pw(NEQEBG, 1.097);
  NSWGNE = NEQSBW > 0 ? 13.91 * pw(NNEGAVAIL, 0.9116) * std::pow(NEQSBW, -0.6837) : 0;
  NADGNE = NSWGNE / 0.96;
  NADGNEPREG = NAGE < NAFC ? NADGNE + NADGPREG / 1000 : NEQEBG / 0.956 + NADGPREG / 1000;
  NTADG = NTARGETADG;
  NTADGPREG = NTARGETADG + NADGPREG / 1000;
  if (NNEGINTAKE > 0) {
    NNEGREQ = is_heifer() ? NRE : (NNEMAINTAKE / NNEGINTAKE) * NRE;
  } else {
    NNEGREQ = 0;
  }
  NNPG = NSWG == 0 ? 0 : NSWG * (268 - 29.4 * (NRE / NSWG));
  NEFFNPG = NEQSBW <= 478 ? (83.4 - 0.114 * NEQSBW) / 100 : 0.28908;
  NMPGROWTH = NEFFNPG != 0 ? NNPG / NEFFNPG : 0;
  NMEGROWTH = NKG > 0 ? NNEGREQ / NKG : 0;
}

// ---- Pregnancy and lactation ----

void NRDAIRYCATLE01::PREGNANCYCOMPUTATIONS() {
  if (NDAYSPREG < 190) {
    NCW = 0;
    NADGPREG = 0;
    NMEPREG = 0;
    NMPPREG = 0;
  } else {
    if (NDAYSPREG > 279) NDAYSPREG = 279;
    const double d = NDAYSPREG;
    const double f = NCBW / 45;
    NCW = (18 + (d - 190) * 0.665) * f;
    NADGPREG = 665 * f;
    NMEPREG = ((2 * 0.00159 * d - 0.0352) * f) / 0.14;
    NMPPREG = ((0.69 * d - 69.2) * f) / 0.33;
  }
  NNELPREG = 0.64 * NMEPREG;
}

void NRDAIRYCATLE01::LACTATIONCOMPUTATIONS() {
  if (NMILK == 0) {
    NNELPERKG = NNELLACT = NMILKPROTYLD = NMILKFATYLD = NMPLACT = NFCM = 0;
    return;
  }
  // Milk energy counts crude protein and the MP of milk counts true protein (true = 0.93 x crude).
  const double crude = LTRUEPROT ? NMILKPROT / 0.93 : NMILKPROT;
  const double true_protein = LTRUEPROT ? NMILKPROT : NMILKPROT * 0.93;
  const double rest = NLACTOSE == 0 ? 0.192 : 0.0395 * NLACTOSE;
  NNELPERKG = 0.0929 * NMILKFAT + 0.0547 * crude + rest;
  NNELLACT = NNELPERKG * NMILK;
  NMILKPROTYLD = NMILK * true_protein / 100;
  NMILKFATYLD = NMILK * NMILKFAT / 100;
  NMPLACT = (NMILKPROTYLD / 0.67) * 1000;
  NFCM = 0.4 * NMILK + 15 * (NMILKFAT / 100) * NMILK;
}

// ---- Body reserves ----

void NRDAIRYCATLE01::RESERVESCOMPUTATIONS() {
  static constexpr double kRelative[9] = {0.726, 0.794, 0.863, 0.931, 1.0, 1.069, 1.137, 1.206, 1.274};
  // The tables hold the 9-point scores 1 to 9 only; a score outside them (refused by the dialog) is
  // taken at its nearest end rather than read past the table.
  const int s = std::clamp(NBCS9, 1, 9);
  for (int i = 1; i <= 9; ++i) ARELEBW[i] = kRelative[i - 1];
  NEBW5 = (NSBW * 0.851) / ARELEBW[s];
  for (int i = 1; i <= 9; ++i) {
    AEBW[i] = ARELEBW[i] * NEBW5;
    AFATFRAC[i] = 0.037683 * i;
    AFATKG[i] = AFATFRAC[i] * AEBW[i];
    APROTFRAC[i] = 0.200886 - 0.0066762 * i;
    APROTKG[i] = APROTFRAC[i] * AEBW[i];
    ABODYE[i] = 9.4 * AFATKG[i] + 5.55 * APROTKG[i];
  }
  if (s >= 3) {
    NELOSS = ABODYE[s] - ABODYE[s - 2];
    NNELFROMLOSS = 0.82 * NELOSS;
  } else {
    NNELFROMLOSS = 0.82 * (ABODYE[s] - ABODYE[1]);
  }
  if (s <= 7) {
    NEGAIN = ABODYE[s + 2] - ABODYE[s];
    NNELFORGAIN = (0.644 / 0.75) * NEGAIN;
  } else {
    NNELFORGAIN = (0.644 / 0.75) * (ABODYE[9] - ABODYE[s]);
  }
}

// ---- Totals, fibre and NFC ----

void NRDAIRYCATLE01::PROTEIN_REQUIRS() {
  NMPREQ = NMPMAINT + NMPLACT + NMPGROWTH + NMPPREG;
  microbial_step(*this);
  NMPFROMRUP = NMPREQ - (NMPBACT + NMPENDO);
  NRUPREQ = NMPFROMRUP / 0.8;
  if (NRUPREQ < 0) NRUPREQ = 0;
  NCPREQ = NRDPREQ + NRUPREQ;
}

void NRDAIRYCATLE01::NE_REQUIRS() {
  if (is_cow()) {
    NNELTOTAL = NNELMAINT + NNELLACT + NNELPREG;
  } else if (is_heifer()) {
    NNEMHEIF = NNELMAINT;
    NNEGHEIF = NNEGREQ;
    NMEHEIF = NMEMAINT + NMEGROWTH + NMEPREG;
  }
}

void NRDAIRYCATLE01::NDF_ADF_NFC_REG() {
  double nfc_min = 30;
  double band_nfc_max = 0;
  double ee_max = 0;
  NMAXNFC = 45;
  if (NMILK > 0) {
    if (NMILK <= 25) {
      nfc_min = 35, band_nfc_max = 38, ee_max = 4;
    } else if (NMILK <= 35) {
      nfc_min = 38, band_nfc_max = 40, ee_max = 5;
    } else if (NMILK <= 45) {
      nfc_min = 40, band_nfc_max = 42, ee_max = 6;
    } else {
      nfc_min = 40, band_nfc_max = 42, ee_max = 7;
    }
    NEEMINGD = MROUND(0.02 * NDMI * 1000, 2);
    NEEMAXGD = MROUND((ee_max / 100) * NDMI * 1000, 2);
  }
  static const struct {
    double forage_ndf, ndf, adf, nfc_max;
  } kFibre[] = {{19, 25, 17, 44}, {18, 27, 18, 42}, {17, 29, 19, 40}, {16, 31, 20, 38}, {15, 33, 21, 36}};
  for (const auto& row : kFibre) {
    if (NFORNDF == row.forage_ndf) {
      NMINNDF = row.ndf;
      NMINADF = row.adf;
      NMAXNFC = std::max(row.nfc_max, band_nfc_max);
    }
  }
  NNDFKG = MROUND(NDMI * NMINNDF / 100, 2);
  NADFKG = MROUND(NDMI * NMINADF / 100, 2);
  NNFCMAXKG = MROUND(NDMI * NMAXNFC / 100, 2);
  NNFCMINKG = MROUND(NDMI * nfc_min / 100, 2);
}

// ---- Calf ----

void NRDAIRYCATLE01::CALFCOMPUTATIONS() {
  const double t = NCALFTEMP;
  static const struct {
    double above, fraction;
  } kCold[] = {{15, 0}, {10, 0.13}, {5, 0.27}, {0, 0.40}, {-5, 0.54}, {-10, 0.68}, {-15, 0.86}, {-20, 0.94},
               {-25, 1.08}, {-30, 1.21}};
  NCALFCOLDF = 1.34;
  for (const auto& band : kCold) {
    if (t > band.above) {
      NCALFCOLDF = band.fraction;
      break;
    }
  }
  const double w = NCALFLW;
  NCALFNEMREQ = 0.086 * pw(w, 0.75) * (1 + NCALFCOLDF);
  NSWG = 0.96 * NADGWANT / 1000;
  NCALFNEGREQ = 0.69 * 0.84 * pw(w, 0.355) * pw(NSWG, 1.2);
  const double milk_me = 0.1 * pw(w, 0.75) + 0.84 * pw(w, 0.355) * pw(NSWG, 1.2);
  double protein_divisor = 0;
  if (CCALFFEED == "Breeding-Milk/Substitute feed") {
    NCALFMEREQ = milk_me;
    NCALFDEREQ = NCALFMEREQ / 0.96;
    NDMI = NCALFMEREQ / 4.75;
    protein_divisor = 0.93;
  } else if (CCALFFEED == "Fattening-Milk/Substitute feed") {
    NCALFMEREQ = milk_me;
    NCALFDEREQ = NCALFMEREQ / 0.93;
    NDMI = NCALFMEREQ / 4.75;
    protein_divisor = 0.93;
  } else if (CCALFFEED == "Milk/Substitute + Starter (%60-40)") {
    NCALFMEREQ = NCALFNEMREQ / 0.825 + NCALFNEGREQ / 0.652;
    NCALFDEREQ = NCALFMEREQ / 0.96;
    NDMI = NCALFMEREQ / 4.75;
    NCALFSTARTDMI = 0.4 * NDMI;
    protein_divisor = 0.8645;
  } else if (CCALFFEED == "Weaned") {
    NCALFMEREQ = NCALFNEMREQ / 0.75 + NCALFNEGREQ / 0.57;
    NCALFDEREQ = (NCALFMEREQ + 0.45) / 1.01;
    double divisor = 2.8;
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
    protein_divisor = 0.75;
  }
  if (protein_divisor > 0) {
    // Endogenous urinary N is 0.2 g per kg of metabolic weight, as in the evaluation model.
    const double adp = 6.25 * ((1 / 0.8) * (0.2 * pw(w, 0.75) + NADGWANT * 30 / 1000 + 1.9 * NDMI) - 1.9 * NDMI);
    NCALFCPREQ = adp / protein_divisor;
  }
  NDMICALC = NDMI;
}

}  // namespace zelk::nrc
