#include "models/nrc/nrc2001_evaluation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/net_energy.h"
#include "core/messages.h"
#include "core/number_cells.h"
#include "models/nrc/nrc2001_intake.h"
#include "models/record_values.h"

namespace zelk::nrc {

namespace {

// Descriptions from ration files can hold a weight of 0 or an impossible conceptus: a power of a base
// that is not positive is 0 and a division by 0 is 0, so no member becomes NaN or infinite.
double pw(double base, double exponent) { return base > 0.0 ? std::pow(base, exponent) : 0.0; }
double dv(double a, double b) { return b != 0.0 ? a / b : 0.0; }

bool contains(const std::string& text, const char* literal) { return text.find(literal) != std::string::npos; }
bool begins(const std::string& text, const char* literal) { return text.rfind(literal, 0) == 0; }

// A computed number made whole: cut toward zero, held inside the 32-bit range.
int whole(double value) {
  if (!std::isfinite(value)) return 0;
  const double cut = std::trunc(value);
  if (cut >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (cut <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(cut);
}

// A position past the end of the description reads empty.
const DbfValue& at(const std::vector<DbfValue>& items, std::size_t position) { return record_item(items, position); }

constexpr const char* kLactating = "Lactating Cow";
constexpr const char* kDry = "Dry Cow";
constexpr const char* kHeifer = "Replacement Heifer";
constexpr const char* kCalf = "Young Calf";

bool calf_feed(const Nrc01Feed& f) { return contains(f.CATEGORY, "Calf Feed"); }
// The young-calf model tells its calf feeds by the three full category texts.
bool calf_model_feed(const Nrc01Feed& f) {
  return contains(f.CATEGORY, "Calf Feed - Starter") || contains(f.CATEGORY, "Calf Feed - Milk") ||
         contains(f.CATEGORY, "Calf Feed - Vitamin/Mineral");
}

struct NumberColumn {
  const char* name;
  double Nrc01Feed::*member;
};
constexpr NumberColumn kNumberColumns[] = {
#define ZELK_NRC01_COLUMN(name) {#name, &Nrc01Feed::name},
    ZELK_NRC01_FEED_NUMBERS(ZELK_NRC01_COLUMN)
#undef ZELK_NRC01_COLUMN
};

// The mineral and vitamin rows in their fixed order.
constexpr const char* kMineralNames[18][2] = {
    {"Ca", "(g/d)"},   {"P", "(g/d)"},   {"Mg", "(g/d)"},   {"Cl", "(g/d)"},   {"K", "(g/d)"},
    {"Na", "(g/d)"},   {"S", "(g/d)"},   {"Co", "(mg/d)"},  {"Cu", "(mg/d)"},  {"I", "(mg/d)"},
    {"Fe", "(mg/d)"},  {"Mn", "(mg/d)"}, {"Se", "(mg/d)"},  {"Zn", "(mg/d)"},  {"Mo", "(mg/d)"},
    {"Vit-A", "(1000 IU/kg)"}, {"Vit-D", "(1000 IU/kg)"}, {"Vit-E", "(IU/kg)"}};

// Content and absorption columns of each row's supply; null where the row has none.
struct SupplyColumns {
  double Nrc01Feed::*content;
  double Nrc01Feed::*coefficient;
  bool percent;  // content in % of DM (the macro minerals)
};
const SupplyColumns kSupply[18] = {
    {&Nrc01Feed::CA, &Nrc01Feed::CABIO, true},  {&Nrc01Feed::P, &Nrc01Feed::PBIO, true},
    {&Nrc01Feed::MG, &Nrc01Feed::MGBIO, true},  {&Nrc01Feed::CL, &Nrc01Feed::CLBIO, true},
    {&Nrc01Feed::K, &Nrc01Feed::KBIO, true},    {&Nrc01Feed::NA, &Nrc01Feed::NABIO, true},
    {&Nrc01Feed::S, &Nrc01Feed::SBIO, true},    {&Nrc01Feed::CO, &Nrc01Feed::COBIO, false},
    {&Nrc01Feed::CU, &Nrc01Feed::CUBIO, false}, {&Nrc01Feed::I, &Nrc01Feed::IBIO, false},
    {&Nrc01Feed::FE, &Nrc01Feed::FEBIO, false}, {&Nrc01Feed::MN, &Nrc01Feed::MNBIO, false},
    {&Nrc01Feed::SE, &Nrc01Feed::SEBIO, false}, {&Nrc01Feed::ZN, &Nrc01Feed::ZNBIO, false},
    {nullptr, nullptr, false},                  {&Nrc01Feed::VITA, nullptr, false},
    {&Nrc01Feed::VITD, nullptr, false},         {&Nrc01Feed::VITE, nullptr, false}};

// A young calf's allowances per kg DMI: milk only, with dry feed.
constexpr double kCalfAllowance[18][2] = {
    {10, 7}, {7.5, 4.5}, {0.7, 1}, {2, 2},   {6.5, 6.5}, {1, 1.5},     {2.9, 2},  {0.1, 0.1}, {10, 10},
    {0.25, 0.25}, {100, 50}, {40, 40}, {0.3, 0.3}, {40, 40}, {0, 0}, {0.11, 0.11}, {0.6, 0.6}, {50, 50}};

constexpr double kWeightFactor[9] = {0.726, 0.794, 0.863, 0.931, 1.000, 1.069, 1.137, 1.206, 1.274};

}  // namespace

Nrc01Feed nrc01_feed(const std::vector<std::string>& fields, const std::vector<DbfValue>& row) {
  Nrc01Feed feed;
  auto value_of = [&](const std::string& name) -> const DbfValue* {
    for (std::size_t i = 0; i < fields.size() && i < row.size(); ++i) {
      if (fields[i] == name) return &row[i];
    }
    return nullptr;
  };
  for (const auto& [name, member] : {std::pair{"FEEDNAME", &Nrc01Feed::FEEDNAME},
                                     std::pair{"CATEGORY", &Nrc01Feed::CATEGORY},
                                     std::pair{"ENEQCLASS", &Nrc01Feed::ENEQCLASS},
                                     std::pair{"FORAGEDESC", &Nrc01Feed::FORAGEDESC}}) {
    if (const DbfValue* v = value_of(name)) feed.*member = text_of(*v);
  }
  for (const NumberColumn& column : kNumberColumns) {
    if (const DbfValue* v = value_of(column.name)) feed.*(column.member) = number_of(*v);
  }
  // Columns 96 and 97 follow the library's fields.
  if (row.size() > fields.size()) feed.DMFED = number_of(row[fields.size()]);
  if (row.size() > fields.size() + 1) feed.PRICE = number_of(row[fields.size() + 1]);
  return feed;
}

NRC_DAIRYCATLE_2001::NRC_DAIRYCATLE_2001() : AMINWIT(18) {}

NRC_DAIRYCATLE_2001::NRC_DAIRYCATLE_2001(const Nrc01FeedRows& feeds, double total_dm,
                                         const std::vector<DbfValue>& description,
                                         const std::vector<std::string>& description_lines,
                                         const std::vector<int>& report_keys, bool estimate,
                                         const ReportClock& clock)
    : NRC_DAIRYCATLE_2001() {
  REPORTTIME = clock ? clock() : report_clock_now();
  NDMITOT = std::isfinite(total_dm) ? total_dm : 0.0;
  for (const auto& row : feeds.rows) AFEEDS.push_back(nrc01_feed(feeds.fields, row));
  NFEEDS = static_cast<int>(AFEEDS.size());
  AREPKEYS = report_keys;
  LESTIMATE = estimate;
  ADESCLINES = description_lines;
  if (NDMITOT == 0.0 || NFEEDS == 0) {
    notice_box(WindowHandle{}, "Warning...", "There was no dry matter entry...");
    return;
  }
  GETANIDESCS(description);
  AENPARTTAB.assign(6, std::vector<Nrc01Cell>(8));
  if (is_calf()) {
    CALFCOMPUTATIONS();
    MINERALCOMPUTATIONS();
  } else {
    PREGNANCYCOMPUTATIONS();
    LACTATIONCOMPUTATIONS();
    TARGETWEIGHTSCOMPUTATIONS();
    ENERGYANDPROTEINSUPPLYCOMPUTATIONS();
    AMINOACIDCOMPUTATIONS();
    DRYMATTERINTAKECOMPUTATIONS();
    MAINTENANCECOMPUTATIONS();
    GROWTHCOMPUTATIONS();
    MINERALCOMPUTATIONS();
    DIETEVALONECOMPUTATIONS();
    RESERVESCOMPUTATIONS();
    DIETEVALTWOCOMPUTATIONS();
    NDF_ADF_NFC_REQUIREMENTS();
  }
  REPORT();
  SETREQUIRARRAY();
}

bool NRC_DAIRYCATLE_2001::is_type(const char* type) const { return begins(CANIMTYPE, type); }
bool NRC_DAIRYCATLE_2001::is_calf() const { return is_type(kCalf); }
bool NRC_DAIRYCATLE_2001::is_heifer() const { return is_type(kHeifer); }
bool NRC_DAIRYCATLE_2001::is_lactating() const { return is_type(kLactating); }
bool NRC_DAIRYCATLE_2001::is_dry() const { return is_type(kDry); }

double NRC_DAIRYCATLE_2001::part(int row, int column) const {
  if (row < 1 || row > static_cast<int>(AENPARTTAB.size())) return 0.0;
  const auto& cells = AENPARTTAB[static_cast<std::size_t>(row - 1)];
  if (column < 1 || column > static_cast<int>(cells.size())) return 0.0;
  const auto* n = std::get_if<double>(&cells[static_cast<std::size_t>(column - 1)]);
  return n ? *n : 0.0;
}

void NRC_DAIRYCATLE_2001::set_part(int row, int column, Nrc01Cell value) {
  if (AENPARTTAB.size() < 6) AENPARTTAB.assign(6, std::vector<Nrc01Cell>(8));
  AENPARTTAB[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)] = std::move(value);
}

// ---- Animal description ----

double NRC_DAIRYCATLE_2001::MW_FROM_BREED(const std::string& breed) {
  static const std::pair<const char*, double> kBreeds[] = {{"Ayrshire", 545}, {"Brown Swiss", 682},
                                                           {"Guernsey", 500}, {"Holstein", 682},
                                                           {"Jersey", 454},   {"Milking Shorthorn", 568}};
  for (const auto& [name, weight] : kBreeds) {
    if (begins(breed, name)) return weight;
  }
  return 0.0;
}

double NRC_DAIRYCATLE_2001::CBW_FROM_MW() const { return 0.06275 * NMW; }

void NRC_DAIRYCATLE_2001::GETANIDESCS(const std::vector<DbfValue>& description) {
  // A description read from a file may be shorter or longer than its layout: only the layout's
  // positions are read, and a missing one reads empty.
  CANIMTYPE = text_of(at(description, 1));
  const std::size_t length = is_calf() ? kNrc01CalfDescription : kNrc01AnimalDescription;
  auto item = [&](std::size_t position) -> const DbfValue& {
    static const DbfValue kEmpty;
    return position <= length ? at(description, position) : kEmpty;
  };
  auto number = [&](std::size_t p) { return number_of(item(p)); };
  auto whole_number = [&](std::size_t p) { return whole(number_of(item(p))); };
  auto text = [&](std::size_t p) { return text_of(item(p)); };
  auto logical = [&](std::size_t p) { return logical_of(item(p)); };

  if (is_calf()) {
    NCALFBW = number(2);
    NCALFTEMP = number(3);
    NADGENTER = number(4);
    return;
  }
  NAGE = number(2);
  NBW = number(3);
  NDAYSPREG = whole_number(4);
  // The condition score keeps its halves (3.5 is 9-point 6); other fractions fall to the half below.
  NCS = std::clamp(std::floor(number(5) * 2.0) / 2.0, 1.0, 5.0);
  NCALVAGE = whole_number(6);
  NCALVINT = whole_number(7);
  NMW = number(8);
  LMWBREED = logical(9);
  NCBW = number(10);
  LCBWFROMMW = logical(11);
  CBREED = text(12);
  if (LMWBREED) NMW = MW_FROM_BREED(CBREED);
  if (LCBWFROMMW) NCBW = CBW_FROM_MW();
  NTEMP = number(13);
  NPREVTEMP = number(14);
  NWINDSPEED = number(15);
  CCOAT = text(20);
  LGRAZING = logical(16);
  if (LGRAZING) {
    CTERRAIN = text(17);
    NWALKDIST = number(18);
    NTRIPS = whole_number(19);
  }
  CHEATSTRESS = text(21);
  LNIGHTCOOL = logical(23);
  NHAIRDEPTH = number(22);
  if (is_heifer()) {
    NADGENTER = number(24);
    LADGMODEL = logical(25);
  } else if (is_lactating()) {
    NDIM = whole_number(26);
    NLACTNO = whole_number(27);
    NMILKYLD = number(28);
    NMILKFATP = number(29);
    // Position 31 says whether position 30 is true protein; a crude protein is turned into true
    // protein, so milk energy counts crude protein and the lactation MP true protein.
    NMILKTPP = logical(31) ? number(30) : number(30) * 0.93;
    NLACTOSEP = number(32);
  }
}

// ---- Feed energy ----

void NRC_DAIRYCATLE_2001::COMPUTEENERGYVALUES() {
  NMETOTAL = NTOTNEM = NNELTOTAL = NTOTNEG = 0.0;
  NDMNOCALF = 0.0;
  for (const auto& f : AFEEDS) {
    if (!calf_feed(f)) NDMNOCALF += f.DMFED;
  }
  if (NDMNOCALF == 0.0 && is_calf()) return;

  const double sbw = 0.96 * NBW;
  NNFCKG = 0.0;
  for (auto& f : AFEEDS) {
    if (calf_feed(f)) continue;
    f.NFCDIGEST = 0.98;
    const double nfc = 100.0 - f.NDF - f.CP - f.EE - f.ASH + f.NDFIP;
    const double td_nfc = f.NFCDIGEST * nfc * f.PAF;
    NNFCKG += nfc / 100.0 * f.DMFED;
    double td_cp = 0.0;
    if (f.CP > 0.0) {
      if (contains(f.ENEQCLASS, "Forage")) {
        td_cp = f.CP * std::exp(-1.2 * f.ADFIP / f.CP);
      } else if (contains(f.CATEGORY, "Animal Protein")) {
        td_cp = f.CPDIGEST * f.CP;
      } else {
        td_cp = f.CP * (1.0 - 0.4 * f.ADFIP / f.CP);
      }
    }
    const double fa = f.EE < 1.0 ? 0.0 : (f.EE - 1.0) * 2.25;
    const double td_ndf = f.NDF > f.NDFIP ? f.NDFDIGEST * f.NDF : 0.0;
    if (contains(f.CATEGORY, "Fat") && contains(f.ENEQCLASS, "Fatty Acid")) {
      f.TDN = f.EE * f.FATDIGEST * 2.25;
      f.DE = 0.094 * f.FATDIGEST * f.EE;
    } else if (contains(f.CATEGORY, "Fat")) {
      f.TDN = 10.0 + (f.EE - 10.0) * f.FATDIGEST * 2.25;
      f.DE = f.FATDIGEST * (f.EE - 10.0) * 0.094 + 0.43;
    } else if (contains(f.CATEGORY, "Animal Protein")) {
      f.TDN = f.CPDIGEST * f.CP + (f.EE - 1.0) * 2.25 + f.NFCDIGEST * (100.0 - f.CP - f.ASH - f.EE) - 7.0;
      f.DE = 0.042 * td_nfc + 0.056 * td_cp + 0.094 * fa / 2.25 - 0.3;
    } else if (td_ndf > 0.0) {
      f.TDN = td_nfc + td_cp + fa + td_ndf - 7.0;
      f.DE = 0.042 * td_nfc + 0.042 * td_ndf + 0.056 * td_cp + 0.094 * fa / 2.25 - 0.3;
    } else if (f.CP > 0.0) {
      const double rest = 100.0 - f.CP - f.EE - f.ASH;
      const double cp_term = f.CP * (1.0 - 0.4 * f.ADFIP / f.CP);
      f.TDN = 0.98 * f.PAF * rest + cp_term + 2.25 * (f.EE - 1.0) - 7.0;
      f.DE = 0.98 * f.PAF * 0.042 * rest + 0.056 * cp_term + 0.094 * (f.EE - 1.0) - 0.3;
    } else {
      const double rest = 100.0 - f.EE - f.ASH;
      f.TDN = 0.98 * f.PAF * rest + 2.25 * (f.EE - 1.0) - 7.0;
      f.DE = 0.98 * f.PAF * 0.042 * rest + 0.094 * (f.EE - 1.0) - 0.3;
    }
    if (contains(f.CATEGORY, "Vitamin/Mineral")) f.TDN = f.DE = 0.0;
  }

  double tdn_intake = 0.0;
  for (const auto& f : AFEEDS) {
    if (!calf_feed(f)) tdn_intake += f.TDN / 100.0 * f.DMFED;
  }
  const double w = is_calf() ? NCALFBW : is_heifer() ? sbw : NBW;
  NINTAKEMULT = dv(tdn_intake, 0.035 * pw(w, 0.75));
  double c = NDMNOCALF > 0.0 ? tdn_intake / NDMNOCALF * 100.0 : 0.0;
  NEEPCT = 0.0;
  for (const auto& f : AFEEDS) {
    if (!calf_feed(f)) NEEPCT += f.EE / 100.0 * f.DMFED;
  }
  const double e = NDMNOCALF > 0.0 ? NEEPCT / NDMNOCALF * 100.0 : 0.0;
  double fat_sum = 0.0;
  for (const auto& f : AFEEDS) {
    double per_kg;
    if (contains(f.CATEGORY, "Fat")) {
      per_kg = contains(f.ENEQCLASS, "Fat") ? 10.0 + (f.EE - 10.0) * f.FATDIGEST : f.EE * f.FATDIGEST;
    } else {
      per_kg = f.EE - 1.0;
    }
    fat_sum += f.DMFED * per_kg;
  }
  const double fat = NDMITOT > 0.0 ? fat_sum / NDMITOT : 0.0;
  if (NDMNOCALF > 0.0 && NEEPCT / NDMNOCALF > 0.03) {
    const double x = e > 0.0 ? c - (e - 3.0) * (fat / e) * 2.25 : 0.0;
    c = x / ((100.0 - (e - 3.0)) / 100.0);
  }
  double d = (0.18 * c - 10.3) * (NINTAKEMULT - 1.0);
  if (d < 0.0) d = 0.0;
  if (c < 60.0) {
    NDISCOUNT = 1.0;
  } else if (c > 60.0 && c - d < 60.0) {
    NDISCOUNT = 60.0 / c;
  } else {
    NDISCOUNT = c > 0.0 ? (c - d) / c : 1.0;
  }
  if (NDISCOUNT < 0.0) NDISCOUNT = 1.0;
  for (auto& f : AFEEDS) {
    if (!calf_feed(f)) f.TDN_ACTX = f.TDN * NDISCOUNT;
  }
  NEEPCT = NDMNOCALF > 0.0 ? NEEPCT / NDMNOCALF * 100.0 : 0.0;

  for (auto& f : AFEEDS) {
    f.DISCDE = NDISCOUNT * f.DE;
    if (f.EE >= 3.0) {
      f.MENG = is_heifer() ? 0.82 * f.DE : 1.01 * f.DISCDE - 0.45 + 0.0046 * (f.EE - 3.0);
      f.NEL = 0.703 * f.MENG - 0.19 + (0.097 * f.MENG + 0.19) / 97.0 * (f.EE - 3.0);
    } else {
      f.MENG = is_calf() || is_heifer() ? 0.82 * f.DE : 1.01 * f.DISCDE - 0.45;
      f.NEL = 0.703 * f.MENG - 0.19;
    }
    if (!contains(f.CATEGORY, "Fat")) {
      f.MEFORNEG = 0.82 * f.DE;
      const double m = f.MEFORNEG;
      f.NEG = net_energy_gain(m);
      if (f.NEG < 0.0) f.NEG = 0.0;
      f.NEM = net_energy_maintenance(m);
    } else {
      f.MENG = f.DISCDE;
      f.NEL = 0.8 * f.DISCDE;
      f.NEM = 0.8 * f.MENG;
      f.NEG = 0.55 * f.MENG;
    }
    f.MENG = std::max(f.MENG, 0.0);
    f.NEL = std::max(f.NEL, 0.0);
    f.NEM = std::max(f.NEM, 0.0);
    f.NEG = std::max(f.NEG, 0.0);
    NMETOTAL += f.MENG * f.DMFED;
    NNELTOTAL += f.NEL * f.DMFED;
    NTOTNEG += f.NEG * f.DMFED;
    NTOTNEM += f.NEM * f.DMFED;
  }
  if (NDMNOCALF > 0.0) {
    NDIETNEC = is_heifer() ? NTOTNEM / NDMNOCALF : NNELTOTAL / NDMNOCALF;
  } else {
    NDIETNEC = 0.0;
  }
}

// ---- Energy and protein supply ----

void NRC_DAIRYCATLE_2001::ENERGYANDPROTEINSUPPLYCOMPUTATIONS() {
  const std::size_t n = AFEEDS.size();
  for (auto* a : {&AFEEDDM, &AFEEDTDN, &AFEEDDTDN, &AFEEDCP, &AFEEDKP, &AFEEDRDP, &AFEEDRUP, &AFEEDNDFS,
                  &AFEEDADFS}) {
    a->assign(n, 0.0);
  }
  COMPUTEENERGYVALUES();
  const double intake_level = NBW > 0.0 ? NDMITOT / NBW * 100.0 : 0.0;
  double concentrate_dm = 0.0;
  for (const auto& f : AFEEDS) {
    if (contains(f.FORAGEDESC, "Concentrate")) concentrate_dm += f.DMFED;
  }
  const double concentrate = NDMITOT > 0.0 ? concentrate_dm / NDMITOT * 100.0 : 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    const Nrc01Feed& f = AFEEDS[i];
    const double dm = f.DMFED;
    AFEEDDM[i] = dm;
    if (contains(f.CATEGORY, "Vitamin/Mineral")) {
      AFEEDTDN[i] = AFEEDDTDN[i] = 0.0;
    } else {
      AFEEDTDN[i] = f.TDN / 100.0 * (dm * 1000.0);
      AFEEDDTDN[i] = f.TDN_ACTX / 100.0 * (dm * 1000.0);
    }
    AFEEDCP[i] = f.CP / 100.0 * (dm * 1000.0);
    double kp = 0.0;
    if (contains(f.FORAGEDESC, "Concentrate")) {
      kp = 2.904 + 1.375 * intake_level - 0.02 * concentrate;
    } else if (contains(f.FORAGEDESC, "Dry")) {
      kp = 3.362 + 0.479 * intake_level - (0.017 * f.NDF + 0.007 * concentrate);
    } else if (contains(f.FORAGEDESC, "Wet")) {
      kp = 3.054 + 0.614 * intake_level;
    }
    if (kp < 0.0) kp = 0.0;
    AFEEDKP[i] = kp;
    if (f.KD + kp > 0.0) {
      AFEEDRDP[i] = f.KD / (f.KD + kp) * (f.PRTB / 100.0 * (f.CP / 100.0) * dm) + f.PRTA / 100.0 * (f.CP / 100.0) * dm;
    } else {
      AFEEDRDP[i] = 0.0;
    }
    if (AFEEDRDP[i] * 1000.0 > AFEEDCP[i]) AFEEDRDP[i] = AFEEDCP[i] / 1000.0;
    AFEEDRUP[i] = (AFEEDCP[i] - AFEEDRDP[i] * 1000.0) / 1000.0;
    AFEEDNDFS[i] = f.NDF / 100.0 * dm;
    AFEEDADFS[i] = f.ADF / 100.0 * dm;
  }
  NTOTDM = NTOTTDN = NTOTDTDN = NTOTCP = NTOTRUP = NTOTDRUP = NTOTRDP = NTOTNDF = NTOTADF = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    NTOTDM += AFEEDDM[i];
    NTOTTDN += AFEEDTDN[i];
    NTOTDTDN += AFEEDDTDN[i];
    NTOTCP += AFEEDCP[i];
    NTOTRUP += AFEEDRUP[i];
    NTOTDRUP += AFEEDRUP[i] * (AFEEDS[i].RUPDIGEST / 100.0);
    NTOTRDP += AFEEDRDP[i];
    NTOTNDF += AFEEDNDFS[i];
    NTOTADF += AFEEDADFS[i];
  }
  NRUPDIG = NTOTRUP > 0.0 ? NTOTDRUP / NTOTRUP : 0.0;
  NMCP = 0.13 * NTOTDTDN;
  if (NMCP > 0.85 * (NTOTRDP * 1000.0)) NMCP = 0.85 * (NTOTRDP * 1000.0);
  if (NMCP < 0.0) NMCP = 0.0;
  NTDN1X = dv(NTOTTDN / 1000.0, NDMITOT);
  if (NMETOTAL > 0.0) {
    NNEGPERME = NTOTNEG / NMETOTAL;
    NNEMPERME = NTOTNEM / NMETOTAL;
  } else {
    NNEGPERME = NNEMPERME = 0.0;
  }
  NECP = 11.8 * NDMITOT;
  NMPENDO = 0.4 * NECP;
  NMPENDOREQ = NMPENDO / 0.67;
}

