/*
 * Turns a BeefInputs description into NRC beef requirements kept as members. The constructor
 * copies and derives the inputs in read_inputs, then compute runs the requirement steps in an
 * order where each reads members that earlier steps wrote. Lactation and pregnancy give milk yield
 * and conceptus gain, growth gives retained energy and equivalent weights, and intake gives DMI
 * and TDN. Energy, protein, Ca, P and the 14-entry table build on those, and TOP_NEREQ_CALC gives
 * the single NE result.
 */
#include "models/nrc/beef_model.h"

#include <cmath>

#include "core/net_energy.h"
#include "core/number_cells.h"

namespace zelk::nrc {

namespace {

// Held to nine decimals, so e_pow is std::pow of this constant and can differ in the last digits
// from the std::exp used in TOP_NEREQ_CALC.
constexpr double kEuler = 2.718281828;

double e_pow(double exponent) { return std::pow(kEuler, exponent); }

// Item `item` (1-based) of `values`, or `otherwise` for an item outside the list.
template <std::size_t N>
double item_value(const double (&values)[N], int item, double otherwise = 0.0) {
  // E.g. item 2 of {478, 462, 435} is 462; item 0 or 4 gives otherwise.
  return item >= 1 && item <= static_cast<int>(N) ? values[item - 1] : otherwise;
}

const BreedRow* breed(int row) {
  return row >= 1 && row <= static_cast<int>(kBreedTable.size()) ? &kBreedTable[static_cast<std::size_t>(row - 1)]
                                                                   : nullptr;
}

bool is_holstein(const BreedRow* row) { return std::string(row->name) == "Holstein"; }

// Rounds to the nearest whole number and maps zero, negatives and NaN to 0: 6.5 months × 30 gives
// 195 days.
unsigned whole(double value) { return value > 0 ? static_cast<unsigned>(std::lround(value)) : 0u; }

}  // namespace

std::array<BreedRow, 28> BMR_AMULTIPLIERS() { return kBreedTable; }

// Equal to 0.6 a + 0.4 b: 39 and 31 give 35 + 0.8 = 35.8.
double MELEZ_DOGAG(double a, double b) { return (a + b) / 2 + (a - b) / 10; }

// Leaves out unchanged when it returns false. A triple cross sets the first breed against the
// cross of the other two, and its peak milk gives the first breed half and the others a quarter
// each: 8, 15 and 12 give (8 + 13.5) / 2 = 10.75.
bool breed_defaults(const BreedChoice& c, BreedDefaults& out) {
  const BreedRow* a = breed(c.first);
  const BreedRow* b = breed(c.second);
  const BreedRow* x = breed(c.third);
  switch (c.system) {
    case 1:
      if (!a) return false;
      out = {static_cast<double>(a->birth_weight), a->peak_milk};
      return true;
    case 2:
      if (!a || !b) return false;
      out = {MELEZ_DOGAG(a->birth_weight, b->birth_weight), (a->peak_milk + b->peak_milk) / 2};
      return true;
    case 3:
      if (!a || !b || !x) return false;
      out = {MELEZ_DOGAG(a->birth_weight, MELEZ_DOGAG(b->birth_weight, x->birth_weight)),
             (a->peak_milk + (b->peak_milk + x->peak_milk) / 2) / 2};
      return true;
    default:
      return false;
  }
}

NR_BEEF_CATLE::NR_BEEF_CATLE(const BeefInputs& inputs) {
  read_inputs(inputs);
  compute();
}

void NR_BEEF_CATLE::read_inputs(const BeefInputs& in) {
  NHAYTIP = in.NHAYTIP;
  NGEBELIKSURESI = 0;

  // Page 1: the breeds, then the animal.
  const BreedRow* a = breed(in.breeds.first);
  const BreedRow* b = breed(in.breeds.second);
  const BreedRow* c = breed(in.breeds.third);
  // When the system and the chosen breeds do not match, none of these branches runs and NIRKNEM,
  // CGENOTIP and NDMIIRK are not set here.
  if (in.breeds.system == 1 && a) {
    NIRKNEM = a->multiplier;
    CGENOTIP = a->name;
    NDMIIRK = is_holstein(a) ? 1.08 : 1.0;
  } else if (in.breeds.system == 2 && a && b) {
    NIRKNEM = (a->multiplier + b->multiplier) / 2;
    CGENOTIP = std::string(a->name) + " X " + b->name;
    NDMIIRK = is_holstein(a) || is_holstein(b) ? 1.04 : 1.0;
  } else if (in.breeds.system == 3 && a && b && c) {
    NIRKNEM = (a->multiplier + (b->multiplier + c->multiplier) / 2) / 2;
    CGENOTIP = std::string(a->name) + " X " + b->name + " X " + c->name;
    NDMIIRK = is_holstein(a) ? 1.04 : 1.0;
  }
  NYAS = whole(in.age_months * 30);
  NKONSKOR = in.NKONSKOR;
  NCANAG = in.NCANAG;
  NSBW = NCANAG * 0.96;
  // 1.15 for a young fattening animal with the first gender item and for any breeding bull; 1.0
  // otherwise.
  NSEXFAC = (NHAYTIP == kYoungFattening && in.gender_item == 1) || NHAYTIP == kBreedingBull ? 1.15 : 1.0;
  CCINSIYET = in.CCINSIYET;
  NBSAGIR = in.NBSAGIR;
  // A breeding bull takes 60 % of its adult weight and the others 96 %: 1000 kg gives 600 or 960.
  NFSBW = NBSAGIR * (NHAYTIP == kBreedingBull ? 0.6 : 0.96);
  static const double kSrw[] = {478, 462, 435};
  static const double kFat[] = {28, 27, 25};
  // A fatness item outside 1-3 leaves both the reference weight and the fat at 0.
  NSRW = item_value(kSrw, in.fatness_item);
  NHEDYAGDUZ = item_value(kFat, in.fatness_item);
  NICAARTISI = in.NICAARTISI;
  NSWG = NICAARTISI * 0.96;

  // Page 2.
  if (in.LOTLAK) {
    LOTLAK = true;
    static const double kTerrain[] = {1.01, 1.5, 2.0};
    NARZDUR = item_value(kTerrain, in.terrain_item);
    NIPM = in.NIPM, NGUSIZE = in.NGUSIZE, NOTLAKTDN = in.NOTLAKTDN, NOTSURE = in.NOTSURE, NNOANI = in.NNOANI;
    const double share = NNOANI * NOTSURE;
    // A head count or number of days of 0 gives 0 instead of a division by zero.
    NOTDMH = share != 0 ? NGUSIZE * NIPM / share : 0.0;
    NOTKUTLE = NIPM * (10.0 / 3.0) / 1000;
  }
  LIONOFOR = in.additive_item == 2 || in.additive_item == 4;
  LIMPLANT = in.additive_item == 3 || in.additive_item == 4;
  NDNEY = in.nem_adjust_pct / 100;
  NDNEV = in.neg_adjust_pct / 100;
  NRTSBMO = in.tdn_pct / 100;
  NNEMA = NEMA_CALC() * NDNEY;
  // NEm concentration is held at 0.95 or more, since the intake and energy steps divide by it.
  if (NNEMA < 0.95) NNEMA = 0.95;
  NNEGA = NEGA_CALC() * NDNEV;
  NMVERIM = in.microbial_pct / 100;
  NRTIPI = in.endf_pct;

  // Page 3.
  NCEVSIC = in.NCEVSIC, NONCEASO = in.NONCEASO;
  // Heat stress counts only at a temperature of 30 or more with one of the two panting items;
  // NHSFAC later scales basal maintenance.
  if (NCEVSIC >= 30 && (in.heat_stress_item == 2 || in.heat_stress_item == 3)) {
    LSICAKSTRES = true;
    NHSFAC = in.heat_stress_item == 2 ? 1.07 : 1.18;
  }
  LGECESERIN = in.night_cooling;
  static const double kMud[] = {1.0, 0.85, 0.7};
  static const double kCoat[] = {1.0, 0.8, 0.5, 0.2};
  static const double kSkin[] = {0.8, 1.0, 1.2};
  NZEMCAMMIK = item_value(kMud, in.mud_item);
  NDERIKILDUR = item_value(kCoat, in.coat_item);
  NDERKAL = item_value(kSkin, in.skin_item);
  NRUZGHIZI = in.NRUZGHIZI, NEFEKKILUZ = in.NEFEKKILUZ;

  // Page 4 exists for the cows and the heifer only. The peak week keeps its decimal.
  if (NHAYTIP == kMilkingCow || NHAYTIP == kDryCow || NHAYTIP == kBreedingHeifer) {
    NPIKVERIMZAMANI = in.NPIKVERIMZAMANI, NLAKSURESI = in.NLAKSURESI, NSUTSNF = in.NSUTSNF;
    // Milk days become weeks with the fraction kept: 60 days give about 8.57 weeks.
    NSUTYAGI = in.NSUTYAGI, NSUTVERIMSURESI = in.milk_days / 7, NSUTPPROTEINI = in.NSUTPPROTEINI;
    NGEBELIKSURESI = whole(in.pregnancy_days);
    NPIKSUTVERIMI = in.NPIKSUTVERIMI, NBEKBUZDOGAG = in.NBEKBUZDOGAG, NBUZAGARALIGI = in.NBUZAGARALIGI;
    NLAKSAYISI = in.NLAKSAYISI, NDKULYASI = in.NDKULYASI;
  }
}

// Lactation sets NMILKY for intake; pregnancy sets NGEBARTIS and NCONCW for growth; growth sets
// NEQEBW and NRE for intake and TOP_NEREQ_CALC; intake sets NDMI, NTDNI and NMEI for energy and
// protein; the Ca and P steps read NNPGROW and NMILKYREQ.
void NR_BEEF_CATLE::compute() {
  if (NHAYTIP == kMilkingCow) LACTATION_REQUIRS();
  if ((NHAYTIP == kMilkingCow || NHAYTIP == kDryCow || NHAYTIP == kBreedingHeifer) && pregnant()) {
    PREGNANCY_REQUIRS();
  }
  GROWTH_ENPRO_REQUIRS();
  DMI_REQUIREMENTS();
  ENERGY_REQUIRS();
  PROTEIN_REQUIRS();
  MIN_REQUIRS_CA();
  MIN_REQUIRS_P();
  VMIN_REQUIRS();
}

double NR_BEEF_CATLE::NEMA_CALC() const {
  const double me = ration_me();
  return net_energy_maintenance(me);
}

double NR_BEEF_CATLE::NEGA_CALC() const {
  const double me = ration_me();
  return net_energy_gain(me);
}

void NR_BEEF_CATLE::LACTATION_REQUIRS() {
  // With k = 1/T and a = 1/(P k e), the yield t / (a e^(kt)) is exactly P at t = T, since T × P k
  // e / e = P.
  const double k = 1 / NPIKVERIMZAMANI;
  const double a = 1 / (NPIKSUTVERIMI * k * kEuler);
  const double t = NSUTVERIMSURESI;
  NMILKY = t / (a * e_pow(k * t));
  // Young cows give less: two-year-olds 74 %, three-year-olds 88 % (age in whole years, rounded).
  const long years = std::lround(NYAS / 364.0);
  if (years == 2) NMILKY *= 0.74;
  if (years == 3) NMILKY *= 0.88;
  // Energy per kg of milk from fat and SNF: 4 % and 8.3 % give 0.368 + 0.407 − 0.057 ≈ 0.718.
  NMILKE = 0.092 * NSUTYAGI + 0.049 * NSUTSNF - 0.0569;
  NNELACT = NMILKE * NMILKY;
  // 3.4 % protein in 8 kg is 0.272 kg; divided by 0.65 and times 1000 that is about 418 g of MP.
  NMPLACT = (NSUTPPROTEINI / 100 * NMILKY) / 0.65 * 1000;
  NMILKYREQ = NMILKY;
  NNELREQ = NNELACT;
}

void NR_BEEF_CATLE::PREGNANCY_REQUIRS() {
  const double t = NGEBELIKSURESI;
  const double cbw = NBEKBUZDOGAG;
  NNEMPREG = cbw * (0.576 / 0.13) * (0.05855 - 0.0000996 * t) * e_pow((0.03233 - 0.0000275 * t) * t) / 1000;
  NMPPREG = cbw * (0.001669 - 2.11e-6 * t) * e_pow((0.0278 - 0.0000176 * t) * t) * 6.25 / 0.65;
  const double g = e_pow(0.02 * t - 0.0000143 * (t * t));
  NGEBARTIS = 18.28 * (0.02 - 0.0000286 * t) * g * cbw / 1000;
  NCONCW = cbw * 0.01828 * g;
}

void NR_BEEF_CATLE::GROWTH_ENPRO_REQUIRS() {
  // Conceptus gain joins the shrunk gain, so NEBG, NRE and the gain terms in TOP_NEREQ_CALC
  // include it.
  if (pregnant()) NSWG += NGEBARTIS;
  NEBG = 0.956 * NSWG;
  // Scales the animal to the reference weight: 384 × 478 / 576 ≈ 318.7.
  NEQSBW = NSBW * NSRW / NFSBW;
  NEQEBW = 0.981 * NEQSBW;
  if (NHAYTIP == kBreedingHeifer && pregnant()) NEQEBW -= NCONCW;
  NRE = 0.0635 * std::pow(NEQEBW, 0.75) * std::pow(NEBG, 1.097);
  NNEGREQ = NRE;
  // No gain gives no net protein rather than a division by zero.
  NNPGROW = NSWG == 0 ? 0.0 : NSWG * (268 - 29.4 * NRE / NSWG);
  // At 300 the efficiency is 0.834 − 0.342 = 0.492, the constant used above 300, so the two
  // branches meet.
  NMPGROW = NEQSBW <= 300 ? NNPGROW / (0.834 - 0.00114 * NEQSBW) : NNPGROW / 0.492;
  NBEKARTIS = 13.91 * std::pow(NRE, 0.9116) * std::pow(NEQEBW, -0.6837);
}

void NR_BEEF_CATLE::DMI_REQUIREMENTS() {
  const double t = NCEVSIC;
  if (t >= 35) {
    // At 35 and above, night cooling keeps the factor at 0.90 instead of 0.65.
    NDMITEMP = LGECESERIN ? 0.90 : 0.65;
  } else if (t >= 25) {
    NDMITEMP = 0.90;
  } else if (t >= 15) {
    NDMITEMP = 1.00;
  } else if (t >= 5) {
    NDMITEMP = 1.03;
  } else if (t >= -5) {
    NDMITEMP = 1.05;
  } else if (t >= -15) {
    NDMITEMP = 1.07;
  } else {
    NDMITEMP = 1.16;
  }
  // This implant factor serves only the intake product below; ENERGY_REQUIRS then reuses NKATKIFAC
  // for the ionophore factor.
  NKATKIFAC = LIMPLANT ? 1.0 : 0.94;
  if (NNEMA < 1.0) NNEMA = 0.95;
  NDMIEQW = NEQEBW <= 350 ? 1.00 : NEQEBW <= 400 ? 0.97 : NEQEBW <= 450 ? 0.90 : NEQEBW <= 500 ? 0.82 : 0.73;

  const double base = std::pow(NSBW, 0.75);
  const double n = NNEMA;
  const double growing = NDMIEQW * NDMIIRK * NKATKIFAC * NDMITEMP * NZEMCAMMIK;
  const double cow = NDMITEMP * NZEMCAMMIK;
  const bool late = NGEBELIKSURESI >= 90;
  auto growing_intake = [&](double constant) { return base * (0.2435 * n - 0.0466 * n * n - constant) / n * growing; };
  switch (NHAYTIP) {
    case kYoungFattening:
      // Animals up to 180 days old take the larger subtracted constant.
      NDMI = growing_intake(NYAS <= 180 ? 0.1128 : 0.0869);
      break;
    case kMilkingCow:
    case kDryCow:
      // From day 90 of pregnancy the constant rises from 0.0384 to 0.04631; each kg of NMILKY adds
      // 0.2 kg of DM.
      NDMI = base * (0.04997 * n * n + (late ? 0.04631 : 0.0384)) / n * cow + 0.2 * NMILKY;
      break;
    case kBreedingHeifer:
      // The pregnant heifer's first term is linear in NEm, unlike the cows'.
      NDMI = late ? base * (0.04997 * n + 0.04631) / n * cow + 0.2 * NMILKY : growing_intake(0.0869);
      break;
    default:
      NDMI = growing_intake(0.0869);
      break;
  }
  if (LOTLAK) {
    const double divisor = NSBW * NNOANI * NOTSURE;
    const double allowance = divisor != 0 ? 1000 * NGUSIZE * NIPM / divisor : 0.0;
    const double ample = NSBW != 0 ? 4 * (NDMI * 1000 / NSBW) : 0.0;
    // Intake stays full when the allowance exceeds four times intake per kg of weight or NIPM
    // exceeds 1150; otherwise NIPM 1000 gives 170 − 74 + 2.4 = 98.4 %, a factor of 0.984.
    const double factor =
        allowance > ample || NIPM > 1150 ? 1.0 : (0.17 * NIPM - 0.000074 * NIPM * NIPM + 2.4) / 100;
    NDMI *= factor;
  }
  // TDN intake, then DE at 4.409 per kg of TDN and ME as 82 % of DE.
  NTDNI = NRTSBMO * NDMI;
  NDEI = NTDNI * 4.409;
  NMEI = NDEI * 0.82;
  NENDF = NRTIPI / 100 * NDMI;
}

double NR_BEEF_CATLE::PRED_RUMEN_PH() const {
  const double x = NDMI != 0 ? NENDF / NDMI * 100 : NRTIPI;
  // The share comes back from intake and fibre: a ration of 24.5 % may read a hair above it.
  return x <= 24.5 + 1e-9 ? 5.425 + 0.04229 * x : 6.46;
}

void NR_BEEF_CATLE::ENERGY_REQUIRS() {
  const double a1 = 0.07;
  // A previous temperature of 10 gives 0.007; 20 gives 0.
  const double a2 = 0.0007 * (20 - NONCEASO);
  NKATKIFAC = LIONOFOR ? 1.12 : 1.0;
  NLACTFAC = NHAYTIP == kMilkingCow ? 1.2 : 1.0;
  // Condition score 5 gives 1.0, and each point moves the factor by 0.05.
  NCOMPFAC = 0.8 + (NKONSKOR - 1) * 0.05;
  NNEMBASAL = std::pow(NSBW, 0.75) * (a1 * NIRKNEM * NLACTFAC * NCOMPFAC * NSEXFAC + a2);
  NNEMACT = LOTLAK ? 0.006 * NOTDMH * (0.9 * NOTLAKTDN / 100) +
                         (0.05 * NARZDUR / (0.002471 * NOTKUTLE + 3)) * NCANAG / 4.184
                   : 0.0;
  NFFM = (NNEMBASAL + NNEMACT) / (NNEMA * NKATKIFAC);
  if (NHAYTIP != kMilkingCow) NNELACT = 0;
  const double retained =
      NHAYTIP == kMilkingCow ? (NDMI - NFFM) * NNEMA : (NDMI - NFFM) * NNEGA + NNEMPREG;
  NSA = 0.09 * std::pow(NCANAG, 0.67);
  NHE = NSA != 0 ? (NMEI - retained) / NSA : 0.0;
  NEI = (7.36 - 0.296 * NRUZGHIZI + 2.55 * NEFEKKILUZ) * NDERIKILDUR * NDERKAL;
  // Insulation is never allowed below 0.
  if (NEI < 0) NEI = 0;
  if (NYAS <= 30) {
    NTI = 2.5;
  } else if (NYAS <= 183) {
    NTI = 6.5;
  } else if (NYAS <= 363) {
    NTI = 5.1875 + 0.3125 * NKONSKOR;
  } else {
    NTI = 5.25 + 0.75 * NKONSKOR;
  }
  NIN = NTI + NEI;
  NLCT = 39 - NIN * NHE * 0.85;
  // Cold-stress ME arises only below the lower critical temperature, in proportion to the gap.
  NMECS = NCEVSIC < NLCT ? NSA * (NLCT - NCEVSIC) / NIN : 0.0;
  // Heat stress scales basal maintenance only, not the activity term.
  NNEMREQ = LSICAKSTRES ? NNEMBASAL * NHSFAC + NNEMACT : NNEMBASAL + NNEMACT;
  if (NHAYTIP == kMilkingCow) NNEMREQ += NNELREQ + NNEMPREG;
  if (NHAYTIP == kDryCow || NHAYTIP == kBreedingHeifer) NNEMREQ += NNEMPREG;
  NNEMCS = 0.576 * NMECS;
  NNEMREQ += NNEMCS;
  NNEMDM = NNEMREQ / NNEMA;
  _NE = TOP_NEREQ_CALC(NNEMREQ, NNEGREQ);
}

// Converts the maintenance and gain NE to ME through km and kg, then back into one NE through a
// combined efficiency, rounded to four decimals.
double NR_BEEF_CATLE::TOP_NEREQ_CALC(double nem_req, double neg_req) {
  const double f = 0.122 * NRE - 0.146;
  const double p = 0.248 - 0.0264 * NRE;
  const double fat = NSWG * f;
  const double protein = NSWG * p;
  // Without gain there is neither protein nor fat: the share is taken as 0 rather than 0 / 0.
  const double divisor = 5.48 * protein + 9.39 * fat;
  // pe is the share of retained energy held as protein, with protein weighted 5.48 and fat 9.39.
  const double pe = divisor != 0 ? 5.48 * protein / divisor : 0.0;
  const double kg = 0.35 + 0.25 * (1 - pe) * (1 - pe);
  const double me_gain = neg_req / kg;
  // Gain above 1 kg/day gives q = 0.6; no gain gives 0.62 − 0.262 = 0.358.
  const double q = NICAARTISI > 1 ? 0.6 : 0.62 - 0.262 * std::exp(-3.175 * NICAARTISI);
  const double km = 0.287 * q + 0.554;
  const double me_maintenance = nem_req / km;
  NMERU = me_maintenance + me_gain;
  double k;
  if (NICAARTISI > 1) {
    const double kf = 0.78 * q + 0.006;
    // At 1.2 kg/day, km = 0.726 and kf = 0.474, so k = 1.5 × 0.726 × 0.474 / (0.474 + 0.363) ≈
    // 0.617.
    k = 1.5 * km * kf / (kf + 0.5 * km);
  } else {
    k = 0.65 + 0.247 * (q - 0.63);
  }
  return MROUND(NMERU * k, 4);
}

void NR_BEEF_CATLE::PROTEIN_REQUIRS() {
  constexpr double kTolerance = 1e-9;
  // The tolerance lets 13.0 / 100 count as 13 % even if it lands a hair below 0.13: 13 % and above
  // give 3.8, 10 % up to 13 % give 3.52, and less gives 3.25.
  const double coefficient = NMVERIM >= 0.13 - kTolerance ? 3.8 : NMVERIM >= 0.10 - kTolerance ? 3.52 : 3.25;
  NMPMAINT = coefficient * std::pow(NSBW, 0.75);
  NMPREQ = NMPMAINT + NMPGROW;
  if (NGEBELIKSURESI >= 90) NMPREQ += NMPPREG;
  if (NHAYTIP == kMilkingCow && NMILKYREQ > 0) NMPREQ += NMPLACT;
  const double endf = NDMI != 0 ? MROUND(NENDF / NDMI * 100, 4) : NRTIPI;
  // Each point of eNDF below 20 % cuts microbial yield by 2.5 %: 16 % gives 0.9.
  const double efficiency = endf >= 20 ? 1.0 : 1 - (20 - endf) * 0.025;
  NMCP = NMVERIM * (NTDNI * 1000) * efficiency;
  NMCPMP = NMCP * 0.64;
  // 64 % of microbial CP counts as MP, and the rest of the MP must come from RUP digested at 80 %.
  NRUPREQ = (NMPREQ - NMCPMP) / 0.8;
  NRDPREQ = NMCP;
  NCPREQ = NRUPREQ + NRDPREQ;
  NCPDMI = NDMI != 0 ? MROUND(NCPREQ / (NDMI * 1000), 4) : 0.0;
}

namespace {

struct MineralConstants {
  double maintenance, growth, milk, fetus, absorption;
};

double factorial_mineral(const NR_BEEF_CATLE& m, const MineralConstants& c) {
  // The last 90 days of a 282-day gestation, from day 192 on.
  const bool late_pregnancy = m.NGEBELIKSURESI > 0 && 282.0 - m.NGEBELIKSURESI <= 90;
  // Fetal need spread over those 90 days: a 36 kg calf with the Ca constant 13.7 gives 5.48, or
  // 10.96 after 50 % absorption.
  const double fetus = late_pregnancy ? m.NBEKBUZDOGAG * (c.fetus / 90) / c.absorption : 0.0;
  // For Ca at a shrunk weight of 450: 0.0154 × 450 / 0.5 = 13.86.
  double need = c.maintenance * m.NSBW / c.absorption;
  switch (m.NHAYTIP) {
    case kYoungFattening:
      need += m.NNPGROW * c.growth / c.absorption;
      break;
    case kMilkingCow:
      need += m.NMILKYREQ * c.milk / c.absorption + fetus;
      break;
    case kDryCow:
    case kBreedingHeifer:
      need += fetus;
      break;
    default:
      break;
  }
  return need;
}

// DMI times the percent, in grams and rounded to two decimals: 10 kg at 0.2 gives 20.
double share_of_intake(double dmi, double percent) { return MROUND(dmi * percent / 100 * 1000, 2); }

}  // namespace

void NR_BEEF_CATLE::MIN_REQUIRS_CA() { NCAREQ = factorial_mineral(*this, {0.0154, 0.071, 1.23, 13.7, 0.5}); }

void NR_BEEF_CATLE::MIN_REQUIRS_P() { NPREQ = factorial_mineral(*this, {0.016, 0.045, 0.95, 7.6, 0.68}); }

void NR_BEEF_CATLE::VMIN_REQUIRS() {
  std::array<double, 14> table{};
  const bool lactating = NHAYTIP == kMilkingCow;
  // Only entries 1-4, 12 and 13 are filled, and the others stay 0.
  const double shares[4] = {lactating ? 0.20 : 0.10, lactating ? 0.70 : 0.60, lactating ? 0.10 : 0.06, 0.15};
  for (int i = 0; i < 4; ++i) table[static_cast<std::size_t>(i + 1)] = share_of_intake(NDMI, shares[i]);
  table[12] = lactating ? 3900 : 2200;
  table[13] = 275;
  // From day 90 of pregnancy each filled entry gets its pregnancy addition.
  if (NGEBELIKSURESI >= 90) {
    const double extra[4] = {0.12, 0.60, 0.06, 0.15};
    for (int i = 0; i < 4; ++i) table[static_cast<std::size_t>(i + 1)] += share_of_intake(NDMI, extra[i]);
    table[12] += 2800;
    table[13] += 275;
  }
  AMINVIT = table;
}

}  // namespace zelk::nrc
