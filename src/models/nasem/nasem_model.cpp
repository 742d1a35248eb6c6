/*
 * Builds and runs one NASEM evaluation. It reads a window's animal description into NasemInputs
 * and builds three tables: a feed table whose columns are the key columns, the nutrient
 * definitions and the derived columns; an intake table with one row per feed; and a seven-row
 * infusion table. The constructor turns the DM amounts into shares and then calls SET_UP,
 * PRE_CALCULATIONS, INF_CALCULATIONS, PST_CALCULATIONS and REPORT_ARRAYS in that order. If no
 * definition gives a column, if the feed count differs from the amount count, or if the amounts
 * sum to 0, it sets a NasemRunEnd code and runs no equation. value_names and value expand the same
 * field-list macros, so the name list and the lookup cover the same members.
 */
#include "models/nasem/nasem_model.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numeric>

#include "core/data/data_openers.h"
#include "core/messages.h"
#include "core/number_cells.h"
#include "models/record_values.h"

namespace zelk::nasem {

namespace {


// Only spaces are trimmed, and text made only of spaces gives an empty string.
std::string trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

// Key columns of the feed table; the category, name, type and UID are texts.
constexpr const char* kKeyTexts[] = {"UID", "Fd_Name", "Fd_Categry", "Fd_Type"};
constexpr const char* kKeyNumbers[] = {"Fd_Index", "Fd_Conc", "Fd_Price"};

// These columns are added after the definitions, so a definition that already used one of these
// names makes add_column fail and the name is reported.
constexpr const char* kDerivedColumns[] = {
    "Fd_acS",        "Fd_acCo",         "Fd_acI",          "Fd_acSe",       "Fd_TP",         "Fd_fHydr_FA",
    "Fd_FAhydr",     "Fd_NFC",          "Fd_rOM",          "Fd_For",        "Fd_ForWet",     "Fd_ForDry",
    "Fd_Past",       "Fd_dcrOM",        "Fd_OM",           "Fd_RDP",        "Fd_RUP",        "Fd_idRUP",
    "Fd_rdcRUPB",    "Fd_Fe_RUPout",    "Fd_DE_base_1",    "Fd_DE_base_2",  "Use_DNDF_IV",   "TT_dcFdNDF_Lg",
    "TT_dcFdNDF_Base", "TT_dcFdNDF_48h", "TT_dcFdFA",      "Fd_DE_ClfLiq",  "Fd_ME_ClfLiq",  "Fd_LiqClf",
    "Fd_ForNDF",     "Fd_NDFnf",        "Fd_NPNCP",        "Fd_NPN",        "Fd_NPNDM",      "Fd_GE",
    "Fd_DigrOMt",    "Fd_DigrOMa",      "Fd_DigWSC",       "Fd_DigSt",      "Fd_Argt_CP",    "Fd_Hist_CP",
    "Fd_Ilet_CP",    "Fd_Leut_CP",      "Fd_Lyst_CP",      "Fd_Mett_CP",    "Fd_Phet_CP",    "Fd_Thrt_CP",
    "Fd_Trpt_CP",    "Fd_Valt_CP"};

constexpr const char* kIntakeColumns[] = {
    "Fd_NFCIn", "Fd_DEIn_base", "Fd_DEIn_base_ClfDry", "Dt_DMIn_ClfLiq", "Fd_rOMIn", "Fd_DigNDFIn_Base",
    "Fd_DMIn_ClfFor", "Fd_DMInp", "Fd_DMIn", "Fd_AFIn", "Fd_AFInp", "Fd_CaIn", "Fd_PIn", "Fd_PinorgIn",
    "Fd_PorgIn", "Fd_NaIn", "Fd_MgIn", "Fd_MgIn_min", "Fd_KIn", "Fd_ClIn", "Fd_SIn", "Fd_CoIn", "Fd_CrIn",
    "Fd_CuIn", "Fd_FeIn", "Fd_IIn", "Fd_MnIn", "Fd_MoIn", "Fd_SeIn", "Fd_ZnIn", "Fd_VitAIn", "Fd_VitDIn",
    "Fd_VitEIn", "Fd_CholineIn", "Fd_BiotinIn", "Fd_NiacinIn", "Fd_B_CaroteneIn", "Fd_LgIn", "Fd_ConcIn",
    "Fd_ForIn", "Fd_ADFIn", "Fd_NDFIn", "Fd_StIn", "Fd_WSCIn", "Fd_DigrOMtIn", "Fd_DigWSCIn", "Fd_DigrOMaIn",
    "Fd_DigStIn_Base", "Fd_ForWetIn", "Fd_ForDryIn", "Fd_PastIn", "Fd_CPIn", "Fd_TPIn", "Fd_NPNCPIn",
    "Fd_NPNIn", "Fd_NPNDMIn", "Fd_CPAIn", "Fd_CPBIn", "Fd_CPBIn_For", "Fd_CPBIn_Conc", "Fd_CPCIn",
    "Fd_CPIn_ClfLiq", "Fd_CPIn_ClfDry", "Fd_DMIn_ClfLiq", "Fd_DEIn_base_ClfLiq", "Fd_RUPBIn", "Fd_RUPIn",
    "Fd_idRUPIn", "Fd_CFatIn", "Fd_FAIn", "Fd_FAhydrIn", "Fd_C120In", "Fd_C140In", "Fd_C160In", "Fd_C161In",
    "Fd_C180In", "Fd_C181tIn", "Fd_C181cIn", "Fd_C182In", "Fd_C183In", "Fd_OtherFAIn", "Fd_AshIn", "Fd_OMIn",
    "Fd_GEIn", "Fd_DigFAIn", "Fd_DigC120In", "Fd_DigC140In", "Fd_DigC160In", "Fd_DigC161In", "Fd_DigC180In",
    "Fd_DigC181tIn", "Fd_DigC181cIn", "Fd_DigC182In", "Fd_DigC183In", "Fd_DigOtherFAIn", "Fd_ArgIn",
    "Fd_HisIn", "Fd_IleIn", "Fd_LeuIn", "Fd_LysIn", "Fd_MetIn", "Fd_PheIn", "Fd_ThrIn", "Fd_TrpIn", "Fd_ValIn",
    "Fd_ArgRUPIn", "Fd_HisRUPIn", "Fd_IleRUPIn", "Fd_LeuRUPIn", "Fd_LysRUPIn", "Fd_MetRUPIn", "Fd_PheRUPIn",
    "Fd_ThrRUPIn", "Fd_TrpRUPIn", "Fd_ValRUPIn", "Fd_IdArgRUPIn", "Fd_IdHisRUPIn", "Fd_IdIleRUPIn",
    "Fd_IdLeuRUPIn", "Fd_IdLysRUPIn", "Fd_IdMetRUPIn", "Fd_IdPheRUPIn", "Fd_IdThrRUPIn", "Fd_IdTrpRUPIn",
    "Fd_IdValRUPIn", "Fd_absCaIn", "Fd_absPIn", "Fd_absNaIn", "Fd_absKIn", "Fd_absClIn", "Fd_absCoIn",
    "Fd_absCuIn", "Fd_absFeIn", "Fd_absMnIn", "Fd_absZnIn"};

constexpr const char* kInfusionColumns[] = {
    "Inf_DM_g",  "Inf_St_g",   "Inf_NDF_g",  "Inf_ADF_g", "Inf_Glc_g", "Inf_CP_g",  "Inf_NPNCP_g",
    "Inf_Rum",   "Inf_CPARum_CP", "Inf_CPBRum_CP", "Inf_CPCRum_CP", "Inf_KdCPB", "Inf_dcRUP", "Inf_FA_g",
    "Inf_Ash_g", "Inf_VFA_g",  "Inf_ttdcSt", "Inf_SI",    "Inf_Art",   "Inf_Acet_g", "Inf_Prop_g",
    "Inf_Butr_g", "Inf_Arg_g", "Inf_His_g",  "Inf_Ile_g", "Inf_Leu_g", "Inf_Lys_g", "Inf_Met_g",
    "Inf_Phe_g", "Inf_Thr_g",  "Inf_Trp_g",  "Inf_Val_g"};
// The order of this list sets each site's row, so "Rumen" is row 0.
constexpr const char* kInfusionSites[] = {"Rumen",    "Abomasum",     "Duodenum", "Jugular",
                                          "Arterial", "Iliac Artery", "Blood"};

// The herd-average milk true protein: a typed number (crude protein taken as true x 0.95); an element
// holding no number (empty, or text that is no number) takes the published model's preset of 280 kg
// of true protein, where reading it as 0 would scale every amino-acid coefficient of the milk-protein
// regression to 0.
double herd_average_protein(const DbfValue& item, bool crude) {
  const std::string text = trimmed(text_of(item));
  // A stored number counts, and so does text starting with a digit, a '.', or a sign followed by
  // more characters. Example: "300" read as crude protein gives 285, while "-" alone or "abc"
  // gives 280.
  const bool number = std::holds_alternative<double>(item) ||
                      (!text.empty() && (std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '.' ||
                                         ((text[0] == '-' || text[0] == '+') && text.size() > 1)));
  return number ? number_of(item) * (crude ? 0.95 : 1.0) : 280.0;
}

}  // namespace

// Copies the description by element index; elements 0, 4, 18, 22, 23, 26 and 30 are not read.
NasemInputs nasem_inputs_from_description(const std::vector<DbfValue>& d) {
  NasemInputs in;
  in.An_StatePhys = text_of(record_item(d, 1));
  in.An_Breed = text_of(record_item(d, 2));
  in.An_BW_mature = number_of(record_item(d, 3));
  // Age is multiplied by 30.5 days per month. Example: 6 gives 183 d.
  in.An_AgeDay = number_of(record_item(d, 5)) * 30.5;
  in.An_BW = number_of(record_item(d, 6));
  in.An_BCS = number_of(record_item(d, 7));
  in.An_LactDay = number_of(record_item(d, 9));
  in.An_AgeCalv1st = number_of(record_item(d, 10));
  in.An_GestDay = number_of(record_item(d, 11));
  in.Env_TempCurr = number_of(record_item(d, 12));
  in.Env_Grazing = logical_of(record_item(d, 13));
  in.Env_TopoText = text_of(record_item(d, 14));
  // The dialog asks for km; the activity equations work in metres.
  in.Env_DistParlor = number_of(record_item(d, 15)) * 1000.0;
  in.Env_TripsParlor = number_of(record_item(d, 16));
  in.Fet_BWbrth = number_of(record_item(d, 17));
  in.Trg_FrmGain = number_of(record_item(d, 19));
  in.Trg_RsrvGain = number_of(record_item(d, 20));
  in.Trg_MilkProd = number_of(record_item(d, 21));
  in.Trg_MilkFatp = number_of(record_item(d, 24));
  // The equations want true protein; the dialog may hold crude protein (true = crude x 0.95).
  in.Trg_MilkTPp = number_of(record_item(d, 27)) * (logical_of(record_item(d, 25)) ? 0.95 : 1.0);
  in.Trg_MilkLacp = number_of(record_item(d, 28));
  in.An_305RHA_MlkTP = herd_average_protein(record_item(d, 31), logical_of(record_item(d, 29)));

  const std::string& type = in.An_StatePhys;
  if (type == "Calf" || type == "Heifer") {
    in.An_Parity_rl = 0;
  } else if (type == "Lactating Cow") {
    // A herd's lactating cows: the share of first-parity cows pulls the parity from 2 toward 1.
    in.An_Parity_rl = 2.0 - std::clamp(number_of(record_item(d, 8)), 0.0, 100.0) / 100.0;
  } else {
    // Dry cows, "Other" and any unrecognised state get parity 2.
    in.An_Parity_rl = 2;
  }
  if (in.Env_Grazing) {
    const std::string topo = in.Env_TopoText;
    // The climb is 50, 200 or 500 m for the stored texts "Mild", "Moderate" and "Sever"; any other
    // text gives 0.
    in.Env_Topo = topo == "Mild" ? 50 : topo == "Moderate" ? 200 : topo == "Sever" ? 500 : 0;
  } else {
    // Without grazing, all the walking inputs are zeroed, including a distance the window may
    // hold.
    in.Env_Topo = in.Env_DistParlor = in.Env_TripsParlor = 0;
  }
  return in;
}

// Returns nullopt when the definition database cannot be opened. Otherwise it walks records 1 to
// record_count, keeps each non-blank trimmed abbreviation in record order, and then releases
// OBMSERVER.
std::optional<std::vector<std::string>> nasem_definition_names() {
  if (!NASBMDFOPEN()) return std::nullopt;
  std::vector<std::string> names;
  const std::uint32_t count = OBMSERVER->record_count();
  for (std::uint32_t r = 1; r <= count; ++r) {
    OBMSERVER->go_to(r);
    std::string abbreviation = trimmed(OBMSERVER->get_string("ABRRE"));
    if (!abbreviation.empty()) names.push_back(std::move(abbreviation));
  }
  OBMSERVER.reset();
  return names;
}

NASEM_2020::NASEM_2020(const NasemInputs& inputs, const NasemFeedRows& feeds,
                       const std::vector<std::string>& definitions, double total_dm,
                       const std::vector<double>& dm_amounts, const std::vector<double>& feed_prices)
    : in(inputs), Fd_DMInpList(dm_amounts), prices(feed_prices) {
  Const_e = 2.71828;
  // Const_eps is e^-6, about 0.00248.
  Const_eps = std::pow(Const_e, -6);
  An_AgeDryFdStart = 5;
  // The given total DM replaces any target intake carried in the inputs.
  in.Trg_Dt_DMIn = total_dm;
  if (!CREATE_FD_SERVER(feeds, definitions)) {
    end = NasemRunEnd::DefinitionsMissing;
    return;
  }
  CREATE_INF_SERVER();
  // The row count is checked only after the tables are built, because the feed table's rows come
  // from feeds.rows while the amounts are a separate list.
  if (OFDSERVER.rows() != Fd_DMInpList.size()) {
    end = NasemRunEnd::CountMismatch;
    return;
  }
  const double sum = std::accumulate(Fd_DMInpList.begin(), Fd_DMInpList.end(), 0.0);
  if (sum == 0.0) {
    end = NasemRunEnd::NoShares;
    return;
  }
  // Example: amounts 6 and 14 become shares 0.3 and 0.7.
  for (double& share : Fd_DMInpList) share /= sum;
  SET_UP();
  PRE_CALCULATIONS();
  INF_CALCULATIONS();
  PST_CALCULATIONS();
  REPORT_ARRAYS();
}

// Returns false only when no definition added a column; blank names, and names that add_column
// rejects, are not counted.
bool NASEM_2020::CREATE_FD_SERVER(const NasemFeedRows& feeds, const std::vector<std::string>& definitions) {
  OFDSERVER = NasemTable(false);
  for (const char* name : kKeyTexts) OFDSERVER.add_text_column(name);
  for (const char* name : kKeyNumbers) OFDSERVER.add_column(name);
  std::size_t nutrients = 0;
  for (const std::string& name : definitions) {
    const std::string abbreviation = trimmed(name);
    if (!abbreviation.empty() && OFDSERVER.add_column(abbreviation)) ++nutrients;
  }
  if (nutrients == 0) return false;
  // A definition that takes a derived column's name is reported; the column stays one.
  for (const char* name : kDerivedColumns) {
    if (!OFDSERVER.add_column(name)) MESS(name);
  }
  OFDSERVER.add_text_column("An_StatePhys");
  OFDSERVER.resize(feeds.rows.size());
  for (std::size_t k = 0; k < feeds.rows.size(); ++k) {
    const auto& row = feeds.rows[k];
    // Cells past the shorter of the field list and the row are ignored, and fields with no
    // matching column are skipped.
    for (std::size_t c = 0; c < feeds.fields.size() && c < row.size(); ++c) {
      const std::string& field = feeds.fields[c];
      if (!OFDSERVER.has(field)) continue;
      // Text keys keep their text; every other column reads the value as a number.
      if (OFDSERVER.is_text(field)) {
        OFDSERVER.put_text(k, field, text_of(row[c]));
      } else {
        OFDSERVER.put(k, field, number_of(row[c]));
      }
    }
  }
  // The intake table gets one row per feed, matching the feed table, and every cell is a number.
  OFDINSERVER = NasemTable(true);
  for (const char* name : kIntakeColumns) {
    if (!OFDINSERVER.add_column(name)) MESS(name);
  }
  OFDINSERVER.resize(feeds.rows.size());
  return true;
}

// Always returns true, and the constructor does not check the result.
bool NASEM_2020::CREATE_INF_SERVER() {
  OINFSERVER = NasemTable(true);
  OINFSERVER.add_text_column("Inf_Location");
  for (const char* name : kInfusionColumns) {
    if (!OINFSERVER.add_column(name)) MESS(name);
  }
  OINFSERVER.resize(7);
  // The sites past the first are never read; they hold 1 as the table was always built.
  for (std::size_t r = 1; r < 7; ++r) {
    for (const char* name : kInfusionColumns) OINFSERVER.put(r, name, 1.0);
  }
  // Row r is labelled with kInfusionSites[r], so row 0, the only row the equations read, is
  // "Rumen".
  for (std::size_t r = 0; r < 7; ++r) OINFSERVER.put_text(r, "Inf_Location", kInfusionSites[r]);
  return true;
}

void NASEM_2020::SET_UP() {
  for (std::size_t k = 0; k < feeds(); ++k) {
    OFDINSERVER.put(k, "Fd_DMInp", Fd_DMInpList[k]);
    OFDSERVER.put(k, "Fd_Price", k < prices.size() ? prices[k] : 0.0);
    OFDSERVER.put_text(k, "An_StatePhys", in.An_StatePhys);
  }
  // A gestation day below 0 or more than 10 days past the gestation length is reset to 0. Example:
  // with 283 d, day 300 becomes 0 because the limit is 293.
  if (in.An_GestDay < 0 || in.An_GestDay > in.An_GestLength + 10) in.An_GestDay = 0;
  // The result is negative before the expected calving day.
  An_PrePartDay = in.An_GestDay - in.An_GestLength;
  An_PrePartWk = An_PrePartDay / 7;
  An_LactDay_MlkPred = std::clamp(in.An_LactDay, 0.0, 100.0);
  An_MBW = in.An_BW > 0 ? std::pow(in.An_BW, 0.75) : 0.0;
  Trg_BWgain = in.Trg_FrmGain + in.Trg_RsrvGain;
  Trg_BWgain_g = Trg_BWgain * 1000;
  // The lower critical temperature is 5 for animals older than 21 days and 15 for younger ones.
  An_LCT = in.An_AgeDay > 21 ? 5 : 15;
  An_UCT = 25;
}

std::string NASEM_2020::feed_text(std::size_t feed, std::string_view column) const {
  return trimmed(OFDSERVER.text(feed, column));
}

void NASEM_2020::set_heats_of_combustion() {
  En_FA = 9.4;
  En_CP = 5.65;
  En_NDF = 4.2;
  En_NPNCP = 0.89;
  En_rOM = 4;
  En_St = 4.23;
}

namespace {

// Replaces the first '@' in the pattern with the amino-acid code.
std::string aa_name(const char* pattern, const char* code) {
  std::string name = pattern;
  name.replace(name.find('@'), 1, code);
  return name;
}

}  // namespace

// Lists the plain fields first, then the digestion and production work values, then for each amino
// acid its field names and work names; value accepts exactly these names.
std::vector<std::string> NASEM_2020::value_names() {
  std::vector<std::string> names = {
#define ZELK_NASEM_NAME(member) #member,
      ZELK_NASEM_FIELD_LISTS(ZELK_NASEM_NAME) ZELK_NASEM_DIGESTION_WORK(ZELK_NASEM_NAME)
          ZELK_NASEM_PRODUCTION_WORK(ZELK_NASEM_NAME)
#undef ZELK_NASEM_NAME
  };
  for (const char* code : kNasemAminoAcids) {
#define ZELK_NASEM_AA_NAME(member, pattern) names.push_back(aa_name(pattern, code));
    ZELK_NASEM_AA_FIELDS(ZELK_NASEM_AA_NAME)
    ZELK_NASEM_AA_WORK(ZELK_NASEM_AA_NAME)
#undef ZELK_NASEM_AA_NAME
  }
  return names;
}

// Compares the name against each member in turn, reading work values from W and rebuilding each
// amino-acid name per check; an unknown name gives nullopt.
std::optional<double> NASEM_2020::value(std::string_view name) const {
#define ZELK_NASEM_LOOKUP(member) \
  if (name == #member) return member;
  ZELK_NASEM_FIELD_LISTS(ZELK_NASEM_LOOKUP)
#undef ZELK_NASEM_LOOKUP
#define ZELK_NASEM_LOOKUP(member) \
  if (name == #member) return W.member;
  ZELK_NASEM_DIGESTION_WORK(ZELK_NASEM_LOOKUP)
  ZELK_NASEM_PRODUCTION_WORK(ZELK_NASEM_LOOKUP)
#undef ZELK_NASEM_LOOKUP
  for (std::size_t a = 0; a < kNasemAminoAcids.size(); ++a) {
#define ZELK_NASEM_AA_LOOKUP(member, pattern) \
  if (name == aa_name(pattern, kNasemAminoAcids[a])) return member[a];
    ZELK_NASEM_AA_FIELDS(ZELK_NASEM_AA_LOOKUP)
#undef ZELK_NASEM_AA_LOOKUP
#define ZELK_NASEM_AA_LOOKUP(member, pattern) \
  if (name == aa_name(pattern, kNasemAminoAcids[a])) return W.member[a];
    ZELK_NASEM_AA_WORK(ZELK_NASEM_AA_LOOKUP)
#undef ZELK_NASEM_AA_LOOKUP
  }
  return std::nullopt;
}

}  // namespace zelk::nasem