// ---- Amino acids ----

void NRC_DAIRYCATLE_2001::AMINOACIDCOMPUTATIONS() {
  struct Acid {
    double Nrc01Feed::*column;
    double c0, c1, c2;
    double* flow;
    double* digestible;
    double* percent;
  };
  Acid acids[10] = {
      {&Nrc01Feed::ARG, 7.31, 0.251, 0, &NARGFLOW, &NARGDAA, &NARGPCTMP},
      {&Nrc01Feed::HIS, 2.07, 0.393, 0.0122, &NHISFLOW, &NHISDAA, &NHISPCTMP},
      {&Nrc01Feed::ILE, 7.59, 0.391, -0.0123, &NILEFLOW, &NILEDAA, &NILEPCTMP},
      {&Nrc01Feed::LEU, 8.53, 0.41, 0.0746, &NLEUFLOW, &NLEUDAA, &NLEUPCTMP},
      {&Nrc01Feed::LYS, 13.66, 0.3276, -0.07497, &NLYSFLOW, &NLYSDAA, &NLYSPCTMP},
      {&Nrc01Feed::MET, 2.9, 0.391, -0.00742, &NMETFLOW, &NMETDAA, &NMETPCTMP},
      {&Nrc01Feed::PHE, 7.32, 0.244, 0.029, &NPHEFLOW, &NPHEDAA, &NPHEPCTMP},
      {&Nrc01Feed::THR, 7.55, 0.45, -0.0212, &NTHRFLOW, &NTHRDAA, &NTHRPCTMP},
      {&Nrc01Feed::VAL, 8.68, 0.314, 0, &NVALFLOW, &NVALDAA, &NVALPCTMP},
      {&Nrc01Feed::TRP, 0, 0, 0, nullptr, nullptr, nullptr},  // counts in the RUP total only
  };
  double rup_aa[10] = {};
  double dig_aa[10] = {};
  for (std::size_t i = 0; i < AFEEDS.size(); ++i) {
    const Nrc01Feed& f = AFEEDS[i];
    if (!(f.DMFED > 0.0) || !(f.CP > 0.0) || !(i < AFEEDCP.size() && AFEEDCP[i] > 0.0)) continue;
    const double escape = AFEEDRUP[i] * 1000.0 / AFEEDCP[i];
    const double share = dv(f.DMFED, NDMITOT);
    const double protein = share * (f.CP / 100.0);
    const double digestible = escape * (f.RUPDIGEST / 100.0);
    for (int a = 0; a < 10; ++a) {
      const double aa = f.*(acids[a].column);
      rup_aa[a] += protein * (escape * (aa / 100.0) * NDMITOT) * 1000.0;
      dig_aa[a] += protein * (digestible * (aa / 100.0) * NDMITOT) * 1000.0;
    }
  }
  NEAARUP = 0.0;
  for (double v : rup_aa) NEAARUP += v;
  const double denominator = NTOTRUP * 1000.0 + NECP + NMCP;
  const double r = denominator > 0.0 ? NTOTRUP * 1000.0 / denominator * 100.0 : 0.0;
  NEAAFLOW = 30.9 + 0.863 * NEAARUP + 0.433 * NMCP;
  NMPBACT = 0.64 * NMCP;
  NMPRUP = NTOTDRUP;
  const double mp = NMPBACT + NMPRUP * 1000.0 + NMPENDO;
  for (int a = 0; a < 9; ++a) {
    const Acid& acid = acids[a];
    const double x = NEAARUP > 0.0 ? rup_aa[a] / NEAARUP * 100.0 : 0.0;
    const double p = acid.c0 + acid.c1 * x + acid.c2 * r;
    *acid.flow = p / 100.0 * NEAAFLOW;
    const double rup_borne = 0.863 * rup_aa[a];
    const double other = *acid.flow - rup_borne;
    const double dig_rup_borne = rup_aa[a] > 0.0 ? rup_borne * (dig_aa[a] / rup_aa[a]) : 0.0;
    *acid.digestible = dig_rup_borne + 0.8 * other;
    *acid.percent = mp > 0.0 ? 100.0 * (*acid.digestible / mp) : 0.0;
  }
}

