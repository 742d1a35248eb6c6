/*
 * Holds one row of file names, dry-matter column, code column and cipher-key setting per feed
 * library, and builds each library's column list as its fixed key columns followed by one text
 * column per nutrient name. feed_library_info and feed_library_by_file both search kLibraries row
 * by row. feed_library_fields joins key_columns and nutrient_columns, so the order of both lists
 * is the order of the fields on disk. nutrient_column matches a nutrient name against a table's
 * column names in up to three passes, each stricter pass tried first. The upper-case creators only
 * forward to feed_library_fields.
 */
#include "core/library/feed_library_layouts.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace zelk {
namespace {

// Every nutrient column gets this width with no decimals and type C, so a number is kept as text;
// that is what lets it be stored enciphered, since numeric columns never are.
constexpr int kNutrientWidth = 11;

// Rows follow the member order of FeedLibraryInfo: library, kind, table file, definition file,
// dry-matter column, default key-column count, code column, key setting, default key. In every row
// the key setting carries the same name as the table file.
constexpr std::array<FeedLibraryInfo, 5> kLibraries{{
    {FeedLibrary::DryMatter, "ZRegular", "MATKUMAD7.DBF", "ZTMRBMDESC7.DBF", "DM", 4, "KOD",
     "MATKUMAD7.DBF", "KWPB"},
    {FeedLibrary::Nrc2001, "NRC2001", "ZNRC01KUMAD.DBF", "ZNRC01BMDESC.DBF", "DM", 5, "CODE",
     "ZNRC01KUMAD.DBF", "KDW"},
    {FeedLibrary::AirDry, "ZRegular", "MATNRC7.DBF", "ZMKBMDESC7.DBF", "DM", 4, "KOD", "MATNRC7.DBF",
     "PLIZ"},
    {FeedLibrary::Inra2018, "INRA2018", "IFUSKUMAD.DBF", "IFUSBMDESC.DBF", "DM", 8, "KOD",
     "IFUSKUMAD.DBF", "QELB"},
    {FeedLibrary::Nasem21, "NASEM21", "NASEMKUMAD.DBF", "NASEMBMDESC.DBF", "FD_DM", 7, "FD_INDEX",
     "NASEMKUMAD.DBF", "TURVO"},
}};

// The numeric code column's width bounds how many rows the library can number: through
// library_code_limit, KOD of width 3 holds codes up to 999, and the air-dry KOD of width 5 holds
// up to 99999.
FieldList key_columns(FeedLibrary library) {
  switch (library) {
    case FeedLibrary::DryMatter:
      return {{"KOD", 'N', 3, 0}, {"YM_ADI", 'C', 30, 0}, {"FIATI", 'C', 11, 0}, {"GRUBU", 'C', 11, 0}};
    case FeedLibrary::AirDry:
      return {{"KOD", 'N', 5, 0},    {"YM_ADI", 'C', 30, 0}, {"FIATI", 'C', 11, 0},
              {"STOKDA", 'L', 1, 0}, {"GRUBU", 'C', 11, 0},  {"WEIGHT", 'C', 11, 0}};
    case FeedLibrary::Nrc2001:
      return {{"CODE", 'N', 4, 0},
              {"FEEDNAME", 'C', 35, 0},
              {"CATEGORY", 'C', 20, 0},
              {"ENEQCLASS", 'C', 20, 0},
              {"FORAGEDESC", 'C', 20, 0}};
    case FeedLibrary::Inra2018:
      return {{"KOD", 'N', 4, 0},       {"INR_FKOD", 'C', 8, 0}, {"GRUBU", 'C', 20, 0},
              {"YM_ADI", 'C', 30, 0},   {"CUT_PRES", 'C', 48, 0}, {"GR_STAGE", 'C', 35, 0},
              {"GS_DETAI", 'C', 40, 0}, {"FIATI", 'C', 8, 0}};
    case FeedLibrary::Nasem21:
      return {{"UID", 'C', 6, 0},         {"FD_INDEX", 'N', 4, 0}, {"FD_NAME", 'C', 35, 0},
              {"FD_CATEGRY", 'C', 20, 0}, {"FD_TYPE", 'C', 20, 0}, {"FD_CONC", 'C', 11, 0},
              {"FD_PRICE", 'C', 11, 0}};
  }
  // Reached only for a value outside the enum; together with the empty nutrient list this gives
  // feed_library_fields an empty layout.
  return {};
}

// The first name of each list is the library's dry-matter column, which readers use to find where
// the nutrient block starts, so nothing may be put in front of it. Each name fits the ten
// characters a dBase field name allows.
std::vector<const char*> nutrient_columns(FeedLibrary library) {
  switch (library) {
    case FeedLibrary::DryMatter:
      return {"DM",         "WATER",     "TDN",       "NE_M",     "NE_G",      "NE_L",   "ME_RU",
              "CP",         "RDP",       "RUP",       "CF",       "ADF",       "NDF",    "NFC",
              "E_NDF",      "EE",        "ASH",       "CALCIUM",  "PHOSPHORUS", "SODIUM", "CHLORINE",
              "POTASSIUM",  "SULFUR",    "MAGNESIUM", "ZINC",     "COBALT",    "COPPER", "IRON",
              "MANGANESE",  "SELENIUM",  "IODINE",    "VITA",     "VITD",      "VITE"};
    case FeedLibrary::AirDry:
      return {"DM",         "WATER",      "CP",         "DCP",        "RDP",        "RUP",
              "BP_PROTEIN", "EE",         "CF",         "ASH",        "STARCH",     "SUGAR",
              "NFE",        "TDN",        "NEL",        "ME_PO",      "ME_RU",      "CALCIUM",
              "TPHOSFOR",   "APHOSPOR",   "SODIUM",     "POTASIUM",   "CHLORINE",   "SULFUR",
              "DCAD",       "ED",         "MAGNESIUM",  "IRON",       "MANGANESE",  "COPPER",
              "SELENIUM",   "ZINC",       "FOLICACID",  "PANTACID",   "LINOLACID",  "BIOTIN",
              "CHOLINE",    "NIACIN",     "VITB6",      "VITB12",     "VITE",       "ARGININ",
              "DIG_ARGIN",  "RIBOFLAVIN", "THIAMINE",   "GLISIN",     "SERIN",      "GLISISERIN",
              "HISTIDIN",   "DIG_HISTID", "ISOLEUCINE", "DIG_ISOLEU", "LEUCINE",    "DIG_LEUCIN",
              "LYSINE",     "DIG_LYSINE", "METHIONINE", "DIG_METHIO", "CYSTINE",    "DIG_CYSTIN",
              "METICYSTIN", "DIG_METCYS", "PHEN_ALANI", "DIG_PALANI", "TYROSINE",   "PHNA_TYRO",
              "TRIONIN",    "DIG_TRIONI", "TRYPTOPHAN", "DIG_TRYPTO", "VALINE",     "DIG_VALINE",
              "DC_METHION", "DC_LYSINE",  "DC_CYSTINE", "DC_ARGININ", "DC_THRIONI", "DC_LEUCINE",
              "DC_ILEUCIN", "DC_THYRIPT", "DC_VALINE",  "DC_PALANIN", "DC_HISTIDI"};
    case FeedLibrary::Nrc2001:
      return {"DM",       "TDN",      "PAF",       "DE",        "NDF",       "ADF",       "LIGNIN",
              "CP",       "NDFIP",    "ADFIP",     "PRTA",      "PRTB",      "PRTC",      "KD",
              "RUPDIGEST", "EE",      "ASH",       "CA",        "CABIO",     "P",         "PBIO",
              "MG",       "MGBIO",    "K",         "KBIO",      "NA",        "NABIO",     "CL",
              "CLBIO",    "S",        "SBIO",      "CO",        "COBIO",     "CU",        "CUBIO",
              "I",        "IBIO",     "FE",        "FEBIO",     "MN",        "MNBIO",     "SE",
              "SEBIO",    "ZN",       "ZNBIO",     "ARG",       "HIS",       "ILE",       "LEU",
              "LYS",      "MET",      "CYS",       "PHE",       "THR",       "TRP",       "VAL",
              "VITA",     "VITD",     "VITE",      "NFCDIGEST", "CPDIGEST",  "NDFDIGEST", "FATDIGEST",
              "CDM",      "CGE",      "CDE",       "CMEG",      "CME_CGE",   "CNEM",      "CNEG",
              "CCP",      "CDCP",     "CEE",       "CASH",      "TDN_ACTX",  "MENG",      "NEL",
              "MEFORNEG", "NEM",      "NEG",       "DISCDE",    "ME3X",      "NEL3X",     "NEL4X",
              "NEM3X",    "NEG3X",    "KP",        "KD_KD_KP",  "STARCH",    "SUGAR"};
    // The INRA block has 104 names. With its 8 key columns the first LysDI is field 15 and the
    // second is field 83; nutrient_column stops at the first match, so it always yields the
    // earlier one.
    case FeedLibrary::Inra2018:
      return {"DM",     "UFL",   "UFV",   "PDIA",  "PDI",      "RPB",    "LysDI",  "MetDI",
              "HisDI",  "FLref", "UEM",   "UEL",   "UEB",      "bFVc",   "OM",     "OMd",
              "CP",     "CPd",   "CF",    "CFd",   "NDF",      "NDFd",   "ADF",    "ADFd",
              "Starch", "FA",    "EE",    "P",     "Pabs",     "Ca",     "Caabs",  "Mg",
              "EB",     "GE",    "Ed",    "ME",    "ED_N",     "ED_N6",  "ED_DM",  "ED6_DM",
              "ED_St",  "ED6_St", "dr_N", "S",     "Na",       "K",      "Cl",     "DCAD",
              "Cu",     "Zn",    "Mn",    "Co",    "Se",       "I",      "VitA",   "VitD",
              "VitE",   "LysBP", "HisBP", "ArgBP", "ThrBP",    "ValBP",  "MetBP",  "IleBP",
              "LeuBP",  "PheBP", "AspBP", "SerBP", "GluBP",    "ProBP",  "GlyBP",  "AlaBP",
              "TyrBP",  "CysTrpBP", "LysDI", "HisDI", "ArgDI", "ThrDI",  "ValDI",  "MetDI",
              "IleDI",  "LeuDI", "PheDI", "AspDI", "SerDI",    "GluDI",  "ProDI",  "GlyDI",
              "AlaDI",  "TypDI", "C6_10", "C12_0", "C14_0",    "C16_0",  "C16_1",  "C18_0",
              "C18_1",  "C18_2", "C18_3", "C20_0", "C20_1",    "C22_0",  "C22_1",  "C24_0"};
    case FeedLibrary::Nasem21:
      return {"FD_DM",      "FD_DE_BASE", "FD_ADF",     "FD_NDF",     "FD_DNDF48",  "FD_LG",
              "FD_CP",      "FD_ST",      "FD_DCST",    "FD_WSC",     "FD_CPARU_A", "FD_CPBRU_B",
              "FD_CPCRU_C", "FD_DCRUP",   "FD_CPS_CP",  "FD_KDRUP",   "FDRUP_BASE", "FD_NPN_CP",
              "FD_NDFIP",   "FD_ADFIP",   "FD_ARG_CP",  "FD_HIS_CP",  "FD_ILE_CP",  "FD_LEU_CP",
              "FD_LYS_CP",  "FD_MET_CP",  "FD_PHE_CP",  "FD_THR_CP",  "FD_TRP_CP",  "FD_VAL_CP",
              "FD_CFAT",    "FD_FA",      "FD_DCFA",    "FD_ASH",     "FD_C120_FA", "FD_C140_FA",
              "FD_C160_FA", "FD_C161_FA", "FD_C180_FA", "FDC181T_FA", "FDC181C_FA", "FD_C182_FA",
              "FD_C183_FA", "FD_OFA_FA",  "FD_CA",      "FD_P",       "FD_PINOR_P", "FD_PORG_P",
              "FD_NA",      "FD_CL",      "FD_K",       "FD_MG",      "FD_S",       "FD_CR",
              "FD_CO",      "FD_CU",      "FD_FE",      "FD_I",       "FD_MN",      "FD_MO",
              "FD_SE",      "FD_ZN",      "FD_BCAROTN", "FD_BIOTIN",  "FD_CHOLINE", "FD_NIACIN",
              "FD_VITA",    "FD_VITD",    "FD_VITE",    "FD_ACCA",    "FD_ACPTOT",  "FD_ACNA",
              "FD_ACCL",    "FD_ACK",     "FD_ACCU",    "FD_ACFE",    "FD_ACMG",    "FD_ACMN",
              "FD_ACZN"};
  }
  return {};
}

}  // namespace

