// Carrying a solved compound feed into the dry-matter-based feed library: the solution's relative
// contents made absolute, the transfer rows that pair each solution nutrient with a library field,
// the conversion of each level to the library's dry-matter basis and unit, and the net energies the
// new record gets from its metabolisable energy.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/channel/user_channel.h"
#include "core/net_energy.h"
#include "solver/solver_globals.h"

namespace zelk {

inline constexpr const char* kDmNotInSolutionText = "Dry Matter (DM, %) Not in Solution!";

// One transfer row: the solution side, the library side and the value the library receives (11
// blanks until it is computed).
struct TransferRow {
  std::string SLE_NAME1, SLE_UNIT1, SLE_VALUE1, SLE_NAME2, SLE_UNIT2, SLE_VALUE2;
};
using TransferArray = std::vector<TransferRow>;

// The solve's levels with "DCP", "RDP" and "RUP" (held as % of CP) and "E_NDF" (% of NDF) made
// absolute. Always computed from the levels passed in, so a second run after the same solve gives
// the same result.
NutrientLevels NISBI_MUHTEV_HESAPLA(const NutrientLevels& solved);

// Solution nutrients that are left out without a question when the library lacks them.
bool is_special_nutrient(std::string_view name);

// The matching dialog's answer for a solution nutrient the library has no field for.
struct MateAnswer {
  enum class Kind { Ok, Skip, Cancel } kind = Kind::Skip;
  std::string field;  // with Ok: the chosen library field
};
using AskMate = std::function<MateAnswer(const std::string& nutrient, const std::vector<std::string>& fields)>;

// What the transfer reads of the library and of the problem.
struct TransferSources {
  std::vector<std::string> library_fields;  // nutrient fields, "DM" first
  std::vector<std::string> library_units;   // UNIT of each, parallel to library_fields
  std::vector<std::string> problem_names;   // AAKTBMADI (trimmed)
  std::vector<std::string> problem_units;   // AAKTBMBIRIM, parallel
};

// The transfer rows in the order of `levels`; empty when the user cancels the matching dialog.
TransferArray transfer_rows(const NutrientLevels& levels, const TransferSources& sources, const AskMate& ask_mate);

// One level converted into the library's unit on a dry-matter basis, as a cell with four decimals;
// an empty text where the unit pair has no conversion. The field "DM" takes the level unchanged.
std::string CALC_NEW_FIELD_VALUE(std::string_view dm_level, std::string_view library_field,
                                 std::string_view solution_unit, std::string_view solution_level,
                                 std::string_view library_unit);

// The dialog's Calculate: fills SLE_VALUE2 of every complete row. FALSE, with a box and nothing
// changed, when there is no usable DM level or a value cannot fit its cell.
bool convert_transfer_rows(WindowHandle owner, TransferArray& rows);

// A library record as field name and text. Fills blank NE_M and NE_G from a non-blank ME_RU (fields the
// record lacks are left alone), then GRUBU := "Concentrate" and FIATI := the cost with 3 decimals.
using LibraryRecordFields = std::vector<std::pair<std::string, std::string>>;
void CALC_NE_VALUES(LibraryRecordFields& record, double cost);

}  // namespace zelk