// ---- Dry-matter intake ----

void NRC_DAIRYCATLE_2001::DRYMATTERINTAKECOMPUTATIONS() {
  NDMIMUDF = 1.0;
  if (CCOAT == "Wet/Matted") {
    NDMIMUDF = 0.85;
  } else if (CCOAT == "Coated with Snow/Mud") {
    NDMIMUDF = 0.7;
  }
  NDMITEMPF = dmi_temperature_factor(NTEMP, LNIGHTCOOL);
  NDMIHCONST = NAGE > 12 ? 0.0869 : 0.1128;
  if (NDMITOT > 0.0) {
    NDIETNEC = is_heifer() ? NTOTNEM / NDMITOT : NNELTOTAL / NDMITOT;
  } else {
    NDIETNEC = 0.0;
  }
  NDMIHDIV = NDIETNEC < 1.0 ? 0.95 : NDIETNEC;
  const double nem = NDIETNEC;
  if (NDAYSPREG < 259) {
    NDMIHEIF = pw(NBW, 0.75) * ((0.2435 * nem - 0.0466 * nem * nem - NDMIHCONST) / NDMIHDIV) * NDMITEMPF * NDMIMUDF;
  } else {
    NDMIHEIF = (1.71 - 0.69 * std::exp(0.35 * (NDAYSPREG - 280))) / 100.0 * NBW;
  }
  if (NDAYSPREG > 210 && NDAYSPREG < 259) NDMIHEIF *= 1.0 + (210 - NDAYSPREG) * 0.0025;
  const double wol = NDIM / 7.0;
  NDMILACT = (0.0968 * pw(NBW, 0.75) + 0.372 * NFCM - 0.293) * (1.0 - std::exp(-0.192 * (wol + 3.67)));
  NDMIDRY = (1.97 - 0.75 * std::exp(0.16 * (NDAYSPREG - 280))) / 100.0 * NBW;
  if (is_lactating()) {
    NDMIPRED = NDMILACT;
  } else if (is_dry()) {
    NDMIPRED = NDMIDRY;
  } else if (is_heifer()) {
    NDMIPRED = NDMIHEIF;
  }
}

