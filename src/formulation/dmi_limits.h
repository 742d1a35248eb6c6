// Limits derived from the ration's dry-matter intake (DMI): a feed-group limit as a percentage of
// the DMI, and the safety margin that turns the DMI row's value into a lower and an upper limit.
//
// The DMI row is the first nutrient row whose trimmed name is exactly "DMI". Rates and margins below
// zero are refused with a message: they would give negative limits or a lower limit above the upper
// one. Zero and values over 100 are taken as typed.
#pragma once

#include <string>
#include <vector>

#include "core/problem/active_problem.h"
#include "platform/channel/user_channel.h"

namespace zelk {

// The DMI in kilograms from the active problem's nutrient rows: the fixed value, else the lower limit,
// else the saved solution, else (only after a solve) the solution; 0 when there is no DMI row or
// every one of these is 0. The upper limit is never consulted.
double ACTKMTDEGERI();

// A group limit: `rate_text` normalised to 2 decimals (SDAYA), the value MROUND(rate / 100 x DMI, 3)
// as an 11-character cell with 3 decimals. `dmi_text` is the DMI as the dialog shows it (4 decimals).
struct GroupPercentValue {
  std::string rate;   // the normalised rate; 11 blanks for a text without digits
  std::string value;  // CALCVAL
  bool negative = false;
};
GroupPercentValue group_percent_value(const std::string& rate_text, const std::string& dmi_text);

// The message that refuses a negative rate of the group-percentage dialog.
inline const char* const kNegativeRateText = "The rate cannot be negative..!";
// The message that refuses a negative safety margin.
inline const char* const kNegativeMarginText = "The safety margin cannot be negative..!";

// Which closing sentence the "DMI value not available!" box carries (the nutrient panes differ).
enum class DmiMissingWording { Ran, MustRun };

// The safety margin applied to the DMI row of a nutrient grid's rows (`names` holds the trimmed
// nutrient names parallel to `rows`): upper limit MROUND(d x f, 3), lower limit MROUND(d / f, 3) and
// a blank fixed value, f = 1 + margin / 100, d the fixed value, else the mean of both limits, else for
// an INRA problem the lower limit. Shows the program's messages for a blank or negative margin and a
// missing DMI value. Returns TRUE when the row changed; `dmi_row` receives the row's position
// (from 0) when the row was found.
bool KMTEMNIPAYS(WindowHandle owner, RowList& rows, const std::vector<std::string>& names,
                 const std::string& evalue, int requirement_system, DmiMissingWording wording,
                 int* dmi_row = nullptr);

}  // namespace zelk
