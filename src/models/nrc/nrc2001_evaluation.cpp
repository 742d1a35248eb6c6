/*
 * Evaluates one animal's ration by turning column-named feed rows into feed records, reading a
 * positional animal description and then running a fixed chain of computations that fill many
 * member fields. The constructor drives the chain. For a young calf it runs only the calf and
 * mineral steps; for any other type it runs pregnancy through the fibre limits, then REPORT and
 * SETREQUIRARRAY. Every step reads fields that earlier steps wrote, so the order is a hard rule.
 * For example, TARGETWEIGHTSCOMPUTATIONS sets NSBW before maintenance reads it, and
 * RESERVESCOMPUTATIONS needs the table that DIETEVALONECOMPUTATIONS fills. The
 * supply-versus-requirement results sit in the 6×8 AENPARTTAB table, which is reached through the
 * 1-based part and set_part helpers.
 */
#include "models/nrc/nrc2001_evaluation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/net_energy.h"
#include "core/messages.h"
#include "core/number_cells.h"
#include "models/model_math.h"
#include "models/nrc/nrc2001_equations.h"
#include "models/record_values.h"

namespace zelk::nrc {

namespace {

// Matches the literal anywhere in the text; feed categories and classes are tested this way, so a
// longer category that embeds the literal also matches.
bool contains(const std::string& text, const char* literal) { return text.find(literal) != std::string::npos; }
// rfind from position 0 can only match at the start, so this is a prefix test.
bool begins(const std::string& text, const char* literal) { return text.rfind(literal, 0) == 0; }

// A computed number made whole: cut toward zero, held inside the 32-bit range.
int whole(double value) {
  // NaN and infinities become 0, and values at or beyond the int limits saturate. For example, 2.9
  // gives 2, -2.9 gives -2, and 1e12 gives INT_MAX.
  if (!std::isfinite(value)) return 0;
  const double cut = std::trunc(value);
  if (cut >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (cut <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(cut);
}

// A position past the end of the description reads empty.
const DbfValue& at(const std::vector<DbfValue>& items, std::size_t position) { return record_item(items, position); }

// Animal types are tested as prefixes of CANIMTYPE by is_type, so trailing text after these names
// still selects the type.
constexpr const char* kLactating = "Lactating Cow";
constexpr const char* kDry = "Dry Cow";
constexpr const char* kHeifer = "Replacement Heifer";
constexpr const char* kCalf = "Young Calf";

// Broader than calf_model_feed: any category containing "Calf Feed" is left out of the cow energy
// totals, even one that is not among the three calf-model texts.
bool calf_feed(const Nrc01Feed& f) { return contains(f.CATEGORY, "Calf Feed"); }
// The young-calf model tells its calf feeds by the three full category texts.
bool calf_model_feed(const Nrc01Feed& f) {
  return contains(f.CATEGORY, "Calf Feed - Starter") || contains(f.CATEGORY, "Calf Feed - Milk") ||
         contains(f.CATEGORY, "Calf Feed - Vitamin/Mineral");
}

// Pairs a column name with a pointer to the Nrc01Feed field, so nrc01_feed can fill every numeric
// field by name from the macro-generated table.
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
// Indexed in parallel with kMineralNames. The Mo row has no content column, so its supply stays 0.
// The vitamin rows have no absorption column, so their absorbable supply equals their supply.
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

}  // namespace

// Each named field is found by a linear search over the header, and the first duplicate wins; a
// name that is absent leaves the field at its default. Values past the last header are positional:
// the first extra value is DMFED and the second is PRICE.
Nrc01Feed nrc01_feed(const std::vector<std::string>& fields, const std::vector<DbfValue>& row) {
  Nrc01Feed feed;
  auto value_of = [&](const std::string& name) -> const DbfValue* {
    // Only positions present in both the header and the row are searched, so a short row makes its
    // trailing columns read as missing.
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

// AMINWIT starts with 18 rows so that mineral(r) for r in 1..18 is valid even before
// MINERALCOMPUTATIONS runs.
NRC_DAIRYCATLE_2001::NRC_DAIRYCATLE_2001() : AMINWIT(18) {}

NRC_DAIRYCATLE_2001::NRC_DAIRYCATLE_2001(const Nrc01FeedRows& feeds, double total_dm,
                                         const std::vector<DbfValue>& description,
                                         const std::vector<std::string>& description_lines,
                                         const std::vector<int>& report_keys, bool estimate,
                                         const ReportClock& clock)
    : NRC_DAIRYCATLE_2001() {
  // An empty clock falls back to the current time; passing a clock makes the report time
  // reproducible.
  REPORTTIME = clock ? clock() : report_clock_now();
  // A non-finite total is treated as 0, which then takes the no-dry-matter early return below.
  NDMITOT = std::isfinite(total_dm) ? total_dm : 0.0;
  for (const auto& row : feeds.rows) AFEEDS.push_back(nrc01_feed(feeds.fields, row));
  NFEEDS = static_cast<int>(AFEEDS.size());
  AREPKEYS = report_keys;
  LESTIMATE = estimate;
  ADESCLINES = description_lines;
  // On this early return the description is never read and no computation, report or requirement
  // array is made; every result field keeps its default.
  if (NDMITOT == 0.0 || NFEEDS == 0) {
    notice_box(WindowHandle{}, "Warning...", "There was no dry matter entry...");
    return;
  }
  GETANIDESCS(description);
  // The evaluation table is reset to 6 rows of 8 cells before any step writes to it.
  AENPARTTAB.assign(6, std::vector<Nrc01Cell>(8));
  // Calves skip the cow chain entirely; MINERALCOMPUTATIONS then reads NCLFSTARTDM, which
  // CALFCOMPUTATIONS has just set.
  if (is_calf()) {
    CALFCOMPUTATIONS();
    MINERALCOMPUTATIONS();
  } else {
    // Pregnancy runs first because maintenance reads NMEPREG. Lactation sets NFCM before intake
    // uses it. Maintenance feeds NNEGFORGR to growth, growth feeds NSWG to minerals, the first
    // diet evaluation fills the table that reserves reads, and reserves sets NDAYSCS for the
    // second evaluation.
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

// Prefix test on the animal type read from description position 1.
bool NRC_DAIRYCATLE_2001::is_type(const char* type) const { return begins(CANIMTYPE, type); }
bool NRC_DAIRYCATLE_2001::is_calf() const { return is_type(kCalf); }
bool NRC_DAIRYCATLE_2001::is_heifer() const { return is_type(kHeifer); }
bool NRC_DAIRYCATLE_2001::is_lactating() const { return is_type(kLactating); }
bool NRC_DAIRYCATLE_2001::is_dry() const { return is_type(kDry); }

// Row and column are 1-based. Any position outside the table, and any cell that holds a label
// rather than a number, reads 0.0, so sums over label cells stay numeric.
double NRC_DAIRYCATLE_2001::part(int row, int column) const {
  if (row < 1 || row > static_cast<int>(AENPARTTAB.size())) return 0.0;
  const auto& cells = AENPARTTAB[static_cast<std::size_t>(row - 1)];
  if (column < 1 || column > static_cast<int>(cells.size())) return 0.0;
  const auto* n = std::get_if<double>(&cells[static_cast<std::size_t>(column - 1)]);
  return n ? *n : 0.0;
}

// Expects a row in 1..6 and a column in 1..8. The table is rebuilt at full size only if it has
// fewer than 6 rows.
void NRC_DAIRYCATLE_2001::set_part(int row, int column, Nrc01Cell value) {
  if (AENPARTTAB.size() < 6) AENPARTTAB.assign(6, std::vector<Nrc01Cell>(8));
  AENPARTTAB[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)] = std::move(value);
}

// ---- Animal description ----

// A ration file keeps the breed blank-filled: the text begins with the breed's name.
double NRC_DAIRYCATLE_2001::MW_FROM_BREED(const std::string& breed) { return breed_mature_weight(breed, true); }

// Derived from NMW, so it must be called only after NMW has its final value.
double NRC_DAIRYCATLE_2001::CBW_FROM_MW() const { return calf_birth_weight(NMW); }

// Fills the animal fields from the 1-based description positions.
void NRC_DAIRYCATLE_2001::GETANIDESCS(const std::vector<DbfValue>& description) {
  // A description read from a file may be shorter or longer than its layout: only the layout's
  // positions are read, and a missing one reads empty.
  CANIMTYPE = text_of(at(description, 1));
  // The layout length depends on the animal type, which is why position 1 is read before any other
  // position.
  const std::size_t length = is_calf() ? kNrc01CalfDescription : kNrc01AnimalDescription;
  auto item = [&](std::size_t position) -> const DbfValue& {
    static const DbfValue kEmpty;
    // A position past the layout length reads the shared empty value even if the description
    // itself holds more items.
    return position <= length ? at(description, position) : kEmpty;
  };
  auto number = [&](std::size_t p) { return number_of(item(p)); };
  auto whole_number = [&](std::size_t p) { return whole(number_of(item(p))); };
  auto text = [&](std::size_t p) { return text_of(item(p)); };
  auto logical = [&](std::size_t p) { return logical_of(item(p)); };

  // A calf description carries only birth weight, temperature and entered gain. All cow fields
  // keep their earlier values.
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
  // The breed's mature weight must replace NMW before the calf birth weight is derived from it, so
  // these two lines cannot be swapped.
  if (LMWBREED) NMW = MW_FROM_BREED(CBREED);
  if (LCBWFROMMW) NCBW = CBW_FROM_MW();
  NTEMP = number(13);
  NPREVTEMP = number(14);
  NWINDSPEED = number(15);
  CCOAT = text(20);
  LGRAZING = logical(16);
  // Terrain, walking distance and trips are read only for grazing animals; otherwise they keep
  // their earlier values.
  if (LGRAZING) {
    CTERRAIN = text(17);
    NWALKDIST = number(18);
    NTRIPS = whole_number(19);
  }
  CHEATSTRESS = text(21);
  LNIGHTCOOL = logical(23);
  NHAIRDEPTH = number(22);
  // Heifers read positions 24–25 and lactating cows read 26–32; dry cows read neither group.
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
    NMILKTPP = logical(31) ? number(30) : number(30) * kTrueProteinShare;
    NLACTOSEP = number(32);
  }
}

// ---- Feed energy ----

void NRC_DAIRYCATLE_2001::COMPUTEENERGYVALUES() {
  // The totals are zeroed here because the loops below only add to them.
  NMETOTAL = NTOTNEM = NNELTOTAL = NTOTNEG = 0.0;
  NDMNOCALF = 0.0;
  // NDMNOCALF is the dry matter of every feed that is not a calf feed, and it divides most of the
  // per-kg results below.
  for (const auto& f : AFEEDS) {
    if (!calf_feed(f)) NDMNOCALF += f.DMFED;
  }
  // A calf fed only calf feeds leaves the feed energy fields as they were, with all four totals at
  // 0.
  if (NDMNOCALF == 0.0 && is_calf()) return;

  const double sbw = kShrunkShare * NBW;
  NNFCKG = 0.0;
  for (auto& f : AFEEDS) {
    if (calf_feed(f)) continue;
    // Non-fibre carbohydrate digestibility is overwritten to 0.98 for every non-calf feed,
    // whatever the library row held.
    f.NFCDIGEST = 0.98;
    // Example: NDF 40, CP 18, EE 4, ASH 7, NDFIP 2 gives 100 - 40 - 18 - 4 - 7 + 2 = 33 % NFC.
    const double nfc = 100.0 - f.NDF - f.CP - f.EE - f.ASH + f.NDFIP;
    const double td_nfc = f.NFCDIGEST * nfc * f.PAF;
    NNFCKG += nfc / 100.0 * f.DMFED;
    double td_cp = 0.0;
    // With zero CP the digestible CP stays 0; this branch also keeps ADFIP/CP from dividing by
    // zero.
    if (f.CP > 0.0) {
      if (contains(f.ENEQCLASS, "Forage")) {
        td_cp = f.CP * std::exp(-1.2 * f.ADFIP / f.CP);
      } else if (contains(f.CATEGORY, "Animal Protein")) {
        td_cp = f.CPDIGEST * f.CP;
      } else {
        td_cp = f.CP * (1.0 - 0.4 * f.ADFIP / f.CP);
      }
    }
    // Fat above a 1 % base counts 2.25 times; EE 4 gives (4 - 1) × 2.25 = 6.75, and EE below 1
    // gives 0.
    const double fa = f.EE < 1.0 ? 0.0 : (f.EE - 1.0) * 2.25;
    // NDF that does not exceed NDFIP counts as no digestible fibre and selects the lower branches
    // that have no NDF term.
    const double td_ndf = f.NDF > f.NDFIP ? f.NDFDIGEST * f.NDF : 0.0;
    // The branches are tried in this order: fatty-acid fats, other fats, animal proteins, feeds
    // with digestible NDF, feeds with CP only, and the rest.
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
    // Vitamin/mineral feeds end with no TDN or DE whatever branch ran.
    if (contains(f.CATEGORY, "Vitamin/Mineral")) f.TDN = f.DE = 0.0;
  }

  double tdn_intake = 0.0;
  for (const auto& f : AFEEDS) {
    if (!calf_feed(f)) tdn_intake += f.TDN / 100.0 * f.DMFED;
  }
  // The metabolic weight uses the calf's birth weight for calves, the shrunk weight for heifers
  // and full body weight for cows.
  const double w = is_calf() ? NCALFBW : is_heifer() ? sbw : NBW;
  // The intake multiple compares TDN eaten in kg with the maintenance TDN at that weight to the
  // 0.75 power.
  NINTAKEMULT = dv(tdn_intake, kMaintenanceTdn * pw(w, 0.75));
  double c = NDMNOCALF > 0.0 ? tdn_intake / NDMNOCALF * 100.0 : 0.0;
  NEEPCT = 0.0;
  for (const auto& f : AFEEDS) {
    if (!calf_feed(f)) NEEPCT += f.EE / 100.0 * f.DMFED;
  }
  const double e = NDMNOCALF > 0.0 ? NEEPCT / NDMNOCALF * 100.0 : 0.0;
  // Unlike the sums above, this fat sum runs over every feed, calf feeds included, and is divided
  // by NDMITOT.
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
  // When ether extract passes 3 % of non-calf DM, the TDN share is stripped of fat above 3 % and
  // rescaled. For example, c 70, e 5 and fat 4 give x = 70 - 2 × 0.8 × 2.25 = 66.4, and then c =
  // 66.4 / 0.98 ≈ 67.8.
  if (NDMNOCALF > 0.0 && NEEPCT / NDMNOCALF > 0.03) {
    const double x = e > 0.0 ? c - (e - 3.0) * (fat / e) * 2.25 : 0.0;
    c = x / ((100.0 - (e - 3.0)) / 100.0);
  }
  // The discount, taken from the TDN share and the intake multiple, scales every non-calf feed's
  // TDN into TDN_ACTX.
  NDISCOUNT = tdn_discount(c, NINTAKEMULT);
  for (auto& f : AFEEDS) {
    if (!calf_feed(f)) f.TDN_ACTX = f.TDN * NDISCOUNT;
  }
  // From here on NEEPCT holds a percentage of DM instead of kg; CALFCOMPUTATIONS relies on it
  // being a percentage.
  NEEPCT = NDMNOCALF > 0.0 ? NEEPCT / NDMNOCALF * 100.0 : 0.0;

  for (auto& f : AFEEDS) {
    f.DISCDE = NDISCOUNT * f.DE;
    // A calf's feed of 3 % fat or more counts as a cow's.
    const bool from_de = is_heifer() || (is_calf() && f.EE < 3.0);
    // Heifers and low-fat calf feeds take ME from undiscounted DE; every other feed takes it from
    // discounted DE and its fat content.
    f.MENG = from_de ? me_from_de(f.DE) : me_from_discounted_de(f.DISCDE, f.EE);
    f.NEL = nel_from_me(f.MENG, f.EE);
    // Fat feeds replace the equations with fixed fractions of discounted DE, which also overwrite
    // the MENG and NEL set just above.
    if (!contains(f.CATEGORY, "Fat")) {
      f.MEFORNEG = me_from_de(f.DE);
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
    // Negative energy values are cut to 0 so that they cannot lower the diet totals.
    f.MENG = std::max(f.MENG, 0.0);
    f.NEL = std::max(f.NEL, 0.0);
    f.NEM = std::max(f.NEM, 0.0);
    f.NEG = std::max(f.NEG, 0.0);
    NMETOTAL += f.MENG * f.DMFED;
    NNELTOTAL += f.NEL * f.DMFED;
    NTOTNEG += f.NEG * f.DMFED;
    NTOTNEM += f.NEM * f.DMFED;
  }
  // This per-kg concentration is over non-calf DM, using NEM for heifers and NEL for others. Later
  // steps recompute it over NDMITOT.
  if (NDMNOCALF > 0.0) {
    NDIETNEC = is_heifer() ? NTOTNEM / NDMNOCALF : NNELTOTAL / NDMNOCALF;
  } else {
    NDIETNEC = 0.0;
  }
}

// ---- Energy and protein supply ----

void NRC_DAIRYCATLE_2001::ENERGYANDPROTEINSUPPLYCOMPUTATIONS() {
  // The per-feed arrays are resized to the feed count on every call, so they always match AFEEDS
  // index for index.
  const std::size_t n = AFEEDS.size();
  for (auto* a : {&AFEEDDM, &AFEEDTDN, &AFEEDDTDN, &AFEEDCP, &AFEEDKP, &AFEEDRDP, &AFEEDRUP, &AFEEDNDFS,
                  &AFEEDADFS}) {
    a->assign(n, 0.0);
  }
  // Feed energy must be computed first, because TDN_ACTX feeds the discounted TDN and microbial
  // protein below.
  COMPUTEENERGYVALUES();
  // Intake as a percentage of body weight; for example, 22 kg DM at 600 kg gives 3.67.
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
      // Example: intake level 3.67 with 40 % concentrate gives 2.904 + 5.04 - 0.8 ≈ 7.14. Feeds
      // whose forage description matches none of the three texts keep a rate of 0.
      kp = 2.904 + 1.375 * intake_level - 0.02 * concentrate;
    } else if (contains(f.FORAGEDESC, "Dry")) {
      kp = 3.362 + 0.479 * intake_level - (0.017 * f.NDF + 0.007 * concentrate);
    } else if (contains(f.FORAGEDESC, "Wet")) {
      kp = 3.054 + 0.614 * intake_level;
    }
    if (kp < 0.0) kp = 0.0;
    AFEEDKP[i] = kp;
    // RDP in kg is the B fraction degraded at kd/(kd+kp) plus all of the A fraction. When both
    // rates are 0 the feed has no RDP.
    if (f.KD + kp > 0.0) {
      AFEEDRDP[i] = f.KD / (f.KD + kp) * (f.PRTB / 100.0 * (f.CP / 100.0) * dm) + f.PRTA / 100.0 * (f.CP / 100.0) * dm;
    } else {
      AFEEDRDP[i] = 0.0;
    }
    // AFEEDCP is in grams and RDP in kg, so the cap keeps RDP at or below the feed's CP, and RUP
    // therefore never goes negative.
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
    // The digestible RUP total weights each feed's RUP by its own RUPDIGEST percentage.
    NTOTDRUP += AFEEDRUP[i] * (AFEEDS[i].RUPDIGEST / 100.0);
    NTOTRDP += AFEEDRDP[i];
    NTOTNDF += AFEEDNDFS[i];
    NTOTADF += AFEEDADFS[i];
  }
  NRUPDIG = NTOTRUP > 0.0 ? NTOTDRUP / NTOTRUP : 0.0;
  // Microbial CP comes from discounted TDN and is capped at a share of RDP in grams, then floored
  // at 0.
  NMCP = kMicrobialPerTdn * NTOTDTDN;
  if (NMCP > kMicrobialRdpCap * (NTOTRDP * 1000.0)) NMCP = kMicrobialRdpCap * (NTOTRDP * 1000.0);
  if (NMCP < 0.0) NMCP = 0.0;
  // TDN at maintenance intake, as a fraction of total DM.
  NTDN1X = dv(NTOTTDN / 1000.0, NDMITOT);
  if (NMETOTAL > 0.0) {
    NNEGPERME = NTOTNEG / NMETOTAL;
    NNEMPERME = NTOTNEM / NMETOTAL;
  } else {
    NNEGPERME = NNEMPERME = 0.0;
  }
  NECP = endogenous_cp(NDMITOT);
  NMPENDO = endogenous_mp(NECP);
  NMPENDOREQ = endogenous_mp_requirement(NMPENDO);
}

// ---- Amino acids ----

void NRC_DAIRYCATLE_2001::AMINOACIDCOMPUTATIONS() {
  // Each acid's share of the essential amino acid flow is c0 + c1·x + c2·r. Its results are
  // written through the three pointers into the member fields.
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
    // Feeds with no DM, no CP or no CP grams are skipped, which keeps the escape ratio from
    // dividing by zero.
    if (!(f.DMFED > 0.0) || !(f.CP > 0.0) || !(i < AFEEDCP.size() && AFEEDCP[i] > 0.0)) continue;
    // The escape fraction is the share of the feed's CP that passes as RUP.
    const double escape = AFEEDRUP[i] * 1000.0 / AFEEDCP[i];
    const double share = dv(f.DMFED, NDMITOT);
    const double protein = share * (f.CP / 100.0);
    const double digestible = escape * (f.RUPDIGEST / 100.0);
    for (int a = 0; a < 10; ++a) {
      const double aa = f.*(acids[a].column);
      // Because share × NDMITOT equals DMFED, this adds grams of the acid in the feed's RUP.
      rup_aa[a] += protein * (escape * (aa / 100.0) * NDMITOT) * 1000.0;
      dig_aa[a] += protein * (digestible * (aa / 100.0) * NDMITOT) * 1000.0;
    }
  }
  NEAARUP = 0.0;
  for (double v : rup_aa) NEAARUP += v;
  // r is RUP as a percentage of all protein reaching the intestine: RUP, endogenous CP and
  // microbial CP.
  const double denominator = NTOTRUP * 1000.0 + NECP + NMCP;
  const double r = denominator > 0.0 ? NTOTRUP * 1000.0 / denominator * 100.0 : 0.0;
  // The essential amino acid flow in grams, from RUP amino acids and microbial CP.
  NEAAFLOW = 30.9 + 0.863 * NEAARUP + 0.433 * NMCP;
  NMPBACT = kMicrobialMpShare * NMCP;
  NMPRUP = NTOTDRUP;
  const double mp = NMPBACT + NMPRUP * 1000.0 + NMPENDO;
  for (int a = 0; a < 9; ++a) {
    const Acid& acid = acids[a];
    const double x = NEAARUP > 0.0 ? rup_aa[a] / NEAARUP * 100.0 : 0.0;
    // The acid's percentage of the essential amino acid flow, from its share in RUP and the RUP
    // percentage r.
    const double p = acid.c0 + acid.c1 * x + acid.c2 * r;
    *acid.flow = p / 100.0 * NEAAFLOW;
    // The RUP-borne part of the flow uses the same 0.863 factor as the flow equation. It is
    // digested at the feeds' own rate, and the remaining flow at 0.8.
    const double rup_borne = 0.863 * rup_aa[a];
    const double other = *acid.flow - rup_borne;
    const double dig_rup_borne = rup_aa[a] > 0.0 ? rup_borne * (dig_aa[a] / rup_aa[a]) : 0.0;
    *acid.digestible = dig_rup_borne + 0.8 * other;
    *acid.percent = mp > 0.0 ? 100.0 * (*acid.digestible / mp) : 0.0;
  }
}

// ---- Dry-matter intake ----

void NRC_DAIRYCATLE_2001::DRYMATTERINTAKECOMPUTATIONS() {
  // A coat text outside the four is taken as clean and dry.
  NDMIMUDF = dmi_coat_factor(CCOAT, 1.0);
  NDMITEMPF = dmi_temperature_factor(NTEMP, LNIGHTCOOL);
  NDMIHCONST = heifer_dmi_constant(NAGE);
  // Recomputed over total DM, replacing the non-calf value from the energy step.
  if (NDMITOT > 0.0) {
    NDIETNEC = is_heifer() ? NTOTNEM / NDMITOT : NNELTOTAL / NDMITOT;
  } else {
    NDIETNEC = 0.0;
  }
  NDMIHDIV = heifer_dmi_divisor(NDIETNEC);
  NDMIHEIF = heifer_dmi(NBW, NDAYSPREG, NDIETNEC, NDMIHCONST, NDMIHDIV, NDMITEMPF, NDMIMUDF);
  // The evaluation counts the weeks of lactation with their fraction.
  NDMILACT = lactating_dmi(NBW, NFCM, NDIM / 7.0);
  NDMIDRY = dry_dmi(NBW, NDAYSPREG);
  // A type that matches none of the three leaves NDMIPRED as it was.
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
  NNEMBASAL = nem_maintenance_coefficient(is_lactating() || is_dry());
  // Maps the 5-point score in half steps onto 1..9; for example, 3.5 gives (2.5 × 2) + 1 = 6.
  NCS9 = whole((NCS - 1.0) * 2.0 + 1.0);
  if (heifer) {
    NCOMP = heifer_composition(NCS9);
    NNEMPREVT = cold_acclimation(NPREVTEMP);
  } else {
    NCOMP = 1.0;
    NNEMPREVT = 0.0;
  }
  NGRAZEACT = 0.0;
  if (LGRAZING) NGRAZEACT = grazing_activity(bw, heifer, NWALKDIST, NTRIPS, CTERRAIN == "Hilly");
  // Heifers use shrunk weight less NCW, other animals full weight less NCW.
  NNEMNOSTR = nem_base(heifer, heifer ? sbw - cw : bw - cw, NNEMBASAL, NCOMP, NNEMPREVT, NGRAZEACT);
  if (dm > 0.0) {
    NDIETNEC = heifer ? NTOTNEM / dm : NNELTOTAL / dm;
  } else {
    NDIETNEC = 0.0;
  }
  // Dry matter needed for maintenance without stress, at the diet's energy concentration.
  NDMNEMNS = NDIETNEC > 0.0 ? NNEMNOSTR / NDIETNEC : 0.0;
  NNEGABOVEM = energy_above_maintenance(dm, NDMNEMNS, NTOTNEG);
  // Heifers retain the NEG above maintenance. Cows retain a share of the NEL above maintenance.
  NRETEN = heifer ? NNEGABOVEM : energy_above_maintenance(dm, NDMNEMNS, NNELTOTAL) * kRetainedNelShare;
  NMEINTAKE = NMETOTAL;
  NSURFAREA = surface_area(sbw);
  NHEATPROD = heat_production(NMEINTAKE, NRETEN, NSURFAREA);
  // Age in months is turned into whole days by truncation.
  NAGEDAYS = whole(NAGE * kDaysPerMonth);
  NTISSINS = tissue_insulation(NAGEDAYS, NCS9);
  // A coat text outside the four is taken as clean and dry.
  NCOATINS = coat_insulation(CCOAT, 1.0);
  NEXTINS = external_insulation(NWINDSPEED, NHAIRDEPTH, NCOATINS);
  NTOTINS = NTISSINS + NEXTINS;
  NLCT = lower_critical_temperature(NTOTINS, NHEATPROD);
  NMECOLD = cold_stress_me(NSURFAREA, NLCT, t, NTOTINS);
  NNEMCOLD = nem_cold_stress(NDIETNEC, NMEINTAKE, dm, NMECOLD);
  // Breathing other than the three texts counts as none.
  NHEATSTF = heat_stress_factor(CHEATSTRESS, t);
  // Heat stress multiplies the maintenance and cold-stress requirements together.
  NNEMREQ = (NNEMNOSTR + NNEMCOLD) * NHEATSTF;
  // Dry matter needed for full maintenance; together with NDMIPREG it fixes the NE left for gain.
  NDMIMAINT = NDIETNEC > 0.0 ? NNEMREQ / NDIETNEC : 0.0;
  NDMIPREG = dm_for_pregnancy(NDAYSPREG, NMEPREG, NMEINTAKE, dm);
  NNEGFORGR = energy_for_gain(dm, NDMIMAINT, NDMIPREG, NTOTNEG);
  NMPSCURF = mp_scurf(bw - cw);
  NMPURINE = mp_urine(bw - cw);
  NMPFECAL = mp_faecal(dm, NMPBACT);
  NMPMAINT = NMPSCURF + NMPURINE + NMPFECAL + NMPENDOREQ;
  // Maintenance NEM is turned into ME through the diet's NEM-per-ME ratio, or 0 when that ratio is
  // 0.
  NMEMAINT = NNEMPERME > 0.0 ? NNEMREQ / NNEMPERME : 0.0;
}

// ---- Growth ----

void NRC_DAIRYCATLE_2001::GROWTHCOMPUTATIONS() {
  // With no mature weight, the breed's weight stands in for it.
  const double mw = NMW > 0.0 ? NMW : MW_FROM_BREED(CBREED);
  NSRWRATIO = dv(kStandardReferenceWeight, kShrunkShare * mw);
  NEQSBW = (NSBW - NCW) * NSRWRATIO;
  // Either the model's target gain or the entered gain in g/day, turned into shrunk kg/day.
  NSWG = LADGMODEL ? kShrunkShare * NADGTARGET : kShrunkShare * (NADGENTER / 1000.0);
  NEQEBW = equivalent_ebw(NEQSBW);
  NEBG = empty_body_gain(NSWG);
  NRE = retained_energy(NEQEBW, NEBG);
  if (NTOTNEG > 0.0) {
    // For cows the retained energy is rescaled by the diet's NEM/NEG ratio.
    NNEGROW = is_heifer() ? NRE : NRE * NTOTNEM / NTOTNEG;
  } else {
    NNEGROW = 0.0;
  }
  NNPG = net_protein_gain(NSWG, NRE);
  NEFFMPNPG = npg_efficiency(NEQSBW);
  NMPGROW = dv(NNPG, NEFFMPNPG);
  NBWCHANGE = 0.0;
  NNELBWCHG = 0.0;
  // DM left for growth after maintenance and pregnancy, and for non-heifers also after the
  // predicted lactating intake.
  NDMIGROW = NDMITOT - NDMIMAINT - NDMIPREG;
  if (!is_heifer()) NDMIGROW -= NDMILACT;
  NMEGROW = NNEGPERME > 0.0 ? NNEGROW / NNEGPERME : 0.0;
  NSWGALLOW = gain_from_ne(NNEGFORGR, NEQSBW);
  NADGALLOW = NSWGALLOW / kShrunkShare;
  // Before the calving age the allowable gain comes from NE; after it, from empty body gain.
  // Pregnancy gain in g/day is added as kg.
  if (NAGE < NCALVAGE) {
    NADGALLOWP = NADGALLOW + NADGPREG / 1000.0;
  } else {
    NADGALLOWP = NEBG / kEmptyGainShare + NADGPREG / 1000.0;
  }
}

// ---- Target weights and gains ----

void NRC_DAIRYCATLE_2001::TARGETWEIGHTSCOMPUTATIONS() {
  // NSBW is set here, and maintenance and growth read it later.
  NSBW = kShrunkShare * NBW;
  // The current fields go in and the results are copied back field by field below.
  TargetWeights w{NAGEBREED, NAGECALV1, NAGECALV2, NAGECALV3, NTWBREED,   NTWCALV1,  NTWCALV2,
                  NTWCALV3,  NADGBREED, NADGCALV1, NADGCALV12, NADGCALV23, NADGTARGET};
  target_weights(w, NAGE, NBW, NCW, NMW, NCALVAGE, NCALVINT, is_heifer(), NDAYSPREG);
  NAGEBREED = w.age_bred, NAGECALV1 = w.age1, NAGECALV2 = w.age2, NAGECALV3 = w.age3;
  NTWBREED = w.weight_bred, NTWCALV1 = w.weight1, NTWCALV2 = w.weight2, NTWCALV3 = w.weight3;
  NADGBREED = w.gain_bred, NADGCALV1 = w.gain1, NADGCALV12 = w.gain12, NADGCALV23 = w.gain23;
  NADGTARGET = w.target;
  // Example: a heifer of 300 kg with a 350 kg breeding target 5 months away needs 50 / (5 ×
  // kDaysPerMonth) kg/day. Animals past breeding age, and negative results, give 0.
  NADGUPBREED = is_heifer() && NAGE < NAGEBREED ? (NTWBREED - NBW) / ((NAGEBREED - NAGE) * kDaysPerMonth) : 0.0;
  if (NADGUPBREED < 0.0) NADGUPBREED = 0.0;
}

// ---- Pregnancy and lactation ----

void NRC_DAIRYCATLE_2001::PREGNANCYCOMPUTATIONS() {
  NKPREG = kPregnancyEfficiency;
  // NMEPREG must be filled by this call before the next line turns it into NE.
  take_pregnancy(*this);
  NNEPREG = NMEPREG * NKPREG;
}

void NRC_DAIRYCATLE_2001::LACTATIONCOMPUTATIONS() {
  const double m = NMILKYLD;
  // Zero yield clears every milk output, NFCM included, so the lactating intake prediction gets no
  // milk.
  if (m == 0.0) {
    NMILKEN = NNELMILK = NNELACT = NMILKTP = NMILKFAT = NMPLACT = NFCM = 0.0;
    return;
  }
  // NMILKTPP holds true protein, so milk energy is given crude protein by undoing the true-protein
  // share.
  const double crude = NMILKTPP / kTrueProteinShare;
  NMILKEN = milk_energy(NMILKFATP, crude, NLACTOSEP);
  NNELMILK = NMILKEN * m;
  NNELACT = NNELMILK;
  NMILKTP = m * NMILKTPP / 100.0;
  NMILKFAT = m * NMILKFATP / 100.0;
  NMPLACT = milk_protein_mp(NMILKTP);
  NFCM = fat_corrected_milk(m, NMILKFATP);
}

// ---- Body reserves ----

void NRC_DAIRYCATLE_2001::RESERVESCOMPUTATIONS() {
  // The energy balance left after maintenance, pregnancy, lactation and growth, from the cascading
  // table.
  const double e = part(3, 6);
  const int k = std::clamp(NCS9, 1, 9);
  // The lambda reads ACSBODYEN when it is called, so the calls below see the energies assigned on
  // the next lines.
  auto be = [&](int i) { return ACSBODYEN[static_cast<std::size_t>(i - 1)]; };
  const ReserveScale scale = reserve_scale(NSBW, k);
  NEBWCS5 = scale.ebw5;
  ACSWTFACT = scale.relative, ACSEBW = scale.ebw, ACSFATPCT = scale.fat_fraction, ACSFATKG = scale.fat_kg;
  ACSPROTPCT = scale.protein_fraction, ACSPROTKG = scale.protein_kg, ACSBODYEN = scale.energy;
  // One whole 5-point score spans two 9-point steps. At the ends of the scale a 1,000,000 mark
  // stands for no further change.
  NENCSLOSS = k >= 3 ? be(k) - be(k - 2) : 1000000.0;
  NENCSGAIN = k <= 7 ? be(k + 2) - be(k) : 1000000.0;
  // At the edges the NEL change is taken over the distance to score 1 or score 9 instead.
  NNELCSLOSS = k >= 3 ? nel_from_loss(NENCSLOSS) : nel_from_loss(be(k) - be(1));
  NNELCSGAIN = k <= 7 ? nel_for_gain(NENCSGAIN) : nel_for_gain(be(9) - be(k));
  // A positive balance uses the energy of a gain, and any other balance uses a loss. The days then
  // come out signed like the balance.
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
  // Every row is cleared before each run, so columns that no branch writes read 0.
  AMINWIT.assign(18, Nrc01MineralRow{});
  const double bw = NBW, dmi = NDMITOT;
  const int t = NDAYSPREG;
  for (int r = 1; r <= 18; ++r) {
    mineral(r).name = kMineralNames[r - 1][0];
    mineral(r).unit = kMineralNames[r - 1][1];
  }
  // For non-calves the factorial columns 3..10 come from factorial_minerals. Calves keep them at
  // 0.
  if (!is_calf()) {
    MineralAnimal animal;
    animal.bw = bw, animal.mw = NMW, animal.milk = NMILKYLD, animal.dmi = dmi, animal.gain = NSWG / kShrunkShare;
    animal.temperature = NTEMP, animal.days_pregnant = t;
    animal.milk_calcium = breed_milk_calcium(CBREED, true);
    // Milk counts from any days in milk but 0; the faecal calcium and iodine of lactation from a day above 0.
    animal.lactating = NDIM > 0;
    animal.counts_milk = NDIM != 0;
    animal.lactating_cow = is_lactating();
    animal.grows = bw > 0.0 && NSWG > 0.0;
    const auto factorial = factorial_minerals(animal);
    for (int r = 1; r <= 18; ++r) {
      for (std::size_t c = 3; c <= 10; ++c) mineral(r).col[c] = factorial[static_cast<std::size_t>(r - 1)][c];
    }
  }

  // NCLFSTARTDM is set by CALFCOMPUTATIONS and for other animals stays at its earlier value.
  const bool with_starter = NCLFSTARTDM != 0.0;
  for (int r = 1; r <= 18; ++r) {
    auto& row = mineral(r);
    auto& c = row.col;
    // Column 7 is the sum of columns 3 through 6.
    c[7] = c[3] + c[4] + c[5] + c[6];
    if (is_calf()) {
      const double factor = calf_mineral_rate(r, with_starter);
      // Calf phosphorus is divided by its absorption, Vit-A (row 16) scales with birth weight, and
      // the other rows scale with DMI.
      if (r == 2) {
        c[11] = factor * dmi / calf_phosphorus_absorption(with_starter);
      } else if (r == 16) {
        c[11] = factor * NCALFBW;
      } else {
        c[11] = factor * dmi;
      }
    } else {
      // Column 10 is dropped once age reaches the calving age plus the calving interval, and then
      // only beyond the first lactation.
      if (NAGE >= NCALVAGE + NCALVINT && NLACTNO > 1) c[10] = 0.0;
      c[11] = mineral_daily_total(r, c[7] + c[8] + c[9] + c[10], bw, dmi, t, is_heifer(), is_dry(), LGRAZING);
    }
    // Supply, absorbable supply, concentration and balance.
    c[12] = c[13] = 0.0;
    const SupplyColumns& supply = kSupply[r - 1];
    if (supply.content != nullptr) {
      for (const auto& f : AFEEDS) {
        const double content = f.*(supply.content);
        // Rows flagged as percent take content as % of DM, so feed kg × % / 100 gives kg. Other
        // rows multiply content by DMFED directly.
        const double amount = supply.percent ? content / 100.0 * f.DMFED : content * f.DMFED;
        c[12] += amount;
        // Calves count the whole supply as absorbable; other animals apply each feed's
        // coefficient.
        c[13] += supply.coefficient != nullptr && !is_calf() ? amount * f.*(supply.coefficient) : amount;
      }
    }
    // The concentration is taken before the gram conversion, so for macro minerals it is a
    // fraction of DM.
    c[15] = NDMITOT > 0.0 ? c[12] / NDMITOT : 0.0;
    // Supply in g/d rows goes from kg to g to match the requirement column.
    if (row.unit == "(g/d)") {
      c[12] *= 1000.0;
      c[13] *= 1000.0;
    }
    // The balance is absorbable supply minus the requirement in column 11.
    c[14] = c[13] - c[11];
  }
}

// ---- Young calf ----

void NRC_DAIRYCATLE_2001::CALFCOMPUTATIONS() {
  const double dmi = NDMITOT, bw = NCALFBW, t = NCALFTEMP;
  // The milk and starter DM totals and the concentrations are reset because the loops below add to
  // them.
  NCLFMILKDM = NCLFSTARTDM = NCLFNEMC = NCLFNEGC = NCLFMEC = 0.0;
  double nem_total = 0, neg_total = 0, me_total = 0, cp_total = 0, dcp_total = 0, fat_total = 0;
  double milk_cp = 0, starter_cp = 0;
  // The shared energy step gives non-calf feeds their MENG and sets NMETOTAL and NEEPCT for use
  // below.
  COMPUTEENERGYVALUES();
  for (auto& f : AFEEDS) {
    const double dm = f.DMFED;
    // Calf-model feeds use their own calf columns and split into milk and everything else. Other
    // feeds count as starter.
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
      // Non-calf feeds get CCP and CDCP written back into the feed record from their CP.
      NCLFSTARTDM += dm;
      f.CCP = f.CP;
      f.CDCP = kCalfDryCpDigestibility * f.CCP;
      cp_total += dm * f.CCP / 100.0;
      starter_cp += dm * f.CCP / 100.0;
      dcp_total += dm * f.CDCP / 100.0;
    }
  }
  NCLFCPPCT = dmi > 0.0 ? cp_total / dmi * 100.0 : 0.0;
  NCLFDCPPCT = dmi > 0.0 ? dcp_total / dmi * 100.0 : 0.0;
  NCLFNEMREQ = calf_nem_maintenance(bw);
  NCLFKM = NCLFKG = NTOTNEG = NTOTNEM = 0.0;
  double me_weight = 0.0;
  // The maintenance and gain efficiencies are averaged over feeds weighted by their ME. Calf feeds
  // with no CMEG add no weight.
  for (auto& f : AFEEDS) {
    if (calf_model_feed(f)) {
      if (f.CMEG != 0.0) {
        const double me = f.DMFED * f.CMEG;
        NCLFKM += kCalfMilkKm * me;
        NCLFKG += kCalfMilkKg * me;
        me_weight += me;
      }
    } else if (f.MENG != 0.0) {
      const double me = f.DMFED * f.MENG;
      NCLFKM += kCalfDryKm * me;
      NCLFKG += kCalfDryKg * me;
      f.NEM = kCalfDryKm * me;
      f.NEG = kCalfDryKg * me;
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
  // The NE and ME of non-calf feeds join the calf-feed totals before the per-kg concentrations are
  // taken.
  nem_total += NTOTNEM;
  neg_total += NTOTNEG;
  me_total += NMETOTAL;
  if (dmi > 0.0) {
    NCLFNEMC = nem_total / dmi;
    NCLFNEGC = neg_total / dmi;
    NCLFMEC = me_total / dmi;
  }
  // The table of calves up to two months: a calf's description carries no age.
  NCLFCOLDF = calf_cold_factor(t);
  // Cold raises the maintenance requirement by the factor's fraction.
  NCLFNEMREQ *= 1.0 + NCLFCOLDF;
  NSWG = kShrunkShare * NADGENTER / 1000.0;
  // The NE needed for the entered gain, from birth weight and shrunk gain.
  NCLFNEGREQ = kCalfMilkKg * (kCalfGainCoefficient * pw(bw, kCalfGainWeightExponent)) * pw(NSWG, kCalfGainExponent);
  NMEMAINT = NCLFKM != 0.0 ? NCLFNEMREQ / NCLFKM : 0.0;
  NCLFDMMNT = NCLFNEMC != 0.0 ? NCLFNEMREQ / NCLFNEMC : 0.0;
  NCLFDMGRW = dmi - NCLFDMMNT;
  NCLFNEGAV = NCLFDMGRW * NCLFNEGC;
  NCLFMEGRW = NCLFKG != 0.0 ? NCLFNEGAV / NCLFKG : 0.0;
  // Gain is solved back from the NE available for growth. When none is left, -9999 marks it, and
  // NCLFADGPOS floors that mark at 0.
  if (NCLFNEGAV > 0.0) {
    NCLFADGEN = pw(dv(1.19 * NCLFNEGAV, kCalfMilkKg * pw(bw, kCalfGainWeightExponent)), 0.8333);
  } else {
    NCLFADGEN = -9999.0;
  }
  NCLFADGPOS = NCLFADGEN > 0.0 ? NCLFADGEN : 0.0;
  // Protein in gain is taken as 0.188 kg per kg of gain.
  NCLFPGAIN = NCLFADGPOS * 0.188;
  const double adp = (milk_cp * kCalfMilkCpDigestibility + starter_cp * kCalfDryCpDigestibility) * 1000.0;
  // Digestibility is a CP-weighted mix of the milk and dry rates, and it falls back to 1 when
  // there is no CP.
  const double digestibility = milk_cp + starter_cp > 0.0 ? adp / ((milk_cp + starter_cp) * 1000.0) : 1.0;
  NCLFEUN = calf_endogenous_urinary_n(bw);
  NCLFMFN = NCLFMILKDM * kCalfMilkFaecalN + NCLFSTARTDM * 3.3;
  // Biological value is weighted by the CP shares of milk and starter. With no CP, or a result
  // that is not positive, it is 1.
  NCLFBV = cp_total > 0.0 ? kCalfMilkBiologicalValue * (milk_cp / cp_total) + 0.7 * (starter_cp / cp_total) : 1.0;
  if (NCLFBV <= 0.0) NCLFBV = 1.0;
  NCLFADPMNT = kProteinPerNitrogen * ((NCLFEUN + NCLFMFN) / NCLFBV - NCLFMFN);
  NCLFCPMNT = digestibility > 0.0 ? NCLFADPMNT / digestibility : 0.0;
  NCLFADPGRW = NCLFPGAIN * 1000.0 / NCLFBV;
  NCLFCPGRW = digestibility > 0.0 ? NCLFADPGRW / digestibility : 0.0;
  NCLFADPBAL = adp - NCLFADPMNT - NCLFADPGRW;
  NCLFCPBAL = cp_total * 1000.0 - NCLFCPMNT - NCLFCPGRW;
  NCLFADGADP = (adp - NCLFADPMNT) * NCLFBV / 0.188;
  // NEEPCT is a percentage of non-calf DM by now, so this turns it back into kg before adding the
  // calf feeds' fat.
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
  // Column 1 holds labels and column 2 units. Heifers are judged on ME, other animals on NE.
  for (int r = 1; r <= 6; ++r) {
    set_part(r, 1, std::string(heifer ? kHeiferLabels[r - 1] : kCowLabels[r - 1]));
    set_part(r, 2, std::string(r < 4 ? "Mcal/day" : "g/day"));
  }
  set_part(1, 8, heifer ? NMETOTAL : NNELTOTAL);
  for (int c = 3; c <= 6; ++c) {
    // Each column's supply is the previous column's balance. For example, total 40 with
    // maintenance 10 leaves 30 for pregnancy, 3 for pregnancy leaves 27 for lactation, and so on.
    set_part(1, c, c == 3 ? part(1, 8) : part(3, c - 1));
    double required = 0.0;
    switch (c) {
      case 3: required = heifer ? (NNEMPERME > 0.0 ? NNEMREQ / NNEMPERME : 0.0) : NNEMREQ; break;
      case 4: required = heifer ? NMEPREG : NNEPREG; break;
      case 5: required = heifer ? 0.0 : NNELACT; break;
      // A heifer's growth requirement equals the supply left, so her growth balance is 0.
      default: required = heifer ? part(1, 6) : (NEBG > 0.0 ? NNEGROW : 0.0); break;
    }
    set_part(2, c, required);
    set_part(3, c, part(1, c) - part(2, c));
  }
  // Column 7 carries the growth balance against the body-weight-change NEL, which
  // GROWTHCOMPUTATIONS sets to 0.
  set_part(1, 7, part(3, 6));
  set_part(2, 7, NNELBWCHG);
  set_part(2, 8, part(2, 3) + part(2, 4) + part(2, 5) + part(2, 6) + part(2, 7));
  set_part(3, 8, part(1, 8) - part(2, 8));

  NMPBACT = kMicrobialMpShare * NMCP;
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
        // Past the calving age, MP for growth is NMPGROW when the empty body is gaining. Otherwise
        // it comes from protein in gain over the allowable gain, or stays 0.
        if (NAGE > NCALVAGE) {
          required = NEBG > 0.0 ? NMPGROW : 0.0;
        } else if (NSWGALLOW > 0.0 && NEFFMPNPG > 0.0 && NSWG > 0.0) {
          required = (kGainProteinBase - kGainProteinPerEnergy * NRE / NSWG) * NSWG / NEFFMPNPG;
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
  // The RUP needed is the MP requirement not met by microbial and endogenous MP, divided by RUP
  // digestibility.
  NRUPREQ = NRUPDIG > 0.0 ? (part(5, 8) - (NMPBACT + NMPENDO)) / NRUPDIG : 0.0;
  NRUPBAL = NRUPPROV - NRUPREQ;
  NMPBAL = 1000.0 * NMPRUP + NMPBACT + NMPENDO - (NMPMAINT + NMPPREG + NMPLACT + NMPGROW);
  NPGAINCONT = NSWGALLOW > 0.0 ? kGainProteinBase - kGainProteinPerEnergy * NNEGFORGR / NSWGALLOW : 0.0;
  const double mp_for_growth = 1000.0 * NMPRUP + NMPBACT + NMPENDO - (NMPMAINT + NMPPREG + NMPLACT);
  // Gain allowed by MP: the MP left after maintenance, pregnancy and lactation, through efficiency
  // and protein per unit of gain, turned back to full body weight.
  NADGMPALW = NPGAINCONT > 0.0 ? mp_for_growth * NEFFMPNPG / NPGAINCONT / kShrunkShare : 0.0;
  NADGMPALWP = NADGMPALW + NADGPREG / 1000.0;
}

void NRC_DAIRYCATLE_2001::DIETEVALTWOCOMPUTATIONS() {
  const bool heifer = is_heifer();
  if (heifer) {
    CCSCHANGE = "No CS changes are foreseen for heifers.";
  } else {
    // The direction comes from the total NE balance, and the day count from the magnitude of
    // NDAYSCS.
    const bool increase = part(3, 8) >= 0.0;
    const double days = std::fabs(NDAYSCS);
    // Counts above 305 days, including the 1,000,000 mark, are reported as "> 305".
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
    // Reserve weight change in kg per Mcal of NEL balance. Example: a lactating balance of -9.84
    // Mcal gives -2 kg.
    NRESWTCHG = NNELBAL < 0.0 ? NNELBAL / 4.92 : NNELBAL / 5.12;
  } else if (is_dry()) {
    NRESWTCHG = NNELBAL < 0.0 ? NNELBAL / 4.92 : NNELBAL / 6.4;
  } else {
    NRESWTCHG = 0.0;
  }
  // MP from reserves is counted only when the NEL balance is not positive.
  NMPRESLOSS = NNELBAL > 0.0 ? 0.0 : -1.0 * NRESWTCHG * NPGAINCONT * 0.67;
  NADGTGTEV = NADGTARGET;
  NADGTGTEVP = NADGTARGET + NADGPREG / 1000.0;
  NMILKBYNE = NMILKBYMP = 0.0;
  if (NMILKYLD > 0.0) {
    // Milk supported by NE is the NEL left after all other uses, scaled by milk yield per Mcal of
    // lactation NEL.
    if (NNELTOTAL - NNEMREQ - NNEPREG > 0.0 && NNELACT > 0.0) {
      NMILKBYNE = NMILKYLD * (NNELTOTAL - NNEMREQ - NNEPREG - NNEGROW) / NNELACT;
    }
    const double mp_left = 1000.0 * NMPRUP + NMPBACT + NMPENDO - NMPMAINT - NMPPREG;
    if (mp_left > 0.0 && NMPLACT > 0.0) NMILKBYMP = NMILKYLD * (mp_left - NMPGROW) / NMPLACT;
  }
  NENCONCTGT = NMPCONCTGT = NCACONCTGT = NPCONCTGT = 0.0;
  if (NDMIPRED > 0.0) {
    // Cows, and heifers past day 259 of pregnancy, get an NE target concentration. Other heifers
    // get an ME target.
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
  // The sodium and potassium concentrations count as positive and chloride and sulfur as negative,
  // each taken as a percentage of DM and weighted.
  NDCAD = na * 100.0 * 435.0 + k * 100.0 * 256.0 - (cl * 100.0 * 282.0 + s * 100.0 * 624.0);
}

// ---- Fibre, non-fibre carbohydrate and fat limits ----

void NRC_DAIRYCATLE_2001::NDF_ADF_NFC_REQUIREMENTS() {
  const double d = NDMIPRED;
  // Without milk, the NFC limits default to a 30 % minimum and the diet's own NFC percentage as
  // maximum.
  double nfc_min = 30.0;
  double nfc_max = dv(NNFCKG, NDMICURR) * 100.0;
  // The forage NDF share is cut to a whole percentage (18.6 falls in the row of 18).
  const int f = whole(dv(NFORNDF, NDMICURR) * 100.0);
  // Milk yield picks a band whose NFC limits replace the defaults and whose fat limits set the
  // ether extract bounds in grams.
  if (NMILKYLD > 0.0) {
    const MilkBand band = milk_band(NMILKYLD);
    nfc_min = band.nfc_min, nfc_max = band.nfc_max;
    Req_EEmin = kFatMinShare * d * 1000.0;
    Req_EEmax = band.fat_max / 100.0 * d * 1000.0;
  }
  // Forage NDF above the table's top row reads the top row, below its bottom row the bottom row.
  const FibreRow& row = kFibreRows[static_cast<std::size_t>(19 - std::clamp(f, 15, 19))];
  // The NFC maximum is at least the fibre row's value.
  nfc_max = std::max(nfc_max, row.nfc_max);
  // The fibre and NFC limits are percentages of the predicted intake, so they come out in kg of
  // DM.
  Req_NDFmin = MROUND(d * row.ndf / 100.0, 2);
  Req_ADFmin = MROUND(d * row.adf / 100.0, 2);
  Req_NFCmax = MROUND(d * nfc_max / 100.0, 2);
  Req_NFCmin = MROUND(d * nfc_min / 100.0, 2);
}

}  // namespace zelk::nrc
