// The ration currently fed: what the amounts typed as "currently fed" (a ration feed row's YMMCOZUM,
// kg as fed) supply after a ration solve, beside the least-cost solution. Each calculation writes the
// "available" cell and its difference (solution minus available) of the nutrient, ratio and group rows
// of a problem, and the cost into NMCOZUMMAL. The callers run them only for a ration with a ration
// currently fed (LFEDRATION).
#pragma once

#include <vector>

#include "core/problem/active_problem.h"

namespace zelk {

// Supply per nutrient name: each other nutrient's content times the feed's kg of dry matter (every
// feed's share rounded to 4 decimals before it is added); "DMI" gets the kg of dry matter fed, "DM"
// its percent of the fed total NFEDTOT (0 while that total is 0).
std::vector<double> MC_MEVRASBESINLERI(const ActiveProblem& problem = active_problem());

// Nutrient rows' BMMCOZUM and BMMCFARKI; LBMCHG.
void MC_BMHESABI(ActiveProblem& problem = active_problem());
// Ratio rows' BMOMCOZUM and BMOMCFARKI (the difference only where the solution has a value); LBMOCHG.
void MC_BMOHESABI(ActiveProblem& problem = active_problem());
// Group rows' YMGMCOZUM and YMGMCFARKI: the members' fed dry matter, as the group solution is in kg DM.
void MC_GRPHESABI(ActiveProblem& problem = active_problem());
// The kg of dry matter fed of group `g` (from 0): over its member feeds with an amount fed, the feed's
// "DM" percent of the matrix / 100 x the amount (kg as fed).
double group_fed_dry_matter(const ActiveProblem& problem, std::size_t g);
// NMCOZUMMAL from the problem's feed rows.
void MC_MEVRASMALIYETI(const ActiveProblem& problem = active_problem());

// The cost of the fed amounts of feed rows laid out like AAKTYM: amount times price per feed, each
// product rounded to 3 decimals. A feed window passes its grid's working rows.
double fed_ration_cost(const RowList& feed_rows);

// A membership cell counts when its value is 1, however it is written ("1.0", "1.0000").
bool is_member_cell(const std::string& cell);

}  // namespace zelk
