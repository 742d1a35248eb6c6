/*
 * Turns feed-library values into the per-day units of a ration's nutrient rows and names those
 * units. convert reads a column's text and its definition unit from a LibraryValueSource and
 * normalises both unit texts. It fetches the DM, CP or NDF percentage only when the unit is
 * relative to it, then hands everything to convert_library_text, which picks a formula by unit
 * pair and formats the result. GETBESUNIT assigns a standard unit by nutrient name, and UNITGOZEL
 * turns an upper-case unit into its display form.
 */
#include "core/problem/unit_conversion.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/number_cells.h"
#include "core/problem/problem_text.h"

namespace zelk {
namespace {

using namespace problem_text;

struct UnitList {
  std::vector<std::string_view> names;
  std::string_view unit;
};

// Searched in this order; the first list that holds the name gives its unit.
const std::vector<UnitList>& standard_units() {
  static const std::vector<UnitList> lists = {
      {{"DM", "WATER"}, "%"},
      {{"TDN", "TDN_SG"}, "KG/DAY"},
      {{"NE_L", "NE_M", "NE_G", "ME_RU", "ME_SG", "DE_HO"}, "MCAL/DAY"},
      {{"CF", "ADF", "NDF", "E_NDF", "LIGNIN", "NFC", "STARCH", "ASH"}, "KG/DAY"},
      {{"EE", "CP", "DCP", "RDP", "RUP", "METIONINE", "LYSINE", "ARGININE", "TRIONIN", "LEUCINE",
        "ISOLEUCINE", "VALIN", "HISTIDINE", "FALANINE", "TRYPTOPHAN", "COLINE"},
       "G/DAY"},
      {{"CALCIUM", "PHOSPHORUS", "MAGNESIUM", "POTASSIUM", "SULFUR", "SODIUM", "CHLORINE"},
       "G/DAY"},
      {{"DCAD"}, "MEQ/DAY"},
      {{"VIT-K", "BIOTIN", "FOLASIN", "NIASIN", "PANTOTEA", "RIBOFLAVIN", "THIAMIN", "VIT-B6",
        "VIT-B12"},
       "MG/DAY"},
      {{"IRON", "ZINC", "COPPER", "MANGANESE", "SELENIUM", "COBALT", "IODINE"}, "MG/DAY"},
      {{"VIT-A", "VIT-D", "VIT-E"}, "IU/DAY"},
  };
  return lists;
}

const std::array<std::pair<std::string_view, std::string_view>, 9> kDisplayForms = {{
    {"MCAL/DAY", "Mcal/Day"},
    {"KG/DAY", "Kg/Day"},
    {"KCAL/DAY", "Kcal/Day"},
    {"G/DAY", "g/Day"},
    {"MG/DAY", "mg/Day"},
    {"IU/DAY", "IU/Day"},
    {"MJ/DAY", "MJ/Day"},
    {"MJUL/DAY", "MJ/Day"},
    {"MEQ/DAY", "mEq/Day"},
}};

// Upper-cases the first character and lower-cases the rest. The first character's end is found by
// skipping UTF-8 continuation bytes (10xxxxxx), so a leading two-byte letter stays whole; "PPM"
// gives "P" + "pm".
std::string capitalised(std::string_view part) {
  if (char_count(part) <= 1) return upper_plain(part);
  std::size_t first_end = 1;
  while (first_end < part.size() && (static_cast<unsigned char>(part[first_end]) & 0xC0) == 0x80) {
    ++first_end;
  }
  return upper_plain(part.substr(0, first_end)) + lower_plain(part.substr(first_end));
}

// A converted value as an 11-character cell with 4 decimals. A value too large for 4 decimals keeps
// its whole part and as many decimals as fit, rather than turning into an unreadable cell.
std::string converted_cell(double v) {
  // Tries 4, 3, … 0 decimals and keeps the first cell without '*', which str_num produces for a
  // value that does not fit; if none fits, the 0-decimal cell is returned anyway.
  for (int decimals = 4; decimals >= 0; --decimals) {
    const std::string cell = str_num(v, 11, decimals);
    if (cell.find('*') == std::string::npos) return cell;
  }
  return str_num(v, 11, 0);
}

std::string remove_blanks(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c != ' ') out += c;
  }
  return out;
}

// "KG/Gün" becomes "KG/DAY" and a bare "GÜN" becomes "DAY"; any other target passes through
// unchanged.
std::string day_target(std::string target) {
  const auto slash = target.find('/');
  const std::string after = slash == std::string::npos ? target : target.substr(slash + 1);
  if (after == "Gün" || after == "GÜN") {
    target = (slash == std::string::npos ? std::string() : target.substr(0, slash + 1)) + "DAY";
  }
  return target;
}