// Falls back to the first row (the dry-matter library) so that a reference is always returned;
// only a value outside the enum gets there.
const FeedLibraryInfo& feed_library_info(FeedLibrary library) {
  for (const auto& info : kLibraries) {
    if (info.library == library) return info;
  }
  return kLibraries.front();
}

// The comparison is exact and case-sensitive, so "matkumad7.dbf" gives nullptr.
const FeedLibraryInfo* feed_library_by_file(std::string_view file_name) {
  for (const auto& info : kLibraries) {
    if (file_name == info.table_file) return &info;
  }
  return nullptr;
}

// Example: the dry-matter library has 4 key columns and 34 nutrient names, which makes 38 fields,
// with DM at field 5.
FieldList feed_library_fields(FeedLibrary library) {
  FieldList fields = key_columns(library);
  for (const char* name : nutrient_columns(library)) fields.push_back({name, 'C', kNutrientWidth, 0});
  return fields;
}

// Any text column missing from these lists is stored enciphered, for example FIATI and WEIGHT in
// the regular libraries and every nutrient column. Numeric columns such as KOD appear here too,
// although they are never enciphered.
std::vector<std::string> feed_library_plain_columns(FeedLibrary library) {
  switch (library) {
    case FeedLibrary::DryMatter:
    case FeedLibrary::AirDry:
      return {"KOD", "YM_ADI", "GRUBU"};
    case FeedLibrary::Inra2018:
      return {"KOD", "INR_FKOD", "YM_ADI", "CUT_PRES", "GRUBU", "GR_STAGE", "GS_DETAI", "FIATI"};
    case FeedLibrary::Nasem21:
      return {"UID", "FD_INDEX", "FD_NAME", "FD_TYPE", "FD_CATEGRY", "FD_PRICE", "FD_CONC"};
    case FeedLibrary::Nrc2001:
      return {"CODE", "FEEDNAME", "CATEGORY", "ENEQCLASS", "FORAGEDESC"};
  }
  return {};
}

