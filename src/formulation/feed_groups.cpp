/*
 * Edits the active problem's three parallel group lists (names in AAKTGRPADI, rows in AAKTGRP,
 * membership rows in AAKTGMAT) and fills the fed-ration totals of a window's group rows. Group and
 * feed positions coming from the windows count from 1 and are turned into vector indexes here;
 * positions out of range are ignored. Adding an activity group appends to all three lists
 * together, and remove_last_group pops the same three lists.
 */
#include "formulation/feed_groups.h"

#include <algorithm>

#include "core/number_cells.h"
#include "core/problem/matrix_helpers.h"
#include "core/problem/problem_text.h"
#include "formulation/fed_ration.h"
#include "solver/result_cells.h"

namespace zelk {
namespace {

bool has_name(const std::vector<std::string>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// The capitals spelling is only looked for, never written.
const char* capitals_of(ActivityGroup group) {
  return group == ActivityGroup::Roughage ? "ROUGHAGE ACT." : "CONCENTRATE ACT.";
}

template <class List>
void erase_at(List& list, std::size_t r) {
  // r counts from 1; 0 or a position past the end removes nothing.
  if (r >= 1 && r <= list.size()) list.erase(list.begin() + static_cast<std::ptrdiff_t>(r - 1));
}

}  // namespace

void widen_group_rows(RowList& rows) {
  // Only the first row's width is checked, so every row gets two cells or none.
  if (rows.empty() || rows.front().size() >= kWideGroupRow) return;
  for (CellRow& row : rows) {
    row.push_back(kBlankCell);
    row.push_back(kBlankCell);
  }
}

void YGKAYDET(std::size_t r, const std::vector<std::size_t>& members, ActiveProblem& p) {
  auto fill = [&](CellRow& row) {
    // The whole row is reset to non-member first, so feeds left out of `members` lose their
    // membership, and positions of 0 or beyond the row are skipped. For example, members {1, 3} on
    // a 4-feed row give 1.0, 0.0, 1.0, 0.0.
    std::fill(row.begin(), row.end(), kChosenNonMemberCell);
    for (const std::size_t j : members)
      if (j >= 1 && j <= row.size()) row[j - 1] = kChosenMemberCell;
  };
  // Any r past the end appends a single row, however far past the end it is. An r of 0 changes
  // nothing but still sets LGRPCHG.
  if (r > p.AAKTGMAT.size()) {
    CellRow row(p.feed_count(), kChosenNonMemberCell);
    fill(row);
    p.AAKTGMAT.push_back(std::move(row));
  } else if (r >= 1) {
    fill(p.AAKTGMAT[r - 1]);
  }
  p.LGRPCHG = true;
}

void MATDUZENLE(ActiveProblem& p) {
  const std::size_t n = p.AAKTGMAT.size();
  const std::size_t m = p.AAKTGRPADI.size();
  // Equal lengths return without touching LGRPCHG.
  if (m == n) return;
  const std::size_t keep = std::min(m, n);
  p.AAKTGRPADI.resize(keep);
  p.AAKTGMAT.resize(keep);
  // AAKTGRP is only shortened here, never lengthened.
  if (p.AAKTGRP.size() > keep) p.AAKTGRP.resize(keep);
  p.LGRPCHG = true;
}

void YGMATSIL(std::size_t r, ActiveProblem& p) { erase_at(p.AAKTGMAT, r); }
void YGNAMSIL(std::size_t r, ActiveProblem& p) { erase_at(p.AAKTGRPADI, r); }

CellRow new_group_row(std::string_view name) {
  CellRow row(kWideGroupRow, kBlankCell);
  row[group_col::YMGNAME] = problem_text::pad_right(name, 20);
  return row;
}

const char* activity_group_name(ActivityGroup group) {
  return group == ActivityGroup::Roughage ? kRoughageGroup : kConcentrateGroup;
}

bool has_activity_group(ActivityGroup group, const ActiveProblem& p) {
  return has_name(p.AAKTGRPADI, activity_group_name(group)) || has_name(p.AAKTGRPADI, capitals_of(group));
}

CellRow add_activity_group(ActivityGroup group, ActiveProblem& p) {
  // Runs before is_roughage_feed is asked about each feed below.
  ensure_roughage_list();
  const char* name = activity_group_name(group);
  p.AAKTGRPADI.emplace_back(name);
  CellRow row = new_group_row(name);
  p.AAKTGRP.push_back(row);
  CellRow members(p.feed_count(), kNonMemberCell);
  for (std::size_t j = 0; j < members.size(); ++j) {
    // A feed is a member when its roughage test matches the group: roughages for the roughage
    // group, and every other feed for the concentrate group.
    if (is_roughage_feed(j + 1) == (group == ActivityGroup::Roughage)) members[j] = kMemberCell;
  }
  p.AAKTGMAT.push_back(std::move(members));
  return row;
}

std::vector<ActivityGroup> KABKESYEMEKLE(ActiveProblem& p) {
  std::vector<ActivityGroup> added;
  // With fewer than two feeds nothing is added.
  if (p.feed_count() < 2) return added;
  for (const ActivityGroup group : {ActivityGroup::Roughage, ActivityGroup::Concentrate}) {
    if (has_activity_group(group, p)) continue;
    add_activity_group(group, p);
    added.push_back(group);
  }
  return added;
}

void remove_last_group(ActiveProblem& p) {
  if (!p.AAKTGRPADI.empty()) p.AAKTGRPADI.pop_back();
  if (!p.AAKTGRP.empty()) p.AAKTGRP.pop_back();
  if (!p.AAKTGMAT.empty()) p.AAKTGMAT.pop_back();
}

void MCGRPHESAP(RowList& rows, int decimals, const ActiveProblem& p) {
  if (rows.empty() || p.AAKTGMAT.empty()) return;
  widen_group_rows(rows);
  for (std::size_t g = 0; g < rows.size() && g < p.AAKTGMAT.size(); ++g) {
    CellRow& row = rows[g];
    // The widening only looks at the first row, so any row still short is resized here, letting
    // both cells be written by index.
    if (row.size() < kWideGroupRow) row.resize(kWideGroupRow, kBlankCell);
    // The total is rounded to 3 decimals before number_cell shows it with `decimals`.
    const double t = MROUND(group_fed_dry_matter(p, g), 3);
    row[group_col::g::YMGMCOZUM] = number_cell(t, decimals);
    const double s = cell_value(row[group_col::YMGACOZUM]);
    // Differences round halves away from zero, as every difference column does.
    row[group_col::g::YMGMCFARKI] = difference_cell(s, t);
  }
}

}  // namespace zelk