// ---- Maintenance ----

void NRC_DAIRYCATLE_2001::MAINTENANCECOMPUTATIONS() {
  const bool heifer = is_heifer();
  const double bw = NBW, sbw = NSBW, cw = NCW, dm = NDMITOT, t = NTEMP;
  NNEMBASAL = is_lactating() || is_dry() ? 0.08 : 0.086;
  NCS9 = whole((NCS - 1.0) * 2.0 + 1.0);
  if (heifer) {
    NCOMP = 0.8 + (NCS9 - 1) * 0.05;
    NNEMPREVT = 0.0007 * (20.0 - NPREVTEMP);
  } else {
    NCOMP = 1.0;
    NNEMPREVT = 0.0;
  }
  NGRAZEACT = 0.0;
  if (LGRAZING) {
    NGRAZEACT = heifer ? 0.0009 * bw + 0.0016 * bw : (NWALKDIST / 1000.0) * NTRIPS * (0.00045 * bw) + 0.0012 * bw;
    if (CTERRAIN == "Hilly") NGRAZEACT += 0.006 * bw;
  }
  NNEMNOSTR = heifer ? pw(sbw - cw, 0.75) * (NNEMBASAL * NCOMP + NNEMPREVT) + NGRAZEACT
                     : pw(bw - cw, 0.75) * (NNEMBASAL * NCOMP) + NGRAZEACT;
  if (dm > 0.0) {
    NDIETNEC = heifer ? NTOTNEM / dm : NNELTOTAL / dm;
  } else {
    NDIETNEC = 0.0;
  }
  NDMNEMNS = NDIETNEC > 0.0 ? NNEMNOSTR / NDIETNEC : 0.0;
  NNEGABOVEM = dm > 0.0 ? (dm - NDMNEMNS) * (NTOTNEG / dm) : 0.0;
  if (heifer) {
    NRETEN = NNEGABOVEM;
  } else {
    NRETEN = dm > 0.0 ? (dm - NDMNEMNS) * (NNELTOTAL / dm) * 0.65 : 0.0;
  }
  NMEINTAKE = NMETOTAL;
  NSURFAREA = 0.09 * pw(sbw, 0.67);
  NHEATPROD = NSURFAREA > 0.0 ? (NMEINTAKE - NRETEN) / NSURFAREA : 0.0;
  NAGEDAYS = whole(NAGE * 30.4);
  if (NAGEDAYS <= 30) {
    NTISSINS = 2.5;
  } else if (NAGEDAYS <= 182) {
    NTISSINS = 6.5;
  } else if (NAGEDAYS <= 362) {
    NTISSINS = 5.1875 + 0.3125 * NCS9;
  } else {
    NTISSINS = 5.25 + 0.75 * NCS9;
  }
  // A coat text outside the four is taken as clean and dry.
  NCOATINS = 1.0;
  if (CCOAT == "Some Mud") {
    NCOATINS = 0.8;
  } else if (CCOAT == "Wet/Matted") {
    NCOATINS = 0.5;
  } else if (CCOAT == "Coated with Snow/Mud") {
    NCOATINS = 0.2;
  }
  NEXTINS = (7.36 - 0.296 * NWINDSPEED + 2.55 * NHAIRDEPTH) * NCOATINS * 0.8;
  if (NEXTINS < 0.0) NEXTINS = 0.0;
  NTOTINS = NTISSINS + NEXTINS;
  NLCT = 39.0 - NTOTINS * NHEATPROD * 0.85;
  NMECOLD = NLCT > t ? dv(NSURFAREA * (NLCT - t), NTOTINS) : 0.0;
  NNEMCOLD = NMEINTAKE > 0.0 && dm > 0.0 ? NDIETNEC / (NMEINTAKE / dm) * NMECOLD : 0.0;
  // Breathing other than the three texts counts as none.
  NHEATSTF = 1.0;
  if (t >= 30.0) {
    if (CHEATSTRESS == "Rapid/Shallow") {
      NHEATSTF = 1.07;
    } else if (CHEATSTRESS == "Open Mouth") {
      NHEATSTF = 1.18;
    }
  }
  NNEMREQ = (NNEMNOSTR + NNEMCOLD) * NHEATSTF;
  NDMIMAINT = NDIETNEC > 0.0 ? NNEMREQ / NDIETNEC : 0.0;
  NDMIPREG = NDAYSPREG > 0 && NMEINTAKE > 0.0 && dm > 0.0 ? NMEPREG / (NMEINTAKE / dm) : 0.0;
  NNEGFORGR = dm > 0.0 ? (dm - NDMIMAINT - NDMIPREG) * (NTOTNEG / dm) : 0.0;
  if (NNEGFORGR < 0.0) NNEGFORGR = 0.0;
  NMPSCURF = 0.3 * pw(bw - cw, 0.6);
  NMPURINE = 4.1 * pw(bw - cw, 0.5);
  NMPFECAL = dm * 1000.0 * 0.03 - 0.5 * (NMPBACT / 0.8 - NMPBACT);
  NMPMAINT = NMPSCURF + NMPURINE + NMPFECAL + NMPENDOREQ;
  NMEMAINT = NNEMPERME > 0.0 ? NNEMREQ / NNEMPERME : 0.0;
}