// Each pass scans the columns from the front and returns the index, from 0, of the first column
// that matches. A later pass runs only when the earlier one found nothing.
std::optional<std::size_t> nutrient_column(const std::vector<std::string>& columns, std::string_view nutrient) {
  // Because find_if stops at the first hit, a name held twice always resolves to its earlier
  // column.
  const auto first = [&](auto&& same) -> std::optional<std::size_t> {
    const auto at = std::find_if(columns.begin(), columns.end(), same);
    if (at == columns.end()) return std::nullopt;
    return static_cast<std::size_t>(at - columns.begin());
  };
  const auto folded = [](std::string_view text) {
    std::string out;
    // The char goes through unsigned char before toupper, because passing a negative char value is
    // undefined.
    for (const char c : text) out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
  };
  // Example on INRA columns: "Ca" is found in this exact pass. "CA" fails here, then its folded
  // form "CA" matches the folded column "Ca" in the next pass.
  if (auto exact = first([&](const std::string& c) { return c == nutrient; })) return exact;
  const std::string name = folded(nutrient);
  if (auto any_case = first([&](const std::string& c) { return folded(c) == name; })) return any_case;
  // The hyphen pass is tried only when the name has a hyphen, so a plain name that missed both
  // passes returns nothing at once.
  if (name.find('-') == std::string::npos) return std::nullopt;
  std::string plain = name;
  // All hyphens are removed and the comparison stays case-folded: "VIT-A" and "vit-a" both become
  // "VITA" and match the dry-matter library's VITA.
  plain.erase(std::remove(plain.begin(), plain.end(), '-'), plain.end());
  return first([&](const std::string& c) { return folded(c) == plain; });
}

FieldList KMM_STRCREATE() { return feed_library_fields(FeedLibrary::DryMatter); }
FieldList HKM_STRCREATE() { return feed_library_fields(FeedLibrary::AirDry); }
FieldList NRCMAT_STRUCTCREATE() { return feed_library_fields(FeedLibrary::Nrc2001); }
FieldList INMAT_STRCREATE() { return feed_library_fields(FeedLibrary::Inra2018); }
FieldList NASMAT_STRUCTCREATE() { return feed_library_fields(FeedLibrary::Nasem21); }

// NUM is numbered from 1 in row order when starter definitions are written, and DECIM is clamped
// to between 0 and 4 when starter values are formatted.
FieldList nutrient_definition_fields() {
  return {{"NUM", 'N', 3, 0}, {"NAME", 'C', 30, 0}, {"ABRRE", 'C', 15, 0}, {"UNIT", 'C', 11, 0},
          {"DECIM", 'N', 3, 0}};
}

}  // namespace zelk
