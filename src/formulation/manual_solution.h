// The calculation of the manual-solution window: from the amounts typed in its feed grid, each
// in-stock feed's dry-matter intake, and for the ration the total amount, cost, dry-matter intake and
// percentage, every nutrient's supply and its difference to the requirement.
//
// Field layout (1-based, as the grids number them), shared by the feed rows and the three result rows:
// 1 name, 2 amount (kg as fed), 3 price, 4 dry matter (%), 5 dry-matter intake (kg), 6.. nutrients.
// Result rows: 1 "Calculation Results:", 2 "Nutrient Requirements:", 3 "Differences:".
// Every number is an 11-character cell with four decimals; a blank cell reads as 0.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/problem/active_problem.h"
#include "platform/channel/user_channel.h"

namespace zelk {

inline constexpr const char* kNoAmountsCaption = "Warning...";
inline constexpr const char* kNoAmountsText = "Feed ingredient amounts were not entered...";
inline constexpr const char* kNoDmColumnCaption = "Error...";
inline constexpr const char* kNoDmColumnText =
    "No DM (%) entry...\n\nTry again by entering the required data!";

// The rows the window calculates on. `LHESAPLANDI` says the result rows belong to the amounts shown:
// every change of an amount or of a stock flag clears it, so a report never mixes new amounts with
// old totals.
struct ManualSolutionGrids {
  std::vector<std::string> feed_headings;  // one per field of the feed rows
  RowList feed_rows;
  std::vector<bool> in_stock;  // AAKTYMSTOK, parallel to feed_rows
  RowList result_rows;         // the three result rows
  bool LHESAPLANDI = false;
};

// TRUE when the amount cell of every feed row is blank, out-of-stock rows included.
bool YMMIKSBOSMU(const RowList& feed_rows);
// The 1-based number of the first heading beginning with "DM"; 0 when there is none.
int FINDKMONUM(const std::vector<std::string>& headings);

// Runs the calculation. FALSE, with a box and nothing changed, when no amount was entered or the feed
// grid has no "DM" column; TRUE and LHESAPLANDI set otherwise.
bool MAN_HESAP(WindowHandle owner, ManualSolutionGrids& grids);

// An amount typed into a feed row (normalised to 3 decimals) and a stock toggle; both clear
// LHESAPLANDI.
void set_manual_amount(ManualSolutionGrids& grids, std::size_t row, std::string_view typed);
void toggle_manual_stock(ManualSolutionGrids& grids, std::size_t row);

}  // namespace zelk
