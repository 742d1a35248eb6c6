// The rules of the limit cells of the formulation grids, written once for every grid window: what a
// typed limit becomes (against the row's other limits), which limit-state icon a row shows, how many
// decimals a nutrient keeps and the dry-matter intake the nutrient limits set. (The safety margin put
// around that intake is KMTEMNIPAYS of dmi_limits.h.)
//
// The grids differ only in data: which shown column is the fixed value and which the limits, and how a
// kept value is written (feeds: three decimals; nutrients: the nutrient's own decimals under a cap;
// groups and ratios: cut). A window describes its columns in a LimitCellRules row.
//
// A typed limit is normalised before it is compared ("12,5" is 12.5, not 12): the value compared is the
// one that will be stored, so the stored limits never contradict each other.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/problem/active_problem.h"
#include "platform/channel/user_channel.h"

namespace zelk {

// How an accepted value is written into its cell.
enum class CellFormat {
  Sdaya2,  // SDAYA2: sign dropped, rounded half up to `decimals`, shown with `decimals`
  Sdaya3,  // SDAYA3: typed decimals cut to the row's decimals, rounded to min(row, cap), shown with cap
  Sdaya,   // SDAYA: cut to `decimals`, sign kept
  Rounded  // sign dropped, rounded half up to `decimals` ("12,3456" is 12.346), shown with `decimals`
};

struct CellFormatter {
  CellFormat format = CellFormat::Sdaya2;
  int decimals = 3;  // Sdaya2, Sdaya: the decimals; Sdaya3: the cap (shown decimals)
  // The formatted cell of a typed text; the row's decimals matter to Sdaya3 only.
  std::string operator()(std::string_view typed, int row_decimals = 4) const;
};

inline constexpr CellFormatter kThreeDecimals{CellFormat::Sdaya2, 3};
// The feed-group grids' limits.
inline constexpr CellFormatter kRoundedThreeDecimals{CellFormat::Rounded, 3};

// What an edited cell is in its row.
enum class LimitRole { Other, Fix, Lower, Upper };

// The fixed value and the two limits of the edited row as they stand (11-character texts).
struct LimitCells {
  std::string fix;
  std::string lower;
  std::string upper;
};

// The outcome of a typed value at the end of a cell edit. The caller stores `text`, blanks the cells
// marked for clearing, sounds `beeps` error tones and shows the fixed-value box when asked.
struct LimitEditOutcome {
  std::string text;
  bool clear_fix = false;
  bool clear_lower = false;
  bool clear_upper = false;
  int beeps = 0;
  bool fix_conflict = false;  // "For Lower/Upper limit entry, first delete the fixed entry!"
};

inline constexpr const char* kFixConflictText = "For Lower/Upper limit entry, first delete the fixed entry!";

// The end of an edit of a limit cell: an empty text stays empty (11 blanks); a lower limit not below
// the upper limit (or an upper limit not above the lower) sounds a tone and clears the other limit
// when equal or drops the typed one when crossing; a limit typed beside a fixed value is dropped with
// the box; a fixed value clears both limits; what is kept is formatted. Role Other is only formatted.
LimitEditOutcome limit_edit(LimitRole role, std::string_view typed, const LimitCells& row,
                            const CellFormatter& format, int row_decimals = 4);

// Sounds the outcome's tones and shows its box (caption "Warning..." with the information icon).
void announce(const LimitEditOutcome& outcome, WindowHandle owner);

// The limit-state icon of a row: the solution lies on its fixed value or lower limit (ASOK) or on
// its upper limit (YUKOK).
enum class LimitIcon { None, ASOK, YUKOK };

// The icon by the row's limits and the solution value, once a shown solution is an optimum: a fixed
// value is met (ASOK); a lower limit alone is met (ASOK); an upper limit alone is met (YUKOK); both
// limits: the upper first (YUKOK), else the lower (ASOK). Met means an exact difference of 0 after both
// are read as numbers (single precision where the grid reads them so).
LimitIcon limit_state_icon(const LimitCells& row, double solution, bool single_precision);

// Icons are shown only after a solve whose optimum is shown: NCOZSAY > 0 and G_COZUM_DURUM "E".
bool limit_icons_shown();

// Nutrient grids: no icon without a solution text; otherwise limit_state_icon in single precision.
LimitIcon nutrient_limit_icon(const LimitCells& row, std::string_view solution_text);

// Feed grids: a feed outside the solution (blank solution text) shows ASOK when its max price is above 0;
// otherwise limit_state_icon against `compared` (the solution, or for a ration entered as fed the amount
// given per day).
LimitIcon feed_limit_icon(const LimitCells& row, std::string_view solution_text, std::string_view compared_text,
                          std::string_view max_price_text);

// One nutrient definition with a short name: {number, trimmed abbreviation, decimals}.
struct NutrientDecimals {
  int number = 0;
  std::string abbreviation;
  int decimals = 4;
};

// The definitions of the open problem's nutrient-definition table, filled when a problem is opened.
inline std::vector<NutrientDecimals> AAKTBMDESC;

// Decimals per nutrient in the order of `names`: 4 unless a definition's abbreviation equals the name
// exactly (a later definition of the same abbreviation wins).
std::vector<int> GETAOFDECS(const std::vector<std::string>& names,
                            const std::vector<NutrientDecimals>& definitions = AAKTBMDESC);

// Position (0-based) of the first name exactly equal to `name`, none when there is none.
std::optional<std::size_t> exact_position(const std::vector<std::string>& names, std::string_view name);

// The dry-matter intake the nutrient limits set: the "DMI" row's fixed value; when that is blank or
// reads 0, its lower limit when the upper limit is blank; when still 0 and both limits are set, their
// mean. An upper limit alone gives nothing; no "DMI" row gives 0.
double ACTKMTDEGERI3(const ActiveProblem& problem = active_problem());

}  // namespace zelk