std::string convert(LibraryValueSource& library, std::string_view abbreviation,
                    std::string_view target_in, std::string_view mode, bool km_variant) {
  std::string target(target_in);
  // Only mode "Y" trims and upper-cases the target; with any other mode "kg/day" matches none of
  // the formulas' targets.
  if (mode == "Y") target = upper_tr(trim(target));
  if (!km_variant) target = day_target(target);
  const std::string text = library.value(abbreviation);
  // Compared blank-free and in upper case, so " % dm" reads as "%DM".
  const std::string unit = upper_plain(remove_blanks(trim(library.definition_unit(abbreviation))));
  const bool needs_dm = unit == (km_variant ? "%KM" : "%DM");
  const double dm = needs_dm ? val(library.value("DM")) : 0.0;
  const double cp = unit == "%CP" ? val(library.value("CP")) : 0.0;
  const double ndf = unit == "%NDF" ? val(library.value("NDF")) : 0.0;
  return convert_library_text(text, unit, target, dm, cp, ndf, km_variant);
}

}  // namespace

// Lists are searched in order and the first one holding the name wins, so "CP" gives "G/DAY". An
// unlisted name with library unit "ppm" gives "PPM/DAY".
std::string GETBESUNIT(std::string_view name, std::string_view library_unit) {
  for (const auto& list : standard_units()) {
    if (std::find(list.names.begin(), list.names.end(), name) != list.names.end()) {
      return std::string(list.unit);
    }
  }
  return upper_tr(library_unit) + "/DAY";
}

std::string UNITGOZEL(std::string_view unit) {
  for (const auto& [from, to] : kDisplayForms) {
    if (unit == from) return std::string(to);
  }
  return GETEXTUNITGOZEL(unit);
}

// Returns the text unchanged when it has no "/" or starts with one. Only the first "/" splits, so
// "A/B/C" has the parts "A" and "B/C", and the second becomes "B/c".
std::string GETEXTUNITGOZEL(std::string_view unit) {
  const auto slash = unit.find('/');
  if (slash == std::string_view::npos || slash == 0) return std::string(unit);
  return capitalised(unit.substr(0, slash)) + "/" + capitalised(unit.substr(slash + 1));
}

std::string convert_library_text(const std::string& text, const std::string& library_unit,
                                 const std::string& target, double dm, double cp, double ndf,
                                 bool km_variant) {
  const double v = val(text);
  auto cell = [](double x) { return converted_cell(MROUND(x, 4)); };
  // For a plain "%" unit, v = 12 gives 0.12 for KG/DAY, 120 for G/DAY and 120000 for MG/DAY; any
  // other target gets v itself as a cell.
  if (library_unit == "%") {
    if (target == "KG/DAY") return cell(v / 100.0);
    if (target == "G/DAY") return cell(v * 10.0);
    if (target == "MG/DAY") return cell(v * 10.0 * 1000.0);
    return cell(v);
  }
  const std::string dm_unit = km_variant ? "%KM" : "%DM";
  // The value is scaled by its basis first: with dm = 88 and v = 40, KG/DAY gives 0.88 × 0.40 =
  // 0.352 and G/DAY gives 880 × 0.40 = 352.
  if (library_unit == dm_unit || library_unit == "%CP" || library_unit == "%NDF") {
    const double basis = library_unit == dm_unit ? dm : library_unit == "%CP" ? cp : ndf;
    if (target == "KG/DAY") return cell((basis / 100.0) * (v / 100.0));
    if (target == "G/DAY") return cell((basis * 10.0) * (v / 100.0));
    if (target == "MG/DAY") return cell((basis * 10.0 * 1000.0) * (v / 100.0));
    return cell(v);
  }
  // 2500 KCAL/KG gives 2.5 for MCAL/DAY, and 10 MJ gives 2.39 Mcal or 2390 Kcal. Any pair not
  // handled here returns the library text exactly as read, unformatted.
  if (library_unit == "KCAL/KG" && target == "MCAL/DAY") return cell(v / 1000.0);
  if (library_unit == "MJ/DAY" || library_unit == "MJUL/DAY") {
    if (target == "MCAL/DAY") return cell(v * 239.0 / 1000.0);
    if (target == "KCAL/DAY") return cell(v * 239.0);
  }
  return text;
}

std::string CONVERTVALUE(LibraryValueSource& library, std::string_view abbreviation,
                         std::string_view target, std::string_view mode) {
  return convert(library, abbreviation, target, mode, false);
}

std::string CONVERTVALUE2(LibraryValueSource& library, std::string_view abbreviation,
                          std::string_view target, std::string_view mode) {
  return convert(library, abbreviation, target, mode, true);
}

}  // namespace zelk
