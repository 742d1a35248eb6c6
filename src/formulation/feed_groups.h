// The feed groups of the active problem: a row of AAKTGRP, its name in AAKTGRPADI and its members in
// the membership row of AAKTGMAT (one cell per feed, value 1 a member). What the group windows do to
// them apart from the grid: store the members chosen in the group dialog, keep the three lists equally
// long, make the two activity groups of a ration, and total the ration currently fed per group.
//
// Membership cells are read by value, however they are written: the group dialog's choice is stored
// as "1.0"/"0.0", the activity groups and the feed additions write "1.0000"/"0.0000".
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/problem/active_problem.h"

namespace zelk {

// The cells the group dialog's choice is stored with.
inline const std::string kChosenMemberCell = "        1.0";
inline const std::string kChosenNonMemberCell = "        0.0";

// The width of a group row in a window that shows the ration currently fed: the loaded ration row and
// its available total and Diff-III.
inline constexpr std::size_t kWideGroupRow = group_col::g::YMGMCFARKI + 1;

// A ration's working rows, when the first is narrower than the wide row, each get the two cells.
void widen_group_rows(RowList& rows);

// YGKAYDET: stores the members (feed positions from 1) of group row `r` (from 1). A row beyond the
// matrix is appended with one cell per feed; an existing row is rewritten in place and keeps its
// length. Sets LGRPCHG.
void YGKAYDET(std::size_t r, const std::vector<std::size_t>& members, ActiveProblem& problem = active_problem());

// MATDUZENLE: the names and the membership rows cut to the shorter of the two, the group rows to the
// same length; LGRPCHG when anything was cut.
void MATDUZENLE(ActiveProblem& problem = active_problem());

// Removes group `r` (from 1): its membership row and its name, each when it exists.
void YGMATSIL(std::size_t r, ActiveProblem& problem = active_problem());
void YGNAMSIL(std::size_t r, ActiveProblem& problem = active_problem());

// A new group row of the wide width: the name padded to 20 characters, every other cell blank.
CellRow new_group_row(std::string_view name);

// ---- activity groups of a ration ----

enum class ActivityGroup { Roughage, Concentrate };

inline constexpr const char* kRoughageGroup = "Roughage Act.";
inline constexpr const char* kConcentrateGroup = "Concentrate Act.";

const char* activity_group_name(ActivityGroup group);
// TRUE when the group's name is among AAKTGRPADI, as written or in capitals ("ROUGHAGE ACT.").
bool has_activity_group(ActivityGroup group, const ActiveProblem& problem = active_problem());

// Adds the group to the problem: its name, a new group row and a membership row ("1.0000" for the
// roughages of the current library, or for every other feed). Returns the group row it appended.
CellRow add_activity_group(ActivityGroup group, ActiveProblem& problem = active_problem());

// KABKESYEMEKLE: with two feeds or more, the roughage group and then the concentrate group, each
// when missing, are added; returns what was added, in that order.
std::vector<ActivityGroup> KABKESYEMEKLE(ActiveProblem& problem = active_problem());

// Undoes add_activity_group of the group added last (its name, row and membership row), for a window
// that could not show it.
void remove_last_group(ActiveProblem& problem = active_problem());

// ---- the ration currently fed ----

// MCGRPHESAP: the group rows' available total (group_fed_dry_matter of fed_ration.h, the members' kg
// of dry matter fed, rounded to 3 decimals and shown with `decimals`: the group window shows 4, the
// panes 3) and Diff-III (solution - available, 3 decimals; blank when both are 0), for working rows
// parallel to AAKTGMAT.
void MCGRPHESAP(RowList& group_rows, int decimals, const ActiveProblem& problem = active_problem());

}  // namespace zelk
