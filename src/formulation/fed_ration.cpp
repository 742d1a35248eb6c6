/*
 * Computes what the amounts typed in each ration feed row's YMMCOZUM cell supply and cost, and
 * writes the results into the problem's nutrient, ratio and group rows and into NMCOZUMMAL. Each
 * feed's kg of dry matter (its DM percent of the amount) drives both the nutrient supply and the
 * group totals. MC_BMHESABI and MC_GRPHESABI widen the rows by two cells before writing the
 * available value and its difference against the solution. fed_ration_hooks holds the four
 * calculations in slots that run them on the active problem.
 */
#include "formulation/fed_ration.h"

#include <algorithm>
#include <string>

#include "core/number_cells.h"
#include "core/problem/problem_text.h"
#include "formulation/fed_ration_hooks.h"
#include "formulation/ratio_rules.h"
#include "solver/result_cells.h"
#include "solver/solver_globals.h"

namespace zelk {

namespace {

// Rows narrower than this receive the two extra cells in widen.
constexpr int kFedColumns = 13;  // a row that carries the available cell and its difference

using problem_text::trim;

// Returns -1 when no name matches after trimming; matrix_value then reads 0 for that nutrient.
int nutrient_index(const ActiveProblem& p, const std::string& name) {
  for (std::size_t i = 0; i < p.AAKTBMADI.size(); ++i)
    if (trim(p.AAKTBMADI[i]) == name) return static_cast<int>(i);
  return -1;
}

std::string cell_at(const CellRow& row, std::size_t i) { return i < row.size() ? row[i] : std::string(); }

// A nutrient of -1 or beyond the matrix, or a feed beyond the nutrient's row, reads as 0.
double matrix_value(const ActiveProblem& p, int nutrient, std::size_t feed) {
  if (nutrient < 0 || static_cast<std::size_t>(nutrient) >= p.AAKTMAT.size()) return 0.0;
  return cell_value(cell_at(p.AAKTMAT[static_cast<std::size_t>(nutrient)], feed));
}

// Appends the two cells to every row when the first row is narrower than the widened layout.
void widen(RowList& rows) {
  // Only the first row's width is checked, so every row gets two cells or none.
  if (rows.empty() || rows.front().size() >= kFedColumns) return;
  for (CellRow& row : rows) {
    row.push_back(kBlankCell);
    row.push_back(kBlankCell);
  }
}

void put(CellRow& row, std::size_t i, const std::string& text) {
  if (row.size() <= i) row.resize(i + 1, kBlankCell);
  row[i] = text;
}

// Differences round halves away from zero, like every other difference column.
std::string cell3(double value) { return result_cell(value, 3); }

// A blank amount cell leaves the feed out. An amount written as 0 still counts but adds nothing.
bool has_fed_amount(const CellRow& feed) { return !trim(cell_at(feed, feed_col::g::YMMCOZUM)).empty(); }

double fed_amount(const CellRow& feed) { return cell_value(cell_at(feed, feed_col::g::YMMCOZUM)); }

// The feed's kg of dry matter fed: its "DM" percent of the amount as fed.
double fed_dry_matter(const ActiveProblem& p, int dm, std::size_t feed) {
  // For example, DM 88 and 10 kg fed give 8.8 kg of dry matter. With no DM row the result is 0.
  return matrix_value(p, dm, feed) / 100.0 * fed_amount(p.AAKTYM[feed]);
}

}  // namespace

// Compared as a number, so "1.0" and "1.0000" both count. Any other value, 2 included, does not.
bool is_member_cell(const std::string& cell) { return cell_value(cell) == 1.0; }

std::vector<double> MC_MEVRASBESINLERI(const ActiveProblem& p) {
  const int dmi = nutrient_index(p, "DMI");
  const int dm = nutrient_index(p, "DM");
  std::vector<double> supply(p.AAKTBMADI.size(), 0.0);
  double total_dm = 0.0;
  // Each fed feed's share of a nutrient is rounded to 4 decimals before it is summed, so the total
  // can differ slightly from rounding the sum once.
  for (std::size_t i = 0; i < p.AAKTYM.size(); ++i) {
    if (!has_fed_amount(p.AAKTYM[i])) continue;
    const double w = fed_dry_matter(p, dm, i);
    total_dm += w;
    for (std::size_t j = 0; j < supply.size(); ++j) {
      // DMI and DM are skipped here and set afterwards from the dry-matter total.
      if (static_cast<int>(j) == dmi || static_cast<int>(j) == dm) continue;
      supply[j] += MROUND(matrix_value(p, static_cast<int>(j), i) * w, 4);
    }
  }
  if (dmi >= 0) supply[static_cast<std::size_t>(dmi)] = total_dm;
  // For example, 17.6 kg of dry matter against an NFEDTOT of 20 gives 88.
  if (dm >= 0) supply[static_cast<std::size_t>(dm)] = NFEDTOT > 0.0 ? MROUND(total_dm / NFEDTOT * 100.0, 3) : 0.0;
  return supply;
}

void MC_BMHESABI(ActiveProblem& p) {
  if (!p.AAKTBM.empty()) {
    const std::vector<double> supply = MC_MEVRASBESINLERI(p);
    widen(p.AAKTBM);
    // Rows and supply are walked together up to the shorter of the two, because supply has one
    // entry per nutrient name.
    for (std::size_t j = 0; j < p.AAKTBM.size() && j < supply.size(); ++j) {
      CellRow& row = p.AAKTBM[j];
      // The difference is taken against the same row's solution cell, BMACOZUM.
      const double level = cell_value(cell_at(row, nutrient_col::BMACOZUM));
      put(row, nutrient_col::g::BMMCOZUM, cell3(supply[j]));
      put(row, nutrient_col::g::BMMCFARKI, difference_cell(level, supply[j]));
    }
  }
  // LBMCHG is set even when there are no nutrient rows.
  p.LBMCHG = true;
}

void MC_BMOHESABI(ActiveProblem& p) {
  // The problem's ratio rows: numerator terms to 4 decimals, denominator terms to 3, the ratio to 3.
  if (!p.AAKTBMO.empty()) write_fed_ratios(p.AAKTBMO, p, {4, 3, 3, 3});
  p.LBMOCHG = true;
}

double group_fed_dry_matter(const ActiveProblem& p, std::size_t g) {
  if (g >= p.AAKTGMAT.size()) return 0.0;
  const int dm = nutrient_index(p, "DM");
  // Feeds are counted up to the shorter of the first membership row and the feed list. Cells that
  // a shorter row of group g lacks come back as empty text.
  const std::size_t feeds = std::min(p.AAKTGMAT.front().size(), p.AAKTYM.size());
  double total = 0.0;
  for (std::size_t i = 0; i < feeds; ++i)
    if (has_fed_amount(p.AAKTYM[i]) && is_member_cell(cell_at(p.AAKTGMAT[g], i))) total += fed_dry_matter(p, dm, i);
  return total;
}

void MC_GRPHESABI(ActiveProblem& p) {
  // Without membership rows nothing is written, not even the widening.
  if (p.AAKTGMAT.empty()) return;
  widen(p.AAKTGRP);
  // Only groups that have both a row and a membership row get values.
  for (std::size_t g = 0; g < p.AAKTGRP.size() && g < p.AAKTGMAT.size(); ++g) {
    const double total = group_fed_dry_matter(p, g);
    CellRow& row = p.AAKTGRP[g];
    const double level = cell_value(cell_at(row, group_col::YMGACOZUM));
    put(row, group_col::g::YMGMCOZUM, cell3(total));
    put(row, group_col::g::YMGMCFARKI, difference_cell(level, total));
  }
}

double fed_ration_cost(const RowList& feed_rows) {
  double cost = 0.0;
  for (const CellRow& feed : feed_rows)
    if (has_fed_amount(feed)) cost += MROUND(fed_amount(feed) * cell_value(cell_at(feed, feed_col::YMPRICE)), 3);
  return cost;
}

void MC_MEVRASMALIYETI(const ActiveProblem& p) { NMCOZUMMAL = fed_ration_cost(p.AAKTYM); }

FedRationHooks& fed_ration_hooks() {
  // The lambdas use the default argument, so each slot works on whatever active_problem() returns
  // when the slot runs.
  static FedRationHooks hooks{[] { MC_BMHESABI(); }, [] { MC_BMOHESABI(); }, [] { MC_GRPHESABI(); },
                              [] { MC_MEVRASMALIYETI(); }};
  return hooks;
}

}  // namespace zelk
