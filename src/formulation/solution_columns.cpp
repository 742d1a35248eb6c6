/*
 * Copies a solve's result cells into the grid rows of nutrients, groups, feeds and ratios, and
 * builds the feed footers. Each pass widens every row to its layout's width and skips unusable
 * rows without using a result. Usable rows take results in order, and a pass stops when the
 * results run out. Before a new level is written, write_history moves the shown level to the
 * previous-solution columns and writes the differences to the previous and saved levels. Ration
 * problems and the other kind use different column sets for the same roles.
 */
#include "formulation/solution_columns.h"

#include "core/number_cells.h"
#include "core/problem/problem_text.h"
#include "formulation/cell_rules.h"
#include "solver/result_cells.h"

namespace zelk {
namespace {

using problem_text::is_blank;
using problem_text::trim;

// Column positions of the nutrient rows of one layout.
struct NutrientColumns {
  // width is the number of cells a nutrient row must have for every column written in this layout.
  int previous, diff_previous, saved, diff_saved, width;
};

NutrientColumns nutrient_columns(char type) {
  namespace nc = nutrient_col;
  // The 'G' width is BMMCFARKI + 1, so the fed columns copied later in the nutrient pass always
  // exist.
  if (type == 'G') return {nc::g::BMOCOZUM, nc::g::BMCFARKI, nc::g::BMKCOZUM, nc::g::BMKCFARKI, nc::g::BMMCFARKI + 1};
  return {nc::k::BMOCOZUM, nc::k::BMCFARKI, nc::k::BMKCOZUM, nc::k::BMKCFARKI, nc::k::kWidth};
}

void widen(CellRow& row, std::size_t width) {
  // Only grows a row, padding with blank cells; a wider row keeps its extra cells.
  if (row.size() < width) row.resize(width, kBlankCell);
}

// The level of "DM" in the results, read plainly: a marked level counts 0.
double dm_level(const RowList& rows, const SolveResultList& results) {
  // Counts named rows the way nutrient_solution_pass does, so row i and results[i] pair up
  // identically.
  std::size_t i = 0;
  for (const CellRow& row : rows) {
    if (row.empty() || is_blank(row[nutrient_col::BMNAME])) continue;
    if (i >= results.size()) break;
    if (trim(row[nutrient_col::BMNAME]) == "DM") return problem_text::val(trim(results[i][0]));
    ++i;
  }
  return 0.0;
}

// Three decimals, trimmed, after "# "; 12.5 becomes "# 12.500" if result_cell pads to three
// decimals.
std::string footer(double value) { return "# " + trim(result_cell(value, 3)); }

// Where a row layout keeps the previous and saved solutions and their differences to the new level.
struct HistoryColumns {
  int current, previous, diff_previous, saved, diff_saved;
};

// Before the new level `n` replaces the shown one: after the second solve the shown level becomes the
// previous one with Diff-I; with a saved solution, Diff-II.
void write_history(CellRow& row, const HistoryColumns& c, double n, int solves, bool saved) {
  // With fewer than two solves there is no earlier level to keep, so the previous columns are left
  // alone.
  if (solves >= 2) {
    row[c.previous] = row[c.current];
    row[c.diff_previous] = difference_cell(n, result_value(row[c.previous]));
  }
  // The saved level itself is only read; Diff-II is the new level compared against it.
  if (saved) row[c.diff_saved] = difference_cell(n, result_value(row[c.saved]));
}

}  // namespace

NutrientPassResult nutrient_solution_pass(RowList& rows, const NutrientSolutionPass& pass,
                                          const ActiveProblem& problem, const SolveResultList& results) {
  namespace nc = nutrient_col;
  NutrientPassResult out;
  const NutrientColumns col = nutrient_columns(pass.type);
  const int count = problem.NCOZSAY;
  const bool saved = LKCOZBM;
  // The DM level is read once before the loop, while the rows still show the old solution, and it
  // is then used for every row.
  const double d = pass.dry_matter_column ? dm_level(rows, results) : 0.0;
  std::size_t i = 0;
  for (CellRow& row : rows) {
    widen(row, static_cast<std::size_t>(col.width));
    // Unnamed rows are cleared and use no result, keeping results aligned with named rows.
    if (is_blank(row[nc::BMNAME])) {
      row[nc::BMACOZUM] = kBlankCell;
      row[nc::BMSPRICE] = kBlankCell;
      if (pass.dry_matter_column) row[nc::k::BMKMYYUZ] = kBlankCell;
      continue;
    }
    if (i >= results.size()) break;
    const SolveResultRow& result = results[i];
    const double n = result_value(result[0]);
    // History is written before the new level overwrites BMACOZUM, since write_history copies the
    // shown level.
    write_history(row, {nc::BMACOZUM, col.previous, col.diff_previous, col.saved, col.diff_saved}, n, count, saved);
    row[nc::BMACOZUM] = result[0];
    row[nc::BMSPRICE] = result[1];
    if (pass.dry_matter_column) {
      const std::string name = trim(row[nc::BMNAME]);
      double value = 0.0;
      // A zero DM level makes every share 0 and raises no_dm for the caller.
      if (d == 0.0) {
        out.no_dm = true;
      } else if (name == "DM") {
        value = n;
      } else if (name == "WEIGHT") {
        value = 1.0;
      } else {
        // Share of dry matter in percent, rounded to 4 places: n = 2.5 with d = 20 gives 12.5.
        value = MROUND(n / d * 100.0, 4);
      }
      row[nc::k::BMKMYYUZ] = result_cell(value, 4);
    }
    // The fed columns come from problem.AAKTBM at the same named-row index i.
    if (pass.fed_columns && count > 0 && LFEDRATION && i < problem.AAKTBM.size()) {
      const CellRow& fed = problem.AAKTBM[i];
      // A shorter source row lacks BMMCFARKI, so the copy is skipped instead of reading past its
      // end.
      if (fed.size() > static_cast<std::size_t>(nc::g::BMMCFARKI)) {
        row[nc::g::BMMCOZUM] = fed[nc::g::BMMCOZUM];
        row[nc::g::BMMCFARKI] = fed[nc::g::BMMCFARKI];
      }
    }
    ++i;
  }
  return out;
}

void group_solution_pass(RowList& rows, const ActiveProblem& problem, const SolveResultList& results,
                         UnnamedGroupRows unnamed) {
  namespace gc = group_col;
  const bool ration = problem.is_ration();
  const HistoryColumns history =
      ration ? HistoryColumns{gc::YMGACOZUM, gc::g::YMGOCOZUM, gc::g::YMGCFARKI, gc::g::YMGKCOZUM, gc::g::YMGKCFARKI}
             : HistoryColumns{gc::YMGACOZUM, gc::k::YMGOCOZUM, gc::k::YMGCFARKI, gc::k::YMGKCOZUM, gc::k::YMGKCFARKI};
  const int shadow = ration ? gc::g::YMGGFIAT : gc::k::YMGGFIAT;
  const std::size_t width = ration ? gc::g::kWidth : gc::k::kWidth;
  const int count = problem.NCOZSAY;
  std::size_t i = 0;
  for (CellRow& row : rows) {
    widen(row, width);
    if (is_blank(row[gc::YMGNAME])) {
      // Blanking unnamed rows applies only to ration problems when the caller asks for it;
      // otherwise those rows keep their cells.
      if (ration && unnamed == UnnamedGroupRows::BlankedInRation) {
        row[gc::YMGACOZUM] = row[gc::g::YMGYZDKMT] = row[shadow] = kBlankCell;
      }
      continue;
    }
    // Results are also bounded by AAKTGRPADI, so extra results beyond the known groups are
    // ignored.
    if (i >= problem.AAKTGRPADI.size() || i >= results.size()) break;
    const SolveResultRow& result = results[i++];
    write_history(row, history, result_value(result[0]), count, LKCOZGRP);
    row[gc::YMGACOZUM] = result[0];
    if (ration) {
      const double total = problem.NTOTDM;
      // Share of total DM in percent, rounded to 2 places: 3 of an NTOTDM of 20 gives 15; a zero
      // total gives 0 instead of dividing.
      const double share = total == 0.0 ? 0.0 : MROUND(problem_text::val(trim(result[0])) / total * 100.0, 2);
      row[gc::g::YMGYZDKMT] = result_cell(share, 2);
    }
    row[shadow] = result[1];
  }
}

void feed_solution_pass(RowList& rows, const std::vector<bool>& in_stock, const ActiveProblem& problem,
                        const SolveResultList& results) {
  namespace fc = feed_col;
  const bool ration = problem.is_ration();
  const HistoryColumns history =
      ration ? HistoryColumns{fc::YMACOZUM, fc::g::YMOCOZUM, fc::g::YMCFARKI, fc::g::YMKCOZUM, fc::g::YMKCFARKI}
             : HistoryColumns{fc::YMACOZUM, fc::k::YMOCOZUM, fc::k::YMCFARKI, fc::k::YMKCOZUM, fc::k::YMKCFARKI};
  // Ration results hold the amount, the DM percent, the as-fed amount and then the maximum price;
  // the other layout holds the amount and then the maximum price.
  const int max_price = ration ? fc::g::YMAZFIAT : fc::k::YMAZFIAT;
  const std::size_t max_price_item = ration ? 3 : 1;
  const std::size_t width = ration ? fc::g::kWidth : fc::k::kWidth;
  const int count = problem.NCOZSAY;
  std::size_t k = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    CellRow& row = rows[i];
    widen(row, width);
    // Row index i indexes in_stock, while k counts only usable rows and indexes results.
    const bool usable = !is_blank(row[fc::YMPRICE]) && i < in_stock.size() && in_stock[i];
    if (!usable) {
      row[fc::YMACOZUM] = row[max_price] = kBlankCell;
      if (ration) row[fc::g::YMYUZDEKM] = row[fc::g::YMGVERMIK] = kBlankCell;
      continue;
    }
    if (k >= results.size()) break;
    SolveResultRow result = results[k++];
    // Padding the result with blank cells makes result[max_price_item] valid even for a short
    // result row.
    result.resize(max_price_item + 1, kBlankCell);
    write_history(row, history, result_value(result[0]), count, LKCOZYM);
    row[fc::YMACOZUM] = result[0];
    if (ration) {
      row[fc::g::YMYUZDEKM] = result[1];
      row[fc::g::YMGVERMIK] = result[2];
    }
    const std::string& price = result[max_price_item];
    // A negative maximum price is shown as an 11-character "< 0.000" cell instead of its value.
    row[max_price] = problem_text::val(trim(price)) < 0.0 ? std::string("    < 0.000") : price;
    if (ration && count > 0 && LFEDRATION) {
      // The difference is the new as-fed amount minus the fed amount in YMMCOZUM.
      row[fc::g::YMMCFARKI] = difference_cell(result_value(row[fc::g::YMGVERMIK]), result_value(row[fc::g::YMMCOZUM]));
    }
  }
}