// ---- Growth ----

void NRC_DAIRYCATLE_2001::GROWTHCOMPUTATIONS() {
  const double mw = NMW > 0.0 ? NMW : MW_FROM_BREED(CBREED);
  NSRWRATIO = dv(478.0, 0.96 * mw);
  NEQSBW = (NSBW - NCW) * NSRWRATIO;
  NSWG = LADGMODEL ? 0.96 * NADGTARGET : 0.96 * (NADGENTER / 1000.0);
  NEQEBW = 0.891 * NEQSBW;
  NEBG = 0.956 * NSWG;
  NRE = 0.0635 * pw(NEQEBW, 0.75) * pw(NEBG, 1.097);
  if (NTOTNEG > 0.0) {
    NNEGROW = is_heifer() ? NRE : NRE * NTOTNEM / NTOTNEG;
  } else {
    NNEGROW = 0.0;
  }
  NNPG = NSWG == 0.0 ? 0.0 : NSWG * (268.0 - 29.4 * (NRE / NSWG));
  NEFFMPNPG = NEQSBW <= 478.0 ? (83.4 - 0.114 * NEQSBW) / 100.0 : 0.28908;
  NMPGROW = dv(NNPG, NEFFMPNPG);
  NBWCHANGE = 0.0;
  NNELBWCHG = 0.0;
  NDMIGROW = NDMITOT - NDMIMAINT - NDMIPREG;
  if (!is_heifer()) NDMIGROW -= NDMILACT;
  NMEGROW = NNEGPERME > 0.0 ? NNEGROW / NNEGPERME : 0.0;
  NSWGALLOW = 13.91 * pw(NNEGFORGR, 0.9116) * pw(NEQSBW, -0.6837);
  NADGALLOW = NSWGALLOW / 0.96;
  if (NAGE < NCALVAGE) {
    NADGALLOWP = NADGALLOW + NADGPREG / 1000.0;
  } else {
    NADGALLOWP = NEBG / 0.956 + NADGPREG / 1000.0;
  }
}

// ---- Target weights and gains ----

void NRC_DAIRYCATLE_2001::TARGETWEIGHTSCOMPUTATIONS() {
  constexpr double kMonth = 30.4;
  NSBW = 0.96 * NBW;
  NAGECALV1 = NCALVAGE;
  NAGECALV2 = NAGECALV1 + NCALVINT;
  NAGECALV3 = NAGECALV2 + NCALVINT;
  NAGEBREED = NAGECALV1 - 280.0 / kMonth;
  NTWBREED = NMW * 0.55;
  NTWCALV1 = NMW * 0.82;
  NTWCALV2 = NMW * 0.92;
  NTWCALV3 = NMW;
  if (NAGEBREED - NAGE > 0.0) NADGBREED = (NTWBREED - NBW) / ((NAGEBREED - NAGE) * kMonth);
  if (NAGECALV1 - NAGE > 0.0) NADGCALV1 = (NTWCALV1 - (NBW - NCW)) / ((NAGECALV1 - NAGE) * kMonth);
  if (NCALVINT > 0) {
    NADGCALV12 = (NTWCALV2 - NTWCALV1) / (NCALVINT * kMonth);
    NADGCALV23 = (NTWCALV3 - NTWCALV2) / (NCALVINT * kMonth);
  }
  NADGUPBREED = is_heifer() && NAGE < NAGEBREED ? (NTWBREED - NBW) / ((NAGEBREED - NAGE) * kMonth) : 0.0;
  if (NADGUPBREED < 0.0) NADGUPBREED = 0.0;
  if (is_heifer()) {
    NADGTARGET = NDAYSPREG > 0 ? NADGCALV1 : NADGBREED;
  } else if (NAGE >= NAGECALV3) {
    NADGTARGET = 0.0;
  } else if (NAGE >= NAGECALV2) {
    NADGTARGET = NADGCALV23;
  } else if (NAGE >= NAGECALV1) {
    NADGTARGET = NADGCALV12;
  } else if (NAGE >= NAGEBREED) {
    NADGTARGET = NADGCALV1;
  }
  if (NADGTARGET < 0.0) NADGTARGET = 0.0;
}

// ---- Pregnancy and lactation ----

void NRC_DAIRYCATLE_2001::PREGNANCYCOMPUTATIONS() {
  NKPREG = 0.64;
  const double f = NCBW / 45.0;
  if (NDAYSPREG < 190) {
    NCW = NADGPREG = NMEPREG = NMPPREG = 0.0;
  } else {
    if (NDAYSPREG > 279) NDAYSPREG = 279;
    const double d = NDAYSPREG;
    NCW = (18.0 + (d - 190.0) * 0.665) * f;
    NADGPREG = 665.0 * f;
    NMEPREG = (2.0 * 0.00159 * d - 0.0352) * f / 0.14;
    NMPPREG = (0.69 * d - 69.2) * f / 0.33;
  }
  NNEPREG = NMEPREG * NKPREG;
}

void NRC_DAIRYCATLE_2001::LACTATIONCOMPUTATIONS() {
  const double m = NMILKYLD;
  if (m == 0.0) {
    NMILKEN = NNELMILK = NNELACT = NMILKTP = NMILKFAT = NMPLACT = NFCM = 0.0;
    return;
  }
  const double crude = NMILKTPP / 0.93;
  NMILKEN = NLACTOSEP == 0.0 ? 0.0929 * NMILKFATP + 0.0547 * crude + 0.192
                             : 0.0929 * NMILKFATP + 0.0547 * crude + 0.0395 * NLACTOSEP;
  NNELMILK = NMILKEN * m;
  NNELACT = NNELMILK;
  NMILKTP = m * NMILKTPP / 100.0;
  NMILKFAT = m * NMILKFATP / 100.0;
  NMPLACT = NMILKTP / 0.67 * 1000.0;
  NFCM = 0.4 * m + 15.0 * (NMILKFATP / 100.0) * m;
}

// ---- Body reserves ----

