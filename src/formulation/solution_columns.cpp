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
  int previous, diff_previous, saved, diff_saved, width;
};

NutrientColumns nutrient_columns(char type) {
  namespace nc = nutrient_col;
  if (type == 'G') return {nc::g::BMOCOZUM, nc::g::BMCFARKI, nc::g::BMKCOZUM, nc::g::BMKCFARKI, nc::g::BMMCFARKI + 1};
  return {nc::k::BMOCOZUM, nc::k::BMCFARKI, nc::k::BMKCOZUM, nc::k::BMKCFARKI, nc::k::kWidth};
}

void widen(CellRow& row, std::size_t width) {
  if (row.size() < width) row.resize(width, kBlankCell);
}

// The level of "DM" in the results, read plainly: a marked level counts 0.
double dm_level(const RowList& rows, const SolveResultList& results) {
  std::size_t i = 0;
  for (const CellRow& row : rows) {
    if (row.empty() || is_blank(row[nutrient_col::BMNAME])) continue;
    if (i >= results.size()) break;
    if (trim(row[nutrient_col::BMNAME]) == "DM") return problem_text::val(trim(results[i][0]));
    ++i;
  }
  return 0.0;
}

std::string footer(double value) { return "# " + trim(result_cell(value, 3)); }

}  // namespace

NutrientPassResult nutrient_solution_pass(RowList& rows, const NutrientSolutionPass& pass,
                                          const ActiveProblem& problem, const SolveResultList& results) {
  namespace nc = nutrient_col;
  NutrientPassResult out;
  const NutrientColumns col = nutrient_columns(pass.type);
  const int count = problem.NCOZSAY;
  const bool saved = LKCOZBM;
  const double d = pass.dry_matter_column ? dm_level(rows, results) : 0.0;
  std::size_t i = 0;
  for (CellRow& row : rows) {
    widen(row, static_cast<std::size_t>(col.width));
    if (is_blank(row[nc::BMNAME])) {
      row[nc::BMACOZUM] = kBlankCell;
      row[nc::BMSPRICE] = kBlankCell;
      if (pass.dry_matter_column) row[nc::k::BMKMYYUZ] = kBlankCell;
      continue;
    }
    if (i >= results.size()) break;
    const SolveResultRow& result = results[i];
    if (count >= 2) row[col.previous] = row[nc::BMACOZUM];
    const double n = result_value(result[0]);
    if (count >= 2) row[col.diff_previous] = difference_cell(n, result_value(row[col.previous]));
    if (saved) row[col.diff_saved] = difference_cell(n, result_value(row[col.saved]));
    row[nc::BMACOZUM] = result[0];
    row[nc::BMSPRICE] = result[1];
    if (pass.dry_matter_column) {
      const std::string name = trim(row[nc::BMNAME]);
      double value = 0.0;
      if (d == 0.0) {
        out.no_dm = true;
      } else if (name == "DM") {
        value = n;
      } else if (name == "WEIGHT") {
        value = 1.0;
      } else {
        value = MROUND(n / d * 100.0, 4);
      }
      row[nc::k::BMKMYYUZ] = result_cell(value, 4);
    }
    if (pass.fed_columns && count > 0 && LFEDRATION && i < problem.AAKTBM.size()) {
      const CellRow& fed = problem.AAKTBM[i];
      if (fed.size() > static_cast<std::size_t>(nc::g::BMMCFARKI)) {
        row[nc::g::BMMCOZUM] = fed[nc::g::BMMCOZUM];
        row[nc::g::BMMCFARKI] = fed[nc::g::BMMCFARKI];
      }
    }
    ++i;
  }
  return out;
}

void group_solution_pass(RowList& rows, const ActiveProblem& problem, const SolveResultList& results) {
  namespace gc = group_col;
  const bool ration = problem.is_ration();
  const int previous = ration ? gc::g::YMGOCOZUM : gc::k::YMGOCOZUM;
  const int diff_previous = ration ? gc::g::YMGCFARKI : gc::k::YMGCFARKI;
  const int saved = ration ? gc::g::YMGKCOZUM : gc::k::YMGKCOZUM;
  const int diff_saved = ration ? gc::g::YMGKCFARKI : gc::k::YMGKCFARKI;
  const int shadow = ration ? gc::g::YMGGFIAT : gc::k::YMGGFIAT;
  const std::size_t width = ration ? gc::g::kWidth : gc::k::kWidth;
  const int count = problem.NCOZSAY;
  std::size_t i = 0;
  for (CellRow& row : rows) {
    widen(row, width);
    if (is_blank(row[gc::YMGNAME])) continue;
    if (i >= problem.AAKTGRPADI.size() || i >= results.size()) break;
    const SolveResultRow& result = results[i++];
    const double n = result_value(result[0]);
    if (count >= 2) {
      row[previous] = row[gc::YMGACOZUM];
      row[diff_previous] = difference_cell(n, result_value(row[previous]));
    }
    if (LKCOZGRP) row[diff_saved] = difference_cell(n, result_value(row[saved]));
    row[gc::YMGACOZUM] = result[0];
    if (ration) {
      const double total = problem.NTOTDM;
      const double share = total == 0.0 ? 0.0 : MROUND(problem_text::val(trim(result[0])) / total * 100.0, 2);
      row[gc::g::YMGYZDKMT] = result_cell(share, 2);
    }
    row[shadow] = result[1];
  }
}

void ratio_solution_pass(RowList& rows, const ActiveProblem& problem, const SolveResultList& results,
                         bool names_looked_up) {
  namespace rc = ratio_col;
  const std::size_t width = problem.is_ration() ? rc::kWidth + 2 : rc::kWidth;
  const auto known = [&](const std::string& name) {
    return !names_looked_up || exact_position(problem.AAKTBMADI, trim(name)).has_value();
  };
  std::size_t k = 0;
  for (CellRow& row : rows) {
    widen(row, width);
    if (is_blank(row[rc::BMONAME1]) || is_blank(row[rc::BMONAME2])) continue;
    if (!known(row[rc::BMONAME1]) || !known(row[rc::BMONAME2])) continue;
    if (k >= results.size()) break;
    const SolveResultRow& result = results[k++];
    const double v = result_value(result[0]);
    if (problem.NCOZSAY >= 2) {
      row[rc::BMOOCOZUM] = row[rc::BMOACOZUM];
      row[rc::BMOCFARKI] = difference_cell(v, result_value(row[rc::BMOOCOZUM]));
    }
    if (LKCOZBMO) row[rc::BMOKCFARKI] = difference_cell(v, result_value(row[rc::BMOKCOZUM]));
    row[rc::BMOACOZUM] = result[0];
    row[rc::BMOSPRICE] = result[1];
  }
}

std::vector<FooterText> feed_footers(const ActiveProblem& problem) {
  const int n = problem.NCOZSAY;
  std::vector<FooterText> f{{"YMPRICE", "# "}, {"YMICON", "# "}, {"YMAZFIAT", "# "}};
  auto add = [&](const char* field, bool when, double value) { f.push_back({field, when ? footer(value) : ""}); };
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
  add("YMKCOZUM", LKCOZYM, problem.NKAYTOPLAM);
  add("YMKCFARKI", LKCOZYM && n > 0, total - problem.NKAYTOPLAM);
  add("YMMCOZUM", n > 0, NFEDTOT);
  add("YMMCFARKI", n > 0, NFEDDIFF);
  return f;
}

}  // namespace zelk