void ratio_solution_pass(RowList& rows, const ActiveProblem& problem, const SolveResultList& results,
                         bool names_looked_up) {
  namespace rc = ratio_col;
  // Ration ratio rows carry two more cells than the base layout.
  const std::size_t width = problem.is_ration() ? rc::kWidth + 2 : rc::kWidth;
  // When names were looked up, both names must be exact entries of AAKTBMADI; otherwise any pair
  // of non-blank names counts.
  const auto known = [&](const std::string& name) {
    return !names_looked_up || exact_position(problem.AAKTBMADI, trim(name)).has_value();
  };
  std::size_t k = 0;
  for (CellRow& row : rows) {
    widen(row, width);
    if (is_blank(row[rc::BMONAME1]) || is_blank(row[rc::BMONAME2])) continue;
    // Rows with an unknown name use no result, matching the ratio rows that produced results.
    if (!known(row[rc::BMONAME1]) || !known(row[rc::BMONAME2])) continue;
    if (k >= results.size()) break;
    const SolveResultRow& result = results[k++];
    write_history(row, {rc::BMOACOZUM, rc::BMOOCOZUM, rc::BMOCFARKI, rc::BMOKCOZUM, rc::BMOKCFARKI},
                  result_value(result[0]), problem.NCOZSAY, LKCOZBMO);
    row[rc::BMOACOZUM] = result[0];
    row[rc::BMOSPRICE] = result[1];
  }
}

