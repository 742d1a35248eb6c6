/*
 * Turns the levels of a solved compound feed into values for a new record of the dry-matter feed
 * library. NISBI_MUHTEV_HESAPLA makes the parts held as percentages of CP or NDF absolute.
 * transfer_rows pairs each solution nutrient with a library field, by name or through the ask
 * callback. convert_transfer_rows then fills each complete row's library value on a dry-matter
 * basis through CALC_NEW_FIELD_VALUE and unit_factor, and CALC_NE_VALUES fills derived texts of
 * the record. The steps share no state; each works on the rows or record it is given.
 */
#include "formulation/solution_transfer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/messages.h"
#include "core/number_cells.h"
#include "core/problem/problem_text.h"

namespace zelk {
namespace {

using problem_text::trim;

// Rounds to 4 decimals before formatting; fits() treats a text holding '*' as a value that did not
// fit its cell.
std::string cell4(double v) { return number_cell(MROUND(v, 4), 4); }
bool fits(const std::string& cell) { return cell.find('*') == std::string::npos; }

// Example: CP 20 and DCP 60 (% of CP) give DCP 60 / 100 x 20 = 12. A missing base, or one with a
// blank level, leaves the parts unchanged.
void make_absolute(NutrientLevels& levels, std::string_view base, std::initializer_list<std::string_view> parts) {
  const auto b = std::find_if(levels.begin(), levels.end(), [&](const auto& p) { return p.first == base; });
  if (b == levels.end() || trim(b->second).empty()) return;
  const double base_level = cell_value(b->second);
  for (auto& [name, level] : levels)
    if (std::find(parts.begin(), parts.end(), name) != parts.end())
      level = cell4(cell_value(level) / 100.0 * base_level);
}

std::optional<std::size_t> index_of(const std::vector<std::string>& list, std::string_view name) {
  const auto it = std::find(list.begin(), list.end(), name);
  if (it == list.end()) return std::nullopt;
  return static_cast<std::size_t>(it - list.begin());
}

// A parallel list shorter than its partner gives a blank unit instead of a read past its end.
std::string at_or_blank(const std::vector<std::string>& list, std::size_t i) { return i < list.size() ? list[i] : std::string(); }

// The multiplier that takes a dry-matter-basis value from `from` to `to`; nullopt where the pair has
// no conversion. Nanograms: 1 % is 10 g/kg, which is 10^10 ng/kg.
std::optional<double> unit_factor(const std::string& from, const std::string& to) {
  if (from == to) return 1.0;
  // Example: 1.5 % into MG/KG is 1.5 x 1e4 = 15000.
  if (from == "%") {
    if (to == "KG/KG") return 1e-2;
    if (to == "G/KG") return 10.0;
    if (to == "MG/KG") return 1e4;
    if (to == "NG/KG") return 1e10;
    return std::nullopt;
  }
  if (from == "NG/KG") return to == "G/KG" ? std::optional<double>(1e-9) : std::nullopt;
  if (from == "KCAL/KG") {
    if (to == "MCAL/KG") return 1e-3;
    if (to == "MJUL/KG") return 1.0 / 239.0;
    return std::nullopt;
  }
  // A source unit not listed above converts unchanged; a listed source with an unlisted target has
  // no conversion.
  return 1.0;
}

// A row needs both names, both units and a solution level; SLE_VALUE2 is the value still to be
// filled.
bool complete(const TransferRow& r) {
  for (const std::string* s : {&r.SLE_NAME1, &r.SLE_UNIT1, &r.SLE_VALUE1, &r.SLE_NAME2, &r.SLE_UNIT2})
    if (trim(*s).empty()) return false;
  return true;
}

// The pointer points into `record` and holds only while the vector is not resized; the first entry
// of that name is returned.
std::string* record_field(LibraryRecordFields& record, std::string_view name) {
  for (auto& [n, v] : record)
    if (n == name) return &v;
  return nullptr;
}

}  // namespace

NutrientLevels NISBI_MUHTEV_HESAPLA(const NutrientLevels& solved) {
  // Works on a copy, so the caller's levels stay relative; each base is read before its parts
  // change, and it is not changed itself.
  NutrientLevels levels = solved;
  make_absolute(levels, "CP", {"DCP", "RDP", "RUP"});
  make_absolute(levels, "NDF", {"E_NDF"});
  return levels;
}

bool is_special_nutrient(std::string_view name) {
  static constexpr std::array<std::string_view, 22> kSpecial = {
      "WEIGHT",    "TPHOSFOR", "ME_PO",      "STARCH",  "ARGININE",  "RIBOFLAVIN", "THIAMINE", "GLYCINE",
      "SERINE",    "HISTIDINE", "ISOLEUCINE", "LEUCINE", "LYSINE",    "METICYSTIN", "CYSTINE",  "METISIST",
      "FALANIN",   "TYROSINE", "PHNA_TYRO",  "TRIONINE", "TRYPTOPHAN", "VALINE"};
  return std::find(kSpecial.begin(), kSpecial.end(), name) != kSpecial.end();
}

TransferArray transfer_rows(const NutrientLevels& levels, const TransferSources& src, const AskMate& ask_mate) {
  TransferArray rows;
  for (const auto& [raw_name, level] : levels) {
    const std::string name = trim(raw_name);
    std::string mate;
    // A nutrient the library has by name is taken without a question, a special nutrient it lacks
    // is dropped silently, and any other is asked; Cancel discards all rows gathered so far.
    if (index_of(src.library_fields, name)) {
      mate = name;
    } else if (is_special_nutrient(name)) {
      continue;
    } else {
      const MateAnswer answer = ask_mate(name, src.library_fields);
      if (answer.kind == MateAnswer::Kind::Cancel) return {};
      if (answer.kind == MateAnswer::Kind::Skip) continue;
      mate = answer.field;
    }
    // A nutrient missing from the problem names, or a chosen field missing from the library
    // fields, is dropped; each unit comes from the same position in its parallel list.
    const auto p = index_of(src.problem_names, name);
    const auto f = index_of(src.library_fields, mate);
    if (!p || !f) continue;
    rows.push_back({name, at_or_blank(src.problem_units, *p), level, mate, at_or_blank(src.library_units, *f),
                    std::string(kCellWidth, ' ')});
  }
  return rows;
}

std::string CALC_NEW_FIELD_VALUE(std::string_view dm_level, std::string_view library_field,
                                 std::string_view solution_unit, std::string_view solution_level,
                                 std::string_view library_unit) {
  // DM is stored as given, since it is the basis the other values are divided by.
  if (library_field == "DM") return std::string(solution_level);
  // Moves the level to a dry-matter basis: a level of 3 with DM 88 gives 3 / 0.88, about 3.4091,
  // before the unit factor.
  const double v = cell_value(solution_level) / (cell_value(dm_level) / 100.0);
  // Both units pass through upper_plain before lookup, to match the upper-case names in
  // unit_factor.
  const auto factor = unit_factor(problem_text::upper_plain(solution_unit), problem_text::upper_plain(library_unit));
  if (!factor) return std::string();
  return cell4(v * *factor);
}

bool convert_transfer_rows(WindowHandle owner, TransferArray& rows) {
  // The DM row is found by its library field name, not by the solution name.
  const auto dm = std::find_if(rows.begin(), rows.end(), [](const TransferRow& r) { return trim(r.SLE_NAME2) == "DM"; });
  // A DM level of 0 would divide by zero: it is refused like a missing one.
  if (dm == rows.end() || trim(dm->SLE_VALUE1).empty() || cell_value(dm->SLE_VALUE1) == 0.0) {
    ERRMESS(owner, kDmNotInSolutionText);
    return false;
  }
  const std::string dm_level = trim(dm->SLE_VALUE1);
  // New values are collected first and copied only after every row has passed, so a refusal leaves
  // all rows unchanged.
  std::vector<std::string> values;
  for (const TransferRow& r : rows) {
    if (!complete(r)) {
      // An incomplete row keeps its current library value.
      values.push_back(r.SLE_VALUE2);
      continue;
    }
    std::string v = CALC_NEW_FIELD_VALUE(dm_level, trim(r.SLE_NAME2), trim(r.SLE_UNIT1), trim(r.SLE_VALUE1),
                                         trim(r.SLE_UNIT2));
    if (!fits(v)) {
      ERRMESS(owner, "The value of " + trim(r.SLE_NAME2) + " does not fit in the library..!");
      return false;
    }
    values.push_back(std::move(v));
  }
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i].SLE_VALUE2 = values[i];
  return true;
}


void CALC_NE_VALUES(LibraryRecordFields& record, double cost) {
  const std::string* me_text = record_field(record, "ME_RU");
  if (me_text && !trim(*me_text).empty()) {
    const double me = cell_value(*me_text);
    // NE_M and NE_G are filled only where they are blank, so values already transferred stay; both
    // are derived from the same ME_RU.
    if (std::string* ne = record_field(record, "NE_M"); ne && trim(*ne).empty()) *ne = cell4(net_energy_maintenance(me));
    if (std::string* ne = record_field(record, "NE_G"); ne && trim(*ne).empty()) *ne = cell4(net_energy_gain(me));
  }
  // GRUBU and FIATI are overwritten even when they already hold text.
  if (std::string* group = record_field(record, "GRUBU")) *group = "Concentrate";
  if (std::string* price = record_field(record, "FIATI")) *price = number_cell(cost, 3);
}

}  // namespace zelk