void NRC_DAIRYCATLE_2001::RESERVESCOMPUTATIONS() {
  const double e = part(3, 6);
  const int k = std::clamp(NCS9, 1, 9);
  auto be = [&](int i) { return ACSBODYEN[static_cast<std::size_t>(i - 1)]; };
  for (int i = 0; i < 9; ++i) ACSWTFACT[static_cast<std::size_t>(i)] = kWeightFactor[i];
  NEBWCS5 = NSBW * 0.851 / ACSWTFACT[static_cast<std::size_t>(k - 1)];
  for (int i = 1; i <= 9; ++i) {
    const auto x = static_cast<std::size_t>(i - 1);
    ACSEBW[x] = ACSWTFACT[x] * NEBWCS5;
    ACSFATPCT[x] = 0.037683 * i;
    ACSFATKG[x] = ACSFATPCT[x] * ACSEBW[x];
    ACSPROTPCT[x] = 0.200886 - 0.0066762 * i;
    ACSPROTKG[x] = ACSPROTPCT[x] * ACSEBW[x];
    ACSBODYEN[x] = 9.4 * ACSFATKG[x] + 5.55 * ACSPROTKG[x];
  }
  NENCSLOSS = k >= 3 ? be(k) - be(k - 2) : 1000000.0;
  NENCSGAIN = k <= 7 ? be(k + 2) - be(k) : 1000000.0;
  NNELCSLOSS = k >= 3 ? 0.82 * NENCSLOSS : 0.82 * (be(k) - be(1));
  NNELCSGAIN = k <= 7 ? (0.644 / 0.75) * NENCSGAIN : (0.644 / 0.75) * (be(9) - be(k));
  NNELCSCHG = e > 0.0 ? NNELCSGAIN : NNELCSLOSS;
  if (is_heifer()) {
    NDAYSCS = 0.0;
  } else {
    // A balance of exactly 0 changes no score: the model's "none" mark, reported as "> 305".
    NDAYSCS = e != 0.0 ? NNELCSCHG / e : 1000000.0;
  }
}

// ---- Minerals and vitamins ----

void NRC_DAIRYCATLE_2001::MINERALCOMPUTATIONS() {
  AMINWIT.assign(18, Nrc01MineralRow{});
  const double bw = NBW, mw = NMW, dmi = NDMITOT, my = NMILKYLD, temp = NTEMP;
  const int dim = NDIM, t = NDAYSPREG;
  const double wg = NSWG / 0.96;
  const bool lactating = is_lactating();
  for (int r = 1; r <= 18; ++r) {
    mineral(r).name = kMineralNames[r - 1][0];
    mineral(r).unit = kMineralNames[r - 1][1];
  }
  if (!is_calf()) {
    auto set = [&](int row, double faecal, double urinary, double sweat, double other, double pregnancy,
                   double lactation, double growth) {
      auto& c = mineral(row).col;
      c[3] = faecal, c[4] = urinary, c[5] = sweat, c[6] = other, c[8] = pregnancy, c[9] = lactation,
      c[10] = growth;
    };
    auto conceptus = [](double a, double b, double c, double day) {
      return a * std::exp((b - c * day) * day) - a * std::exp((b - c * (day - 1)) * (day - 1));
    };
    const bool grows = bw > 0.0 && NSWG > 0.0;
    double ca_milk = 0.0;
    if (dim != 0) {
      if (begins(CBREED, "Holstein") || begins(CBREED, "Milking Shorthorn")) {
        ca_milk = 1.22 * my;
      } else if (begins(CBREED, "Jersey")) {
        ca_milk = 1.45 * my;
      } else {
        ca_milk = 1.37 * my;
      }
    }
    set(1, dim > 0 ? 3.1 * bw / 100.0 : 1.54 * bw / 100.0, 0.08 * bw / 100.0, 0, 0,
        t > 190 ? conceptus(0.02456, 0.05581, 0.00007, t) : 0.0, ca_milk,
        grows ? 9.83 * pw(mw, 0.22) * pw(bw, -0.22) * wg : 0.0);
    // Faecal phosphorus: 1.0 g/kg DMI in lactation, 0.8 for a dry cow or a heifer.
    set(2, lactating ? 1.0 * dmi : 0.8 * dmi, 0.002 * bw, 0, 0,
        t >= 190 ? conceptus(0.02743, 0.05527, 0.000075, t) : 0.0, dim == 0 ? 0.0 : 0.9 * my,
        grows ? (1.2 + 4.635 * pw(mw, 0.22) * pw(bw, -0.22)) * wg : 0.0);
    set(3, 0.003 * bw, 0, 0, 0, t > 190 ? 0.33 : 0.0, dim == 0 ? 0.0 : 0.15 * my, 0.45 * wg);
    set(4, 2.25 * bw / 100.0, 0, 0, 0, t > 190 ? 1.0 : 0.0, 1.15 * my, 1.0 * wg);
    const double k_sweat = temp < 25 ? 0.0 : temp < 30 ? 0.04 * bw / 100.0 : 0.4 * bw / 100.0;
    set(5, lactating ? 6.1 * dmi : 2.6 * dmi, 0.038 * bw, k_sweat, 0, t > 190 ? 1.027 : 0.0, 1.5 * my, 1.6 * wg);
    const double na_sweat = temp < 25 ? 0.0 : temp < 30 ? 0.1 * bw / 100.0 : 0.5 * bw / 100.0;
    set(6, lactating ? 0.038 * bw : 0.015 * bw, 0, na_sweat, 0, t > 190 ? 1.39 : 0.0, 0.63 * my, 1.4 * wg);
    const double cu_preg = t == 0 ? 0.0 : t < 100 ? 0.5 : t < 225 ? 1.5 : 2.0;
    set(9, 0.0071 * bw, 0, 0, 0, cu_preg, dim == 0 ? 0.0 : 0.15 * my, 1.15 * wg);
    set(10, 0, 0, 0, dim > 0 ? 0.0 : 0.6 * bw / 100.0, 0, dim > 0 ? 1.5 * bw / 100.0 : 0.0, 0);
    set(11, 0, 0, 0, 0, t > 190 ? 18.0 : 0.0, 1.0 * my, 34.0 * wg);
    set(12, 0.002 * bw, 0, 0, 0, t > 190 ? 0.3 : 0.0, dim == 0 ? 0.0 : 0.03 * my, 0.7 * wg);
    set(14, 0.033 * bw, 0.012 * bw, 0, 0, t > 190 ? 12.0 : 0.0, 4.0 * my, 24.0 * wg);
  }

  for (int r = 1; r <= 18; ++r) {
    auto& row = mineral(r);
    auto& c = row.col;
    c[7] = c[3] + c[4] + c[5] + c[6];
    if (is_calf()) {
      const int column = NCLFSTARTDM == 0.0 ? 0 : 1;
      const double factor = kCalfAllowance[r - 1][column];
      if (r == 2) {
        c[11] = column == 0 ? 7.5 * dmi / 0.9 : 4.5 * dmi / 0.78;
      } else if (r == 16) {
        c[11] = factor * NCALFBW;
      } else {
        c[11] = factor * dmi;
      }
    } else {
      if (NAGE >= NCALVAGE + NCALVINT && NLACTNO > 1) c[10] = 0.0;
      if (r <= 15) c[11] = c[7] + c[8] + c[9] + c[10];
      if (r == 16) c[11] = is_heifer() ? (t > 259 ? 0.11 * bw : 0.08 * bw) : 0.11 * bw;
      if (r == 17) c[11] = 0.03 * bw;
      if (r == 18) {
        c[11] = LGRAZING ? (is_dry() ? 0.5 * bw : 0.26 * bw) : (is_dry() ? 1.6 * bw : 0.8 * bw);
      }
      if (r == 8) c[11] = 0.11 * dmi;
      if (r == 7) c[11] = 2.0 * dmi;
      if (r == 13) c[11] = 0.3 * dmi;
    }
    // Supply, absorbable supply, concentration and balance.
    c[12] = c[13] = 0.0;
    const SupplyColumns& supply = kSupply[r - 1];
    if (supply.content != nullptr) {
      for (const auto& f : AFEEDS) {
        const double content = f.*(supply.content);
        const double amount = supply.percent ? content / 100.0 * f.DMFED : content * f.DMFED;
        c[12] += amount;
        c[13] += supply.coefficient != nullptr && !is_calf() ? amount * f.*(supply.coefficient) : amount;
      }
    }
    c[15] = NDMITOT > 0.0 ? c[12] / NDMITOT : 0.0;
    if (row.unit == "(g/d)") {
      c[12] *= 1000.0;
      c[13] *= 1000.0;
    }
    c[14] = c[13] - c[11];
  }
}

// ---- Young calf ----