std::vector<FooterText> feed_footers(const ActiveProblem& problem) {
  const int n = problem.NCOZSAY;
  // The price, icon and maximum-price footers are always "# "; each footer added later is empty
  // when its condition fails.
  std::vector<FooterText> f{{"YMPRICE", "# "}, {"YMICON", "# "}, {"YMAZFIAT", "# "}};
  auto add = [&](const char* field, bool when, double value) { f.push_back({field, when ? footer(value) : ""}); };
  // The non-ration layout shows totals only; the differences are derived from the same totals.
  if (!problem.is_ration()) {
    add("YMACOZUM", n > 0, NCOZTOPLAM);
    add("YMOCOZUM", n >= 2, NONCTOPLAM);
    add("YMCFARKI", n >= 2, NCOZTOPLAM - NONCTOPLAM);
    add("YMKCOZUM", n > 0, NKCOZTOPLAM);
    add("YMKCFARKI", n > 0, NCOZTOPLAM - NKCOZTOPLAM);
    return f;
  }
  const double total = problem.NTOTDM;
  add("YMACOZUM", n > 0, total);
  add("YMYUZDEKM", n > 0, NTOTDMPERC);
  add("YMGVERMIK", n > 0, NTOTASFED);
  add("YMOCOZUM", n >= 2, NPREVTOTDM);
  add("YMCFARKI", n >= 2, total - NPREVTOTDM);
  // The saved total shows whenever LKCOZYM is set, but its difference also needs at least one
  // solve.
  add("YMKCOZUM", LKCOZYM, problem.NKAYTOPLAM);
  add("YMKCFARKI", LKCOZYM && n > 0, total - problem.NKAYTOPLAM);
  add("YMMCOZUM", n > 0, NFEDTOT);
  add("YMMCFARKI", n > 0, NFEDDIFF);
  return f;
}

}  // namespace zelk