void NRC_DAIRYCATLE_2001::CALFCOMPUTATIONS() {
  const double dmi = NDMITOT, bw = NCALFBW, t = NCALFTEMP;
  NCLFMILKDM = NCLFSTARTDM = NCLFNEMC = NCLFNEGC = NCLFMEC = 0.0;
  double nem_total = 0, neg_total = 0, me_total = 0, cp_total = 0, dcp_total = 0, fat_total = 0;
  double milk_cp = 0, starter_cp = 0;
  COMPUTEENERGYVALUES();
  for (auto& f : AFEEDS) {
    const double dm = f.DMFED;
    if (calf_model_feed(f)) {
      nem_total += dm * f.CNEM;
      neg_total += dm * f.CNEG;
      me_total += dm * f.CMEG;
      cp_total += dm * f.CCP / 100.0;
      dcp_total += dm * f.CDCP / 100.0;
      fat_total += dm * f.CEE / 100.0;
      if (contains(f.CATEGORY, "Calf Feed - Milk")) {
        NCLFMILKDM += dm;
        milk_cp += dm * f.CCP / 100.0;
      } else {
        NCLFSTARTDM += dm;
        starter_cp += dm * f.CCP / 100.0;
      }
    } else {
      NCLFSTARTDM += dm;
      f.CCP = f.CP;
      f.CDCP = 0.75 * f.CCP;
      cp_total += dm * f.CCP / 100.0;
      starter_cp += dm * f.CCP / 100.0;
      dcp_total += dm * f.CDCP / 100.0;
    }
  }
  NCLFCPPCT = dmi > 0.0 ? cp_total / dmi * 100.0 : 0.0;
  NCLFDCPPCT = dmi > 0.0 ? dcp_total / dmi * 100.0 : 0.0;
  NCLFNEMREQ = 0.086 * pw(bw, 0.75);
  NCLFKM = NCLFKG = NTOTNEG = NTOTNEM = 0.0;
  double me_weight = 0.0;
  for (auto& f : AFEEDS) {
    if (calf_model_feed(f)) {
      if (f.CMEG != 0.0) {
        const double me = f.DMFED * f.CMEG;
        NCLFKM += 0.86 * me;
        NCLFKG += 0.69 * me;
        me_weight += me;
      }
    } else if (f.MENG != 0.0) {
      const double me = f.DMFED * f.MENG;
      NCLFKM += 0.75 * me;
      NCLFKG += 0.57 * me;
      f.NEM = 0.75 * me;
      f.NEG = 0.57 * me;
      me_weight += me;
      NTOTNEG += f.NEG;
      NTOTNEM += f.NEM;
    }
  }
  if (me_weight > 0.0) {
    NCLFKM /= me_weight;
    NCLFKG /= me_weight;
  } else {
    NCLFKM = NCLFKG = 0.0;
  }
  nem_total += NTOTNEM;
  neg_total += NTOTNEG;
  me_total += NMETOTAL;
  if (dmi > 0.0) {
    NCLFNEMC = nem_total / dmi;
    NCLFNEGC = neg_total / dmi;
    NCLFMEC = me_total / dmi;
  }
  // The table of calves up to two months: a calf's description carries no age.
  static const std::pair<double, double> kCold[] = {{15, 0},     {10, 0.13},  {5, 0.27},   {0, 0.4},
                                                    {-5, 0.54},  {-10, 0.68}, {-15, 0.86}, {-20, 0.94},
                                                    {-25, 1.08}, {-30, 1.21}};
  NCLFCOLDF = 1.34;
  for (const auto& [above, factor] : kCold) {
    if (t > above) {
      NCLFCOLDF = factor;
      break;
    }
  }
  NCLFNEMREQ *= 1.0 + NCLFCOLDF;
  NSWG = 0.96 * NADGENTER / 1000.0;
  NCLFNEGREQ = 0.69 * (0.84 * pw(bw, 0.355)) * pw(NSWG, 1.2);
  NMEMAINT = NCLFKM != 0.0 ? NCLFNEMREQ / NCLFKM : 0.0;
  NCLFDMMNT = NCLFNEMC != 0.0 ? NCLFNEMREQ / NCLFNEMC : 0.0;
  NCLFDMGRW = dmi - NCLFDMMNT;
  NCLFNEGAV = NCLFDMGRW * NCLFNEGC;
  NCLFMEGRW = NCLFKG != 0.0 ? NCLFNEGAV / NCLFKG : 0.0;
  if (NCLFNEGAV > 0.0) {
    NCLFADGEN = pw(dv(1.19 * NCLFNEGAV, 0.69 * pw(bw, 0.355)), 0.8333);
  } else {
    NCLFADGEN = -9999.0;
  }
  NCLFADGPOS = NCLFADGEN > 0.0 ? NCLFADGEN : 0.0;
  NCLFPGAIN = NCLFADGPOS * 0.188;
  const double adp = (milk_cp * 0.93 + starter_cp * 0.75) * 1000.0;
  const double digestibility = milk_cp + starter_cp > 0.0 ? adp / ((milk_cp + starter_cp) * 1000.0) : 1.0;
  NCLFEUN = 0.2 * pw(bw, 0.75);
  NCLFMFN = NCLFMILKDM * 1.9 + NCLFSTARTDM * 3.3;
  NCLFBV = cp_total > 0.0 ? 0.8 * (milk_cp / cp_total) + 0.7 * (starter_cp / cp_total) : 1.0;
  if (NCLFBV <= 0.0) NCLFBV = 1.0;
  NCLFADPMNT = 6.25 * ((NCLFEUN + NCLFMFN) / NCLFBV - NCLFMFN);
  NCLFCPMNT = digestibility > 0.0 ? NCLFADPMNT / digestibility : 0.0;
  NCLFADPGRW = NCLFPGAIN * 1000.0 / NCLFBV;
  NCLFCPGRW = digestibility > 0.0 ? NCLFADPGRW / digestibility : 0.0;
  NCLFADPBAL = adp - NCLFADPMNT - NCLFADPGRW;
  NCLFCPBAL = cp_total * 1000.0 - NCLFCPMNT - NCLFCPGRW;
  NCLFADGADP = (adp - NCLFADPMNT) * NCLFBV / 0.188;
  NCLFFAT = fat_total + NEEPCT / 100.0 * NDMNOCALF;
  NCLFFATPCT = dmi > 0.0 ? NCLFFAT / dmi * 100.0 : 0.0;
}

// ---- Diet evaluation ----

void NRC_DAIRYCATLE_2001::DIETEVALONECOMPUTATIONS() {
  const bool heifer = is_heifer();
  static const char* const kCowLabels[6] = {"NE Supplied", "NE Required", "NE (Diet - Req.)",
                                            "MP Diet",     "MP Required", "MP (Diet - Req.)"};
  static const char* const kHeiferLabels[6] = {"ME Supplied", "ME Required", "ME (Diet - Req.)",
                                               "MP Diet",     "MP Required", "MP (Diet - Req.)"};
  for (int r = 1; r <= 6; ++r) {
    set_part(r, 1, std::string(heifer ? kHeiferLabels[r - 1] : kCowLabels[r - 1]));
    set_part(r, 2, std::string(r < 4 ? "Mcal/day" : "g/day"));
  }
  set_part(1, 8, heifer ? NMETOTAL : NNELTOTAL);
  for (int c = 3; c <= 6; ++c) {
    set_part(1, c, c == 3 ? part(1, 8) : part(3, c - 1));
    double required = 0.0;
    switch (c) {
      case 3: required = heifer ? (NNEMPERME > 0.0 ? NNEMREQ / NNEMPERME : 0.0) : NNEMREQ; break;
      case 4: required = heifer ? NMEPREG : NNEPREG; break;
      case 5: required = heifer ? 0.0 : NNELACT; break;
      default: required = heifer ? part(1, 6) : (NEBG > 0.0 ? NNEGROW : 0.0); break;
    }
    set_part(2, c, required);
    set_part(3, c, part(1, c) - part(2, c));
  }
  set_part(1, 7, part(3, 6));
  set_part(2, 7, NNELBWCHG);
  set_part(2, 8, part(2, 3) + part(2, 4) + part(2, 5) + part(2, 6) + part(2, 7));
  set_part(3, 8, part(1, 8) - part(2, 8));

  NMPBACT = 0.64 * NMCP;
  NMPRUP = NTOTDRUP;
  set_part(4, 8, NMPBACT + 1000.0 * NMPRUP);
  for (int c = 3; c <= 6; ++c) {
    set_part(4, c, c == 3 ? part(4, 8) : part(6, c - 1));
    double required = 0.0;
    switch (c) {
      case 3: required = NMPMAINT; break;
      case 4: required = NMPPREG; break;
      case 5: required = NMPLACT; break;
      default:
        if (NAGE > NCALVAGE) {
          required = NEBG > 0.0 ? NMPGROW : 0.0;
        } else if (NSWGALLOW > 0.0 && NEFFMPNPG > 0.0 && NSWG > 0.0) {
          required = (268.0 - 29.4 * NRE / NSWG) * NSWG / NEFFMPNPG;
        }
        break;
    }
    set_part(5, c, required);
    set_part(6, c, part(4, c) - part(5, c));
  }
  set_part(4, 7, part(6, 6));
  set_part(5, 8, part(5, 3) + part(5, 4) + part(5, 5) + part(5, 6));
  set_part(6, 8, part(4, 8) - part(5, 8));

  NDMIESTIM = NDMIPRED;
  NDMICURR = NDMITOT;
  NCPRATIO = NDMITOT > 0.0 ? NTOTCP / (1000.0 * NDMITOT) : 0.0;
  if (NTOTCP > 0.0) {
    NRDPRATIO = 1000.0 * NTOTRDP / NTOTCP;
    NRUPRATIO = (NTOTCP - 1000.0 * NTOTRDP) / NTOTCP;
  } else {
    NRDPRATIO = NRUPRATIO = 0.0;
  }
  NRDPREQ = 0.15294 * NTOTDTDN;
  NRDPPROV = 1000.0 * NDMITOT * NCPRATIO * NRDPRATIO;
  NRDPBAL = NRDPPROV - NRDPREQ;
  NRUPPROV = NTOTCP - NRDPPROV;
  NRUPREQ = NRUPDIG > 0.0 ? (part(5, 8) - (NMPBACT + NMPENDO)) / NRUPDIG : 0.0;
  NRUPBAL = NRUPPROV - NRUPREQ;
  NMPBAL = 1000.0 * NMPRUP + NMPBACT + NMPENDO - (NMPMAINT + NMPPREG + NMPLACT + NMPGROW);
  NPGAINCONT = NSWGALLOW > 0.0 ? 268.0 - 29.4 * NNEGFORGR / NSWGALLOW : 0.0;
  const double mp_for_growth = 1000.0 * NMPRUP + NMPBACT + NMPENDO - (NMPMAINT + NMPPREG + NMPLACT);
  NADGMPALW = NPGAINCONT > 0.0 ? mp_for_growth * NEFFMPNPG / NPGAINCONT / 0.96 : 0.0;
  NADGMPALWP = NADGMPALW + NADGPREG / 1000.0;
}

void NRC_DAIRYCATLE_2001::DIETEVALTWOCOMPUTATIONS() {
  const bool heifer = is_heifer();
  if (heifer) {
    CCSCHANGE = "No CS changes are foreseen for heifers.";
  } else {
    const bool increase = part(3, 8) >= 0.0;
    const double days = std::fabs(NDAYSCS);
    if (days <= 305.0) {
      // Whole days, rounded half up.
      const long shown = static_cast<long>(std::floor(days + 0.5));
      CCSCHANGE = std::string(increase ? "Days required for a CS increase: " : "Days required for a CS decrease: ") +
                  std::to_string(shown);
    } else {
      CCSCHANGE = increase ? "Days required for a CS increase: > 305" : "Days required for a CS decrease:> 305";
    }
  }
  if (NDMITOT > 0.0) {
    NNDFRATIO = NTOTNDF / NDMITOT;
    NADFRATIO = NTOTADF / NDMITOT;
  } else {
    NNDFRATIO = NADFRATIO = 0.0;
  }
  NFORNDF = 0.0;
  for (const auto& f : AFEEDS) {
    if (contains(f.ENEQCLASS, "Forage")) NFORNDF += f.NDF / 100.0 * f.DMFED;
  }
  if (NDMITOT > 0.0) {
    NMECONC = NMETOTAL / NDMITOT;
    NNELCONC = NNELTOTAL / NDMITOT;
    NNEGCONC = NTOTNEG / NDMITOT;
  } else {
    NMECONC = NNELCONC = NNEGCONC = 0.0;
  }
  if (heifer) {
    NNELBAL = 0.0;
    NMEBAL = NMETOTAL - (NMEMAINT + NMEPREG + NMEGROW);
  } else {
    NNELBAL = NNELTOTAL - (NNEMREQ + NNEPREG + NNELACT + NNEGROW);
    NMEBAL = 0.0;
  }
  if (is_lactating()) {
    NRESWTCHG = NNELBAL < 0.0 ? NNELBAL / 4.92 : NNELBAL / 5.12;
  } else if (is_dry()) {
    NRESWTCHG = NNELBAL < 0.0 ? NNELBAL / 4.92 : NNELBAL / 6.4;
  } else {
    NRESWTCHG = 0.0;
  }
  NMPRESLOSS = NNELBAL > 0.0 ? 0.0 : -1.0 * NRESWTCHG * NPGAINCONT * 0.67;
  NADGTGTEV = NADGTARGET;
  NADGTGTEVP = NADGTARGET + NADGPREG / 1000.0;
  NMILKBYNE = NMILKBYMP = 0.0;
  if (NMILKYLD > 0.0) {
    if (NNELTOTAL - NNEMREQ - NNEPREG > 0.0 && NNELACT > 0.0) {
      NMILKBYNE = NMILKYLD * (NNELTOTAL - NNEMREQ - NNEPREG - NNEGROW) / NNELACT;
    }
    const double mp_left = 1000.0 * NMPRUP + NMPBACT + NMPENDO - NMPMAINT - NMPPREG;
    if (mp_left > 0.0 && NMPLACT > 0.0) NMILKBYMP = NMILKYLD * (mp_left - NMPGROW) / NMPLACT;
  }
  NENCONCTGT = NMPCONCTGT = NCACONCTGT = NPCONCTGT = 0.0;
  if (NDMIPRED > 0.0) {
    if (!heifer || NDAYSPREG > 259) {
      NENCONCTGT = (NNEMREQ + NNEPREG + NNELACT + NNEGROW) / NDMIPRED;
    } else {
      NENCONCTGT = (NMEMAINT + NMEPREG + NMEGROW) / NDMIPRED;
    }
    NMPCONCTGT = (NMPMAINT + NMPPREG + NMPLACT + NMPGROW) / NDMIPRED;
    NCACONCTGT = mineral(1).col[11] / NDMIPRED;
    NPCONCTGT = mineral(2).col[11] / NDMIPRED;
  }
  const double na = mineral(6).col[15], k = mineral(5).col[15], cl = mineral(4).col[15], s = mineral(7).col[15];
  NDCAD = na * 100.0 * 435.0 + k * 100.0 * 256.0 - (cl * 100.0 * 282.0 + s * 100.0 * 624.0);
}

// ---- Fibre, non-fibre carbohydrate and fat limits ----

void NRC_DAIRYCATLE_2001::NDF_ADF_NFC_REQUIREMENTS() {
  const double d = NDMIPRED;
  double nfc_min = 30.0, adf_min = 17.0, ndf_min = 0.0;
  double nfc_max = dv(NNFCKG, NDMICURR) * 100.0;
  // The forage NDF share is cut to a whole percentage (18.6 falls in the row of 18).
  const int f = whole(dv(NFORNDF, NDMICURR) * 100.0);
  if (NMILKYLD > 0.0) {
    double fat_max = 0.0;
    if (NMILKYLD <= 25.0) {
      nfc_min = 35, nfc_max = 38, fat_max = 4;
    } else if (NMILKYLD <= 35.0) {
      nfc_min = 38, nfc_max = 40, fat_max = 5;
    } else if (NMILKYLD <= 45.0) {
      nfc_min = 40, nfc_max = 42, fat_max = 6;
    } else {
      nfc_min = 40, nfc_max = 42, fat_max = 7;
    }
    Req_EEmin = 0.02 * d * 1000.0;
    Req_EEmax = fat_max / 100.0 * d * 1000.0;
  }
  double table_nfc = 0.0;
  if (f >= 19) {
    ndf_min = 25, adf_min = 17, table_nfc = 44;
  } else if (f == 18) {
    ndf_min = 27, adf_min = 18, table_nfc = 42;
  } else if (f == 17) {
    ndf_min = 29, adf_min = 19, table_nfc = 40;
  } else if (f == 16) {
    ndf_min = 31, adf_min = 20, table_nfc = 38;
  } else {
    ndf_min = 33, adf_min = 21, table_nfc = 36;
  }
  nfc_max = std::max(nfc_max, table_nfc);
  Req_NDFmin = MROUND(d * ndf_min / 100.0, 2);
  Req_ADFmin = MROUND(d * adf_min / 100.0, 2);
  Req_NFCmax = MROUND(d * nfc_max / 100.0, 2);
  Req_NFCmin = MROUND(d * nfc_min / 100.0, 2);
}

}  // namespace zelk::nrc
